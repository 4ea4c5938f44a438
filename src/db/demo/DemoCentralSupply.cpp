// The central supply request demo: the ward stock room "21" that central supply requests are
// looked up in, its supplies under numeric codes as the hospital's own are typed (one inactive,
// one out of stock), a transducer set kept only in the operating room's store "22" (not
// requestable here), and the company prices of central supply (price code "21"). The company accounts are
// the earlier demos' (Mrs. Bautista's admission, Mrs. Hernandez's visit).

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

QString text(const char *s) { return QString::fromLatin1(s); }

} // namespace

void seedDemoCentralSupply(Database &d)
{
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, LocationName, InventoryType) "
                             "VALUES ('21', 'CENTRAL SUPPLY WARD STOCK', 'C'), ('22', 'OPERATING ROOM SUPPLY STORE', 'C')"));
    struct Supply { const char *id, *name, *description, *status, *location; double in, out; int onHand; };
    const Supply supplies[] = {
        {"40101", "DISPOSABLE SYRINGE", "10 ML, LUER LOCK", "A", "21", 18, 15, 500},
        {"40102", "IV CANNULA", "G20, PINK", "A", "21", 65, 60, 200},
        {"40103", "URINARY CATHETER", "FOLEY 2-WAY, FR 16", "A", "21", 180, 170, 40},
        {"40104", "ECG ELECTRODES", "ADULT, PACK OF 3", "A", "21", 90, 85, 0},
        {"40105", "GAUZE PADS", "4 X 4 IN, STERILE, PACK OF 10", "I", "21", 35, 30, 300},
        {"40106", "PRESSURE TRANSDUCER SET", "SINGLE, DISPOSABLE", "A", "22", 2500, 2400, 15},
    };
    for (const Supply &s : supplies) {
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericName, "
                                 "InventoryType, ItemClassificationID, SellingPriceIn, SellingPriceOut, HighAlert, Status) "
                                 "VALUES (?, ?, ?, '', 'C', '', ?, ?, 0, ?)"),
                  {text(s.id), text(s.name), text(s.description), s.in, s.out, text(s.status)});
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES (?, ?, ?)"),
                  {text(s.location), text(s.id), s.onHand});
    }
    // Company prices of central supply; the syringe and the cannula have none and bill at their
    // selling price.
    const struct { const char *item; double price; } prices[] = {{"40103", 150}, {"40104", 80}};
    for (const auto &p : prices)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, PriceCode, CompanyPrice) "
                                 "VALUES (?, '21', ?)"),
                  {text(p.item), p.price});
}

} // namespace db
