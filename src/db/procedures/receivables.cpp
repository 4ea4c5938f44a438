// Procedures of the receivable update: the unused items of a package charged late, and the
// charge slip reprint.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// Records that a charge slip was printed again: a station log row for the slip's admission or
// visit ("" when no bill line carries the slip number).
RowSet reprintChargeSlip(Database &d, const Params &args)
{
    const QString refNum = args.value(0).toString().trimmed();
    const QVariant idNum = d.scalar(QStringLiteral("SELECT IDNum FROM BILLING..tbBillDailyBill WHERE Refnum = ? "
                                                   "UNION ALL SELECT IDNum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? "
                                                   "LIMIT 1"),
                                    {refNum, refNum});
    d.execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, TransDate, Remarks) VALUES (?, GETDATE(), ?)"),
              {idNum.isValid() ? idNum.toString() : QString(), QStringLiteral("CHARGE SLIP REPRINTED: ") + refNum});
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
              {text(0), text(1), text(2), text(3), text(4).toDouble(), text(5).toDouble(), text(6), text(7), text(8)});
    return {};
}

} // namespace

void registerReceivableProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Save_PackageItems_Unused"), savePackageItemsUnused);
    d.registerProcedure(QStringLiteral("STATION..sp_KV_ReprintChargeSlip"), reprintChargeSlip);
}

} // namespace db
