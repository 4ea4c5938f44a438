#pragma once
// One-query look-ups on the price, revenue and stock tables, used while a charge line is
// priced, numbered, posted and revoked. Every look-up that finds nothing returns its default
// (empty text, 0, false); database errors, and a Null in a field read directly, rise to the
// caller as db::DbError.

#include <QString>

#include <functional>

namespace shell {

class AppState;

// ---- department, location and stock

// ItemName of a revenue code; "" when not found.
QString GetRevenueItemName(AppState &app, const QString &revenueCode);
// True when the (trimmed) revenue code keeps stock: RevenueLocationID := its location.
// A code without a location empties RevenueLocationID and gives false; an unknown code
// gives false and leaves RevenueLocationID as it was.
bool LoadRevenueLocation(AppState &app, const QString &revenueCode);
// The location of the (trimmed) revenue code; "" when it has none or is not found.
QString GetRevenueLocationID(AppState &app, const QString &revenueCode);
// The stock-card revenue code ("PH", "CS") of the (trimmed) location; "" when not found.
QString GetStockCardRevenueID(AppState &app, const QString &locationCode);
// The kind of store a location is: its InventoryType when not blank, else "C" for a
// stock-card revenue code "CS", "P" for "PH", else the blank type as read.
QString GetInventoryType(AppState &app, const QString &locationCode);
// Quantity of an item on hand in a location (the location first); 0 when not carried.
qint32 GetOnHand(AppState &app, const QString &locationCode, const QString &itemCode);
// The AR code of a revenue code for a station and kind ("1" entry, "2" revoke, "3"
// receivable update entry); "" when none. All three are trimmed.
QString GetARCode(AppState &app, const QString &revenueCode, const QString &stationCode, const QString &kind);

// ---- other-revenue items and their rates (item code first, section second)

QString GetOtherRevenueName(AppState &app, const QString &itemCode, const QString &sectionCode);
// RateA, over-time and on-call rate of an item of the department's own section
// (Parameters.MainRevenueID); 0 when not found or not set.
double GetKVRate(AppState &app, const QString &itemCode);
double GetKVOverTimeRate(AppState &app, const QString &itemCode);
double GetKVOnCallRate(AppState &app, const QString &itemCode);
// Over-time and on-call rate of an item of any section; 0 when not found or not set.
double GetOverTimeRate(AppState &app, const QString &itemCode, const QString &sectionCode);
double GetOnCallRate(AppState &app, const QString &itemCode, const QString &sectionCode);

// ---- doctors' fees

// The doctor's rate for a rate class (room class letter); 0 when none.
double GetDoctorRate(AppState &app, const QString &doctorCode, const QString &rateClass);
// True when the doctor has an active fee with a positive amount (the fee picker applies).
bool HasDoctorBill(AppState &app, const QString &doctorCode);

// ---- the department's packages

// The nurse item code linked to an admission package, whatever the link's status.
QString GetNurseItemCode(AppState &app, const QString &packageCode);
// The package an item charges through an active link; "" when none.
QString GetPackageCodeOfItem(AppState &app, const QString &nurseItemCode);
// The same in the consigned package links. The revenue code takes no part in the look-up.
QString GetOtherPackageCodeOfItem(AppState &app, const QString &nurseItemCode, const QString &revenueCode);
// True when the admission's net billed amount for the item under the revenue code is above 0.
bool IsPackageAlreadyCharged(AppState &app, const QString &itemCode, const QString &idNum, const QString &revenueCode);
bool IsEquipmentPackage(AppState &app, const QString &packageCode);

// ---- posting checks

// True when the item was posted to the admission today and the user declines to repeat it.
bool CheckItemPostedToday(AppState &app, const QString &idNum, const QString &itemCode, const QString &deptCode);
// True when the (trimmed) reference is taken by an in-patient or out-patient bill line (as
// reference or charge slip) or a stock card line.
bool IsRefnumUsed(AppState &app, const QString &refnum);

// True when a data row (1 .. rows - 1; row 0 is the header) holds "OR" in column 1 after
// trimming (case-sensitive).
bool GridHasORRow(int rows, const std::function<QString(int row, int col)> &textMatrix);
// The same on any grid with Rows() and TextMatrix(row, col).
template <class Grid>
bool GridHasORRow(const Grid &grid)
{
    return GridHasORRow(int(grid.Rows()), [&grid](int row, int col) { return QString(grid.TextMatrix(row, col)); });
}

} // namespace shell
