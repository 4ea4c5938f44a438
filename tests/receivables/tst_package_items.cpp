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
    // The column constants are one higher than the list index, hence the -1; value() gives an
    // empty string past the end, so a blank row prints as "@".
    for (const QStringList &r : rows)
        out << r.value(receivables::PkgItemID - 1) + QLatin1Char('@') + r.value(receivables::PkgPackageID - 1);
    return out.join(QLatin1Char(','));
}

// A package of the demo department KC whose items all lack a store, and one with a stocked item
// that has no amount.
void addTestPackages(db::Database &d)
{
    // KCSVC gets one blank and one NULL LocationID, so both forms of a missing store are covered.
    // KCFREE's NULL Amount is the case itemColumns expects to read as "0".
    d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, "
                             "Quantity, Amount, LocationID) VALUES "
                             "('KCSVC', 'KV', 'PROCEDURE', 'KV001', 1, 100, ''), "
                             "('KCSVC', 'KV', 'PROCEDURE', 'KV002', 1, 100, NULL), "
                             "('KCFREE', 'KS', 'SUPPLIES', 'SUP003', 2, NULL, 'KVSUP')"));
}

} // namespace

class TestPackageItems : public QObject {
    Q_OBJECT
private slots:
    void checkIfPackage_data()
    {
        QTest::addColumn<QStringList>("calls"); // "revenue|item" each, in order
        QTest::addColumn<QString>("expected");
        // An expected "@" means the single blank row from emptyPackageItems is left untouched.
        QTest::newRow("a department that is no package") << QStringList{"KS|KCDES01"} << "@";
        QTest::newRow("a package whose items lack a store") << QStringList{"KC|KCSVC"} << "@";
        QTest::newRow("first package into row 1, in order, stocked items only")
            << QStringList{"KC|KCDES01"} << "SUP005@KCDES01,SUP004@KCDES01";
        QTest::newRow("a second package after the first")
            << QStringList{"KC|KCDES01", "KC|KCPTCA01"}
            << "SUP005@KCDES01,SUP004@KCDES01,SUP001@KCPTCA01,MED001@KCPTCA01";
        QTest::newRow("the same package twice adds its items twice")
            << QStringList{"KC|KCPTCA01", "KC|KCPTCA01"}
            << "SUP001@KCPTCA01,MED001@KCPTCA01,SUP001@KCPTCA01,MED001@KCPTCA01";
        // Spaces around both the revenue and the package code are ignored, so the result matches
        // the untrimmed call.
        QTest::newRow("codes trimmed") << QStringList{" KC |KCPTCA01  "} << "SUP001@KCPTCA01,MED001@KCPTCA01";
        QTest::newRow("an unknown package") << QStringList{"KC|KCNONE"} << "@";
    }
    void checkIfPackage()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, expected);
        Fixture f;
        addTestPackages(f.db());
        // Every case starts from the one blank row, so a call that adds nothing leaves exactly
        // "@".
        PackageItemRows rows = receivables::emptyPackageItems();
        // Each call is split at the first '|': section 0 is the revenue code and the rest is the
        // package code, with any spaces kept for Check_If_Package to deal with.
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
        // KCDES01 fills the blank first row and its second item is appended. KCFREE then appends
        // its single item, giving three rows.
        receivables::Check_If_Package(f.db(), "KC", "KCDES01", rows);
        receivables::Check_If_Package(f.db(), "KC", "KCFREE", rows);
        QCOMPARE(rows.size(), size_t(3));
        // A row holds revenue, summary code, item, quantity, amount, store and package, in that
        // order.
        QCOMPARE(rows[0], (QStringList{"KS", "SUPPLIES", "SUP005", "1", "58000", "KVSUP", "KCDES01"}));
        // No amount reads 0.
        QCOMPARE(rows[2], (QStringList{"KS", "SUPPLIES", "SUP003", "2", "0", "KVSUP", "KCFREE"}));
    }

    void removePackageItems_data()
    {
        QTest::addColumn<QStringList>("packages"); // added in order under KC
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the only package leaves one blank row")
            << QStringList{"KCDES01"} << "KC" << "KCDES01" << "@";
        QTest::newRow("the last package's rows, the earlier one's stay")
            << QStringList{"KCDES01", "KCPTCA01"} << "KC" << "KCPTCA01" << "SUP005@KCDES01,SUP004@KCDES01";
        // KCDES01 appears twice, before and after KCPTCA01, and the padded " KCDES01 " still
        // removes both blocks.
        QTest::newRow("the first package's rows, wherever they stand")
            << QStringList{"KCDES01", "KCPTCA01", "KCDES01"} << "KC" << " KCDES01 "
            << "SUP001@KCPTCA01,MED001@KCPTCA01";
        QTest::newRow("a department that is no package removes nothing")
            << QStringList{"KCDES01"} << "KS" << "KCDES01" << "SUP005@KCDES01,SUP004@KCDES01";
        QTest::newRow("a package not in the grid removes nothing")
            << QStringList{"KCDES01"} << "KC" << "KCPTCA01" << "SUP005@KCDES01,SUP004@KCDES01";
        // With no package added, removal keeps the single blank row rather than leaving the list
        // empty.
        QTest::newRow("an empty grid stays one blank row") << QStringList{} << "KC" << "KCDES01" << "@";
    }
    void removePackageItems()
    {
        QFETCH(QStringList, packages);
        QFETCH(QString, revenue);
        QFETCH(QString, package);
        QFETCH(QString, expected);
        Fixture f;
        // No extra packages are inserted here, so KCDES01 and KCPTCA01 come from the fixture's own
        // data.
        PackageItemRows rows = receivables::emptyPackageItems();
        for (const QString &p : packages)
            receivables::Check_If_Package(f.db(), "KC", p, rows);
        receivables::Remove_PackageItems(f.db(), revenue, package, rows);
        QCOMPARE(items(rows), expected);
    }
};

QTEST_MAIN(TestPackageItems)
#include "tst_package_items.moc"
