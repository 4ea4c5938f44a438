/*
 * Holds the request logic that the pharmacy and central supply entry windows share, with no
 * widgets involved. Two static RequestKind values carry each department's code, texts and dosage
 * rule, and the checks, the approval loop and the write all read whichever kind they are handed.
 * SaveRequests runs the chain inside ui::guardAction: CheckBeforeSave, then the requesting doctor,
 * then user validation until it passes or the user declines, then WritePharmacyRequests in one
 * transaction. The item look-ups each query the database on their own and share nothing with the
 * save except AppState settings.
 */
#include "pharmacy/PharmacyRequests.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/WindowPatient.h"
#include "shell/frmRequestingDoctor.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

namespace pharmacy {

namespace {

// Title of every information or critical box this file shows.
const QString kNotification = QStringLiteral("Notification");

// The failure notice's text adds the error description after `failure`. For example, a pharmacy
// save error is shown as "Error While Saving Pharmacy Requests  " followed by the description.
RequestKind makeKind(const char *department, const char *clearedBy, const char *noItems, bool needsDosage,
                     const QString &approvalQuestion, const QString &failure, ui::Icon icon, const char *title)
{
    ui::FailureNotice notice;
    notice.icon = icon;
    notice.title = QString::fromLatin1(title);
    // Captures `failure` by value because the notice is used long after this call returns.
    notice.text = [failure](const QString &description) { return failure + description; };
    return {QString::fromLatin1(department), QString::fromLatin1(clearedBy), QString::fromLatin1(noItems), needsDosage,
            approvalQuestion, notice};
}

} // namespace

const RequestKind &PharmacyKind()
{
    // Built once, on the first call, and returned by reference, so callers may keep the reference
    // for the life of the program.
    static const RequestKind kind = makeKind(
        "PH", "Pharmacy Department", "Please enter medicines to request.", true,
        QStringLiteral("Entered request(s) will not be saved! \r\nDo you want to save and send the request(s)?"),
        QStringLiteral("Error While Saving Pharmacy Requests  "), ui::Icon::Information, "Notification");
    return kind;
}

const RequestKind &CentralSupplyKind()
{
    // needsDosage is false here, so IsComplete and CheckBeforeSave ignore the dosage of central
    // supply rows. Its failure is shown with a critical icon under the title "Warning!".
    static const RequestKind kind = makeKind(
        "CS", "Central Supply Department", "Please enter supplies to request.", false,
        QStringLiteral("You entered invalid user information. Entered request(s) will not be saved! \r\n"
                       "Do you want to save the request(s)?"),
        QStringLiteral("Error while saving requested supplies.  "), ui::Icon::Critical, "Warning!");
    return kind;
}

RowAmount RequestAmount(const QString &quantity, const QString &unitPrice)
{
    // A blank or all-space quantity clears the amount and gives no refusal.
    if (quantity.trimmed().isEmpty())
        return {};
    const double count = ui::fmt::val(quantity);
    // With quantity "3" and unit price "12.5", the amount is 37.5 before ui::fmt::plain formats
    // it.
    const double amount = count * ui::fmt::val(unitPrice);
    // Both the count and the amount are tested. A refusal leaves the amount empty so the row takes
    // neither value.
    if (QString refusal = ui::beyondBill({count, amount}); !refusal.isEmpty())
        return {QString(), refusal};
    return {ui::fmt::plain(amount), QString()};
}

bool IsComplete(const RequestRow &row, bool needsDosage)
{
    return !row.code.isEmpty() && (!needsDosage || !row.dosage.isEmpty()) && !row.quantity.isEmpty() &&
           !row.amount.isEmpty();
}

bool IsCompanyAccount(db::Database &d, const QString &idNum, bool visits)
{
    // For example, "1234B" with visits set reads tbOutPatient. Without visits, or with any other
    // ending, tbPatient is read.
    const bool visit = visits && idNum.trimmed().endsWith(QLatin1Char('B'));
    db::RowSet rs = d.query(visit ? QStringLiteral("SELECT IFNULL(HospNum, '') AS HospNum, IFNULL(AccountNum, '') AS "
                                                   "AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?")
                                  : QStringLiteral("SELECT IFNULL(HospNum, '') AS HospNum, IFNULL(AccountNum, '') AS "
                                                   "AccountNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                            {idNum});
    // No row gives false. NULLs read as empty, so a row with both numbers empty is not a company
    // account.
    return rs.next() && rs.text(QStringLiteral("AccountNum")) != rs.text(QStringLiteral("HospNum"));
}

bool IsAntibiotic(db::Database &d, const QString &code)
{
    // LEFT JOIN keeps items that have no handling row. Their class reads as empty, which gives
    // false.
    db::RowSet rs = d.query(QStringLiteral("SELECT IFNULL(H.AntiBioticClassID, '') AS AntiBioticClassID "
                                           "FROM INVENTORY..tbInvMaster M "
                                           "LEFT JOIN INVENTORY..tbInvItemHandling H ON H.ItemID = M.ItemID "
                                           "WHERE M.ItemID = ?"),
                            {code});
    return rs.next() && !rs.text(QStringLiteral("AntiBioticClassID")).isEmpty();
}

std::optional<double> CompanyPrice(db::Database &d, const QString &code, const QString &priceCode)
{
    // Only the item code is trimmed. Only the first returned row is read.
    db::RowSet rs = d.call(QStringLiteral("Inventory..sp_Get_CompanyPrice"), {code.trimmed(), priceCode});
    if (!rs.next())
        return std::nullopt;
    return rs.value(QStringLiteral("CompanyPrice")).toDouble();
}

QString HighAlertText(db::Database &d, const QString &code)
{
    db::RowSet rs = d.call(QStringLiteral("Inventory..CheckHAlertRefrigerated"), {code});
    if (!rs.next())
        return {};
    // Each flag counts as set when its integer is non-zero. The pair of flags picks one of three
    // texts.
    const bool alert = rs.value(QStringLiteral("HighAlert")).toInt() != 0;
    const bool cold = rs.value(QStringLiteral("Refrigerated")).toInt() != 0;
    if (alert && cold)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!");
    if (alert)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!");
    if (cold)
        return QStringLiteral("ITEM IS TAGGED AS REFRIGERATED!");
    return {};
}

bool CheckUnadministeredMedicines(shell::AppState &app, const QString &idNum, const QString &code)
{
    // With the setting off, nothing is written to the database.
    if (!app.ValidateUnusedMedClearance)
        return false;
    // Refreshes the nurse medicines record first, so the next check sees the latest requests.
    app.db().call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum.trimmed()});
    if (!shell::HasNotAdministeredMeds(app, idNum, code, 2))
        return false;
    app.ui().info(QStringLiteral("Please administer previously requested medicines before requesting again. ") +
                      QStringLiteral("\r\n") + QStringLiteral("Please check list of medicines for this patient."),
                  kNotification);
    return true;
}

std::optional<SaveRefusal> CheckBeforeSave(shell::AppState &app, const chart::ChartPatient &patient,
                                           const std::vector<RequestRow> &rows, const RequestKind &kind)
{
    ui::Ui &ui = app.ui();
    // The checks run in a fixed order and the first one that fails decides the result. A closed
    // account shows no message from here.
    if (shell::IsAccountClosed(app, patient.txtId))
        return SaveRefusal::AccountClosed;
    if (shell::IsDepartmentCleared(app, patient.txtId, kind.department)) {
        ui.info(QStringLiteral("Patient is already cleared by (") + kind.clearedBy + QStringLiteral("). ") +
                    QStringLiteral("If you have requests to make, notify the Billing staff") +
                    QStringLiteral(" immediately for further instructions."),
                kNotification);
        return SaveRefusal::Cleared;
    }
    // Discharge notices block a request only when NoRequestingAfterFinalNotice is on.
    if (app.NoRequestingAfterFinalNotice && shell::HasDischargeNotice(app, patient.txtId)) {
        ui.critical(QStringLiteral("Final discharge order was already sent for ") + patient.txtPatient +
                        QStringLiteral(".") + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("You have to revoke the discharge order to send additional requests."),
                    kNotification);
        return SaveRefusal::DischargeNotice;
    }
    // Only the first row's description is tested here. Later empty rows are skipped by the write
    // instead.
    if (rows.empty() || rows.front().description.isEmpty()) {
        ui.info(kind.noItems, kNotification);
        return SaveRefusal::NoItems;
    }
    for (const RequestRow &row : rows) {
        // Each row is tested for dosage before quantity. Rows with a blank description are passed
        // over.
        if (kind.needsDosage && row.dosage.trimmed().isEmpty() && !row.description.trimmed().isEmpty()) {
            ui.info(QStringLiteral("Please provide dosage for ") + row.description + QStringLiteral("."), kNotification);
            return SaveRefusal::NoDosage;
        }
        if (!row.description.isEmpty() && row.quantity.isEmpty()) {
            ui.info(QStringLiteral("Please enter quantity to request for ") + row.description + QStringLiteral("."),
                    kNotification);
            return SaveRefusal::NoQuantity;
        }
    }
    return std::nullopt;
}

void WritePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                           const std::vector<RequestRow> &rows, const RequestKind &kind)
{
    db::Database &d = app.db();
    // Any exception thrown by a call skips the commit below, so none of the rows are kept.
    db::Transaction tx(d);
    // The server time is read once, so every row of this save carries the same time.
    const QString when = ui::fmt::dateTime(app.GetServerDate());
    const QString supervisor = app.SupervisorID.trimmed();
    for (const RequestRow &row : rows) {
        // Rows that passed the checks but lack a code or an amount are dropped here without a
        // message.
        if (!IsComplete(row, kind.needsDosage))
            continue;
        // A row is sent as STAT only when its STAT column says so.
        const QString stat = row.stat.trimmed().toUpper() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
        // Amount and quantity go to the procedure as numbers parsed by ui::fmt::val. The
        // department comes from the kind.
        db::RowSet added = d.call(
            QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            {patient.txtPno, patient.txtId, shell::PatientTypeOf(patient.txtId), row.code, ui::fmt::val(row.amount),
             ui::fmt::val(row.quantity), row.dosage,
             QStringLiteral(" "), when, kind.department, app.RequestingDoctorCode, QStringLiteral(" "), app.ValidatedUserID,
             row.remarks, row.description, app.DepartmentCode, stat, row.generic.trimmed(), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0"), 0, app.RequestingDoctorName});
        if (supervisor.isEmpty())
            continue;
        // The bypass note refers to the request number taken from the append's first result row,
        // or empty when there is none.
        const QString requestNum = added.next() ? added.text(QStringLiteral("RequestNum")) : QString();
        // Drops the append's result before the next call runs on the same connection.
        added = db::RowSet();
        d.call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
               {patient.txtId.trimmed(), kind.department, row.code.trimmed(), ui::fmt::val(row.amount.trimmed()), supervisor,
                ui::fmt::val(row.quantity.trimmed()), requestNum.trimmed(),
                app.ValidationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
    }
    tx.commit();
}

bool SavePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                          const std::vector<RequestRow> &rows, QWidget *parent, std::optional<SaveRefusal> *refusal)
{
    return SaveRequests(app, patient, rows, PharmacyKind(), parent, refusal);
}

bool SaveRequests(shell::AppState &app, const chart::ChartPatient &patient, const std::vector<RequestRow> &rows,
                  const RequestKind &kind, QWidget *parent, std::optional<SaveRefusal> *refusal)
{
    bool saved = false;
    // A thrown error is reported with kind.failure, and `saved` stays false.
    ui::guardAction(app.ui(), kind.failure, [&] {
        const std::optional<SaveRefusal> refused = CheckBeforeSave(app, patient, rows, kind);
        // The refusal is written before any prompt. After passing checks, callers see nullopt even
        // when the user later declines to save.
        if (refusal)
            *refusal = refused;
        if (refused)
            return;
        // Offers the account's attending doctor as the requesting doctor. The result of the dialog
        // is not checked.
        shell::frmRequestingDoctor::Ask(app, parent,
                                        shell::ReadPatientAccount(app, patient.txtPno, patient.txtId).attendingDoctor);
        // Repeats until validation succeeds with a non-empty ValidatedUserID. Each failure asks
        // kind.approvalQuestion: "No" ends without writing, and "Yes" validates again.
        for (;;) {
            if (shell::frmTransaction_UserValidation::Validate(app, 0, parent) && !app.ValidatedUserID.isEmpty())
                break;
            if (!app.ui().askYesNo(kind.approvalQuestion, QStringLiteral("Confirmation"), ui::Icon::Information))
                return;
        }
        WritePharmacyRequests(app, patient, rows, kind);
        // A supervisor's approval counts for this save only.
        app.SupervisorID.clear();
        saved = true;
    });
    return saved;
}

} // namespace pharmacy
