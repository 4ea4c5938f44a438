#include "db/Counter.h"
#include "db/Database.h"
#include "support/Fixture.h"
#include "support/Together.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

using namespace testing_support;

namespace {

const db::Counter kStored = db::Counter::stored("test_counter", "last");
const db::Counter kLargest = db::Counter::largest("test_case", "num");

// A counter row holding `last` and a table of cases numbered in text, as the department's are.
void makeCounters(db::Database &d, const QVariant &last)
{
    d.execute("CREATE TABLE test_counter (last INTEGER)");
    if (!last.isNull())
        d.execute("INSERT INTO test_counter (last) VALUES (?)", {last});
    d.execute("CREATE TABLE test_case (num TEXT, pid INTEGER)");
}

qint64 stored(db::Database &d) { return d.scalar("SELECT last FROM test_counter").toLongLong(); }

// ---- the child mode: draws from both counters of a database file other processes share
int runChild(const QStringList &args)
{
    // args: --draw-child <database> <count> <start file>
    const int count = args.value(3).toInt();
    std::unique_ptr<db::Database> d = db::Database::open(args.value(2), false);
    waitForStart(args.value(4));
    for (int i = 0; i < count; ++i) {
        // One draw of each kind and the writes that use them, in one transaction.
        db::Transaction tx(*d);
        const qint64 s = db::drawNumber(*d, kStored);
        const qint64 c = db::drawNumber(*d, kLargest);
        d->execute("INSERT INTO test_case (num, pid) VALUES (?, ?)", {QString::number(c), s});
        tx.commit();
    }
    return 0;
}

} // namespace

class TestCounter : public QObject {
    Q_OBJECT
private slots:
    // One more than the stored (or largest) number; numbers reported as taken are skipped.
    void drawsTheNextFreeNumber_data()
    {
        QTest::addColumn<bool>("isStored");
        QTest::addColumn<QList<qint64>>("taken");
        QTest::addColumn<qint64>("drawn");
        QTest::newRow("stored counter") << true << QList<qint64>{} << qint64(41);
        QTest::newRow("stored counter, two taken") << true << QList<qint64>{41, 42} << qint64(43);
        QTest::newRow("largest number") << false << QList<qint64>{} << qint64(8);
        QTest::newRow("largest number, one taken") << false << QList<qint64>{8} << qint64(9);
    }
    void drawsTheNextFreeNumber()
    {
        QFETCH(bool, isStored);
        QFETCH(QList<qint64>, taken);
        QFETCH(qint64, drawn);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        makeCounters(f.db(), 40);
        for (const char *n : {"7", "3", "X"}) // a text that is no number counts as 0
            f.db().execute("INSERT INTO test_case (num) VALUES (?)", {QString::fromLatin1(n)});
        QList<qint64> asked;
        const qint64 n = db::drawNumber(f.db(), isStored ? kStored : kLargest, [&](qint64 candidate) {
            asked << candidate;
            return taken.contains(candidate);
        });
        QCOMPARE(n, drawn);
        QCOMPARE(asked.last(), drawn);
        QCOMPARE(stored(f.db()), isStored ? drawn : qint64(40));
    }

    void largestOfNoneIsOne()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        makeCounters(f.db(), 0);
        QCOMPARE(db::drawNumber(f.db(), kLargest), qint64(1));
    }

    // A counter that holds NULL starts at 1; one without a row is an error and changes nothing.
    void storedCounterWithoutValueOrRow()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        makeCounters(f.db(), QVariant());
        f.db().execute("INSERT INTO test_counter (last) VALUES (NULL)");
        QCOMPARE(db::drawNumber(f.db(), kStored), qint64(1));
        f.db().execute("DELETE FROM test_counter");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::drawNumber(f.db(), kStored));
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM test_counter").toInt(), 0);
    }

    // The draw belongs to the caller's transaction: a save that rolls back gives its number back.
    void aRolledBackSaveGivesItsNumberBack()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        makeCounters(f.db(), 40);
        {
            db::Transaction tx(f.db());
            QCOMPARE(db::drawNumber(f.db(), kStored), qint64(41));
        }
        QCOMPARE(stored(f.db()), qint64(40));
        QCOMPARE(db::drawNumber(f.db(), kStored), qint64(41));
    }

    // Several processes drawing from one database file at once: every number given out once,
    // none lost, for both kinds of counter.
    void processesDrawingAtOnceShareNoNumber()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        makeCounters(f.db(), 1000);
        const int processes = 4, each = 30, total = processes * each;
        QCOMPARE(runTogether({"--draw-child", f.dbPath(), QString::number(each)}, processes, f.dir.filePath("go")),
                 QString());
        QSet<qint64> storedNumbers, caseNumbers;
        db::RowSet rs = f.db().query("SELECT num, pid FROM test_case");
        while (rs.next()) {
            caseNumbers.insert(rs.value("num").toLongLong());
            storedNumbers.insert(rs.value("pid").toLongLong());
        }
        QSet<qint64> expectedStored, expectedCases;
        for (int i = 1; i <= total; ++i) {
            expectedStored.insert(1000 + i);
            expectedCases.insert(i);
        }
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM test_case").toInt(), total);
        QCOMPARE(storedNumbers, expectedStored);
        QCOMPARE(caseNumbers, expectedCases);
        QCOMPARE(stored(f.db()), qint64(1000 + total));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--draw-child"))
        return runChild(args);
    TestCounter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_counter.moc"
