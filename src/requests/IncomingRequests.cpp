/*
 * Serves the handling of requests other stations send to the department, leaving display to the
 * windows. The list, a patient's pending items and a package's components come from stored
 * procedures and are read completely into in-memory row sets by readAll. A request is either
 * revoked, after a user-right check, or marked processed, where the communication-file update
 * doubles as the still-pending test before the log book is written. NoLongerPendingText explains a
 * request that has left the pending state, and RequestFormValues supplies the printed form's
 * parameters.
 */
#include "requests/IncomingRequests.h"

#include "components/Calvento/clsPatientSearch.h"
#include "shell/AppState.h"
#include "shell/Approval.h"
#include "shell/PatientLookups.h"
#include "shell/UserRights.h"
#include "ui/Formats.h"

namespace requests {

namespace {

// A procedure's rows read to the end, so no read stays open while a window shows them.
db::RowSet readAll(db::RowSet rs)
{
    // Column names are taken before the rows so the rebuilt set keeps the procedure's headers.
    const QStringList columns = rs.columns();
    std::vector<QVariantList> rows = rs.readAll();
    return db::RowSet::fromRows(columns, std::move(rows));
}

// A null date gives "" instead of a formatted value, so a missing date shows blank.
QString dateText(const QDateTime &d) { return d.isNull() ? QString() : ui::fmt::date(d); }

} // namespace

QString ZeroAmountRefusal(const std::vector<ProcessingRow> &rows)
{
    // Stops at the first row whose amount reads as 0, blank included; later zero rows are not
    // reported.
    for (const ProcessingRow &row : rows)
        if (ui::fmt::val(row.amount) == 0)
            return QStringLiteral("Zero amount is not allowed for processing.") + QLatin1Char('\n') +
                   row.itemCode.trimmed() + QStringLiteral(" (") + row.description.trimmed() + QLatin1Char(')');
    return {};
}

db::RowSet CommunicationList(shell::AppState &app)
{
    return readAll(app.db().call(QStringLiteral("CLINICAL_AREA..KVRequestsCommunication"),
                                 {app.Parameters.MainRevenueID()}));
}

bool HasOpenCase(shell::AppState &app, const QString &idNum)
{
    // The check runs on the hospital number looked up from the admission or visit number.
    return shell::IsKVPatientActive(app, shell::GetHospNum(app, idNum));
}

RevokeOutcome RevokeIncomingRequest(shell::AppState &app, const QString &requestNum, const shell::Approval &approval)
{
    // Every request listed here comes from another station: revoking it takes the request right.
    if (!shell::HasUserRight(app, QStringLiteral("2"), approval.userId))
        return RevokeOutcome::NoRight;
    // Reached only with the right, so a refusal makes no database call; the approver's id and
    // remarks go with the request number.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"),
                                  {requestNum, approval.userId, approval.remarks});
    // Revoked only when the procedure returns a row whose Revoked value is above 0; no row, or 0,
    // is reported as NotPending.
    return rs.next() && rs.value(QStringLiteral("Revoked")).toInt() > 0 ? RevokeOutcome::Revoked
                                                                         : RevokeOutcome::NotPending;
}

QString NoLongerPendingText(shell::AppState &app, const QString &requestNum)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {requestNum.trimmed()});
    // No row means the request is unknown, which gives "".
    if (!rs.next())
        return QString();
    const QString status = rs.text(QStringLiteral("RecordStatus")).trimmed();
    // Status R names the revoker and X the processor, each with the stored date rewritten as
    // date-time text; any other status, blank included, counts as pending.
    if (status == QLatin1String("R"))
        return QStringLiteral("Item(s)/exam(s) requested has been revoked By: ") + rs.text(QStringLiteral("RevokeBy")) +
               QStringLiteral(" at ") + ui::fmt::dateTimeText(rs.text(QStringLiteral("RevokeDate")).trimmed());
    if (status == QLatin1String("X"))
        return QStringLiteral("Item(s)/exam(s) requested has been processed By: ") +
               rs.text(QStringLiteral("ProcessBy")) + QStringLiteral(" at ") +
               ui::fmt::dateTimeText(rs.text(QStringLiteral("ProcessDate")).trimmed());
    return QString();
}

ProcessingPatient LoadProcessingPatient(shell::AppState &app, const QString &idNum)
{
    ProcessingPatient p;
    // Set before the visit read, so the hospital number is returned even when found stays false.
    p.hospNum = shell::GetHospNum(app, idNum);
    // A trailing B marks a visit number; anything else is read as an admission number.
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    Calvento::Visit v;
    // Read beside the component's current patient (the chart's), which stays as it is.
    if (!app.PatientSearch || !app.PatientSearch->loadVisit(idNum, visit, v))
        return p;
    p.found = true;
    p.sex = v.Patient.Sex;
    p.birthDate = dateText(v.Patient.BirthDate);
    // A visit takes the age stored with the patient, an admission the age carried on the visit
    // record.
    p.age = visit ? v.Patient.Age : v.Age;
    p.admissionDate = dateText(v.AdmissionDate);
    p.room = visit ? QStringLiteral("ER/OPD") : v.Room.RoomID;
    p.company = visit ? v.Account.AccountNumber : v.Account.Company;
    return p;
}

db::RowSet ProcessingItems(shell::AppState &app, const QString &idNum)
{
    return readAll(app.db().call(QStringLiteral("Clinical_Area..GetKVForProcessing"),
                                 {idNum, app.Parameters.MainRevenueID()}));
}

db::RowSet PackageComponentsOf(shell::AppState &app, const QString &packageCode)
{
    // The code is trimmed; the 12 and "I" arguments are passed unchanged on every call.
    return readAll(app.db().call(QStringLiteral("CLINICAL_AREA..KVGet_ADMPackage_Items"),
                                 {packageCode.trimmed(), 12, QStringLiteral("I")}));
}

bool MarkRequestProcessed(shell::AppState &app, const QString &requestNum, const QString &approverId,
                          const QDateTime &when, bool printed)
{
    db::Database &d = app.db();
    db::Transaction tx(d);
    // Only a request still pending is taken: one processed or revoked meanwhile keeps its status,
    // its processor and its time, and is not flagged for charging.
    const int marked = d.execute(printed ? QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X', "
                                                          "KVForCharging = 'Y', Printed = 'P' WHERE RequestNum = ? "
                                                          "AND IFNULL(RecordStatus, '') = ''")
                                         : QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X', "
                                                          "KVForCharging = 'Y' WHERE RequestNum = ? "
                                                          "AND IFNULL(RecordStatus, '') = ''"),
                                 {requestNum});
    // No row matched, so the request had already left the pending state; the function returns
    // before the log-book update and before commit.
    if (marked == 0)
        return false;
    // The time is written as text in the yyyy-MM-dd HH:mm:ss form, together with the approver as
    // processor.
    d.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X', ProcessBy = ?, ProcessDate = ? "
                             "WHERE RequestNum = ?"),
              {approverId, when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), requestNum});
    // Commit is reached only after both updates ran inside tx.
    tx.commit();
    return true;
}

QVariantList RequestFormValues(shell::AppState &app, const QString &approverName, const QString &requestNum)
{
    // The approver's name is used as passed; ReprintRequestForm upper-cases it before calling.
    return {app.HospitalName, app.HospitalAddress, approverName, requestNum, QStringLiteral("0")};
}

} // namespace requests
