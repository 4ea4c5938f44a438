// Procedures behind the exam and request look-ups of the shell: pending and processed-today
// requests, a request's status, laboratory specimens, examination prices, room classes and the
// patient's transplant and dialysis flags.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

// Requestdate of the newest pending request (status blank or NULL) of the examination for the
// admission, addressed to the department.
RowSet checkExamStatus(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RequestNum, RequestDate AS Requestdate FROM STATION..tbNurseCommunicationFile "
                                  "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND IFNULL(RecordStatus, '') = '' "
                                  "ORDER BY RequestDate DESC LIMIT 1"),
                   {arg(args, 0), arg(args, 2), arg(args, 1)});
}

// One row (Code, Description) per specimen the laboratory examination can be taken from.
RowSet getLabExamSpecimen(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT S.SpecimenID AS Code, S.Description FROM BUILD_FILE..tbCoLabExamSpecimen E "
                                  "JOIN BUILD_FILE..tbCoLabSpecimen S ON S.SpecimenID = E.SpecimenID "
                                  "WHERE E.LabExamID = ? ORDER BY S.Description"),
                   {arg(args, 0)});
}

// Stores the transplant and dialysis flags. The fourth argument 'I' names the admission record,
// the only one that keeps them; any other letter changes nothing.
RowSet updateOtherInfo(Database &d, const Params &args)
{
    if (arg(args, 3).trimmed().compare(QLatin1String("I"), Qt::CaseInsensitive) == 0)
        d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ? WHERE IDNum = ?"),
                  {arg(args, 1), arg(args, 2), arg(args, 0)});
    return RowSet::fromRows({}, {});
}

// RoomClassID of the room.
RowSet getRoomClassification(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RoomClassID FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {arg(args, 0)});
}

// The station, status and process or revoke details of a request.
RowSet checkRequest(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RequestNum, StationID, IFNULL(RecordStatus, '') AS RecordStatus, RevokeBy, "
                                  "RevokeDate, ProcessBy, ProcessDate FROM STATION..tbNurseCommunicationFile "
                                  "WHERE RequestNum = ?"),
                   {arg(args, 0)});
}

// The charging panel's revoke names the state it expects (kForCharging): the others expect a
// pending request.
const QString kForCharging = QStringLiteral("FORCHARGING");

// Takes back what a request's send charged at once (a department charged directly): for each
// item the request's bill lines still charge, one credit line of what is left, in the bill it
// was charged on, in the name of the user who revokes it.
void creditDirectCharges(Database &d, const QString &requestNum, const QString &user, const QString &when)
{
    // What is left per item: the patient's columns, department, item, quantity, amount.
    const QString left = QStringLiteral(
        "SELECT %1, RevenueID, ItemID, "
        "SUM(CASE WHEN DrCr = 'C' THEN -IFNULL(Quantity, 0) ELSE IFNULL(Quantity, 0) END) AS Quantity, "
        "SUM(CASE WHEN DrCr = 'C' THEN -IFNULL(Amount, 0) ELSE IFNULL(Amount, 0) END) AS Amount "
        "FROM %2 WHERE Refnum = ? GROUP BY %1, RevenueID, ItemID");
    for (const QVariantList &l : d.query(left.arg(QStringLiteral("IDNum"), QStringLiteral("BILLING..tbBillDailyBill")),
                                         {requestNum})
                                     .readAll())
        if (l[4].toDouble() > 0)
            d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, ItemID, Quantity, Amount, "
                                     "Refnum, UserID, TransDate, DrCr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'C')"),
                      {l[0], l[1], l[2], l[3], l[4], requestNum, user, when});
    for (const QVariantList &l :
         d.query(left.arg(QStringLiteral("HospNum, IDNum"), QStringLiteral("BILLING..tbBillOPDailyOut")), {requestNum})
             .readAll())
        if (l[5].toDouble() > 0)
            d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, RevenueID, ItemID, Quantity, "
                                     "Amount, Refnum, UserID, TransDate, DrCr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'C')"),
                      {l[0], l[1], l[2], l[3], l[4], l[5], requestNum, user, when});
}

// Revokes a request in the state its caller saw it in: pending (the request status tab, the
// communication file) or, with a fourth argument "FORCHARGING" (the charging window's panel),
// processed and waiting for the department's charging (RecordStatus 'X', KVForCharging 'Y', no
// charge slip in ReferenceNum). Its communication-file row gets status 'R', who revoked it, when
// and why (the reason); its log-book row status 'R', keeping the request's own reason of
// procedure; what its send charged at once is credited back. A request that has moved on
// meanwhile (processed, charged or revoked) is left as it is. Arguments: request number,
// approving user, reason[, "FORCHARGING"]. One row: Revoked, the number of requests revoked
// (0 or 1).
RowSet revokeRequest(Database &d, const Params &args)
{
    const QString requestNum = arg(args, 0).trimmed(), user = arg(args, 1).trimmed();
    const bool forCharging = arg(args, 3).trimmed().compare(kForCharging, Qt::CaseInsensitive) == 0;
    const QString when = d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    Transaction tx(d);
    const int revoked =
        d.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R', RevokeBy = ?, "
                                 "RevokeDate = ?, RevokeReason = ? WHERE RequestNum = ? AND ") +
                      (forCharging ? QStringLiteral("RecordStatus = 'X' AND KVForCharging = 'Y' "
                                                    "AND IFNULL(ReferenceNum, '') = ''")
                                   : QStringLiteral("IFNULL(RecordStatus, '') = ''")),
                  {user, when, arg(args, 2).trimmed(), requestNum});
    if (revoked > 0) {
        d.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET RecordStatus = 'R' "
                                 "WHERE RequestNum = ? AND IFNULL(RecordStatus, '') IN ('', 'X')"),
                  {requestNum});
        creditDirectCharges(d, requestNum, user, when);
    }
    tx.commit();
    return RowSet::fromRows({QStringLiteral("Revoked")}, {{revoked}});
}

// The price of an examination for a room-class letter: Amount, from the department's own code
// table for the laboratory, x-ray and ultrasound (letters A..F), otherwise from the department's
// service items (A..H). No row for an unknown examination or letter, or a rate that is not set.
// Arguments: department, room class, examination code; blanks around them do not count.
RowSet getExamAmount(Database &d, const Params &args)
{
    const QString department = arg(args, 0).trimmed();
    const QString letter = arg(args, 1).trimmed().toUpper();
    const QString code = arg(args, 2).trimmed();
    const QStringList columns = {QStringLiteral("Amount")};
    struct Table {
        const char *department, *sql;
    };
    // Table and column names come from this list and the fixed letters, never from the arguments.
    static const Table tables[] = {
        {"LB", "SELECT Rate%1 AS Amount FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ? AND Rate%1 IS NOT NULL"},
        {"XR", "SELECT Rate%1 AS Amount FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = ? AND Rate%1 IS NOT NULL"},
        {"US", "SELECT Rate%1 AS Amount FROM BUILD_FILE..tbCoUltraExam WHERE UltraExamID = ? AND Rate%1 IS NOT NULL"},
    };
    static const QString examLetters = QStringLiteral("ABCDEF");
    static const QString serviceLetters = QStringLiteral("ABCDEFGH");
    if (letter.size() != 1)
        return RowSet::fromRows(columns, {});
    for (const Table &t : tables) {
        if (department != QLatin1String(t.department))
            continue;
        if (!examLetters.contains(letter))
            return RowSet::fromRows(columns, {});
        return d.query(QString::fromLatin1(t.sql).arg(letter), {code});
    }
    if (!serviceLetters.contains(letter))
        return RowSet::fromRows(columns, {});
    return d.query(QStringLiteral("SELECT Rate%1 AS Amount FROM BUILD_FILE..tbCoOtherRevenue "
                                  "WHERE OtherSectionID = ? AND OtherRevenueID = ? AND Rate%1 IS NOT NULL")
                       .arg(letter),
                   {department, code});
}

} // namespace

void registerExamLookupProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetExamAmount"), getExamAmount);
    d.registerProcedure(QStringLiteral("STATION..Nurse_CheckExamStatus"), checkExamStatus);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), getLabExamSpecimen);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), updateOtherInfo);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), getRoomClassification);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Check_Request"), checkRequest);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), revokeRequest);
}

} // namespace db
