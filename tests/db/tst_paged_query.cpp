#include "db/Database.h"
#include "db/PagedQuery.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows with NULLs and equal values in the sort keys, so pages end on ties and on NULLs.
std::unique_ptr<db::Database> sample(const QString &path)
{
    auto d = db::Database::open(path, true);
    d->execute("CREATE TABLE sample (id INTEGER PRIMARY KEY, a TEXT, b TEXT, kind TEXT)");
    const char *values[][3] = {{"M", "2", "x"},  {nullptr, "1", "x"}, {"M", nullptr, "y"}, {"A", "9", "x"},
                               {"M", "2", "x"},  {nullptr, nullptr, "x"}, {"Z", "1", "y"}, {"A", "9", "x"},
                               {"B", "", "x"},   {"M", "1", "x"},     {nullptr, "1", "y"}, {"B", nullptr, "x"}};
    for (const auto &v : values)
        d->execute("INSERT INTO sample (a, b, kind) VALUES (?, ?, ?)",
                   {v[0] ? QVariant(QString::fromLatin1(v[0])) : QVariant(), v[1] ? QVariant(QString::fromLatin1(v[1])) : QVariant(),
                    QString::fromLatin1(v[2])});
    return d;
}

QList<int> ids(const std::vector<QVariantList> &rows)
{
    QList<int> out;
    for (const QVariantList &r : rows)
        out << r.value(0).toInt();
    return out;
}

} // namespace

class TestPagedQuery : public QObject {
    Q_OBJECT
private slots:
    // Page after page gives the rows of one ordered statement, whatever the page size.
    void pagesGiveTheWholeOrderedList_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("order"); // the same order written out
        const QStringList up = {"a", "b", "id"};
        const QString upOrder = "a NULLS FIRST, b NULLS FIRST, id";
        // A descending key (never NULL) among ascending ones, with ties on it.
        const QStringList down = {"IFNULL(a, '') DESC", "b", "id DESC"};
        const QString downOrder = "IFNULL(a, '') DESC, b NULLS FIRST, id DESC";
        for (int rows : {1, 2, 3, 5, 100}) {
            QTest::addRow("all, pages of %d", rows) << rows << QString() << QVariantList() << up << upOrder;
            QTest::addRow("kind x, pages of %d", rows) << rows << QString("kind = ?") << QVariantList{"x"} << up
                                                       << upOrder;
            QTest::addRow("descending, all, pages of %d", rows) << rows << QString() << QVariantList() << down
                                                                << downOrder;
            QTest::addRow("descending, kind x, pages of %d", rows) << rows << QString("kind = ?")
                                                                   << QVariantList{"x"} << down << downOrder;
        }
    }
    void pagesGiveTheWholeOrderedList()
    {
        QFETCH(int, pageRows);
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        QFETCH(QStringList, keys);
        QFETCH(QString, order);
        QTemporaryDir dir;
        auto d = sample(dir.filePath("sample.db"));
        const QString condition = where.isEmpty() ? QString("1 = 1") : where;
        const QList<int> expected =
            ids(d->query("SELECT id FROM sample WHERE " + condition + " ORDER BY " + order, params).readAll());
        QCOMPARE(expected.size(), where.isEmpty() ? 12 : 9);

        db::PagedQuery pages(*d, "id, a", "sample", where, params, keys);
        QList<int> got;
        while (!pages.atEnd()) {
            const std::vector<QVariantList> page = pages.next(pageRows);
            QVERIFY(int(page.size()) <= pageRows);
            for (const QVariantList &row : page)
                QCOMPARE(row.size(), 2); // the keys are not among the columns
            got += ids(page);
        }
        QCOMPARE(got, expected);
        QCOMPARE(pages.columns(), QStringList({"id", "a"}));
        QVERIFY(pages.next(pageRows).empty());
    }

    // A list read as segments (ranges of the first key, in order) gives the rows of all of them in
    // the list's order, whether a segment ends inside a page, at its end, or is empty.
    void segmentsGiveTheWholeOrderedList_data()
    {
        QTest::addColumn<int>("pageRows");
        for (int rows : {1, 2, 3, 4, 6, 100})
            QTest::addRow("pages of %d", rows) << rows;
    }
    void segmentsGiveTheWholeOrderedList()
    {
        QFETCH(int, pageRows);
        QTemporaryDir dir;
        auto d = sample(dir.filePath("sample.db"));
        const std::vector<db::PagedQuery::Range> segments = {{"A", "AA"}, {"AB", "B"}, {"B", "C"}, {"L", "N"}, {"Y", "ZZ"}};
        const QList<int> expected = ids(d->query("SELECT id FROM sample WHERE kind = 'x' AND a IN ('A', 'B', 'M') "
                                                 "ORDER BY a, b NULLS FIRST, id")
                                            .readAll());
        QCOMPARE(expected.size(), 7); // two A, two B, three M of kind x; no Z of kind x
        db::PagedQuery pages(*d, "id", "sample", "kind = ?", {"x"}, {"a", "b", "id"});
        pages.setRanges(segments);
        QList<int> got;
        while (!pages.atEnd()) {
            const std::vector<QVariantList> page = pages.next(pageRows);
            QVERIFY(int(page.size()) <= pageRows);
            got += ids(page);
        }
        QCOMPARE(got, expected);
        QVERIFY(pages.next(pageRows).empty());
    }

    // Rows written between pages do not shift the pages: no row read twice, none skipped.
    void rowsWrittenBetweenPagesShiftNothing()
    {
        QTemporaryDir dir;
        auto d = sample(dir.filePath("sample.db"));
        db::PagedQuery pages(*d, "id", "sample", QString(), {}, {"a", "b", "id"});
        const QList<int> first = ids(pages.next(4));
        d->execute("INSERT INTO sample (a, b, kind) VALUES ('0', '0', 'x')"); // sorts before the page's end
        d->execute("DELETE FROM sample WHERE id = ?", {first.constFirst()});
        QList<int> all = first + ids(pages.readAll());
        const QList<int> now = ids(d->query("SELECT id FROM sample ORDER BY a NULLS FIRST, b NULLS FIRST, id").readAll());
        QCOMPARE(all.size(), 12);
        QCOMPARE(QSet<int>(all.begin(), all.end()).size(), 12);
        all.removeOne(first.constFirst());
        QVERIFY(!all.contains(13));
        for (int id : all)
            QVERIFY(now.contains(id));
    }

    // Between pages nothing is left open: another connection's write and then one of this
    // connection both go through (a read left open would hold an old snapshot and this
    // connection's write would fail with "database is locked").
    void noReadStaysOpenBetweenPages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sample.db");
        auto d = sample(path);
        db::PagedQuery pages(*d, "id", "sample", QString(), {}, {"a", "b", "id"});
        QCOMPARE(pages.next(3).size(), size_t(3));
        {
            auto other = db::Database::open(path, false);
            other->execute("UPDATE sample SET kind = 'z' WHERE id = 1");
        }
        d->execute("UPDATE sample SET kind = 'w' WHERE id = 2");
        QCOMPARE(pages.readAll().size(), size_t(9));
    }
};

QTEST_MAIN(TestPagedQuery)
#include "tst_paged_query.moc"
