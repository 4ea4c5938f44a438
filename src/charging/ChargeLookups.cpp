#include "charging/ChargeLookups.h"

#include "shell/AppState.h"
#include "shell/PatientLookups.h"

namespace charging {

bool Check_LocationID(shell::AppState &app, const QString &department)
{
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT IFNULL(LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?"),
        {department.trimmed()});
    if (!rs.next())
        return false;
    const QString location = rs.text(QStringLiteral("LocationID"));
    if (location.isEmpty())
        return false;
    app.RevenueLocationID = location;
    return true;
}

QString PriceClass(shell::AppState &app, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (!id.endsWith(QLatin1Char('B')))
        return QStringLiteral("I");
    return shell::GetOPDClassification(app, id) == QLatin1String("A") ? QStringLiteral("O") : QStringLiteral("I");
}

db::RowSet ChargesEntered(shell::AppState &app, const QString &hospNum, const QString &idNum, const QString &department)
{
    return app.db().call(QStringLiteral("STATION..List_All_KVCharges"), {hospNum, idNum, department});
}

} // namespace charging
