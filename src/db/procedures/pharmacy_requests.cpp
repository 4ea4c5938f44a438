// Procedures of pharmacy request entry: the company price of an item, its high-alert and
// refrigerated tags, and the medicines record of an admission that the unadministered-medicines
// check reads.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString trimmedArg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// sp_Get_CompanyPrice (item code, price code): CompanyPrice; no row when the item has none.
RowSet getCompanyPrice(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT CompanyPrice FROM INVENTORY..tbInvCompanyPrice WHERE ItemID = ? AND PriceCode = ?"),
                   {trimmedArg(args, 0), trimmedArg(args, 1)});
}

// CheckHAlertRefrigerated (item code): HighAlert and Refrigerated, 1 or 0; no row for an unknown item.
RowSet checkHighAlertRefrigerated(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT CASE WHEN IFNULL(M.HighAlert, 0) <> 0 THEN 1 ELSE 0 END AS HighAlert, "
                                  "CASE WHEN IFNULL(H.Refrigerated, 0) <> 0 THEN 1 ELSE 0 END AS Refrigerated "
                                  "FROM INVENTORY..tbInvMaster M "
                                  "LEFT JOIN INVENTORY..tbInvItemHandling H ON H.ItemID = M.ItemID WHERE M.ItemID = ?"),
                   {trimmedArg(args, 0)});
}

// sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines (admission): the admission's processed
// pharmacy requests not yet in its medicines record are added to it, none of them administered.
RowSet insertPatientMedicines(Database &d, const Params &args)
{
    d.execute(QStringLiteral("INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, RequestNum, Quantity, "
                             "Administered) "
                             "SELECT C.IDNum, C.ItemID, C.RequestNum, C.Quantity, 0 "
                             "FROM STATION..tbNurseCommunicationFile C "
                             "WHERE C.IDNum = ? AND C.RevenueID = 'PH' AND C.RecordStatus = 'X' "
                             "AND NOT EXISTS (SELECT 1 FROM STATION..tbNursePatientMedicines M "
                             "WHERE M.RequestNum = C.RequestNum)"),
              {trimmedArg(args, 0)});
    return {};
}

} // namespace

void registerPharmacyRequestProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), getCompanyPrice);
    d.registerProcedure(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), checkHighAlertRefrigerated);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"),
                        insertPatientMedicines);
}

} // namespace db
