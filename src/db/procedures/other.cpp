/*
 * Registers no procedures; the registration function leaves the database it receives unchanged.
 */
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

void registerOtherProcedures(Database &d)
{
    (void)d;
}

} // namespace db
