#include "db/procedures/Procedures.h"

namespace db {

void registerBuiltinProcedures(Database &d)
{
    registerStationProcedures(d);
    registerPatientDataProcedures(d);
    registerClinicalAreaProcedures(d);
    registerOtherProcedures(d);
    registerRightsProcedures(d);
    registerSigninPickerProcedures(d);
}

} // namespace db
