#pragma once
// In-house component Brisune.clsRequest: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Brisune {

class clsRequest : public components::Component {
public:
    static constexpr const char *ProgId = "Brisune.clsRequest";
    explicit clsRequest(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // Ends the component at shut-down.
    void Class_Terminate() { m_terminated = true; }
    bool terminated() const { return m_terminated; }
    QString ServerName;

private:
    bool m_terminated = false;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Brisune
