#pragma once
// In-house component Halvesto.clsListGeneric: the drug pick list by generic name.

#include "components/DrugList.h"

class QLineEdit;

namespace Halvesto {

class clsListGeneric : public components::DrugList {
public:
    static constexpr const char *ProgId = "Halvesto.clsListGeneric";
    using DrugList::DrugList;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The pick list of the generic names, shown modally through the Ui service with the entry
    // box's text in its search box. The picked generic's code goes into the entry box and is
    // returned; closing the list without a pick empties the box and returns "". A failing read
    // raises db::DbError.
    QString ShowList(QLineEdit *entryBox, bool alternate);
};

} // namespace Halvesto
