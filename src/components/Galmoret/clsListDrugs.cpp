#include "components/Galmoret/clsListDrugs.h"

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace Galmoret {

void clsListDrugs::ShowList(QLineEdit *entryBox, bool, QString &location)
{
    if (!connection())
        throw db::DbError(QStringLiteral("The drug list has no database connection."));
    db::RowSet rs = connection()->query(
        QStringLiteral("SELECT M.ItemID, IFNULL(M.ItemName, ''), IFNULL(M.Description, ''), IFNULL(H.OnHand, 0) "
                       "FROM INVENTORY..tbInvOnHand H JOIN INVENTORY..tbInvMaster M ON M.ItemID = H.ItemID "
                       "WHERE H.LocationID = ? ORDER BY M.ItemName, M.ItemID"),
        {location.trimmed()});
    std::vector<Dernival::frmCodeSearchList::Row> rows;
    while (rs.next())
        rows.push_back({rs.value(0).toString(),
                        {rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString()}});
    Dernival::frmCodeSearchList list(QStringLiteral("List of Drugs and Supplies"),
                                     {QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Description"),
                                      QStringLiteral("On Hand")},
                                     rows, entryBox ? entryBox->text().trimmed() : QString());
    list.setObjectName(QStringLiteral("frmListDrugs"));
    m_env.ui.exec(list);
    const int picked = list.picked();
    if (entryBox)
        entryBox->setText(picked >= 0 ? rows[size_t(picked)].code : QString());
}

} // namespace Galmoret
