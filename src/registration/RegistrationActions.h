#pragma once
// The writes of the worklist's action buttons and of the admission request list: revoking,
// discharging and tagging a department registration for admission, and revoking a pending
// admission request. Each is one statement (or procedure) with bound values; the approving user
// is written as the acting user. A failing write rises to the caller as db::DbError.

#include <QString>

namespace db { class Database; }

namespace registration {

// Revokes the admission's department registration unless it is revoked already; true when a
// registration changed.
bool RevokeRegistration(db::Database &d, const QString &idNum, const QString &approvedBy);
// Discharges the active registration of that admission and department number; true when it
// changed.
bool DischargeRegistration(db::Database &d, const QString &caseNumber, const QString &idNum,
                           const QString &approvedBy);
// Sends the out-patient visit to the admitting office as an admission request.
void TagForAdmission(db::Database &d, const QString &hospNum, const QString &idNum, const QString &approvedBy);

// The status of the visit's latest admission request ("" pending, "A" admitted, "R" revoked);
// false when the visit has none.
bool LatestAdmissionRequestStatus(db::Database &d, const QString &visit, QString &status);
// Revokes the visit's pending admission requests; true when one changed.
bool RevokeAdmissionRequest(db::Database &d, const QString &visit);

} // namespace registration
