#pragma once
// Result entry without widgets: the result search's list, an admission's exam list and the
// colours of its rows, and the coronary angiogram result of one request (rooms, stored result,
// save, delete, the print-out's values). The windows frmPatientIndex, frmResultInquiry and
// frmAngiogram show what these read and hand them what the user typed. A failing statement
// rises as db::DbError; the writes run in one transaction each and leave nothing half done.

#include "db/Database.h"
#include "db/PagedQuery.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace shell { class AppState; }

namespace results {

// ---- result search

enum class SearchDate { Today, Yesterday, AllDates, ByDate };

// The date the search narrows to, "mm/dd/yyyy", or "" for all dates. Today and Yesterday read
// the server clock (and leave it in the program-wide server date).
QString SearchDateText(shell::AppState &app, SearchDate option, const QDate &picked);

// The admissions with department exams, through Clinical_Area..GetKV_ResultList: the three
// search texts as typed, the date text and the status filter. Columns from the first:
// hospital number, admission number, name, admission date, sex, civil status, birth date, age,
// room.
db::RowSet ResultList(db::Database &d, const QString &lastName, const QString &hospNum, const QString &idNum,
                      const QString &dateText, const QString &status);
// The same list read in pages (db::resultListPages): the window shows the first screen at once
// and appends the rest.
std::unique_ptr<db::PagedQuery> ResultListPages(db::Database &d, const QString &lastName, const QString &hospNum,
                                                const QString &idNum, const QString &dateText, const QString &status);
// The list's column names, in order.
QStringList ResultListColumns();

// ---- examination list

// An admission's exams of the department (the department's main revenue code), through
// Clinical_Area..GetKVPatientExams: twelve columns, ExamColumn by ExamColumn.
db::RowSet PatientExams(shell::AppState &app, const QString &idNum);

// The grid's columns of an exam row (column 0 is the row header).
enum ExamColumn {
    ExamRefNum = 1, ExamItemID, ExamDescription, ExamRequestNum, ExamProcessDate, ExamProcessedBy,
    ExamDateVerified, ExamVerifiedBy, ExamResultMarker, ExamFormat, ExamDoctorID, ExamDoctorName
};

// The row colours (&H00BBGGRR&): verified, draft (a stored result not verified), no result.
inline constexpr quint32 kVerifiedColour = 0x00C0FFC0, kDraftColour = 0x00C0C0FF, kNoResultColour = 0x00FFFFFF;
// A row's colour from its date verified and result marker cells (compared with "" untrimmed).
quint32 ExamRowColour(const QString &dateVerified, const QString &resultMarker);

// What Select does with a row: nothing (no request), tell that the exam is not formatted,
// open the angiogram result, or nothing for another result form.
enum class ExamSelect { Nothing, NotFormatted, Angiogram };
ExamSelect SelectExam(const QString &requestNum, const QString &format);

// ---- coronary angiogram result

// The department's rooms in use, in the order stored (NULL as "").
QStringList ActiveRooms(db::Database &d);

// A stored result as Clinical_Area..GetAngiogramResult gives it.
struct AngiogramResult {
    QString DatePerformed, TimeStarted, TimeEnded, Resultdate, OutOfVZR;
    QString ReferringID, Referring, InterventionistID, Interventionist, RadTechID, RadTech, ScrubID, Scrub;
    QString CorvaneRoom, ResultRTF;
};
std::optional<AngiogramResult> LoadAngiogramResult(db::Database &d, const QString &requestNum);

// The result status of a request ("X", "D", "W", "R"; "" for an unknown request).
QString RequestStatus(db::Database &d, const QString &requestNum);

// Whether a save with this letter may write over the request's result: a verified result is
// not saved back to a draft.
bool MaySave(const QString &storedStatus, const QString &letter);

// The editor's rich text as it is stored: every "\ulnone" written "\ul0".
QString StoredRtf(const QString &rtf);

// Everything a save writes, as the window holds it.
struct AngiogramSave {
    QString requestNum, status; // "D" or "W"
    QString datePerformed, timeStarted, timeEnded, resultDate, bsa, resultHeight, weight, race, approvedBy, outOfVZR;
    QString referringId, referring, interventionistId, interventionist, radTechId, radTech, scrubId, scrub, room;
    QString rtf;       // as the editor holds it
    QString plainText; // the editor's text
    QString refNum, hospNum, idNum, examId;
    // The patient's history: the weight always, the height only when `historyHeight` is set
    // (the feet or inches were edited).
    std::optional<QString> historyHeight;
};

// The 22 values of Clinical_Area..KVSaveAngiogram and the 11 of Clinical_Area..spGeneric_SaveResult.
QVariantList AngiogramSaveValues(const AngiogramSave &s);
QVariantList GenericResultValues(const shell::AppState &app, const AngiogramSave &s);

enum class SaveOutcome { Saved, AlreadyVerified };

// Stores the result, its generic copy and the history's measurements in one transaction. A
// draft of a verified result is refused, nothing written.
SaveOutcome SaveAngiogram(shell::AppState &app, const AngiogramSave &s);

// Deletes the request's result in one transaction: the request back to "X" without result
// dates, a copy of the result in the history table, the result and its generic row removed, and
// the station log "DELETED CORVANE RESULT" (station "CORVANE") by the approving user.
void DeleteAngiogram(shell::AppState &app, const QString &requestNum, const QString &idNum, const QString &approvedBy);

// The ten values of the print-out "Corvane_Result.RPT".
struct PrintHeader {
    QString requestNum, patientName, birthDate, age, sex, feet, inches, weight, bsa, procedure, race;
};
QVariantList ResultPrintValues(const PrintHeader &h);

} // namespace results
