/*
 * Checks the station and error log writers against the demo database. WriteStationLog stores one
 * row per action with the user, station, machine host name and the server's time, and swallows its
 * own failures. WriteErrorLog stores one row per error with module, source, user and host, and
 * lets a database failure rise as db::DbError. Each test reads the table back and asserts there is
 * exactly one row.
 */
#include "shell/modLogs.h"
#include "support/Fixture.h"

#include <QSysInfo>
#include <QTest>

using namespace testing_support;

class TestLogs : public QObject {
    Q_OBJECT
private slots:
    // The rows cover an empty admission id, apostrophes, statement-like text and surrounding
    // blanks, and every one must come back exactly as passed.
    void stationLogWritesTheActionAsPassed_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("remarks");
        QTest::newRow("admission") << "0001234A" << "DELETED RESULT OF CORONARY ANGIOGRAM";
        QTest::newRow("no admission") << "" << "CHANGED PRECAUTIONS";
        QTest::newRow("apostrophe and statement text") << "0001234A" << "PATIENT'S NOTE'); DROP TABLE x; --";
        QTest::newRow("surrounding blanks kept") << " 0001234A " << "  REMARK  ";
    }
    void stationLogWritesTheActionAsPassed()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, remarks);
        Fixture f;
        shell::WriteStationLog(*f.app, idNum, remarks, "ADMIN", "KV");
        db::RowSet rs = f.db().query("SELECT * FROM STATION..tbStationLogs");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Idnum"), idNum);
        QCOMPARE(rs.text("Remarks"), remarks);
        QCOMPARE(rs.text("UserID"), QString("ADMIN"));
        QCOMPARE(rs.text("StationID"), QString("KV"));
        QCOMPARE(rs.text("HostName"), QSysInfo::machineHostName());
        // TransDate comes from the Fixture's database clock, not from the machine's time.
        QCOMPARE(rs.text("TransDate"), QString("2026-12-14 10:00:00.000")); // the server's clock
        QVERIFY(!rs.next());
        QVERIFY(f.ui.messages.isEmpty());
    }

    // With its table dropped, the station log write neither throws nor shows a message.
    void failingStationLogIsIgnored()
    {
        Fixture f;
        f.db().execute("DROP TABLE STATION..tbStationLogs");
        shell::WriteStationLog(*f.app, "0001234A", "REMARK", "ADMIN", "KV"); // no exception
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Text that already holds doubled apostrophes must stay doubled, so the stored message matches
    // the passed one character for character.
    void errorLogStoresTheMessageIntact_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("apostrophe") << "The doctor's licence has expired; it's not valid.";
        QTest::newRow("doubled apostrophes stay doubled") << "it''s";
        QTest::newRow("plain") << "Licence number not found";
    }
    void errorLogStoresTheMessageIntact()
    {
        QFETCH(QString, message);
        Fixture f;
        // errorLogModule and errorLogSource build the module and source columns. The source gets a
        // " (fn)" suffix, as the ErrSource check shows.
        shell::WriteErrorLog(*f.app, shell::errorLogModule(), "ADMIN", message,
                             shell::errorLogSource("CheckDoctorLicense"));
        db::RowSet rs = f.db().query("SELECT * FROM STATION..tbNurseErrLog");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("ErrMessage"), message);
        QCOMPARE(rs.text("ModuleName"), QString("Pemberlo"));
        QCOMPARE(rs.text("ErrSource"), QString("CheckDoctorLicense (fn)"));
        QCOMPARE(rs.text("UserID"), QString("ADMIN"));
        QCOMPARE(rs.text("HostName"), QSysInfo::machineHostName());
        QCOMPARE(rs.text("Transdate"), QString("2026-12-14 10:00:00.000"));
        QVERIFY(!rs.next());
    }

    // Unlike the station log, a failing error-log write throws db::DbError to the caller and still
    // shows no message.
    void failingErrorLogRisesToTheCaller()
    {
        Fixture f;
        f.db().execute("DROP TABLE STATION..tbNurseErrLog");
        QVERIFY_THROWS_EXCEPTION(db::DbError, shell::WriteErrorLog(*f.app, "Pemberlo", "ADMIN", "x", "y (fn)"));
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestLogs)
#include "tst_logs.moc"
