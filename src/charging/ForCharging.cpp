/*
 * Reads an admission's requests flagged for charging and revokes chosen ones through stored
 * procedures.
 */
#include "charging/ForCharging.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/Approval.h"

namespace charging {

std::vector<QVariantList> ForChargingRequests(shell::AppState &app, const QString &idNum)
{
    // readAll collects every row before the result set goes.
    return app.db()
        .call(QStringLiteral("Clinical_Area..GetKVForCharging"), {idNum, app.Parameters.MainRevenueID()})
        .readAll();
}

QStringList RevokeForChargingRequests(shell::AppState &app, const QStringList &requestNums,
                                      const shell::Approval &approval)
{
    QStringList notRevoked;
    for (const QString &request : requestNums) {
        // Each request gets its own transaction, so the revokes committed before a failure stay
        // committed.
        db::Transaction tx(app.db());
        db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"),
                                      {request.trimmed(), approval.userId, approval.remarks,
                                       QStringLiteral("FORCHARGING")});
        // A request counts as revoked only when the procedure's first row has a first value above
        // 0.
        const bool revoked = rs.next() && rs.value(0).toInt() > 0;
        // The result set is released before the commit.
        rs = db::RowSet();
        tx.commit();
        if (!revoked)
            notRevoked << request.trimmed();
    }
    return notRevoked;
}

} // namespace charging
