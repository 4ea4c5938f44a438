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
#include "ui/Ui.h"

namespace registration {

namespace {
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
} // namespace

void frmCorvanePatients::runAction(const std::function<void()> &action)
{
    try {
        action();
    } catch (const db::DbError &e) {
        m_app.ui().message(ui::Ui::failureText(e.text()), ui::Buttons::OK, ui::Icon::Information, kNotification);
    }
}

void frmCorvanePatients::EditRegistration()
{
    runAction([this] {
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
            if (m_app.ui().exec(dialog) == QDialog::Accepted && ClosePatientList)
                ClosePatientList();
        }
    });
    Search();
}

void frmCorvanePatients::RevokeRegistration()
{
    runAction([this] {
        shell::AppState &a = m_app;
        if (currentRowBlank()) {
            a.ui().message(QStringLiteral("Please select patient to revoke."), ui::Buttons::OK, ui::Icon::Information,
                           kNotification);
            return;
        }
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
        if (!shell::frmTransaction_UserValidation::Validate(a, 0, this))
            return;
        if (registration::RevokeRegistration(a.db(), a.SelectedIDNum, a.ValidatedUserID))
            a.ui().message(QStringLiteral("Patient registration was successfully revoked."), ui::Buttons::OK,
                           ui::Icon::None, QStringLiteral("Information"));
        Search();
    });
}

void frmCorvanePatients::TagForAdmission()
{
    runAction([this] {
        shell::AppState &a = m_app;
        if (currentRowBlank()) {
            a.ui().message(QStringLiteral("Please select patient to tag for admission."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
            return;
        }
        if (!a.SelectedIDNum.trimmed().endsWith(QLatin1Char('B'))) {
            a.ui().message(QStringLiteral("Sorry, patient ") + rowName() + QStringLiteral(" is currently confined."),
                           ui::Buttons::OK, ui::Icon::Information, kNotification);
            return;
        }
        if (shell::IsPatientConfined(a, a.SelectedHospNum))
            return;
        if (!shell::frmTransaction_UserValidation::Validate(a, 0, this))
            return;
        if (!a.ui().askYesNo(QStringLiteral("Are you sure you want to tag ") + rowName() +
                                 QStringLiteral(" as for admission?"),
                             kConfirmation))
            return;
        registration::TagForAdmission(a.db(), cell(1).trimmed(), cell(2).trimmed(), a.ValidatedUserID);
        a.ui().message(QStringLiteral("Patient successfully tagged for admission."), ui::Buttons::OK,
                       ui::Icon::Information, kNotification);
    });
}

void frmCorvanePatients::DischargeFromCorvane()
{
    runAction([this] {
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
        if (!shell::frmTransaction_UserValidation::Validate(a, 0, this))
            return;
        const QString idNum = cell(2).trimmed();
        const QString caseNumber = shell::GetKVCaseNumber(a, idNum).trimmed();
        if (caseNumber.isEmpty() || caseNumber == shell::autoNumberMarker().trimmed())
            return;
        if (!registration::DischargeRegistration(a.db(), caseNumber, idNum, a.ValidatedUserID))
            return;
        a.ui().message(QStringLiteral("Patient successfully discharged from Corvane."), ui::Buttons::OK,
                       ui::Icon::Information, kNotification);
        Search();
    });
}

} // namespace registration
