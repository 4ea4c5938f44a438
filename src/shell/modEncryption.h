#pragma once
// The sign-in dialogs' password scrambling, with the key and seed of the workstation's settings.

#include "db/Passwords.h"
#include "db/Settings.h"

namespace shell::modEncryption {

// The scrambled form of a typed password, as the sign-in check receives it.
inline QString Scramble(const db::Settings &settings, const QString &text)
{
    return db::Scramble(settings.scrambleKey, text, settings.scrambleSeed);
}

} // namespace shell::modEncryption
