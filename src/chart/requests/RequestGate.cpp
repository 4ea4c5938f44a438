/*
 * Runs the billing gate that a chart request must pass for one department. CommonExamGate builds
 * the refusal texts and charge flag for laboratory, x-ray or ultrasound. RunRequestGate reads the
 * account once and tests in a fixed order: cleared, closed, then cash basis. The first test that
 * fails shows its single message and decides the result.
 */
#include "chart/requests/RequestGate.h"

#include "chart/frame/BillingGate.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/Ui.h"

namespace chart {

RequestGateTexts CommonExamGate(const QString &department, const QString &tail)
{
    // Every text is built from the caller's department and tail; only the names and the flag
    // differ between departments.
    const auto texts = [&](const char *name, const char *charges, bool Calvento::Visit::*flag) {
        return RequestGateTexts{department,
                                QStringLiteral("Patient is already cleared by (%1 Department). ").arg(QLatin1String(name)),
                                tail,
                                QStringLiteral("for ( %1 Charges ) by the Billing Officer. ").arg(QLatin1String(charges)),
                                flag};
    };
    if (department == QLatin1String("LB"))
        return texts("Laboratory", "Laboratory", &Calvento::Visit::OkeyLab);
    if (department == QLatin1String("XR"))
        return texts("Xray", "Xray", &Calvento::Visit::OkeyXray);
    // Any code other than "LB" or "XR" falls through to the ultrasound texts and flag, but keeps
    // its own department code for the clearance lookup.
    return texts("Ultrasound", "Ultrasound", &Calvento::Visit::OkeyUltra);
}

GateRefusal RunRequestGate(shell::AppState &app, const QString &idNum, const QString &hospNum,
                           const RequestGateTexts &texts, gate::ChartAccount *readAccount)
{
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    // The account is read before any test, so the caller receives it even when the request is
    // refused.
    const gate::ChartAccount account = gate::ReadChartAccount(app, idNum, hospNum, visit);
    if (readAccount)
        *readAccount = account;
    auto refuse = [&app](const QString &text, ui::Icon icon) {
        app.ui().message(text, ui::Buttons::OK, icon, QStringLiteral("Message"));
    };
    // Clearance is tested first: a patient who is cleared and also has a closed account gets only
    // the cleared message.
    if (shell::IsDepartmentCleared(app, idNum, texts.department)) {
        refuse(texts.clearedHead + gate::RequestsLine() + texts.tail, ui::Icon::Information);
        return GateRefusal::Cleared;
    }
    if (account.billed) {
        refuse(gate::ClosedHead() + gate::ChargesLine() + texts.tail, ui::Icon::Exclamation);
        return GateRefusal::Closed;
    }
    // A visit skips this test, and so does a null flag. For example, OtherDepartments passes no
    // flag and tests cash basis itself.
    if (!visit && texts.chargeFlag && !(account.admission.*texts.chargeFlag)) {
        // The advice is always gate::CashAdvice() here; only the middle piece comes from the
        // texts.
        refuse(gate::CashHead() + texts.cashPart + gate::CashAdvice(), ui::Icon::Exclamation);
        return GateRefusal::CashBasis;
    }
    return GateRefusal::None;
}

} // namespace chart
