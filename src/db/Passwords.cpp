/*
 * Turns typed sign-in text into the dialogs' scrambled hex form and stores or checks that form,
 * and the rights editor's access code, as libsodium Argon2id hash strings. Every call into
 * libsodium first runs ensureSodium. The access-code functions trim and upper-case the code and
 * send it straight to hashing, with no scrambling, so hashing and checking must normalise it the
 * same way.
 */
#include "db/Passwords.h"

#include "db/Database.h"

#include <sodium.h>

namespace db {

namespace {

// Code of a character in the Windows ANSI code page (1252); characters outside it become "?".
int ansiCode(QChar c)
{
    const ushort u = c.unicode();
    // ASCII and 0xA0..0xFF keep their Unicode value as the code, so 'A' gives 65.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    static const ushort high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // A character found at index i of the table gets code 0x80 + i. Zero entries are slots with no
    // character.
    for (int i = 0; i < 32; ++i)
        if (high[i] != 0 && high[i] == u)
            return 0x80 + i;
    // Anything else, such as a CJK character, becomes 63 ('?').
    return '?';
}

QString hex2(int value, QChar pad)
{
    // Blank padding gives " 5" for 5, and zero padding gives "05". Values up to 0xFF always come
    // out as two characters.
    return QString::number(value, 16).toUpper().rightJustified(2, pad);
}

void ensureSodium()
{
    // libsodium returns 1 when it is already initialised, so only a negative result is an error.
    if (sodium_init() < 0)
        throw DbError(QStringLiteral("The password library could not be initialised."));
}

} // namespace

QString Scramble(const QString &key, const QString &text, int seed)
{
    // Worked example: seed 0x1A3 gives "A3" and previous 163. Text "A" (65) gives (65 + 163) % 255
    // = 228 = 0xE4. Key "B" (66) then gives 0xE4 ^ 0x42 = 0xA6, so the output is "A3A6".
    QString out = hex2(seed & 0xFF, QLatin1Char('0'));
    int previous = seed & 0xFF;
    int keyPos = 0;
    const int keyLen = int(key.size());
    for (QChar c : text) {
        int value = (ansiCode(c) + previous) % 255;
        if (keyLen > 0) {
            // keyPos cycles 1..keyLen. With a key of 2 letters it goes 1, 2, 1, 2… An empty key
            // leaves the values un-xored.
            keyPos = keyPos < keyLen ? keyPos + 1 : 1;
            value ^= ansiCode(key.at(keyPos - 1));
        }
        out += hex2(value, QLatin1Char(' '));
        previous = value;
    }
    return out;
}

QString hashPassword(const QString &scrambled, bool minimumCost)
{
    ensureSodium();
    const QByteArray pw = scrambled.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // minimumCost picks libsodium's lowest work and memory limits. Any non-zero result is reported
    // as lack of memory.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError(QStringLiteral("Out of memory while hashing a password."));
    // The hash string is ASCII, so a Latin-1 conversion keeps it unchanged.
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &hash, const QString &scrambled)
{
    // An empty hash never matches, and libsodium is not called for it.
    if (hash.isEmpty())
        return false;
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = scrambled.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

QString defaultRightsAccessCodeHash()
{
    return QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$D435Q/kl/73VPQ7V+qCbyQ$"
                          "2KOOjDW1oUl4dowymKVPr9wSygKqyqF/lvVgm+qHcPQ");
}

QString hashRightsAccessCode(const QString &code) { return hashPassword(code.trimmed().toUpper()); }

bool verifyRightsAccessCode(const QString &storedHash, const QString &typed)
{
    // An empty stored hash falls back to the fixed default hash.
    const QString hash = storedHash.isEmpty() ? defaultRightsAccessCodeHash() : storedHash;
    return verifyPassword(hash, typed.trimmed().toUpper());
}

} // namespace db
