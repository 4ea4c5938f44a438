/*
 * Thin wrappers over stored procedures for the discharge windows. Each one names its procedure,
 * binds its arguments in order, and returns the row set for look-ups or nothing for writes.
 * SendDischargeOrder is the only one that opens a transaction.
 */
#include "chart/discharge/DischargeRecords.h"

namespace chart {

db::RowSet DischargeNotices(db::Database &d) { return d.call(QStringLiteral("STATION..spKV_LoadDischargeNotice"), {}); }

db::RowSet DischargeNoticePatient(db::Database &d, const QString &idNum)
{
    return d.call(QStringLiteral("STATION..spKV_LoadDischargeNoticePatient"), {idNum});
}

void ClearPatientForDischarge(db::Database &d, const QString &idNum, const QString &employee, const QString &remarks)
{
    d.call(QStringLiteral("STATION..spKV_ClearPatientForDischarge"), {idNum, employee, remarks});
}

db::RowSet DischargeOrder(db::Database &d, const QString &idNum)
{
    // The admission number is trimmed here and in the revoke, but is passed as given to the notice
    // look-ups, the clearance and the room transfer.
    return d.call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {idNum.trimmed()});
}

void SendDischargeOrder(db::Database &d, const DischargeOrderEntry &o)
{
    // The single send runs inside the transaction; if the call throws, commit is never reached.
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
           {o.idNum, o.approvedBy, o.sentOn, o.orderedOn, o.billUpTo, o.operationOn, o.diagnosis, o.procedures,
            o.medicalFees, o.remarks, o.status, o.patientName, o.patientType});
    tx.commit();
}

void RevokeDischargeOrder(db::Database &d, const QString &idNum, const QString &approvedBy, const QString &reason)
{
    d.call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), {idNum.trimmed(), approvedBy, reason});
}

bool DischargeNoticeStatus(db::Database &d, const QString &idNum, QString &status)
{
    db::RowSet notice = d.call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {idNum});
    // Only the first row is read; with no row, status is left untouched and false is returned.
    if (!notice.next())
        return false;
    status = notice.text(QStringLiteral("RecordStatus"));
    return true;
}

bool HasPendingRequestsOf(db::Database &d, const QString &idNum)
{
    // The answer comes only from whether a first row exists; no row is read.
    return d.call(QStringLiteral("STATION..List_PendingRequest"), {idNum}).next();
}

void TransferRoom(db::Database &d, const QString &idNum, const QString &room, const QString &when,
                  const QString &approvedBy, double roomRate)
{
    // The rate is bound as a number, followed by the fixed text "0".
    d.call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"), {idNum, room, when, approvedBy, roomRate, QStringLiteral("0")});
}

} // namespace chart
