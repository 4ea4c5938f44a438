/*
 * Adds no procedures: the registration function leaves the database untouched.
 */
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

// The (void)d cast keeps the unused parameter from drawing a compiler warning.
void registerPatientDataProcedures(Database &d)
{
    (void)d;
}

} // namespace db
