#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

void registerClinicalAreaProcedures(Database &d)
{
    (void)d;
}

} // namespace db
