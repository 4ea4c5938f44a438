// Demo data of the requests that stations address to the department: Mr. Ramirez's from the
// emergency room (a STAT catheterization, a package whose request form was printed, a balloon
// pump entered without an amount) and Mr. Gonzales's from the 4F ward (an angiography already
// charged to his visit, STAT and printed, and a right heart catheterization). Both have an open
// department case and no other request to the department. With the pending requests
// of patients without an open department case (DemoLookups.cpp), the communication file lists
// every kind of row.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoIncomingRequests(Database &d)
{
    struct Request {
        const char *requestNum, *idNum, *hospNum, *patientType, *item, *description;
        double amount;
        const char *station, *doctor, *requested, *by, *stat, *printed;
    };
    const Request requests[] = {
        {"KV-0007711", "3010B", "000211", "O", "KV001", "LEFT HEART CATHETERIZATION", 19500, "ER", "1001",
         "2026-12-14 07:50:00", "NURSEER", "Y", ""},
        {"KV-0007712", "3010B", "000211", "O", "KV008", "CORONARY ANGIOGRAM PACKAGE", 58000, "ER", "1001",
         "2026-12-14 07:52:00", "NURSEER", "N", "P"},
        {"KV-0007713", "3010B", "000211", "O", "KV007", "INTRA-AORTIC BALLOON PUMP INSERTION", 0, "ER", "1001",
         "2026-12-14 07:55:00", "NURSEER", "N", ""},
        {"KV-0007714", "2871B", "000107", "O", "KV002", "CORONARY ANGIOGRAPHY", 28000, "4F", "1002",
         "2026-12-14 08:20:00", "NURSE4F", "Y", "P"},
        {"KV-0007715", "2871B", "000107", "O", "KV003", "RIGHT HEART CATHETERIZATION", 16000, "4F", "1002",
         "2026-12-14 08:21:00", "NURSE4F", "N", ""},
    };
    for (const Request &r : requests) {
        const QVariantList common = {QString::fromLatin1(r.requestNum), QString::fromLatin1(r.idNum),
                                     QString::fromLatin1(r.hospNum), QString::fromLatin1(r.item),
                                     QString::fromLatin1(r.description), r.amount, QString::fromLatin1(r.station),
                                     QString::fromLatin1(r.doctor), QString::fromLatin1(r.requested),
                                     QString::fromLatin1(r.by), QString::fromLatin1(r.stat)};
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "Stat, RecordStatus, Printed) VALUES (?, ?, ?, 'KV', ?, ?, 1, ?, ?, ?, ?, ?, ?, '', ?)"),
                  common + QVariantList{QString::fromLatin1(r.printed)});
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, HospNum, RevenueID, ItemID, "
                                 "Description, Quantity, Amount, StationID, DoctorID, TransDate, UserID, Stat, "
                                 "PatientType, RecordStatus) VALUES (?, ?, ?, 'KV', ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, '')"),
                  common + QVariantList{QString::fromLatin1(r.patientType)});
    }
}

} // namespace db
