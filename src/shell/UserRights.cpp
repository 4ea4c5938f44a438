#include "shell/UserRights.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "shell/AppState.h"

#include <QStringList>

namespace shell {

bool RightsTextHas(const QString &rights, const QString &rightCode)
{
    if (rights.size() <= 1)
        return false;
    const QString code = rightCode.trimmed();
    const QStringList parts = rights.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i).trimmed() == code)
            return true;
    return false;
}

QString StoredUserRights(AppState &app, const QString &employeeId)
{
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
    return rs.next() ? rs.text(QStringLiteral("EmployeeRights")) : QString();
}

bool HasUserRight(AppState &app, const QString &rightCode, const QString &employeeId)
{
    QString id = employeeId.trimmed();
    if (id.isEmpty() && app.CurrentUser)
        id = app.CurrentUser->EmployeeCode().trimmed();
    return RightsTextHas(StoredUserRights(app, id), rightCode);
}

} // namespace shell
