// The chart's discharge order to Billing (check, send, revoke), the discharge checks (notice
// status, pending requests) and the room transfer of an admission.
//
// An admission has at most one live discharge order: the latest notice row that is not revoked
// ('X'). Sending updates that row or starts one; revoking marks it 'X' and keeps it.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

// The station's "MM/DD/YYYY hh:mm:ss AM/PM" (or ISO) as stored, "yyyy-MM-dd HH:mm:ss"; NULL
// for an empty text. A text that is no date refuses the call.
QVariant storedDateTime(const QString &text, const char *what)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return QVariant();
    for (const char *f : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime when = QDateTime::fromString(t, QString::fromLatin1(f));
        if (when.isValid())
            return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    throw DbError(QStringLiteral("Invalid %1: %2").arg(QString::fromLatin1(what), t));
}

const QString kLiveNotice = QStringLiteral(
    "SELECT rowid AS NoticeRow, RecordStatus, BillUpTo, OperationDate, Procedures, OrderedDate, MedicalFees, "
    "Remarks, FinalDiagnosis, NoticeDate AS Noticedate FROM STATION..tbNurseDischargeNotice "
    "WHERE IDNum = ? AND IFNULL(RecordStatus, '') <> 'X' ORDER BY NoticeDate DESC, rowid DESC LIMIT 1");

// The live discharge order of an admission: RecordStatus, BillUpTo, OperationDate,
// Procedures, OrderedDate, MedicalFees, Remarks, FinalDiagnosis, Noticedate; no row without one.
RowSet checkDcrNotice(Database &d, const Params &args) { return d.query(kLiveNotice, {arg(args, 0).trimmed()}); }

// The thirteen values of the chart's discharge order: admission, approving user, notice time,
// ordered date-time, bill-up-to date, operation date-time, diagnosis, operation procedure,
// medical fees, remarks, status ('S' or 'F'), patient name, patient type ('I' or 'O').
// Refused once Billing has printed the processing sheet.
RowSet sendDcrNotice(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    const QString status = arg(args, 10).trimmed();
    if (status != QLatin1String("S") && status != QLatin1String("F"))
        throw DbError(QStringLiteral("Nurse_SendDcrNotice: invalid status '%1'.").arg(status));
    const QString user = arg(args, 1).trimmed();
    const QVariant noticeDate = storedDateTime(arg(args, 2), "notice date");
    const QVariant ordered = storedDateTime(arg(args, 3), "ordered date");
    const QVariant billUpTo = storedDateTime(arg(args, 4), "bill-up-to date");
    const QVariant operation = storedDateTime(arg(args, 5), "operation date");
    const QString procedures = arg(args, 7);

    Transaction tx(d);
    RowSet patient = d.query(QStringLiteral("SELECT HospNum, RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ? "
                                            "UNION ALL SELECT HospNum, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient "
                                            "WHERE IDNum = ?"),
                             {idNum, idNum});
    if (!patient.next())
        throw DbError(QStringLiteral("Admission %1 does not exist.").arg(idNum));
    const QString hospNum = patient.text(QStringLiteral("HospNum"));
    const QString room = patient.text(QStringLiteral("RoomID"));
    const QVariant nurse = d.scalar(QStringLiteral("SELECT IFNULL(LastName, '') || ', ' || IFNULL(FirstName, '') "
                                                   "FROM PASSWORD..tbpasswordmain WHERE EmployeeID = ?"),
                                    {user});
    const QString nurseName = nurse.isValid() && !nurse.isNull() ? nurse.toString() : user;

    RowSet live = d.query(kLiveNotice, {idNum});
    // An order without an operation keeps no operation date.
    const QVariant operationDate = procedures.trimmed().isEmpty() ? QVariant() : operation;
    const Params values = {hospNum,     room,       status,     noticeDate, ordered,          nurseName,
                           arg(args, 9), billUpTo,  operationDate, procedures, arg(args, 8), arg(args, 6),
                           arg(args, 11).trimmed(), arg(args, 12).trimmed(), user};
    if (live.next()) {
        if (live.text(QStringLiteral("RecordStatus")).trimmed() == QLatin1String("P"))
            throw DbError(QStringLiteral("Billing has already printed the processing sheet of admission %1.").arg(idNum));
        Params update = values;
        update << live.value(QStringLiteral("NoticeRow"));
        d.execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET HospNum = ?, RoomID = ?, RecordStatus = ?, "
                                 "NoticeDate = ?, OrderedDate = ?, DischargeNurse = ?, Remarks = ?, BillUpTo = ?, "
                                 "OperationDate = ?, Procedures = ?, MedicalFees = ?, FinalDiagnosis = ?, "
                                 "PatientName = ?, PatientType = ?, UserID = ? WHERE rowid = ?"),
                  update);
    } else {
        Params insert = {idNum};
        insert << values;
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                                 "NoticeDate, OrderedDate, DischargeNurse, Remarks, BillUpTo, OperationDate, Procedures, "
                                 "MedicalFees, FinalDiagnosis, PatientName, PatientType, UserID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  insert);
    }
    tx.commit();
    return RowSet::fromRows({}, {});
}

// Withdraws the live discharge order of an admission (admission, user, reason); refused when
// there is none.
RowSet revokeHBPS(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    Transaction tx(d);
    RowSet live = d.query(kLiveNotice, {idNum});
    if (!live.next())
        throw DbError(QStringLiteral("Admission %1 has no discharge order to revoke.").arg(idNum));
    d.execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'X', RevokedBy = ?, "
                             "RevokeDate = GETDATE(), RevokeRemarks = ? WHERE rowid = ?"),
              {arg(args, 1).trimmed(), arg(args, 2), live.value(QStringLiteral("NoticeRow"))});
    tx.commit();
    return RowSet::fromRows({}, {});
}

// The live discharge notice of an admission with its RecordStatus; no row without one.
RowSet checkDischargeNotice(Database &d, const Params &args) { return checkDcrNotice(d, args); }

// One row per pending request (status blank or NULL) of the admission, to any department.
RowSet listPendingRequest(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RequestNum, RevenueID, ItemID, Description, RequestDate "
                                  "FROM STATION..tbNurseCommunicationFile "
                                  "WHERE IDNum = ? AND IFNULL(RecordStatus, '') = '' ORDER BY RequestDate, RequestNum"),
                   {arg(args, 0).trimmed()});
}

// Moves an admission to another room: admission, new room, transfer date-time, approving user,
// the new room's rate, transfer flag. Refused for an unknown or discharged admission, an unknown
// room or the room the patient is in.
RowSet roomTransfer(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    const QString room = arg(args, 1).trimmed();
    const QVariant when = storedDateTime(arg(args, 2), "transfer date");
    Transaction tx(d);
    RowSet admission = d.query(QStringLiteral("SELECT RoomID, DcrDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                               {idNum});
    if (!admission.next())
        throw DbError(QStringLiteral("Admission %1 does not exist.").arg(idNum));
    if (!admission.text(QStringLiteral("DcrDate")).isEmpty())
        throw DbError(QStringLiteral("Admission %1 has already been discharged.").arg(idNum));
    const QString oldRoom = admission.text(QStringLiteral("RoomID"));
    const QVariant known = d.scalar(QStringLiteral("SELECT RoomID FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {room});
    if (!known.isValid())
        throw DbError(QStringLiteral("Room %1 does not exist.").arg(room));
    if (oldRoom.trimmed() == room)
        throw DbError(QStringLiteral("The patient is already in room %1.").arg(room));
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientRoomTransfer (IDNum, FromRoomID, ToRoomID, "
                             "TransferDate, UserID, RoomRate, Flag, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {idNum, oldRoom, room, when, arg(args, 3).trimmed(), args.value(4).toDouble(), arg(args, 5)});
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = ?"), {room, idNum});
    tx.commit();
    return RowSet::fromRows({}, {});
}

} // namespace

void registerDischargeOrderProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_CheckDcrNotice"), checkDcrNotice);
    d.registerProcedure(QStringLiteral("STATION..Nurse_SendDcrNotice"), sendDcrNotice);
    d.registerProcedure(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), revokeHBPS);
    d.registerProcedure(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), checkDischargeNotice);
    d.registerProcedure(QStringLiteral("STATION..List_PendingRequest"), listPendingRequest);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"), roomTransfer);
}

} // namespace db
