// The cash assessment window's save, its list of assessment lines with revoke and reprint, and
// the road to the cash credit memo: the shared assessment steps with this window's rules (its
// confirmation, the requesting doctor of an "OR" row, the package items, its texts).

#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentApproval.h"
#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentSteps.h"
#include "assessments/frmCashCM.h"
#include "charging/PackageItems.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/WindowPatient.h"
#include "shell/frmRequestingDoctor.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

} // namespace

void frmCashAssessment::SaveAssessment()
{
    // These rules are handed to SaveAssessmentRows, which runs the shared save and calls back into
    // them.
    SaveRules rules;
    rules.blankText = QStringLiteral("Can't save a blank charge! Please enter a charge first.");
    // Returns true only for Yes.
    rules.confirm = [this] {
        return m_app.ui().message(QStringLiteral("Please verify that the item(s) entered are true and correct. "
                                                 "Especially the Department Code and the Item Code of the "
                                                 "Procedure/Item.") +
                                      QStringLiteral("\n\r") +
                                      QStringLiteral("Do you want to proceed in saving these charge(s)?"),
                                  ui::Buttons::YesNo, ui::Icon::Information,
                                  QStringLiteral("Important Message")) == ui::Answer::Yes;
    };
    rules.retryQuestion = QStringLiteral("Selected charge(s) will not be saved! ") + QStringLiteral("\r\n") +
                          QStringLiteral("Are you sure you want to save these Charge(s)?");
    rules.retryTitle = kNotification;
    // Fills the entry's requesting doctor, employee and package items from the window.
    rules.prepare = [this](AssessmentEntry &entry) {
        // Only an "OR" row names a requesting doctor; without one no earlier prompt's doctor is sent.
        if (HasOperatingRoomLine(entry.lines)) {
            const shell::RequestingDoctor doctor = shell::frmRequestingDoctor::Ask(
                m_app, this, shell::ReadPatientAccount(m_app, txtPno->text(), txtId->text()).attendingDoctor);
            entry.doctorCode = doctor.code;
            entry.doctorName = doctor.name;
        }
        // With no logged-in user, an empty employee code is sent.
        entry.employeeId = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
        // The save posts the items of the package rows it posts.
        entry.packageItems = packageItems();
    };
    // The reset runs in order: the rows are cleared, and the package grid is set up empty because
    // Form_Load leaves it alone. The grid is then laid out again, and one blank row gets the
    // editor.
    rules.reset = [this] {
        mshflexEntry->Clear();
        charging::setUpPackageItemsGrid(*mshflexPackageItems);
        Form_Load();
        clearRows();
    };
    rules.reload = [this] { Get_Assessments(); };
    // viewOf hands the shared code this window's controls.
    SaveAssessmentRows(m_app, viewOf(*this), rules);
}

void frmCashAssessment::Get_Assessments()
{
    ListRules rules;
    rules.read = AssessmentLines;
    // There are twelve widths. Column 0 is kept at 1, and column 5 is 3000, or hidden with 0 when
    // amounts are not shown.
    rules.widths = {1, 1000, 2500, 1000, 1000, m_app.IsShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000};
    rules.markRevoked = true;
    ShowAssessmentLines(m_app, viewOf(*this), rules);
}

QString frmCashAssessment::currentStatus() const
{
    return mshflexList->TextMatrix(mshflexList->Row(), ListStatus).trimmed();
}

void frmCashAssessment::mshflexList_Click()
{
    // A line the cashier has taken swaps cmdOption[1] for "Cash Credit Memo". cmdOption[0] is
    // enabled only when charge slips are printed.
    const bool taken = TakenByCashier(currentStatus());
    cmdCashCM->setVisible(taken);
    cmdCashCM->setEnabled(taken);
    cmdOption[1]->setVisible(!taken);
    cmdOption[1]->setEnabled(!taken);
    cmdOption[0]->setEnabled(m_app.IsPrintChargeSlip);
}

LineRules frmCashAssessment::lineRules()
{
    LineRules rules;
    // RevokeListedLine and ReprintListedLine both get these rules, the list reload included.
    rules.texts = &CashLineTexts();
    rules.revokeQuestionIcon = ui::Icon::Question;
    rules.revokeRetry = QStringLiteral("Selected Assessment(s) will not be cancelled! ") + QStringLiteral("\r\n") +
                        QStringLiteral("Are you sure you want to revoke this assessment?");
    rules.revokeRetryTitle = kConfirmation;
    rules.reprintTitle = QStringLiteral("Reprint Assessment Slip");
    rules.reload = [this] { Get_Assessments(); };
    return rules;
}

void frmCashAssessment::RevokeCurrentLine() { RevokeListedLine(m_app, viewOf(*this), lineRules()); }

void frmCashAssessment::ReprintCurrentLine() { ReprintListedLine(m_app, viewOf(*this), lineRules()); }

void frmCashAssessment::OpenCashCreditMemo()
{
    // The setters run before LoadList, which reads the admission, patient and receipt number. The
    // current line's status text serves as the memo's receipt number.
    frmCashCM memo(m_app, this);
    memo.setIDNum(txtId->text());
    memo.setPatient(txtPatient->text());
    memo.setORNumber(currentStatus());
    memo.LoadList();
    m_app.ui().exec(memo);
}

void frmCashAssessment::Form_Activate()
{
    // An empty header means no admission, so nothing is read. guarded wraps the read.
    if (!txtId->text().trimmed().isEmpty())
        guarded([this] { Get_Assessments(); });
}

void frmCashAssessment::changeEvent(QEvent *event)
{
    // The base handling runs first. Activation changes also fire when the window loses focus,
    // which is why isActiveWindow is checked.
    QWidget::changeEvent(event);
    // The list is read again whenever the window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

} // namespace assessments
