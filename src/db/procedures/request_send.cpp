// Procedures of sending the chart's order basket: the room check, the log book and its
// communication-file rows, the laboratory stat rows and reference numbers, the cash-basis bypass
// notes, the departments' direct charging and the laboratory request form's staging.
#include "db/Counter.h"
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }
QString trimmedArg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// The station's time stamp ("12/14/2026 10:00:00 AM") as stored, "yyyy-MM-dd HH:mm:ss"; an ISO
// text is kept. Anything else is refused rather than stored as it stands.
QString storedTime(const QString &text)
{
    const QString t = text.simplified();
    for (const char *f : {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime when = QDateTime::fromString(t, QString::fromLatin1(f));
        if (when.isValid())
            return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    throw DbError(QStringLiteral("The request time \"%1\" is not a date and time.").arg(text));
}

bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

// A number of the station's request counter; its row is made at the first draw of a database
// that has none (under the caller's transaction, so two stations cannot both make it).
qint64 drawRequestCounter(Database &d, const QString &column, const NumberTaken &taken = {})
{
    const Counter counter = Counter::stored(QStringLiteral("STATION..tbNurseRequestCounter"), column);
    try {
        return drawNumber(d, counter, taken);
    } catch (const CounterMissing &) {
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseRequestCounter (RequestNum, ReferenceNum) "
                                 "SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseRequestCounter)"));
        return drawNumber(d, counter, taken);
    }
}

QString requestNumber(const QString &dept, qint64 n)
{
    return dept + QLatin1Char('-') + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}

// Nurse_CheckPatientRoom: the admission's current room and its station when it is not the room
// the chart shows; no row when the patient has not moved (or for an out-patient visit).
RowSet checkPatientRoom(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT P.RoomID, IFNULL(R.StationID, '') AS StationID FROM PATIENT_DATA..tbPatient P "
                                  "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                  "WHERE P.IDNum = ? AND P.HospNum = ? AND IFNULL(P.RoomID, '') <> '' "
                                  "AND P.RoomID <> ?"),
                   {trimmedArg(args, 0), trimmedArg(args, 1), trimmedArg(args, 2)});
}

// Nurse_AppendNurseLogBook, 25 arguments (hospital number, admission, patient type, code,
// amount, quantity, -, section, time, department, doctor code, -, user, remarks, description,
// station, stat, -, specimen, transplant, dialysis, morning pick-up, doctor name, portable
// machine, reason; the three marked - carry nothing): one pending communication-file row and its
// log-book row under a new request number, which it returns (RequestNum).
//
// The supply and medicine requests' form has 23 arguments: the first 17 as above but with the
// dosage in the seventh, then the generic flag ("1" a generic request, "0" a drug), "0", "0",
// "0", 0 and the doctor name; it has no specimen, transplant, dialysis, pick-up, portable
// machine or reason.
RowSet appendNurseLogBook(Database &d, const Params &given)
{
    constexpr int kSupplyForm = 23;
    Params args = given;
    QString generic, dosage;
    if (given.size() == kSupplyForm) {
        dosage = trimmedArg(given, 6);
        generic = trimmedArg(given, 17);
        args = given.mid(0, 17);
        args << QString() << QString() << QString() << QString() << 0 << given.value(22) << 0 << QString();
    }
    Transaction tx(d);
    const QString dept = trimmedArg(args, 9);
    const QString when = storedTime(arg(args, 8));
    const qint64 n = drawRequestCounter(d, QStringLiteral("RequestNum"), [&d, &dept](qint64 candidate) {
        return d.scalar(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                        {requestNumber(dept, candidate)})
            .isValid();
    });
    const QString requestNum = requestNumber(dept, n);
    const QString hospNum = trimmedArg(args, 0), idNum = trimmedArg(args, 1), code = trimmedArg(args, 3);
    const double amount = numberArg(args, 4), qty = numberArg(args, 5);
    const QString doctor = trimmedArg(args, 10), user = trimmedArg(args, 12), remarks = arg(args, 13).trimmed();
    const QString description = trimmedArg(args, 14), station = trimmedArg(args, 15), stat = trimmedArg(args, 16);
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                             "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                             "RecordStatus, Stat, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?)"),
              {requestNum, idNum, hospNum, dept, code, description, qty, amount, station, doctor, when, user, stat,
               remarks});
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, HospNum, IDNum, PatientType, ItemID, "
                             "Amount, Quantity, SectionID, TransDate, RevenueID, DoctorID, UserID, Remarks, Description, "
                             "StationID, Stat, SpecimenID, TransplantID, DialysisID, AMPickUp, DoctorName, "
                             "PortableMachine, Reason, Dosage, IsGeneric) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {requestNum, hospNum, idNum, trimmedArg(args, 2), code, amount, qty, trimmedArg(args, 7), when, dept,
               doctor, user, remarks, description, station, stat, trimmedArg(args, 18), trimmedArg(args, 19),
               trimmedArg(args, 20), int(numberArg(args, 21)), trimmedArg(args, 22), int(numberArg(args, 23)),
               trimmedArg(args, 24), dosage, generic});
    tx.commit();
    return RowSet::fromRows({QStringLiteral("RequestNum")}, {{requestNum}});
}

// sp_Nurse_SaveStatRequest (code, specimen, section, user, stat, station, time): the stat row of
// the laboratory request the same user just wrote for that examination at that time (found by
// its time and sender, so the look-up stays on the index of the station's sends).
RowSet saveStatRequest(Database &d, const Params &args)
{
    const QString code = trimmedArg(args, 0), user = trimmedArg(args, 3), station = trimmedArg(args, 5);
    const QString when = storedTime(arg(args, 6));
    // Found and written in one statement.
    const int written = d.execute(
        QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, IDNum, RequestNum, ExamID, SpecimenID, "
                       "SectionID, Stat, DepartmentCode, TransDate) "
                       "SELECT ?, C.IDNum, C.RequestNum, ?, ?, ?, ?, ?, ? FROM STATION..tbNurseCommunicationFile C "
                       "WHERE C.RequestDate = ? AND C.RequestBy = ? AND C.RevenueID = 'LB' "
                       "AND C.ItemID = ? AND C.StationID = ? "
                       "AND NOT EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest S "
                       "WHERE S.RequestNum = C.RequestNum) ORDER BY C.RequestNum DESC LIMIT 1"),
        {user, code, trimmedArg(args, 1), trimmedArg(args, 2), trimmedArg(args, 4), station, when, when, user, code,
         station});
    if (written == 0)
        throw DbError(QStringLiteral("The laboratory request for %1 was not found.").arg(code));
    return {};
}

// sp_Nurse_Append_tbBillAdjustInfo (admission, department, code, amount, supervisor, quantity,
// request number, remarks): the note of a request let past the cash-basis condition, stamped
// with the server's time to the second (read in the insert, not in a round trip of its own).
RowSet appendBillAdjustInfo(Database &d, const Params &args)
{
    d.execute(QStringLiteral("INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, "
                             "Quantity, RequestNum, Remarks, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, SUBSTR(GETDATE(), 1, 19))"),
              {trimmedArg(args, 0), trimmedArg(args, 1), trimmedArg(args, 2), numberArg(args, 3),
               trimmedArg(args, 4), numberArg(args, 5), trimmedArg(args, 6), arg(args, 7)});
    return {};
}

// sp_Nurse_Get_RequestNum_ReferenceNum (admission, user, request number, flag): the user's stat
// rows of the admission not yet given a reference are the laboratory requests just sent.
// Flag "X": draws the next reference number, gives it to those rows and their communication-file
// rows, and returns it (REFERENCENUM); otherwise returns their first request number
// (REQUESTNUM). No row when the user has no such rows.
RowSet getRequestNumReferenceNum(Database &d, const Params &args)
{
    const QString idNum = trimmedArg(args, 0), user = trimmedArg(args, 1);
    const QVariant first = d.scalar(QStringLiteral("SELECT MIN(RequestNum) FROM STATION..tbNurse_StatRequest "
                                                   "WHERE IDNum = ? AND UserID = ? AND IFNULL(ReferenceNum, '') = ''"),
                                    {idNum, user});
    if (!first.isValid() || first.isNull())
        return RowSet::fromRows({trimmedArg(args, 3) == QLatin1String("X") ? QStringLiteral("REFERENCENUM")
                                                                           : QStringLiteral("REQUESTNUM")},
                                {});
    if (trimmedArg(args, 3) != QLatin1String("X"))
        return RowSet::fromRows({QStringLiteral("REQUESTNUM")}, {{first.toString()}});

    Transaction tx(d);
    const QString reference = QString::number(drawRequestCounter(d, QStringLiteral("ReferenceNum")));
    d.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = ? WHERE RequestNum IN "
                             "(SELECT RequestNum FROM STATION..tbNurse_StatRequest WHERE IDNum = ? AND UserID = ? "
                             "AND IFNULL(ReferenceNum, '') = '')"),
              {reference, idNum, user});
    d.execute(QStringLiteral("UPDATE STATION..tbNurse_StatRequest SET ReferenceNum = ? "
                             "WHERE IDNum = ? AND UserID = ? AND IFNULL(ReferenceNum, '') = ''"),
              {reference, idNum, user});
    tx.commit();
    return RowSet::fromRows({QStringLiteral("REFERENCENUM")}, {{reference}});
}

// spNurse_PrintToWard (time, station): the laboratory requests the station sent at that time.
RowSet printToWard(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RequestNum, IDNum, ItemID, Description FROM STATION..tbNurseCommunicationFile "
                                  "WHERE RequestDate = ? AND StationID = ? AND RevenueID = 'LB' ORDER BY RequestNum"),
                   {storedTime(arg(args, 0)), trimmedArg(args, 1)});
}

// One bill line per request of `requests` (RequestNum, IDNum, HospNum, RevenueID, ItemID,
// Quantity, Amount, TransDate, UserID): the admission's daily bill, or a visit's out-patient bill.
void postBillLines(Database &d, const std::vector<QVariantList> &requests)
{
    for (const QVariantList &r : requests) {
        if (isVisit(r[1].toString()))
            d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, "
                                     "ItemID, Quantity, Refnum, Amount, UserID) VALUES (?, ?, ?, ?, 'D', ?, ?, ?, ?, ?)"),
                      {r[2], r[1], r[7], r[3], r[4], r[5], r[0], r[6], r[8]});
        else
            d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                     "Quantity, Refnum, Amount, UserID) VALUES (?, ?, ?, 'D', ?, ?, ?, ?, ?)"),
                      {r[1], r[7], r[3], r[4], r[5], r[0], r[6], r[8]});
    }
}

// The pending requests of the admission to the department not charged yet, written by `by`
// (any user when empty), or those staged with their stat flag (`by` unused): RequestNum, IDNum,
// HospNum, RevenueID, ItemID, Quantity, Amount, RequestDate, RequestBy.
std::vector<QVariantList> unchargedRequests(Database &d, const QString &idNum, const QString &dept, const QString &by,
                                            bool staged = false)
{
    const QString select = QStringLiteral(
        "SELECT C.RequestNum, C.IDNum, C.HospNum, C.RevenueID, C.ItemID, C.Quantity, C.Amount, C.RequestDate, "
        "C.RequestBy FROM STATION..tbNurseCommunicationFile C "
        "WHERE C.IDNum = ? AND C.RevenueID = ? AND IFNULL(C.RecordStatus, '') = '' "
        "AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill B WHERE B.Refnum = C.RequestNum) "
        "AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillOPDailyOut O WHERE O.Refnum = C.RequestNum) ");
    if (staged)
        return d.query(select + QStringLiteral("AND EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest S "
                                               "WHERE S.RequestNum = C.RequestNum) ORDER BY C.RequestNum"),
                       {idNum, dept})
            .readAll();
    if (by.isEmpty())
        return d.query(select + QStringLiteral("ORDER BY C.RequestNum"), {idNum, dept}).readAll();
    return d.query(select + QStringLiteral("AND C.RequestBy = ? ORDER BY C.RequestNum"), {idNum, dept, by}).readAll();
}

// Lab_NurseCharging2 (admission): charges the laboratory requests of the admission that were
// staged with their stat flag and are not charged yet, each in the name of the user who sent it.
RowSet labNurseCharging(Database &d, const Params &args)
{
    const QString idNum = trimmedArg(args, 0);
    Transaction tx(d);
    const std::vector<QVariantList> staged = unchargedRequests(d, idNum, QStringLiteral("LB"), QString(), true);
    postBillLines(d, staged);
    tx.commit();
    return {};
}

// sp_Nurse_Save_XRCharging and its like (admission, user): charges the department's pending
// requests of the admission that the user sent and that are not charged yet, in the user's name,
// and keeps them as the user's department charges.
Procedure departmentCharging(const QString &dept)
{
    return [dept](Database &d, const Params &args) {
        const QString idNum = trimmedArg(args, 0), user = trimmedArg(args, 1);
        Transaction tx(d);
        const std::vector<QVariantList> requests = unchargedRequests(d, idNum, dept, user);
        for (const QVariantList &r : requests)
            d.execute(QStringLiteral("INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RequestNum, "
                                     "RevenueID, ItemID, Quantity, Amount, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, r[1], r[0], r[3], r[4], r[5], r[6], r[7]});
        postBillLines(d, requests);
        tx.commit();
        return RowSet();
    };
}

// sp_Nurse__GetLabStatRequest_RequestNumber (admission, user, reference number): the stat rows
// the user staged for the admission under that reference (none given: those without one).
RowSet getLabStatRequests(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT Stat, SectionID, ExamID, SpecimenID, RequestNum AS REQUESTNUM "
                                  "FROM STATION..tbNurse_StatRequest WHERE IDNum = ? AND UserID = ? "
                                  "AND IFNULL(ReferenceNum, '') = IFNULL(?, '') ORDER BY RequestNum"),
                   {trimmedArg(args, 0), trimmedArg(args, 1), trimmedArg(args, 2)});
}

// Lab_CleanUp_tbLabRequestForm (user): the user's staged form rows go.
RowSet cleanUpLabRequestForm(Database &d, const Params &args)
{
    d.execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = ?"), {trimmedArg(args, 0)});
    return {};
}

// Lab_SaveRequestForm ("NS", exam, specimen, owner, section, nurse, request type, account,
// request number, doctor, time, user): one staged row of the form.
RowSet saveLabRequestForm(Database &d, const Params &args)
{
    d.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (Source, ExamID, SpecimenID, OwnerID, SectionID, "
                             "NurseID, RequestType, AccountNum, RequestNum, DoctorID, RequestDate, UserID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {trimmedArg(args, 0), trimmedArg(args, 1), trimmedArg(args, 2), trimmedArg(args, 3), trimmedArg(args, 4),
               trimmedArg(args, 5), trimmedArg(args, 6), trimmedArg(args, 7), trimmedArg(args, 8), trimmedArg(args, 9),
               storedTime(arg(args, 10)), trimmedArg(args, 11)});
    return {};
}

} // namespace

void registerRequestSendProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_CheckPatientRoom"), checkPatientRoom);
    d.registerProcedure(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), appendNurseLogBook);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"), saveStatRequest);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"), appendBillAdjustInfo);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"), getRequestNumReferenceNum);
    d.registerProcedure(QStringLiteral("STATION..spNurse_PrintToWard"), printToWard);
    d.registerProcedure(QStringLiteral("LABORATORY..Lab_NurseCharging2"), labNurseCharging);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Save_XRCharging"), departmentCharging(QStringLiteral("XR")));
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Save_USCharging"), departmentCharging(QStringLiteral("US")));
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Save_CTCharging"), departmentCharging(QStringLiteral("CT")));
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Save_HSCharging"), departmentCharging(QStringLiteral("HS")));
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"), getLabStatRequests);
    d.registerProcedure(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), cleanUpLabRequestForm);
    d.registerProcedure(QStringLiteral("LABORATORY..Lab_SaveRequestForm"), saveLabRequestForm);
}

} // namespace db
