/*
 * Handles the cash credit memo against the database. CreditMemoItems reads the lines paid under an
 * official receipt, CreditMemoRefusal and MayRaiseCreditMemo check a request, and SaveCreditMemo
 * posts it. The save checks for a refusal first. Then, in one transaction, it draws the number,
 * reads each ticked line again through spCash_CreditableLine and writes one advice per line. The
 * commit comes only after every line is written. The text functions give the window its messages.
 */
#include "assessments/CashCreditMemo.h"

#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"

namespace assessments {

db::RowSet CreditMemoItems(shell::AppState &app, const QString &idNum, const QString &orNumber)
{
    // The ID and receipt number are trimmed. The column names are taken before readAll, and the
    // copy built by fromRows is what the caller receives.
    db::RowSet rows = app.db().call(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"),
                                    {idNum.trimmed(), QStringLiteral("KV"), orNumber.trimmed()});
    const QStringList columns = rows.columns();
    return db::RowSet::fromRows(columns, rows.readAll());
}

QString CreditMemoRefusal(const std::vector<CreditMemoItem> &items)
{
    bool any = false;
    for (const CreditMemoItem &i : items) {
        if (!i.ticked)
            continue;
        any = true;
        if (i.quantity.trimmed().toDouble() == 0)
            return QStringLiteral("Can't process a Cash Credit Memo for ") + i.description.trimmed() +
                   QStringLiteral(": its quantity is 0.");
    }
    // The nothing-ticked text appears only when no item is ticked at all.
    return any ? QString() : QStringLiteral("Please select item(s) to Process Cash Credit Memo!");
}

bool MayRaiseCreditMemo(shell::AppState &app, const QString &userId)
{
    return shell::HasUserRight(app, QStringLiteral("22"), userId);
}

QString NoCreditMemoRightText() { return QStringLiteral("Sorry, you don't have access right to process cash credit memo!"); }

QString CreditMemoNumber(qint64 value) { return QStringLiteral("OR") + QString::number(value); }

QString SaveCreditMemo(shell::AppState &app, const QString &orNumber, const QString &patient,
                       const std::vector<CreditMemoItem> &items, const QString &userId)
{
    // Never an advice without a unit price, nor a number drawn for nothing.
    const QString refusal = CreditMemoRefusal(items);
    if (!refusal.isEmpty())
        throw db::DbError(refusal);
    db::Database &d = app.db();
    // commit is reached only after every ticked line is written; each throw below leaves the
    // transaction uncommitted.
    db::Transaction tx(d);
    // The counter holds the next number; the draw returns the advanced value.
    const QString number = CreditMemoNumber(
        db::drawNumber(d, db::Counter::stored(QStringLiteral("BILLING..tbAssessmentNum"), QStringLiteral("CMAdvisenum"))) -
        1);
    for (const CreditMemoItem &i : items) {
        if (!i.ticked)
            continue;
        // The line as the list showed it: still paid under the receipt and credited by no advice.
        db::RowSet line = d.call(QStringLiteral("BILLING..spCash_CreditableLine"),
                                 {orNumber.trimmed(), i.lineKey.trimmed(), i.itemId.trimmed(), i.department.trimmed()});
        if (!line.next())
            throw CreditedMeanwhile{i.description.trimmed()};
        // Only the line's key is kept. line is replaced by an empty RowSet before the next call on
        // d.
        const QString key = line.value(0).toString();
        line = db::RowSet();
        // The unit price is amount / quantity. Example: 300 over 2 gives 150. A quantity of 0 was
        // already refused before the transaction.
        const double quantity = i.quantity.trimmed().toDouble();
        const double amount = i.amount.trimmed().toDouble();
        d.call(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
               {i.itemId.trimmed(), number, orNumber.trimmed(), patient.trimmed(), i.department.trimmed(),
                amount / quantity, quantity, amount, userId.trimmed(), key});
    }
    tx.commit();
    return number;
}

QString CreditedMeanwhileText(const CreditedMeanwhile &stale)
{
    return QStringLiteral("Nothing was saved: ") + stale.description +
           QStringLiteral(" has been credited meanwhile, or is no longer paid under this receipt.");
}

QString CreditMemoSavedSlipNotPrintedText()
{
    return QStringLiteral("The Cash Credit Memo was saved; only its slip could not be printed. "
                          "Reprint it from the list.");
}

} // namespace assessments
