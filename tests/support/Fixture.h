#pragma once
// A fresh test world: a temporary copy of the demo database, a scripted Ui, a fixed server
// clock and the program-wide values signed in as the demo administrator.

#include "db/Database.h"
#include "shell/AppState.h"
#include "support/ScriptedUi.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// Monday 14 December 2026, 10:00:00 server time.
QDateTime defaultServerTime();

struct FixtureOptions {
    bool demoData = true;   // false: the schema only
    bool signIn = true;     // signed in as the demo administrator
    bool loadSettings = true;
};

class Fixture {
public:
    explicit Fixture(FixtureOptions options = {});
    ~Fixture();

    ScriptedUi ui;
    QTemporaryDir dir;
    QDateTime now = defaultServerTime(); // the server clock; tests may move it
    std::unique_ptr<shell::AppState> app;

    db::Database &db() { return app->db(); }
    QString dbPath() const;
};

// Path of a database file built once per test process from the demo data (or empty schema).
QString templateDatabase(bool demoData);

} // namespace testing_support
