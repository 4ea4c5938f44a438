#pragma once
// In-house component Dernival.clsCodeSearch: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Dernival {

class clsCodeSearch : public components::Component {
public:
    static constexpr const char *ProgId = "Dernival.clsCodeSearch";
    explicit clsCodeSearch(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    QString MTS_Server;
    bool SearchMode = false;
    void Initialize_Classes() { m_initialised = true; }
    db::Database *Connection = nullptr;
    QString CompanyName;
    bool initialised() const { return m_initialised; }

private:
    bool m_initialised = false;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Dernival
