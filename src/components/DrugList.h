#pragma once
// The two drug pick lists (by name and by generic name) share one shape: a connection handed
// in at start-up and the drugs-or-supplies switch.

#include "components/Component.h"

namespace db { class Database; }

namespace components {

class DrugList : public Component {
public:
    explicit DrugList(ComponentEnv &env) : m_env(env) {}

    bool InitConnection(db::Database &connection)
    {
        m_db = &connection;
        return true;
    }
    // False: the list offers drugs and supplies alike.
    bool DrugsORCSR = true;
    db::Database *connection() const { return m_db; }

protected:
    ComponentEnv &m_env;

private:
    db::Database *m_db = nullptr;
};

} // namespace components
