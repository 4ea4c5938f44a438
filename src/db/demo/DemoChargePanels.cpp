// The demo of the charging window's processed-requests panel: more of Mrs. Bautista's ward
// requests that the department processed and flagged for charging (a service, the coronary
// angiogram package and a service asked twice), and one that a charge slip already answered.
// The package picker's: the components of two admission packages built of none yet (the cardiac
// catheterization package: a service, a stocked medicine, a sheath out of stock and a culture; the
// electrophysiology study package: four laboratory examinations) and the specimens those
// examinations offer: none, one, three, and one row without its specimen ID.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoChargePanels(Database &d)
{
    struct Request {
        const char *number, *item, *description;
        double quantity, amount;
        const char *station, *requested, *processed, *reference;
    };
    const Request requests[] = {
        {"KV-0007691", "KV003", "RIGHT HEART CATHETERIZATION", 1, 18500, "2F", "2026-12-13 07:10:00",
         "2026-12-13 08:05:00", ""},
        {"KV-0007692", "KV008", "CORONARY ANGIOGRAM PACKAGE", 1, 62000, "2F", "2026-12-13 07:15:00",
         "2026-12-13 08:10:00", ""},
        {"KV-0007693", "KV007", "INTRA-AORTIC BALLOON PUMP INSERTION", 2, 100000, "ICU", "2026-12-13 07:20:00",
         "2026-12-13 08:15:00", ""},
        {"KV-0007694", "KV002", "CORONARY ANGIOGRAPHY", 1, 32500, "2F", "2026-12-12 07:00:00",
         "2026-12-12 08:00:00", "C1002\u00C3"},
    };
    for (const Request &r : requests) {
        const QString number = QString::fromLatin1(r.number);
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "RecordStatus, ProcessBy, ProcessDate, Stat, KVForCharging, ReferenceNum) VALUES "
                                 "(?, '2026-001202', '000102', 'KV', ?, ?, ?, ?, ?, '1002', ?, 'NURSE2F', 'X', 'ADMIN', ?, "
                                 "'N', 'Y', ?)"),
                  {number, QString::fromLatin1(r.item), QString::fromLatin1(r.description), r.quantity, r.amount,
                   QString::fromLatin1(r.station), QString::fromLatin1(r.requested), QString::fromLatin1(r.processed),
                   QString::fromUtf8(r.reference)});
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, HospNum, IDNum, PatientType, ItemID, "
                                 "Amount, Quantity, TransDate, RevenueID, DoctorID, UserID, Description, StationID, "
                                 "Stat, RecordStatus, ReferenceNum) VALUES "
                                 "(?, '000102', '2026-001202', 'I', ?, ?, ?, ?, 'KV', '1002', 'NURSE2F', ?, ?, 'N', 'X', ?)"),
                  {number, QString::fromLatin1(r.item), r.amount, r.quantity, QString::fromLatin1(r.requested),
                   QString::fromLatin1(r.description), QString::fromLatin1(r.station), QString::fromUtf8(r.reference)});
    }

    // Package, department, item, quantity, unit price in the package (-1: the item's own), store.
    struct Component { const char *package, *revenue, *item; double qty, amount; const char *location; };
    const Component components[] = {
        {"ACP1", "KV", "KV003", 1, -1, ""},
        {"ACP1", "PH", "MED007", 2, 75, "PH01"},
        {"ACP1", "CS", "SUP008", 1, -1, "CS01"}, // none on hand in the central supply room
        {"ACP1", "LB", "L009", 1, 850, ""},
        {"PKG-EP01", "LB", "L001", 1, 300, ""},
        {"PKG-EP01", "LB", "L002", 1, 500, ""},
        {"PKG-EP01", "LB", "L010", 1, 350, ""},
        {"PKG-EP01", "LB", "L008", 1, 500, ""},
    };
    for (const Component &c : components)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, "
                                 "Quantity, Amount, LocationID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(c.package), QString::fromLatin1(c.revenue), QString::fromLatin1(c.revenue),
                   QString::fromLatin1(c.item), c.qty, c.amount < 0 ? QVariant() : QVariant(c.amount),
                   QString::fromLatin1(c.location)});
    // Culture: three specimens; prothrombin time: one; creatinine: a row without its specimen
    // ID; the blood count and troponin: none.
    const char *specimens[][2] = {{"L009", "1"}, {"L009", "4"}, {"L009", "5"}, {"L002", "2"}, {"L010", nullptr}};
    for (const auto &sp : specimens)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (?, ?)"),
                  {QString::fromLatin1(sp[0]), sp[1] ? QVariant(QString::fromLatin1(sp[1])) : QVariant()});
}

} // namespace db
