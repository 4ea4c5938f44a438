#pragma once
// Sign-in passwords. The sign-in check receives the scrambled form of the typed password;
// the database keeps only an Argon2id hash of that form.

#include <QString>

namespace db {

// The sign-in dialogs' scrambling: the seed as two hex digits, then per character
// ((code + previous) mod 255) xor the key letter, as two hex digits padded with a blank.
QString Scramble(const QString &key, const QString &text, int seed);

// Argon2id hash string of a scrambled password (libsodium crypto_pwhash_str).
QString hashPassword(const QString &scrambled, bool minimumCost = false);
bool verifyPassword(const QString &hash, const QString &scrambled);

// The access code that opens the user-rights editor is kept only as an Argon2id hash.
// The typed code is trimmed and upper-cased before it is compared. An empty stored hash
// means the demo hospital's default code.
QString defaultRightsAccessCodeHash();
QString hashRightsAccessCode(const QString &code);
bool verifyRightsAccessCode(const QString &storedHash, const QString &typed);

} // namespace db
