// The cash assessment window: opened by the chart for a cash-basis patient (its opening state,
// the department list never doubled, one patient's rows and package items never kept for
// another), the entry grid's rules in this window (where the editor opens, complete rows, the
// keys), Delete, F3, Ignore and Exit, the package items that go with their row, their posting,
// and the stock look-up.

#include "app/InstallWindows.h"
#include "assessments/frmCashAssessment.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "chart/ChartTestSupport.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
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
using assessments::frmCashAssessment;

namespace {

QPointer<frmCashAssessment> cashWindow()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *found = qobject_cast<frmCashAssessment *>(w))
            return found;
    return nullptr;
}

struct Roads {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<chart::frmFinal> chart;
    Roads() { app::installWindows(*f.app, main); }

    // The patient's chart (one chart, reloaded), then its "CASH Assessment Entry" button.
    QPointer<frmCashAssessment> open(const QString &hospNum, const QString &idNum)
    {
        if (!chart)
            chart = chart_testing::openChart(f, hospNum, idNum);
        else {
            chart->OpenPatient(hospNum, idNum);
            chart_testing::waitLoaded(*chart);
        }
        chart->cmdNextPatient_Click(chart::frmFinal::CashAssessmentEntry);
        return cashWindow();
    }
    ~Roads()
    {
        delete cashWindow();
        delete chart;
    }
};

// A window of its own for the grid's rules, over the demo departments.
struct Window {
    Fixture f;
    frmCashAssessment w{*f.app};
    Window()
    {
        for (const char *code : {"KV", "KC", "KS", "MD", "OX", "PH"})
            w.lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w.show();
    }
};

// Writes rows of the entry grid from row 1, numbered: "dept|code|description|quantity|price|amount" each.
void writeRows(frmCashAssessment &w, const QStringList &rows)
{
    ui::EntryGrid &grid = *w.mshflexEntry;
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid.setTextMatrix(r + 1, 0, QString::number(r + 1));
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r + 1, c + 1, cells[c]);
    }
    grid.RowCounter = int(rows.size());
}

// Five rows of department KV, their codes KV00n: four complete ones and a fifth still unpriced,
// as the grid holds them while the fifth is being entered.
QStringList fiveRows()
{
    QStringList rows;
    for (int i = 1; i <= 4; ++i)
        rows << QStringLiteral("KV|KV00%1|SERVICE %1|1|100|100").arg(i);
    return rows << QStringLiteral("KV|KV005|SERVICE 5|1||");
}

// Column 0 and column 2 of every data row: "1:KV001;2:KV002".
QString rowsOf(const ui::EntryGrid &grid)
{
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out << grid.TextMatrix(r, 0) + QLatin1Char(':') + grid.TextMatrix(r, 2);
    return out.join(QLatin1Char(';'));
}

// Item codes of the hidden package-items grid, joined by ","; "" for its blank row.
QString packageItems(const frmCashAssessment &w)
{
    QStringList out;
    for (int r = 1; r < w.mshflexPackageItems->Rows(); ++r)
        out << w.mshflexPackageItems->TextMatrix(r, 3);
    return out.join(QLatin1Char(','));
}

void enter(frmCashAssessment &w, int row, int col)
{
    w.mshflexEntry->setRowCol(row, 0);
    w.mshflexEntry->setRowCol(row, col);
}

} // namespace

class TestCashAssessmentWindow : public QObject {
    Q_OBJECT
private slots:
    void openedByTheChart()
    {
        Roads r;
        r.f.app->ChargeSlipTaken = true;
        QPointer<frmCashAssessment> w = r.open("000103", "2026-001203");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Cash Assessment Entry"));
        QVERIFY(!r.f.app->ChargeSlipTaken);
        QCOMPARE(w->txtId->text(), r.chart->txtId->text());
        QCOMPARE(w->txtPatient->text(), r.chart->txtPatient->text());
        QCOMPARE(w->lblDeptCode->text(), QStringLiteral("KV"));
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
        const int col0 = grid.ColWidth(0);
        QCOMPARE(grid.ColWidth(1), col0 * 2 - 300);
        const int amounts = r.f.app->IsShowAmount ? 1000 : 0;
        const int widths[] = {4000, 1000, amounts, amounts, 1, 1, 1, 1, 0, 0, 0, 0};
        for (int c = 3; c < 15; ++c)
            QCOMPARE(grid.ColWidth(c), widths[c - 3]);

        const char *captions[] = {"&Save", "&Ignore", "E&xit", "Refresh", "&Delete"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w->Command1[size_t(i)]->text(), QString::fromLatin1(captions[i]));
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
        QCOMPARE(ui::cutValues(w->lvwDepartments), QStringList());
        for (QPushButton *b : w->findChildren<QPushButton *>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) < b->width(),
                     qPrintable(b->objectName()));
    }

    void openedAgainKeepsOnePatientsRows()
    {
        Roads r;
        QPointer<frmCashAssessment> w = r.open("000103", "2026-001203");
        writeRows(*w, {"KC|KCPTCA01|CONSIGNED PTCA|1|100|100"});
        w->Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        const int departments = w->lvwDepartments->topLevelItemCount();

        // The same admission: the list once, the rows and their package items kept.
        QCOMPARE(r.open("000103", "2026-001203"), w);
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:KCPTCA01"));
        QCOMPARE(packageItems(*w), QStringLiteral("SUP001,MED001"));

        // Another patient: nothing of the first one stays.
        QCOMPARE(r.open("000107", "2871B"), w);
        QCOMPARE(w->txtId->text(), QStringLiteral("2871B"));
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(w->mshflexEntry->RowCounter, 1);
        QCOMPARE(packageItems(*w), QString());
    }

    void editorOpensWhereThisWindowAllows_data()
    {
        QTest::addColumn<QString>("row"); // "dept|code|description|quantity|price|amount"
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("shown");
        QTest::newRow("department code") << "" << 1 << true;
        QTest::newRow("item code once a department is there") << "KV" << 2 << true;
        QTest::newRow("item code without a department") << "" << 2 << false;
        QTest::newRow("description: never") << "KV|KV001|X|1" << 3 << false;
        QTest::newRow("quantity once described") << "KV|KV001|X|1" << 4 << true;
        QTest::newRow("quantity without a department") << "||X|1" << 4 << false;
        QTest::newRow("quantity without a description") << "KV|KV001||1" << 4 << false;
        QTest::newRow("unit price: not on a service") << "KV|KV001|X|1|100|100" << 5 << false;
        QTest::newRow("unit price of a doctor's fee") << "MD|1001|DR. X|1|100|100" << 5 << true;
        QTest::newRow("unit price: only MD exactly") << "MD |1001|DR. X|1|100|100" << 5 << false;
        QTest::newRow("amount: never") << "MD|1001|DR. X|1|100|100" << 6 << false;
        QTest::newRow("a working column") << "KV|KV001|X|1|100|100" << 8 << false;
    }
    void editorOpensWhereThisWindowAllows()
    {
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(bool, shown);
        Window t;
        writeRows(t.w, {row});
        t.w.mshflexEntry->setColWidth(5, 1000);
        t.w.mshflexEntry->setColWidth(6, 1000);
        enter(t.w, 1, col);
        QCOMPARE(t.w.mshflexEntry->editorShown(), shown);
    }

    void hintsAndKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("department upper-cased") << 1 << "kv'" << "KV" << "Enter Department Code.";
        QTest::newRow("item code, at most 8") << 2 << "kv0011234" << "KV001123"
                                              << "Enter the Service Code or First letters of Service Name then Press "
                                                 "the <Enter> Key";
        QTest::newRow("quantity: digits, point and slash") << 4 << "1a.5/2'" << "1.5/2" << "Enter quantity to charge.";
    }
    void hintsAndKeys()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        Window t;
        writeRows(t.w, {"KV||X"});
        enter(t.w, 1, col);
        QVERIFY(t.w.mshflexEntry->editorShown());
        t.w.txtEntry->clear();
        QTest::keyClicks(t.w.txtEntry, typed);
        QCOMPARE(t.w.txtEntry->text(), text);
        QCOMPARE(t.w.lblMessage->text(), hint);
    }

    void completeRowAddsARow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rows");
        QTest::newRow("complete") << "KV|KV001|X|1|100|100" << 3;
        QTest::newRow("no amount") << "KV|KV001|X|1|100|0" << 2;
        QTest::newRow("no quantity") << "KV|KV001|X||100|100" << 2;
        QTest::newRow("hidden prices still count") << "KV|KV001|X|1|100|" << 2;
    }
    void completeRowAddsARow()
    {
        QFETCH(QString, row);
        QFETCH(int, rows);
        Window t;
        writeRows(t.w, {row});
        enter(t.w, 1, 4);
        enter(t.w, 1, 1); // leaving the cell
        QCOMPARE(t.w.mshflexEntry->Rows(), rows);
        if (rows == 3)
            QCOMPARE(t.w.mshflexEntry->TextMatrix(2, 0), QStringLiteral("2"));
    }

    void deleteButton_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("after");
        QTest::newRow("the only row, empty") << 0 << 1 << int(ui::Answer::Yes)
                                             << "Notification: Row cannot be deleted because there are no entries yet."
                                             << "1:";
        QTest::newRow("row 3 of 5, Yes") << 5 << 3 << int(ui::Answer::Yes)
                                         << "Confirmation: Are you sure to delete this entry?"
                                         << "1:KV001;2:KV002;3:KV004;4:KV005";
        QTest::newRow("row 3 of 5, No") << 5 << 3 << int(ui::Answer::No)
                                        << "Confirmation: Are you sure to delete this entry?"
                                        << "1:KV001;2:KV002;3:KV003;4:KV004;5:KV005";
        QTest::newRow("the only row, filled") << 1 << 1 << int(ui::Answer::Yes)
                                              << "Confirmation: Are you sure to delete this entry?" << "1:";
    }
    void deleteButton()
    {
        QFETCH(int, rows);
        QFETCH(int, current);
        QFETCH(int, answer);
        QFETCH(QString, messages);
        QFETCH(QString, after);
        Window t;
        if (rows > 0)
            writeRows(t.w, fiveRows().mid(0, rows));
        t.w.mshflexEntry->setRowCol(current, 2);
        t.f.ui.answer(ui::Answer(answer));
        t.w.Command1[4]->click();
        QStringList seen;
        for (const auto &m : t.f.ui.messages)
            seen << m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(seen.join(QLatin1Char('|')), messages);
        QCOMPARE(rowsOf(*t.w.mshflexEntry), after);
        QCOMPARE(t.w.mshflexEntry->RowCounter, std::max(1, int(after.count(QLatin1Char(':')))));
        if (rows > 0 && answer == int(ui::Answer::Yes))
            QVERIFY(!t.w.mshflexEntry->editorShown()); // hidden after a delete
    }

    void f3DeletesWithoutAQuestion()
    {
        Window t;
        writeRows(t.w, fiveRows());
        t.w.mshflexEntry->setRowCol(3, 2);
        QTest::keyClick(t.w.txtEntry, Qt::Key_F3);
        QCOMPARE(rowsOf(*t.w.mshflexEntry), QStringLiteral("1:KV001;2:KV002;4:KV004;5:KV005"));
        QCOMPARE(t.w.mshflexEntry->RowCounter, 4);
        QVERIFY(t.f.ui.messages.isEmpty());

        // The only row, empty: it stays, numbered 1.
        Window one;
        QTest::keyClick(one.w.txtEntry, Qt::Key_F3);
        QCOMPARE(rowsOf(*one.w.mshflexEntry), QStringLiteral("1:"));
    }

    void ignoreAndExit()
    {
        Window t;
        writeRows(t.w, fiveRows());
        t.w.mshflexEntry->setRowCol(4, 2);
        t.w.Command1[1]->click();
        QCOMPARE(rowsOf(*t.w.mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(t.w.mshflexEntry->RowCounter, 1);
        QCOMPARE(t.w.mshflexEntry->Col(), 1);
        QVERIFY(t.w.mshflexEntry->editorShown());

        writeRows(t.w, fiveRows());
        t.f.ui.answer(ui::Answer::No);
        t.w.Command1[2]->click();
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(t.f.ui.last().text, QStringLiteral("Are you sure to leave Cash Assessment Entry?"));
        QVERIFY(t.w.isVisible());
        QCOMPARE(t.w.mshflexEntry->Rows(), 6);
        t.f.ui.answer(ui::Answer::Yes);
        t.w.Command1[2]->click();
        QVERIFY(!t.w.isVisible());
    }

    void packageItemsGoWithTheirRow_data()
    {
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
        Window t;
        writeRows(t.w, {"KC|KCDES01|DES|1|100|100", "KC|KCPTCA01|PTCA|1|100|100"});
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCDES01"));
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        QCOMPARE(packageItems(t.w), QStringLiteral("SUP005,SUP004,SUP001,MED001"));
        t.w.mshflexEntry->setRowCol(1, 2);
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
        Window t;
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
        Window t;
        t.w.txtPno->setText(QStringLiteral("000103"));
        t.w.txtId->setText(QStringLiteral("2026-001203"));
        t.w.txtPatient->setText(QStringLiteral("REYES, ANA"));
        t.f.app->ServerDate = t.f.now;
        writeRows(t.w, {"KC|KCPTCA01|PTCA|1|100|100"});
        t.w.Check_If_Package(QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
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

    void checkLocationID_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("location");
        QTest::newRow("a stock department") << "KS" << true << "KVSUP";
        QTest::newRow("trimmed") << " PH " << true << "PH01";
        QTest::newRow("no location: the last one stays") << "OX" << false << "OLD";
        QTest::newRow("unknown") << "ZZ" << false << "OLD";
    }
    void checkLocationID()
    {
        QFETCH(QString, department);
        QFETCH(bool, stock);
        QFETCH(QString, location);
        Window t;
        t.f.app->RevenueLocationID = QStringLiteral("OLD");
        QCOMPARE(t.w.Check_LocationID(department), stock);
        QCOMPARE(t.f.app->RevenueLocationID, location);
    }
};

QTEST_MAIN(TestCashAssessmentWindow)
#include "tst_cash_assessment_window.moc"
