// The nursing procedure the clinical summary runs for the chart's admission.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The medicines given during the admission (date, drug, dosage, quantity); read-only.
RowSet getPostedMedicines(Database &d, const Params &args)
{
    const QString idNum = args.value(0).toString().trimmed();
    return d.query(QStringLiteral("SELECT TransDate, DrugName, Dosage, Quantity FROM STATION..tbNurseConfinementMedicines "
                                  "WHERE IDNum = ? AND TransDate IS NOT NULL ORDER BY TransDate, ID"),
                   {idNum});
}

} // namespace

void registerClinicalSummaryProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetPostedMedicines"), getPostedMedicines);
}

} // namespace db
