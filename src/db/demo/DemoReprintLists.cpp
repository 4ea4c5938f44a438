// Demo rows of the main window's request form reprint list: the requests the emergency room
// addressed to the department for Mr. O'Brien's visit of 13 December, two processed (one with its
// form printed, one STAT) and one revoked. With Mrs. Bautista's processed requests, the list finds
// several requests of one patient; the census list finds the cases of the worklist's visit 3001B
// and of Mrs. Fernandez's admission.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoReprintLists(Database &d)
{
    struct Request {
        const char *requestNum, *item, *description;
        double amount;
        const char *requested, *stat, *status, *by, *when, *remarks, *printed;
    };
    const Request requests[] = {
        {"KV-0007801", "KV008", "CORONARY ANGIOGRAM PACKAGE", 62000, "2026-12-13 16:40:00", "N", "X", "ADMIN",
         "2026-12-13 16:55:00", "NPO SINCE MIDNIGHT", "P"},
        {"KV-0007802", "KV006", "TEMPORARY PACEMAKER INSERTION", 17000, "2026-12-13 16:45:00", "Y", "X", "ADMIN",
         "2026-12-13 17:00:00", "", ""},
        {"KV-0007803", "KV003", "RIGHT HEART CATHETERIZATION", 16000, "2026-12-13 16:46:00", "N", "R", "SUP01",
         "2026-12-13 16:50:00", "", ""},
    };
    for (const Request &r : requests) {
        const bool revoked = QString::fromLatin1(r.status) == QLatin1String("R");
        const QVariant by = QString::fromLatin1(r.by), when = QString::fromLatin1(r.when);
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "Stat, RecordStatus, ProcessBy, ProcessDate, RevokeBy, RevokeDate, Remarks, "
                                 "KVForCharging, Printed) "
                                 "VALUES (?, '2873B', '000109', 'KV', ?, ?, 1, ?, 'ER', '1003', ?, 'NURSEER', ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r.requestNum), QString::fromLatin1(r.item), QString::fromLatin1(r.description),
                   r.amount, QString::fromLatin1(r.requested), QString::fromLatin1(r.stat), QString::fromLatin1(r.status),
                   revoked ? QVariant() : by, revoked ? QVariant() : when, revoked ? by : QVariant(),
                   revoked ? when : QVariant(), QString::fromLatin1(r.remarks),
                   revoked ? QString() : QStringLiteral("Y"), QString::fromLatin1(r.printed)});
    }
}

} // namespace db
