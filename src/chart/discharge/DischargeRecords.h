#pragma once
// The discharge windows' look-ups and writes: the discharge notices and their clearance, the
// discharge order sent to Billing (and its revoke), the checks before a discharge and the room
// transfer. Each runs one statement or procedure with bound values; a failing one rises to the
// caller as db::DbError.

#include "db/Database.h"

#include <QString>

namespace chart {

// ---- discharge notices
// The department's discharge notices, as their list shows them.
db::RowSet DischargeNotices(db::Database &d);
// The notice of one admission with its patient and clearance; no row when it has none.
db::RowSet DischargeNoticePatient(db::Database &d, const QString &idNum);
// Records the department's clearance of the admission for discharge.
void ClearPatientForDischarge(db::Database &d, const QString &idNum, const QString &employee, const QString &remarks);

// ---- the discharge order
// The admission's discharge order on file; no row when none was sent.
db::RowSet DischargeOrder(db::Database &d, const QString &idNum);

struct DischargeOrderEntry {
    QString idNum, approvedBy, sentOn, orderedOn, billUpTo, operationOn;
    QString diagnosis, procedures, medicalFees, remarks;
    QString status; // "S" preliminary, "F" final
    QString patientName, patientType;
};
// Sends (or sends again) the discharge order, in one transaction.
void SendDischargeOrder(db::Database &d, const DischargeOrderEntry &order);
// Billing's revoke of the admission's discharge order, with the approving user and the reason.
void RevokeDischargeOrder(db::Database &d, const QString &idNum, const QString &approvedBy, const QString &reason);

// ---- discharge and room transfer
// The status of the admission's discharge notice ("P" processing sheet printed); false when it
// has none.
bool DischargeNoticeStatus(db::Database &d, const QString &idNum, QString &status);
// The admission still has requests waiting at other departments.
bool HasPendingRequestsOf(db::Database &d, const QString &idNum);
// Moves the admission to the room from the given time, at the room's rate.
void TransferRoom(db::Database &d, const QString &idNum, const QString &room, const QString &when,
                  const QString &approvedBy, double roomRate);

} // namespace chart
