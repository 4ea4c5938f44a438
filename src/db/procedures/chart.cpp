// Procedures behind the chart's patient header: the admission's PHIC membership and type.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// Membership and ADMType of an admission or visit; no row when it has no membership recorded.
RowSet getPatientADMTypeMembership(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT A.Membership AS Membership, "
                                  "IFNULL(P.AdmissionType, CASE WHEN A.IDNum LIKE '%B' THEN 'OPD' ELSE '' END) "
                                  "AS ADMType FROM PATIENT_DATA..tbPatient2 A "
                                  "LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = A.IDNum "
                                  "WHERE A.IDNum = ? AND TRIM(IFNULL(A.Membership, '')) <> ''"),
                   {args.value(0).toString().trimmed()});
}

} // namespace

void registerChartProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), getPatientADMTypeMembership);
}

} // namespace db
