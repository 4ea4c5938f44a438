#pragma once
// Revoking a request still pending, without widgets: the status tab's double click asks and
// approves, then hands the request here.

#include <QString>

namespace shell { class AppState; }

namespace chart {

struct RevokeOutcome {
    bool revoked = false;
    // Why nothing changed, as the status check says it ("" when revoked, or when the request
    // is not found).
    QString refusal;
};

// In one transaction: checks again that the request is this station's and still pending (it may
// have been processed or revoked since the list was read), then revokes it
// (STATION..sp_Nurse_Revoke_Request: status "R", the approver as RevokeBy, the server time, the
// reason). A request that is no longer pending is left as it is and its refusal returned.
RevokeOutcome RevokePendingRequest(shell::AppState &app, const QString &requestNum, const QString &approver,
                                   const QString &reason);

} // namespace chart
