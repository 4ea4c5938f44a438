#pragma once
// In-house component Ebrotta.Labresultviewer: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Ebrotta {

class Labresultviewer : public components::Component {
public:
    static constexpr const char *ProgId = "Ebrotta.Labresultviewer";
    explicit Labresultviewer(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

protected:
    components::ComponentEnv &m_env;
};

} // namespace Ebrotta
