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
    // the entry box's text in its search box (matched as typed). The picked item's code goes into
    // the entry box; closing the list without a pick empties it. The callers pass false as the
    // second argument; the list has no other form. A failing read raises db::DbError.
    void ShowList(QLineEdit *entryBox, bool alternate, QString &location);
};

} // namespace Galmoret
