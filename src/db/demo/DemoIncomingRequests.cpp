// Demo data of the requests that ward stations address to the department: Mr. Castillo's from
// the ICU (a STAT catheterization, a package whose request form was printed, a balloon pump
// entered without an amount) and Mr. Gonzales's from the 4F ward (an angiography already charged
// to his visit, STAT and printed, and a right heart catheterization). With the pending requests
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
        {"KV-0007711", "2026-001203", "000103", "I", "KV001", "LEFT HEART CATHETERIZATION", 19500, "ICU", "1001",
         "2026-12-14 07:50:00", "NURSEICU", "Y", ""},
        {"KV-0007712", "2026-001203", "000103", "I", "KV008", "CORONARY ANGIOGRAM PACKAGE", 58000, "ICU", "1001",
         "2026-12-14 07:52:00", "NURSEICU", "N", "P"},
        {"KV-0007713", "2026-001203", "000103", "I", "KV007", "INTRA-AORTIC BALLOON PUMP INSERTION", 0, "ICU", "1001",
         "2026-12-14 07:55:00", "NURSEICU", "N", ""},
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
