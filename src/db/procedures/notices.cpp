// The department's discharge-notice procedures used by the main window's poll.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// RecCount: the open notices of the department: preliminary or final notices that the
// department (KV) has not cleared yet. Reads only the active notices (a partial index).
RowSet loadDischargeNoticeCount(Database &d, const Params &)
{
    return d.query(QStringLiteral(
        "SELECT COUNT(*) AS RecCount FROM STATION..tbNurseDischargeNotice N "
        "WHERE N.RecordStatus IN ('P', 'F') AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseDischargeClearance C "
        "WHERE C.IDNum = N.IDNum AND C.DepartmentCode = 'KV' AND C.ClearDate IS NOT NULL)"));
}

} // namespace

void registerNoticeProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..spKV_LoadDischargeNoticeCount"), loadDischargeNoticeCount);
}

} // namespace db
