// The receivable update window: its opening state, the entry grid's rules in this window (where
// the editor opens, what a complete row is, F3, the keys), the package items that leave with a
// deleted package row, the header and the list of charges entered, the list click, closing it,
// a failure told, and the main window's "Receivable Update" that opens one window.

#include "app/InstallWindows.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/DesignedFonts.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace testing_support;
using receivables::frmRecievable;

namespace {

std::unique_ptr<frmRecievable> openWindow(Fixture &f)
{
    // The caller owns the window; it is shown because several checks read visibility and focus.
    auto w = std::make_unique<frmRecievable>(*f.app);
    w->show();
    return w;
}

// The window with a picked patient: header and charges loaded, as Search Patient does.
std::unique_ptr<frmRecievable> openFor(Fixture &f, const QString &hospNum, const QString &idNum)
{
    auto w = openWindow(f);
    // LoadReceivablePatient fills the header and Get_Charges the list of charges entered, both
    // from the numbers put into the application state here, so those are set first.
    f.app->ReceivableHospNum = hospNum;
    f.app->ReceivableIDNum = idNum;
    w->LoadReceivablePatient();
    w->Get_Charges();
    return w;
}

// Writes rows of the entry grid from row 1: "dept|code|description|quantity|price|amount" each.
void writeRows(frmRecievable &w, const QStringList &rows)
{
    ui::EntryGrid &grid = *w.mshflexEntry;
    // The grid is sized to the header plus one row per string. Column 0 gets rowNumber, which
    // gives " 1" with a leading blank. Cells past the given fields are not written, so "" gives a
    // row with only its number.
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid.setTextMatrix(r + 1, 0, ui::EntryGrid::rowNumber(r + 1));
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r + 1, c + 1, cells[c]);
    }
}

// Column 0 and columns 1 to 3 of every data row: " 1:KV,KV001,X;..."
QString rowsOf(const ui::EntryGrid &grid)
{
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out << grid.TextMatrix(r, 0) + QLatin1Char(':') + grid.TextMatrix(r, 1) + QLatin1Char(',') +
                   grid.TextMatrix(r, 2) + QLatin1Char(',') + grid.TextMatrix(r, 3);
    return out.join(QLatin1Char(';'));
}

// Item codes of the package-items grid's rows ("" for a blank row), joined by ",".
QString packageItems(const frmRecievable &w)
{
    QStringList out;
    // The grid's single blank row yields "", so an empty package-items grid gives an empty string.
    for (int r = 1; r < w.mshflexPackageItems->Rows(); ++r)
        out << w.mshflexPackageItems->TextMatrix(r, 3);
    return out.join(QLatin1Char(','));
}

// Search Patient, the dialog played as a user would: the admission (or visit) number searched and
// its row picked; an empty number closes the dialog without a pick.
void pickPatient(Fixture &f, frmRecievable &w, const QString &idNum)
{
    // onDialog runs the handler when the dialog named frmSearchRecievable opens, and the click on
    // Command1[3], Search Patient, at the end opens it.
    f.ui.onDialog(QStringLiteral("frmSearchRecievable"), [idNum](QDialog &dialog) {
        auto &d = static_cast<receivables::frmSearchRecievable &>(dialog);
        if (idNum.isEmpty()) {
            d.Command2->click();
            return;
        }
        // Visit numbers in this data end in "B", so they select the out-patient button; the search
        // goes by number in box 2, and row 1 is picked.
        d.optPatientType[idNum.endsWith(QLatin1Char('B')) ? 1 : 0]->click();
        d.txtSearch[2]->setText(idNum);
        d.SearchReceivablePatients();
        d.finishLoading();
        d.MSHFlexList->setRowCol(1, 1);
        d.Pick();
    });
    w.Command1[3]->click();
}

void enter(frmRecievable &w, int row, int col)
{
    // Passing through column 0 makes the move into col a change of cell even when the grid already
    // stood there, so the window's rules for entering that cell run.
    w.mshflexEntry->setRowCol(row, 0);
    w.mshflexEntry->setRowCol(row, col);
}

} // namespace

class TestReceivableWindow : public QObject {
    Q_OBJECT
private slots:
    // The width checks in openingState and nothingCut measure text, so they need the fonts the
    // layout was designed for.
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    void openingState()
    {
        Fixture f;
        // These values are set beforehand so the test can see that opening the window clears them:
        // ChargeSlipTaken turns false and the five receivable fields are emptied.
        f.app->ChargeSlipTaken = true;
        for (QString *v : {&f.app->ReceivableHospNum, &f.app->ReceivableIDNum, &f.app->ReceivableMembership,
                           &f.app->ReceivableCompany, &f.app->ReceivableAdmissionType})
            *v = QStringLiteral("OLD");
        auto w = openWindow(f);
        QCOMPARE(w->windowTitle(), QStringLiteral("Receivable Update"));
        QVERIFY(!f.app->ChargeSlipTaken);
        for (const QString &v : {f.app->ReceivableHospNum, f.app->ReceivableIDNum, f.app->ReceivableMembership,
                                 f.app->ReceivableCompany, f.app->ReceivableAdmissionType})
            QCOMPARE(v, QString());

        ui::EntryGrid &grid = *w->mshflexEntry;
        QCOMPARE(grid.Rows(), 2);
        // The entry grid has 17 columns and holds only the header and row 1. The cursor starts on
        // row 1's department cell with the editor open, and txtEntry takes at most 3 characters,
        // the length of a department code.
        QCOMPARE(grid.Cols(), 17);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Dept.Code"));
        QCOMPARE(grid.TextMatrix(0, 6), QStringLiteral("Amount "));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral(" 1"));
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        QVERIFY(grid.editorShown());
        QCOMPARE(w->txtEntry->maxLength(), 3);
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
        const int col0 = grid.ColWidth(0);
        QVERIFY(col0 > 50);
        // Column 1's width derives from column 0: with col0 at 600 it is 900, and column 2 is at
        // least that wide.
        QCOMPARE(grid.ColWidth(1), col0 * 2 - 300);
        QVERIFY(grid.ColWidth(2) >= col0 * 2 - 300);
        // Widths of columns 3 to 16. The description is 4000 wide and quantity, price and amount
        // (4 to 6) are 1000 each. Columns 7 to 10 are 1 wide and columns 11 to 16 are 0, hidden.
        const int widths[] = {4000, 1000, 1000, 1000, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        for (int c = 3; c < 17; ++c)
            QCOMPARE(grid.ColWidth(c), widths[c - 3]);

        // Command1 by index: 0 Save, 1 View Packages, 2 Exit, 3 Search Patient, 4 Delete, 5
        // Refresh; the other tests click them by these indexes.
        const char *captions[] = {"&Save", "&View Packages", "E&xit", "Search Patient", "&Delete", "&Refresh"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w->Command1[size_t(i)]->text(), QString::fromLatin1(captions[i]));
        QVERIFY(!w->Command1[0]->isEnabled());
        QVERIFY(!w->cmdOption[0]->isEnabled());
        QVERIFY(!w->cmdOption[1]->isEnabled());
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(w->txtMessage->isHidden());
        QCOMPARE(w->lblNote->text(),
                 QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow Keys to "
                                "choose and then press the Enter Key or Double Click the Charges.."));
        QCOMPARE(w->fraList->title(), QStringLiteral("List of Charges Entered"));
        QCOMPARE(w->Frame1->title(), QStringLiteral("Department Codes"));
        QVERIFY(w->lblDeptCode->isHidden());
        for (ui::FlexGrid *hidden : {w->mshflexPackageItems, w->mshflexCancelPackageItems}) {
            QVERIFY(hidden->isHidden());
            QCOMPARE(hidden->Rows(), 2);
            QCOMPARE(hidden->Cols(), 8);
        }
        // The departments in the procedure's order, with their names; the header still blank.
        const int departments = f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoRevenueCode")).toInt();
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QCOMPARE(w->lvwDepartments->topLevelItem(0)->text(0), QStringLiteral("CS"));
        QCOMPARE(w->lvwDepartments->topLevelItem(0)->text(1), QStringLiteral("CENTRAL SUPPLY"));
        QVERIFY(w->mshflexEntry->CheckDepartment(QStringLiteral("KC")));
        QVERIFY(!w->mshflexEntry->CheckDepartment(QStringLiteral("kc")));
        QCOMPARE(w->txtPatient->text(), QString());
        QVERIFY(w->txtPatient->isReadOnly());
    }

    void amountsHidden()
    {
        Fixture f;
        // With IsShowAmount set to 0, the price and amount columns (5 and 6) of the entry grid and
        // column 5 of the list get no width, and the amount cell no longer opens the editor.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsShowAmount = 0"));
        auto w = openFor(f, "000105", "2026-001205");
        QCOMPARE(w->mshflexEntry->ColWidth(5), 0);
        QCOMPARE(w->mshflexEntry->ColWidth(6), 0);
        QCOMPARE(w->mshflexList->ColWidth(5), 0);
        writeRows(*w, {"KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000"});
        enter(*w, 1, 6);
        QVERIFY(!w->mshflexEntry->editorShown());
    }

    void editorOpens_data()
    {
        // The editor opens, each time with its own hint, on the item code (2), the quantity (4)
        // and the amount (6). It stays closed on the row number (0), the location (7) and the
        // package (15) columns.
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("hint");
        QTest::newRow("item code of an empty row") << "|||||" << 2 << true
                                                   << "Type the Service Code or First letters of Service Name then Press "
                                                      "the <Enter> Key";
        QTest::newRow("quantity") << "KV|KV001|LEFT HEART CATHETERIZATION|||" << 4 << true
                                  << "Type how many quantity to charge.";
        QTest::newRow("amount") << "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|" << 6 << true
                                << "Type the total amount to charge.";
        QTest::newRow("the row number") << "|||||" << 0 << false << "";
        QTest::newRow("the location column") << "KM|MED001|HEPARIN|1|350|350" << 7 << false << "";
        QTest::newRow("the package column") << "KM|MED001|HEPARIN|1|350|350" << 15 << false << "";
    }
    void editorOpens()
    {
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(bool, open);
        QFETCH(QString, hint);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {row});
        // The label is cleared first, so the hint checked below is the one written on entering the
        // cell; a cell that opens no editor leaves the label empty.
        w->lblMessage->clear();
        enter(*w, 1, col);
        QCOMPARE(w->mshflexEntry->editorShown(), open);
        QCOMPARE(w->lblMessage->text(), hint);
        if (open)
            QCOMPARE(w->txtEntry->text(), w->mshflexEntry->TextMatrix(1, col));
    }

    void completeRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("complete");
        // Department, item code and quantity need some text, and a single blank counts. The price
        // needs text, even with letters after its number. The amount needs a leading number other
        // than zero. The description may be empty.
        QTest::newRow("everything") << "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000" << true;
        QTest::newRow("a single blank for quantity, no description") << "KV|KV001|| |18000|18000" << true;
        QTest::newRow("blank department and code count as text") << " | ||1|0.5|0.5" << true;
        QTest::newRow("price with text after its number") << "KV|KV001||1|18000abc|18000" << true;
        QTest::newRow("no unit price") << "KV|KV001||1||18000" << false;
        QTest::newRow("zero amount") << "KV|KV001||1|18000|0" << false;
        QTest::newRow("amount without a leading number") << "KV|KV001||1|18000|abc" << false;
        QTest::newRow("no quantity") << "KV|KV001|||18000|18000" << false;
        QTest::newRow("no item code") << "KV|||1|18000|18000" << false;
        QTest::newRow("no department") << "|KV001||1|18000|18000" << false;
    }
    void completeRow()
    {
        QFETCH(QString, row);
        QFETCH(bool, complete);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {row});
        QCOMPARE(w->mshflexEntry->CompleteRow(1), complete);
    }

    void leavingACompleteRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QString>("lastNumber");
        const QString full = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
        // Leaving a cell of a complete row adds a numbered row below it only when that row is the
        // last: " 2" is added in the first case. No row is added when an incomplete row already
        // follows, or when the row left is incomplete.
        QTest::newRow("the only row, complete") << QStringList{full} << 1 << 3 << " 2";
        QTest::newRow("a complete row while the last is not") << QStringList{full, "KV|||||"} << 1 << 3 << " 2";
        QTest::newRow("an incomplete row") << QStringList{"KV|KV001||1||"} << 1 << 2 << " 1";
    }
    void leavingACompleteRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, leave);
        QFETCH(int, rowsAfter);
        QFETCH(QString, lastNumber);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, rows);
        // Going from column 4 to column 1 of the same row counts as leaving a cell.
        w->mshflexEntry->setRowCol(leave, 4);
        w->mshflexEntry->setRowCol(leave, 1);
        QCOMPARE(w->mshflexEntry->Rows(), rowsAfter);
        QCOMPARE(w->mshflexEntry->TextMatrix(rowsAfter - 1, 0), lastNumber);
    }

    void checkCode_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        // Check_Code searches the other rows that share the current row's department. From row 3
        // (KV) it finds KV001 in row 1, and from row 1 it finds "KV002 " in row 3 despite the
        // trailing blank. From row 2 (HS) it finds neither its own HS001 nor the KV code.
        QTest::newRow("held by another row of the department") << 3 << "KV001" << true;
        QTest::newRow("held by the last row") << 1 << "KV002 " << true;
        QTest::newRow("held only by the current row") << 2 << "HS001" << false;
        QTest::newRow("held under another department") << 2 << "KV001" << false;
    }
    void checkCode()
    {
        QFETCH(int, current);
        QFETCH(QString, code);
        QFETCH(bool, found);
        Fixture f;
        auto w = openWindow(f);
        // Incomplete rows: leaving a cell adds none.
        writeRows(*w, {"KV|KV001|A|1|1|", "HS|HS001|B|1|1|", "KV|KV002|C|1|1|"});
        w->mshflexEntry->setRowCol(current, 2);
        QCOMPARE(w->mshflexEntry->Check_Code(code), found);
    }

    void checkLocation_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("location");
        // Check_LocationID trims the department, so " KM " matches. A department with a store sets
        // RevenueLocationID to that location and returns true; otherwise it returns false and the
        // last location stays.
        QTest::newRow("a department with a store") << " KM " << true << "KVMED";
        QTest::newRow("a department without one keeps the last") << "KV" << false << "OLD";
        QTest::newRow("an unknown department keeps the last") << "ZZ" << false << "OLD";
    }
    void checkLocation()
    {
        QFETCH(QString, department);
        QFETCH(bool, stock);
        QFETCH(QString, location);
        Fixture f;
        auto w = openWindow(f);
        f.app->RevenueLocationID = "OLD";
        QCOMPARE(w->mshflexEntry->Check_LocationID(department), stock);
        QCOMPARE(f.app->RevenueLocationID, location);
    }

    void f3_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("after");
        // Rows without an amount: leaving a cell adds none.
        const QStringList three{"KV|KV001|A|1|1|", "HS|HS001|B|1|1|", "KV|KV002|C|1|1|"};
        // After F3, a lone row is blanked but kept, and row 1 of several is blanked in place. Any
        // other row is removed without renumbering the rows after it, so row 3 keeps " 3".
        QTest::newRow("the only row is blanked and stays") << QStringList{"KV|KV001|A|1|1|"} << 1 << " 1:,,";
        QTest::newRow("row 1 of three is blanked, the others stay") << three << 1 << " 1:,,; 2:HS,HS001,B; 3:KV,KV002,C";
        QTest::newRow("row 2 of three is removed, row 3 keeps its number") << three << 2 << " 1:KV,KV001,A; 3:KV,KV002,C";
    }
    void f3()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        QFETCH(QString, after);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, rows);
        // Columns 7 to 16 of row 1 get their own numbers, so the checks below can see which ones
        // F3 clears.
        for (int c = 7; c <= 16; ++c)
            w->mshflexEntry->setTextMatrix(1, c, QString::number(c));
        enter(*w, current, 2);
        QTest::keyClick(w->txtEntry, Qt::Key_F3);
        QCOMPARE(rowsOf(*w->mshflexEntry), after);
        if (current == 1) {
            // Columns up to 15 blanked; column 16 kept.
            for (int c = 4; c <= 15; ++c)
                QCOMPARE(w->mshflexEntry->TextMatrix(1, c), QString());
            QCOMPARE(w->mshflexEntry->TextMatrix(1, 16), QStringLiteral("16"));
        }
        // The editor ends on the department cell of the last row, with the charging-code hint
        // back.
        const int last = w->mshflexEntry->Rows() - 1;
        QCOMPARE(w->txtEntry->text(), w->mshflexEntry->TextMatrix(last, 1));
        QVERIFY(w->mshflexEntry->editorShown());
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
    }

    void f3OnAPackageRowTakesItsItems_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("items");
        // Check_If_Package appends KCDES01's items SUP005 and SUP004, then KCPTCA01's SUP001 and
        // MED001. F3 on a package row takes only that package's items. Row 3's KCDES01 under KV is
        // no package, so F3 there takes nothing.
        QTest::newRow("the package row") << 1 << "SUP001,MED001";
        QTest::newRow("the other package's row") << 2 << "SUP005,SUP004";
        QTest::newRow("a row that is no package") << 3 << "SUP005,SUP004,SUP001,MED001";
    }
    void f3OnAPackageRowTakesItsItems()
    {
        QFETCH(int, current);
        QFETCH(QString, items);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {"KC|KCDES01|DES PACKAGE|1|65000|", "KC|KCPTCA01|PTCA PACKAGE|1|1|",
                       "KV|KCDES01|NOT A PACKAGE|1|1|"});
        w->Check_If_Package("KC", "KCDES01");
        w->Check_If_Package("KC", "KCPTCA01");
        QCOMPARE(packageItems(*w), QStringLiteral("SUP005,SUP004,SUP001,MED001"));
        // Column 6 of the package-items grid holds the item's location.
        QCOMPARE(w->mshflexPackageItems->TextMatrix(1, 6), QStringLiteral("KVSUP"));
        enter(*w, current, 2);
        QTest::keyClick(w->txtEntry, Qt::Key_F3);
        QCOMPARE(packageItems(*w), items);
    }

    void removingTheOnlyPackageLeavesOneBlankRow()
    {
        Fixture f;
        auto w = openWindow(f);
        w->Check_If_Package("KC", "KCDES01");
        w->Remove_PackageItems("KC", "KCDES01");
        // Removing the only package's items leaves the grid with the header plus one blank row,
        // not with the header alone.
        QCOMPARE(w->mshflexPackageItems->Rows(), 2);
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(w->mshflexPackageItems->TextMatrix(1, c), QString());
    }

    void editorKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // Quantity takes only digits, "." and "/". The department editor upper-cases, drops the
        // apostrophe and stops at three characters.
        QTest::newRow("quantity: digits, point and slash pass") << 4 << "1a.5/2'" << "1.5/2";
        QTest::newRow("department: upper case, no apostrophe") << 1 << "k'c" << "KC";
        QTest::newRow("department: three characters at most") << 1 << "kvxy" << "KVX";
    }
    void editorKeys()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {"KV|KV001|A|||"});
        enter(*w, 1, col);
        // The editor is emptied after entering the cell, so only the typed keys make up its text.
        w->txtEntry->clear();
        QTest::keyClicks(w->txtEntry, typed);
        QCOMPARE(w->txtEntry->text(), text);
    }

    void headerOfThePickedPatient()
    {
        Fixture f;
        auto w = openFor(f, "000105", "2026-001205");
        // The header shows the name as the pick stores it, "ESPIRITU ,ROGELIO MANALO", along with
        // the diet of the admission.
        QCOMPARE(w->txtPatient->text(), QStringLiteral("ESPIRITU ,ROGELIO MANALO"));
        QCOMPARE(w->txtId->text(), QStringLiteral("2026-001205"));
        QCOMPARE(w->txtAdiet->text(), QStringLiteral("CLEAR LIQUIDS"));
        // Another patient's pick that the component cannot open leaves nothing of the first.
        f.app->ReceivableHospNum = "000105";
        f.app->ReceivableIDNum = "2026-009999";
        w->LoadReceivablePatient();
        for (QLineEdit *box : w->frame3->findChildren<QLineEdit *>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        // A visit's header shows the room as "ER/OPD" and no diagnosis.
        f.app->ReceivableHospNum = "000903";
        f.app->ReceivableIDNum = "2880B";
        w->LoadReceivablePatient();
        QCOMPARE(w->txtRoom->text(), QStringLiteral("ER/OPD"));
        QCOMPARE(w->txtDiagnosis->text(), QString());
    }

    void chargesEntered_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("rows"); // columns 1, 2, 4, 5, 6, 7, 9 of each row, by "|"
        // Services leave the location (column 9) empty, while the KM stock line carries KVMED;
        // amounts show two decimals, and dates read month/day/year with a 12-hour clock.
        QTest::newRow("admission: a service and a stock line")
            << "000105" << "2026-001205"
            << QStringList{"HS|HS002|1|3900.00|C1003\u00C3|12/12/2026 05:10:00 PM|",
                           "KM|MED003|1|2450.00|C1003\u00C3|12/12/2026 05:10:00 PM|KVMED"};
        QTest::newRow("visit") << "000903" << "2880B"
                               << QStringList{"HS|HS001|1|350.00|C1004\u00C3|10/01/2026 04:20:00 PM|"};
    }
    void chargesEntered()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, rows);
        Fixture f;
        auto w = openFor(f, hospNum, idNum);
        const ui::FlexGrid &list = *w->mshflexList;
        QVERIFY(list.isEnabled());
        QVERIFY(w->txtMessage->isHidden());
        // Headers keep their trailing blanks, as in "Dept. ".
        QCOMPARE(list.TextMatrix(0, 1), QStringLiteral("Dept. "));
        QCOMPARE(list.TextMatrix(0, 6), QStringLiteral("ChargeSlip #"));
        QStringList shown;
        for (int r = 1; r < list.Rows(); ++r) {
            QStringList cells;
            for (int c : {1, 2, 4, 5, 6, 7, 9})
                cells << list.TextMatrix(r, c);
            shown << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(shown, rows);
        QVERIFY(!list.TextMatrix(1, 3).isEmpty()); // the description under its header
    }

    void nothingCut()
    {
        Fixture f;
        auto w = openFor(f, "000105", "2026-001205");
        // A package row is written so the entry grid holds a long description while cut text is
        // checked in each grid and in the department list.
        writeRows(*w, {"KC|KCPTCA01|PTCA PACKAGE|1|65000|65000"});
        QCOMPARE(ui::cutValues(w->mshflexEntry), QStringList());
        QCOMPARE(ui::cutValues(w->mshflexList), QStringList());
        QCOMPARE(ui::cutValues(w->lvwDepartments), QStringList());
    }

    void noChargesEntered()
    {
        Fixture f;
        // Admission 2026-001206 has no charges, so the list stays disabled with its two rows and
        // txtMessage shows "No Charges Entered".
        auto w = openFor(f, "000106", "2026-001206");
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(w->txtMessage->isVisible());
        QCOMPARE(w->txtMessage->text(), QStringLiteral("No Charges Entered"));
        QCOMPARE(w->mshflexList->Rows(), 2);
    }

    void listClick_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::newRow("charge slips printed") << true;
        QTest::newRow("charge slips not printed") << false;
    }
    void listClick()
    {
        QFETCH(bool, printSlip);
        Fixture f;
        auto w = openFor(f, "000105", "2026-001205");
        f.app->IsPrintChargeSlip = printSlip;
        // The signal is emitted directly, standing in for a click. The reprint button follows
        // IsPrintChargeSlip, while cmdOption[1] is enabled and shown either way.
        emit w->mshflexList->click();
        QCOMPARE(w->cmdOption[0]->isEnabled(), printSlip);
        QVERIFY(w->cmdOption[1]->isEnabled());
        QVERIFY(w->cmdOption[1]->isVisible());
    }

    void closingMakesTheChartPatientCurrent()
    {
        Fixture f;
        f.app->SelectedHospNum = "000101";
        f.app->SelectedIDNum = "2026-001201";
        auto w = openFor(f, "000105", "2026-001205");
        // Loading the receivable patient makes it the component's admission; closing restores the
        // admission of the chart's selected numbers and shows no message.
        QCOMPARE(f.app->PatientSearch->Admission().IDNumber, QStringLiteral("2026-001205"));
        w->close();
        QCOMPARE(f.app->PatientSearch->Admission().IDNumber, QStringLiteral("2026-001201"));
        QVERIFY(f.ui.messages.isEmpty());
    }

    void exit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("yes") << int(ui::Answer::Yes) << true;
        QTest::newRow("no") << int(ui::Answer::No) << false;
    }
    void exit()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Fixture f;
        auto w = openWindow(f);
        // The answer is queued before the click; Exit asks a Yes/No "Confirmation" and closes only
        // on Yes.
        f.ui.answer(ui::Answer(answer));
        w->Command1[2]->click();
        QCOMPARE(f.ui.last().text, QStringLiteral("Are you sure to leave Receivable Entry?"));
        QCOMPARE(f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        QCOMPARE(w->isVisible(), !closed);
    }

    void searchPatient_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<int>("charges");
        // patient is a prefix of the header name ("MAGBANUA" for the visit), and charges is the
        // number of rows expected in the list: 2 for the admission and 1 for the visit.
        QTest::newRow("closed without a pick") << "" << "" << false << 0;
        QTest::newRow("admission picked") << "2026-001205" << "ESPIRITU ,ROGELIO MANALO" << true << 2;
        QTest::newRow("visit picked") << "2880B" << "MAGBANUA" << true << 1;
        QTest::newRow("invoiced account refused, then closed") << "2873B" << "" << false << 0;
    }
    void searchPatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, patient);
        QFETCH(bool, saveEnabled);
        QFETCH(int, charges);
        Fixture f;
        auto w = openWindow(f);
        if (idNum == QLatin1String("2873B")) {
            // The refusal leaves the dialog open; the user closes it.
            f.ui.onDialog(QStringLiteral("frmSearchRecievable"), [](QDialog &dialog) {
                auto &d = static_cast<receivables::frmSearchRecievable &>(dialog);
                d.optPatientType[1]->click();
                d.txtSearch[2]->setText(QStringLiteral("2873B"));
                d.SearchReceivablePatients();
                d.MSHFlexList->setRowCol(1, 1);
                d.Pick();
                QVERIFY(d.isVisible());
                d.Command2->click();
            });
            w->Command1[3]->click();
        } else {
            pickPatient(f, *w, idNum);
        }
        QVERIFY(w->txtPatient->text().startsWith(patient));
        QCOMPARE(w->txtId->text(), patient.isEmpty() ? QString() : idNum);
        // Save is enabled only when a patient was picked.
        QCOMPARE(w->Command1[0]->isEnabled(), saveEnabled);
        if (charges > 0) {
            QCOMPARE(w->mshflexList->Rows() - 1, charges);
            QVERIFY(!w->mshflexList->TextMatrix(1, 6).isEmpty());
        } else {
            QVERIFY(!w->mshflexList->isEnabled()); // nothing loaded
        }
        // The window keeps its search dialog after it closes: searchDialog() still returns it,
        // hidden, and focus is back on the entry editor.
        QVERIFY(w->searchDialog() && !w->searchDialog()->isVisible());
        QCOMPARE(w->focusWidget(), w->txtEntry);
    }

    void anotherPatientLeavesNothingOfThePrevious()
    {
        Fixture f;
        auto w = openWindow(f);
        pickPatient(f, *w, "2026-001205");
        // Entry rows and one package's items are set up for the first admission, and a list click
        // enables cmdOption[1], so the test can see what a later pick keeps.
        writeRows(*w, {"KC|KCDES01|DES PACKAGE|1|65000|65000", "KV|KV001|A|1|1|1"});
        w->Check_If_Package("KC", "KCDES01");
        emit w->mshflexList->click();
        QVERIFY(w->cmdOption[1]->isEnabled());

        // The same admission again keeps what was typed for it.
        pickPatient(f, *w, "2026-001205");
        QCOMPARE(w->mshflexEntry->Rows(), 3);
        // Only KCDES01 was checked, so its two items remain.
        QCOMPARE(packageItems(*w), QStringLiteral("SUP005,SUP004"));

        // A different patient resets the entry grid to one blank row, empties both package grids,
        // disables both options and loads the visit's own single charge.
        pickPatient(f, *w, "2880B");
        QCOMPARE(w->txtId->text(), QStringLiteral("2880B"));
        QCOMPARE(w->txtPno->text(), QStringLiteral("000903"));
        QCOMPARE(w->txtDiagnosis->text(), QString());
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral(" 1:,,"));
        QCOMPARE(packageItems(*w), QString());
        QCOMPARE(w->mshflexCancelPackageItems->Rows(), 2);
        QVERIFY(!w->cmdOption[0]->isEnabled() && !w->cmdOption[1]->isEnabled());
        QCOMPARE(w->mshflexList->TextMatrix(1, 6), QStringLiteral("C1004\u00C3"));
        QCOMPARE(w->mshflexList->Rows(), 2);
    }

    void searchPatientSetsTheMainMenus()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        f.app->MdiArea = main.MdiArea;
        // installWindows connects the receivable window to the main menus that this test checks.
        app::installWindows(*f.app, main);
        main.show();
        main.mnuRecvbles->trigger();
        frmRecievable *w = qobject_cast<frmRecievable *>(main.MdiArea->activeSubWindow()->widget());
        QVERIFY(w);
        main.mnuInfo->setEnabled(true);
        pickPatient(f, *w, "2026-001205");
        // A pick disables Info and enables Ledger and RS; closing the window disables all three.
        QVERIFY(!main.mnuInfo->isEnabled());
        QVERIFY(main.mnuLedger->isEnabled() && main.mnuRS->isEnabled());
        w->close();
        QVERIFY(!main.mnuInfo->isEnabled() && !main.mnuLedger->isEnabled() && !main.mnuRS->isEnabled());
    }

    void deleteRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("items");
        // The final "" makes a fourth row that carries only its number.
        const QStringList three{"KC|KCDES01|DES PACKAGE|1|65000|65000", "KC|KCPTCA01|PTCA PACKAGE|1|1|1",
                                "KV|KV001|A|1|1|1", ""};
        QTest::newRow("the only row is emptied and stays") << QStringList{"KV|KV001|A|1|1|1"} << 1
                                                           << int(ui::Answer::Yes) << "1:,," << "SUP005,SUP004,SUP001,MED001";
        // Yes on row 2 removes it along with KCPTCA01's items SUP001 and MED001. Delete renumbers
        // column 0 as bare digits ("1" rather than writeRows' " 1"), and it does so on No as well.
        QTest::newRow("row 2 of three, its package items with it")
            << three << 2 << int(ui::Answer::Yes) << "1:KC,KCDES01,DES PACKAGE;2:KV,KV001,A;3:,," << "SUP005,SUP004";
        QTest::newRow("no: only renumbered") << three << 2 << int(ui::Answer::No)
                                             << "1:KC,KCDES01,DES PACKAGE;2:KC,KCPTCA01,PTCA PACKAGE;3:KV,KV001,A;4:,,"
                                             << "SUP005,SUP004,SUP001,MED001";
    }
    void deleteRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(QString, items);
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, rows);
        w->Check_If_Package("KC", "KCDES01");
        w->Check_If_Package("KC", "KCPTCA01");
        // Column 16 is set so the check below can see Delete clear it on the only row, where F3
        // keeps column 16.
        w->mshflexEntry->setTextMatrix(1, 16, QStringLiteral("16"));
        enter(*w, current, 2);
        f.ui.answer(ui::Answer(answer));
        w->Command1[4]->click();
        QCOMPARE(f.ui.last().text, QStringLiteral("Are you sure to delete the request?"));
        QCOMPARE(f.ui.last().title, QStringLiteral("MESSAGE"));
        QCOMPARE(rowsOf(*w->mshflexEntry), after);
        QCOMPARE(packageItems(*w), items);
        if (rows.size() == 1) {
            QCOMPARE(w->mshflexEntry->TextMatrix(1, 16), QString()); // every column, 16 too
            QCOMPARE(w->txtEntry->text(), QString());
        }
    }

    void deleteAnEmptyRow()
    {
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {"KV|KV001|A|1|1|1", ""});
        w->mshflexEntry->setTextMatrix(2, 0, QStringLiteral(" 2"));
        enter(*w, 2, 1);
        // Delete on a row with no entries shows one message titled "MESSAGE", asks no question,
        // and leaves the row and its number as they were.
        w->Command1[4]->click();
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        QCOMPARE(f.ui.last().title, QStringLiteral("MESSAGE"));
        QCOMPARE(w->mshflexEntry->TextMatrix(2, 0), QStringLiteral(" 2")); // nothing else happens
        QCOMPARE(w->mshflexEntry->Rows(), 3);
    }

    void refreshReadsTheChargesAgain()
    {
        Fixture f;
        auto w = openFor(f, "000105", "2026-001205");
        QCOMPARE(w->mshflexList->Rows(), 3);
        // A charge for the same admission is written straight into the daily bill; Refresh
        // (Command1[5]) reads it, and the list grows from 3 rows to 4 without any message.
        f.db().execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                      "Quantity, Refnum, Amount, UserID, RoomID, RequestDocID, ARCode) VALUES ('2026-001205', "
                                      "'2026-12-14 09:00:00', 'HS', 'D', 'HS001', 1, ?, 350, 'ADMIN', 'X401', '1005', '11230-HS')"),
                       {QStringLiteral("C1009\u00C3")});
        w->Command1[5]->click();
        QCOMPARE(w->mshflexList->Rows(), 4);
        QVERIFY(f.ui.messages.isEmpty());
    }

    void reprint_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("report");
        QTest::newRow("pre-printed form") << true << int(ui::Answer::Yes) << "Charge_Slip_New.RPT";
        QTest::newRow("blank paper") << true << int(ui::Answer::No) << "Charge_Slip_BlankForm.RPT";
        QTest::newRow("slips not printed: nothing happens") << false << int(ui::Answer::Yes) << "";
    }
    void reprint()
    {
        QFETCH(bool, printSlip);
        QFETCH(int, answer);
        QFETCH(QString, report);
        Fixture f;
        auto w = openFor(f, "000105", "2026-001205");
        // The flag is true for the list click, so the reprint button is enabled, and only then
        // takes the row's value. The reprint reads the flag again; with false it does nothing: no
        // log row, no message and no report.
        f.app->IsPrintChargeSlip = true;
        emit w->mshflexList->click();
        f.app->IsPrintChargeSlip = printSlip;
        w->mshflexList->setRowCol(1, 1);
        // Each reprint writes one station log row naming the slip, so the count rises by exactly
        // one.
        const QString logs = QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = '2026-001205' "
                                            "AND Remarks = 'CHARGE SLIP REPRINTED: C1003\u00C3'");
        const int before = f.db().scalar(logs).toInt();
        // Yes selects the pre-printed form report and No the blank-paper one.
        f.ui.answer(ui::Answer(answer));
        w->cmdOption[0]->click();
        QCOMPARE(f.db().scalar(logs).toInt(), before + (printSlip ? 1 : 0));
        if (!printSlip) {
            QVERIFY(f.ui.messages.isEmpty());
            QVERIFY(!f.app->CurrentReport);
            return;
        }
        QCOMPARE(f.ui.texts(), QStringList{"Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"});
        QCOMPARE(f.ui.last().text, QStringLiteral("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"));
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QVERIFY(f.app->CurrentReport);
        QVERIFY(f.app->CurrentReport->path().endsWith(report, Qt::CaseInsensitive));
        const QString user = f.app->CurrentUser->EmployeeName();
        // The report's parameters in order: slip number, name, hospital number, "age / sex", then
        // header values, the admission number, the slip's dates, the doctor, the user in three
        // forms and the copy label.
        const QStringList expected{"C1003\u00C3", w->txtPatient->text(), "000105",
                                   w->txtAge->text().trimmed() + " / " + w->txtSex->text().trimmed(),
                                   "NHI", "PERSONAL", w->txtRoom->text(),
                                   "2026-001205", "12/12/2026 05:10:00 PM", "12/12/2026 05:10:00 PM",
                                   w->txtDoctor2->text(), "REGULAR", user,
                                   "(" + f.app->CurrentUser->EmployeeCode().trimmed() + ") " + user, user,
                                   "REPRINTED COPY"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(), expected[i]);
        bool shown = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            shown = shown || (top->isVisible() && top->windowTitle() == QLatin1String("RE-Print ChargeSlip"));
        QVERIFY(shown);
        const QString text = f.app->CurrentReport->render(f.db(), f.now).toPlainText();
        // The rendered slip lists both charges and totals them: 3900.00 for HS002 plus 2450.00 for
        // MED003 gives 6,350.00.
        for (const char *line : {"HS002", "MED003", "6,350.00", "REPRINTED COPY"})
            QVERIFY2(text.contains(QString::fromLatin1(line)), line);
    }

    void aFailureIsToldAndEndsTheAction()
    {
        Fixture f;
        auto w = openWindow(f);
        writeRows(*w, {"KC|KCDES01|DES PACKAGE|1|65000|", "KV|KV001|A|1|1|"});
        // With tbCoRevenueCode dropped, F3 on row 2 fails. The failure is told once in a
        // "Notification" message ending with the IT notice, and the grid keeps 3 rows: the header
        // and both data rows.
        f.db().execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoRevenueCode"));
        enter(*w, 2, 2);
        QTest::keyClick(w->txtEntry, Qt::Key_F3);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith(QStringLiteral("\n\nPlease notify the IT department.")));
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        // The row stays; the window goes on.
        QCOMPARE(w->mshflexEntry->Rows(), 3);
    }

    void mainMenuOpensOneWindow()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        f.app->MdiArea = main.MdiArea;
        app::installWindows(*f.app, main);
        main.show();
        // The three patient menus start enabled, so the test can see the opened window disable
        // them.
        for (QAction *a : {main.mnuInfo, main.mnuLedger, main.mnuRS})
            a->setEnabled(true);
        main.mnuRecvbles->trigger();
        auto windows = [&] {
            QList<frmRecievable *> found;
            for (QMdiSubWindow *sub : main.MdiArea->subWindowList())
                if (auto *w = qobject_cast<frmRecievable *>(sub->widget()))
                    found << w;
            return found;
        };
        QCOMPARE(windows().size(), 1);
        QPointer<frmRecievable> first = windows().first();
        QVERIFY(!main.mnuInfo->isEnabled() && !main.mnuLedger->isEnabled() && !main.mnuRS->isEnabled());
        // A second click brings the same window forward; its load does not run again.
        f.app->ReceivableIDNum = "2026-001205";
        // Another child is made active first, so the second trigger has to bring the receivable
        // window forward.
        auto *other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        shell::ShowChild(*f.app, other);
        QCOMPARE(main.MdiArea->activeSubWindow()->widget(), other);
        main.mnuRecvbles->trigger();
        QCOMPARE(windows().size(), 1);
        QCOMPARE(windows().first(), first.data());
        QCOMPARE(main.MdiArea->activeSubWindow()->widget(), first.data());
        QCOMPARE(f.app->ReceivableIDNum, QStringLiteral("2026-001205"));
        QVERIFY(f.ui.messages.isEmpty());
        first->close();
    }

    void mainMenuWithoutTheRight()
    {
        Fixture f;
        const QString rights =
            f.db().scalar("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = 'ADMIN'").toString();
        // Rights are separated by "|", and one is appended before "|13|" is replaced so right 13
        // goes even when it stands last: "...|12|13" becomes "...|12|13|" and then "...|12|".
        f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'ADMIN'",
                       {QString(rights + "|").replace("|13|", "|")});
        shell::mdiCorvaneMenu main(*f.app);
        f.app->MdiArea = main.MdiArea;
        app::installWindows(*f.app, main);
        main.mnuRecvbles->trigger();
        // Without right 13 the menu only shows this message, and no receivable window exists among
        // the application's widgets.
        QCOMPARE(f.ui.texts(), QStringList{"Sorry, you don't have access right for Receivable Entry!"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        for (QWidget *w : QApplication::allWidgets())
            QVERIFY(!qobject_cast<frmRecievable *>(w));
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestReceivableWindow)
#include "tst_receivable_window.moc"
