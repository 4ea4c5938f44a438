// The charging entry window: its opening state, where the editor opens by kind of row, the
// charging rules of a complete row, the department list, the charges list with its red lines,
// F3 and the apostrophe, the package menu, the price class, and the rate, stat and mark-up
// controls.

#include "charging/ChargingTestSupport.h"
#include "shell/AppState.h"
#include "support/DesignedFonts.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using charging_testing::openCharge;
using charging_testing::writeRow;

namespace {

// Enters the cell afresh, as a click or a key moving onto it does.
void enter(charging::frmCharge &w, int row, int col)
{
    // Moving to column 0 before the target column makes the second call a real change of cell even
    // when the grid already stands on (row, col), so the cell is always reached from another one,
    // as a click or a key would reach it.
    w.mshflexEntry->setRowCol(row, 0);
    w.mshflexEntry->setRowCol(row, col);
}

// The columns of the row the editor opens on, as digits ("1245").
QString openColumns(charging::frmCharge &w, int row)
{
    // Probes columns 1 to 6 in turn and keeps the number of each column where the editor stays
    // shown: "1245" means it opened on columns 1, 2, 4 and 5 but not on 3 or 6, and an empty
    // string means it opened on none.
    QString open;
    for (int col = 1; col <= 6; ++col) {
        enter(w, row, col);
        if (w.mshflexEntry->editorShown())
            open += QString::number(col);
    }
    return open;
}

} // namespace

// Every slot after initTestCase builds its own local Fixture and window. Most slots open admission
// 2026-001201 of patient 000101. chargesList and f3DeletesTheGridsRowFromAnywhere open 000102,
// whose earlier charges fill the list.
class TestChargingWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any other slot, so its requirement holds for every width, position and
    // resize check that follows.
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    void openingState()
    {
        Fixture f;
        // The flag is raised before the window opens, so the check further down proves that
        // opening the window lowers it.
        f.app->ChargeSlipTaken = true;
        auto w = openCharge(f, "000101", "2026-001201");
        ui::EntryGrid &grid = *w->mshflexEntry;
        // Two rows: header row 0 and a single empty entry row, numbered with a leading blank as "
        // 1"; 19 columns means columns 0 to 18.
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 19);
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral(" 1"));
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        // The editor opens on row 1, column 1 (the department cell), limited to two characters
        // like the codes KV or PH, and the message line asks for that code.
        QVERIFY(grid.editorShown());
        QCOMPARE(w->txtEntry->maxLength(), 2);
        // The editor's position is in fraCharges coordinates, so the top-left corner of the cell
        // at model index (0, 1) is mapped from the viewport into that frame before comparing.
        const QRect cell = grid.visualRect(grid.model()->index(0, 1));
        QCOMPARE(w->txtEntry->pos(), grid.viewport()->mapTo(w->fraCharges, cell.topLeft()));
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Enter Department Code."));
        // The first rate option starts checked, and RateLetter turns it into "R", as rateLetter
        // shows for index 0.
        QVERIFY(w->Option1[0]->isChecked());
        QCOMPARE(w->RateLetter(), QStringLiteral("R"));
        QCOMPARE(w->txtGross->text(), QStringLiteral("0.00"));
        QCOMPARE(w->lblAmount->text(), QStringLiteral("Total Amount"));
        QVERIFY(!f.app->ChargeSlipTaken);
        // At opening, the stat frame and the mark-up box are hidden and stat's second choice is
        // checked; that is the index statStep passes for "not stat". Command1[1] is hidden and
        // cmdOption[0] is disabled.
        QVERIFY(w->fraStat->isHidden());
        QVERIFY(w->optStat[1]->isChecked());
        QVERIFY(w->pctMarkup->isHidden());
        QVERIFY(w->Command1[1]->isHidden());
        QVERIFY(!w->cmdOption[0]->isEnabled());
        // Widths: column 0 from the width the header gave column 3, columns 1 and 2 from it.
        const int col0 = grid.ColWidth(0);
        QVERIFY(col0 > 50);
        // Worked example: if column 0 came out at 600, columns 1 and 2 would each be 600 × 2 − 300
        // = 900.
        QCOMPARE(grid.ColWidth(1), col0 * 2 - 300);
        QCOMPARE(grid.ColWidth(2), col0 * 2 - 300);
        // Column 3, the description, is fixed at 4000 twips, and columns 4 to 6 are fixed at 1000
        // each.
        QCOMPARE(grid.ColWidth(3), 4000);
        QCOMPARE(grid.ColWidth(4), 1000);
        QCOMPARE(grid.ColWidth(5), 1000);
        QCOMPARE(grid.ColWidth(6), 1000);
        // Columns 7 to 10 keep a width of 1 and columns 11 to 18 a width of 0, yet tst_item_entry
        // still reads and writes several of them (7, 8, 10, 15) as cells.
        for (int c = 7; c <= 10; ++c)
            QCOMPARE(grid.ColWidth(c), 1);
        for (int c = 11; c <= 18; ++c)
            QCOMPARE(grid.ColWidth(c), 0);
    }

    void amountsHidden()
    {
        Fixture f;
        // The hospital setting is turned off before the window opens, so the grid is built with
        // the unit price and amount columns, 5 and 6, at zero width.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsShowAmount = 0"));
        auto w = openCharge(f, "000101", "2026-001201");
        QCOMPARE(w->mshflexEntry->ColWidth(5), 0);
        QCOMPARE(w->mshflexEntry->ColWidth(6), 0);
    }

    void editorOpensByKindOfRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("allowPriceEdit");
        QTest::addColumn<QString>("open");
        // Split at the bars, this row has fifteen cells: cell 9 (18000) lands in column 10 and
        // cell 14 (KV008) in column 15. Column 15 is where nursePackageLoads finds the package
        // code on loaded components.
        const QString component = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000||||18000|||||KV008");
        // No row here opens column 3 (the description) or column 6 (the amount). Consigned
        // packages and doctor's fees open column 5 (the unit price) even with price editing off.
        QTest::newRow("consigned package") << QStringList{"KC|KV012|CONSIGNED STENT PACKAGE|1|65000|65000"} << 1
                                           << false << "1245";
        QTest::newRow("doctor's fee") << QStringList{"MD|1001|REYES, ANTONIO|1|8000|8000"} << 1 << false << "1245";
        // An adjustment row without a description keeps column 2, the item code, closed as well,
        // leaving 1, 4 and 5.
        QTest::newRow("package adjustment without a description") << QStringList{"KA|||1||"} << 1 << false << "145";
        // A row carrying a package code in column 15 opens only its item code and its quantity.
        QTest::newRow("package component") << QStringList{component} << 1 << false << "24";
        QTest::newRow("any other row") << QStringList{"KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000"} << 1 << false
                                       << "124";
        // The same ordinary row with AllowPriceEdit on opens the unit price too, turning "124"
        // into "1245".
        QTest::newRow("any other row, price editing on")
            << QStringList{"KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000"} << 1 << true << "1245";
        // The empty row under a package component opens no column at all, not even its department.
        QTest::newRow("a row outside the package") << QStringList{component, "|||||"} << 2 << false << "";
        // Without a department only column 1 opens.
        QTest::newRow("a row without a department") << QStringList{"|||||"} << 1 << false << "1";
    }
    void editorOpensByKindOfRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(bool, allowPriceEdit);
        QFETCH(QString, open);
        Fixture f;
        f.app->AllowPriceEdit = allowPriceEdit;
        auto w = openCharge(f, "000101", "2026-001201");
        // Each string goes to grid row r + 1. Its first six cells are written through writeRow
        // into columns 1 to 6, and any later cell c goes straight into column c + 1.
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(QLatin1Char('|'));
            writeRow(*w, r + 1, cells.mid(0, 6).join(QLatin1Char('|')));
            for (int c = 6; c < cells.size(); ++c)
                w->mshflexEntry->setTextMatrix(r + 1, c + 1, cells[c]);
        }
        QCOMPARE(openColumns(*w, row), open);
    }

    void enteringAClosedCellStillLoadsItsText()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000");
        enter(*w, 1, 3);
        // Column 3 never opens on an ordinary row ("124" above), yet entering it still copies the
        // cell's description into txtEntry.
        QVERIFY(!w->mshflexEntry->editorShown());
        QCOMPARE(w->txtEntry->text(), QStringLiteral("CORONARY ANGIOGRAPHY"));
    }

    void completeRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("location");
        // "location" is what RevenueLocationID holds after CompleteRow, and "OLD" means it was
        // left alone. The stock rows (PH, KM) replace it with their department's location, even
        // when the row is not complete, as with the KM row that lacks a quantity.
        QTest::newRow("package adjustment: no code, price 0, amount 50") << "KA|||1|0|50" << true << "OLD";
        QTest::newRow("package adjustment without an amount") << "KA|||1|0|0" << false << "OLD";
        // A stock row counts as complete at price and amount 0, whereas the service row with
        // amount 0 below does not.
        QTest::newRow("stock row, price and amount 0") << "PH|MED001|HEPARIN|1|0|0" << true << "PH01";
        QTest::newRow("stock row without a quantity") << "KM|MED001|HEPARIN||350|350" << false << "KVMED";
        QTest::newRow("service row, amount 0") << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|0" << false << "OLD";
        QTest::newRow("service row, complete") << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000" << true << "OLD";
        // Cells holding a single blank count as filled, so this row with a blank item code and
        // quantity passes.
        QTest::newRow("blanks pass the filled tests") << "KV| |X| |5|5" << true << "OLD";
    }
    void completeRow()
    {
        QFETCH(QString, row);
        QFETCH(bool, complete);
        QFETCH(QString, location);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, row);
        // Set after writeRow and just before CompleteRow, so any change to it comes from
        // CompleteRow alone.
        f.app->RevenueLocationID = QStringLiteral("OLD");
        QCOMPARE(w->CompleteRow(1), complete);
        // The stock test reads the department's location and keeps it.
        QCOMPARE(f.app->RevenueLocationID, location);
    }

    void blankCellIsNoEntry()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, " | | | | | ");
        // QualifiedRow sees a row of single blanks as no entry, although CompleteRow counts such
        // blanks as filled.
        QVERIFY(!w->mshflexEntry->QualifiedRow(1));
    }

    void checkDepartment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << "KV" << true;
        QTest::newRow("lower case") << "kv" << false;
        QTest::newRow("trailing blank") << "KV " << false;
        QTest::newRow("not a department") << "ZZ" << false;
    }
    void checkDepartment()
    {
        QFETCH(QString, code);
        QFETCH(bool, listed);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // CheckDepartment matches exactly, with no upper-casing and no trimming, so only "KV" as
        // written is found; the keyboard path upper-cases before it (tst_item_entry's department
        // test).
        QCOMPARE(w->mshflexEntry->CheckDepartment(code), listed);
    }

    void duplicateInTheLastRowIsSeen()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000");
        writeRow(*w, 2, "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
        writeRow(*w, 3, "KV|KV003|RIGHT HEART CATHETERIZATION|1|16000|16000");
        w->mshflexEntry->setRow(1);
        // With the current row set to 1, KV003 is found on row 3, the grid's last row, so
        // Check_Code returns true. KV002 sits only on the current row, which is not counted, so
        // the result is false.
        QVERIFY(w->mshflexEntry->Check_Code(QStringLiteral("KV003")));
        QVERIFY(!w->mshflexEntry->Check_Code(QStringLiteral("KV002")));
    }

    void chargesList()
    {
        Fixture f;
        auto w = openCharge(f, "000102", "2026-001202");
        ui::FlexGrid &list = *w->mshflexList;
        QVERIFY(list.isEnabled());
        QVERIFY(w->txtMessage->isHidden());
        // Six rows: the header and five charges from this patient's stay. Row 5 carries -1850.00,
        // the only negative amount checked here.
        QCOMPARE(list.Rows(), 6);
        QCOMPARE(list.TextMatrix(0, 1), QStringLiteral("Dept. "));
        QCOMPARE(list.TextMatrix(0, 6), QStringLiteral("ChargeSlip #"));
        QCOMPARE(list.TextMatrix(1, 3), QStringLiteral("2D ECHOCARDIOGRAPHY WITH DOPPLER"));
        QCOMPARE(list.TextMatrix(5, 5), QStringLiteral("-1850.00"));
        QCOMPARE(list.TextMatrix(5, 6), QStringLiteral("C1002\u00C3"));
        QCOMPARE(list.TextMatrix(5, 9), QStringLiteral("KVSUP"));
        // Widths from the list's width W: W/15, W/13, 7.5 times column 1, W/20, then column 1 based.
        const int width = ui::toTwips(list.width());
        // Worked example with a list 15000 twips wide: column 1 is 1000, column 2 is 1153 (integer
        // division) and column 4 is 750. Column 5 is 1000 × 2 + 60 = 2060, column 6 is 2160, and
        // column 7 stays fixed at 2000.
        QCOMPARE(list.ColWidth(1), width / 15);
        QCOMPARE(list.ColWidth(2), width / 13);
        QCOMPARE(list.ColWidth(4), width / 20);
        QCOMPARE(list.ColWidth(5), list.ColWidth(1) * 2 + 60);
        QCOMPARE(list.ColWidth(6), list.ColWidth(1) * 2 + 160);
        QCOMPARE(list.ColWidth(7), 2000);
        // A negative amount turns every column of its row red, not just the amount cell, while row
        // 4's amount keeps the normal colour.
        const QColor red(0xFF, 0, 0);
        for (int c = 0; c < list.Cols(); ++c)
            QCOMPARE(list.cellForeColor(5, c), red);
        QVERIFY(list.cellForeColor(4, 5) != red);
        // After loading, the list's current row is its last one.
        QCOMPARE(list.Row(), 5);
    }

    void noCharges()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // With no charges for this admission the list is disabled, the message shows, and the list
        // keeps a header and one empty row.
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(!w->txtMessage->isHidden());
        QCOMPARE(w->txtMessage->text(), QStringLiteral("No Charges Entered"));
        QCOMPARE(w->mshflexList->Rows(), 2);
        QVERIFY(w->mshflexList->TextMatrix(1, 1).isEmpty());

        // A charge posted and the list refreshed: the text goes.
        f.db().execute(QStringLiteral(
            "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, Amount) "
            "VALUES ('2026-001201', '2026-12-14 10:00:00', 'KV', 'D', 'KV001', 1, 'C3001\u00C3', 18000)"));
        // Refresh reloads the list from the billing table, which now holds the inserted row, so
        // the list is enabled again and the message hidden.
        w->cmdRefresh->click();
        QVERIFY(w->mshflexList->isEnabled());
        QVERIFY(w->txtMessage->isHidden());
        QCOMPARE(w->mshflexList->TextMatrix(1, 2), QStringLiteral("KV001"));
    }

    void negativeAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("red");
        // Only a minus in the first position marks the row; "2-0" holds a minus but is not taken
        // as negative.
        QTest::newRow("begins with a minus") << "-20" << true;
        QTest::newRow("a minus further on") << "2-0" << false;
        QTest::newRow("positive") << "20" << false;
    }
    void negativeAmounts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, red);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        ui::FlexGrid &list = *w->mshflexList;
        // Three rows give an empty data row 1 and a data row 2 holding the amount, so the check on
        // row 1 shows that only the marked row changes colour.
        list.setRows(3);
        list.setTextMatrix(2, 5, amount);
        // Called directly on the edited list, without a refresh that would reload it.
        w->MarkNegativeCharges();
        QCOMPARE(list.cellForeColor(2, 0) == QColor(0xFF, 0, 0), red);
        QCOMPARE(list.cellForeColor(2, 3) == QColor(0xFF, 0, 0), red);
        QVERIFY(list.cellForeColor(1, 0) != QColor(0xFF, 0, 0));
    }

    void f3DeletesTheGridsRowFromAnywhere()
    {
        Fixture f;
        auto w = openCharge(f, "000102", "2026-001202");
        writeRow(*w, 1, "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000");
        writeRow(*w, 2, "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
        writeRow(*w, 3, "KV|KV003||||");
        w->mshflexEntry->setRow(2);
        w->mshflexList->setFocus();
        // F3 with the charges list focused still acts on the entry grid's current row, row 2.
        QTest::keyClick(w->mshflexList, Qt::Key_F3);
        // Row 2 is removed: KV003, written to row 3, moves up to row 2 and the grid is left with
        // three rows.
        QCOMPARE(w->mshflexEntry->Rows(), 3);
        QCOMPARE(w->mshflexEntry->TextMatrix(2, 2), QStringLiteral("KV003"));
        // Row 1 of the grid is emptied in place, the rows below stay.
        w->mshflexEntry->setRow(1);
        // This time the key is pressed in the editor itself.
        QTest::keyClick(w->txtEntry, Qt::Key_F3);
        QCOMPARE(w->mshflexEntry->Rows(), 3);
        QVERIFY(!w->mshflexEntry->QualifiedRow(1));
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 0), QStringLiteral(" 1"));
        QCOMPARE(w->mshflexEntry->TextMatrix(2, 2), QStringLiteral("KV003"));
    }

    void apostropheIsDiscarded()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // The apostrophe never reaches the editor, and the letters go in upper-cased.
        QTest::keyClicks(w->txtEntry, QStringLiteral("k'v"));
        QCOMPARE(w->txtEntry->text(), QStringLiteral("KV"));
    }

    void packageMenu_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("popped");
        QTest::newRow("consigned package") << "KC|KV012|CONSIGNED STENT PACKAGE|1|65000|65000" << "consigned";
        // A consigned row needs its description before its menu appears, while an equipment row
        // (KE) needs nothing beyond its department.
        QTest::newRow("consigned package without a description") << "KC|KV012||1|65000|65000" << "";
        QTest::newRow("equipment row, even without an item") << "KE|||||" << "equipment";
        QTest::newRow("any other row") << "KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000" << "";
    }
    void packageMenu()
    {
        QFETCH(QString, row);
        QFETCH(QString, popped);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        QStringList pops;
        // The hook stands in for the real menu and records only which kind of menu was asked for.
        w->PopupPackageMenu = [&](bool consigned, const QPoint &) { pops << (consigned ? "consigned" : "equipment"); };
        writeRow(*w, 1, row);
        // A left-button press never asks for a menu; only the right button does.
        emit w->mshflexEntry->mouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(pops.isEmpty());
        emit w->mshflexEntry->mouseDown(Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(pops.join(QLatin1Char(',')), popped);
    }

    void priceClassOnActivation_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("letter");
        // The letter follows the stay opened: "O" only for the visit classed OPD cash, and "I"
        // both for a visit of another class and for an admission.
        QTest::newRow("visit classed OPD cash") << "000107" << "2871B" << "O";
        QTest::newRow("visit of another class") << "000108" << "2872B" << "I";
        QTest::newRow("admission") << "000101" << "2026-001201" << "I";
    }
    void priceClassOnActivation()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, letter);
        Fixture f;
        auto w = openCharge(f, hospNum, idNum);
        QCOMPARE(w->PatientClass, letter);
    }

    void rateLetter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Regular") << 0 << "R";
        QTest::newRow("Over Time") << 1 << "V";
        QTest::newRow("On-Call") << 2 << "O";
    }
    void rateLetter()
    {
        QFETCH(int, index);
        QFETCH(QString, letter);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // Indexes 0, 1 and 2 give R, V and O, and InitEntryGrid below brings back R whichever
        // option was clicked.
        w->Option1[size_t(index)]->click();
        QCOMPARE(w->RateLetter(), letter);
        // A new grid set-up chooses "Regular" again.
        w->InitEntryGrid();
        QCOMPARE(w->RateLetter(), QStringLiteral("R"));
    }

    void statStep_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("column9");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("amount");
        // A stock row with quantity 2, price 350 and amount 0 is complete (see completeRow), so
        // clicking fills its amount with 2 × 350 = 700. Marked "P" in column 9 with index 0
        // chosen, it gets 700 × 1.25 = 875.
        QTest::newRow("complete stock row without an amount") << "PH|MED001|HEPARIN|2|350|0" << "" << 1 << "700";
        QTest::newRow("a positive amount stays") << "PH|MED001|HEPARIN|2|350|500" << "" << 1 << "500";
        QTest::newRow("stat row marked P, a quarter more") << "PH|MED001|HEPARIN|2|350|0" << "P" << 0 << "875";
        QTest::newRow("not stat: no quarter") << "PH|MED001|HEPARIN|2|350|0" << "P" << 1 << "700";
        // The service row with amount 0 fails CompleteRow, so its amount stays 0.
        QTest::newRow("an incomplete row is left") << "KV|KV002|CORONARY ANGIOGRAPHY|2|100|0" << "" << 1 << "0";
    }
    void statStep()
    {
        QFETCH(QString, row);
        QFETCH(QString, column9);
        QFETCH(int, index);
        QFETCH(QString, amount);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        // The extra argument uses the "N=text" form to write text into column N, here "P" or
        // nothing into column 9.
        writeRow(*w, 1, row, {QStringLiteral("9=") + column9});
        // Index 1 is the option checked at opening; only index 0 adds the quarter.
        w->optStat_Click(index);
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 6), amount);
    }

    void markUp_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("result");
        // The amount is multiplied by the chosen factor: 200 × 1.1 = 220 and 400 × 1.25 = 500,
        // while the unit price in column 5 stays as written.
        QTest::newRow("ten percent") << "1.1" << "200" << "220";
        QTest::newRow("a quarter") << "1.25" << "400" << "500";
    }
    void markUp()
    {
        QFETCH(QString, factor);
        QFETCH(QString, amount);
        QFETCH(QString, result);
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, QStringLiteral("KM|MED001|HEPARIN|1|%1|%1").arg(amount));
        // The box as item entry opens it on the row, the choices listed.
        w->grdMarkup->setRows(3);
        w->grdMarkup->setCols(4);
        w->grdMarkup->setTextMatrix(1, 2, QStringLiteral("OTHER"));
        // Row 1's factor 9 is a decoy: had row 1 been read, 200 would have become 1800.
        w->grdMarkup->setTextMatrix(1, 3, QStringLiteral("9"));
        w->grdMarkup->setTextMatrix(2, 2, QStringLiteral("CHOSEN"));
        w->grdMarkup->setTextMatrix(2, 3, factor);
        // Disabling entry, showing the box and setting MarkUpRow reproduce what quantity entry
        // does on a consigned row (consignedQuantityOpensTheMarkUp in tst_item_entry).
        w->EnableEntry(false);
        w->pctMarkup->show();
        w->MarkUpRow = 1;
        QVERIFY(!w->fraCharges->isEnabled());
        QVERIFY(!w->Command1[0]->isEnabled());

        // The double-click takes the factor from grdMarkup's current row, so row 2 is made current
        // first.
        w->grdMarkup->setRow(2);
        emit w->grdMarkup->dblClick();
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 6), result);
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 5), amount);
        // Choosing a factor closes the box and reopens entry, with the editor shown again.
        QVERIFY(w->pctMarkup->isHidden());
        QVERIFY(w->fraCharges->isEnabled());
        QVERIFY(w->cmdOption[0]->isEnabled());
        QVERIFY(w->mshflexEntry->editorShown());
    }

    void closingTheMarkUpBoxKeepsTheAmount()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        writeRow(*w, 1, "KM|MED001|HEPARIN|1|400|400");
        w->EnableEntry(false);
        w->pctMarkup->show();
        w->MarkUpRow = 1;
        // While the box is open the editor stays hidden.
        QVERIFY(!w->mshflexEntry->editorShown());
        // Closing without a choice leaves column 6 at 400 and re-enables every widget in the list
        // below.
        w->cmdHideMarkUp->click();
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 6), QStringLiteral("400"));
        QVERIFY(w->pctMarkup->isHidden());
        for (QWidget *unlocked : std::initializer_list<QWidget *>{w->fraList, w->fraCharges, w->Command1[0], w->Command1[2],
                                                                  w->Command1[4], w->Command1[5], w->cmdRefresh,
                                                                  w->cmdOption[0], w->cmdOption[1], w->mshflexEntry})
            QVERIFY(unlocked->isEnabled());
        QVERIFY(w->mshflexEntry->editorShown());
    }

    void resizingKeepsTheLowerPartAtTheBottom()
    {
        Fixture f;
        auto w = openCharge(f, "000101", "2026-001201");
        w->resize(w->width(), ui::twips(10500));
        // The buttons 1000 twips above the window's outer height (its height and its border); the
        // list ends 100 twips above them and the department list level with their bottom (to a
        // pixel of rounding).
        const int top = ui::twips(10500 + 120 - 1000);
        // Worked example: the window is resized to 10500 twips, so the buttons sit at 10500 + 120
        // − 1000 = 9620 twips and the list must end at 9520 twips.
        QCOMPARE(w->cmdOption[1]->y(), top);
        for (QWidget *same : std::initializer_list<QWidget *>{w->cmdOption[0], w->cmdRefresh, w->lblNote})
            QCOMPARE(same->y(), top);
        // geometry().bottom() is one pixel above the rectangle's end, hence the + 1; one pixel
        // either way allows for twip rounding.
        QVERIFY(qAbs(w->fraList->geometry().bottom() + 1 - (top - ui::twips(100))) <= 1);
        QVERIFY(qAbs(w->Frame1->geometry().bottom() - w->cmdOption[1]->geometry().bottom()) <= 1);
    }
};

// QTEST_MAIN supplies main and runs each private slot in turn, feeding each _data slot's rows to
// the slot of the same name.
QTEST_MAIN(TestChargingWindow)
#include "tst_charging_window.moc"
