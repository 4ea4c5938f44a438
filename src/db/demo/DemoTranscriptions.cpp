// The pharmacy transcription notes demo: Mr. Aquino's notes under three transcription numbers,
// one entry processed by the pharmacy (its OR reference as status), one revoked and one still
// pending, and the transcription counter after them.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoTranscriptions(Database &d)
{
    // The counter row is the cash credit memo demo's; its next transcription number follows these.
    d.execute(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 1004"));
    const char *notes[][8] = {
        // number, time, code, description, dosage, quantity, amount, status
        {"AS1001", "2026-12-12 08:30:00", "MED001", "HEPARIN", "OD", "1", "350", "OR-558301"},
        {"AS1001", "2026-12-12 08:30:00", "MED004", "CLOPIDOGREL", "OD", "1", "45", "OR-558301"},
        {"AS1002", "2026-12-13 09:10:00", "20012", "CEFTRIAXONE", "BID", "2", "840", "REVOKED"},
        {"AS1003", "2026-12-14 07:45:00", "MED002", "NITROGLYCERIN", "PRN", "1", "780", ""},
        {"AS1003", "2026-12-14 07:45:00", "20010", "INSULIN REGULAR", "TID", "3", "2670", ""},
    };
    for (const auto &n : notes)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseTranscriptionNotes (HospNum, IDNum, PatientType, ItemID, "
                                 "Amount, Quantity, Dosage, TransDate, RevenueID, DoctorID, UserID, Remarks, Description, "
                                 "StationID, Stat, IsGeneric, AssessNum, RoomID, Status) "
                                 "VALUES ('000101', '2026-001201', 'I', ?, ?, ?, ?, ?, 'PH', '', 'ADMIN', '', ?, 'KV', "
                                 "'Y', '0', ?, '', ?)"),
                  {QString::fromLatin1(n[2]), QString::fromLatin1(n[6]).toDouble(), QString::fromLatin1(n[5]),
                   QString::fromLatin1(n[4]), QString::fromLatin1(n[1]), QString::fromLatin1(n[3]),
                   QString::fromLatin1(n[0]), QString::fromLatin1(n[7])});
}

} // namespace db
