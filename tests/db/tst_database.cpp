/*
 * Tests the database layer on the back end under test: a SQLite file, or the test server when one
 * is configured. It covers how hospital names like STATION..table are mapped, how file SQL and
 * schema statements are rewritten for the server, and how bad, foreign, read-only and damaged
 * files are refused. It also covers how older files are migrated and rebuilt, how transactions,
 * busy and lost connections behave, and how bound texts and numbers are stored and read back. Most
 * tests work through a Fixture's f.db(); others make a file in a QTemporaryDir and call
 * Database::open or Database::create directly. The helpers build foreign and older files through
 * separate named QSqlDatabase connections, and remove those connections before the program opens
 * the same file.
 */
#include "db/Admin.h"
#include "db/Database.h"
#include "db/Dialect.h"
#include "db/Passwords.h"
#include "db/Settings.h"
#include "support/Fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty file give
// the same result; the missing-file row of badFilesGiveMessagesNamingThem depends on this.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `body` as an ordinary user: root may write to any file, so a read-only file means
// something only to an unprivileged user. The folder `dir` and what it holds become theirs.
template <typename Body>
void asUnprivilegedUser(const QString &dir, Body body)
{
    // Without root the process's own permissions already apply, so the body runs unchanged and no
    // ownership or identity is touched.
    if (::geteuid() != 0) {
        body();
        return;
    }
    // The parent folder is first given mode 0711, so other users may pass through it to reach the
    // folder without listing it. The id below is used for both the user and the group.
    const uid_t nobody = 65534;
    ::chmod(QFile::encodeName(QFileInfo(dir).absolutePath()).constData(), 0711);
    const QByteArray d = QFile::encodeName(dir);
    // Only the folder and the plain files directly in it change owner, so the permission bits the
    // test sets apply to the user the body runs as.
    QVERIFY(::chown(d.constData(), nobody, nobody) == 0);
    for (const QFileInfo &i : QDir(dir).entryInfoList(QDir::Files))
        QVERIFY(::chown(QFile::encodeName(i.absoluteFilePath()).constData(), nobody, nobody) == 0);
    // The group is changed before the user, because once the effective user is no longer root the
    // process may not change its group. Restoring goes the other way round for the same reason.
    QVERIFY(::setegid(nobody) == 0 && ::seteuid(nobody) == 0);
    body();
    // A failing QVERIFY or QFAIL inside the body returns from the lambda only, so the identities
    // are still given back to root here.
    QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
}

// A file of another SQLite application, in the default journal mode.
void makeForeignFile(const QString &path)
{
    {
        // The connection has its own name and sets no journal mode, so the file stays in SQLite's
        // default rollback mode. The block ends the connection and its query before
        // removeDatabase, which otherwise warns that the connection is still in use.
        QSqlDatabase con = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        con.setDatabaseName(path);
        QVERIFY(con.open());
        QSqlQuery q(con);
        QVERIFY(q.exec("CREATE TABLE other_app (x)"));
        QVERIFY(q.exec("INSERT INTO other_app VALUES (1)"));
    }
    QSqlDatabase::removeDatabase("foreign");
}

// A file made while the patient tables had row numbers: rowid tables with fewer columns than
// the schema has now, rows inserted out of key order, and that time's schema version. With
// `keylessRow`, one admission row has no number (a rowid table let it in).
void makeOlderPatientFile(const QString &path, bool keylessRow)
{
    // Starts from a file with the present schema; the three drops succeed only because those
    // tables exist. Each table is then recreated in its older form.
    auto d = db::Database::open(path, true);
    d->execute("DROP TABLE PATIENT_DATA..tbMaster");
    d->execute("DROP TABLE PATIENT_DATA..tbMaster2");
    d->execute("DROP TABLE PATIENT_DATA..tbPatient2");
    // There is no WITHOUT ROWID clause, and there are fewer columns than now. For example, Sex is
    // missing, and the rebuild test later reads Sex as NULL for these rows.
    d->execute("CREATE TABLE PATIENT_DATA..tbMaster (HospNum TEXT PRIMARY KEY, LastName TEXT, FirstName TEXT, "
               "MiddleName TEXT, BirthDate TEXT, SeniorCitizen INTEGER DEFAULT 0)");
    d->execute("CREATE INDEX PATIENT_DATA_tbMaster_Names ON PATIENT_DATA..tbMaster (LastName, FirstName, MiddleName, "
               "HospNum)");
    d->execute("CREATE TABLE PATIENT_DATA..tbMaster2 (HospNum TEXT PRIMARY KEY, Birthplace TEXT, Father TEXT)");
    d->execute("CREATE TABLE PATIENT_DATA..tbPatient2 (IDNum TEXT PRIMARY KEY, OkeyLab INTEGER DEFAULT 1, "
               "PackageID TEXT)");
    // The values cover a NULL middle name and birth date, an empty first name, a non-ASCII last
    // name and a date with a time part. All of them must come back unchanged after the rebuild.
    d->execute("INSERT INTO PATIENT_DATA..tbMaster VALUES ('000010', 'PE\u00d1A', 'ANA', NULL, '1950-02-03', 1), "
               "('000002', 'CRUZ', '', 'M', NULL, 0), ('000001', 'DELA CRUZ', 'JOSE', 'P', '1988-12-31 00:00:00', 0)");
    d->execute("INSERT INTO PATIENT_DATA..tbMaster2 VALUES ('000010', 'MANILA', NULL), ('000001', '', 'PEDRO')");
    d->execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyLab, PackageID) VALUES ('0002A', 0, 'PKG'), "
               "('0001A', 1, NULL)");
    // A text PRIMARY KEY in a rowid table accepts NULL in SQLite. A table stored by its key
    // refuses such a row, which is what makes the rebuild fail.
    if (keylessRow)
        d->execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyLab) VALUES (NULL, 0)");
    // With the fingerprint changed and version 3 set, the next open treats the file as older and
    // runs what that version needs.
    d->execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
    d->execute("UPDATE corvane_meta SET value = '3' WHERE key = 'schema_version'");
}

// The rows of the older file's patient tables, in key order, by the columns it had.
std::vector<QVariantList> olderPatientRows(db::Database &d)
{
    // The tables' rows are appended one table after another: three from tbMaster, then
    // tbMaster2's, then tbPatient2's, each sorted by its key. The expected list in the test
    // follows the same order.
    std::vector<QVariantList> out;
    for (const char *sql : {"SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, SeniorCitizen "
                            "FROM PATIENT_DATA..tbMaster ORDER BY HospNum",
                            "SELECT HospNum, Birthplace, Father FROM PATIENT_DATA..tbMaster2 ORDER BY HospNum",
                            "SELECT IDNum, OkeyLab, PackageID FROM PATIENT_DATA..tbPatient2 ORDER BY IDNum"}) {
        // readAll gives each row as a list of its column values in SELECT order, so tables with
        // different column counts sit in one vector.
        std::vector<QVariantList> rows = d.query(sql).readAll();
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

// The stored CREATE TABLE text is looked up under the mapped name, for example
// PATIENT_DATA_tbMaster, because that is the table's real name in the file. Only a SQLite file has
// sqlite_master.
QString tableDefinition(db::Database &d, const QString &table)
{
    return d.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {db::Database::mapNames(table)})
        .toString();
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows its partner reads
// with QFETCH.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    // Both DB..name and DB.dbo.name become DB_name, with the database part upper-cased. A single
    // dot (alias.column) and a database name the mapping does not know are left alone.
    void mapsHospitalNames_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("two dots") << "select * from STATION..tbNurseSetup" << "select * from STATION_tbNurseSetup";
        QTest::newRow("dbo owner") << "select * from PATIENT_DATA.dbo.tbMaster M"
                                   << "select * from PATIENT_DATA_tbMaster M";
        QTest::newRow("lower-case database") << "Station..sp_X" << "STATION_sp_X";
        QTest::newRow("alias.column untouched") << "select A.IDNum from x A" << "select A.IDNum from x A";
        QTest::newRow("unknown database untouched") << "select * from FOO..bar" << "select * from FOO..bar";
        QTest::newRow("several") << "select 1 from STATION..a join BUILD_FILE..b on 1"
                                 << "select 1 from STATION_a join BUILD_FILE_b on 1";
    }
    // mapNames is a pure text function, so no database is opened here.
    void mapsHospitalNames()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mapped);
        QCOMPARE(db::Database::mapNames(sql), mapped);
    }

    // The server's text of the same SQL: names as schema.table, numbered values, COALESCE, and
    // LIKE ignoring the case of letters as in the file; quoted text stays as written.
    void serverStatements_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("server");
        // Server names come out as lower-case schema.table, with the dbo owner dropped.
        QTest::newRow("names") << "SELECT * FROM STATION..tbNurseSetup JOIN PATIENT_DATA.dbo.tbMaster M ON 1"
                               << "SELECT * FROM station.tbNurseSetup JOIN patient_data.tbMaster M ON 1";
        QTest::newRow("values") << "UPDATE t SET a = ? WHERE b = ? AND c IN (?, ?)"
                                << "UPDATE t SET a = $1 WHERE b = $2 AND c IN ($3, $4)";
        // The first argument is cast to TEXT only where the fallback is quoted text, such as '' or
        // 'x, y', not where it is 0. A nested IFNULL is converted from the inside out, and "ifnull
        // (" with a blank before the bracket is found too.
        QTest::newRow("IFNULL") << "SELECT IFNULL(a, '') || ifnull (b, 0) || IFNULL(IFNULL(c, d), 'x, y')"
                                << "SELECT COALESCE(CAST(a AS TEXT), '') || COALESCE(b, 0) || "
                                   "COALESCE(CAST(COALESCE(c, d) AS TEXT), 'x, y')";
        // Only date followed by a bracket is the function; the alias "b AS date" stays.
        QTest::newRow("date") << "SELECT date(a), b AS date" << "SELECT corvane_date(a), b AS date";
        QTest::newRow("bracketed name") << "SELECT a AS [Nurse Code]" << "SELECT a AS \"Nurse Code\"";
        QTest::newRow("LIKE") << "WHERE a LIKE ? AND b NOT LIKE 'x%'" << "WHERE a ILIKE $1 AND b NOT ILIKE 'x%'";
        // REAL becomes DOUBLE PRECISION in any letter case, while the alias Real after AS stays as
        // written.
        QTest::newRow("the file's REAL") << "SELECT CAST(a AS REAL), CAST(? AS real) AS Real"
                                         << "SELECT CAST(a AS DOUBLE PRECISION), CAST($1 AS DOUBLE PRECISION) AS Real";
        // The server index gets the schema named by its PATIENT_DATA_ prefix; the index name
        // itself is kept.
        QTest::newRow("index of a table") << "DROP INDEX IF EXISTS PATIENT_DATA_tbMaster_Name"
                                          << "DROP INDEX IF EXISTS patient_data.PATIENT_DATA_tbMaster_Name";
        // A ? or a function name inside quotes is neither numbered nor rewritten, and a
        // double-quoted alias stays as it is.
        QTest::newRow("quoted text untouched") << "SELECT 'a ? IFNULL(b, '''') LIKE date(x)' AS \"Is it?\""
                                               << "SELECT 'a ? IFNULL(b, '''') LIKE date(x)' AS \"Is it?\"";
    }
    void serverStatements()
    {
        QFETCH(QString, sql);
        QFETCH(QString, server);
        // toServer gives its text as UTF-8 bytes, so the bytes are decoded before they are
        // compared.
        QCOMPARE(QString::fromUtf8(db::dialect::toServer(sql).text), server);
    }

    // The schema files' statements on the server: its column types, the file's row number where
    // no integer key stands for it, indexes sorting NULL first as the file does, a view made anew.
    void serverSchemaStatements_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("server");
        // An INTEGER PRIMARY KEY AUTOINCREMENT becomes an identity key, and REAL and BLOB become
        // DOUBLE PRECISION and BYTEA.
        QTest::newRow("integer key") << "CREATE TABLE IF NOT EXISTS STATION..tbX (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "Qty REAL, Data BLOB)"
                                     << "CREATE TABLE IF NOT EXISTS station.tbX (ID BIGINT GENERATED BY DEFAULT AS "
                                        "IDENTITY PRIMARY KEY, Qty DOUBLE PRECISION, Data BYTEA)";
        // A table keyed by text gets an added rowid identity column, standing for the number
        // SQLite gives each row.
        QTest::newRow("row number") << "CREATE TABLE IF NOT EXISTS STATION..tbY (Code TEXT PRIMARY KEY, N INTEGER)"
                                    << "CREATE TABLE IF NOT EXISTS station.tbY (Code TEXT PRIMARY KEY, N BIGINT, "
                                       "rowid BIGINT GENERATED BY DEFAULT AS IDENTITY)";
        // The WITHOUT ROWID clause is dropped, yet the rowid column is still added; the line break
        // before the closing bracket is kept.
        QTest::newRow("stored by key") << "CREATE TABLE IF NOT EXISTS STATION..tbW (Code TEXT PRIMARY KEY, N INTEGER"
                                          "\n) WITHOUT ROWID"
                                       << "CREATE TABLE IF NOT EXISTS station.tbW (Code TEXT PRIMARY KEY, N BIGINT"
                                          "\n, rowid BIGINT GENERATED BY DEFAULT AS IDENTITY)";
        // NULLS FIRST is added to each indexed column because SQLite sorts NULL lowest in
        // ascending order. The partial index's condition goes through the same IFNULL rewrite.
        QTest::newRow("index") << "CREATE UNIQUE INDEX IF NOT EXISTS STATION_tbY_N ON STATION..tbY (N, Code) "
                                  "WHERE IFNULL(Code, '') <> ''"
                               << "CREATE UNIQUE INDEX IF NOT EXISTS STATION_tbY_N ON station.tbY (N NULLS FIRST, "
                                  "Code NULLS FIRST) WHERE COALESCE(CAST(Code AS TEXT), '') <> ''";
        // CREATE VIEW IF NOT EXISTS becomes CREATE OR REPLACE VIEW, and the view's query has its
        // names mapped as well.
        QTest::newRow("view") << "CREATE VIEW IF NOT EXISTS STATION..Exams AS SELECT ID AS Code FROM BUILD_FILE..tbZ"
                              << "CREATE OR REPLACE VIEW station.Exams AS SELECT ID AS Code FROM build_file.tbZ";
    }
    void serverSchemaStatements()
    {
        QFETCH(QString, sql);
        QFETCH(QString, server);
        // schemaToServer runs first, and its output still holds DB..name and IFNULL, which
        // toServer then rewrites; the expected texts need both steps.
        QCOMPARE(QString::fromUtf8(db::dialect::toServer(db::dialect::schemaToServer(sql)).text), server);
    }

    void upsertIsOneStatementForBoth()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // One statement text serves both back ends. Hospnum is the conflict key, and the other
        // listed columns are overwritten on a second save.
        const QString sql = db::dialect::upsert("PATIENT_DATA..tbMasterAllergies", {"Hospnum", "AllergyID1", "Others"},
                                                {"Hospnum"});
        f.db().execute(sql, {"000101", "A1", "dust"});
        // The second save with the same key replaces AllergyID1 and sets Others to NULL. A NULL
        // value overwrites a column too; it does not leave the old value.
        f.db().execute(sql, {"000101", "A2", QVariant()});
        db::RowSet rs = f.db().query("SELECT AllergyID1, Others FROM PATIENT_DATA..tbMasterAllergies");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("AllergyID1"), QString("A2"));
        QVERIFY(rs.isNull("Others"));
        // Exactly one row remains, so the second save updated the row instead of adding one.
        QVERIFY(!rs.next());
    }

    // The date functions of the SQL give the same text on both back ends.
    void dateFunctions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("value");
        QTest::newRow("date") << "date('2026-12-14 09:30:00.000')" << "2026-12-14";
        QTest::newRow("date of ISO text") << "date('2026-12-14T09:30:00.000')" << "2026-12-14";
        // Adding an hour at 23:30 moves the result to the next day, on both back ends.
        QTest::newRow("datetime plus") << "datetime('2026-12-14 23:30:00', '+1 hour')" << "2026-12-15 00:30:00";
        QTest::newRow("strftime") << "strftime('%m/%d/%Y %H:%M:%S', '2026-12-14 09:05:07')" << "12/14/2026 09:05:07";
        // %w counts from Sunday as 0, so the day used here gives 1.
        QTest::newRow("weekday") << "strftime('%w', '2026-12-14')" << "1";
        // An empty text is no date, so date() gives NULL and IFNULL supplies 'none'.
        QTest::newRow("not a date") << "IFNULL(date(''), 'none')" << "none";
        QTest::newRow("instr") << "instr('CORVANE', 'VAN')" << "4";
        QTest::newRow("lpad") << "lpad(CAST(7 AS TEXT), 3, '0')" << "007";
        // GETDATE gives the fixture's fixed clock as text, with three digits of milliseconds.
        QTest::newRow("GETDATE") << "GETDATE()" << "2026-12-14 10:00:00.000";
    }
    void dateFunctions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, value);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // Each expression is run as SELECT expression, and its one value is compared as text.
        QCOMPARE(f.db().scalar("SELECT " + expression).toString(), value);
    }

    // Without a fixed clock the server's own clock answers.
    void serverClockIsTheServers()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // An empty clock removes the fixed time, so both the database and the application read the
        // server's real time.
        f.db().setClock({});
        const QDateTime now = QDateTime::currentDateTime();
        // A minute of tolerance covers the query's own delay and the difference between the
        // server's clock and this machine's.
        QVERIFY(qAbs(f.db().serverNow().secsTo(now)) < 60);
        QVERIFY(qAbs(f.app->GetServerDate().secsTo(now)) < 60);
    }

    // A server that cannot be reached, a database it does not have, a login it refuses: each
    // is named with the server.
    void serverFailuresNameTheServer_data() { unusableServerRows(); }
    // Each row gives a URL part to replace, its new value, and a text the error must contain. The
    // test is skipped when no test server is configured.
    void serverFailuresNameTheServer()
    {
        QFETCH(QString, part);
        QFETCH(QString, value);
        QFETCH(QString, cause);
        if (testServer().isEmpty())
            QSKIP("runs on the test server (scripts/test.sh)");
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        const QUrl url = withServerPart(f.dbPath(), part, value);
        try {
            db::Database::open(url.toString(), false);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            // The host is read decoded from the URL's query, because the message names it in that
            // form.
            const QString host = QUrlQuery(url).queryItemValue("host", QUrl::FullyDecoded);
            QVERIFY2(e.text().startsWith("The database server " + host) && e.text().contains(cause),
                     qPrintable(e.text()));
        }
    }

    // The server going away in the middle of a save: nothing of it is stored, the user reads
    // that the connection was lost, and the next action connects again.
    void serverGoneMidSaveLeavesNothing()
    {
        if (testServer().isEmpty())
            QSKIP("runs on the test server (scripts/test.sh)");
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // pg_backend_pid is the server process behind the fixture's connection. A second
        // connection is needed to end that process, and to count rows from outside the broken
        // session.
        const int pid = f.db().scalar("SELECT pg_backend_pid()").toInt();
        auto other = db::Database::open(f.dbPath(), false);
        try {
            db::Transaction tx(f.db());
            f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('first half')");
            // The connection is ended after the first insert and before the second, so the failure
            // comes in the middle of the transaction.
            other->scalar("SELECT pg_terminate_backend(?)", {pid});
            f.db().execute("INSERT INTO STATION..tbNurseErrLog (ModuleName) VALUES ('second half')");
            tx.commit();
            QFAIL("expected the save to fail");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::DbError::Kind::ConnectionLost);
            QVERIFY2(e.text().startsWith("The connection to the database server") &&
                         e.text().contains("nothing of this action was saved"),
                     qPrintable(e.text()));
        }
        // Both counts are read through the other connection, since the fixture's connection was
        // broken.
        QCOMPARE(other->scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 0);
        QCOMPARE(other->scalar("SELECT count(*) FROM STATION..tbNurseErrLog").toInt(), 0);
        // No reconnect call is made: the next statement on f.db() succeeds, and the other
        // connection sees its row.
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('again')");
        QCOMPARE(other->scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 1);
    }

    // The administrator's command makes the database (on the test server, or a file) with the
    // demo data, dated from the day it is made, or a station file's rows, and a second run leaves
    // it as it is. Rows moved to the
    // server are analysed at once (its planner's statistics); a file is never analysed.
    void createCommandMakesTheDatabaseOnce_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("demo data") << false;
        QTest::newRow("a station file's rows") << true;
    }
    void createCommandMakesTheDatabaseOnce()
    {
        QFETCH(bool, fromFile);
        QTemporaryDir dir;
        QStringList where;
        QString serverName;
        // Without a server the command gets a file path. With a server it gets the server's parts,
        // taken from the test server URL's query, plus a new database name.
        if (testServer().isEmpty()) {
            where = {"--database-file", dir.filePath("made.db")};
        } else {
            const QUrl url(testServer());
            const QUrlQuery q(url);
            // The fixture is opened only to learn the server database's name. For a path /t the
            // new name is t_made, and it is created through the existing connection of the name
            // fetched below.
            Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
            // An empty database of the server, as createdb leaves it.
            serverName = QUrl(f.dbPath()).path().mid(1) + "_made";
            auto made = QSqlDatabase::database("corvane-test-maintenance");
            QVERIFY(QSqlQuery(made).exec("CREATE DATABASE " + serverName));
            where = {"--server-host", q.queryItemValue("host", QUrl::FullyDecoded), "--server-port",
                     q.queryItemValue("port"), "--server-user", q.queryItemValue("user"), "--server-database",
                     serverName};
        }
        QStringList what{"--demo-data"};
        // A station file is made first by the same command with demo data, and its rows are then
        // given to the command instead of the demo data.
        if (fromFile) {
            const QString station = dir.filePath("station.db");
            QCOMPARE(db::runAdminCommand({"corvane", "--create-database", "--demo-data", "--database-file", station}), 0);
            what = QStringList{"--from-file", station};
        }
        QCOMPARE(db::runAdminCommand(QStringList{"corvane", "--create-database"} + what + where), 0);
        // The same command runs a second time and must succeed without adding anything; the single
        // ADMIN row checked below shows nothing was added again.
        QCOMPARE(db::runAdminCommand(QStringList{"corvane", "--create-database"} + what + where), 0);
        // The location is the file path, or the test server URL with its path replaced by the new
        // database's name.
        const QString location = testServer().isEmpty() ? dir.filePath("made.db") : [&] {
            QUrl url(testServer());
            url.setPath("/" + serverName);
            return url.toString();
        }();
        {
            auto d = db::Database::open(location, false);
            QCOMPARE(d->scalar("SELECT count(*) FROM PASSWORD..tbpasswordmain WHERE EmployeeID = 'ADMIN'").toInt(), 1);
            QCOMPARE(d->schemaVersion(), db::Database::currentSchemaVersion());
            // Mrs. Jacinto's visit of the demo's "today" is on the day the demo was made.
            QCOMPARE(d->scalar("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2874B'").toString(),
                     d->serverNow().date().toString(Qt::ISODate) + " 09:05:00");
            // ANALYZE in SQLite makes a sqlite_stat1 table, so its absence shows the file was not
            // analysed. On the server, last_analyze is set for patient_data.tbmaster only when
            // rows came from a file. The name is in lower case, as the server keeps unquoted
            // names.
            if (serverName.isEmpty())
                QCOMPARE(d->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'").toInt(), 0);
            else
                QCOMPARE(d->scalar("SELECT count(*) FROM pg_stat_user_tables WHERE schemaname = 'patient_data' "
                                   "AND relname = 'tbmaster' AND last_analyze IS NOT NULL")
                             .toInt(),
                         fromFile ? 1 : 0);
        }
        // Only the server's database must be dropped; the file goes with the temporary folder.
        if (!serverName.isEmpty())
            dropServerDatabase(serverName);
    }

    // A user's new password: its hash is stored and the sign-in check takes the new one only.
    void setPasswordStoresItsHash()
    {
        // Demo data is needed so that NURSE1 exists. The lower-case id passed to setPassword still
        // finds that user, and an unknown id gives false.
        Fixture f({.demoData = true, .signIn = false, .loadSettings = false});
        db::Settings settings;
        settings.minimumPasswordHashCost = true;
        QVERIFY(db::setPassword(f.db(), "nurse1", "  Night-Shift 7 ", settings));
        QVERIFY(!db::setPassword(f.db(), "NOBODY", "x", settings));
        // Signing in calls the access procedure with the upper-case id, the password scrambled
        // with the settings' key and seed, and the KV department. A returned row means access is
        // granted.
        auto signsIn = [&](const QString &password) {
            return f.db()
                .call("Station..sp_Check_User_Department_Access",
                      {"NURSE1", db::Scramble(settings.scrambleKey, password, settings.scrambleSeed), "KV"})
                .next();
        };
        // The blanks around the password given to setPassword take no part in the check, since the
        // trimmed text signs in.
        QVERIFY(signsIn("Night-Shift 7"));
        QVERIFY(!signsIn("nurse"));
        // The stored column does not contain the typed text.
        QVERIFY(!f.db().scalar("SELECT Password FROM PASSWORD..tbpasswordmain WHERE EmployeeID = 'NURSE1'")
                     .toString()
                     .contains("Night"));
    }

    void valuesAreBoundNeverText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "O'BRIEN";
        // If this text were run as SQL it would drop table y, and the count of y at the end would
        // then fail.
        QTest::newRow("injection") << "x'); DROP TABLE y; --";
        // A bound value is stored as typed; the mapping of DB..name applies only to statement
        // text.
        QTest::newRow("double dots") << "STATION..tbNurseSetup";
    }
    void valuesAreBoundNeverText()
    {
        QFETCH(QString, value);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // The table exists only so that the injection row has something to destroy; an empty count
        // shows it is still there.
        f.db().execute("CREATE TABLE y (v TEXT)");
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES (?)", {value});
        db::RowSet rs = f.db().query("SELECT Remarks FROM STATION..tbStationLogs WHERE Remarks = ?", {value});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), value);
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 1);
        QCOMPARE(f.db().scalar("SELECT count(*) FROM y").toInt(), 0);
    }

    void failedWriteInsideTransactionLeavesNothing()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        try {
            db::Transaction tx(f.db());
            // The second write fails, and the exception leaves the block with tx uncommitted.
            // Destroying tx then undoes the first insert as well.
            f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('first')");
            f.db().execute("INSERT INTO STATION..no_such_table (x) VALUES (1)");
            tx.commit();
            QFAIL("the second write should fail");
        } catch (const db::DbError &e) {
            // The error names the missing table as it was written.
            QVERIFY(e.text().contains("no_such_table"));
        }
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 0);
    }

    void nestedTransactionRollsBackOnlyItsPart()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::Transaction outer(f.db());
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('kept')");
        {
            // The inner transaction ends uncommitted and undoes only its own insert. The outer one
            // still commits 'kept', so transactions nest.
            db::Transaction inner(f.db());
            f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('dropped')");
        }
        outer.commit();
        db::RowSet rs = f.db().query("SELECT Remarks FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), QString("kept"));
        QVERIFY(!rs.next());
    }

    void unknownProcedureIsNamed()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        try {
            // The error text repeats the procedure name exactly as the caller wrote it.
            f.db().call("STATION..sp_Does_Not_Exist", {"a"});
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains("STATION..sp_Does_Not_Exist"), qPrintable(e.text()));
        }
    }

    void procedureNamesIgnoreCaseAndOwner()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // Both spellings find the same procedure: letter case is ignored and the dbo owner part is
        // dropped.
        QVERIFY(f.db().hasProcedure("Station..sp_Check_User_Department_Access"));
        QVERIFY(f.db().hasProcedure("STATION.dbo.SP_CHECK_USER_DEPARTMENT_ACCESS"));
    }

    void serverClockIsTheFixedOne()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // Setting the fixture's time moves the SQL GETDATE as well as the application's
        // GetServerDate and ServerDate.
        f.now = QDateTime(QDate(2027, 1, 2), QTime(17, 0, 1));
        QCOMPARE(f.db().scalar("SELECT GETDATE()").toString(), QString("2027-01-02 17:00:01.000"));
        QCOMPARE(f.app->GetServerDate(), f.now);
        QCOMPARE(f.app->ServerDate, f.now);
    }

    void badFilesGiveMessagesNamingThem_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << false << QByteArray() << "does not exist";
        QTest::newRow("empty") << true << QByteArray() << "is empty";
        // The text is repeated many times, so the file is well past any header size; it is not
        // merely short.
        QTest::newRow("not sqlite") << true << QByteArray("this is a text file, not a database\n").repeated(200)
                                    << "not a usable Corvane database";
    }
    void badFilesGiveMessagesNamingThem()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("hospital.db");
        // The missing-file row writes nothing, so no file exists when open is tried.
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        try {
            db::Database::open(path, false);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains(path), qPrintable(e.text()));
            QVERIFY2(e.text().contains(expected), qPrintable(e.text()));
        }
        // For a missing file both sides are empty, so this checks only that open wrote no bytes.
        QCOMPARE(contentOf(path), content); // nothing written
    }

    // Another application's file is refused before anything is written to it: its journal
    // mode and every byte stay as they were.
    void foreignSqliteFileIsRefusedUntouched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.db");
        // The file's bytes are taken before open. Afterwards neither the bytes nor the journal
        // mode may change; a -wal file would appear if open had switched the file to WAL.
        makeForeignFile(path);
        const QByteArray before = contentOf(path);
        try {
            db::Database::open(path, false);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains("not a usable Corvane database"), qPrintable(e.text()));
        }
        QCOMPARE(contentOf(path), before);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // A database whose marker row is another application's, or whose version row is gone.
    void markerAndVersionRowAreRequired_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("no version row") << "DELETE FROM corvane_meta WHERE key = 'schema_version'";
        QTest::newRow("another application") << "UPDATE corvane_meta SET value = 'Ledgerly' WHERE key = 'application'";
        QTest::newRow("no marker") << "DELETE FROM corvane_meta WHERE key = 'application'";
    }
    void markerAndVersionRowAreRequired()
    {
        QFETCH(QString, change);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // Each change is made through the fixture's connection; a fresh open of the same file must
        // then refuse it.
        f.db().execute(change);
        try {
            db::Database::open(f.dbPath(), false);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains("not a usable Corvane database"), qPrintable(e.text()));
        }
    }

    // A read-only file, and a writable file in a read-only folder (where the journal cannot
    // be made), are named as such at start, not at the first save.
    void readOnlyFileOrFolderIsNamed_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("expected");
        // %1 is replaced by the file's path and %2 by its folder when the message is checked.
        QTest::newRow("read-only file") << false << "The database file %1 is read-only";
        QTest::newRow("read-only folder") << true << "The folder %2 of the database file %1 is read-only";
    }
    void readOnlyFileOrFolderIsNamed()
    {
        QFETCH(bool, folder);
        QFETCH(QString, expected);
        QTemporaryDir top;
        const QString dir = top.filePath("station");
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + "/hospital.db";
        // The journal files are removed so that an open would have to create them again, which a
        // read-only folder forbids.
        db::Database::create(path, {});
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        // In the folder case the file stays writable (0660) and only the folder becomes read-only.
        // In the file case the file is read-only for everyone (0440).
        QVERIFY(::chmod(QFile::encodeName(path).constData(), folder ? 0660 : 0440) == 0);
        asUnprivilegedUser(dir, [&] {
            if (folder)
                QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0555) == 0);
            // Afterwards the folder gets mode 0755 again, so the temporary directory can remove
            // its contents.
            try {
                db::Database::open(path, false);
                QFAIL("expected an error");
            } catch (const db::DbError &e) {
                QVERIFY2(e.text().startsWith(QString(expected).replace("%1", path).replace("%2", dir)),
                         qPrintable(e.text()));
            }
            ::chmod(QFile::encodeName(dir).constData(), 0755);
        });
    }

    // Damage in pages start-up never reads is found by the file check (which the sign-in runs
    // while the user types); opening refuses a damaged file only when it would write to it (an
    // older database brought up to date). A cancelled check reports nothing.
    void damagedFileIsFound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hospital.db");
        {
            auto d = db::Database::create(path, {});
            db::Transaction tx(*d);
            // 400 rows of 300 characters fill more than twenty pages of 4096 bytes, enough for a
            // damaged page away from those start-up reads.
            for (int i = 0; i < 400; ++i)
                d->execute("INSERT INTO STATION..tbNurseErrLog (ModuleName, ErrMessage) VALUES ('x', ?)",
                           {QString(300, QChar('A' + i % 26))});
            tx.commit();
            // A TRUNCATE checkpoint copies the WAL into the main file and empties it, so every
            // page is in the file that gets overwritten.
            d->execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        // A sound file gives an empty text.
        QCOMPARE(db::Database::checkFile(path), QString()); // sound so far
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 pageSize = 4096;
        QVERIFY(file.size() > 20 * pageSize);
        // The third page from the end is overwritten with one repeated byte. For a 30-page file
        // that is page 27, at byte 27 × 4096.
        file.seek((file.size() / pageSize - 3) * pageSize);
        file.write(QByteArray(pageSize, char(0x5a)));
        file.close();

        const QString problem = db::Database::checkFile(path);
        QVERIFY2(problem.contains(path) && problem.contains("is damaged"), qPrintable(problem));
        // The flag is already set when checkFile is called, so the check stops and reports nothing
        // even for the damaged file.
        const std::atomic<bool> cancelled{true};
        QCOMPARE(db::Database::checkFile(path, &cancelled), QString());
        // With no migration pending, open reads only what start-up needs and succeeds despite the
        // damage.
        QVERIFY(db::Database::open(path, false)); // reads only

        std::vector<db::Migration> later = db::Database::migrations();
        const int version = later.back().version + 1;
        bool applied = false;
        // One migration at the next version is added. Applying it would write to the file, which
        // makes open refuse the damaged file first.
        later.push_back({version, "a later change", [&applied](db::Database &) { applied = true; }});
        try {
            db::Database::open(path, false, later);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains(path) && e.text().contains("is damaged"), qPrintable(e.text()));
        }
        QVERIFY(!applied);
        // The refused open changed nothing: the version is still the last existing migration's.
        QCOMPARE(db::Database::open(path, false)->schemaVersion(), version - 1);
    }

    // Patient data and password hashes: the database and its journal files are readable by
    // the owner and the group only.
    void newFilesAreNotWorldReadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hospital.db");
        // With umask 022 a new file would be world-readable, so the database itself must take away
        // the others' bits. The old umask is restored right after create.
        const mode_t old = ::umask(022);
        auto d = db::Database::create(path, {});
        ::umask(old);
        // One write makes sure the -wal and -shm files exist before their permissions are checked.
        d->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('x')");
        for (const QString &file : {path, path + "-wal", path + "-shm"}) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
            const auto p = QFile::permissions(file);
            QVERIFY2(!(p & (QFile::ReadOther | QFile::WriteOther)), qPrintable(file));
            QVERIFY(p & QFile::ReadOwner);
        }
    }

    // Stations starting at once on a database file that does not exist yet: every one opens
    // it, the schema is made once and the demo data filled once.
    void severalCreatorsAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.db");
        const int n = 8;
        // ready works as a spin barrier so all eight create calls start together. Errors are
        // collected under the mutex because a QStringList is not shared safely between threads.
        std::atomic<int> ready{0}, failures{0}, fills{0};
        std::vector<std::thread> threads;
        QStringList errors;
        std::mutex guard;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&] {
                ++ready;
                while (ready < n)
                    std::this_thread::yield();
                try {
                    auto d = db::Database::create(path, [&](db::Database &made) {
                        ++fills;
                        made.execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('filled')");
                    });
                    d->execute("INSERT INTO STATION..tbNurseErrLog (ModuleName) VALUES ('opened')");
                } catch (const db::DbError &e) {
                    ++failures;
                    std::lock_guard lock(guard);
                    errors << e.text();
                }
            });
        for (auto &t : threads)
            t.join();
        QVERIFY2(failures == 0, qPrintable(errors.join('\n')));
        // The fill callback runs exactly once across all threads, while each thread still writes
        // its own row.
        QCOMPARE(int(fills), 1);
        auto d = db::Database::open(path, false);
        QCOMPARE(d->scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 1);
        QCOMPARE(d->scalar("SELECT count(*) FROM STATION..tbNurseErrLog").toInt(), n);
        // The marker and version rows are not repeated by the racing creators.
        QCOMPARE(d->scalar("SELECT count(*) FROM corvane_meta").toInt(), 3);
    }

    // Another workstation holds the database past the busy timeout: the user reads a plain
    // sentence, and nothing of the waiting save is written.
    void busyDatabaseGivesThePlainSentence()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        auto other = db::Database::open(f.dbPath(), false);
        // The other connection holds an open write transaction until holding.commit below.
        db::Transaction holding(*other);
        other->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('other station')");
        // With a 200 ms busy timeout, the first insert waits that long for the lock and then
        // throws.
        f.db().setBusyTimeout(200);
        try {
            db::Transaction tx(f.db());
            f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('this station')");
            f.db().execute("INSERT INTO STATION..tbNurseErrLog (ModuleName) VALUES ('this station')");
            tx.commit();
            QFAIL("expected the database to be busy");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::DbError::Kind::Busy);
            QVERIFY2(e.text().startsWith("Another workstation is saving") &&
                         e.text().contains("can be repeated"),
                     qPrintable(e.text()));
        }
        // Once the other station commits, only its row is in the table; neither of this station's
        // inserts was kept.
        holding.commit();
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs WHERE Remarks = 'this station'").toInt(), 0);
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbNurseErrLog").toInt(), 0);
        // Repeated once the other station is done, it is saved.
        db::Transaction again(f.db());
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('this station')");
        again.commit();
        // Two rows remain: the other station's and the repeated save.
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(), 2);
    }

    void olderSchemaIsMigratedInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.db");
        {
            // An empty migration list makes a new file at schema version 1.
            auto d = db::Database::open(path, true, {});
            QCOMPARE(d->schemaVersion(), 1);
            d->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('before')");
        }
        std::vector<db::Migration> migrations = {
            {2, "add a column", [](db::Database &d) {
                 d.execute("ALTER TABLE STATION..tbStationLogs ADD COLUMN Extra TEXT DEFAULT 'new'");
             }}};
        // Only migration 2 runs. The row written before it gets the column's default 'new'.
        auto d = db::Database::open(path, false, migrations);
        QCOMPARE(d->schemaVersion(), 2);
        db::RowSet rs = d->query("SELECT Remarks, Extra FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), QString("before"));
        QCOMPARE(rs.text("Extra"), QString("new"));
        // Opening again applies nothing twice.
        d.reset();
        // Running the ALTER again would fail because the column already exists; the version stays
        // 2, so it was not run.
        QCOMPARE(db::Database::open(path, false, migrations)->schemaVersion(), 2);
    }

    void columnsAddedToTheSchemaReachAnOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("older.db");
        {
            auto d = db::Database::open(path, true);
            // The row's StationID is lost with the dropped column, so the column comes back as
            // NULL.
            d->execute("INSERT INTO STATION..tbStationLogs (Idnum, Remarks, StationID) VALUES ('2026-1', 'kept', 'KV')");
            // As a file made before these columns were in the schema.
            d->execute("ALTER TABLE STATION..tbStationLogs DROP COLUMN StationID");
            d->execute("ALTER TABLE PATIENT_DATA..tbPatient2 DROP COLUMN OkeyKV");
            // The changed fingerprint makes open compare the file with the schema and add the
            // missing columns.
            d->execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
        }
        auto d = db::Database::open(path, false);
        db::RowSet rs = d->query("SELECT Idnum, Remarks, StationID FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), QString("kept"));
        QVERIFY(rs.isNull("StationID"));
        d->execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES ('X1')");
        // The new insert gives no OkeyKV, so the restored column must carry its default.
        QCOMPARE(d->scalar("SELECT OkeyKV FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'X1'").toInt(), 1); // its default
    }

    // A database of the first schema: the lists' name index arrives, the narrower one it replaces
    // goes, the patients stay.
    void anOlderDatabaseGetsTheListsNameIndex()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        {
            db::Database &d = f.db();
            // The first schema's narrower two-column index replaces the present one, and the
            // version is set back to 1.
            d.execute("DROP INDEX PATIENT_DATA_tbMaster_Names");
            d.execute("CREATE INDEX PATIENT_DATA_tbMaster_Name ON PATIENT_DATA..tbMaster (LastName, FirstName)");
            d.execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('000900', 'KEPT')");
            d.execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
            d.execute("UPDATE corvane_meta SET value = '1' WHERE key = 'schema_version'");
        }
        auto d = db::Database::open(f.dbPath(), false);
        QCOMPARE(d->schemaVersion(), db::Database::currentSchemaVersion());
        // The server keeps unquoted index names in lower case, hence lower(?). The file stores the
        // name as written.
        const QString index = f.onServer()
                                  ? "SELECT count(*) FROM pg_indexes WHERE schemaname = 'patient_data' AND indexname = lower(?)"
                                  : "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?";
        QCOMPARE(d->scalar(index, {"PATIENT_DATA_tbMaster_Names"}).toInt(), 1);
        QCOMPARE(d->scalar(index, {"PATIENT_DATA_tbMaster_Name"}).toInt(), 0);
        QCOMPARE(d->scalar("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = '000900'").toString(),
                 QString("KEPT"));
    }

    // A database made before the indexes the searches, checks and number draws seek: each arrives
    // when the program opens it, made from the rows already there, which the statements then find.
    void anOlderDatabaseGetsTheIndexesItsSearchesSeek_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("rows");   // what the older database holds
        QTest::addColumn<QString>("lookup"); // a statement the program runs over them
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("found");
        // ' dela Cruz ' trimmed and upper-cased equals the bound 'DELA CRUZ'.
        QTest::newRow("names as the checks compare them")
            << "PATIENT_DATA_tbMaster_Spelling"
            << "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('000900', ' dela Cruz ', 'Ana')"
            << "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE UPPER(TRIM(LastName)) = UPPER(?) "
               "AND UPPER(TRIM(FirstName)) = UPPER(?)"
            << QVariantList{"DELA CRUZ", "ANA"} << "000900";
        // Compared as text, '9' would be the largest; by leading integer, 10 is the largest,
        // giving 11.
        QTest::newRow("department numbers by their value")
            << "CLINICAL_AREA_tbKVPatient_Number"
            << "INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, IDNum) VALUES ('9', 'A1'), ('10', 'A2'), ('X', 'A3')"
            << "SELECT COALESCE(MAX(leading_integer(CorvaneNum)), 0) + 1 FROM CLINICAL_AREA..tbKVPatient"
            << QVariantList{} << "11";
        QTest::newRow("exams by request date")
            << "CLINICAL_AREA_tbCorvaneMaster_RequestDate"
            << "INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, IDNum, RequestDate) "
               "VALUES ('KV-1', 'A1', '2026-12-14 10:00:00')"
            << "SELECT IDNum FROM CLINICAL_AREA..tbCorvaneMaster WHERE RequestDate >= ? AND RequestDate < ?"
            << QVariantList{"2026-12-14", "2026-12-15"} << "A1";
        QTest::newRow("laboratory stat rows by request")
            << "STATION_tbNurse_StatRequest_Request"
            << "INSERT INTO STATION..tbNurse_StatRequest (UserID, RequestNum) VALUES ('NURSE9', 'LB-0000001')"
            << "SELECT UserID FROM STATION..tbNurse_StatRequest WHERE RequestNum = ?" << QVariantList{"LB-0000001"}
            << "NURSE9";
        // The registration discharged the day before the bound day is left out, so only A2 is
        // found.
        QTest::newRow("registrations by the day they ended")
            << "CLINICAL_AREA_tbKVPatient_Discharged"
            << "INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, IDNum, DateDischarged) "
               "VALUES ('1', 'A1', '2026-12-13 08:00:00'), ('2', 'A2', '2026-12-14 08:00:00')"
            << "SELECT IDNum FROM CLINICAL_AREA..tbKVPatient WHERE DateDischarged IS NULL OR DateDischarged >= ?"
            << QVariantList{"2026-12-14"} << "A2";
        QTest::newRow("a patient's exams of every admission")
            << "RADIOLOGY_tbRadioExam_HospNum"
            << "INSERT INTO RADIOLOGY..tbRadioExam (RequestNum, IDNum, HospNum, Kind) VALUES ('XR-1', 'A1', '000900', '1')"
            << "SELECT RequestNum FROM RADIOLOGY..tbRadioExam WHERE HospNum = ? AND Kind = '1'" << QVariantList{"000900"}
            << "XR-1";
        // The stock of both locations adds up: 3 + 4 = 7.
        QTest::newRow("an item's stock in every location")
            << "INVENTORY_tbInvOnHand_Item"
            << "INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('PH01', 'MED9', 3), ('CS01', 'MED9', 4)"
            << "SELECT SUM(OnHand) FROM INVENTORY..tbInvOnHand WHERE ItemID = ?" << QVariantList{"MED9"} << "7";
    }
    void anOlderDatabaseGetsTheIndexesItsSearchesSeek()
    {
        QFETCH(QString, index);
        QFETCH(QString, rows);
        QFETCH(QString, lookup);
        QFETCH(QVariantList, values);
        QFETCH(QString, found);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        const QString indexCount =
            f.onServer() ? "SELECT count(*) FROM pg_indexes WHERE indexname = lower(?)"
                         : "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?";
        {
            db::Database &d = f.db();
            // The index is dropped and the rows are written before the file is marked older, so
            // open must build the index from rows already there. Only the statement's answer is
            // checked afterwards.
            d.execute("DROP INDEX " + index);
            d.execute(rows);
            d.execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
            QCOMPARE(d.scalar(indexCount, {index}).toInt(), 0);
        }
        auto d = db::Database::open(f.dbPath(), false);
        QCOMPARE(d->scalar(indexCount, {index}).toInt(), 1);
        QCOMPARE(d->scalar(lookup, values).toString(), found);
    }

    // A database made while the oxygen tank number was a number: a typed tank "12/5" is kept as
    // typed once the program has opened it, and an earlier reading keeps its number.
    void anOlderDatabaseKeepsTankNumbersAsTyped()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        {
            db::Database &d = f.db();
            // On the server the column is first turned back into REAL; the file only gets its
            // version set back.
            if (f.onServer())
                d.execute("ALTER TABLE STATION..tbNurseOxygenMonitoring ALTER COLUMN TankNumber TYPE REAL "
                          "USING TankNumber::real");
            d.execute("INSERT INTO STATION..tbNurseOxygenMonitoring (IDNum, TankNumber) VALUES ('OLD', 7)");
            d.execute("UPDATE corvane_meta SET value = '2' WHERE key = 'schema_version'");
        }
        auto d = db::Database::open(f.dbPath(), false);
        QCOMPARE(d->schemaVersion(), db::Database::currentSchemaVersion());
        // A typed tank such as 12/5 is kept as text, and the earlier number still reads as 7.
        d->execute("INSERT INTO STATION..tbNurseOxygenMonitoring (IDNum, TankNumber) VALUES ('NEW', ?)", {"12/5"});
        QCOMPARE(d->scalar("SELECT TankNumber FROM STATION..tbNurseOxygenMonitoring WHERE IDNum = 'NEW'").toString(),
                 QString("12/5"));
        QCOMPARE(d->scalar("SELECT TankNumber FROM STATION..tbNurseOxygenMonitoring WHERE IDNum = 'OLD'").toDouble(),
                 7.0);
    }

    // An older file's patient tables are stored by their key once the program opens it: every
    // row and value kept, the columns added since and their defaults, the lists' name index.
    void anOlderFileGetsItsPatientTablesStoredByKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("older.db");
        makeOlderPatientFile(path, false);
        {
            QSqlDatabase con = QSqlDatabase::addDatabase("QSQLITE", "older");
            con.setDatabaseName(path);
            QVERIFY(con.open());
            // Checked through a plain connection before the program opens the file: no table is
            // stored by key yet.
            QSqlQuery q("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%WITHOUT ROWID%'", con);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("older");

        auto d = db::Database::open(path, false);
        QCOMPARE(d->schemaVersion(), db::Database::currentSchemaVersion());
        // Exactly the three patient tables are stored by key.
        const QStringList tables = db::keyOrderedTables();
        QCOMPARE(tables, QStringList({"PATIENT_DATA..tbMaster", "PATIENT_DATA..tbMaster2", "PATIENT_DATA..tbPatient2"}));
        for (const QString &table : tables)
            QVERIFY2(tableDefinition(*d, table).endsWith("WITHOUT ROWID"), qPrintable(table));
        const std::vector<QVariantList> after = olderPatientRows(*d);
        // The rows are in key order, with the columns the older tables had.
        const std::vector<QVariantList> expected = {
            {"000001", "DELA CRUZ", "JOSE", "P", "1988-12-31 00:00:00", 0},
            {"000002", "CRUZ", "", "M", QVariant(), 0},
            {"000010", QString("PE\u00d1A"), "ANA", QVariant(), "1950-02-03", 1},
            {"000001", "", "PEDRO"},
            {"000010", "MANILA", QVariant()},
            {"0001A", 1, QVariant()},
            {"0002A", 0, "PKG"},
        };
        QCOMPARE(after.size(), expected.size());
        for (size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].size(), expected[i].size());
            for (qsizetype c = 0; c < after[i].size(); ++c) {
                // Both nullness and text are compared, so an empty text and NULL stay distinct,
                // while 0 and "0" compare equal.
                QCOMPARE(after[i][c].isNull(), expected[i][c].isNull());
                QCOMPARE(after[i][c].toString(), expected[i][c].toString());
            }
        }
        QCOMPARE(d->scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?",
                           {"PATIENT_DATA_tbMaster_Names"})
                     .toInt(),
                 1);
        // Sex is a column added since; the rebuilt older row gets NULL.
        QVERIFY(d->scalar("SELECT Sex FROM PATIENT_DATA..tbMaster WHERE HospNum = '000010'").isNull());
        d->execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES ('0003A')");
        // Both flags take their default of 1 on a new row, so their sum is 2.
        QCOMPARE(d->scalar("SELECT OkeyLab + OkeyKV FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '0003A'").toInt(), 2);
        // Opened again, nothing is rebuilt twice.
        d.reset();
        d = db::Database::open(path, false);
        // Eight rows: the seven kept plus 0003A. A second open neither rebuilds nor duplicates
        // rows.
        QCOMPARE(olderPatientRows(*d).size(), expected.size() + 1);
    }

    // A table that cannot be stored by its key (a row without one) stops the change: the file
    // keeps its schema version and every table as it was, the ones already rebuilt included,
    // and says why it cannot be opened.
    void aFailedTableChangeLeavesTheOlderFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("older.db");
        makeOlderPatientFile(path, true);
        try {
            db::Database::open(path, false);
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            // The error names the file that could not be brought up to date.
            QVERIFY2(e.text().contains(path), qPrintable(e.text()));
        }
        {
            QSqlDatabase con = QSqlDatabase::addDatabase("QSQLITE", "older");
            con.setDatabaseName(path);
            QVERIFY(con.open());
            QSqlQuery q(con);
            QVERIFY(q.exec("SELECT value FROM corvane_meta WHERE key = 'schema_version'") && q.next());
            // The version stays 3, and no definition says WITHOUT ROWID.
            QCOMPARE(q.value(0).toString(), QString("3"));
            QVERIFY(q.exec("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%WITHOUT ROWID%'") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QVERIFY(q.exec("SELECT (SELECT count(*) FROM PATIENT_DATA_tbMaster), (SELECT count(*) FROM "
                           "PATIENT_DATA_tbMaster2), (SELECT count(*) FROM PATIENT_DATA_tbPatient2)") &&
                    q.next());
            // tbMaster keeps its 3 rows and tbMaster2 its 2. tbPatient2 keeps 3, counting the row
            // without a key.
            QCOMPARE(q.value(0).toInt(), 3);
            QCOMPARE(q.value(1).toInt(), 2);
            QCOMPARE(q.value(2).toInt(), 3);
        }
        QSqlDatabase::removeDatabase("older");
    }

    void statementsAreReusedAndRowSetsIndependent()
    {
        Fixture f({.demoData = true, .signIn = false, .loadSettings = false});
        const QString sql = "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum IN (?, ?) ORDER BY HospNum";
        db::RowSet outer = f.db().query(sql, {"000101", "000102"});
        QVERIFY(outer.next());
        // The same text again while the first is still being read: a second statement.
        db::RowSet inner = f.db().query(sql, {"000103", "000104"});
        QVERIFY(inner.next());
        QCOMPARE(inner.text("HospNum"), QString("000103"));
        QCOMPARE(outer.text("HospNum"), QString("000101"));
        QVERIFY(outer.next());
        QCOMPARE(outer.text("HospNum"), QString("000102"));
        QVERIFY(!outer.next());
        // After the last row, reading a column throws instead of returning a stale value.
        QVERIFY_THROWS_EXCEPTION(db::DbError, outer.value("HospNum"));
        // The same text run a third time, after both row sets, still finds its one matching row.
        QVERIFY(f.db().query(sql, {"000105", "nobody"}).next());
    }

    // A text holding NUL is bound without it, so the file and the server store the same text
    // (the server would cut it at the NUL); whatever statement binds it, a look-up by the same
    // text finds it.
    void textIsBoundWithoutNul()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::Database &d = f.db();
        const QString typed = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
        d.execute("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('X', ?)", {typed});
        // The NUL is dropped from the bound text, so the stored value is four characters long.
        QCOMPARE(d.scalar("SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = 'X'").toString(), QString("ABCD"));
        QCOMPARE(d.scalar("SELECT LENGTH(Remarks) FROM STATION..tbStationLogs WHERE Idnum = ?", {"X"}).toInt(), 4);
        // The look-up text, NUL included, is bound the same way and so matches the stored ABCD.
        db::RowSet rs = d.query("SELECT Idnum FROM STATION..tbStationLogs WHERE Remarks = ?", {typed});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Idnum"), QString("X"));
        // A procedure's writes go the same way.
        d.call("STATION..sp_KV_SaveChargePrint", {"MED001", 900.0, 2.0, "KM", typed, "C1Ã"});
        QCOMPARE(d.scalar("SELECT Description FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = 'C1Ã'").toString(),
                 QString("ABCD"));
    }

    // A procedure stores the quantity and amount it is given as numbers; a text that is no
    // number is refused, never stored as 0. A text column keeps the number in plain form.
    void procedureNumbersAreNumbers_data()
    {
        QTest::addColumn<QVariant>("quantity");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("printed"); // the print line's text column
        QTest::newRow("a number") << QVariant(2.0) << false << 2.0 << "2";
        QTest::newRow("a fraction") << QVariant(1.5) << false << 1.5 << "1.5";
        // Blanks around a number are ignored: " 3 " stores 3 and prints as 3.
        QTest::newRow("number text") << QVariant(" 3 ") << false << 3.0 << "3";
        // An empty text is no quantity: the log book stores 0 and the print line stays empty.
        QTest::newRow("empty text: none") << QVariant("") << false << 0.0 << "";
        QTest::newRow("text ending in a slash") << QVariant("2/") << true << 0.0 << "";
        QTest::newRow("text with letters") << QVariant("2X") << true << 0.0 << "";
        QTest::newRow("two points") << QVariant("1.2.3") << true << 0.0 << "";
    }
    void procedureNumbersAreNumbers()
    {
        QFETCH(QVariant, quantity);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        QFETCH(QString, printed);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::Database &d = f.db();
        // quantity is the fifth of the charge's values, and C7Ã becomes the log book's
        // ReferenceNum.
        const db::Params charge{"", "", "KV001", 450.0, quantity, "12/14/2026 10:00:00 AM", "KV", "X", "ADMIN", "ECG",
                                "I", "D", "W101", "KV", "", "C7Ã", "", "", "", QVariant(), QVariant(), QVariant(),
                                QVariant()};
        const db::Params print{"KV001", 450.0, quantity, "KV", "ECG", "C7Ã"};
        // A refused quantity makes both procedures throw, and the log book stays empty.
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, d.call("STATION..Nurse_AppendCharging", charge));
            QVERIFY_THROWS_EXCEPTION(db::DbError, d.call("STATION..sp_KV_SaveChargePrint", print));
            QCOMPARE(d.scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook").toInt(), 0);
            return;
        }
        d.call("STATION..Nurse_AppendCharging", charge);
        d.call("STATION..sp_KV_SaveChargePrint", print);
        QCOMPARE(d.scalar("SELECT Quantity FROM STATION..tbNurseLogBook WHERE ReferenceNum = 'C7Ã'").toDouble(), stored);
        // The print line's text column holds 2 rather than 2.0, and 1.5 as written.
        QCOMPARE(d.scalar("SELECT Quantity FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = 'C7Ã'").toString(), printed);
    }

    // An amount or quantity keeps every digit through a statement, as the file holds it: a text
    // cast to the file's REAL (the charge slips' print lines), a REAL column written with a bound
    // number, a sum, text and REAL in one column; read on the program's connection and on one
    // opened after the server's database was set to send fewer digits.
    void amountsKeepTheirDigits_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("value"); // to the centavo
        // The charge print stores its amount and quantity as text, which the first rows cast to
        // REAL.
        QTest::newRow("text cast to REAL")
            << "SELECT CAST(NULLIF(TRIM(Amount), '') AS REAL) FROM STATION..tbKVChargePrint" << "1234567.89";
        QTest::newRow("quantity cast to REAL") << "SELECT CAST(Quantity AS REAL) FROM STATION..tbKVChargePrint"
                                               << "12345.25";
        QTest::newRow("REAL column") << "SELECT Amount FROM BILLING..tbBillDailyBill WHERE ItemID = 'TOP'"
                                     << "9999999999999.99";
        // FEE plus BIG twice: 1234567.89 + 2 × 6000000000000 = 12000001234567.89.
        QTest::newRow("sum of REAL columns")
            << "SELECT SUM(Amount) FROM BILLING..tbBillDailyBill WHERE ItemID IN ('FEE', 'BIG')" << "12000001234567.89";
        QTest::newRow("text and REAL in one column")
            << "SELECT SUM(A) FROM (SELECT CAST(Amount AS REAL) AS A FROM STATION..tbKVChargePrint UNION ALL "
               "SELECT Amount FROM BILLING..tbBillDailyBill WHERE ItemID = 'BIG') X"
            << "12000001234567.89";
    }
    void amountsKeepTheirDigits()
    {
        QFETCH(QString, sql);
        QFETCH(QString, value);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::Database &d = f.db();
        // Amount and quantity are passed as texts, so the print line holds them as text.
        d.call("STATION..sp_KV_SaveChargePrint", {"FEE", "1234567.89", "12345.25", "MD", "DOCTOR'S FEE", "C7Ã"});
        // BIG is inserted twice, so each sum counts it two times.
        for (const auto &[item, amount] : {std::pair{"FEE", 1234567.89}, {"BIG", 6000000000000.0},
                                          {"BIG", 6000000000000.0}, {"TOP", 9999999999999.99}})
            d.execute("INSERT INTO BILLING..tbBillDailyBill (IDNum, DrCr, ItemID, Quantity, Amount) "
                      "VALUES ('2026-001202', 'D', ?, 1, ?)",
                      {QString::fromLatin1(item), amount});
        // The setting is made on the server database, so it reaches only connections opened after
        // it, such as other below.
        if (f.onServer())
            d.execute(QStringLiteral("ALTER DATABASE \"%1\" SET extra_float_digits = 0")
                          .arg(d.scalar("SELECT current_database()").toString()));
        const auto other = db::Database::open(f.dbPath(), false);
        // Each connection's value is formatted with two decimals and compared.
        for (db::Database *on : {&d, other.get()}) {
            const QVariant read = on->scalar(sql);
            QCOMPARE(QString::number(read.toDouble(), 'f', 2), value);
        }
    }

    void wrongNumberOfValuesIsRefused()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // One value for two placeholders is refused.
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.db().query("SELECT ?, ?", {1}));
        // Two statements in one text are refused; the version still reads, so corvane_meta was not
        // dropped.
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.db().execute("SELECT 1; DROP TABLE corvane_meta"));
        QCOMPARE(f.db().schemaVersion(), db::Database::currentSchemaVersion());
    }

    void rowSetUnknownColumnRaises()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::RowSet rs = f.db().query("SELECT 1 AS One");
        QVERIFY(rs.next());
        // Column names are matched without regard to letter case, and an unknown name throws.
        QCOMPARE(rs.value("one").toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.value("Two"));
    }

    void columnNamesFollowTheStatement()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        // A repeated name, in either case, reads the first column of that name.
        const QString repeated = "SELECT 1 AS Code, 2 AS code, 3 AS Other";
        // Both passes must give the first column named Code, whichever spelling is asked.
        for (int pass = 0; pass < 2; ++pass) { // the second read takes the names from the cache
            db::RowSet rs = f.db().query(repeated);
            QVERIFY(rs.next());
            QCOMPARE(rs.value("Code").toInt(), 1);
            QCOMPARE(rs.value("code").toInt(), 1);
            QCOMPARE(rs.value("CODE").toInt(), 1);
            QCOMPARE(rs.value("other").toInt(), 3);
        }
        // The same text after the table changed gives the table's new columns.
        f.db().execute("CREATE TABLE corvane_probe (A INTEGER, B INTEGER)");
        f.db().execute("INSERT INTO corvane_probe VALUES (1, 2)");
        const QString all = "SELECT * FROM corvane_probe";
        {
            db::RowSet rs = f.db().query(all);
            QVERIFY(rs.next());
            // The first table has no column C.
            QVERIFY(!rs.has("C"));
        }
        f.db().execute("DROP TABLE corvane_probe");
        f.db().execute("CREATE TABLE corvane_probe (C INTEGER, A INTEGER)");
        f.db().execute("INSERT INTO corvane_probe VALUES (3, 4)");
        // The same SELECT * text now reads the new table's columns, not the names cached from
        // before.
        db::RowSet rs = f.db().query(all);
        QVERIFY(rs.next());
        QCOMPARE(rs.value("C").toInt(), 3);
        QCOMPARE(rs.value("A").toInt(), 4);
        QVERIFY(!rs.has("B"));
    }
};

// Builds the application object and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
