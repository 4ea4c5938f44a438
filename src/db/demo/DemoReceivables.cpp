// The receivable update's demo: two billed accounts that may still take late charges, with
// charges the department posted to them, the items of the consigned packages, and oxygen
// charged by the tank's pressure (the revenue code, its item and the tanks' recorded uses).

#include "db/Database.h"
#include "db/Dialect.h"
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
    // A slip number ahead of the counter, C1040Ã, is taken already: the cath lab's own box of
    // gloves went out under it while the counter stood higher. The counter skips it when it
    // gets there.
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, "
                             "Amount, UserID, LocationID, RoomID, InventoryType, PatientType, PackageID) VALUES "
                             "('', '', 'SUP001', '2026-12-11 07:40:00', ?, 1, 0, 'ADMIN', 'KVSUP', '', 'CS', '', '')"),
              {QStringLiteral("C1040\u00C3")});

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

    // The consigned packages as items of department KC: entering one brings its stock items.
    const char *packages[][2] = {{"KCDES01", "DRUG-ELUTING STENT PACKAGE"}, {"KCPTCA01", "PTCA SUPPLIES PACKAGE"}};
    const double packageRates[][8] = {{76680, 76680, 76680, 76680, 76680, 76680, 76680, 76680},
                                      {2550, 2550, 2650, 2750, 2650, 2700, 2700, 2900}};
    for (int p = 0; p < 2; ++p) {
        QVariantList values{QStringLiteral("KC"), QString::fromLatin1(packages[p][0]), QString::fromLatin1(packages[p][1])};
        for (double rate : packageRates[p])
            values << rate;
        d.execute(dialect::insertUnlessPresent(
                      QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                      {QStringLiteral("OtherSectionID"), QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue"),
                       QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"), QStringLiteral("RateD"),
                       QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"), QStringLiteral("RateH")}),
                  values);
    }
    // Oxygen, charged per hundred units of tank pressure: rates by room-class letter; kept
    // when another demo adds the same code.
    d.execute(dialect::insertUnlessPresent(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
                                           {QStringLiteral("RevenueID"), QStringLiteral("ItemName"),
                                            QStringLiteral("LocationID"), QStringLiteral("StockCardRevenueID"),
                                            QStringLiteral("Ispackage")}),
              {QStringLiteral("OX"), QStringLiteral("OXYGEN"), QString(), QString(), 0});
    d.execute(dialect::insertUnlessPresent(
                  QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {QStringLiteral("OtherSectionID"), QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue"),
                   QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"), QStringLiteral("RateD"),
                   QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"), QStringLiteral("RateH")}),
              {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("OXYGEN PER 100 PSI"), 40, 42, 45, 50, 46,
               47, 47, 55});
    for (int kind = 1; kind <= 3; ++kind)
        d.execute(dialect::insertUnlessPresent(QStringLiteral("STATION..tbNurseARCodes"),
                                               {QStringLiteral("RevenueID"), QStringLiteral("StationID"),
                                                QStringLiteral("Kind"), QStringLiteral("ARCode")}),
                  {QStringLiteral("OX"), QStringLiteral("KV"), QString::number(kind),
                   QStringLiteral("1%1-OX").arg(1200 + kind * 10)});
    // Tank 7 was last used from 2000 down to 1200 (its next use starts at 1200), tank 9 was used
    // up, tank 12 ended where it began.
    struct TankUse { const char *tank, *date; double initial, last; };
    const TankUse uses[] = {
        {"7", "2026-12-01 09:00:00", 2200, 2000},
        {"7", "2026-12-10 14:30:00", 2000, 1200},
        {"9", "2026-12-11 08:15:00", 900, 0},
        {"12", "2026-12-12 10:00:00", 1500, 1500},
    };
    for (const TankUse &u : uses)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbCSROxygen (IDNum, RefNum, ItemID, TankNum, TransDate, "
                                 "InitialR, LastR, UserID, DepartmentID) VALUES ('2026-001205', ?, 'OX001', "
                                 "?, ?, ?, ?, 'ADMIN', 'KV')"),
                  {inPatientSlip, QString::fromLatin1(u.tank), QString::fromLatin1(u.date), u.initial, u.last});
}

} // namespace db
