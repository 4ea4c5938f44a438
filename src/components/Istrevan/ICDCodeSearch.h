#pragma once
// In-house component Istrevan.ICDCodeSearch: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Istrevan {

class ICDCodeSearch : public components::Component {
public:
    static constexpr const char *ProgId = "Istrevan.ICDCodeSearch";
    explicit ICDCodeSearch(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    db::Database *ActiveConnection = nullptr;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Istrevan
