// The request tab's widget-free parts: the fixed-position lines of the pick lists, the lists and
// reports read from the station's sources, the examination price, and the order basket's
// layout and rows.

#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestLists.h"
#include "db/Database.h"
#include "shell/ExamLookups.h"
#include "support/Fixture.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QTest>

using namespace testing_support;

namespace {

// Checks the request tab's helpers that need no widgets: building and reading fixed-width
// pick-list lines, reading the station's lists and reports from the fixture database, pricing an
// examination for a room class, and laying out and editing the order basket grid. Each line built
// by LaboratoryLine, ExamLine or OtherDepartmentLine is read back by ReadPickListLine or
// OtherDepartmentCode, so both directions of one format are checked together. The basket tests run
// LayOutOrderBasket on a bare ui::FlexGrid first and then use the row helpers on the heading row
// and single body row it leaves.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

class TestRequestLines : public QObject {
    Q_OBJECT
private slots:
    void linesKeepTheirFieldsInPlace_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readSection");

        const QString cbc = QStringLiteral("Complete blood count");
        QTest::newRow("laboratory, short section and code")
            << "COMPLETE BLOOD COUNT" << "LB" << "HE" << "12"
            << cbc + blanks(45 - cbc.size()) + blanks(5) + "LB" + "HE " + "  12" << cbc << "HE";
        QTest::newRow("laboratory, a longer section is cut to three")
            << "CREATININE" << "LB" << "CHEM" << "L010"
            << "Creatinine" + blanks(35) + blanks(5) + "LB" + "CHE" + "L010" << "Creatinine" << "CHE";
        QTest::newRow("x-ray, a five-character code is kept whole")
            << "CHEST PA" << "XR" << "" << "12345"
            << "Chest pa" + blanks(37) + blanks(5) + "XR " + "12345" << "Chest pa" << "";
        const QString heart = QStringLiteral("24-hour holter monitoring with full disclosure");
        QTest::newRow("a long name is cut to 45, heart station too")
            << "24-HOUR HOLTER MONITORING WITH FULL DISCLOSURE AND HEART RATE VARIABILITY" << "HS" << "" << "HS3"
            << heart.left(45) + blanks(5) + "HS " + " HS3" << heart.left(45).trimmed() << "";
        // An empty description still fills its 45 places and the five blanks, and code "7" is
        // padded to "   7".
        QTest::newRow("no description") << "" << "CT" << "" << "7" << blanks(50) + "CT " + "   7" << "" << "";
    }
    void linesKeepTheirFieldsInPlace()
    {
        QFETCH(QString, description);
        QFETCH(QString, department);
        QFETCH(QString, section);
        QFETCH(QString, code);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, readSection);
        const QString made = department == "LB" ? chart::LaboratoryLine(description, section, code)
                                                : chart::ExamLine(description, department, code);
        QCOMPARE(made, line);
        const chart::PickListEntry entry = chart::ReadPickListLine(made);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.department, department);
        QCOMPARE(entry.section, readSection);
        QCOMPARE(entry.code, code);
    }

    void departmentLineEndsInItsCode()
    {
        // Name and code are trimmed and joined by 100 blanks; OtherDepartmentCode takes the code
        // back from the line's end.
        const QString line = chart::OtherDepartmentLine(" CT-SCAN ", "CT ");
        QCOMPARE(line, "CT-SCAN" + blanks(100) + "CT");
        QCOMPARE(chart::OtherDepartmentCode(line), QString("CT"));
    }

    void listsHoldTheActiveExaminationsOfTheirSources()
    {
        Fixture f;
        const chart::RequestTabLines lines = chart::ReadRequestTabLines(f.db(), "KV");
        auto codes = [](const QStringList &list) {
            QStringList out;
            for (const QString &l : list)
                out << chart::ReadPickListLine(l).code;
            return out;
        };
        // Not common (L014, X004) and inactive (L015, U004) examinations are on no chart list.
        QVERIFY(codes(lines.laboratory).contains("L001"));
        QVERIFY(!codes(lines.laboratory).contains("L014"));
        QVERIFY(!codes(lines.laboratory).contains("L015"));
        QVERIFY(codes(lines.xray).contains("X1001"));
        QVERIFY(!codes(lines.xray).contains("X004"));
        QVERIFY(!codes(lines.ultra).contains("U004"));
        QVERIFY(lines.laboratory.contains(chart::LaboratoryLine("COMPLETE BLOOD COUNT (CBC)", "HEM", "L001")));
        // The department's own code is not among the other departments; every other one is.
        QStringList departments;
        for (const QString &l : lines.others) {
            // No line has leading or trailing blanks, so the code ends each line exactly.
            QCOMPARE(l.size() - l.trimmed().size(), 0);
            departments << chart::OtherDepartmentCode(l);
        }
        QVERIFY(!departments.contains("KV"));
        QCOMPARE(departments.size(), 10);
        QVERIFY(lines.others.contains("CT-SCAN" + blanks(100) + "CT"));
        // The check-lists: every active examination, whether common or not.
        QCOMPARE(lines.checkLists.size(), 7);
        QVERIFY(lines.checkLists.value("lstListCT").contains(chart::ExamLine("CT CHEST PLAIN", "CT", "12")));
        QVERIFY(!codes(lines.checkLists.value("lstListCT")).contains("CT09"));
        QVERIFY(codes(lines.checkLists.value("lstListRTS")).contains("PA01"));
        for (const QString &l : lines.checkLists.value("lstListHS"))
            QCOMPARE(chart::ReadPickListLine(l).department, QString("HS"));
    }

    void otherDepartmentsLeaveOutTheMainRevenueCode()
    {
        Fixture f;
        QStringList departments;
        // As station CT, the exclusion follows the station code: KV now appears and CT does not.
        for (const QString &l : chart::ReadRequestTabLines(f.db(), "CT").others)
            departments << chart::OtherDepartmentCode(l);
        QVERIFY(departments.contains("KV"));
        QVERIFY(!departments.contains("CT"));
    }

    void stationReportsAreTheActiveOnesByName()
    {
        Fixture f;
        const std::vector<QVariantList> rows = chart::ReadStationReports(f.db());
        // Each row holds the number, an empty second column and the name; the loop checks the
        // names ascend pair by pair.
        QCOMPARE(rows.size(), size_t(10));
        QCOMPARE(rows.front().value(0).toString(), QString("1"));
        QCOMPARE(rows.front().value(2).toString(), QString("Census Report by Station"));
        QCOMPARE(rows.front().value(1).toString(), QString());
        for (size_t i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i - 1].value(2).toString() <= rows[i].value(2).toString());
    }

    void examinationPriceForARoomClass_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("roomClass");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amount");
        // Amounts are text with a leading blank, as " 420", and a zero price gives " 0"; no price,
        // an unknown code, no room class or class G for laboratory give an empty string, though
        // other departments do price class G.
        QTest::newRow("laboratory, class C") << "LB" << "C" << "L001" << " 420";
        QTest::newRow("room class untrimmed") << "XR" << "A " << "X001" << " 450";
        QTest::newRow("five-character code") << "XR" << "A" << "X1001" << " 780";
        QTest::newRow("a zero price") << "LB" << "A" << "L011" << " 0";
        QTest::newRow("no price set") << "LB" << "A" << "L012" << "";
        QTest::newRow("letter G has no examination rate") << "LB" << "G" << "L001" << "";
        QTest::newRow("other department, letter G") << "CT" << "G" << "12" << " 1900";
        QTest::newRow("unknown examination") << "US" << "A" << "U999" << "";
        QTest::newRow("no room class") << "LB" << "" << "L001" << "";
    }
    void examinationPriceForARoomClass()
    {
        QFETCH(QString, department);
        QFETCH(QString, roomClass);
        QFETCH(QString, code);
        QFETCH(QString, amount);
        Fixture f;
        QCOMPARE(shell::GetExamAmount(*f.app, department, roomClass, code), amount);
    }

    void basketLayout_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::newRow("amounts shown") << true;
        QTest::newRow("amounts hidden") << false;
    }
    void basketLayout()
    {
        QFETCH(bool, showAmount);
        ui::FlexGrid basket;
        basket.resize(200, 100); // 3000 twips: 3000/13 + 500 = 730.8
        basket.setRows(5);
        basket.setTextMatrix(3, 1, "LB");
        chart::LayOutOrderBasket(basket, showAmount);
        // Layout resets the grid to a heading and one body row, so the LB put in row 3 is not
        // carried into row 1.
        QCOMPARE(basket.Rows(), 2);
        QCOMPARE(basket.Cols(), 18);
        QCOMPARE(basket.TextMatrix(3 - 2, 1), QString());
        QCOMPARE(basket.TextMatrix(0, 1), QString("DEPT"));
        QCOMPARE(basket.TextMatrix(0, 3), "DESCRIPTION" + blanks(38));
        QCOMPARE(basket.TextMatrix(0, 14), QString("DIALYSIS"));
        QCOMPARE(basket.TextMatrix(0, 15), QString());
        // Column 0 is one twip wide and the description fixed at 4001, with its heading padded by
        // 38 blanks.
        QCOMPARE(basket.ColWidth(0), 1);
        QCOMPARE(basket.ColWidth(3), 4001);
        // W/13 + 500, or the heading's width where that is wider.
        auto shareOrHeading = [&basket](int c) { return std::max(731, ui::toTwips(ui::widestValueWidth(&basket, c))); };
        for (int c : {1, 2, 4, 6, 7})
            QCOMPARE(basket.ColWidth(c), shareOrHeading(c));
        // Columns 9 to 17 stay zero-width whether or not amounts show.
        QCOMPARE(basket.ColWidth(5), showAmount ? shareOrHeading(5) : 0);
        QCOMPARE(basket.ColWidth(8), 3231);
        for (int c = 9; c < 18; ++c)
            QCOMPARE(basket.ColWidth(c), 0);
        // cutValues lists every cell whose text does not fit its column, and the message prints
        // them on failure.
        QVERIFY2(ui::cutValues(&basket).isEmpty(), qPrintable(ui::cutValues(&basket).join(", ")));
        // The share holds where it shows the heading whole.
        QCOMPARE(basket.ColWidth(1), 731);
        QVERIFY(chart::BasketIsEmpty(basket));
    }

    void rowsFillRowOneFirstThenAppend()
    {
        ui::FlexGrid basket;
        chart::LayOutOrderBasket(basket, true);
        chart::BasketRow first;
        first.dept = "LB";
        first.code = "L001";
        first.reason = "PRE-OP";
        // On an empty basket the first row fills body row 1; the next is appended as row 2, giving
        // three rows with the heading.
        QCOMPARE(chart::AddBasketRow(basket, first), 1);
        chart::BasketRow second;
        second.dept = "XR";
        // The second row reuses code L001 under XR, so lookup by code alone returns the first
        // match.
        second.code = "L001";
        QCOMPARE(chart::AddBasketRow(basket, second), 2);
        QCOMPARE(basket.Rows(), 3);
        QCOMPARE(basket.TextMatrix(1, chart::basket::Reason), QString("PRE-OP"));

        // Found by code, or by code and department.
        QCOMPARE(chart::FindBasketRow(basket, " L001 "), 1);
        QCOMPARE(chart::FindBasketRow(basket, "L001", "XR"), 2);
        QCOMPARE(chart::FindBasketRow(basket, "L002"), 0);

        // With two body rows the removed one is deleted, and the XR row moves up to row 1.
        chart::RemoveBasketRow(basket, 1);
        QCOMPARE(basket.Rows(), 2);
        QCOMPARE(basket.TextMatrix(1, chart::basket::Dept), QString("XR"));
        // The only row is emptied, every cell of it: the next row inherits nothing.
        basket.setTextMatrix(1, chart::basket::Amount, " 450");
        basket.setTextMatrix(1, chart::basket::Portable, "1");
        // Removing the last body row clears every cell but keeps the row, and an empty code then
        // matches nothing.
        chart::RemoveBasketRow(basket, 1);
        QCOMPARE(basket.Rows(), 2);
        for (int c = 0; c < chart::basket::Count; ++c)
            QCOMPARE(basket.TextMatrix(1, c), QString());
        QVERIFY(chart::BasketIsEmpty(basket));
        QCOMPARE(chart::FindBasketRow(basket, ""), 0);
    }
};

QTEST_MAIN(TestRequestLines)
#include "tst_request_lines.moc"
