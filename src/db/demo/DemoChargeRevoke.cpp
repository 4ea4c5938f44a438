// The charges a revoke can take back: Mrs. Jacinto's out-patient visit 2874B holds a saved
// charge of every kind the department enters, each under its own charge slip: services and stock
// items (one line already revoked to nothing), the coronary angiogram package with its used
// components, a consigned package and an equipment package with the items their panels took from
// stock, and a procedure whose result has been verified.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

const QString kVisit = QStringLiteral("2874B");
const QString kHospNum = QStringLiteral("000110");

QString slip(int n) { return QStringLiteral("C%1\u00C3").arg(n); }

// A bill line of the visit: department, item, debit or credit, quantity, amount.
void billLine(Database &d, const QString &ref, const char *when, const char *dept, const char *item, const char *drCr,
              double quantity, double amount)
{
    d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, "
                             "Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, RequestDocID, ARCode) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ADMIN', 'OPD', '1002', ?)"),
              {kHospNum, kVisit, QString::fromLatin1(when), QString::fromLatin1(dept), QString::fromLatin1(drCr),
               QString::fromLatin1(item), quantity, ref, ref, amount,
               QStringLiteral("11210-") + QString::fromLatin1(dept)});
}

// A stock-card issue: with the visit's numbers (a charged item), or without them (a package's
// component, tagged with its package, or an item a panel took).
void stockLine(Database &d, const QString &ref, const char *when, const char *item, double quantity, double amount,
               const char *location, const char *kind, bool patient, const char *package)
{
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, "
                             "Amount, UserID, RequestDocID, LocationID, RoomID, InventoryType, DrCr, PatientType, "
                             "PackageID) VALUES (?, ?, ?, ?, ?, ?, ?, 'ADMIN', '1002', ?, 'OPD', ?, NULL, 'O', ?)"),
              {patient ? kHospNum : QString(), patient ? kVisit : QString(), QString::fromLatin1(item),
               QString::fromLatin1(when), ref, quantity, amount, QString::fromLatin1(location),
               QString::fromLatin1(kind), QString::fromLatin1(package)});
}

} // namespace

void seedDemoChargeRevoke(Database &d)
{
    // C9105Ã: an ECG, heparin and a diagnostic catheter; a 2D echo entered by mistake and
    // already revoked.
    billLine(d, slip(9105), "2026-11-30 10:00:00", "HS", "HS001", "D", 1, 420);
    billLine(d, slip(9105), "2026-11-30 10:00:00", "HS", "HS002", "D", 1, 3600);
    billLine(d, slip(9105), "2026-11-30 10:20:00", "HS", "HS002", "C", 1, 3600);
    stockLine(d, slip(9105), "2026-11-30 10:00:00", "MED001", 2, 301, "PH01", "PH", true, "");
    stockLine(d, slip(9105), "2026-11-30 10:00:00", "SUP002", 1, 2200, "CS01", "CS", true, "");

    // C9106Ã: the coronary angiogram package (nurse item KV008): its price on the bill, its
    // components in the department's log book, the stock ones on the stock card.
    const QString package = slip(9106);
    billLine(d, package, "2026-11-30 11:00:00", "KV", "KV008", "D", 1, 62000);
    struct Component { const char *dept, *item; double qty, amount; const char *location; };
    const Component components[] = {
        {"KV", "KV002", 1, 0, ""}, {"CS", "SUP002", 1, 0, "CS01"}, {"PH", "MED001", 2, 301, "PH01"}};
    for (const Component &c : components)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                                 "Quantity, Amount, PackageID, RecordStatus, TransDate, UserID, LocationID, PackagePrice, "
                                 "RateLetter, UnitPrice, PackageQuantity) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 'KV008', 'X', '2026-11-30 11:00:00', 'ADMIN', ?, 62000, "
                                 "'', ?, ?)"),
                  {kVisit, kHospNum, package, QString::fromLatin1(c.dept), QString::fromLatin1(c.item), c.qty, c.amount,
                   QString::fromLatin1(c.location), c.qty > 0 ? c.amount / c.qty : 0.0, c.qty});
    stockLine(d, package, "2026-11-30 11:00:00", "SUP002", 1, 0, "CS01", "CS", false, "KV008");
    stockLine(d, package, "2026-11-30 11:00:00", "MED001", 2, 0, "PH01", "PH", false, "KV008");
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (HospNum, IDNum, ItemID, Amount, Quantity, TransDate, "
                             "RevenueID, RecordStatus, UserID, PatientType, DrCr, ReferenceNum, PackageID) VALUES "
                             "('', '', 'KV002', 0, 1, '2026-11-30 11:00:00', 'KV', 'X', 'ADMIN', 'O', 'D', ?, 'KV008')"),
              {package});
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, RefNum, IDNum, HospNum, ItemID, "
                             "RequestStatus, RequestDate, Amount, PatientType, UserID, Quantity, Description, RevenueID) "
                             "VALUES ('KV-0009101', ?, ?, ?, 'KV008', 'X', '2026-11-30 11:00:00', 62000, 'O', 'ADMIN', 1, "
                             "'CORONARY ANGIOGRAM PACKAGE', 'KV')"),
              {package, kVisit, kHospNum});

    // C9107Ã: the consigned drug-eluting stent package; its panel took a stent and contrast.
    billLine(d, slip(9107), "2026-11-30 13:00:00", "KC", "KV012", "D", 1, 65000);
    stockLine(d, slip(9107), "2026-11-30 13:00:00", "SUP005", 1, 0, "KVSUP", "CS", false, "");
    stockLine(d, slip(9107), "2026-11-30 13:00:00", "MED003", 1, 0, "KVMED", "PH", false, "");

    // C9108Ã: the IABP console use; its panel took a catheter and heparin from the NHI stores.
    billLine(d, slip(9108), "2026-11-30 14:00:00", "KE", "KE001", "D", 1, 13000);
    stockLine(d, slip(9108), "2026-11-30 14:00:00", "SUP002", 1, 0, "NHICS", "CS", false, "");
    stockLine(d, slip(9108), "2026-11-30 14:00:00", "MED001", 1, 0, "NHIPH", "PH", false, "");

    // C9109Ã: a left heart catheterization whose result has been verified: it cannot be revoked.
    billLine(d, slip(9109), "2026-11-30 15:00:00", "KV", "KV001", "D", 1, 21000);
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, RefNum, IDNum, HospNum, ItemID, "
                             "RequestStatus, RequestDate, ResultDate, DateVerified, VerifiedBy, Amount, PatientType, "
                             "UserID, Quantity, Description, RevenueID) VALUES ('KV-0009102', ?, ?, ?, 'KV001', 'W', "
                             "'2026-11-30 15:00:00', '2026-11-30 16:00:00', '2026-11-30 16:30:00', 'ADMIN', 21000, 'O', "
                             "'ADMIN', 1, 'LEFT HEART CATHETERIZATION', 'KV')"),
              {slip(9109), kVisit, kHospNum});
}

} // namespace db
