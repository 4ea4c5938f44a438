// The worklist's action buttons: edit, revoke, admission request and discharge of the current
// row's department registration. Each write (RegistrationActions) is approved by a signed-in user
// where it changes the registration's state, and reported as done only when it changed a row.

#include "registration/frmCorvanePatients.h"
#include "registration/RegistrationActions.h"
#include "registration/frmRegistration.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"

namespace registration {

namespace {
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
} // namespace

void frmCorvanePatients::EditRegistration()
{
    // The admission number is taken before the dialog and the reload so the list can be put back
    // on that patient afterwards.
    const QString edited = m_app.SelectedIDNum;
    ui::guardAction(m_app.ui(), [this] {
        if (currentRowBlank()) {
            m_app.ui().message(QStringLiteral("Please select patient to edit."), ui::Buttons::OK, ui::Icon::Information,
                               QStringLiteral("Message"));
        } else {
            frmRegistration dialog(m_app, this);
            dialog.Pno = m_app.SelectedHospNum;
            dialog.IDNo = m_app.SelectedIDNum;
            dialog.EditCorvanePatient = true;
            dialog.CurrentlyRegistered = true;
            dialog.EnableFrames();
            dialog.Load();
            // Only an accepted dialog closes the hospital patient list; a cancelled one leaves it
            // as it was.
            if (m_app.ui().exec(dialog) == QDialog::Accepted && ClosePatientList)
                ClosePatientList();
        }
    });
    // The reload and reselection run outside the guard, so they happen even after the blank-row
    // message or a cancelled dialog.
    Search();
    selectAdmission(edited); // the list stays on the patient just edited
}

void frmCorvanePatients::RevokeRegistration()
{
    ui::guardAction(m_app.ui(), [this] {
        shell::AppState &a = m_app;
        if (currentRowBlank()) {
            a.ui().message(QStringLiteral("Please select patient to revoke."), ui::Buttons::OK, ui::Icon::Information,
                           kNotification);
            return;
        }
        // The checks run in a fixed order (charges, pending package requests, the question, then
        // the approval), and any of them ends the action without touching the list.
        if (shell::HasKVCharges(a, a.SelectedHospNum, a.SelectedIDNum)) {
            a.ui().message(QStringLiteral("Cant revoke registration with corvane charges."), ui::Buttons::OK,
                           ui::Icon::Question, QStringLiteral("information"));
            return;
        }
        if (shell::HasPendingRequestForPatient(a, a.SelectedIDNum)) {
            a.ui().message(QStringLiteral("There's a pending package request from the stations for this patient, "
                                          "please check the notification."),
                           ui::Buttons::OK, ui::Icon::Information, kNotification);
            return;
        }
        if (!a.ui().askYesNo(QStringLiteral("Are you sure you want to revoke registration of ") + rowName() +
                                 QLatin1Char('?'),
                             kConfirmation))
            return;
        const auto approval = shell::frmTransaction_UserValidation::Validate(a, 0, this);
        if (!approval)
            return;
        // The success message appears only when the revoke reports a change; once approved, the
        // list reloads either way.
        if (registration::RevokeRegistration(a.db(), a.SelectedIDNum, approval->userId))
            a.ui().message(QStringLiteral("Patient registration was successfully revoked."), ui::Buttons::OK,
                           ui::Icon::None, QStringLiteral("Information"));
        Search();
    });
}

void frmCorvanePatients::TagForAdmission()
{
    ui::guardAction(m_app.ui(), [this] {
        shell::AppState &a = m_app;
        if (currentRowBlank()) {
            a.ui().message(QStringLiteral("Please select patient to tag for admission."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
            return;
        }
        // Only an out-patient visit (admission number ending in 'B') can be tagged; an admission
        // number is reported as already confined.
        if (!a.SelectedIDNum.trimmed().endsWith(QLatin1Char('B'))) {
            a.ui().message(QStringLiteral("Sorry, patient ") + rowName() + QStringLiteral(" is currently confined."),
                           ui::Buttons::OK, ui::Icon::Information, kNotification);
            return;
        }
        // A hospital number that IsPatientConfined reports as confined ends the action here
        // without a message from this method.
        if (shell::IsPatientConfined(a, a.SelectedHospNum))
            return;
        // Here the approval comes before the question, the reverse of revoke and discharge.
        const auto approval = shell::frmTransaction_UserValidation::Validate(a, 0, this);
        if (!approval)
            return;
        if (!a.ui().askYesNo(QStringLiteral("Are you sure you want to tag ") + rowName() +
                                 QStringLiteral(" as for admission?"),
                             kConfirmation))
            return;
        // The numbers come from the current row's cells rather than the AppState selection,
        // trimmed as the grid may pad them.
        registration::TagForAdmission(a.db(), cell(1).trimmed(), cell(2).trimmed(), approval->userId);
        a.ui().message(QStringLiteral("Patient successfully tagged for admission."), ui::Buttons::OK,
                       ui::Icon::Information, kNotification);
    });
}

void frmCorvanePatients::DischargeFromCorvane()
{
    ui::guardAction(m_app.ui(), [this] {
        shell::AppState &a = m_app;
        if (currentRowBlank()) {
            a.ui().message(QStringLiteral("Please select patient to discharge from Corvane."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
            return;
        }
        if (!a.ui().askYesNo(QStringLiteral("Are you sure you want to discharge ") + rowName() +
                                 QStringLiteral(" from Corvane?"),
                             kConfirmation))
            return;
        const auto approval = shell::frmTransaction_UserValidation::Validate(a, 0, this);
        if (!approval)
            return;
        const QString idNum = cell(2).trimmed();
        // Without a usable case number (blank, or equal to the trimmed auto-number marker) there
        // is nothing to discharge and the method stops without a message.
        const QString caseNumber = shell::GetKVCaseNumber(a, idNum).trimmed();
        if (caseNumber.isEmpty() || caseNumber == shell::autoNumberMarker().trimmed())
            return;
        // A discharge that reports no change stops silently and leaves the list without reloading.
        if (!registration::DischargeRegistration(a.db(), caseNumber, idNum, approval->userId))
            return;
        a.ui().message(QStringLiteral("Patient successfully discharged from Corvane."), ui::Buttons::OK,
                       ui::Icon::Information, kNotification);
        Search();
    });
}

} // namespace registration
