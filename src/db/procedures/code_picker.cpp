// Procedures of the code picker and the examination profiles.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The departments charges are posted under: RevenueID, ItemName; one department when a code is
// given, all of them for the empty code.
RowSet kvChargingCodes(Database &d, const Params &args)
{
    const QString code = args.value(0).toString();
    const QString all = code.isNull() ? QStringLiteral("") : code; // a null would bind as NULL
    return d.query(QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                                  "WHERE (RevenueID = ? OR ? = '') ORDER BY RevenueID"),
                   {all, all});
}

// The examinations a laboratory profile stands for: ExamID, ExamName, ProfileID, ProfileName;
// no row when the code is not a profile.
RowSet nurseGetProfileList(Database &d, const Params &args)
{
    return d.query(QStringLiteral(
                       "SELECT P.LabExamID AS ExamID, E.Description AS ExamName, P.ProfileID AS ProfileID, "
                       "PE.Description AS ProfileName FROM BUILD_FILE..tbCoLabProfile P "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = P.LabExamID "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam PE ON PE.LabExamID = P.ProfileID "
                       "WHERE P.ProfileID = ? ORDER BY P.rowid"),
                   {args.value(0).toString()});
}

} // namespace

void registerCodePickerProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_KV_ChargingCodes"), kvChargingCodes);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), nurseGetProfileList);
}

} // namespace db
