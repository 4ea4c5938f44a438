// The clinical departments the chart's clinical assessment takes charges for.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// RevenueID, ItemName of the clinical departments an assessment may be entered for (admission
// or visit number, 1 when assessments need no cash basis): every clinical department when the
// second argument is 1 or the visit is classed OPD cash ("A"); otherwise, for an admission, the
// departments whose charge flag is off (cash basis), and none for another visit.
RowSet assessClinicalDepartments(Database &d, const Params &args)
{
    const QString idNum = args.value(0).toString().trimmed();
    const int all = args.value(1).toInt();
    return d.query(QStringLiteral(
                       "WITH Departments (RevenueID, Flag) AS (VALUES ('LB', 'OkeyLab'), ('XR', 'OkeyXray'), "
                       "('US', 'OkeyUltra'), ('CT', 'OkeyCT'), ('HS', 'OkeyHS'), ('PT', 'OkeyPT'), ('RT', 'OkeyRTS'), "
                       "('NU', 'OkeyNU')) "
                       "SELECT R.RevenueID AS RevenueID, R.ItemName AS ItemName FROM Departments X "
                       "JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = X.RevenueID "
                       "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P ON P.IDNum = ? "
                       "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = ? "
                       "WHERE ? = 1 OR IFNULL(O.OPDClass, '') = 'A' OR (P.IDNum IS NOT NULL AND 0 = CASE X.Flag "
                       "WHEN 'OkeyLab' THEN IFNULL(P.OkeyLab, 1) WHEN 'OkeyXray' THEN IFNULL(P.OkeyXray, 1) "
                       "WHEN 'OkeyUltra' THEN IFNULL(P.OkeyUltra, 1) WHEN 'OkeyCT' THEN IFNULL(P.OkeyCT, 1) "
                       "WHEN 'OkeyHS' THEN IFNULL(P.OkeyHS, 1) WHEN 'OkeyPT' THEN IFNULL(P.OkeyPT, 1) "
                       "WHEN 'OkeyRTS' THEN IFNULL(P.OkeyRTS, 1) ELSE IFNULL(P.OkeyNU, 1) END) "
                       "ORDER BY R.RevenueID"),
                   {idNum, idNum, all});
}

} // namespace

void registerChartActionProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"), assessClinicalDepartments);
}

} // namespace db
