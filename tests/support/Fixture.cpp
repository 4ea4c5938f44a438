/*
 * Builds each fixture's world. With a test server, the fixture's database is a PostgreSQL database
 * cloned from a template, and each template is built once under a server-wide advisory lock.
 * Without one, it is a copy of a SQLite file built once per process. The fixture then makes an
 * AppState on the scripted Ui whose connection reads its clock from `now`, signs in, and drops a
 * server database when it is destroyed.
 */
#include "support/Fixture.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <stdexcept>

namespace testing_support {

QDateTime defaultServerTime() { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)); }

QString testServer() { return qEnvironmentVariable("CORVANE_TEST_SERVER"); }

// The variable is not checked: when it is unset, the result is "/" followed by the name.
QString mediaFile(const QString &name) { return qEnvironmentVariable("CORVANE_MEDIA_DIR") + QLatin1Char('/') + name; }

namespace {

// The server URL with another database name.
QString serverUrl(const QString &database)
{
    // Only the path changes; the query items that carry host, port and user are kept.
    QUrl url(testServer());
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

// A connection to the server's maintenance database, for creating and dropping databases.
QSqlDatabase maintenance()
{
    // A single named connection per process is opened once and reused, so each run() goes through
    // the same session.
    const QString name = QStringLiteral("corvane-test-maintenance");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    const QUrl url(testServer());
    const QUrlQuery q(url);
    QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    con.setHostName(q.hasQueryItem("host") ? q.queryItemValue("host", QUrl::FullyDecoded) : url.host());
    con.setPort(q.hasQueryItem("port") ? q.queryItemValue("port").toInt() : url.port(5432));
    con.setUserName(q.hasQueryItem("user") ? q.queryItemValue("user", QUrl::FullyDecoded) : url.userName());
    // The connection goes to "postgres" and not to a test database, because PostgreSQL cannot
    // drop, rename or clone a database from a session connected to it.
    con.setDatabaseName(QStringLiteral("postgres"));
    if (!con.open())
        throw std::runtime_error("The test server cannot be reached: " + con.lastError().text().toStdString());
    // This hides notices such as the "does not exist, skipping" of DROP ... IF EXISTS.
    QSqlQuery(con).exec(QStringLiteral("SET client_min_messages = warning"));
    return con;
}

// Every failure becomes a std::runtime_error that carries the SQL text.
void run(const QString &sql)
{
    QSqlQuery q(maintenance());
    if (!q.exec(sql))
        throw std::runtime_error(sql.toStdString() + ": " + q.lastError().text().toStdString());
}

// The template databases are built once for the server's lifetime, by the first test process
// that needs them; the others wait on the lock.
// The demo made on `day` at the fixture clock's hour.
void seedDemoOn(db::Database &made, QDate day)
{
    db::Settings settings;
    settings.minimumPasswordHashCost = true;
    const QDateTime made_at(day, defaultServerTime().time());
    // The clock is pinned while seeding, so the demo's timestamps read `day` at the fixture's
    // hour; it is cleared again afterwards.
    made.setClock([made_at] { return made_at; });
    db::seedDemo(made, settings);
    made.setClock({});
}

// A template's name: of the demo made on another day than the fixture's, that day's.
QString templateName(bool demoData, QDate day)
{
    // There is one empty-schema template, whatever the day.
    if (!demoData)
        return QStringLiteral("corvane_template_empty");
    // A demo made on the fixture's default day uses the plain name; any other day appends that day
    // as yyyyMMdd, so each day has its own template.
    return day == defaultServerTime().date() ? QStringLiteral("corvane_template_demo")
                                             : QStringLiteral("corvane_template_demo_") + day.toString(QStringLiteral("yyyyMMdd"));
}

QString serverTemplate(bool demoData, QDate day)
{
    const QString name = templateName(demoData, day);
    // A name confirmed once in this process skips both the lock and the lookup on later calls.
    static QSet<QString> known;
    if (known.contains(name))
        return name;
    // Advisory locks belong to a session, and lock and unlock both go through the one maintenance
    // connection. Each way out of this function, including the failed listing and the rethrow,
    // releases the lock.
    run(QStringLiteral("SELECT pg_advisory_lock(4711)"));
    QSqlQuery q(maintenance());
    q.prepare(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"));
    q.addBindValue(name);
    if (!q.exec() || !q.next()) {
        run(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
        throw std::runtime_error("The test server's databases cannot be listed.");
    }
    if (q.value(0).toInt() == 0) {
        try {
            // The template is built under a _building name and renamed only once creation has
            // returned, so a template name that exists is a finished one. A half-built leftover is
            // dropped first.
            const QString building = name + QStringLiteral("_building");
            run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
            run(QStringLiteral("CREATE DATABASE %1").arg(building));
            {
                // `d` ends with this block, closing its connection before the rename, which
                // PostgreSQL refuses while a session is connected.
                auto d = db::Database::create(serverUrl(building), [&](db::Database &made) {
                    if (demoData)
                        seedDemoOn(made, day);
                });
            }
            run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
        } catch (...) {
            run(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
            throw;
        }
    }
    run(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
    known.insert(name);
    return name;
}

} // namespace

// The pid plus a per-process counter keeps the names apart across concurrent test processes; pid
// 1234's second database is corvane_test_1234_2.
QString newServerDatabase(bool demoData, QString *name, QDate demoDay)
{
    static int counter = 0;
    const QString templ = serverTemplate(demoData, demoDay);
    *name = QStringLiteral("corvane_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // This clears a leftover of the same name from an earlier process that had the same pid.
    run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(*name));
    run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(*name, templ));
    return serverUrl(*name);
}

void dropServerDatabase(const QString &name)
{
    // WITH (FORCE) ends any connections still open on the database before dropping it.
    run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

void injectWriteFailure(db::Database &d, const QString &event, const QString &table, const QString &message)
{
    // The message is the test's own literal text.
    QString quoted = message;
    // Doubling the quotes keeps the message a single SQL literal: can't becomes can''t.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    // SQLite raises the error in the trigger body. PostgreSQL needs a trigger function, fired FOR
    // EACH ROW. Both use the fixed name injected_failure, which removeWriteFailure finds without
    // arguments.
    if (d.backend() == db::Backend::SQLite) {
        d.execute(QStringLiteral("CREATE TRIGGER injected_failure %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                      .arg(event, db::Database::mapNames(table), quoted));
        return;
    }
    d.execute(QStringLiteral("CREATE FUNCTION injected_failure() RETURNS trigger LANGUAGE plpgsql AS "
                             "$$ BEGIN RAISE EXCEPTION '%1'; END $$").arg(quoted));
    d.execute(QStringLiteral("CREATE TRIGGER injected_failure %1 ON %2 FOR EACH ROW EXECUTE FUNCTION injected_failure()")
                  .arg(event, table));
}

void removeWriteFailure(db::Database &d)
{
    if (d.backend() == db::Backend::SQLite) {
        d.execute(QStringLiteral("DROP TRIGGER injected_failure"));
        return;
    }
    // CASCADE also drops the trigger that uses the function.
    d.execute(QStringLiteral("DROP FUNCTION injected_failure() CASCADE"));
}

void unusableServerRows()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cause");
    // Each row spoils one part of the URL, through withServerPart.
    QTest::newRow("unreachable") << "port" << "1" << "the server cannot be reached";
    QTest::newRow("no such database") << "database" << "no_such_db" << "the server has no database named no_such_db";
    QTest::newRow("login refused") << "user" << "nobody_here" << "the server refused the login of user nobody_here";
}

QUrl withServerPart(const QString &location, const QString &part, const QString &value)
{
    QUrl url(location);
    // "database" replaces the path; any other part is removed from the query and added back, so
    // the query never holds it twice.
    if (part == QLatin1String("database")) {
        url.setPath(QLatin1Char('/') + value);
    } else {
        QUrlQuery q(url);
        q.removeQueryItem(part);
        q.addQueryItem(part, value);
        url.setQuery(q);
    }
    return url;
}

// The static directory lives until the process ends and holds one file per template name, so a
// second fixture with the same options reuses the file.
QString templateDatabase(bool demoData, QDate demoDay)
{
    // Built once per process: hashing the demo passwords is deliberately slow.
    static QTemporaryDir dir;
    const QString path = dir.filePath(templateName(demoData, demoDay) + QStringLiteral(".db"));
    if (!QFile::exists(path)) {
        std::unique_ptr<db::Database> d = db::Database::create(path, [&](db::Database &made) {
            if (demoData)
                seedDemoOn(made, demoDay);
        });
        // The TRUNCATE checkpoint writes the WAL into the main file and empties it, so the plain
        // file copy in Fixture gets all the data.
        d->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    return path;
}

Fixture::Fixture(FixtureOptions options)
{
    // The windows are shown in the program's fonts, as the program sets them.
    ui::useProgramFonts();
    QString path;
    if (!testServer().isEmpty()) {
        path = newServerDatabase(options.demoData, &m_serverDatabase, options.demoDay);
    } else {
        path = dir.filePath(QStringLiteral("corvane.db"));
        QFile::copy(templateDatabase(options.demoData, options.demoDay), path);
        // The copy is made readable and writable by its owner before it is opened.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    m_location = path;
    // This overrides the member's default with demoDay at the fixture hour, so the clock's day
    // matches the demo's.
    now = QDateTime(options.demoDay, defaultServerTime().time());

    db::Settings settings;
    settings.databasePath = path;
    settings.printToPdfFolder = dir.filePath(QStringLiteral("printed"));
    // The print folder sits inside the fixture's temporary directory and is created before the
    // AppState gets its settings.
    QDir().mkpath(settings.printToPdfFolder);
    app = std::make_unique<shell::AppState>(ui, settings);

    auto database = db::Database::open(path, false);
    // The clock reads `now` on each call, so moving `now` in a test moves the server clock; the
    // lambda holds `this`, which is why `app` is reset first in the destructor.
    database->setClock([this] { return now; });
    app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
    app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app->CurrentUser->UseConnection(std::move(database));
    app->DepartmentCode = QStringLiteral("KV");
    app->DepartmentName = QStringLiteral("CORVANE");
    // Signing in needs both options: demo data and signIn.
    if (options.demoData && options.signIn)
        app->CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id));
    app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
    QString mts;
    app->PatientSearch->InitConnection(mts, app->db());
    if (options.loadSettings)
        app->LoadHospitalSettings();
}

Fixture::~Fixture()
{
    // The AppState and its connection go first, so they are closed before the server database is
    // dropped.
    app.reset();
    if (!m_serverDatabase.isEmpty()) {
        try {
            dropServerDatabase(m_serverDatabase);
        } catch (const std::exception &) {
            // Dropped with the test server's folder at the end of the run.
        }
    }
}

bool Fixture::onServer() const { return !m_serverDatabase.isEmpty(); }

} // namespace testing_support
