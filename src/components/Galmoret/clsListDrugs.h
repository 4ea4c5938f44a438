#pragma once
// In-house component Galmoret.clsListDrugs: the drug pick list by name.

#include "components/DrugList.h"

namespace Galmoret {

class clsListDrugs : public components::DrugList {
public:
    static constexpr const char *ProgId = "Galmoret.clsListDrugs";
    using DrugList::DrugList;
    QString progId() const override { return QString::fromLatin1(ProgId); }
};

} // namespace Galmoret
