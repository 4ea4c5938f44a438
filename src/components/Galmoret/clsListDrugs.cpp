/*
 * Three ShowList overloads all end in the text form, which shows the inherited pick list of one
 * location's items. The entry-box forms take their search text from the box and write the pick, or
 * "", back into it.
 */
#include "components/Galmoret/clsListDrugs.h"

#include <QLineEdit>

namespace Galmoret {

QString clsListDrugs::ShowList(const QString &searchText, bool, const QString &location)
{
    return pick(QStringLiteral("List of Drugs and Supplies"),
                {QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("On Hand")},
                itemsAt(location), searchText);
}

QString clsListDrugs::ShowList(QLineEdit *entryBox, bool alternate, const QString &location)
{
    // A null entry box searches with an empty text and receives nothing.
    const QString picked = ShowList(entryBox ? entryBox->text() : QString(), alternate, location);
    if (entryBox)
        entryBox->setText(picked);
    return picked;
}

QString clsListDrugs::ShowList(QLineEdit *entryBox, bool alternate)
{
    // The location comes from the inherited pharmacyLocation.
    return ShowList(entryBox, alternate, pharmacyLocation());
}

} // namespace Galmoret
