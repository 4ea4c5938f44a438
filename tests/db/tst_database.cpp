#include "db/Database.h"
#include "support/Fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testing_support;

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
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
    void mapsHospitalNames()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mapped);
        QCOMPARE(db::Database::mapNames(sql), mapped);
    }

    void valuesAreBoundNeverText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "O'BRIEN";
        QTest::newRow("injection") << "x'); DROP TABLE y; --";
        QTest::newRow("double dots") << "STATION..tbNurseSetup";
    }
    void valuesAreBoundNeverText()
    {
        QFETCH(QString, value);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        f.db().execute("CREATE TABLE y (v TEXT)");
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES (?)", {value});
        db::RowSet rs = f.db().query("SELECT Remarks FROM STATION..tbStationLogs WHERE Remarks = ?", {value});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), value);
        QVERIFY(f.db().scalar("SELECT count(*) FROM sqlite_master WHERE name = 'y'").toInt() == 1);
    }

    void failedWriteInsideTransactionLeavesNothing()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        try {
            db::Transaction tx(f.db());
            f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('first')");
            f.db().execute("INSERT INTO STATION..no_such_table (x) VALUES (1)");
            tx.commit();
            QFAIL("the second write should fail");
        } catch (const db::DbError &e) {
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
            f.db().call("STATION..sp_Does_Not_Exist", {"a"});
            QFAIL("expected an error");
        } catch (const db::DbError &e) {
            QVERIFY2(e.text().contains("STATION..sp_Does_Not_Exist"), qPrintable(e.text()));
        }
    }

    void procedureNamesIgnoreCaseAndOwner()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        QVERIFY(f.db().hasProcedure("Station..sp_Check_User_Department_Access"));
        QVERIFY(f.db().hasProcedure("STATION.dbo.SP_CHECK_USER_DEPARTMENT_ACCESS"));
    }

    void serverClockIsTheFixedOne()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        f.now = QDateTime(QDate(2027, 1, 2), QTime(17, 0, 1));
        QCOMPARE(f.db().scalar("SELECT GETDATE()").toString(), QString("2027-01-02 17:00:01.000"));
        QCOMPARE(f.app->GetServerDate(), f.now);
        QCOMPARE(f.app->ServerDate, f.now);
    }

    void badFilesGiveMessagesNamingThem_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QByteArray() << "does not exist";
        QTest::newRow("not sqlite") << QByteArray("this is a text file, not a database\n").repeated(200)
                                    << "not a usable Corvane database";
    }
    void badFilesGiveMessagesNamingThem()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("hospital.db");
        if (!content.isEmpty()) {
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
    }

    void foreignSqliteFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.db");
        {
            auto d = db::Database::open(path, true);
            d->execute("DROP TABLE corvane_meta");
            d->execute("CREATE TABLE other_app (x)");
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Database::open(path, false));
    }

    void olderSchemaIsMigratedInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.db");
        {
            auto d = db::Database::open(path, true, {});
            QCOMPARE(d->schemaVersion(), 1);
            d->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('before')");
        }
        std::vector<db::Migration> migrations = {
            {2, "add a column", [](db::Database &d) {
                 d.execute("ALTER TABLE STATION..tbStationLogs ADD COLUMN Extra TEXT DEFAULT 'new'");
             }}};
        auto d = db::Database::open(path, false, migrations);
        QCOMPARE(d->schemaVersion(), 2);
        db::RowSet rs = d->query("SELECT Remarks, Extra FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), QString("before"));
        QCOMPARE(rs.text("Extra"), QString("new"));
        // Opening again applies nothing twice.
        d.reset();
        QCOMPARE(db::Database::open(path, false, migrations)->schemaVersion(), 2);
    }

    void columnsAddedToTheSchemaReachAnOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("older.db");
        {
            auto d = db::Database::open(path, true);
            d->execute("INSERT INTO STATION..tbStationLogs (Idnum, Remarks, StationID) VALUES ('2026-1', 'kept', 'KV')");
            // As a file made before these columns were in the schema.
            d->execute("ALTER TABLE STATION..tbStationLogs DROP COLUMN StationID");
            d->execute("ALTER TABLE PATIENT_DATA..tbPatient2 DROP COLUMN OkeyKV");
            d->execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
        }
        auto d = db::Database::open(path, false);
        db::RowSet rs = d->query("SELECT Idnum, Remarks, StationID FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Remarks"), QString("kept"));
        QVERIFY(rs.isNull("StationID"));
        d->execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES ('X1')");
        QCOMPARE(d->scalar("SELECT OkeyKV FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'X1'").toInt(), 1); // its default
    }

    // A file of the first schema: the lists' name index arrives, the narrower one it replaces
    // goes, the patients stay.
    void anOlderFileGetsTheListsNameIndex()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("older.db");
        {
            auto d = db::Database::open(path, true, {});
            d->execute("DROP INDEX PATIENT_DATA_tbMaster_Names");
            d->execute("CREATE INDEX PATIENT_DATA_tbMaster_Name ON PATIENT_DATA_tbMaster (LastName, FirstName)");
            d->execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('000900', 'KEPT')");
            d->execute("UPDATE corvane_meta SET value = 'older' WHERE key = 'schema_fingerprint'");
        }
        auto d = db::Database::open(path, false);
        QCOMPARE(d->schemaVersion(), db::Database::currentSchemaVersion());
        const QString index = "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?";
        QCOMPARE(d->scalar(index, {"PATIENT_DATA_tbMaster_Names"}).toInt(), 1);
        QCOMPARE(d->scalar(index, {"PATIENT_DATA_tbMaster_Name"}).toInt(), 0);
        QCOMPARE(d->scalar("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = '000900'").toString(),
                 QString("KEPT"));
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
        QVERIFY_THROWS_EXCEPTION(db::DbError, outer.value("HospNum"));
        QVERIFY(f.db().query(sql, {"000105", "nobody"}).next());
    }

    void wrongNumberOfValuesIsRefused()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.db().query("SELECT ?, ?", {1}));
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.db().execute("SELECT 1; DROP TABLE corvane_meta"));
        QCOMPARE(f.db().schemaVersion(), db::Database::currentSchemaVersion());
    }

    void rowSetUnknownColumnRaises()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        db::RowSet rs = f.db().query("SELECT 1 AS One");
        QVERIFY(rs.next());
        QCOMPARE(rs.value("one").toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.value("Two"));
    }
};

QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
