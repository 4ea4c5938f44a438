// The chart's action panel: each button's right, the billing gate (cleared, closed, cash basis,
// in that order) and the hand-over to the request, charging and assessment windows.
#include "chart/frame/frmFinal.h"

#include "chart/frame/BillingGate.h"
#include "chart/frame/ChartHooks.h"
#include "chart/frame/ChartLoad.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/UserRights.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {

// Message pieces from the gate, read once when this file's statics are set up; each refusal below
// joins a head, one of the two lines and one of the two tails.
const QString kRequestsLine = gate::RequestsLine();
const QString kChargesLine = gate::ChargesLine();
const QString kShortTail = gate::ShortTail();
const QString kLongTail = gate::LongTail();
const QString kClosedHead = gate::ClosedHead();
const QString kCashHead = gate::CashHead();
const QString kCashAdvice = gate::CashAdvice();

// Per-department text for the supply requests: the code given to the cleared check, and the head
// and cash part that go into its refusal messages.
struct Supply {
    QString code;        // department cleared / flag
    QString clearedHead; // cleared head of the department
    QString cashPart;    // cash department part
};
const Supply kPharmacy{QStringLiteral("PH"), QStringLiteral("Patient is already cleared by (Pharmacy Department). "),
                       QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ")};
const Supply kCentralSupply{QStringLiteral("CS"),
                            QStringLiteral("Patient is already cleared by (Central Supply Department). "),
                            QStringLiteral("for ( Central Supply Charges ) by the Billing Officer. ")};
// The charging entry's own department passes the code "KV" inline in OpenChargingEntry and uses
// these two pieces in its messages.
const QString kOwnClearedHead = QStringLiteral("Patient is already cleared by (Corvane Department). ");
const QString kOwnCashPart = QStringLiteral("for ( Corvane Charges ) by the Billing Officer. ");

// An id whose trimmed text ends in 'B' takes the visit path (OPD classification, out-patient
// refresh); any other id takes the admission path. For example, "1234B " is a visit and "B1234" is
// not.
bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

} // namespace

// Snapshot of the chart's header boxes in the order PatientHeader takes them; fillFrom hands it to
// each entry window.
PatientHeader frmFinal::patientHeader() const
{
    return PatientHeader{txtPatient->text(),      txtDoctor1->text(),        txtDoctor2->text(), txtDoctor3->text(),
                         txtId->text(),           txtPno->text(),            txtDateAdmitted->text(),
                         txtDateDischarged->text(), txtDob->text(),          txtRoom->text(),    txtAge->text(),
                         txtSex->text(),          txtBloodType->text(),      txtStatus->text(),  txtAdiet->text(),
                         txtDiagnosis->text()};
}

// Dispatches an action-panel button by its index, with every branch run inside ui::guardAction
// with chartFailure(). Indices outside the listed cases do nothing.
void frmFinal::cmdNextPatient_Click(int index)
{
    // True when the user holds the right code; otherwise it shows the given refusal and returns
    // false, so each case only has to return.
    auto hasRight = [this](const char *code, const char *refusal) {
        if (shell::HasUserRight(m_app, QString::fromLatin1(code)))
            return true;
        m_app.ui().message(QString::fromUtf8(refusal), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Message"));
        return false;
    };
    // A return inside this lambda leaves only the lambda, which ends the action.
    ui::guardAction(m_app.ui(), chartFailure(), [&] {
        switch (index) {
        case ReprintRequestForm:
            m_app.hooks().call(hooks::ShowReprintLabForm, *this);
            break;
        // Pharmacy requests run their checks in this order: right, cleared, medicine-flag notice,
        // closed account. Only then does the request window open.
        case Pharmacy:
            if (!hasRight("1", "Sorry you don't have access right to Request Medicines!"))
                return;
            if (refuseIfCleared(kPharmacy.code, kPharmacy.clearedHead, kRequestsLine, false))
                return;
            // The medicine flag only informs; the request goes on to the closed check.
            if (shell::GetPatientsMedFlag(m_app, txtId->text()))
                m_app.ui().message(QStringLiteral("Records indicate that this Patient is under patients medicine."),
                                   ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            if (refuseIfClosed())
                return;
            m_app.hooks().call(hooks::ShowPharmacyRequest, *this);
            break;
        case CentralSupply:
            if (!hasRight("1", "Sorry you don't have access right to Request Central Supplies!"))
                return;
            // Unlike the pharmacy request, this cleared message ends with the long tail.
            if (refuseIfCleared(kCentralSupply.code, kCentralSupply.clearedHead, kRequestsLine, true))
                return;
            if (refuseIfClosed())
                return;
            // RequestCentralSupply is a callable member; when it is empty the button passes every
            // check and then does nothing.
            if (RequestCentralSupply)
                RequestCentralSupply(*this);
            break;
        case ChangeDiet:
            if (!hasRight("6", "Sorry you don't have access right to Post New Diet!"))
                return;
            m_app.hooks().call(hooks::ShowPostDiet, *this);
            // The diet box is read back from the database after the dialog, whether it saved or
            // was cancelled.
            txtAdiet->setText(PatientDiet(m_app.db(), txtId->text()));
            break;
        case DischargeOrTransfer:
            // Either right is enough. Holding "5" skips the check of "4" and its message, so the
            // refusal appears only when both are missing.
            if (!shell::HasUserRight(m_app, QStringLiteral("5")) &&
                !hasRight("4", "Sorry you don't have access right to Discharge and Transfer Room of Patient!"))
                return;
            m_app.hooks().call(hooks::ShowDischargeMenu, *this);
            break;
        case ChargingEntry:
            if (!hasRight("3", "Sorry, you don't have access right to Charging Entry!"))
                return;
            OpenChargingEntry();
            break;
        case SendClearance:
            if (!hasRight("6", "Sorry you don't have access right to Send Clearance/Discharge Order!"))
                return;
            // The request status is refreshed first. The order is sent only when cell (1,1) of
            // mshflexProcessed[1] is then empty; any text there counts as pending requests.
            Get_RequestStatus();
            if (mshflexProcessed[1]->TextMatrix(1, 1).isEmpty()) {
                m_app.hooks().call(hooks::ShowDischargeOrder, *this);
                // After the order, the search list that matches the id kind is refreshed: the
                // out-patient list for visits and admissions otherwise.
                if (isVisit(txtId->text()))
                    m_app.PatientSearch->PatientClass().clsOutPatient().Refresh();
                else
                    m_app.PatientSearch->RefreshAdmission();
            } else {
                m_app.ui().message(
                    QStringLiteral("You can`t send discharge order at this time.There are still pending requests."),
                    ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            }
            break;
        case CashAssessmentEntry:
            if (!hasRight("9", "Sorry you don't have access right for Assessment Entry!"))
                return;
            OpenCashAssessment();
            break;
        // This case has no right check of its own.
        case ClinicalAssessment:
            OpenClinicalAssessment();
            break;
        default:
            break;
        }
    });
}

// Returns false with no message when the department has not cleared the patient. Otherwise it
// shows head + line + tail and returns true; for the pharmacy request that is
// kPharmacy.clearedHead + kRequestsLine + kShortTail.
bool frmFinal::refuseIfCleared(const QString &department, const QString &head, const QString &line, bool longTail)
{
    if (!shell::IsDepartmentCleared(m_app, txtId->text(), department))
        return false;
    m_app.ui().message(head + line + (longTail ? kLongTail : kShortTail), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Message"));
    return true;
}

// Reads the account that belongs to the chart's id and patient number; asVisit picks the visit
// record or the admission record.
bool frmFinal::chartPatientBilled(bool asVisit)
{
    return gate::ReadChartAccount(m_app, txtId->text(), txtPno->text(), asVisit).billed;
}

bool frmFinal::refuseIfClosed()
{
    // The record the chart's own number belongs to, whatever patient another window selected.
    if (!chartPatientBilled(isVisit(txtId->text())))
        return false;
    // Every action gets the same closed message, the charges line with the short tail, whichever
    // action asked.
    m_app.ui().message(kClosedHead + kChargesLine + kShortTail, ui::Buttons::OK, ui::Icon::Exclamation,
                       QStringLiteral("Message"));
    return true;
}

// Only shows the message; each caller returns right after it.
void frmFinal::refuseCashBasis(const QString &departmentPart)
{
    m_app.ui().message(kCashHead + departmentPart + kCashAdvice, ui::Buttons::OK, ui::Icon::Exclamation,
                       QStringLiteral("Message"));
}

// Runs the billing gate in order: cleared, closed, then cash basis. The || stops at the first
// refusal, so the user sees only one message.
void frmFinal::PharmacyChargeRoad()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        if (refuseIfCleared(kPharmacy.code, kPharmacy.clearedHead, kRequestsLine, false) || refuseIfClosed())
            return;
        bool open;
        // Admissions are open only when ValidateAdmission succeeds and Admission().OkeyPH is set;
        // the && keeps OkeyPH from being read after a failed validation. Visits are refused only
        // when classified "A".
        if (!isVisit(txtId->text()))
            open = m_app.PatientSearch->ValidateAdmission(txtId->text().trimmed()) &&
                   m_app.PatientSearch->Admission().OkeyPH;
        else
            open = shell::GetOPDClassification(m_app, txtId->text().trimmed()) != QLatin1String("A");
        if (!open) {
            refuseCashBasis(kPharmacy.cashPart);
            return;
        }
        m_app.hooks().call(hooks::ShowPHEntry, *this, ChartPatient{txtId->text(), txtPno->text(), txtPatient->text()});
        // The request status is refreshed after the hook call returns.
        Get_RequestStatus();
    });
}

void frmFinal::CentralSupplyRoad()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        // Same gate as the pharmacy charges, with OkeyCS instead of OkeyPH. Here the cleared
        // message uses the short tail, although the Central Supply request button uses the long
        // one.
        if (refuseIfCleared(kCentralSupply.code, kCentralSupply.clearedHead, kRequestsLine, false) ||
            refuseIfClosed())
            return;
        bool open;
        if (!isVisit(txtId->text()))
            open = m_app.PatientSearch->ValidateAdmission(txtId->text().trimmed()) &&
                   m_app.PatientSearch->Admission().OkeyCS;
        else
            open = shell::GetOPDClassification(m_app, txtId->text().trimmed()) != QLatin1String("A");
        if (!open) {
            refuseCashBasis(kCentralSupply.cashPart);
            return;
        }
        m_app.hooks().call(hooks::ShowCSREntry, *this, ChartPatient{txtId->text(), txtPno->text(), txtPatient->text()});
        Get_RequestStatus();
    });
}

// Bundles the departments, the app's DepartmentCode, the caption and a fresh header snapshot for
// an entry window.
EntryWindowFill frmFinal::fillFrom(const QList<DepartmentRow> &departments, const QString &caption)
{
    EntryWindowFill fill;
    fill.departments = departments;
    fill.lblDeptCode = m_app.DepartmentCode;
    fill.caption = caption;
    fill.header = patientHeader();
    return fill;
}

// After the cleared and closed checks, an account that IsNotOkeyKV reports is refused as cash
// basis. The window opens only if that check and the OPD one below both pass.
void frmFinal::OpenChargingEntry()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        if (refuseIfCleared(QStringLiteral("KV"), kOwnClearedHead, kChargesLine, false) || refuseIfClosed())
            return;
        if (shell::IsNotOkeyKV(m_app, txtId->text())) {
            refuseCashBasis(kOwnCashPart);
            return;
        }
        // The classification is looked up for admissions as well as visits. An "A" refuses unless
        // ByPassPersonalPostCharge is set.
        if (shell::GetOPDClassification(m_app, txtId->text().trimmed()) == QLatin1String("A") &&
            !m_app.Parameters.ByPassPersonalPostCharge()) {
            m_app.ui().message(QStringLiteral("The patient's OPD registration is tag as OPD Cash. ") +
                                   QStringLiteral("Please use the Cash Assessment Entry Option to enter charges."),
                               ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
            return;
        }
        const EntryWindowFill fill = fillFrom(ChargingDepartments(m_app.db()), QStringLiteral("CHARGING ENTRY"));
        m_app.hooks().call(hooks::ShowChargingEntry, *this, fill);
    });
}

// The reverse of the charging entry, with no cleared or closed check. Admissions need an account
// that IsNotOkeyKV reports, and visits need classification "A".
void frmFinal::OpenCashAssessment()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        const QString idNum = txtId->text();
        // For example, an admission "1234" whose KV account is okay is sent to the Charging Entry.
        // A visit "1234B" classified as anything but "A" is refused by the next check.
        if (!isVisit(idNum) && !shell::IsNotOkeyKV(m_app, idNum)) {
            m_app.ui().message(QStringLiteral("The patient's account has not been placed under cash basis \r\n"
                                              " for (Corvane Charges ). Please use the Charging Entry to enter charges."),
                               ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
            return;
        }
        if (isVisit(idNum) && shell::GetOPDClassification(m_app, idNum.trimmed()) != QLatin1String("A")) {
            m_app.ui().message(QStringLiteral("The patient's OPD registration is tag as OPD Charge. \r\n"
                                              " Please use the Chargig Entry to enter charges."),
                               ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
            return;
        }
        const EntryWindowFill fill = fillFrom(ChargingDepartments(m_app.db()), QStringLiteral("Cash Assessment Entry"));
        m_app.hooks().call(hooks::ShowCashAssessment, *this, fill);
    });
}

// The department list depends on the chart's id and on IsAllowClinicalAssessmentWithoutValidation;
// the caption is left empty.
void frmFinal::OpenClinicalAssessment()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        const EntryWindowFill fill = fillFrom(
            ClinicalAssessmentDepartments(m_app.db(), txtId->text(), m_app.IsAllowClinicalAssessmentWithoutValidation),
            QString());
        m_app.hooks().call(hooks::ShowClinicalAssessment, *this, fill);
    });
}

} // namespace chart
