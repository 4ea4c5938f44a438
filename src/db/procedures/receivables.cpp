// Procedures of the receivable update: the charge slip reprint.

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

} // namespace

void registerReceivableProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_KV_ReprintChargeSlip"), reprintChargeSlip);
}

} // namespace db
