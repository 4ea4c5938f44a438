// The receivable update's demo: two billed accounts that may still take late charges, with
// charges the department posted to them, and the items of the consigned packages.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoReceivables(Database &d)
{
    // Mr. Espiritu's admission 2026-001205 (discharged and billed, not invoiced): under slip
    // C1003Ã a 2D echo and a bottle of contrast from the consigned medicine cabinet.
    const QString inPatientSlip = QStringLiteral("C1003\u00C3");
    d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                             "Refnum, Amount, UserID, RoomID, RequestDocID, ARCode) VALUES "
                             "('2026-001205', '2026-12-12 17:10:00', 'HS', 'D', 'HS002', 1, ?, 3900, 'ADMIN', 'X401', "
                             "'1005', '11230-HS')"),
              {inPatientSlip});
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, "
                             "Amount, UserID, RequestDocID, LocationID, RoomID, InventoryType, DrCr, PatientType, "
                             "PackageID) VALUES "
                             "('000105', '2026-001205', 'MED003', '2026-12-12 17:10:00', ?, 1, 2450, 'ADMIN', '1005', "
                             "'KVMED', 'X401', 'PH', NULL, 'I', '')"),
              {inPatientSlip});
    // Mr. Magbanua's visit 2880B (billed in October, not invoiced): an ECG under slip C1004Ã.
    d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, "
                             "Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, ARCode) VALUES "
                             "('000903', '2880B', '2026-10-01 16:20:00', 'HS', 'D', 'HS001', 1, ?, NULL, 350, 'ADMIN', "
                             "'OPD', '11230-HS')"),
              {QStringLiteral("C1004\u00C3")});

    // The consigned packages of department KC: stock items from the consigned supply room, and
    // items kept in no store (the cath lab's use and the gloves), which never go to the stock card.
    // An amount of -1 stores none.
    struct Item { const char *package, *revenue, *summary, *item; double qty, amount; const char *location; };
    const Item items[] = {
        {"KCDES01", "KS", "SUPPLIES", "SUP005", 1, 58000, "KVSUP"},
        {"KCDES01", "KV", "PROCEDURE", "KV013", 1, -1, ""},
        {"KCDES01", "KS", "SUPPLIES", "SUP004", 1, 18500, "KVSUP"},
        {"KCDES01", "CS", "SUPPLIES", "SUP007", 4, 180, nullptr},
        {"KCPTCA01", "KS", "SUPPLIES", "SUP001", 1, 1850, "KVSUP"},
        {"KCPTCA01", "KM", "MEDICINES", "MED001", 2, 700, "KVMED"},
    };
    for (const Item &i : items)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, "
                                 "Quantity, Amount, LocationID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(i.package), QString::fromLatin1(i.revenue), QString::fromLatin1(i.summary),
                   QString::fromLatin1(i.item), i.qty, i.amount < 0 ? QVariant() : QVariant(i.amount),
                   i.location ? QVariant(QString::fromLatin1(i.location)) : QVariant()});
}

} // namespace db
