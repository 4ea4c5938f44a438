// The demo hospital's prices and stock: revenue codes, the department's services and packages
// with a rate per room-class letter, doctors' rates and fees, stores with drugs and supplies on
// hand, AR codes, and a few bill and stock card lines of the demo admissions.

#include "db/demo/DemoData.h"

#include "db/Database.h"

#include <initializer_list>

namespace db {

namespace {

// Maps a null pointer to a null QVariant (SQL NULL) but an empty C string to an empty QString, so
// the rows below keep "" and NULL apart; for example, LB's location is NULL while KV's is ''.
QVariant text(const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }
// Zero stays a real value. Only inputs below zero become NULL, so every -1 in the tables below
// gives a NULL column.
QVariant num(double v) { return v < 0 ? QVariant() : QVariant(v); } // a negative rate stands for "not set"

// Seeds the revenue codes, the stores some of them point to, and the AR codes of eleven revenue
// codes at the department's station and at ERM.
void seedRevenueCodes(Database &d)
{
    // RevenueID, name, location, stock-card revenue code, package department
    struct Code { const char *id, *name, *location, *stockCard; int package; };
    // Only KC has package set to 1. The store-linked codes name a store and the stock-card code
    // its items post under (KM → KVMED and PH, KS → KVSUP and CS). LB, XR, US, CT and HS get NULL
    // in both columns, and the remaining codes get empty strings.
    const Code codes[] = {
        {"KV", "CORVANE", "", "", 0},
        {"KA", "CORVANE PACKAGE ADJUSTMENT", "", "", 0},
        {"KE", "CORVANE EQUIPMENT", "", "", 0},
        {"KC", "CORVANE CONSIGNED PACKAGES", "", "", 1},
        {"KM", "CORVANE CONSIGNED MEDICINES", "KVMED", "PH", 0},
        {"KS", "CORVANE CONSIGNED SUPPLIES", "KVSUP", "CS", 0},
        {"NM", "NHI MEDICINES", "NHIPH", "PH", 0},
        {"NS", "NHI SUPPLIES", "NHICS", "CS", 0},
        {"PH", "PHARMACY", "PH01", "PH", 0},
        {"CS", "CENTRAL SUPPLY", "CS01", "CS", 0},
        {"LB", "LABORATORY", nullptr, nullptr, 0},
        {"XR", "X-RAY", nullptr, nullptr, 0},
        {"US", "ULTRASOUND", nullptr, nullptr, 0},
        {"CT", "CT SCAN", nullptr, nullptr, 0},
        {"HS", "HEART STATION", nullptr, nullptr, 0},
        {"OR", "OPERATING ROOM", "", "", 0},
        {"MD", "DOCTOR'S FEE", "", "", 0},
    };
    // Ispackage binds as the plain int; only the string columns go through text().
    for (const Code &c : codes)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, "
                                 "StockCardRevenueID, Ispackage) VALUES (?, ?, ?, ?, ?)"),
                  {text(c.id), text(c.name), text(c.location), text(c.stockCard), c.package});

    // Stores: the consigned cabinets of the cath lab have no type of their own; their
    // stock-card revenue code decides.
    const char *locations[][3] = {
        {"PH01", "MAIN PHARMACY", "P"},
        {"CS01", "CENTRAL SUPPLY ROOM", "C"},
        {"KVMED", "CATH LAB CONSIGNED MEDICINE CABINET", ""},
        {"KVSUP", "CATH LAB CONSIGNED SUPPLY ROOM", ""},
        {"NHIPH", "NHI MEDICINES STORE", "P"},
        {"NHICS", "NHI SUPPLIES STORE", "C"},
    };
    // KVMED and KVSUP get an empty InventoryType, not NULL, because text("") keeps the empty
    // string.
    for (const auto &l : locations)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, LocationName, InventoryType) "
                                 "VALUES (?, ?, ?)"),
                  {text(l[0]), text(l[1]), text(l[2])});

    // AR codes: kind 1 entry, 2 revoke, 3 receivable update entry at the department's station;
    // the cash assessment posts at station "ERM" with kind 1.
    const char *arRevenues[] = {"KV", "KA", "KE", "KC", "KM", "KS", "NM", "NS", "PH", "CS", "MD"};
    // Each of these eleven codes gets three rows at station KV and one at ERM. LB, XR, US, CT, HS
    // and OR get no AR rows here.
    for (const char *rev : arRevenues) {
        // Kind binds as text through QString::number. The code is "1", then 1200 + kind × 10, then
        // the revenue code; for PH, kind 2 gives 1220 and so "11220-PH", while kinds 1 and 3 give
        // "11210-PH" and "11230-PH".
        for (int kind = 1; kind <= 3; ++kind)
            d.execute(QStringLiteral("INSERT INTO STATION..tbNurseARCodes (RevenueID, StationID, Kind, ARCode) "
                                     "VALUES (?, 'KV', ?, ?)"),
                      {text(rev), QString::number(kind),
                       QStringLiteral("1%1-%2").arg(1200 + kind * 10).arg(QString::fromLatin1(rev))});
        // One row per revenue code at ERM with kind '1' and code "11410-" plus the revenue code,
        // for example "11410-MD".
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseARCodes (RevenueID, StationID, Kind, ARCode) "
                                 "VALUES (?, 'ERM', '1', ?)"),
                  {text(rev), QStringLiteral("11410-%1").arg(QString::fromLatin1(rev))});
    }
}

// Seeds the priced items, the admission packages and the items that charge them, the package
// contents and the equipment lists.
void seedServices(Database &d)
{
    // Section, item, name, rates A..H, over-time, on-call (-1: not set)
    struct Item { const char *section, *id, *name; double rate[8]; double overTime, onCall; };
    // rate[0..7] hold letters A..H. In each row that has them, over-time is RateA × 1.3 and
    // on-call is RateA × 1.5; for KV001, 18000 gives 23400 and 27000. KV012 appears under both KV
    // and KC with the same values, so the two rows differ only by section. KV013 is all -1, so
    // each of its rate columns is NULL.
    const Item items[] = {
        {"KV", "KV001", "LEFT HEART CATHETERIZATION", {18000, 19500, 21000, 23000, 21000, 22000, 22000, 25000}, 23400, 27000},
        {"KV", "KV002", "CORONARY ANGIOGRAPHY", {28000, 30000, 32500, 35000, 33000, 34000, 34000, 38000}, 36400, 42000},
        {"KV", "KV003", "RIGHT HEART CATHETERIZATION", {16000, 17000, 18500, 20000, 19000, 19500, 19500, 22000}, 20800, 24000},
        {"KV", "KV004", "PTCA, SINGLE VESSEL", {85000, 90000, 95000, 102000, 98000, 99000, 99000, 110000}, 110500, 127500},
        {"KV", "KV005", "PTCA WITH STENT PLACEMENT", {120000, 126000, 133000, 142000, 137000, 138000, 138000, 150000}, 156000, 180000},
        {"KV", "KV006", "TEMPORARY PACEMAKER INSERTION", {15000, 16000, 17000, 18500, 17500, 18000, 18000, 20000}, 19500, 22500},
        {"KV", "KV007", "INTRA-AORTIC BALLOON PUMP INSERTION", {45000, 47500, 50000, 54000, 52000, 52500, 52500, 58000}, 58500, 67500},
        {"KV", "KV008", "CORONARY ANGIOGRAM PACKAGE", {55000, 58000, 62000, 68000, 64000, 65000, 65000, 72000}, 71500, 82500},
        {"KV", "KV009", "PTCA WITH ONE STENT PACKAGE", {185000, 192000, 201000, 215000, 206000, 208000, 208000, 225000}, 240500, 277500},
        {"KV", "KV010", "PERIPHERAL ANGIOGRAM PACKAGE", {48000, 50000, 53000, 57000, 54000, 55000, 55000, 60000}, 62400, 72000},
        {"KV", "KV011", "ELECTROPHYSIOLOGY STUDY PACKAGE", {95000, 99000, 104000, 110000, 106000, 107000, 107000, 115000}, 123500, 142500},
        {"KV", "KV012", "CONSIGNED DRUG-ELUTING STENT PACKAGE", {65000, 65000, 65000, 65000, 65000, 65000, 65000, 65000}, -1, -1},
        {"KV", "KV013", "CATH LAB USE, RATE TO FOLLOW", {-1, -1, -1, -1, -1, -1, -1, -1}, -1, -1},
        {"KC", "KV012", "CONSIGNED DRUG-ELUTING STENT PACKAGE", {65000, 65000, 65000, 65000, 65000, 65000, 65000, 65000}, -1, -1},
        {"KE", "KE001", "IABP CONSOLE USE PACKAGE", {12000, 12500, 13000, 14000, 13500, 13500, 13500, 15000}, 15600, 18000},
        {"KE", "KE002", "TEMPORARY PACEMAKER GENERATOR USE", {3500, 3700, 3900, 4200, 4000, 4000, 4000, 4500}, 4550, 5250},
        {"HS", "HS001", "ECG, 12 LEADS", {350, 380, 420, 450, 420, 430, 430, 500}, 455, 525},
        {"HS", "HS002", "2D ECHOCARDIOGRAPHY WITH DOPPLER", {3200, 3400, 3600, 3900, 3700, 3750, 3750, 4200}, 4160, 4800},
        {"LB", "LB001", "COMPLETE BLOOD COUNT", {280, 300, 320, 350, 330, 335, 335, 380}, 364, 420},
        {"LB", "LB002", "PROTHROMBIN TIME", {450, 480, 500, 540, 510, 520, 520, 580}, 585, 675},
        {"OR", "OR001", "OR STANDBY, CARDIAC SURGERY", {25000, 26000, 27500, 29000, 28000, 28500, 28500, 31000}, 32500, 37500},
    };
    // Every numeric column passes through num(), so -1 entries are stored as NULL rather than as
    // negative prices.
    for (const Item &i : items)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, "
                                 "OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, "
                                 "CorvaneOverTimeRate, CorvaneOnCallRate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {text(i.section), text(i.id), text(i.name), num(i.rate[0]), num(i.rate[1]), num(i.rate[2]),
                   num(i.rate[3]), num(i.rate[4]), num(i.rate[5]), num(i.rate[6]), num(i.rate[7]),
                   num(i.overTime), num(i.onCall)});

    // Admission packages and the department's nurse items that charge them. The peripheral
    // angiogram link is inactive; the electrophysiology link has no status (inactive too).
    const char *packages[][3] = {
        {"PKG-CA01", "CORONARY ANGIOGRAM PACKAGE", "Y"},
        {"PKG-PT01", "PTCA WITH ONE STENT PACKAGE", "Y"},
        {"PKG-PA01", "PERIPHERAL ANGIOGRAM PACKAGE", "N"},
        {"PKG-EP01", "ELECTROPHYSIOLOGY STUDY PACKAGE", "Y"},
    };
    // KVActive is stored as the text 'Y' or 'N'.
    for (const auto &p : packages)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmPackage (PackageID, Package, KVActive) VALUES (?, ?, ?)"),
                  {text(p[0]), text(p[1]), text(p[2])});
    // Status is 'A' or 'I'. The null pointer for PKG-EP01 binds as NULL through text().
    const char *links[][3] = {
        {"PKG-CA01", "KV008", "A"}, {"PKG-PT01", "KV009", "A"}, {"PKG-PA01", "KV010", "I"}, {"PKG-EP01", "KV011", nullptr}};
    for (const auto &l : links)
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVPackage_CodeLink (PackageCode, NurseItemCode, Status) "
                                 "VALUES (?, ?, ?)"),
                  {text(l[0]), text(l[1]), text(l[2])});
    // The consigned stent package KCP-DES01 gets a link in this separate table, to item KV012, but
    // no tbCoAdmPackage row here.
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVOtherPackageLink (PackageCode, NurseItemCode, Status) "
                             "VALUES ('KCP-DES01', 'KV012', 'A')"));
    // The coronary angiogram package's own price under the department (its item code KV008 has
    // the same rates): what its component rows carry as the package's price when it is loaded.
    d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, "
                             "RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, CorvaneOverTimeRate, "
                             "CorvaneOnCallRate) VALUES ('KV', 'PKG-CA01', 'CORONARY ANGIOGRAM PACKAGE', 55000, 58000, "
                             "62000, 68000, 64000, 65000, 65000, 72000, 71500, 82500)"));
    // What the packages are built of: the angiogram package of a service and three stock items
    // (heparin at a package price of its own), and the consigned stent package of three
    // consigned items.
    struct Component { const char *package, *revenue, *item; double qty, amount; const char *location; };
    // An amount of -1 becomes NULL through num(). Only heparin in the angiogram package stores an
    // amount, 150.5 for quantity 2. The angiogram package draws from CS01 and PH01, while the
    // consigned one draws from KVSUP and KVMED under KS and KM. KV002 is a service with an empty
    // location.
    const Component components[] = {
        {"PKG-CA01", "KV", "KV002", 1, -1, ""},
        {"PKG-CA01", "CS", "SUP002", 1, -1, "CS01"},
        {"PKG-CA01", "PH", "MED003", 1, -1, "PH01"},
        {"PKG-CA01", "PH", "MED001", 2, 150.5, "PH01"},
        {"KCP-DES01", "KS", "SUP005", 1, -1, "KVSUP"},
        {"KCP-DES01", "KS", "SUP004", 1, -1, "KVSUP"},
        {"KCP-DES01", "KM", "MED003", 1, -1, "KVMED"},
    };
    // SummaryCode is bound from the revenue code a second time, so heparin's row has "PH" in both
    // columns.
    for (const Component &c : components)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, "
                                 "Quantity, Amount, LocationID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {text(c.package), text(c.revenue), text(c.revenue), text(c.item), c.qty, num(c.amount),
                   text(c.location)});
    // Each equipment line hangs off an equipment item (KE001 or KE002) through PackageCode, and
    // each is inserted with quantity 1.
    const char *equipment[][3] = {
        {"KE001", "IABP-CON", "INTRA-AORTIC BALLOON PUMP CONSOLE"},
        {"KE001", "IABP-HEL", "HELIUM TANK REFILL"},
        {"KE002", "TPM-GEN", "EXTERNAL PACEMAKER GENERATOR"},
    };
    for (const auto &e : equipment)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVEquipmentPackage (PackageCode, ItemID, Description, "
                                 "Quantity) VALUES (?, ?, ?, 1)"),
                  {text(e[0]), text(e[1]), text(e[2])});
}

// Inserts only per-letter doctor rates. Doctor 1002 gets no row.
void seedDoctors(Database &d)
{
    // A single rate per room-class letter; Dr. Tan (1002) has none.
    struct Rate { const char *id; double rate[8]; };
    const Rate rates[] = {
        {"1001", {8000, 9000, 10000, 12000, 11000, 11500, 11500, 15000}},
        {"1003", {3000, 3500, 4000, 5000, 4500, 4500, 4500, 6000}},
        {"1004", {6000, 6500, 7000, 8000, 7500, 7500, 7500, 9000}},
        {"1005", {15000, 16500, 18000, 20000, 19000, 19500, 19500, 25000}},
    };
    // The rates bind as plain doubles, not through num(), and none of them is negative.
    for (const Rate &r : rates)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateA, RateB, RateC, RateD, RateE, "
                                 "RateF, RateG, RateH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {text(r.id), r.rate[0], r.rate[1], r.rate[2], r.rate[3], r.rate[4], r.rate[5], r.rate[6], r.rate[7]});
    // Doctors' fee tables are seeded with the fee picker's demo data.
}

// Seeds the item master and the on-hand count of each item per store.
void seedStock(Database &d)
{
    // Item, name, description, generic name, type, class, price in, price out, high alert
    struct Drug { const char *id, *name, *description, *generic, *type, *klass; double in, out; int alert; };
    // `in` and `out` go to SellingPriceIn and SellingPriceOut, and `alert` 1 marks four high-alert
    // drugs. Type 'P' or 'C' matches the InventoryType of PH01 and CS01 above. `klass` is empty
    // except "S2" on two items.
    const Drug items[] = {
        {"MED001", "HEPARIN", "5,000 IU/ML, 5 ML VIAL", "HEPARIN SODIUM", "P", "", 350, 320, 1},
        {"MED002", "NITROGLYCERIN", "5 MG/ML, 10 ML AMPULE", "GLYCERYL TRINITRATE", "P", "", 780, 720, 1},
        {"MED003", "IOHEXOL 350", "CONTRAST MEDIUM, 100 ML BOTTLE", "IOHEXOL", "P", "", 2450, 2300, 0},
        {"MED004", "CLOPIDOGREL", "75 MG TABLET", "CLOPIDOGREL", "P", "", 45, 40, 0},
        {"MED005", "MORPHINE SULFATE", "10 MG/ML, 1 ML AMPULE", "MORPHINE", "P", "S2", 260, 240, 1},
        {"MED006", "MIDAZOLAM", "5 MG/ML, 3 ML AMPULE", "MIDAZOLAM", "P", "S2", 310, 290, 1},
        {"MED007", "LIDOCAINE 2%", "20 ML VIAL", "LIDOCAINE HCL", "P", "", 120, 110, 0},
        {"SUP001", "INTRODUCER SHEATH", "6 FR, 11 CM", "", "C", "", 1850, 1850, 0},
        {"SUP002", "DIAGNOSTIC CATHETER JL4", "6 FR, 100 CM", "", "C", "", 2200, 2200, 0},
        {"SUP003", "GUIDEWIRE", "0.035 IN X 150 CM, J-TIP", "", "C", "", 1400, 1400, 0},
        {"SUP004", "PTCA BALLOON CATHETER", "3.0 X 15 MM", "", "C", "", 18500, 18500, 0},
        {"SUP005", "DRUG-ELUTING STENT", "3.0 X 18 MM", "", "C", "", 58000, 58000, 0},
        {"SUP006", "INFLATION DEVICE", "30 ATM, 20 ML", "", "C", "", 6500, 6500, 0},
        {"SUP007", "STERILE GLOVES", "SIZE 7.5, PAIR", "", "C", "", 45, 45, 0},
    };
    // Every row from this loop gets Status 'A'. Only SUP008, inserted next, gets 'I'.
    for (const Drug &i : items)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericName, "
                                 "InventoryType, ItemClassificationID, SellingPriceIn, SellingPriceOut, HighAlert, Status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')"),
                  {text(i.id), text(i.name), text(i.description), text(i.generic), text(i.type), text(i.klass), i.in,
                   i.out, i.alert});
    // A radial sheath of an old model, still in the consigned supply room but no longer used.
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericName, "
                             "InventoryType, ItemClassificationID, SellingPriceIn, SellingPriceOut, HighAlert, Status) "
                             "VALUES ('SUP008', 'RADIAL SHEATH', '6 FR, 7 CM, OLD MODEL', '', 'C', '', 2100, 2100, 0, 'I')"));
    // Location, item, on hand. The consigned stent is out of stock.
    struct OnHand { const char *location, *item; int qty; };
    // One item can sit in several stores: MED001 has 240 in PH01 and 20 in KVMED. KVSUP holds
    // SUP005 with 0 on hand and the inactive SUP008 with 2.
    const OnHand stock[] = {
        {"PH01", "MED001", 240}, {"PH01", "MED002", 85},  {"PH01", "MED003", 60},  {"PH01", "MED004", 1200},
        {"PH01", "MED005", 40},  {"PH01", "MED006", 55},  {"PH01", "MED007", 150}, {"CS01", "SUP001", 120},
        {"CS01", "SUP002", 80},  {"CS01", "SUP003", 95},  {"CS01", "SUP004", 12},  {"CS01", "SUP005", 6},
        {"CS01", "SUP006", 10},  {"CS01", "SUP007", 900}, {"KVMED", "MED001", 20}, {"KVMED", "MED003", 8},
        {"KVSUP", "SUP004", 3},  {"KVSUP", "SUP005", 0},  {"KVSUP", "SUP008", 2},
        {"NHIPH", "MED004", 300}, {"NHICS", "SUP007", 200},
    };
    for (const OnHand &s : stock)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES (?, ?, ?)"),
                  {text(s.location), text(s.item), s.qty});
}

// Seeds bill lines for in- and out-patients and two stock card lines. Each stock card amount is
// the quantity times SellingPriceIn: heparin gives 2 × 350 = 700, and the sheath gives 1 × 1850.
void seedPostings(Database &d)
{
    // In-patient bill lines: Mr. Aquino's angiogram package and today's angiography; Mrs. Dizon's
    // PTCA package, charged and then credited back.
    struct Line { const char *idNum, *date, *revenue, *drCr, *item; double qty; const char *ref; double amount; const char *room; };
    // Each amount matches one of the item's letter rates above at quantity 1: KV008's 62000 is its
    // RateC and KV009's 192000 is its RateB. The 'C' line repeats the debit's item and amount
    // under a new reference, so the pair nets to zero.
    const Line lines[] = {
        {"2026-001201", "2026-12-09 10:20:00", "KV", "D", "KV008", 1, "KV0000101", 62000, "P301"},
        {"2026-001201", "2026-12-14 08:30:00", "KV", "D", "KV002", 1, "KV0000104", 32500, "P301"},
        {"2026-001204", "2026-12-12 09:00:00", "KV", "D", "KV009", 1, "KV0000102", 192000, "S201"},
        {"2026-001204", "2026-12-12 15:45:00", "KV", "C", "KV009", 1, "KV0000103", 192000, "S201"},
        {"2026-001206", "2026-12-13 13:10:00", "HS", "D", "HS001", 1, "HS0004410", 430, "CCU2"},
    };
    // ARCode is "11210-" plus the revenue code, the same string seedRevenueCodes builds for kind 1
    // (for example "11210-KV"). HS lines get "11210-HS" by the same rule.
    for (const Line &l : lines)
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                 "Quantity, Refnum, Amount, UserID, RoomID, ARCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                 "'ADMIN', ?, ?)"),
                  {text(l.idNum), text(l.date), text(l.revenue), text(l.drCr), text(l.item), l.qty, text(l.ref),
                   l.amount, text(l.room), QStringLiteral("11210-") + QString::fromLatin1(l.revenue)});
    // Out-patient bill lines: Mrs. Hernandez's ECG under the heart station's reference with the
    // department's charge slip number, and today's angiography of Mr. Gonzales's visit.
    d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, "
                             "Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, ARCode) VALUES "
                             "('000108', '2872B', '2026-12-14 09:10:00', 'HS', 'D', 'HS001', 1, 'HS0004415', "
                             "'KV0000105', 380, 'ADMIN', 'OPD', '11210-HS'), "
                             "('000107', '2871B', '2026-12-14 09:40:00', 'KV', 'D', 'KV002', 1, 'KV0000106', "
                             "NULL, 28000, 'ADMIN', 'OPD', '11210-KV')"));
    // Stock card: heparin and a sheath issued to Mr. Aquino today from the consigned stores.
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, "
                             "Quantity, Amount, UserID, LocationID, RoomID, InventoryType, PatientType, PackageID) VALUES "
                             "('000101', '2026-001201', 'MED001', '2026-12-14 08:35:00', 'KV0000107', 2, 700, 'ADMIN', "
                             "'KVMED', 'P301', 'PH', 'I', ''), "
                             "('000101', '2026-001201', 'SUP001', '2026-12-14 08:35:00', 'KV0000107', 1, 1850, 'ADMIN', "
                             "'KVSUP', 'P301', 'CS', 'I', '')"));
}

} // namespace

// Runs the five seeders in a fixed order. Each one only issues INSERTs through execute and never
// reads rows back.
void seedDemoPrices(Database &d)
{
    // Runs first, so the revenue codes, stores and AR codes that later rows name are present
    // before them.
    seedRevenueCodes(d);
    seedServices(d);
    seedDoctors(d);
    seedStock(d);
    seedPostings(d);
}

} // namespace db
