/*
 * Maps the settings struct to and from a QSettings store under four keys. load starts from the
 * struct's defaults, so any missing key keeps its default, and save writes the same four keys
 * back.
 */
#include "db/Settings.h"

#include <QSettings>

namespace db {

Settings Settings::load(QSettings &s)
{
    Settings out;
    out.databasePath = s.value(QStringLiteral("database/path"), out.databasePath).toString();
    const QString key = s.value(QStringLiteral("signin/scrambleKey"), out.scrambleKey).toString();
    // A stored empty key would leave sign-in scrambling without a key, so it keeps the default
    // instead.
    if (!key.isEmpty())
        out.scrambleKey = key;
    bool ok = false;
    const int seed = s.value(QStringLiteral("signin/scrambleSeed"), out.scrambleSeed).toInt(&ok);
    // A seed that is not a number, or lies outside one byte (for example 300), keeps the default.
    if (ok && seed >= 0 && seed <= 255)
        out.scrambleSeed = seed;
    out.printToPdfFolder = s.value(QStringLiteral("printing/pdfFolder"), out.printToPdfFolder).toString();
    return out;
}

void Settings::save(QSettings &s) const
{
    s.setValue(QStringLiteral("database/path"), databasePath);
    s.setValue(QStringLiteral("signin/scrambleKey"), scrambleKey);
    s.setValue(QStringLiteral("signin/scrambleSeed"), scrambleSeed);
    s.setValue(QStringLiteral("printing/pdfFolder"), printToPdfFolder);
}

} // namespace db
