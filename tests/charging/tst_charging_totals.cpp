// The charging grid priced as a whole: the total with each package once, re-pricing by rate,
// the row colours, the duplicate test, the package lists, the mark-up list, and a package's
// components loaded into the grid.

#include "charging/ChargingTestSupport.h"
#include "charging/PackageList.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using charging_testing::openCharge;
using charging_testing::writeRow;

namespace {

// Rows as "dept|code|description|quantity|price|amount", then ";col=text" for columns 7 to 18.
void writeRows(charging::frmCharge &w, const QStringList &rows)
{
    // Each string becomes grid row r + 1, so list index 0 fills row 1; the text before the first
    // ';' holds the cells and every later part is a "col=text" override handed to writeRow. An
    // empty string writes an empty row, which the tests use as the trailing blank row.
    for (int r = 0; r < rows.size(); ++r) {
        // A string with no ';' splits into one part, so takeFirst always has something to take and
        // the override list may be empty.
        QStringList parts = rows[r].split(QLatin1Char(';'));
        const QString cells = parts.takeFirst();
        writeRow(w, r + 1, cells, parts);
    }
}

// Columns 1 to 10 and 15 to 18 of a row, joined with "|".
QString rowText(const charging::frmCharge &w, int row)
{
    // Columns 11 to 14 are skipped, so every expected string in packageComponents_data holds
    // exactly 14 fields.
    QStringList cells;
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18})
        cells << w.mshflexEntry->TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
}

// Quantity 2 at 28000 gives amount 56000; column 10 keeps 28000, the price that rate "A" restores
// in applyRate.
const QString kAngiography = QStringLiteral("KV|KV002|CORONARY ANGIOGRAPHY|2|28000|56000;10=28000");

} // namespace

class TestChargingTotals : public QObject {
    Q_OBJECT
private slots:
    void total_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // Column 15 is the package code, 16 the package price and 17 the included quantity; %1
        // numbers the item.
        const QString component = QStringLiteral("KV|KV00%1|ITEM %1|1|100|100;15=KV008;16=60000;17=1");
        QTest::newRow("empty grid") << QStringList{""} << "0.00";
        QTest::newRow("two decimals") << QStringList{"KV|KV002|X|1|12.5|12.5"} << "12.50";
        QTest::newRow("thousands") << QStringList{"KV|KV002|X|1|1000|1000", "PH|MED001|Y|1|234.5|234.5", ""}
                                   << "1,234.50";
        // Four rows share KV008, so the total is its 60000 once: neither the four row amounts of
        // 100 nor four times the package price.
        QTest::newRow("a package of four rows counts its price once")
            << QStringList{component.arg(1), component.arg(2), component.arg(3), component.arg(4), ""} << "60,000.00";
        // 60000 for KV008 plus 190000 for KV009 gives 250,000.00; the component amounts of 100 and
        // 5 add nothing.
        QTest::newRow("two packages, each once")
            << QStringList{component.arg(1), component.arg(2), "KV|KV003|Z|1|5|5;15=KV009;16=190000;17=1"}
            << "250,000.00";
        // Quantity 3 against an included 2 adds one extra unit at 100 to the package price of 500,
        // giving 600.00; with "2X" the excess is dropped and only the 500 remains.
        QTest::newRow("a quantity above the included one adds its price")
            << QStringList{"KV|KV001|X|3|100|300;15=KV008;16=500;17=2"} << "600.00";
        QTest::newRow("an included quantity that is no number adds nothing")
            << QStringList{"KV|KV001|X|3|100|300;15=KV008;16=500;17=2X"} << "500.00";
    }
    void total()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, rows);
        w->ComputeTotal();
        QCOMPARE(w->txtGross->text(), total);
        // A second total counts the packages afresh.
        w->ComputeTotal();
        QCOMPARE(w->txtGross->text(), total);
    }

    // Row 2 stores "KV009 " with a trailing blank, and KV008 is marked counted beforehand.
    // GetPackagePrice returns 190000 from the first package row. Afterwards KV009 is counted and
    // KV008 is not, so the earlier list was cleared and the grid code was trimmed before it was
    // stored. NextPackagePrice then yields the next uncounted package (60000) and 0 once none are
    // left.
    void packagePriceIsTheFirstPackages()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {"KV|KV001|X|1|1|1", "KV|KV002|Y|1|1|1;15=KV009 ;16=190000", "KV|KV003|Z|1|1|1;15=KV008;16=60000"});
        w->AddCountedPackage(QStringLiteral("KV008"));
        QCOMPARE(w->GetPackagePrice(), 190000.0);
        QVERIFY(w->IsPackageCounted(QStringLiteral("KV009")));
        QVERIFY(!w->IsPackageCounted(QStringLiteral("KV008")));
        QCOMPARE(w->NextPackagePrice(), 60000.0);
        QCOMPARE(w->NextPackagePrice(), 0.0);
    }

    void packageList_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("held");
        // Eleven distinct codes show that the list keeps its first ten and drops later ones.
        QStringList eleven;
        for (int i = 1; i <= 11; ++i)
            eleven << QStringLiteral("PK%1").arg(i);
        QTest::newRow("added") << QStringList{"KV008", "KV009"} << "KV009" << true;
        QTest::newRow("not added") << QStringList{"KV008"} << "KV009" << false;
        QTest::newRow("the tenth is kept") << eleven << "PK10" << true;
        QTest::newRow("the eleventh is not") << eleven << "PK11" << false;
        // The list itself compares codes exactly, with case and blanks, unlike the grid reads that
        // trim.
        QTest::newRow("letter case counts") << QStringList{"kv008"} << "KV008" << false;
        QTest::newRow("blanks count") << QStringList{"KV008 "} << "KV008" << false;
    }
    void packageList()
    {
        QFETCH(QStringList, added);
        QFETCH(QString, probe);
        QFETCH(bool, held);
        charging::PackageList list;
        for (const QString &code : added)
            list.add(code);
        QCOMPARE(list.contains(probe), held);
        // After clear even a code that was held is gone.
        list.clear();
        QVERIFY(!list.contains(probe));
    }

    void applyRate_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("letter");
        // Columns 5, 6 and 16 afterwards.
        QTest::addColumn<QString>("priced");
        // Over time makes 28000 into 36400 (1.3 times) and the amount 72800 = 2 × 36400; on call
        // gives 42000 (1.5 times) and 84000. The empty third field means column 16 stays blank on
        // a row with no package.
        QTest::newRow("over time, quantity 2") << kAngiography << "B" << "36400|72800|";
        QTest::newRow("on call") << kAngiography << "C" << "42000|84000|";
        // Regular takes the price back from column 10, not from the current column 5, so 36400
        // returns to 28000 and the amount to 56000.
        QTest::newRow("regular restores the price found at entry")
            << "KV|KV002|CORONARY ANGIOGRAPHY|2|36400|72800;10=28000" << "A" << "28000|56000|";
        // An item with no rate for the letter ends with 0 in both price and amount rather than
        // keeping 65000.
        QTest::newRow("no over-time rate: 0 and 0") << "KV|KV012|STENT PACKAGE|1|65000|65000;10=65000" << "B" << "0|0|";
        QTest::newRow("no on-call rate: 0 and 0") << "KV|KV012|STENT PACKAGE|1|65000|65000;10=65000" << "C" << "0|0|";
        // Rows with a stock location in column 7, doctor's-fee rows under MD and rows with no item
        // code keep their price under any letter.
        QTest::newRow("stock keeps its price") << "PH|MED001|HEPARIN|2|350|700;7=PH01;10=350" << "B" << "350|700|";
        QTest::newRow("doctor's fee keeps its price") << "MD|1001|REYES, ANTONIO|1|8000|8000;10=8000" << "C"
                                                      << "8000|8000|";
        QTest::newRow("no item code: kept") << "KA||PACKAGE ADJUSTMENT|1|500|500" << "B" << "500|500|";
        // On a package row only column 16 changes: 55000 becomes 71500 over time and 82500 on
        // call, while the row's own price and amount stay. Regular brings 71500 back to 55000.
        QTest::newRow("package row: its package price alone, over time")
            << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000;10=28000;15=KV008;16=55000" << "B" << "28000|28000|71500";
        QTest::newRow("package row, on call")
            << "PH|MED001|HEPARIN|2|150.5|301;7=PH01;10=301;15=KV008;16=55000" << "C" << "150.5|301|82500";
        QTest::newRow("package row, regular")
            << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000;10=28000;15=KV008;16=71500" << "A" << "28000|28000|55000";
        QTest::newRow("another letter changes nothing") << kAngiography << "D" << "28000|56000|";
    }
    void applyRate()
    {
        QFETCH(QString, row);
        QFETCH(QString, letter);
        QFETCH(QString, priced);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {row});
        // Writing leaves the cell editor open; applyRate also checks that ApplyRate closes it.
        QVERIFY(w->mshflexEntry->editorShown());
        w->ApplyRate(letter);
        const ui::EntryGrid &g = *w->mshflexEntry;
        QCOMPARE(QStringList({g.TextMatrix(1, 5), g.TextMatrix(1, 6), g.TextMatrix(1, 16)}).join('|'), priced);
        QVERIFY(!w->mshflexEntry->editorShown());
    }

    void rateOptionsRepriceAndTotal()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {kAngiography, "PH|MED001|HEPARIN|2|350|700;7=PH01;10=350", ""});
        // Option1[1] reprices to over time: 72800 + 700 for heparin = 73,500.00. Option1[2] gives
        // 84000 + 700, and Option1[0] gives 56000 + 700; the stock row stays at 700 throughout.
        w->Option1[1]->click();
        QCOMPARE(w->txtGross->text(), QStringLiteral("73,500.00"));
        w->Option1[2]->click();
        QCOMPARE(w->txtGross->text(), QStringLiteral("84,700.00"));
        w->Option1[0]->click();
        QCOMPARE(w->txtGross->text(), QStringLiteral("56,700.00"));
        QCOMPARE(w->mshflexEntry->TextMatrix(2, 6), QStringLiteral("700"));
        QVERIFY(f.ui.messages.isEmpty());
    }

    void rowColours_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<uint>("colour");
        // A regular row gets the same colour as the empty row below it.
        QTest::newRow("regular row") << "KV|KV002|X|1|1|1" << uint(0x80000018);
        QTest::newRow("package row of the department") << "KV|KV002|X|1|1|1;15=KV008" << uint(0x00C0C0FF);
        QTest::newRow("package row of NHI medicines") << "NM|MED004|X|1|1|1;15=KV008" << uint(0x00C0C0FF);
        // Package rows under PH or CS get one colour, while KV, NM and the untrimmed "PH " get the
        // other.
        QTest::newRow("package row of hospital medicines") << "PH|MED001|X|1|1|1;15=KV008" << uint(0x00FFC0C0);
        QTest::newRow("package row of hospital supplies") << "CS|SUP002|X|1|1|1;15=KV008" << uint(0x00FFC0C0);
        // Column 15 holding only blanks still marks a package row, so that test does not trim.
        QTest::newRow("blanks count as a package code") << "CS|SUP002|X|1|1|1;15=  " << uint(0x00FFC0C0);
        QTest::newRow("department not trimmed") << "PH |MED001|X|1|1|1;15=KV008" << uint(0x00C0C0FF);
    }
    void rowColours()
    {
        QFETCH(QString, row);
        QFETCH(uint, colour);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {row, ""});
        w->ColorEntryRows();
        const ui::EntryGrid &g = *w->mshflexEntry;
        // Columns 1, 6 and 18 sample the start, middle and end of the coloured span.
        for (int c : {1, 6, 18})
            QCOMPARE(g.cellBackColor(1, c), ui::vbColor(colour));
        QCOMPARE(g.cellBackColor(2, 1), ui::vbColor(0x80000018));
        // After colouring, the grid cursor is left at the last row and column 18.
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 18);
    }

    void duplicates_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("same three") << QStringList{"KV|12|ECG", "KV|12|ECG"} << true;
        // Department, code and description are trimmed and compared cell by cell, so " KV | 12|ECG
        // " matches row 1 while joined text that merely looks alike does not.
        QTest::newRow("same three, blanks around")
            << QStringList{"KV|12|ECG", "HS|HS001|ECG, 12 LEADS", " KV | 12|ECG "} << true;
        QTest::newRow("a key inside a longer one") << QStringList{"KV|12|ECG", "KV|12|ECG2"} << false;
        QTest::newRow("the same joined text, other cells") << QStringList{"KV|12|ECG", "KV|1|2ECG"} << false;
        QTest::newRow("a key across two rows") << QStringList{"K|V1|2", "KV|12|ECG", "ECG|X|Y"} << false;
        QTest::newRow("other department") << QStringList{"KV|12|ECG", "HS|12|ECG"} << false;
        // Rows that are blank or blanks only never count as duplicates of each other.
        QTest::newRow("empty rows") << QStringList{"KV|12|ECG", " | | ", "", ""} << false;
    }
    void duplicates()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, duplicate);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        for (int r = 0; r < rows.size(); ++r)
            writeRow(*w, r + 1, rows[r]);
        QCOMPARE(w->HasDuplicateRows(), duplicate);
    }

    void rowClearedByF3IsNoDuplicate()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {kAngiography, "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000", ""});
        w->mshflexEntry->setRow(1);
        // F3 blanks the current row but keeps it: the grid still has 4 rows, and the blank row is
        // not taken for a duplicate of the trailing empty row.
        QTest::keyClick(w->txtEntry, Qt::Key_F3);
        QVERIFY(w->mshflexEntry->TextMatrix(1, 2).isEmpty());
        QCOMPARE(w->mshflexEntry->Rows(), 4);
        QVERIFY(!w->HasDuplicateRows());
    }

    void markUpListChosenOnAnAmount()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {"KM|MED001|HEPARIN|1|400|400;7=KVMED", ""});
        // The box as item entry opens it after the quantity.
        w->EnableEntry(false);
        w->LoadMarkUpList();
        w->pctMarkup->show();
        // MarkUpRow picks the entry-grid row that receives the chosen mark-up.
        w->MarkUpRow = 1;
        ui::FlexGrid &list = *w->grdMarkup;
        // Two mark-ups under a header row; column 3 holds the factor.
        QCOMPARE(list.Rows(), 3);
        QCOMPARE(list.TextMatrix(1, 2), QStringLiteral("CONSIGNMENT, TEN PERCENT"));
        QCOMPARE(list.TextMatrix(1, 3), QStringLiteral("1.1"));
        QCOMPARE(list.TextMatrix(2, 3), QStringLiteral("1.25"));
        for (int c = 0; c < list.Cols(); ++c)
            QCOMPARE(list.ColWidth(c), c == 2 ? 4000 : 1);
        QVERIFY(!w->cmdOption[0]->isEnabled());
        QVERIFY(!w->mshflexEntry->isEnabled());

        list.setRow(2);
        // Factor 1.25 on the price 400 gives 500 in the amount column, while column 5 keeps 400;
        // the gross follows and entry is enabled again.
        emit list.dblClick();
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 6), QStringLiteral("500"));
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 5), QStringLiteral("400"));
        QCOMPARE(w->txtGross->text(), QStringLiteral("500.00"));
        QVERIFY(w->cmdOption[0]->isEnabled());
        QVERIFY(w->mshflexEntry->isEnabled());
    }

    void noMarkUpsKeepTheList()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // The first load fills the list; a second load on an empty table leaves it as it was
        // instead of clearing it.
        w->LoadMarkUpList();
        f.db().execute(QStringLiteral("DELETE FROM CLINICAL_AREA..tbKVMarkUp"));
        w->LoadMarkUpList();
        QCOMPARE(w->grdMarkup->Rows(), 3);
        QCOMPARE(w->grdMarkup->TextMatrix(2, 2), QStringLiteral("SPECIAL ORDER, TWENTY-FIVE PERCENT"));
    }

    void packageComponents_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("row");
        // Columns 1 to 10 and 15 to 18.
        QTest::addColumn<QString>("cells");
        QTest::newRow("service component")
            << "2026-001201" << "PKG-CA01" << 1
            << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000|||R-77|28000|KV008|55000|1|KV002";
        QTest::newRow("stock component, in-patient price")
            << "2026-001201" << "PKG-CA01" << 3
            << "PH|MED003|IOHEXOL 350 CONTRAST MEDIUM, 100 ML BOTTLE|1|2450|2450|PH01||R-77|2450|KV008|55000|1|MED003";
        // Quantity 2 at the package's 150.5 gives 301, which appears in both column 6 and column
        // 10.
        QTest::newRow("quantity 2 at the package's own 150.5")
            << "2026-001201" << "PKG-CA01" << 4
            << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|2|150.5|301|PH01||R-77|301|KV008|55000|2|MED001";
        // The out-patient visit is priced at 2300, the in-patient one at 2450 for the same item.
        QTest::newRow("out-patient visit classed OPD cash: its price")
            << "2871B" << "PKG-CA01" << 3
            << "PH|MED003|IOHEXOL 350 CONTRAST MEDIUM, 100 ML BOTTLE|1|2300|2300|PH01||R-77|2300|KV008|55000|1|MED003";
        // The leading blank in " KCP-DES01" does not stop loading. Its rows get no package code
        // and a package price of 0.
        QTest::newRow("consigned package: no link, no price under the department")
            << "2026-001201" << " KCP-DES01" << 1
            << "KS|SUP005|DRUG-ELUTING STENT 3.0 X 18 MM|1|58000|58000|KVSUP||R-77|58000||0|1|SUP005";
    }
    void packageComponents()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, package);
        QFETCH(int, row);
        QFETCH(QString, cells);
        Fixture f;
        auto w = openCharge(f, "000107", idNum);
        QVERIFY(w->LoadPackageItems(package, QStringLiteral("R-77"), 1));
        QCOMPARE(rowText(*w, row), cells);
    }

    void packageReplacesTheTypedRow()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {"KV|KV008|CORONARY ANGIOGRAM PACKAGE"});
        QVERIFY(w->LoadPackageItems(QStringLiteral("PKG-CA01"), QString(), 1));
        const ui::EntryGrid &g = *w->mshflexEntry;
        // Four components numbered 1 to 4 and an empty, numbered row 5.
        QCOMPARE(g.Rows(), 6);
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(g.TextMatrix(r, 0), ui::EntryGrid::rowNumber(r));
        QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("KV002"));
        for (int c = 1; c < g.Cols(); ++c)
            QVERIFY(g.TextMatrix(5, c).isEmpty());
        QVERIFY(w->HasPackageRows());
        w->ColorEntryRows();
        w->ComputeTotal();
        QCOMPARE(w->txtGross->text(), QStringLiteral("55,000.00"));
        // The editor visits only the package's rows.
        w->mshflexEntry->setRowCol(5, 0);
        w->mshflexEntry->setRowCol(5, 1);
        QVERIFY(!w->mshflexEntry->editorShown());
        QVERIFY(f.ui.messages.isEmpty());
    }

    void consignedRowsWithoutALinkAreNoPackageRows()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        QVERIFY(w->LoadPackageItems(QStringLiteral("KCP-DES01"), QString(), 1));
        // Components still load; only the missing column 15 link keeps HasPackageRows false.
        QCOMPARE(w->mshflexEntry->Rows(), 5);
        QVERIFY(!w->HasPackageRows());
    }

    void packageWithoutComponents()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, {"KV|KV009|PTCA WITH ONE STENT PACKAGE"});
        // A package with no components returns false after one information message and leaves the
        // typed KV009 row and the 2 grid rows as they were.
        QVERIFY(!w->LoadPackageItems(QStringLiteral("PKG-PT01"), QString(), 1));
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, QStringLiteral("No items built yet to the package."));
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(w->mshflexEntry->Rows(), 2);
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 2), QStringLiteral("KV009"));
    }

    void hasCompleteRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("complete");
        // A row counts as complete only when both quantity and amount are filled; row 1 lacks the
        // amount and the second list's row 2 lacks the quantity.
        QTest::newRow("a complete regular row") << QStringList{"KV|KV002|X|1|100|", "KV|KV001|Y|1|100|100", ""} << true;
        QTest::newRow("incomplete rows only") << QStringList{"KV|KV002|X|1|100|", "KV|KV001|Y||100|100"} << false;
        QTest::newRow("an empty grid") << QStringList{""} << false;
    }
    void hasCompleteRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, complete);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRows(*w, rows);
        QCOMPARE(w->HasCompleteRow(), complete);
    }
};

// QTEST_MAIN supplies main() for the class; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestChargingTotals)
#include "tst_charging_totals.moc"
