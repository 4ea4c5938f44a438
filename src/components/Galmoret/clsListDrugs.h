#pragma once
// In-house component Galmoret.clsListDrugs: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Galmoret {

class clsListDrugs : public components::Component {
public:
    static constexpr const char *ProgId = "Galmoret.clsListDrugs";
    explicit clsListDrugs(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    bool InitConnection(db::Database &connection) { m_db = &connection; return true; }
    // False: the list offers drugs and supplies alike.
    bool DrugsORCSR = true;
    db::Database *connection() const { return m_db; }

private:
    db::Database *m_db = nullptr;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Galmoret
