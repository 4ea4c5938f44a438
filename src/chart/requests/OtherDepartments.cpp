/*
 * Handles the chart's "Other Departments" check list and its laboratory, x-ray and ultrasound
 * search buttons. Each click first checks user right "1" and then the billing gate through
 * RunRequestGate. It then reaches the department windows only through hooks: SetCheckListLine and
 * ShowCheckList for check-list departments, ShowRequestEntry for the rest. OtherDepartmentOf looks
 * line codes up in the static KnownDepartments table and builds a plain record for unknown codes.
 * Work runs inside ui::guardAction; when that returns false, a line the user had ticked is
 * unticked again.
 */
#include "chart/requests/OtherDepartments.h"

#include "chart/frame/BillingGate.h"
#include "chart/frame/frmFinal.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestGate.h"
#include "chart/requests/RequestHooks.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"
#include "ui/ActionGuard.h"
#include "ui/CheckList.h"
#include "ui/Ui.h"

#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {

// Yields the middle piece of a cash-basis refusal, for example "for ( Pulmonary Charges ) by the
// Billing Officer. ".
QString billingOfficer(const char *charges)
{
    return QStringLiteral("for ( %1 Charges ) by the Billing Officer. ").arg(QLatin1String(charges));
}

// The table is built once, on first use. Fields are in OtherDepartment order: code, cleared name,
// check-list, caption, charge flag, cash part, cash advice. NE is a check-list without a charge
// flag, so it gets no cash-basis test. MI and WC open the request entry window under their
// captions.
const std::vector<OtherDepartment> &KnownDepartments()
{
    using V = Calvento::Visit;
    static const std::vector<OtherDepartment> departments = {
        {"PT", "Physical Therapy", true, {}, &V::OkeyPT, billingOfficer("Physical Therapy"), gate::CashAdvice()},
        {"CT", "CT-Scan ", true, {}, &V::OkeyCT, billingOfficer("CT-SCAN"), gate::CashAdvice()},
        {"PA", "Pulmonary", true, {}, &V::OkeyRTS, billingOfficer("Pulmonary"), gate::CashAdvice()},
        {"AU", "Audiometry", true, {}, &V::OkeyAU,
         QStringLiteral("for ( Audiometry Charges ) by the Credit & Collection Officer. "),
         QStringLiteral("Please refer to Credit & Collection Department for further instructions.")},
        {"NU", "Nuclear Medicine", true, {}, &V::OkeyNU, billingOfficer("Nuclear"), gate::CashAdvice()},
        {"NE", "Neurology", true, {}, nullptr, {}, {}},
        {"MI", "MAGNETIC RESONANCE IMAGING", false, "MRI Request Entry", nullptr, {}, {}},
        {"WC", "CENTRE FOR WOMEN", false, "Centre for Women Request Entry", nullptr, {}, {}},
        {"HS", "Heart Station", true, {}, &V::OkeyHS, billingOfficer("Heart Station"), gate::CashAdvice()},
    };
    return departments;
}

} // namespace

// Example for an unknown code: "Xyz" + 100 blanks + "QQ" gives code "QQ" and a name of "Xyz"
// followed by 100 blanks. Such a record has no check-list and no charge flag, so it opens the
// request entry window under that name. The std::min keeps a one-character trimmed line from being
// chopped past its start.
OtherDepartment OtherDepartmentOf(const QString &line)
{
    const QString code = OtherDepartmentCode(line);
    for (const OtherDepartment &d : KnownDepartments())
        if (d.code == code)
            return d;
    // The name followed by the line's blanks, as the line holds it.
    const QString name = line.trimmed().chopped(std::min<qsizetype>(2, line.trimmed().size()));
    OtherDepartment other;
    other.code = code;
    other.clearedName = name;
    other.caption = name;
    return other;
}

// The settings of one search button.
struct OtherDepartments::SearchButton {
    QString caption;
    QString rightRefusal;
    RequestGateTexts gate;
};

OtherDepartments::OtherDepartments(frmFinal &chart, shell::AppState &app)
    : QObject(&chart), m_chart(chart), m_app(app)
{
    connect(chart.lstListOthers, &ui::CheckList::click, this, &OtherDepartments::lstListOthers_Click);
    connect(chart.cmdLabMore, &QPushButton::clicked, this, &OtherDepartments::cmdLabMore_Click);
    connect(chart.cmdXrayMore, &QPushButton::clicked, this, &OtherDepartments::cmdXrayMore_Click);
    connect(chart.cmdUltraMore, &QPushButton::clicked, this, &OtherDepartments::cmdUltraMore_Click);
}

void OtherDepartments::lstListOthers_Click()
{
    ui::CheckList &list = *m_chart.lstListOthers;
    // A negative index means no line is current, so there is nothing to do.
    const int index = list.ListIndex();
    if (index < 0)
        return;
    const QString line = list.line(index);
    // The tick state after the click: true when the user has just ticked the line, false when they
    // have unticked it.
    const bool ticking = list.isTicked(index);
    const OtherDepartment department = OtherDepartmentOf(line);
    shell::HookRegistry &hooks = m_app.hooks();
    auto message = [this](const QString &text, ui::Icon icon) {
        m_app.ui().message(text, ui::Buttons::OK, icon, QStringLiteral("Message"));
    };
    // The line goes back unticked to its place; only a ticked line is put back.
    auto putBack = [&list, index] {
        // The index is checked against count() before it is read back, because the list is touched
        // again only after the hooks have run.
        if (index < list.count() && list.isTicked(index))
            list.setTicked(index, false);
    };
    // A refused check-list department still gets its line in the window's department box.
    auto refuse = [&] {
        if (department.checkList)
            hooks.call(hooks::SetCheckListLine, m_chart, department.code, line);
        putBack();
    };

    // `ran` is false when guardAction reports a failure; it is tested after the block.
    const bool ran = ui::guardAction(m_app.ui(), chartFailure(), [&] {
        if (!shell::HasUserRight(m_app, QStringLiteral("1"))) {
            message(QStringLiteral("Sorry you don't have access right to Request Exams!"), ui::Icon::Information);
            refuse();
            return;
        }
        const QString idNum = m_chart.txtId->text();
        const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
        // The gate gets no charge flag, so it never tests cash basis here. That test is done
        // below, with the department's own flag and advice text, and only after the line has been
        // given to the check-list.
        const RequestGateTexts texts{department.code,
                                     QStringLiteral("Patient is already cleared by (") + department.clearedName +
                                         QStringLiteral(" Department). "),
                                     gate::ShortTail(), QString(), nullptr};
        gate::ChartAccount account;
        // The account is also read into `account`, because the charge-flag test below needs it.
        switch (RunRequestGate(m_app, idNum, m_chart.txtPno->text(), texts, &account)) {
        case GateRefusal::None:
        case GateRefusal::CashBasis:
            break;
        case GateRefusal::Cleared:
            refuse();
            return;
        // A closed account leaves the line ticked, unlike a cleared refusal.
        case GateRefusal::Closed:
            return; // the line stays ticked
        }
        // An untick still passes through the right check and the gate, messages included, but
        // nothing is opened or undone.
        if (!ticking)
            return;

        if (department.checkList) {
            hooks.call(hooks::SetCheckListLine, m_chart, department.code, line);
            // A visit is never on cash basis through an admission's flags.
            if (department.chargeFlag && !visit && !(account.admission.*department.chargeFlag)) {
                // The head is shared, while the middle and last pieces come from the department's
                // entry; AU's ends with the Credit & Collection referral.
                message(gate::CashHead() + department.cashPart + department.cashAdvice, ui::Icon::Exclamation);
                putBack();
                return;
            }
            // The window's Close unticks the line.
            hooks.call(hooks::ShowCheckList, m_chart, department.code);
            return;
        }
        // The closed account of any department was refused above, for a visit too.
        hooks.call(hooks::ShowRequestEntry, m_chart, RequestEntryOpening{department.caption, department.code});
        // The request entry window is modal, so this untick runs after it closes.
        putBack();
    });
    // A failure leaves no ticked line behind.
    if (!ran && ticking)
        putBack();
}

void OtherDepartments::cmdLabMore_Click()
{
    // The gate's charge flag comes from CommonExamGate, so a cash-basis refusal also blocks these
    // buttons.
    searchClick({QStringLiteral("Laboratory Request Entry"),
                 QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!"),
                 CommonExamGate(QStringLiteral("LB"), gate::LongTail())});
}

void OtherDepartments::cmdXrayMore_Click()
{
    searchClick({QStringLiteral("Xray Request Entry"), QStringLiteral("Sorry you don't have access right to Request Xray Exams!"),
                 CommonExamGate(QStringLiteral("XR"), gate::LongTail())});
}

void OtherDepartments::cmdUltraMore_Click()
{
    searchClick({QStringLiteral("Ultrasound Request Entry"),
                 QStringLiteral("Sorry you don't have access right to Request Ultrasound Exams!"),
                 CommonExamGate(QStringLiteral("US"), gate::LongTail())});
}

void OtherDepartments::searchClick(const SearchButton &button)
{
    // Any refusal returns without opening the window, because searchClick opens it only on
    // GateRefusal::None. The message has already been shown by the right check or by
    // RunRequestGate.
    ui::guardAction(m_app.ui(), chartFailure(), [&] {
        if (!shell::HasUserRight(m_app, QStringLiteral("1"))) {
            m_app.ui().message(button.rightRefusal, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            return;
        }
        if (RunRequestGate(m_app, m_chart.txtId->text(), m_chart.txtPno->text(), button.gate) != GateRefusal::None)
            return;
        // The caption and department are handed over in the RequestEntryOpening form the hook
        // expects.
        m_app.hooks().call(hooks::ShowRequestEntry, m_chart, RequestEntryOpening{button.caption, button.gate.department});
    });
}

} // namespace chart
