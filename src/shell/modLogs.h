#pragma once
// The department's two logs on the shared connection: the station log of audited actions and
// the error log of failed checks. The time stamp is the server's clock; the host is this
// workstation's name.

#include <QString>

namespace shell {

class AppState;

// The module name the shared checks write into the error log.
inline QString errorLogModule() { return QStringLiteral("Pemberlo"); }
// The source a check writes into the error log: its name followed by " (fn)".
inline QString errorLogSource(const QString &functionName) { return functionName + QStringLiteral(" (fn)"); }

// Records an audited action in STATION..tbStationLogs. Never fails: when the row cannot be
// written nothing is logged, nothing is said and the caller goes on.
void WriteStationLog(AppState &app, const QString &idNum, const QString &remarks, const QString &userId,
                     const QString &stationId);
// The same row as part of the caller's write: a failing write raises db::DbError, so the action
// and its log row land together or not at all.
void AppendStationLog(AppState &app, const QString &idNum, const QString &remarks, const QString &userId,
                      const QString &stationId);

// Records a failure in STATION..tbNurseErrLog, the message stored exactly as given.
// A failing write raises db::DbError to the caller.
void WriteErrorLog(AppState &app, const QString &moduleName, const QString &userId, const QString &message,
                   const QString &source);

} // namespace shell
