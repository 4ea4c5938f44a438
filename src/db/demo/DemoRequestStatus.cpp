// Demo data of the chart's request status tab. Mr. Aquino (2026-001201) already has a pending and
// two processed laboratory requests; here the department also sent him an x-ray, an ultrasound
// and a heart station examination that their departments processed and read (their results are
// the radiology and heart station results of the demo), and the CCU asked nuclear medicine for a
// bone scan (a code on no list), still pending, which this station may not revoke. Mr. Castillo
// (2026-001203) has the assessments of the list.

#include "db/Database.h"
#include "db/demo/DemoData.h"

#include <QVariant>

namespace db {

void seedDemoRequestStatus(Database &d)
{
    struct Request {
        const char *number, *department, *item, *description, *station, *requested, *by, *status, *processBy,
            *processed, *remarks;
        double amount;
    };
    const Request requests[] = {
        {"XR-0020101", "XR", "X001", "CHEST PA", "KV", "2026-12-10 08:15:00", "NURSE1", "X", "XR01",
         "2026-12-10 09:05:00", "R/O PNEUMONIA", 450},
        {"US-0010101", "US", "U001", "2D ECHO WITH DOPPLER", "KV", "2026-12-10 09:30:00", "NURSE1", "X", "US01",
         "2026-12-10 11:00:00", "", 3200},
        {"HS-0007101", "HS", "HS002", "2D ECHOCARDIOGRAPHY WITH DOPPLER", "KV", "2026-12-10 10:00:00", "ADMIN", "X",
         "HS01", "2026-12-10 10:20:00", "", 3200},
        {"NU-0001301", "NU", "NU05", "BONE SCAN", "CCU", "2026-12-14 08:40:00", "NURSECCU", "", nullptr, nullptr,
         "FOR LVEF", 15000},
    };
    auto value = [](const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
    for (const Request &r : requests)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "RecordStatus, ProcessBy, ProcessDate, Stat, Remarks) "
                                 "VALUES (?, '2026-001201', '000101', ?, ?, ?, 1, ?, ?, '1001', ?, ?, ?, ?, ?, 'N', ?)"),
                  {value(r.number), value(r.department), value(r.item), value(r.description), r.amount,
                   value(r.station), value(r.requested), value(r.by), value(r.status), value(r.processBy),
                   value(r.processed), value(r.remarks)});
}

} // namespace db
