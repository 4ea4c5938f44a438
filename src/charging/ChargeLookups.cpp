/*
 * Single database reads for the charging entry window, each sent through app.db().
 * Check_LocationID also writes RevenueLocationID into the shared AppState when it succeeds.
 * MarkUps reformats the factor column and returns an in-memory RowSet.
 */
#include "charging/ChargeLookups.h"

#include "charging/ChargeSave.h"

#include "shell/AppState.h"
#include "shell/PatientLookups.h"

namespace charging {

bool Check_LocationID(shell::AppState &app, const QString &department)
{
    // IFNULL turns a NULL location into empty text, so NULL and empty both give false below.
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT IFNULL(LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?"),
        {department.trimmed()});
    if (!rs.next())
        return false;
    const QString location = rs.text(QStringLiteral("LocationID"));
    if (location.isEmpty())
        return false;
    // This is written only on success, so a failed check keeps the earlier location.
    app.RevenueLocationID = location;
    return true;
}

QString PriceClass(shell::AppState &app, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // A number that is not a visit returns "I" without reading any classification.
    if (!IsVisitNumber(id))
        return QStringLiteral("I");
    return shell::GetOPDClassification(app, id) == QLatin1String("A") ? QStringLiteral("O") : QStringLiteral("I");
}

std::vector<PackageComponent> PackageComponents(shell::AppState &app, const QString &packageCode,
                                                const QString &priceClass)
{
    db::RowSet rs = app.db().call(QStringLiteral("CLINICAL_AREA..KVGet_ADMPackage_Items"),
                                  {packageCode.trimmed(), 12, priceClass});
    // By position: 1 code, 2 department, 3 description, 4 quantity, 5 unit price, 6 location.
    std::vector<PackageComponent> components;
    auto text = [&rs](int i) { return rs.value(i).toString().trimmed(); };
    while (rs.next())
        components.push_back({text(1), text(2), text(3), text(4), text(5), text(6)});
    return components;
}

db::RowSet MarkUps(shell::AppState &app)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT MarkUpID, MarkUpName, MarkUp FROM CLINICAL_AREA..tbKVMarkUp "
                                                  "ORDER BY MarkUpID"));
    std::vector<QVariantList> rows;
    while (rs.next()) {
        const QVariant factor = rs.value(2);
        rows.push_back({rs.value(0), rs.value(1),
                        factor.isNull() ? QString() : QString::number(factor.toDouble(), 'g', 15).left(10)});
    }
    // The rebuilt rows keep the column names, so callers read them by name as from a query.
    return db::RowSet::fromRows({QStringLiteral("MarkUpID"), QStringLiteral("MarkUpName"), QStringLiteral("MarkUp")},
                                std::move(rows));
}

db::RowSet ChargesEntered(shell::AppState &app, const QString &hospNum, const QString &idNum, const QString &department)
{
    return app.db().call(QStringLiteral("STATION..List_All_KVCharges"), {hospNum, idNum, department});
}

} // namespace charging
