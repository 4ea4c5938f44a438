// The cash assessment window: opened by the chart for a cash-basis patient (its opening state,
// the department list never doubled, one patient's rows and package items never kept for
// another), Exit's question, the package items that go with their row, their posting. The
// entry grid's rules it shares with the clinical window are tested with both windows.

#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/frmCashAssessment.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "support/ChartRoads.h"
#include "support/DesignedFonts.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using namespace assessment_testing;
using assessments::frmCashAssessment;

namespace {

// The cash assessment window of the chart's "CASH Assessment Entry".
struct Roads : ChartRoads<frmCashAssessment> {
    Roads() : ChartRoads(chart::frmFinal::CashAssessmentEntry) {}
};

// A window of its own, over the demo departments.
struct CashWindow : Window<frmCashAssessment> {
    // Each test gets a window of its own over these six department codes, which cover the KV and
    // KC rows written below; unlike Roads, the chart plays no part.
    CashWindow() : Window({"KV", "KC", "KS", "MD", "OX", "PH"}) {}
};

// Item codes of the hidden package-items grid, joined by ","; "" for its blank row.
QString packageItems(const frmCashAssessment &w)
{
    // Row 0 is the header, so reading starts at row 1, and column 3 holds the item code. A grid
    // holding only its blank row yields one empty code, which joins to "", the value the tests
    // compare with QString().
    QStringList out;
    for (int r = 1; r < w.mshflexPackageItems->Rows(); ++r)
        out << w.mshflexPackageItems->TextMatrix(r, 3);
    return out.join(QLatin1Char(','));
}

} // namespace

class TestCashAssessmentWindow : public QObject {
    Q_OBJECT
private slots:
    // The column widths and the cut-off checks below depend on the fonts the windows were laid out
    // with, so the whole test case requires them first.
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    void openedByTheChart()
    {
        Roads r;
        // Set beforehand so that the check after opening shows the window clears it.
        r.f.app->ChargeSlipTaken = true;
        QPointer<frmCashAssessment> w = r.open("000103", "2026-001203");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Cash Assessment Entry"));
        QVERIFY(!r.f.app->ChargeSlipTaken);
        QCOMPARE(w->txtId->text(), r.chart->txtId->text());
        QCOMPARE(w->txtPatient->text(), r.chart->txtPatient->text());
        QCOMPARE(w->lblDeptCode->text(), QStringLiteral("KV"));
        // The department list is expected to hold one entry per revenue code row, so it is
        // compared with a count of that table rather than a fixed number.
        const int departments =
            r.f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoRevenueCode")).toInt();
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);

        ui::EntryGrid &grid = *w->mshflexEntry;
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 15);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral(" Item   Description    "));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid.RowCounter, 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        QVERIFY(grid.editorShown());
        QCOMPARE(w->txtEntry->maxLength(), 3);
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Enter Department Code."));
        // Column 1's width follows column 0's: a column 0 of 600 gives 600 * 2 - 300 = 900.
        const int col0 = grid.ColWidth(0);
        QCOMPARE(grid.ColWidth(1), col0 * 2 - 300);
        // Columns 5 and 6 are 1000 wide only when amounts are shown, otherwise 0; columns 7 to 10
        // are 1 wide and 11 to 14 are 0.
        const int amounts = r.f.app->IsShowAmount ? 1000 : 0;
        const int widths[] = {4000, 1000, amounts, amounts, 1, 1, 1, 1, 0, 0, 0, 0};
        // The loop starts at column 3, so widths[0] is column 3's width and widths[11] is column
        // 14's.
        for (int c = 3; c < 15; ++c)
            QCOMPARE(grid.ColWidth(c), widths[c - 3]);

        const char *captions[] = {"&Save", "&Ignore", "E&xit", "Refresh", "&Delete"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w->Command1[size_t(i)]->text(), QString::fromLatin1(captions[i]));
        // On opening, Reprint and Revoke are disabled and the list itself is disabled too.
        QVERIFY(!w->cmdOption[0]->isEnabled());
        QVERIFY(!w->cmdOption[1]->isEnabled());
        QCOMPARE(w->cmdOption[0]->text(), QStringLiteral("Reprint"));
        QCOMPARE(w->cmdOption[1]->text(), QStringLiteral("Revoke"));
        QVERIFY(w->cmdCashCM->isHidden());
        QVERIFY(!w->cmdCashCM->isEnabled());
        QVERIFY(!w->cmdCDF->isEnabled());
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(w->mshflexPackageItems->isHidden());
        QCOMPARE(w->mshflexPackageItems->Cols(), 8);
        QCOMPARE(w->lblNote->text(),
                 QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment entered.Use the "
                                "Arrow Keys to choose and then press the Enter Key or Double Click the Assessment.."));
        // Nothing of the window is cut off.
        QCOMPARE(ui::cutValues(w->mshflexEntry), QStringList());
        // cutValues and cutCaptions return what does not fit; an empty list means every value and
        // caption is shown whole.
        QCOMPARE(ui::cutValues(w->lvwDepartments), QStringList());
        QCOMPARE(cutCaptions(*w), QStringList());
    }

    void openedAgainKeepsOnePatientsRows()
    {
        Roads r;
        QPointer<frmCashAssessment> w = r.open("000103", "2026-001203");
        writeRows(*w, {"KC|KCPTCA01|CONSIGNED PTCA|1|100|100"});
        // Checking a package item adds that package's items, here SUP001 and MED001, to the hidden
        // grid.
        w->Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        const int departments = w->lvwDepartments->topLevelItemCount();

        // The same admission: the list once, the rows and their package items kept.
        QCOMPARE(r.open("000103", "2026-001203"), w);
        // Opening the same admission again returns the same window without adding the departments
        // a second time.
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:KCPTCA01"));
        QCOMPARE(packageItems(*w), QStringLiteral("SUP001,MED001"));

        // Another patient: nothing of the first one stays.
        QCOMPARE(r.open("000107", "2871B"), w);
        // Another admission reuses the same window object, but the rows go back to one blank row,
        // the row counter to 1 and the package items to none.
        QCOMPARE(w->txtId->text(), QStringLiteral("2871B"));
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(w->mshflexEntry->RowCounter, 1);
        QCOMPARE(packageItems(*w), QString());
    }

    void exitAsksFirst()
    {
        CashWindow t;
        // The second row has no amount; the header plus the two written rows give the three rows
        // checked after the answer No.
        writeRows(t.w, {"KV|KV001|SERVICE 1|1|100|100", "KV|KV002|SERVICE 2|1||"});
        // No keeps the window open with its rows untouched; the Yes that follows is what hides it.
        t.f.ui.answer(ui::Answer::No);
        t.w.Command1[2]->click();
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(t.f.ui.last().text, QStringLiteral("Are you sure to leave Cash Assessment Entry?"));
        QVERIFY(t.w.isVisible());
        QCOMPARE(t.w.mshflexEntry->Rows(), 3);
        t.f.ui.answer(ui::Answer::Yes);
        t.w.Command1[2]->click();
        QVERIFY(!t.w.isVisible());
    }

    void packageItemsGoWithTheirRow_data()
    {
        // Delete and F3 take out only the first row's package items (SUP005, SUP004) and leave
        // KCPTCA01's; Ignore clears them all; KCDES01 entered twice after F3 adds its items once,
        // at the end.
        QTest::addColumn<QString>("step"); // how the first package's row leaves
        QTest::addColumn<QString>("after");
        QTest::newRow("Delete button") << "delete" << "SUP001,MED001";
        QTest::newRow("F3") << "f3" << "SUP001,MED001";
        QTest::newRow("Ignore") << "ignore" << "";
        QTest::newRow("entered again after F3, once") << "f3 again" << "SUP001,MED001,SUP005,SUP004";
    }
    void packageItemsGoWithTheirRow()
    {
        QFETCH(QString, step);
        QFETCH(QString, after);
        CashWindow t;
        writeRows(t.w, {"KC|KCDES01|DES|1|100|100", "KC|KCPTCA01|PTCA|1|100|100"});
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCDES01"));
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        // Items follow the order of the Check_If_Package calls: KCDES01's first, then KCPTCA01's.
        QCOMPARE(packageItems(t.w), QStringLiteral("SUP005,SUP004,SUP001,MED001"));
        // Selecting row 1 makes the KCDES01 row the one each step takes out.
        t.w.mshflexEntry->setRowCol(1, 2);
        // The Delete button asks first, so Yes is queued before the click.
        if (step == QLatin1String("delete")) {
            t.f.ui.answer(ui::Answer::Yes);
            t.w.Command1[4]->click();
        } else if (step.startsWith(QLatin1String("f3"))) {
            QTest::keyClick(t.w.txtEntry, Qt::Key_F3);
        } else {
            t.w.Command1[1]->click();
        }
        if (step == QLatin1String("f3 again")) {
            t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCDES01"));
            t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCDES01"));
        }
        QCOMPARE(packageItems(t.w), after);
    }

    void aPackageOnTwoRowsStaysWhileOneHoldsIt()
    {
        CashWindow t;
        // KCPTCA01 sits on rows 1 and 3, but its items are added once; F3 on row 3 keeps them
        // because row 1 still holds the package, and taking out row 1's package then removes them.
        writeRows(t.w, {"KC|KCPTCA01|PTCA|1|100|100", "KV|KV001|X|1|100|100", "KC|KCPTCA01|PTCA|1|100|100"});
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        t.w.mshflexEntry->setRowCol(3, 2);
        QTest::keyClick(t.w.txtEntry, Qt::Key_F3);
        QCOMPARE(packageItems(t.w), QStringLiteral("SUP001,MED001"));
        t.w.TakeOutRowPackage(1);
        QCOMPARE(packageItems(t.w), QString());
    }

    void savePostsThePackagesOnTheAssessment()
    {
        CashWindow t;
        t.w.txtPno->setText(QStringLiteral("000103"));
        t.w.txtId->setText(QStringLiteral("2026-001203"));
        t.w.txtPatient->setText(QStringLiteral("REYES, ANA"));
        t.f.app->ServerDate = t.f.now;
        writeRows(t.w, {"KC|KCPTCA01|PTCA|1|100|100"});
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        // Each hidden-grid item is posted under the given assessment number with the admission and
        // the current user's code, in grid order, and the grid is emptied down to its header and
        // blank row, hence two rows.
        t.w.Save_PackageItems(QStringLiteral("KV0000050"));
        db::RowSet rs = t.f.db().query(QStringLiteral("SELECT ItemID, IDNum, UserID FROM STATION..tbKVAssessmentPackageItems "
                                                      "WHERE AssessNum = 'KV0000050' ORDER BY ID"));
        QStringList posted;
        while (rs.next())
            posted << rs.text("ItemID") + QLatin1Char('/') + rs.text("IDNum") + QLatin1Char('/') + rs.text("UserID");
        const QString user = t.f.app->CurrentUser->EmployeeCode();
        QCOMPARE(posted, (QStringList{"SUP001/2026-001203/" + user, "MED001/2026-001203/" + user}));
        QCOMPARE(packageItems(t.w), QString());
        QCOMPARE(t.w.mshflexPackageItems->Rows(), 2);
    }
};

// QTEST_MAIN supplies the application object the windows need and runs every private slot in turn.
QTEST_MAIN(TestCashAssessmentWindow)
#include "tst_cash_assessment_window.moc"
