/*
 * Writes rows into the station log and the error log through the application's shared database
 * connection, each value bound to a placeholder. WriteStationLog wraps AppendStationLog and
 * swallows any std::exception it raises. The other two functions let a failing write reach their
 * caller.
 */
#include "shell/modLogs.h"

#include "db/Database.h"
#include "shell/AppState.h"

#include <QSysInfo>

#include <exception>

namespace shell {

void AppendStationLog(AppState &app, const QString &idNum, const QString &remarks, const QString &userId,
                      const QString &stationId)
{
    // Values bind to the placeholders in list order, so the list must follow the column order
    // Idnum, Remarks, UserID, HostName, StationID.
    app.db().execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, TransDate, Remarks, UserID, "
                                    "HostName, StationID) VALUES (?, GETDATE(), ?, ?, ?, ?)"),
                     {idNum, remarks, userId, QSysInfo::machineHostName(), stationId});
}

void WriteStationLog(AppState &app, const QString &idNum, const QString &remarks, const QString &userId,
                     const QString &stationId)
{
    try {
        AppendStationLog(app, idNum, remarks, userId, stationId);
    } catch (const std::exception &) {
        // The log is best effort: the action it records has happened either way.
    }
}

void WriteErrorLog(AppState &app, const QString &moduleName, const QString &userId, const QString &message,
                   const QString &source)
{
    // Here the host name is the second value, matching HostName's place in the column list, and
    // ErrSource is bound last.
    app.db().execute(QStringLiteral("INSERT INTO STATION..tbNurseErrLog (ModuleName, HostName, UserID, "
                                    "ErrMessage, Transdate, ErrSource) VALUES (?, ?, ?, ?, GETDATE(), ?)"),
                     {moduleName, QSysInfo::machineHostName(), userId, message, source});
}

} // namespace shell
