#pragma once
// The revoke of a saved charge without widgets, shared by the charging entry and the receivable
// update windows: the checks, the questions and the approval loops (through the Ui service), then
// the line's stock return or service cancellation, its adjustment and the window's cascades, all
// in one transaction that reads the amount still charged again first. Also the items used under
// a package, a consigned package or an equipment package of a slip, and their return to stock.

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace charging {

// One line of the list of charges entered (columns 1 to 7 and 9).
struct ListedCharge {
    QString department, itemCode, description, quantity, amount, reference, dateTime, location;
    bool isStockLine() const { return !location.trimmed().isEmpty(); }
};
ListedCharge ListedChargeAt(const ui::FlexGrid &list, int row);

// The window's own admission: the numbers and room of its header.
struct RevokePatient {
    QString hospNum, idNum, room;
};

// Who approved the revoke: the approving user, the supervisor ("" when none is asked) and this
// approval's reason ("Allowed " after a supervisor's sign-in; "" when none was asked).
struct RevokeApproval {
    QString userId, supervisorId, reason;
};

// What tells one window's revoke from the other's.
struct RevokeRules {
    bool accountChecks = false; // the account closed and the department's clearance refuse first
    bool resultCheck = false;   // a slip with a result entered or verified refuses
    QString zeroAmountText;     // nothing left to revoke (critical icon, "Message")
    QString question;           // "%1" is the line's description
    QString questionTitle;
    QString approvalRetry, approvalRetryTitle;
    QString noRightTitle;
    QString supervisorRetry, supervisorRetryTitle;
    // The service's cancellation carries the line's own date and time (else the server time).
    bool cancelAtChargeTime = false;
    // Runs once the checks before the question have passed (the window's buttons).
    std::function<void()> checksPassed;
    // Runs inside the revoke's transaction after the line itself (the window's cascades).
    std::function<void(const ListedCharge &, const RevokeApproval &)> cascades;
};
RevokeRules ChargingRevokeRules();
// What a revoke refused for the department's clearance of the patient says.
QString DepartmentClearedText();
RevokeRules ReceivableRevokeRules();

enum class RevokeResult {
    Stopped,      // refused or given up: nothing written
    ResultExists, // the slip has a result: nothing written, the list to be read again
    Revoked,
};

// The whole revoke of one listed line, asking through the Ui service over `parent`.
RevokeResult RevokeCharge(shell::AppState &app, QWidget *parent, const ListedCharge &line, const RevokePatient &patient,
                          const RevokeRules &rules);

// The writes of an approved revoke, in one transaction: the amount still charged and the
// result are checked again inside it (another station may have revoked the line meanwhile);
// then the stock return and its adjustment, or the service's cancellation; then the cascades.
// A failure anywhere leaves nothing written.
enum class PostResult { Revoked, NothingLeft, ResultExists };
PostResult PostChargeRevoke(shell::AppState &app, const ListedCharge &line, const RevokePatient &patient,
                            const RevokeApproval &approval, const QDateTime &serverDate, const RevokeRules &rules);

// ---- the items used under a slip

// One row of the used-items list: department, item code, description, quantity, amount and the
// sequence number of its row in the department's log book.
struct UsedItem {
    QString department, itemCode, description, quantity, amount, sequenceNo;
};
using UsedItems = std::vector<UsedItem>;

UsedItems UsedPackageItems(shell::AppState &app, const QString &idNum, const QString &reference,
                           const QString &packageItemCode);
UsedItems UsedConsignedItems(shell::AppState &app, const QString &reference);
UsedItems UsedEquipmentItems(shell::AppState &app, const QString &reference);

// The used-items list (8 columns, its headers) laid out empty, filled (enabled only when it holds
// items), and read back (its rows with an item or a department).
void SetUpUsedItemsGrid(ui::FlexGrid &grid);
void ShowUsedItems(ui::FlexGrid &grid, const UsedItems &items);
UsedItems ReadUsedItems(const ui::FlexGrid &grid);

// What a return of used items carries besides the items. `patientNumbers`: each stock return
// carries the admission and hospital number of the log-book row it returns (the receivable's
// package item revoke); otherwise none, as the charging window issued its package components.
struct UsedItemsReturn {
    QString idNum, reference, packageItemCode, room, patientType;
    QString userId, reason;
    QDateTime when;
    bool patientNumbers = false;
};

// Raised when an item's log-book row was revoked since the list was read: nothing is revoked.
struct RevokedMeanwhile {
    QString description;
};
QString RevokedMeanwhileText(const RevokedMeanwhile &stale);

// Each item of a department that keeps stock goes back to stock with its adjustment (minus the
// amount and quantity); the stock-card and nursing log-book rows of the slip and item get the
// package's code where they have none (every item, or only the stock ones when `tagStockOnly`);
// every item's department log-book row is marked revoked. Each item acts once: one whose row is
// revoked already raises RevokedMeanwhile. On the caller's transaction.
void RevokeUsedItems(shell::AppState &app, const UsedItems &items, const UsedItemsReturn &r, bool tagStockOnly);
// The package's master row of the slip is marked revoked.
void MarkPackageRevoked(shell::AppState &app, const QString &reference, const QString &packageItemCode);
// Each item of a department that keeps stock back to stock, without patient numbers or amount.
void ReturnPanelItems(shell::AppState &app, const UsedItems &items, const UsedItemsReturn &r);

// The charge slip's print lines made again from what it posted (STATION..sp_KV_ReprintChargeSlip),
// for a reprint.
void RefillChargeSlipPrintLines(shell::AppState &app, const QString &reference);

} // namespace charging
