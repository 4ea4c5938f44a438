#pragma once
// A fresh test world: a temporary copy of the demo database, a scripted Ui, a fixed server
// clock and the program-wide values signed in as the demo administrator.
//
// With CORVANE_TEST_SERVER set to a PostgreSQL server ("postgresql:///?host=/socket/dir&
// port=N&user=name", as scripts/test.sh sets it) each fixture gets a fresh database on that
// server, made from a template database; otherwise a copy of a database file.

#include "db/Database.h"
#include "shell/AppState.h"
#include "support/ScriptedUi.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace testing_support {

// Monday 14 December 2026, 10:00:00 server time.
QDateTime defaultServerTime();

// A file of the source folder's media/ (CORVANE_MEDIA_DIR, which CTest sets).
QString mediaFile(const QString &name);

struct FixtureOptions {
    bool demoData = true;   // false: the schema only
    bool signIn = true;     // signed in as the demo administrator
    bool loadSettings = true;
    // The day the demo database is made on: its "today", and the fixture clock's day.
    QDate demoDay = defaultServerTime().date();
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
    // Where the fixture's database is: the file's path or the server database's URL; another
    // connection to it opens with db::Database::open(dbPath(), false).
    QString dbPath() const { return m_location; }
    bool onServer() const;

private:
    QString m_location;
    QString m_serverDatabase;
};

// The server the tests run on (CORVANE_TEST_SERVER), or empty for database files.
QString testServer();
// A new database on the test server (made from the template of the demo data or of the empty
// schema) and its URL; dropped by dropServerDatabase.
QString newServerDatabase(bool demoData, QString *name, QDate demoDay = defaultServerTime().date());
void dropServerDatabase(const QString &name);

// The columns "part", "value" and "cause" of a `_data` table and its rows: a server that cannot
// be reached, a database it does not have, a login it refuses.
void unusableServerRows();
// A server database's URL with its "port", "database" or "user" changed to `value`.
QUrl withServerPart(const QString &url, const QString &part, const QString &value);

// Path of a database file built once per test process from the demo data (or empty schema),
// made on `demoDay`.
QString templateDatabase(bool demoData, QDate demoDay = defaultServerTime().date());

// Makes every `event` ("BEFORE INSERT", "BEFORE UPDATE") on `table` ("PATIENT_DATA..tbMaster2")
// fail with `message`, as a full disk or a broken server would; removeWriteFailure ends it.
void injectWriteFailure(db::Database &d, const QString &event, const QString &table, const QString &message);
void removeWriteFailure(db::Database &d);

} // namespace testing_support
