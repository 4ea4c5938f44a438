// Demo discharge notices beyond those of the look-ups: a notice no longer in force (the patient
// was discharged and billed), which the department's notice list leaves out.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoDischarge(Database &d)
{
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                             "NoticeDate, OrderedDate, DischargeNurse, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("2026-001205"), QStringLiteral("000105"), QStringLiteral("X401"), QStringLiteral("C"),
               QStringLiteral("2026-12-12 09:00:00"), QStringLiteral("2026-12-12 08:30:00"),
               QStringLiteral("ABAD, LIZA M."), QStringLiteral("DISCHARGED. NOTICE CLOSED BY BILLING.")});
}

} // namespace db
