/*
 * Reads and writes the per-exam interpretation templates in CLINICAL_AREA..TBKVINTERPRETATION with
 * bound values, trimming every exam ID before matching it. CheckTemplateSave asks ahead whether a
 * new entry's exam already has a template, and SaveInterpretationTemplate asks again inside the
 * write itself, so an answer that has gone stale since then still cannot overwrite a row. A code
 * box of "NEW" in any case and with any spaces makes Save insert; any other code, a blank one
 * included, makes it update the exam's row and insert only when no row matched. Delete matches
 * code and exam together, and each successful add, change or delete appends one station log entry
 * under kStation.
 */
#include "results/InterpretationTemplates.h"

#include "shell/AppState.h"
#include "shell/modLogs.h"

namespace results {

namespace {

// Every station log entry written from this file carries this station name.
const QString kStation = QStringLiteral("KV");

bool hasTemplate(db::Database &d, const QString &examId)
{
    // This is an existence test. The selected constant 1 is never NULL, so a valid result can only
    // mean that a row for the exam exists.
    return d.scalar(QStringLiteral("SELECT 1 FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?"),
                    {examId.trimmed()})
        .isValid();
}

} // namespace

db::RowSet InterpretationList(db::Database &d, const QString &search)
{
    // Only the search text is trimmed here; the stored procedure alone decides how it matches.
    return d.call(QStringLiteral("CLINICAL_AREA..KV_GetInterpretations"), {search.trimmed()});
}

std::optional<InterpretationTemplate> LoadInterpretationTemplate(db::Database &d, const QString &examId)
{
    db::RowSet rs = d.query(QStringLiteral("SELECT Code, ExamID, Interpretation, Description "
                                           "FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?"),
                            {examId.trimmed()});
    // Only the first row is read; an exam with no row gives nothing.
    if (!rs.next())
        return std::nullopt;
    // The fields follow the struct's order (code, exam, description, interpretation), not the
    // order of the SELECT, so Description is read before Interpretation.
    return InterpretationTemplate{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("ExamID")),
                                  rs.text(QStringLiteral("Description")), rs.text(QStringLiteral("Interpretation"))};
}

// For example, " new " and "New" both count as new. A blank box does not, so Save treats a blank
// code as a change of the exam's template.
bool IsNewTemplate(const QString &codeBox) { return codeBox.trimmed().toUpper() == newTemplateCode(); }

TemplateSave CheckTemplateSave(db::Database &d, const InterpretationTemplate &entry)
{
    // Only a new entry can clash. A loaded code never does, because the update path inserts when
    // the row is gone.
    if (IsNewTemplate(entry.code) && hasTemplate(d, entry.examId))
        return TemplateSave::ExamHasTemplate;
    return TemplateSave::Saved;
}

TemplateSave SaveInterpretationTemplate(shell::AppState &app, const InterpretationTemplate &entry,
                                        const QString &approvedBy)
{
    db::Database &d = app.db();
    const QString examId = entry.examId.trimmed();
    if (IsNewTemplate(entry.code)) {
        // One statement: a template another user added meanwhile is not overwritten.
        const int added = d.execute(
            QStringLiteral("INSERT INTO CLINICAL_AREA..TBKVINTERPRETATION (ExamID, Interpretation, Description) "
                           "SELECT ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM CLINICAL_AREA..TBKVINTERPRETATION "
                           "WHERE ExamID = ?)"),
            {examId, entry.interpretation, entry.description, examId});
        // Zero rows added means a template for the exam existed when the statement ran; the
        // function returns before the log is written.
        if (added == 0)
            return TemplateSave::ExamHasTemplate;
    } else {
        // The exam's template, changed; an exam without one (never had one, or deleted meanwhile)
        // gets it stored, so the typed text is not lost.
        db::Transaction tx(d);
        const int changed =
            d.execute(QStringLiteral("UPDATE CLINICAL_AREA..TBKVINTERPRETATION SET Interpretation = ?, Description = ? "
                                     "WHERE ExamID = ?"),
                      {entry.interpretation, entry.description, examId});
        // Zero rows changed means the exam has no row. The insert then keeps the typed text, and
        // both statements share the one transaction.
        if (changed == 0)
            d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..TBKVINTERPRETATION (ExamID, Interpretation, Description) "
                                     "VALUES (?, ?, ?)"),
                      {examId, entry.interpretation, entry.description});
        // When either statement throws, this commit is never reached.
        tx.commit();
    }
    // A change is logged under the same "ADD INTERPRETATION TEMPLATE" text as an addition. The
    // code is logged as typed, untrimmed, so a new entry logs its "NEW" box text.
    shell::WriteStationLog(app, QString(),
                           QStringLiteral("ADD INTERPRETATION TEMPLATE: ") + entry.code + QLatin1Char(':') +
                               entry.description + QLatin1Char(':') + entry.interpretation,
                           approvedBy, kStation);
    return TemplateSave::Saved;
}

bool IsLoadedTemplate(const InterpretationTemplate &entry)
{
    // Both a blank code (nothing loaded) and a "NEW" code are refused, so Delete only ever targets
    // a row that was read from the table.
    return !entry.code.trimmed().isEmpty() && !IsNewTemplate(entry.code);
}

bool DeleteInterpretationTemplate(shell::AppState &app, const InterpretationTemplate &entry, const QString &approvedBy)
{
    if (!IsLoadedTemplate(entry))
        return false;
    // Code and exam must both match, so a row for the same exam under another code (re-added since
    // the load) is left alone.
    const int deleted = app.db().execute(
        QStringLiteral("DELETE FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE Code = ? AND ExamID = ?"),
        {entry.code.trimmed(), entry.examId.trimmed()});
    // Zero rows deleted means the row is already gone or the code no longer matches its exam;
    // nothing is logged then.
    if (deleted == 0)
        return false;
    // The exam ID is logged untrimmed, as the entry holds it.
    shell::WriteStationLog(app, QString(),
                           QStringLiteral("DELETE CORVANE TEMPLATE: ") + entry.examId + QLatin1Char(':') +
                               entry.interpretation + QLatin1Char(':') + entry.description,
                           approvedBy, kStation);
    return true;
}

} // namespace results
