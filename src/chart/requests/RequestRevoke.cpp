/*
 * Revokes one pending request inside a single transaction. The refusal check runs before the
 * procedure and again when no row was revoked, so the caller learns why. The commit happens only
 * after a positive Revoked count.
 */
#include "chart/requests/RequestRevoke.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"

namespace chart {

RevokeOutcome RevokePendingRequest(shell::AppState &app, const QString &requestNum, const QString &approver,
                                   const QString &reason)
{
    RevokeOutcome outcome;
    const QString number = requestNum.trimmed();
    db::Transaction tx(app.db());
    outcome.refusal = shell::RequestRevokeRefusal(app, number);
    if (!outcome.refusal.isEmpty())
        return outcome;
    db::RowSet rs =
        app.db().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {number, approver, reason});
    // A missing row or a count of 0 both mean nothing was revoked.
    outcome.revoked = rs.next() && rs.value(QStringLiteral("Revoked")).toInt() > 0;
    if (!outcome.revoked) {
        // Taken by the department between the check and the write.
        outcome.refusal = shell::RequestRevokeRefusal(app, number);
        return outcome;
    }
    tx.commit();
    return outcome;
}

} // namespace chart
