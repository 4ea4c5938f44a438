// Demo rows of the main window's reprint lists: Mr. O'Brien's department case from his visit of
// 13 December (a coronary angiogram package with a pacemaker under the same case reference, and
// an earlier package charge that was revoked), and the requests the emergency room addressed to
// the department for him: two processed, one of them with its form printed, and one revoked.
// With the cases of the worklist's visit 3001B and Mrs. Bautista's processed requests, the
// census list finds several cases of one patient and the request list several requests.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoReprintLists(Database &d)
{
    struct Charge {
        const char *refNum, *item, *description;
        double amount;
        const char *package, *status, *when;
    };
    const Charge charges[] = {
        {"KV-0000301", "KV008", "CORONARY ANGIOGRAM PACKAGE", 62000, "KV008", "X", "2026-12-13 17:10:00"},
        {"KV-0000301", "KV006", "TEMPORARY PACEMAKER INSERTION", 17000, "KV008", "X", "2026-12-13 17:40:00"},
        {"KV-0000302", "KV009", "PTCA WITH ONE STENT PACKAGE", 201000, "KV009", "R", "2026-12-13 17:05:00"},
    };
    for (const Charge &c : charges)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                                 "VALUES ('2873B', '000109', ?, 'KV', ?, ?, 1, ?, ?, ?, ?, 'ADMIN')"),
                  {QString::fromLatin1(c.refNum), QString::fromLatin1(c.item), QString::fromLatin1(c.description),
                   c.amount, QString::fromLatin1(c.package), QString::fromLatin1(c.status),
                   QString::fromLatin1(c.when)});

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
