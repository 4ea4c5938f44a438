// The pharmacy request demo, its items under numeric codes as the hospital's own are typed: an
// inactive drug, one out of stock, a refrigerated high-alert drug,
// a refrigerated vaccine and an antibiotic, kept in the ward stock room PH02 (the pharmacy's own
// list stays as the charging demo made it), two more dosages, the company prices of company
// accounts (price code "20") and medicines of Mrs. Dizon's admission not yet administered. The
// other drugs, the generic names, their stock and the company accounts are the earlier demos'.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

QString text(const char *s) { return QString::fromLatin1(s); }

} // namespace

void seedDemoPharmacy(Database &d)
{
    struct Drug { const char *id, *name, *description, *generic, *status; double in, out; int alert, onHand; };
    const Drug drugs[] = {
        {"20008", "ATROPINE SULFATE", "1 MG/ML, 1 ML AMPULE", "ATROPINE", "I", 95, 90, 0, 30},
        {"20009", "ADENOSINE", "3 MG/ML, 2 ML VIAL", "ADENOSINE", "A", 1450, 1380, 1, 0},
        {"20010", "INSULIN REGULAR", "100 IU/ML, 10 ML VIAL", "INSULIN REGULAR", "A", 890, 850, 1, 25},
        {"20011", "TETANUS TOXOID", "0.5 ML AMPULE", "TETANUS TOXOID", "A", 180, 170, 0, 40},
        {"20012", "CEFTRIAXONE", "1 G VIAL", "CEFTRIAXONE", "A", 420, 400, 0, 100},
    };
    for (const Drug &g : drugs) {
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericName, "
                                 "InventoryType, ItemClassificationID, SellingPriceIn, SellingPriceOut, HighAlert, Status) "
                                 "VALUES (?, ?, ?, ?, 'P', '', ?, ?, ?, ?)"),
                  {text(g.id), text(g.name), text(g.description), text(g.generic), g.in, g.out, g.alert, text(g.status)});
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('PH02', ?, ?)"),
                  {text(g.id), g.onHand});
    }
    // Item, refrigerated, antibiotic class.
    const char *handling[][3] = {{"20010", "1", ""}, {"20011", "1", ""}, {"20012", "0", "CEPH3"}};
    for (const auto &h : handling)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvItemHandling (ItemID, Refrigerated, AntiBioticClassID) "
                                 "VALUES (?, ?, ?)"),
                  {text(h[0]), text(h[1]).toInt(), text(h[2])});

    const char *dosages[][3] = {{"Q6", "EVERY 6 HOURS", "4"}, {"HS", "AT BEDTIME", "1"}};
    for (const auto &s : dosages)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES (?, ?, ?)"),
                  {text(s[0]), text(s[1]), text(s[2])});

    // Company prices; nitroglycerin (MED002) has none and bills at its selling price.
    const struct { const char *item; double price; } prices[] = {{"MED001", 330}, {"MED004", 42}, {"20010", 860}};
    for (const auto &p : prices)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, PriceCode, CompanyPrice) "
                                 "VALUES (?, '20', ?)"),
                  {text(p.item), p.price});

    // Ceftriaxone given to Mrs. Dizon, 4 of 10 vials administered.
    d.execute(QStringLiteral("INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, RequestNum, Quantity, "
                             "Administered) VALUES ('2026-001204', '20012', 'PH-0009901', 10, 4)"));
}

} // namespace db
