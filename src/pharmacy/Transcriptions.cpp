/*
 * Backs the pharmacy transcription window with database work: an account read through the loaded
 * patient-search component, the save of an entry's complete rows as notes under one drawn number,
 * the status list, and the revoke. patientSearch guards every use of the component. The save and
 * the revoke each run in their own transaction and commit only after all their calls return.
 */
#include "pharmacy/Transcriptions.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Counter.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Formats.h"

namespace pharmacy {

namespace {

Calvento::clsPatientSearch &patientSearch(shell::AppState &app)
{
    // Throws when no patient search is loaded, so callers handle it like any other database error.
    if (!app.PatientSearch)
        throw db::DbError(QStringLiteral("The patient search is not loaded."));
    return *app.PatientSearch;
}

} // namespace

QString TranscriptionAccount(shell::AppState &app, const QString &hospNum)
{
    // Read apart from the component's current patient, which belongs to whoever loaded it last.
    Calvento::PatientMasterInfo patient;
    if (!patientSearch(app).loadPatient(hospNum.trimmed(), patient))
        return {};
    return patient.Account.AccountNumber;
}

QString WriteTranscriptionNotes(shell::AppState &app, const chart::ChartPatient &patient, const QString &room,
                                const std::vector<RequestRow> &rows)
{
    // Uses IsComplete's default rule, so a transcription row also needs a dosage.
    bool anyComplete = false;
    for (const RequestRow &row : rows)
        anyComplete = anyComplete || IsComplete(row);
    // Checked before the transaction opens, so an entry with nothing complete draws no number.
    if (!anyComplete)
        return {};

    // The attending doctor of the window's own admission (or visit), never the component's current one.
    const QString idNum = patient.txtId.trimmed();
    Calvento::Visit visit;
    // An ID ending in 'B' loads as a visit. The load's result is ignored, so a failed load leaves
    // the visit's doctor code as default-constructed.
    patientSearch(app).loadVisit(idNum, idNum.endsWith(QLatin1Char('B')), visit);
    // With no logged-in user, the notes carry an empty user code.
    const QString user = app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString();

    db::Database &d = app.db();
    db::Transaction tx(d);
    const QString when = ui::fmt::dateTime(app.GetServerDate());
    // The counter holds the next number; the draw returns it advanced.
    const QString number =
        QStringLiteral("AS") +
        QString::number(
            db::drawNumber(d, db::Counter::stored(QStringLiteral("BILLING..tbAssessmentNum"), QStringLiteral("AssessmentNum"))) -
            1);
    for (const RequestRow &row : rows) {
        if (!IsComplete(row))
            continue;
        // Every note is saved as type "I", addressed to "PH" and flagged "Y", and carries the
        // entry's one number.
        d.call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"),
               {patient.txtPno, patient.txtId, QStringLiteral("I"), row.code, ui::fmt::val(row.amount),
                ui::fmt::val(row.quantity), row.dosage,
                QStringLiteral(" "), when, QStringLiteral("PH"), visit.AttendingDoctor1.Code, QStringLiteral(" "), user,
                row.remarks, row.description, app.DepartmentCode, QStringLiteral("Y"), row.generic.trimmed(), number,
                room});
    }
    tx.commit();
    return number;
}

std::vector<QVariantList> TranscriptionStatus(shell::AppState &app, const QString &idNum)
{
    return app.db().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), {idNum.trimmed()}).readAll();
}

QString RevokeRefusal(const QString &status)
{
    const QString s = status.trimmed();
    // "REVOKED" must match exactly after trimming. Any status beginning with "OR" is refused as
    // processed.
    if (s == QLatin1String("REVOKED"))
        return QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED..");
    if (s.startsWith(QLatin1String("OR")))
        return QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY..");
    return {};
}

QString RevokeTranscriptionNotes(shell::AppState &app, const QString &idNum, const QString &code,
                                 const QString &number, const QString &approvedBy)
{
    db::Database &d = app.db();
    db::Transaction tx(d);
    db::RowSet rs = d.call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"),
                           {idNum.trimmed(), code.trimmed(), number.trimmed(), approvedBy.trimmed()});
    // The revoke counts as done when the first column of the first row is positive.
    const bool revoked = rs.next() && rs.value(0).toInt() > 0;
    rs = db::RowSet();
    QString refusal;
    // The status is read inside the same transaction, so the refusal reflects the notes as they
    // are after the failed revoke.
    if (!revoked)
        refusal = RevokeRefusal(d.scalar(QStringLiteral("SELECT MAX(IFNULL(Status, '')) FROM STATION..tbNurseTranscriptionNotes "
                                                        "WHERE IDNum = ? AND ItemID = ? AND AssessNum = ?"),
                                         {idNum.trimmed(), code.trimmed(), number.trimmed()})
                                      .toString());
    // Commits even when nothing was revoked.
    tx.commit();
    return refusal;
}

} // namespace pharmacy
