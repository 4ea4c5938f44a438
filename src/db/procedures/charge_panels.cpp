// The lists of the charging window's side panels and of the admission package picker: the
// station requests the department processed and flagged for charging, and the department's
// admission packages.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The requests of an admission addressed to the department (arguments: admission number, the
// department's main revenue code) that the department processed (RecordStatus 'X') and flagged
// for charging (KVForCharging 'Y'), and that no charge slip has answered yet (no ReferenceNum),
// oldest first. Ten fields: Tick (""), Code, Description, Qty, Amount (the line's amount),
// Station (the requesting station), RequestNum, RevenueID, DoctorID (the requesting doctor) and
// ProcessDate.
RowSet getKVForCharging(Database &d, const Params &args)
{
    return d.query(QStringLiteral(
                       "SELECT '' AS Tick, IFNULL(ItemID, '') AS Code, IFNULL(Description, '') AS Description, "
                       "IFNULL(Quantity, 0) AS Qty, IFNULL(Amount, 0) AS Amount, IFNULL(StationID, '') AS Station, "
                       "RequestNum, IFNULL(RevenueID, '') AS RevenueID, IFNULL(DoctorID, '') AS DoctorID, "
                       "IFNULL(ProcessDate, '') AS ProcessDate FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNum = ? AND RevenueID = ? AND RecordStatus = 'X' AND KVForCharging = 'Y' "
                       "AND IFNULL(ReferenceNum, '') = '' ORDER BY ProcessDate, RequestNum"),
                   {args.value(0).toString().trimmed(), args.value(1).toString().trimmed()});
}

// The admission packages the department offers (KVActive 'Y'), by code: Code, Description and
// Gross, the package's regular price under the department's main revenue code (the setting
// CorvaneMainRevenueID, "KV" when it is not set), else its rate A among the packages' rates
// (INVENTORY..tbInvPackage), 0 when it has neither. The argument (12, the
// department's package group) is accepted for the callers' sake and chooses nothing.
RowSet getAdmPackages(Database &d, const Params &)
{
    return d.query(QStringLiteral(
        "SELECT P.PackageID AS Code, IFNULL(P.Package, '') AS Description, COALESCE(O.RateA, I.RateA, 0) AS Gross "
        "FROM BUILD_FILE..tbCoAdmPackage P "
        "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherRevenueID = P.PackageID "
        "AND O.OtherSectionID = IFNULL((SELECT MAX(S.value) FROM STATION..tbNurseSetup S "
        "WHERE S.Field = 'CorvaneMainRevenueID' AND S.status = '1'), 'KV') "
        "LEFT OUTER JOIN INVENTORY..tbInvPackage I ON I.PackageID = P.PackageID "
        "WHERE P.KVActive = 'Y' ORDER BY P.PackageID"));
}

} // namespace

void registerChargePanelProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("Clinical_Area..GetKVForCharging"), getKVForCharging);
    d.registerProcedure(QStringLiteral("STATION..sp_Get_AdmPackages"), getAdmPackages);
}

} // namespace db
