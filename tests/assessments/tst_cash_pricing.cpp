// The cash assessment's pricing rules without a screen: the stat/holiday amount (on a row priced
// by quantity and on an oxygen row priced by its reading), the cell read as a number, and the
// column that finishes a row.

#include "assessments/CashPricing.h"

#include <QTest>

#include <stdexcept>

using namespace assessments;

// Each test is data-driven: the _data slot adds typed columns and named rows, and the slot of the
// same name runs once per row, reading them with QFETCH by name and type.
class TestCashPricing : public QObject {
    Q_OBJECT
private slots:
    void statAmount_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<bool>("byReading");
        QTest::addColumn<QString>("readingAmount");
        QTest::addColumn<bool>("stat");
        QTest::addColumn<QString>("amount");
        // Stat adds 30 per cent to quantity times price. For example, 2 x 100 = 200 plus 60 gives
        // 260, and 3 x 33.3 = 99.9 gives 129.87; whole results are written without decimals.
        QTest::newRow("Yes: 30 per cent on the price") << "2" << "100" << false << "" << true << "260";
        QTest::newRow("No: quantity x price") << "2" << "100" << false << "" << false << "200";
        QTest::newRow("Yes on a price with cents") << "3" << "33.3" << false << "" << true << "129.87";
        // An empty unit price counts as 0, so the amount is 0 even with stat.
        QTest::newRow("no unit price reads 0") << "2" << "" << false << "" << true << "0";
        // A row priced by reading ignores quantity and unit price (250 x 40 would be 10000). It
        // takes the reading's amount instead: 100, or 130 with stat.
        QTest::newRow("reading, No keeps its amount") << "250" << "40" << true << "100" << false << "100";
        QTest::newRow("reading, Yes adds 30 per cent to it") << "250" << "40" << true << "100" << true << "130";
        QTest::newRow("reading of type 1, Yes") << "250" << "40" << true << "10000" << true << "13000";
    }
    void statAmount()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, unitPrice);
        QFETCH(bool, byReading);
        QFETCH(QString, readingAmount);
        QFETCH(bool, stat);
        QFETCH(QString, amount);
        // The braces fill the pricing argument in the order quantity, unit price, by-reading flag,
        // reading amount; the result is compared as text.
        QCOMPARE(StatAmount({quantity, unitPrice, byReading, readingAmount}, stat), amount);
    }

    void aPriceThatIsNoNumberFails()
    {
        // A blank cell reads 0 and a decimal reads as written; any other text throws
        // std::invalid_argument instead of reading as 0.
        QCOMPARE(CellNumber(QStringLiteral("  ")), 0.0);
        QCOMPARE(CellNumber(QStringLiteral("12.5")), 12.5);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CellNumber(QStringLiteral("12/5")));
    }

    void lastColumn_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<bool>("allowPriceEdit");
        QTest::addColumn<bool>("doctorRow");
        QTest::addColumn<int>("col");
        // With amounts hidden the row ends at column 4, whatever the other flags. With amounts
        // shown it ends at column 5 for a doctor's row or an editable price, and at 4 otherwise.
        QTest::newRow("amounts hidden") << false << true << true << 4;
        QTest::newRow("shown, doctor's fee") << true << false << true << 5;
        QTest::newRow("shown, other row") << true << false << false << 4;
        QTest::newRow("shown, price editable") << true << true << false << 5;
    }
    void lastColumn()
    {
        QFETCH(bool, showAmount);
        QFETCH(bool, allowPriceEdit);
        QFETCH(bool, doctorRow);
        QFETCH(int, col);
        QCOMPARE(LastColumn(showAmount, allowPriceEdit, doctorRow), col);
    }
};

QTEST_MAIN(TestCashPricing)
#include "tst_cash_pricing.moc"
