/*
 * Turns what the result windows hold into calls of the Clinical_Area stored procedures and plain
 * statements with bound values. The search and exam-list functions only read. SaveAngiogram and
 * DeleteAngiogram each open one db::Transaction, run their statements in a fixed order and commit
 * last, so an exception from any statement skips the commit. AngiogramSaveValues and
 * GenericResultValues build the save's parameter lists, whose order must match the procedures'
 * parameters. An admission number ending in "B" marks an out-patient and picks the history table
 * that gets the measurements.
 */
#include "results/ResultEntry.h"

#include "db/PatientLists.h"

#include "shell/AppState.h"
#include "shell/modLogs.h"

#include <cmath>

namespace results {

namespace {

// Month first, matching the "mm/dd/yyyy" text the result list procedure receives.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

// A typed measurement as the history stores it: a number, or NULL when it is none.
QVariant measurement(const QString &text)
{
    bool ok = false;
    // For example, "70" gives 70.0, while "", "abc" and any text that parses to infinity or NaN
    // become NULL.
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? QVariant(v) : QVariant();
}

} // namespace

QString SearchDateText(shell::AppState &app, SearchDate option, const QDate &picked)
{
    switch (option) {
    case SearchDate::Today:
        // Only the date part of the server's clock is used; the time is dropped.
        return app.GetServerDate().date().toString(kDateFormat);
    case SearchDate::Yesterday:
        // One day back from the server date, so the first of a month gives the last day of the
        // month before.
        return app.GetServerDate().date().addDays(-1).toString(kDateFormat);
    case SearchDate::ByDate:
        return picked.toString(kDateFormat);
    case SearchDate::AllDates:
        // All dates, like any value outside the four cases, falls through to the empty text.
        break;
    }
    return QString();
}

db::RowSet ResultList(db::Database &d, const QString &lastName, const QString &hospNum, const QString &idNum,
                      const QString &dateText, const QString &status)
{
    // The five texts go untrimmed, in the procedure's parameter order.
    return d.call(QStringLiteral("Clinical_Area..GetKV_ResultList"), {lastName, hospNum, idNum, dateText, status});
}

std::unique_ptr<db::PagedQuery> ResultListPages(db::Database &d, const QString &lastName, const QString &hospNum,
                                                const QString &idNum, const QString &dateText, const QString &status)
{
    return db::resultListPages(d, lastName, hospNum, idNum, dateText, status);
}

QStringList ResultListColumns()
{
    // The nine captions must stay in the order of the list's columns.
    return {QStringLiteral("Hospital #"), QStringLiteral("ADM. Num."), QStringLiteral("Patient Name"),
            QStringLiteral("Admission Date"), QStringLiteral("Sex"), QStringLiteral("Civil Status"),
            QStringLiteral("Birth Date"), QStringLiteral("Age"), QStringLiteral("Room")};
}

db::RowSet PatientExams(shell::AppState &app, const QString &idNum)
{
    // The second parameter is always empty; the main revenue ID narrows the exams to the
    // department's.
    return app.db().call(QStringLiteral("Clinical_Area..GetKVPatientExams"),
                         {idNum, QString(), app.Parameters.MainRevenueID()});
}

quint32 ExamRowColour(const QString &dateVerified, const QString &resultMarker)
{
    // A verified date wins over the result marker, so a verified row shows the verified colour
    // even when it also has a marker.
    if (!dateVerified.isEmpty())
        return kVerifiedColour;
    if (!resultMarker.isEmpty())
        return kDraftColour;
    return kNoResultColour;
}

ExamSelect SelectExam(const QString &requestNum, const QString &format)
{
    // A blank request is checked before the format, so a row without a request is never reported
    // as not formatted.
    if (requestNum.trimmed().isEmpty())
        return ExamSelect::Nothing;
    const QString letter = format.trimmed();
    if (letter.isEmpty())
        return ExamSelect::NotFormatted;
    // Only an exact "A" after trimming opens the angiogram result; "a" or any other letter does
    // nothing.
    return letter == QLatin1String("A") ? ExamSelect::Angiogram : ExamSelect::Nothing;
}

QStringList ActiveRooms(db::Database &d)
{
    // IFNULL keeps rooms with a NULL status out, together with any status other than "Y".
    db::RowSet rs = d.query(QStringLiteral("SELECT Room FROM Clinical_Area..tbKVRooms WHERE IFNULL(Status, '') = 'Y'"));
    QStringList rooms;
    while (rs.next())
        rooms << rs.text(QStringLiteral("Room"));
    return rooms;
}

std::optional<AngiogramResult> LoadAngiogramResult(db::Database &d, const QString &requestNum)
{
    db::RowSet rs = d.call(QStringLiteral("Clinical_Area..GetAngiogramResult"), {requestNum});
    if (!rs.next())
        return std::nullopt;
    auto t = [&rs](const char *field) { return rs.text(QString::fromLatin1(field)); };
    // The values follow the struct's member order, each read as text by column name.
    return AngiogramResult{t("DatePerformed"), t("TimeStarted"), t("TimeEnded"), t("Resultdate"), t("OutOfVZR"),
                           t("ReferringID"), t("Referring"), t("InterventionistID"), t("Interventionist"),
                           t("RadTechID"), t("RadTech"), t("ScrubID"), t("Scrub"), t("CorvaneRoom"), t("ResultRTF")};
}

QString RequestStatus(db::Database &d, const QString &requestNum)
{
    return d.scalar(QStringLiteral("SELECT IFNULL(RequestStatus, '') FROM CLINICAL_AREA..tbCorvaneMaster "
                                   "WHERE RequestNum = ?"),
                    {requestNum.trimmed()})
        .toString();
}

bool MaySave(const QString &storedStatus, const QString &letter)
{
    // Only the stored status is trimmed. Stored "W" with letter "D" refuses the save; stored "W"
    // with "W", or stored "D" with any letter, allows it.
    return !(storedStatus.trimmed() == QLatin1String("W") && letter != QLatin1String("W"));
}

QString StoredRtf(const QString &rtf)
{
    QString out = rtf;
    // replace works on the copy and rewrites every occurrence, so the caller's text is left
    // unchanged.
    return out.replace(QStringLiteral("\\ulnone"), QStringLiteral("\\ul0"));
}

QVariantList AngiogramSaveValues(const AngiogramSave &s)
{
    return {s.requestNum, s.status, s.datePerformed, s.timeStarted, s.timeEnded, s.resultDate, s.bsa, s.resultHeight,
            s.weight, s.race, s.approvedBy, s.outOfVZR, s.referringId, s.referring, s.interventionistId,
            s.interventionist, s.radTechId, s.radTech, s.scrubId, s.scrub, s.room, StoredRtf(s.rtf)};
}

QVariantList GenericResultValues(const shell::AppState &app, const AngiogramSave &s)
{
    return {s.requestNum, s.refNum, s.hospNum, s.idNum, app.Parameters.MainRevenueID(), s.examId, QString(),
            s.approvedBy, s.plainText, StoredRtf(s.rtf), QStringLiteral("A")};
}

SaveOutcome SaveAngiogram(shell::AppState &app, const AngiogramSave &s)
{
    db::Database &d = app.db();
    db::Transaction tx(d);
    // Checked inside the transaction: another station may have verified it meanwhile.
    if (!MaySave(RequestStatus(d, s.requestNum), s.status))
        return SaveOutcome::AlreadyVerified;
    // The result row comes first, then its generic copy, then the history, all inside the one
    // transaction.
    d.call(QStringLiteral("Clinical_Area..KVSaveAngiogram"), AngiogramSaveValues(s));
    d.call(QStringLiteral("Clinical_Area..spGeneric_SaveResult"), GenericResultValues(app, s));
    // Tested untrimmed, so an admission number such as "12345B" is an out-patient's, while "12345B
    // " with a trailing space is not.
    const bool outPatient = s.idNum.endsWith(QLatin1Char('B'));
    const QString history =
        outPatient ? QStringLiteral("PATIENT_DATA..tbOutpatientHistory") : QStringLiteral("PATIENT_DATA..tbPatientHistory");
    // An empty or non-numeric weight is written as NULL in both branches. The height column is
    // touched only when a history height was given.
    if (s.historyHeight)
        d.execute(QStringLiteral("UPDATE %1 SET Weight = ?, Height = ? WHERE IDNum = ?").arg(history),
                  {measurement(s.weight), measurement(*s.historyHeight), s.idNum});
    else
        d.execute(QStringLiteral("UPDATE %1 SET Weight = ? WHERE IDNum = ?").arg(history),
                  {measurement(s.weight), s.idNum});
    tx.commit();
    return SaveOutcome::Saved;
}

void DeleteAngiogram(shell::AppState &app, const QString &requestNum, const QString &idNum, const QString &approvedBy)
{
    db::Database &d = app.db();
    const QString request = requestNum.trimmed();
    db::Transaction tx(d);
    // The request goes back to "X" first, with its result, verification date and verifier cleared.
    d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = 'X', ResultDate = NULL, "
                             "DateVerified = NULL, VerifiedBy = NULL WHERE RequestNum = ?"),
              {request});
    // One column list serves both the insert and the select, so the copy lines up column for
    // column.
    const QString columns = QStringLiteral(
        "RequestNum, Status, DatePerformed, TimeStarted, TimeEnded, Resultdate, BSA, Height, Weight, Race, UserID, "
        "OutOfVZR, ReferringID, Referring, InterventionistID, Interventionist, RadTechID, RadTech, ScrubID, Scrub, "
        "CorvaneRoom, ResultRTF, DateSaved");
    // The copy must run before the delete below, or there would be no row left to copy.
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKV_Angiogram_History (%1) SELECT %1 "
                             "FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?")
                  .arg(columns),
              {request});
    d.execute(QStringLiteral("DELETE FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?"), {request});
    // The admission number is trimmed for the delete, but the station log receives it as passed.
    d.execute(QStringLiteral("DELETE FROM CLINICAL_AREA..tbGenericResults WHERE IDNum = ? AND RequestNum = ?"),
              {idNum.trimmed(), request});
    // Part of the transaction: a deletion is never left unlogged.
    shell::AppendStationLog(app, idNum, QStringLiteral("DELETED CORVANE RESULT"), approvedBy, QStringLiteral("CORVANE"));
    tx.commit();
}

QVariantList ResultPrintValues(const PrintHeader &h)
{
    // For example, feet "5", inches "10" and weight "70" print as "5ft. 10in." and "70 kgs.".
    return {h.requestNum,
            h.patientName,
            h.birthDate,
            h.age,
            h.sex,
            h.feet + QStringLiteral("ft. ") + h.inches + QStringLiteral("in."),
            h.weight + QStringLiteral(" kgs."),
            h.bsa,
            h.procedure,
            h.race};
}

} // namespace results
