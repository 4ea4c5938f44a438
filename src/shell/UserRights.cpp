/*
 * Reads, tests and stores the per-employee rights texts and the access code of the rights editor's
 * gate. HasUserRight resolves the employee, falling back to the logged-in user, fetches the text
 * with StoredUserRights and tests it with RightsTextHas. The editor lists rights and users through
 * RightsList and SearchRightsUsers and writes through SaveUserRights. Both writers put their write
 * and the station-log line in one transaction and commit only after the log line, so a throw from
 * either leaves the transaction uncommitted.
 */
#include "shell/UserRights.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Passwords.h"
#include "shell/AppState.h"
#include "shell/modLogs.h"

#include <QStringList>

namespace shell {

bool RightsTextHas(const QString &rights, const QString &rightCode)
{
    // A text of zero or one character cannot hold a bar followed by a code.
    if (rights.size() <= 1)
        return false;
    const QString code = rightCode.trimmed();
    const QStringList parts = rights.split(QLatin1Char('|'));
    // Starting at index 1 skips the text before the first bar. For example, "|20|5" splits into
    // "", "20", "5", so code 20 is found; in "20|5" the 20 is element 0 and only 5 counts.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i).trimmed() == code)
            return true;
    return false;
}

QString StoredUserRights(AppState &app, const QString &employeeId)
{
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
    // With no row the text is empty, and RightsTextHas then reports no right.
    return rs.next() ? rs.text(QStringLiteral("EmployeeRights")) : QString();
}

bool HasUserRight(AppState &app, const QString &rightCode, const QString &employeeId)
{
    QString id = employeeId.trimmed();
    // When the ID is blank and nobody is logged in, the query runs with an empty ID.
    if (id.isEmpty() && app.CurrentUser)
        id = app.CurrentUser->EmployeeCode().trimmed();
    return RightsTextHas(StoredUserRights(app, id), rightCode);
}

std::vector<RightEntry> RightsList(db::Database &d)
{
    std::vector<RightEntry> out;
    db::RowSet rs = d.query(QStringLiteral("Select Description,ItemID From  STATION..tbNurseUserSettings Where Status = 'A'"));
    while (rs.next())
        out.push_back({rs.text(QStringLiteral("ItemID")), rs.text(QStringLiteral("Description"))});
    return out;
}

std::vector<QVariantList> SearchRightsUsers(db::Database &d, const QString &departmentCode, const QString &typed)
{
    return d.call(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {departmentCode.trimmed(), typed}).readAll();
}

void SaveUserRights(AppState &app, const QString &employeeId, const QString &rights)
{
    // The log records an empty "by" when nobody is logged in.
    const QString by = app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString();
    const QString employee = employeeId.trimmed();
    db::Transaction tx(app.db());
    app.db().call(QStringLiteral("STATION..spNurse_SaveUserRights"), {employee, rights, by});
    AppendStationLog(app, QStringLiteral("System"),
                     QStringLiteral("Update User Rights of %1: %2")
                         .arg(employee, rights.isEmpty() ? QStringLiteral("none") : rights),
                     by, app.DepartmentCode);
    tx.commit();
}

bool IsRightsAccessCode(db::Database &d, const QString &typed)
{
    // Only one row is read; ChangeRightsAccessCode keeps the table at one row by deleting before
    // it inserts.
    const QVariant stored = d.scalar(QStringLiteral("SELECT CodeHash FROM STATION..tbKVRightsAccessCode LIMIT 1"));
    return db::verifyRightsAccessCode(stored.toString(), typed);
}

void ChangeRightsAccessCode(AppState &app, const QString &code)
{
    // Checked before the transaction starts, so an empty code never touches the table.
    if (code.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("The access code must not be empty."));
    const QString by = app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString();
    db::Database &d = app.db();
    db::Transaction tx(d);
    // Every row is deleted first, so after the insert the table holds exactly one hash.
    d.execute(QStringLiteral("DELETE FROM STATION..tbKVRightsAccessCode"));
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVRightsAccessCode (CodeHash, UpdatedBy, UpdatedOn) "
                             "VALUES (?, ?, GETDATE())"),
              {db::hashRightsAccessCode(code), by});
    AppendStationLog(app, QStringLiteral("System"), QStringLiteral("Change User Rights Access Code"), by,
                     app.DepartmentCode);
    tx.commit();
}

} // namespace shell
