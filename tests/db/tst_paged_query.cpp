#include "db/Database.h"
#include "db/PagedQuery.h"
#include "support/Fixture.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace testing_support;

namespace {

// A database of the back end the tests run on (a file, or a server's database) holding rows with
// NULLs and equal values in the sort keys, so pages end on ties and on NULLs: the rows of "M"
// (and "m", equal in capitals) tie on the first key for more than a page, with NULLs after it.
struct Sample {
    Fixture f{FixtureOptions{.demoData = false, .signIn = false, .loadSettings = false}};
    db::Database &d = f.db();
    Sample()
    {
        d.execute("CREATE TABLE sample (id INTEGER PRIMARY KEY, a TEXT, b TEXT, c TEXT, kind TEXT)");
        // The indexes the keys below are read along.
        d.execute("CREATE INDEX sample_names ON sample (a, b, c, id)");
        d.execute("CREATE INDEX sample_capitals ON sample (UPPER(a), a, b, id)");
        d.execute("CREATE INDEX sample_newest ON sample (IFNULL(a, '') DESC, id)");
        const char *values[][4] = {
            {"M", "2", "x", "x"},         {nullptr, "1", nullptr, "x"}, {"M", nullptr, "y", "y"},
            {"A", "9", "x", "x"},         {"M", "2", "x", "x"},         {nullptr, nullptr, nullptr, "x"},
            {"Z", "1", "y", "y"},         {"A", "9", nullptr, "x"},     {"B", "", "x", "x"},
            {"M", "1", nullptr, "x"},     {nullptr, "1", "z", "y"},     {"B", nullptr, "x", "x"},
            {"m", "2", "x", "x"},         {"m", nullptr, nullptr, "x"}, {"M", "2", nullptr, "x"},
            {"M", "3", "x", "y"},         {"M", "2", "x", "x"},         {"a", "9", "x", "x"},
        };
        const auto value = [](const char *t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
        int id = 0;
        for (const auto &v : values)
            d.execute("INSERT INTO sample (id, a, b, c, kind) VALUES (?, ?, ?, ?, ?)",
                      {++id, value(v[0]), value(v[1]), value(v[2]), value(v[3])});
    }
};
constexpr int kSampleRows = 18;
constexpr int kSampleRowsOfKindX = 14;

QList<int> ids(const std::vector<QVariantList> &rows)
{
    QList<int> out;
    for (const QVariantList &r : rows)
        out << r.value(0).toInt();
    return out;
}

// Every page of `pages`, `pageRows` at a time: the ids.
QList<int> readInPages(db::PagedQuery &pages, int pageRows)
{
    QList<int> got;
    while (!pages.atEnd()) {
        const std::vector<QVariantList> page = pages.next(pageRows);
        if (int(page.size()) > pageRows)
            return {-1};
        got += ids(page);
    }
    return got;
}

} // namespace

class TestPagedQuery : public QObject {
    Q_OBJECT
    std::unique_ptr<Sample> m_sample; // read only: made once for the tests that only read

private slots:
    void initTestCase() { m_sample = std::make_unique<Sample>(); }
    void cleanupTestCase() { m_sample.reset(); }

    // Page after page gives the rows of one ordered statement, whatever the page size, however
    // far the index is known to follow the keys (a page then goes on inside it from the last row
    // read), and for a list sorted at every page.
    void pagesGiveTheWholeOrderedList_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("indexKeys");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("order"); // the same order written out
        const struct {
            const char *name;
            QStringList keys;
            int indexKeys;
            bool sorted;
            const char *order;
        } lists[] = {
            {"first key", {"a", "b", "id"}, 1, false, "a NULLS FIRST, b NULLS FIRST, id"},
            // A descending key (never NULL) among ascending ones, with ties on it.
            {"descending first key", {"IFNULL(a, '') DESC", "b", "id DESC"}, 1, false,
             "IFNULL(a, '') DESC, b NULLS FIRST, id DESC"},
            {"the index's keys", {"a", "b", "c", "id"}, 4, false, "a NULLS FIRST, b NULLS FIRST, c NULLS FIRST, id"},
            {"two of the index's keys", {"a", "b", "id"}, 2, false, "a NULLS FIRST, b NULLS FIRST, id"},
            {"an expression first", {"UPPER(a)", "a", "b", "id"}, 4, false,
             "UPPER(a) NULLS FIRST, a NULLS FIRST, b NULLS FIRST, id"},
            {"keys of both directions", {"IFNULL(a, '') DESC", "id"}, 2, false, "IFNULL(a, '') DESC, id"},
            {"sorted", {"a", "b", "id"}, 1, true, "a NULLS FIRST, b NULLS FIRST, id"},
        };
        for (const auto &list : lists)
            for (int rows : {1, 2, 3, 5, 100}) {
                QTest::addRow("%s, all, pages of %d", list.name, rows)
                    << rows << QString() << QVariantList() << list.keys << list.indexKeys << list.sorted
                    << QString(list.order);
                QTest::addRow("%s, kind x, pages of %d", list.name, rows)
                    << rows << QString("kind = ?") << QVariantList{"x"} << list.keys << list.indexKeys << list.sorted
                    << QString(list.order);
            }
    }
    void pagesGiveTheWholeOrderedList()
    {
        QFETCH(int, pageRows);
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        QFETCH(QStringList, keys);
        QFETCH(int, indexKeys);
        QFETCH(bool, sorted);
        QFETCH(QString, order);
        db::Database &d = m_sample->d;
        const QString condition = where.isEmpty() ? QString("1 = 1") : where;
        const QList<int> expected =
            ids(d.query("SELECT id FROM sample WHERE " + condition + " ORDER BY " + order, params).readAll());
        QCOMPARE(expected.size(), where.isEmpty() ? kSampleRows : kSampleRowsOfKindX);

        db::PagedQuery pages(d, "id, a", "sample", where, params, keys);
        pages.setIndexKeys(indexKeys);
        pages.setSorted(sorted);
        std::vector<QVariantList> first = pages.next(pageRows);
        for (const QVariantList &row : first)
            QCOMPARE(row.size(), 2); // the keys are not among the columns
        QCOMPARE(ids(first) + readInPages(pages, pageRows), expected);
        QCOMPARE(pages.columns(), QStringList({"id", "a"}));
        QVERIFY(pages.next(pageRows).empty());
    }

    // A list read as ranges of its first key, in order, gives the rows of all of them in the
    // list's order, whether a range ends inside a page, at its end, or is empty, and whether a
    // tie on the first key goes on past pages inside a range.
    void rangesGiveTheWholeOrderedList_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<int>("indexKeys");
        QTest::addColumn<bool>("sorted");
        for (int rows : {1, 2, 3, 4, 6, 100}) {
            QTest::addRow("first key, pages of %d", rows) << rows << 1 << false;
            QTest::addRow("the index's keys, pages of %d", rows) << rows << 4 << false;
            QTest::addRow("sorted, pages of %d", rows) << rows << 1 << true;
        }
    }
    void rangesGiveTheWholeOrderedList()
    {
        QFETCH(int, pageRows);
        QFETCH(int, indexKeys);
        QFETCH(bool, sorted);
        db::Database &d = m_sample->d;
        const std::vector<db::PagedQuery::Range> ranges = {{"A", "AA"}, {"AB", "B"}, {"B", "C"}, {"L", "N"}, {"Y", "ZZ"}};
        const QList<int> expected = ids(d.query("SELECT id FROM sample WHERE kind = 'x' AND a IN ('A', 'B', 'M') "
                                                "ORDER BY a, b NULLS FIRST, c NULLS FIRST, id")
                                            .readAll());
        QCOMPARE(expected.size(), 9); // two A, two B, five M of kind x; no Z of kind x
        db::PagedQuery pages(d, "id", "sample", "kind = ?", {"x"}, {"a", "b", "c", "id"});
        pages.setRanges(ranges);
        pages.setIndexKeys(indexKeys);
        pages.setSorted(sorted);
        QCOMPARE(readInPages(pages, pageRows), expected);
        QVERIFY(pages.next(pageRows).empty());
    }

    // Rows written between pages do not shift the pages: no row read twice, none skipped.
    void rowsWrittenBetweenPagesShiftNothing_data()
    {
        QTest::addColumn<int>("indexKeys");
        QTest::newRow("first key") << 1;
        QTest::newRow("the index's keys") << 4;
    }
    void rowsWrittenBetweenPagesShiftNothing()
    {
        QFETCH(int, indexKeys);
        Sample sample;
        db::Database &d = sample.d;
        db::PagedQuery pages(d, "id", "sample", QString(), {}, {"a", "b", "c", "id"});
        pages.setIndexKeys(indexKeys);
        const QList<int> first = ids(pages.next(4));
        d.execute("INSERT INTO sample (id, a, b, kind) VALUES (100, '0', '0', 'x')"); // sorts before the page's end
        d.execute("DELETE FROM sample WHERE id = ?", {first.constFirst()});
        QList<int> all = first + ids(pages.readAll());
        const QList<int> now =
            ids(d.query("SELECT id FROM sample ORDER BY a NULLS FIRST, b NULLS FIRST, c NULLS FIRST, id").readAll());
        QCOMPARE(all.size(), kSampleRows);
        QCOMPARE(QSet<int>(all.begin(), all.end()).size(), kSampleRows);
        all.removeOne(first.constFirst());
        QVERIFY(!all.contains(100));
        for (int id : all)
            QVERIFY(now.contains(id));
    }

    // Between pages nothing is left open: another connection's write and then one of this
    // connection both go through (a read left open would hold an old snapshot, and on a file this
    // connection's write would fail with "database is locked").
    void noReadStaysOpenBetweenPages()
    {
        Sample sample;
        db::Database &d = sample.d;
        db::PagedQuery pages(d, "id", "sample", QString(), {}, {"a", "b", "c", "id"});
        pages.setIndexKeys(4);
        QCOMPARE(pages.next(3).size(), size_t(3));
        {
            auto other = db::Database::open(sample.f.dbPath(), false);
            other->execute("UPDATE sample SET kind = 'z' WHERE id = 1");
        }
        d.execute("UPDATE sample SET kind = 'w' WHERE id = 2");
        QCOMPARE(pages.readAll().size(), size_t(kSampleRows - 3));
    }
};

QTEST_MAIN(TestPagedQuery)
#include "tst_paged_query.moc"
