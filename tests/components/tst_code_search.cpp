// The code search's other-revenue list (kind 21): the picked item with its rates, the list
// cancelled or never shown, typed text matched literally, and the rate of a room-class letter.

#include "components/Dernival/clsCodeSearch.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QTest>

using namespace testing_support;

class TestCodeSearch : public QObject {
    Q_OBJECT
private slots:
    void otherRevenue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pick"); // "-": no list expected; "": the list is closed
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("code");
        QTest::newRow("exact code, no list") << "KV001" << "-" << true << false << "KV001";
        QTest::newRow("picked from the list") << "ANGIO" << "KV008" << true << false << "KV008";
        QTest::newRow("list closed") << "ANGIO" << "" << false << true << "";
        QTest::newRow("nothing matches") << "ZZZ" << "-" << false << false << "";
        QTest::newRow("a wildcard is a plain character") << "%" << "-" << false << false << "";
        QTest::newRow("so is the underscore") << "KV_0" << "-" << false << false << "";
    }
    void otherRevenue()
    {
        QFETCH(QString, key);
        QFETCH(QString, pick);
        QFETCH(bool, found);
        QFETCH(bool, cancelled);
        QFETCH(QString, code);
        Fixture f;
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        search.OtherSectionID = QStringLiteral("KV");
        search.Cancelled = !cancelled; // the search sets it afresh
        bool listed = false;
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            listed = true;
            if (pick.isEmpty() || !static_cast<Dernival::frmCodeSearchList &>(d).pickCode(pick))
                d.reject();
        });
        QCOMPARE(search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, key), found);
        QCOMPARE(listed, pick != QLatin1String("-"));
        QCOMPARE(search.Cancelled, cancelled);
        if (found)
            QCOMPARE(search.OtherRevenueRecord.ResultCode, code);
    }

    void rateOfALetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<double>("rate");
        QTest::newRow("A") << "A" << 18000.0;
        QTest::newRow("C") << "C" << 21000.0;
        QTest::newRow("H") << "H" << 25000.0;
        QTest::newRow("blanks around") << " G " << 22000.0;
        QTest::newRow("outside A to H") << "Z" << 18000.0;
        QTest::newRow("lower case is no letter") << "c" << 18000.0;
        QTest::newRow("none") << "" << 18000.0;
    }
    void rateOfALetter()
    {
        QFETCH(QString, letter);
        QFETCH(double, rate);
        Fixture f;
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        search.OtherSectionID = QStringLiteral("KV");
        QVERIFY(search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, QStringLiteral("KV001")));
        QCOMPARE(search.OtherRevenueRecord.OtherRevenue, QStringLiteral("LEFT HEART CATHETERIZATION"));
        QCOMPARE(search.OtherRevenueRecord.rate(letter), rate);
    }
};

QTEST_MAIN(TestCodeSearch)
#include "tst_code_search.moc"
