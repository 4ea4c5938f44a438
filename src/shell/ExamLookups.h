#pragma once
// Look-ups and checks on examinations and requests: the request gates (pending, processed
// today), specimens and the routine/stat default of the remarks dialog, the patient's transplant
// and dialysis flags with the notes of the chart's caption, examination limits and attributes,
// package rates, and the status of requests. Each runs one query with bound values; those that
// show a message say so. A failing query rises to the caller as db::DbError.

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class QAbstractButton;

namespace shell {

class AppState;

// Room classification (rate letter) of a room; "" when not found.
QString GetRoomClassification(AppState &app, const QString &roomID);

// The examination is already pending for the admission at that department: shows
// ExamPendingMsgHead, the request date and ExamPendingMsgTail ("Message ") and returns true.
bool CheckExamPending(AppState &app, const QString &idNum, const QString &examCode, const QString &departmentCode);
// The examination was processed today: asks whether to repeat it ("Message "); true when the
// user answers No (drop it), false when Yes or not processed today.
bool CheckRequestProcessedToday(AppState &app, const QString &idNum, const QString &examCode,
                                const QString &departmentCode);

// The price of an examination for a room class, as the basket shows it: the number with a
// leading blank when it is not negative; "" when the examination has no price for the class.
QString GetExamAmount(AppState &app, const QString &departmentCode, const QString &roomClass, const QString &examCode);

// The specimen of a laboratory examination: "None" (code "0") when it has none, the one
// specimen's description (code written back) when it has one, "" (code "") when it has several.
// Sets SpecimenCode and SpecimenMultiple.
QString GetLabExamSpecimen(AppState &app, const QString &labExamID, QString &specimenCode);

// The specimens of a laboratory examination: code and description, by description.
std::vector<QVariantList> LabExamSpecimens(AppState &app, const QString &labExamID);

// The routine/stat default of a laboratory examination.
struct StatDefault {
    bool stat = false;           // Stat chosen, else Routine
    bool routineEnabled = true;
    bool statEnabled = true;
};
// By the examination's stat flag ("Y" always stat, "N" never), else stat on the server's
// Saturday or after 17:00:00 server time. nullopt when the examination is not found.
std::optional<StatDefault> StatDefaultFor(AppState &app, const QString &labExamID);
// Applies StatDefaultFor to the remarks dialog's Routine and Stat options; unchanged when the
// examination is not found.
void SetStatOption(AppState &app, const QString &labExamID, QAbstractButton &routine, QAbstractButton &stat);

// Stores the transplant and dialysis codes of the chart's own admission number (its txtId,
// untrimmed).
void UpdatePatientOtherInfo(AppState &app, const QString &chartIdNum, const QString &transplantID,
                            const QString &dialysisID);

// The chart's caption: what the chart's load set, and what is shown with the patient's notes.
struct ChartCaption {
    QString base;  // "Clinical Procedure" or "Package Type : " and the admission package
    QString shown;
    // The admission package (GetAdmissionPackage) when the caller has read it already.
    std::optional<QString> package;
};
// Reads the admission's transplant and dialysis flags into TransplantID, DialysisID,
// TransplantText and DialysisText, and rebuilds caption.shown from caption.base with the
// executive package, VIP, senior-citizen and admission-package notes, so each note appears once
// however often it runs. An admission without a record (an out-patient visit) gets "0" for both
// codes and keeps its caption.
void LoadPatientOtherInfo(AppState &app, const QString &chartIdNum, ChartCaption &caption);

// The package's rate for a letter "A" to "E", as text with a leading blank for a non-negative
// number; "" for another letter or an unknown package.
QString GetPackageRate(AppState &app, const QString &packageID, const QString &rateLetter);

// A sent request may not be revoked (another station's, revoked or processed): says why
// ("Message") and returns true.
bool CheckRequestStatus(AppState &app, const QString &requestNum);
// Why a sent request may not be revoked, as CheckRequestStatus says it; "" when it may be (not
// found, or this station's and neither revoked nor processed). Shows nothing, so a write can
// check again inside its transaction.
QString RequestRevokeRefusal(AppState &app, const QString &requestNum);

// Largest quantity that may be requested: the examination's own for a procedure with an open
// quantity, otherwise (and when not found) 1.
double GetLabExamMaxQty(AppState &app, const QString &examID);
double GetXrayExamMaxQty(AppState &app, const QString &examID);
double GetUltrasoundExamMaxQty(AppState &app, const QString &examID);

// A request addressed to the department (Parameters.MainRevenueID) is pending; a NULL status
// counts as pending.
bool HasPendingRequests(AppState &app);
bool HasPendingRequestForPatient(AppState &app, const QString &idNum);

// Laboratory section of an examination, trimmed; "" when not found.
QString GetLabSectionID(AppState &app, const QString &labExamID);
// Result form type of an item; "" when it has none.
QString GetExamFormType(AppState &app, const QString &itemCode);
// The department's result for the request reference has been saved ("D") or verified ("W").
bool IsKVRequestDone(AppState &app, const QString &refNum);

} // namespace shell
