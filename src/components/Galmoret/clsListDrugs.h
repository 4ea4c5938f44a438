#pragma once
// In-house component Galmoret.clsListDrugs: the drug pick list by name.

#include "components/DrugList.h"

class QLineEdit;

namespace Galmoret {

class clsListDrugs : public components::DrugList {
public:
    static constexpr const char *ProgId = "Galmoret.clsListDrugs";
    using DrugList::DrugList;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The pick list of the items the location carries, shown modally through the Ui service with
    // the search text in its search box (matched as typed). Returns the picked item's code, ""
    // when the list is closed without a pick. The callers pass false as the second argument;
    // the list has no other form. A failing read raises db::DbError.
    QString ShowList(const QString &searchText, bool alternate, const QString &location);
    // The same with the entry box's text, the pick (or "") going into the entry box.
    QString ShowList(QLineEdit *entryBox, bool alternate, const QString &location);
    // The same for the pharmacy's items.
    QString ShowList(QLineEdit *entryBox, bool alternate);
};

} // namespace Galmoret
