#pragma once
// The four nursing-activity components share one shape: created at start-up with the MTS
// server name, ended with Class_Terminate at shut-down.

#include "components/Component.h"

#include <QString>

namespace Brisune {

class NursingActivity : public components::Component {
public:
    explicit NursingActivity(components::ComponentEnv &env) : m_env(env) {}

    // Ends the component at shut-down.
    void Class_Terminate() { m_terminated = true; }
    bool terminated() const { return m_terminated; }
    QString ServerName;

protected:
    components::ComponentEnv &m_env;

private:
    bool m_terminated = false;
};

} // namespace Brisune
