#pragma once
// The look-ups of the shared pickers: the code picker's named lists, the CM remarks, a doctor's
// professional fees, the operating-room staff and the confirmed operating-room schedules (with
// their revoke). Each runs one statement with bound values and returns its rows; a failing
// statement rises to the caller as db::DbError.

#include "db/Database.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace shell {

class AppState;

// The picker's lists. Each names one statement with bound arguments; a list that narrows by the
// typed text takes it as a LIKE prefix (PickerLikePrefix).
enum class PickerQuery {
    // Active admission packages: PackageID, Package. Arguments: the package code ("" for all).
    PackageCodes,
    // The departments charges are posted under (STATION..sp_KV_ChargingCodes): RevenueID,
    // ItemName. Arguments: the revenue code ("" for all).
    RevenueCodes,
    // The department's own items with an active package link: NurseItemCode, OtherRevenue.
    // Arguments: the department's main revenue code, the nurse item code ("" for all).
    NursePackageCodes,
};

// Runs a named picker query with its arguments and the search text. Errors rise as db::DbError.
db::RowSet RunPickerQuery(AppState &app, PickerQuery query, const QVariantList &args, const QString &criteria);
// Whether a named query narrows its list by the search text.
bool PickerQueryNarrows(PickerQuery query);
// The text as a LIKE pattern matching every value that begins with it: % _ and \ are escaped
// with \ (the statements say ESCAPE '\').
QString PickerLikePrefix(const QString &text);

// The standard CM remarks: their code and text first.
db::RowSet CMRemarks(db::Database &d);

// Whether the doctor has a professional fee to pick.
bool HasDoctorFees(db::Database &d, const QString &doctorCode);
// The doctor's professional fees: description and amount, by description.
std::vector<QVariantList> DoctorFees(db::Database &d, const QString &doctorCode);

// The operating-room staff (CODE, OR STAFF) whose last name begins with the typed text or whose
// code is the typed text; all of them for an empty text.
db::RowSet ORStaff(db::Database &d, const QString &typed);

// The confirmed operating-room schedules, as the schedule procedure lists them.
db::RowSet ConfirmedORSchedules(db::Database &d);
// Revokes one confirmed schedule (its two keys as the list shows them) for the user.
void RevokeConfirmedORSchedule(db::Database &d, const QString &firstKey, const QString &secondKey,
                               const QString &user);

} // namespace shell
