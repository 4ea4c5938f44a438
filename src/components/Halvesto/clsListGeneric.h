#pragma once
// In-house component Halvesto.clsListGeneric: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Halvesto {

class clsListGeneric : public components::Component {
public:
    static constexpr const char *ProgId = "Halvesto.clsListGeneric";
    explicit clsListGeneric(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    bool InitConnection(db::Database &connection) { m_db = &connection; return true; }
    bool DrugsORCSR = true;
    db::Database *connection() const { return m_db; }

private:
    db::Database *m_db = nullptr;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Halvesto
