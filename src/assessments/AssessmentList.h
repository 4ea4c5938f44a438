#pragma once
// The list of a patient's assessment lines without widgets: the lines as the station procedure
// gives them, what their status allows (revoke, reprint, cash credit memo) and the revoke itself.

#include "db/Database.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace shell { class AppState; }

namespace assessments {

// The list's columns the window reads (column 0 is the grid's fixed column).
enum AssessmentListColumn {
    ListKey = 1, ListDepartment = 3, ListItem = 5, ListNumber = 6, ListDate = 9, ListStatus = 11, ListRemarks = 12
};
constexpr int kAssessmentListCols = 12;
constexpr int kClinicalListCols = 13;

// The lines of the admission (STATION..sp_KV_AssessmentStatus), read before the call returns:
// eleven fields each, filling columns 1 to 11.
db::RowSet AssessmentLines(shell::AppState &app, const QString &idNum);
// The clinical window's list (STATION..sp_Nurse_Clinical_AssessmentStatus for the department
// "KV"): the same eleven fields and the line's remarks, filling columns 1 to 12.
db::RowSet ClinicalAssessmentLines(shell::AppState &app, const QString &idNum);

// What each window says when a line's status refuses a revoke or a reprint, or the approving
// user lacks the right to revoke.
struct LineRefusalTexts {
    QString revokeGiven, revokeRevoked, reprintRevoked, noRevokeRight;
};
const LineRefusalTexts &CashLineTexts();
const LineRefusalTexts &ClinicalLineTexts();

// True for a line the cashier has taken (its status, trimmed, is neither "PENDING" in any case
// nor "REVOKED"): it offers the cash credit memo instead of the revoke.
bool TakenByCashier(const QString &status);
// True for a line drawn red: its status, trimmed, is exactly "REVOKED".
bool IsRevokedStatus(const QString &status);

// The refusal of a revoke for the line's status, or "" when the revoke may go on.
QString RevokeRefusal(const QString &status, const LineRefusalTexts &texts = CashLineTexts());
// The refusal of a reprint for the line's status, or "" when the reprint may go on.
QString ReprintRefusal(const QString &status, const LineRefusalTexts &texts = CashLineTexts());

// The message of an approving user without the right to revoke.
QString NoRevokeRightText();

// Revokes the line when the approving user holds right "22" (STATION..sp_Nurse_Revoke_Assessment,
// which revokes only a pending line) and returns true; false, with nothing written, otherwise.
// `reason` is the reason of this approval ("" when none was asked). A line no longer pending
// (taken by the cashier or revoked since the list was read) stays as it is; `statusNow` then
// receives its status (left empty when the line was revoked here).
bool RevokeAssessmentLine(shell::AppState &app, const QString &idNum, const QString &key, const QString &userId,
                          const QString &reason, QString *statusNow = nullptr);

// The refusal for a line whose revoke found it no longer pending, by its status now.
QString NoLongerPendingText(const QString &statusNow, const LineRefusalTexts &texts);

} // namespace assessments
