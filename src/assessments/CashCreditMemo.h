#pragma once
// The cash credit memo without widgets: the items paid under an official receipt, the checks of
// a save, and the save itself: one credit memo number drawn from BILLING..tbAssessmentNum and
// one advice per ticked item, all in one transaction.

#include "db/Database.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace shell { class AppState; }

namespace assessments {

// The item list's columns (column 0 is the grid's fixed column).
enum CreditMemoColumn {
    CMPicture = 1, CMItem = 2, CMDepartment = 3, CMDescription = 4, CMQuantity = 5, CMAmount = 6, CMStatus = 7,
    CMTick = 8, CMNumberCol = 9
};
constexpr int kCreditMemoCols = 10;

// One item of the list as the save reads it: its columns, its tick and the key of its
// assessment line (the list's fixed column 0; "" when unknown: the save then credits the first
// line of the item still free under the receipt).
struct CreditMemoItem {
    QString itemId, department, description, quantity, amount;
    bool ticked = false;
    QString lineKey = {};
};

// The items paid under the receipt (PATIENT_DATA..sp_Get_Patient_CashCM), read before the call
// returns: nine fields each, filling columns 1 to 9, and a tenth, the line's key. An advice marks
// only the line it credits.
db::RowSet CreditMemoItems(shell::AppState &app, const QString &idNum, const QString &orNumber);
// The key field of CreditMemoItems' rows.
constexpr int kCreditMemoLineKeyField = 9;

// Raised by a save when a ticked line is no longer free to credit (another station credited it
// since the list was read, or it is no longer paid under the receipt): nothing was saved.
struct CreditedMeanwhile {
    QString description;
};
// What the window tells the user then.
QString CreditedMeanwhileText(const CreditedMeanwhile &stale);

// The refusal of a save before anything is asked, or "": nothing ticked, or a ticked item of
// quantity 0 (it has no unit price).
QString CreditMemoRefusal(const std::vector<CreditMemoItem> &items);

// True when the approving user may raise a credit memo: right "22", as for a revoke.
bool MayRaiseCreditMemo(shell::AppState &app, const QString &userId);
QString NoCreditMemoRightText();

// The credit memo number of a counter value: "OR57".
QString CreditMemoNumber(qint64 value);

// Draws the next credit memo number and saves one advice per ticked item, in list order, each
// naming the line it credits, all or nothing; returns the number. Each line is credited only
// while still free under the receipt, tested inside the save's transaction. Raises
// CreditedMeanwhile when one is not, db::CounterMissing when the counter has no row and
// db::DbError when a write fails; whichever, nothing remains.
QString SaveCreditMemo(shell::AppState &app, const QString &orNumber, const QString &patient,
                       const std::vector<CreditMemoItem> &items, const QString &userId);

// What Save/Print says when the credit memo is committed but its slip could not be printed.
QString CreditMemoSavedSlipNotPrintedText();

} // namespace assessments
