// Procedures of the requests that other stations address to the department: the communication
// file's list and the pending items of one patient for processing.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// The pending requests (status blank or NULL) addressed to a revenue code, oldest first, in 13
// columns: admission number, last, first and middle name, the examination, the requesting
// station, when and by whom it was requested, the hospital number and item code (not shown), the
// request number, the printed mark ("P" once its request form was printed) and the stat flag
// ("Y" a STAT request). Argument: the revenue code.
RowSet requestsCommunication(Database &d, const Params &args)
{
    return d.query(QStringLiteral(
                       "SELECT IFNULL(C.IDNum, '') AS \"Admission No.\", IFNULL(M.LastName, '') AS \"Last Name\", "
                       "IFNULL(M.FirstName, '') AS \"First Name\", IFNULL(M.MiddleName, '') AS \"Middle Name\", "
                       "IFNULL(C.Description, '') AS \"Exam\", IFNULL(C.StationID, '') AS \"Station\", "
                       "IFNULL(C.RequestDate, '') AS \"Date Requested\", IFNULL(C.RequestBy, '') AS \"Requested By\", "
                       "IFNULL(C.HospNum, '') AS \"HospNum\", IFNULL(C.ItemID, '') AS \"ItemID\", "
                       "C.RequestNum AS \"RequestNum\", IFNULL(C.Printed, '') AS \"Printed\", "
                       "IFNULL(C.Stat, '') AS \"Stat\" "
                       "FROM STATION..tbNurseCommunicationFile C "
                       "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
                       "WHERE C.RevenueID = ? AND IFNULL(C.RecordStatus, '') = '' "
                       "ORDER BY C.RequestDate, C.RequestNum"),
                   {arg(args, 0)});
}

// One patient's pending request items addressed to a revenue code, oldest first: item code,
// description, quantity, amount, request number, revenue code, requesting doctor, requesting
// station and stat flag. Arguments: admission number, revenue code; blanks around them do not
// count.
RowSet getForProcessing(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT IFNULL(ItemID, '') AS ItemID, IFNULL(Description, '') AS Description, "
                                  "Quantity, Amount, RequestNum, IFNULL(RevenueID, '') AS RevenueID, "
                                  "IFNULL(DoctorID, '') AS DoctorID, IFNULL(StationID, '') AS StationID, "
                                  "IFNULL(Stat, '') AS Stat "
                                  "FROM STATION..tbNurseCommunicationFile "
                                  "WHERE IDNum = ? AND RevenueID = ? AND IFNULL(RecordStatus, '') = '' "
                                  "ORDER BY RequestDate, RequestNum"),
                   {arg(args, 0), arg(args, 1)});
}

} // namespace

void registerIncomingRequestProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVRequestsCommunication"), requestsCommunication);
    d.registerProcedure(QStringLiteral("Clinical_Area..GetKVForProcessing"), getForProcessing);
}

} // namespace db
