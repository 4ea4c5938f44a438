// The shared pickers' procedures.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The standard remarks with the given status (1 = in use): RemarksID, Remarks, by remark text.
RowSet getCMRemarks(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RemarksID, Remarks FROM STATION..tbCMRemarks WHERE Status = ? "
                                  "ORDER BY Remarks"),
                   {args.value(0).toInt()});
}

} // namespace

void registerSigninPickerProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), getCMRemarks);
}

} // namespace db
