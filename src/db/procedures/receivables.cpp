// Procedures of the receivable update: the unused items of a package charged late, and the
// charge slip reprint.

#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The lines of a charge slip made from what it posted for the patient: its bill debits, then its
// stock issues (returns, and the stock of packages and panels, carry no patient numbers), each
// as item, amount, quantity, department, description; amount and quantity in the plain form the
// slip's kept lines have, every digit stored.
std::vector<QVariantList> postedSlipLines(Database &d, const QString &refNum)
{
    std::vector<QVariantList> lines;
    for (const QString &bill : {QStringLiteral("BILLING..tbBillDailyBill"), QStringLiteral("BILLING..tbBillOPDailyOut")}) {
        // The table is one of two fixed names.
        RowSet rs = d.query(QStringLiteral("SELECT B.ItemID, B.Amount, B.Quantity, B.RevenueID, "
                                           "COALESCE(O.OtherRevenue, R.ItemName, '') FROM %1 B "
                                           "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = B.RevenueID "
                                           "AND O.OtherRevenueID = B.ItemID "
                                           "LEFT OUTER JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = B.RevenueID "
                                           "WHERE B.Refnum = ? AND B.DrCr = 'D' ORDER BY B.LineID")
                                .arg(bill),
                            {refNum});
        for (const QVariantList &row : rs.readAll())
            lines.push_back(row);
    }
    RowSet stock = d.query(QStringLiteral("SELECT S.ItemID, S.Amount, S.Quantity, "
                                          "IFNULL((SELECT MIN(C.RevenueID) FROM BUILD_FILE..tbCoRevenueCode C "
                                          "WHERE C.LocationID = S.LocationID), ''), "
                                          "TRIM(IFNULL(M.ItemName, '') || ' ' || IFNULL(M.Description, '')) "
                                          "FROM INVENTORY..tbInvStockcard S "
                                          "LEFT OUTER JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
                                          "WHERE S.RefNum = ? AND IFNULL(S.IDNum, '') <> '' AND S.Quantity > 0 "
                                          "ORDER BY S.SequenceNumber"),
                           {refNum});
    for (const QVariantList &row : stock.readAll())
        lines.push_back(row);
    for (QVariantList &l : lines) {
        l[1] = numberText(l.value(1).toDouble());
        l[2] = numberText(l.value(2).toDouble());
    }
    return lines;
}

// Records that a charge slip was printed again: a station log row for the slip's admission or
// visit ("" when no bill line carries the slip number). The slip's print lines are made again,
// in place of any it still had, so the report prints that slip alone: the lines its save kept,
// so a reprint lists what the original listed; for a slip saved without them, the lines made
// from what it posted.
RowSet reprintChargeSlip(Database &d, const Params &args)
{
    const QString refNum = args.value(0).toString().trimmed();
    // One write: a reprint at another station never finds this slip's lines half made.
    Transaction tx(d);
    std::vector<QVariantList> lines =
        d.query(QStringLiteral("SELECT ItemID, Amount, Quantity, RevenueID, Description FROM STATION..tbKVChargeSlipLines "
                               "WHERE ChargeSlipNo = ? ORDER BY LineID"),
                {refNum})
            .readAll();
    if (lines.empty())
        lines = postedSlipLines(d, refNum);
    d.execute(QStringLiteral("DELETE FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?"), {refNum});
    for (QVariantList &l : lines) {
        l << refNum;
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVChargePrint (ItemID, Amount, Quantity, RevenueID, "
                                 "Description, ChargeSlipNo) VALUES (?, ?, ?, ?, ?, ?)"),
                  l);
    }
    const QVariant idNum = d.scalar(QStringLiteral("SELECT IDNum FROM BILLING..tbBillDailyBill WHERE Refnum = ? "
                                                   "UNION ALL SELECT IDNum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? "
                                                   "LIMIT 1"),
                                    {refNum, refNum});
    d.execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, TransDate, Remarks) VALUES (?, GETDATE(), ?)"),
              {idNum.isValid() ? idNum.toString() : QString(), QStringLiteral("CHARGE SLIP REPRINTED: ") + refNum});
    tx.commit();
    return {};
}

// A stock item of a package charged late that was not used. Arguments (9): admission number,
// package code, revenue code, summary code, quantity, amount, location, user, charge slip
// reference.
RowSet savePackageItemsUnused(Database &d, const Params &args)
{
    auto text = [&args](int i) { return args.value(i).toString().trimmed(); };
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVPackageItemsUnused (IDNum, PackageID, RevenueID, SummaryCode, "
                             "Quantity, Amount, LocationID, UserID, RefNum, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {text(0), text(1), text(2), text(3), numberArg(args, 4), numberArg(args, 5), text(6), text(7), text(8)});
    return {};
}

} // namespace

void registerReceivableProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Save_PackageItems_Unused"), savePackageItemsUnused);
    d.registerProcedure(QStringLiteral("STATION..sp_KV_ReprintChargeSlip"), reprintChargeSlip);
}

} // namespace db
