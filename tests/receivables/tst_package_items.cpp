// The package-items routines without widgets: which items a package department adds (those
// from a store, in order, the first into a blank first row), and how a package's items leave
// while another's stay.

#include "receivables/PackageItems.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;
using receivables::PackageItemRows;

namespace {

// The rows as "item@package" joined by ","; a blank row is "@".
QString items(const PackageItemRows &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.value(receivables::PkgItemID - 1) + QLatin1Char('@') + r.value(receivables::PkgPackageID - 1);
    return out.join(QLatin1Char(','));
}

// A package of the demo department KC whose items all lack a store, and one with a stocked item
// that has no amount.
void addTestPackages(db::Database &d)
{
    d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, "
                             "Quantity, Amount, LocationID) VALUES "
                             "('KCP-SVC', 'KV', 'PROCEDURE', 'KV001', 1, 100, ''), "
                             "('KCP-SVC', 'KV', 'PROCEDURE', 'KV002', 1, 100, NULL), "
                             "('KCP-FREE', 'KS', 'SUPPLIES', 'SUP003', 2, NULL, 'KVSUP')"));
}

} // namespace

class TestPackageItems : public QObject {
    Q_OBJECT
private slots:
    void checkIfPackage_data()
    {
        QTest::addColumn<QStringList>("calls"); // "revenue|item" each, in order
        QTest::addColumn<QString>("expected");
        QTest::newRow("a department that is no package") << QStringList{"KS|KCP-DES01"} << "@";
        QTest::newRow("a package whose items lack a store") << QStringList{"KC|KCP-SVC"} << "@";
        QTest::newRow("first package into row 1, in order, stocked items only")
            << QStringList{"KC|KCP-DES01"} << "SUP005@KCP-DES01,SUP004@KCP-DES01";
        QTest::newRow("a second package after the first")
            << QStringList{"KC|KCP-DES01", "KC|KCP-PTCA01"}
            << "SUP005@KCP-DES01,SUP004@KCP-DES01,SUP001@KCP-PTCA01,MED001@KCP-PTCA01";
        QTest::newRow("the same package twice adds its items twice")
            << QStringList{"KC|KCP-PTCA01", "KC|KCP-PTCA01"}
            << "SUP001@KCP-PTCA01,MED001@KCP-PTCA01,SUP001@KCP-PTCA01,MED001@KCP-PTCA01";
        QTest::newRow("codes trimmed") << QStringList{" KC |KCP-PTCA01  "} << "SUP001@KCP-PTCA01,MED001@KCP-PTCA01";
        QTest::newRow("an unknown package") << QStringList{"KC|KCP-NONE"} << "@";
    }
    void checkIfPackage()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, expected);
        Fixture f;
        addTestPackages(f.db());
        PackageItemRows rows = receivables::emptyPackageItems();
        for (const QString &call : calls)
            receivables::Check_If_Package(f.db(), call.section(QLatin1Char('|'), 0, 0),
                                          call.section(QLatin1Char('|'), 1), rows);
        QCOMPARE(items(rows), expected);
    }

    void itemColumns()
    {
        Fixture f;
        addTestPackages(f.db());
        PackageItemRows rows = receivables::emptyPackageItems();
        receivables::Check_If_Package(f.db(), "KC", "KCP-DES01", rows);
        receivables::Check_If_Package(f.db(), "KC", "KCP-FREE", rows);
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0], (QStringList{"KS", "SUPPLIES", "SUP005", "1", "58000", "KVSUP", "KCP-DES01"}));
        // No amount reads 0.
        QCOMPARE(rows[2], (QStringList{"KS", "SUPPLIES", "SUP003", "2", "0", "KVSUP", "KCP-FREE"}));
    }

    void removePackageItems_data()
    {
        QTest::addColumn<QStringList>("packages"); // added in order under KC
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the only package leaves one blank row")
            << QStringList{"KCP-DES01"} << "KC" << "KCP-DES01" << "@";
        QTest::newRow("the last package's rows, the earlier one's stay")
            << QStringList{"KCP-DES01", "KCP-PTCA01"} << "KC" << "KCP-PTCA01" << "SUP005@KCP-DES01,SUP004@KCP-DES01";
        QTest::newRow("the first package's rows, wherever they stand")
            << QStringList{"KCP-DES01", "KCP-PTCA01", "KCP-DES01"} << "KC" << " KCP-DES01 "
            << "SUP001@KCP-PTCA01,MED001@KCP-PTCA01";
        QTest::newRow("a department that is no package removes nothing")
            << QStringList{"KCP-DES01"} << "KS" << "KCP-DES01" << "SUP005@KCP-DES01,SUP004@KCP-DES01";
        QTest::newRow("a package not in the grid removes nothing")
            << QStringList{"KCP-DES01"} << "KC" << "KCP-PTCA01" << "SUP005@KCP-DES01,SUP004@KCP-DES01";
        QTest::newRow("an empty grid stays one blank row") << QStringList{} << "KC" << "KCP-DES01" << "@";
    }
    void removePackageItems()
    {
        QFETCH(QStringList, packages);
        QFETCH(QString, revenue);
        QFETCH(QString, package);
        QFETCH(QString, expected);
        Fixture f;
        PackageItemRows rows = receivables::emptyPackageItems();
        for (const QString &p : packages)
            receivables::Check_If_Package(f.db(), "KC", p, rows);
        receivables::Remove_PackageItems(f.db(), revenue, package, rows);
        QCOMPARE(items(rows), expected);
    }
};

QTEST_MAIN(TestPackageItems)
#include "tst_package_items.moc"
