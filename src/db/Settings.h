#pragma once
// The workstation's settings: where the database is and the few values that must not be
// literals in the code. Read from the per-user settings file; every value has a default.

#include <QString>

class QSettings;

namespace db {

struct Settings {
    // The database file; empty means the demo database beside the program.
    QString databasePath;
    // Key (13 upper-case letters) and seed (one byte) of the sign-in password scrambling.
    QString scrambleKey = QStringLiteral("KVCORVANESIGN");
    int scrambleSeed = 0x3C;
    // When not empty, "direct print" writes PDF files into this folder instead of a printer.
    QString printToPdfFolder;
    // Cost of new password hashes: the standard interactive cost, or the minimum, which only
    // the tests' and benchmarks' throw-away databases use (not read from the settings file).
    bool minimumPasswordHashCost = false;

    static Settings load(QSettings &s);
    void save(QSettings &s) const;
};

} // namespace db
