#pragma once
// The station requests the department processed and flagged for charging, without widgets: the
// admission's list, and their revoke. A failing read or write raises db::DbError to the caller.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace shell {
class AppState;
struct Approval;
} // namespace shell

namespace charging {

// The admission's requests waiting for the department's charging (Clinical_Area..GetKVForCharging
// with the admission number and the department's main revenue code), read before the call
// returns: tick, code, description, quantity, amount, station, request number, revenue code,
// requesting doctor, processing date.
std::vector<QVariantList> ForChargingRequests(shell::AppState &app, const QString &idNum);

// Revokes each request (its number trimmed) in a transaction of its own, under the approving
// user and the reason of the approval; a failure leaves the requests before it revoked and
// rises. The requests that were not revoked because a charge took them or someone revoked them
// meanwhile are returned, in the order given.
QStringList RevokeForChargingRequests(shell::AppState &app, const QStringList &requestNums,
                                      const shell::Approval &approval);

} // namespace charging
