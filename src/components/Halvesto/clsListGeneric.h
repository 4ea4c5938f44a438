#pragma once
// In-house component Halvesto.clsListGeneric: the drug pick list by generic name.

#include "components/DrugList.h"

namespace Halvesto {

class clsListGeneric : public components::DrugList {
public:
    static constexpr const char *ProgId = "Halvesto.clsListGeneric";
    using DrugList::DrugList;
    QString progId() const override { return QString::fromLatin1(ProgId); }
};

} // namespace Halvesto
