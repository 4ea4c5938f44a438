#pragma once
// In-house component Jorvessa.KeyPress: the members its callers use, on our database.

#include "components/Component.h"

#include <QString>

namespace db { class Database; }

namespace Jorvessa {

class KeyPress : public components::Component {
public:
    static constexpr const char *ProgId = "Jorvessa.KeyPress";
    explicit KeyPress(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The key upper-cased when it is a lower-case letter.
    static int AllUppers(int key) { return (key >= 0x61 && key <= 0x7A) ? key - 0x20 : key; }
    // True for the digits, the decimal point and the control keys (backspace).
    static bool IsNumber(int key) { return (key >= 0x30 && key <= 0x39) || key == 0x2E || key < 0x20; }
protected:
    components::ComponentEnv &m_env;
};

} // namespace Jorvessa
