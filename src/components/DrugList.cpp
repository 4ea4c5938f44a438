/*
 * Backs the drug pick lists: database() guards the connection handed in through InitConnection,
 * and every read raises db::DbError when it is missing. pick turns plain text rows into the shared
 * code-search dialog's rows, shows it modally and maps the picked index back to a code. itemsAt
 * and pharmacyLocation supply stock rows and the pharmacy's location.
 */
#include "components/DrugList.h"

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "ui/Ui.h"

namespace components {

db::Database &DrugList::database()
{
    if (!m_db)
        throw db::DbError(QStringLiteral("The drug list has no database connection."));
    return *m_db;
}

QString DrugList::pick(const QString &caption, const QStringList &headers, std::vector<QStringList> rows,
                       const QString &filter)
{
    std::vector<Dernival::frmCodeSearchList::Row> shown;
    // takeFirst removes the code, so the texts after it become the shown cells.
    for (QStringList &r : rows) {
        const QString code = r.takeFirst();
        shown.push_back({code, r});
    }
    // The filter is trimmed before it seeds the search box, and the dialog gets its own object
    // name.
    Dernival::frmCodeSearchList list(caption, headers, shown, filter.trimmed());
    list.setObjectName(QStringLiteral("frmListDrugs"));
    m_env.ui.exec(list);
    // The picked index addresses shown, which matches the caller's row order; with no pick the
    // result is an empty string.
    return list.picked() >= 0 ? shown[size_t(list.picked())].code : QString();
}

std::vector<QStringList> DrugList::itemsAt(const QString &location)
{
    db::RowSet rs = database().query(
        QStringLiteral("SELECT M.ItemID, IFNULL(M.ItemName, ''), IFNULL(M.Description, ''), IFNULL(H.OnHand, 0) "
                       "FROM INVENTORY..tbInvOnHand H JOIN INVENTORY..tbInvMaster M ON M.ItemID = H.ItemID "
                       "WHERE H.LocationID = ? ORDER BY M.ItemName, M.ItemID"),
        {location.trimmed()});
    std::vector<QStringList> rows;
    // Each row is code, name, description and on-hand count as text; a NULL name or description
    // reads as "" and a NULL count as 0.
    while (rs.next())
        rows.push_back({rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString()});
    return rows;
}

QString DrugList::pharmacyLocation()
{
    return database()
        .scalar(QStringLiteral("SELECT IFNULL(LocationID, '') FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'PH'"))
        .toString();
}

} // namespace components
