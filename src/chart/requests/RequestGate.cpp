#include "chart/requests/RequestGate.h"

#include "chart/frame/BillingGate.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/Ui.h"

namespace chart {

GateRefusal RunRequestGate(shell::AppState &app, const QString &idNum, const QString &hospNum,
                           const RequestGateTexts &texts)
{
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    const gate::ChartAccount account = gate::ReadChartAccount(app, idNum, hospNum, visit);
    auto refuse = [&app](const QString &text, ui::Icon icon) {
        app.ui().message(text, ui::Buttons::OK, icon, QStringLiteral("Message"));
    };
    if (shell::IsDepartmentCleared(app, idNum, texts.department)) {
        refuse(texts.clearedHead + gate::RequestsLine() + texts.tail, ui::Icon::Information);
        return GateRefusal::Cleared;
    }
    if (account.billed) {
        refuse(gate::ClosedHead() + gate::ChargesLine() + texts.tail, ui::Icon::Exclamation);
        return GateRefusal::Closed;
    }
    if (!visit && texts.chargeFlag && !(account.admission.*texts.chargeFlag)) {
        refuse(gate::CashHead() + texts.cashPart + gate::CashAdvice(), ui::Icon::Exclamation);
        return GateRefusal::CashBasis;
    }
    return GateRefusal::None;
}

} // namespace chart
