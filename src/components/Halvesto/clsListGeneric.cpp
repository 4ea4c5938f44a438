/*
 * Reads every generic name, ordered by name and then code, and shows them in the inherited pick
 * list, seeded with the entry box's text. The pick is written back to the box and returned.
 */
#include "components/Halvesto/clsListGeneric.h"

#include "db/Database.h"

#include <QLineEdit>

namespace Halvesto {

QString clsListGeneric::ShowList(QLineEdit *entryBox, bool)
{
    db::RowSet rs = database().query(
        QStringLiteral("SELECT GenericID, IFNULL(GenericName, ''), IFNULL(ClassificationName, '') "
                       "FROM INVENTORY..tbInvGeneric ORDER BY GenericName, GenericID"));
    // All rows are collected before the list opens, because pick takes them as a whole.
    std::vector<QStringList> rows;
    while (rs.next())
        rows.push_back({rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString()});
    const QString picked = pick(QStringLiteral("List of Generic Names"),
                                {QStringLiteral("Code"), QStringLiteral("Generic Name"), QStringLiteral("Classification")},
                                std::move(rows), entryBox ? entryBox->text() : QString());
    // The box is written even when the pick is "", which clears it.
    if (entryBox)
        entryBox->setText(picked);
    return picked;
}

} // namespace Halvesto
