// The demo's dates follow the day its database is made: a date in any text moves by the days
// between that day and the day the demo is written for, admission numbers and other figures
// stay; a demo made on another day is the demo of the fixture's day with every date moved.

#include "db/Database.h"
#include "db/demo/DemoData.h"
#include "support/Fixture.h"

#include <QTest>

#include <algorithm>

using namespace testing_support;

class TestDemoDays : public QObject {
    Q_OBJECT
private slots:
    void movesEveryDateInAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("moved");
        QTest::newRow("date and time") << "2026-12-14 09:30:00" << 78 << "2027-03-02 09:30:00";
        QTest::newRow("date") << "2026-12-14" << 1 << "2026-12-15";
        QTest::newRow("backwards over a year") << "2026-01-01" << -1 << "2025-12-31";
        QTest::newRow("leap day") << "2028-02-28 23:59:59" << 1 << "2028-02-29 23:59:59";
        QTest::newRow("station's date in words") << "Follow-up of 12/11/2026." << 21 << "Follow-up of 01/01/2027.";
        QTest::newRow("two dates") << "FROM 2026-12-10 TO 12/13/2026" << 2 << "FROM 2026-12-12 TO 12/15/2026";
        QTest::newRow("admission number") << "2026-001201" << 78 << "2026-001201";
        QTest::newRow("visit and slip") << "2874B C9105\u00C3" << 78 << "2874B C9105\u00C3";
        QTest::newRow("not a date") << "2026-13-40" << 78 << "2026-13-40";
        QTest::newRow("longer figure") << "12026-12-14" << 78 << "12026-12-14";
        QTest::newRow("no move") << "2026-12-14" << 0 << "2026-12-14";
    }
    void movesEveryDateInAText()
    {
        QFETCH(QString, text);
        QFETCH(int, days);
        QFETCH(QString, moved);
        QCOMPARE(db::moveDatesInText(text, days), moved);
    }

    // The fixture's demo is made on the day the demo is written for: its dates stay as written.
    void theFixturesDemoKeepsItsDates()
    {
        Fixture f;
        QCOMPARE(defaultServerTime().date(), db::demoDay());
        QCOMPARE(f.db().scalar("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2874B'").toString(),
                 QString("2026-12-14 09:05:00"));
    }

    // Every text of every table of a demo made on another day, column by column, is the
    // fixture's demo's with its dates moved; only the password hashes (salted) differ.
    void aDemoMadeOnAnotherDayIsTheSameDemoMoved_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("78 days later, in the next year") << QDate(2027, 3, 2);
        QTest::newRow("a week earlier") << QDate(2026, 12, 7);
    }
    void aDemoMadeOnAnotherDayIsTheSameDemoMoved()
    {
        QFETCH(QDate, day);
        const int days = int(db::demoDay().daysTo(day));
        Fixture written({.signIn = false, .loadSettings = false});
        Fixture made({.signIn = false, .loadSettings = false, .demoDay = day});
        QCOMPARE(made.now, QDateTime(day, defaultServerTime().time()));
        int movedValues = 0;
        for (const QString &table : db::Database::schemaTables()) {
            db::RowSet a = written.db().query(QStringLiteral("SELECT * FROM %1").arg(table));
            db::RowSet b = made.db().query(QStringLiteral("SELECT * FROM %1").arg(table));
            const QStringList columns = a.columns();
            const std::vector<QVariantList> rowsA = a.readAll(), rowsB = b.readAll();
            QCOMPARE(rowsB.size(), rowsA.size());
            for (qsizetype c = 0; c < columns.size(); ++c) {
                if (table == QLatin1String("PASSWORD..tbpasswordmain") && columns[c].compare("Password", Qt::CaseInsensitive) == 0)
                    continue;
                QStringList expected, got;
                for (const QVariantList &row : rowsA) {
                    const QString text = row[c].toString();
                    expected << db::moveDatesInText(text, days);
                    movedValues += expected.last() != text;
                }
                for (const QVariantList &row : rowsB)
                    got << row[c].toString();
                std::sort(expected.begin(), expected.end());
                std::sort(got.begin(), got.end());
                QVERIFY2(got == expected, qPrintable(table + "." + columns[c]));
            }
        }
        QVERIFY(movedValues > 300);
        // Ages stay: Mr. Aquino's birth day moved with the rest.
        QCOMPARE(made.db().scalar("SELECT BirthDate FROM PATIENT_DATA..tbMaster WHERE HospNum = '000101'").toString(),
                 QDate(1950, 2, 8).addDays(days).toString(Qt::ISODate));
    }
};

QTEST_MAIN(TestDemoDays)
#include "tst_demo_days.moc"
