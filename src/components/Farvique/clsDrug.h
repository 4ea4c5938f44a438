#pragma once
// In-house component Farvique.clsDrug: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Farvique {

class clsDrug : public components::Component {
public:
    static constexpr const char *ProgId = "Farvique.clsDrug";
    explicit clsDrug(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // Keeps the connection for later calls; true when it can be used.
    bool InitConnect(db::Database &connection) { m_db = &connection; return true; }
    db::Database *connection() const { return m_db; }

private:
    db::Database *m_db = nullptr;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Farvique
