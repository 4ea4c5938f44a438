// The demo of the charging window's processed-requests panel: more of Mrs. Bautista's ward
// requests that the department processed and flagged for charging (a service, the coronary
// angiogram package and a service asked twice), and one that a charge slip already answered.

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
        {"KV-0007691", "KV003", "RIGHT HEART CATHETERIZATION", 1, 18500, "2F", "2026-12-14 07:10:00",
         "2026-12-14 08:05:00", ""},
        {"KV-0007692", "KV008", "CORONARY ANGIOGRAM PACKAGE", 1, 62000, "2F", "2026-12-14 07:15:00",
         "2026-12-14 08:10:00", ""},
        {"KV-0007693", "KV001", "LEFT HEART CATHETERIZATION", 2, 42000, "ICU", "2026-12-14 07:20:00",
         "2026-12-14 08:15:00", ""},
        {"KV-0007694", "KV002", "CORONARY ANGIOGRAPHY", 1, 32500, "2F", "2026-12-13 07:00:00",
         "2026-12-13 08:00:00", "C1002\u00C3"},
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
}

} // namespace db
