// The clinical assessment window: opened by the chart's "Clinical Assessment" (its opening
// state, one patient's rows kept for the same admission only, the department list never
// doubled), the grid's rules in this window (a row complete with any price text, the editor's
// columns, hints and keys), Delete, F3, Ignore and Exit, the list's buttons and the steps the
// save and list reach, and the row's remarks and specimen.

#include "app/InstallWindows.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "chart/ChartTestSupport.h"
#include "db/Database.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using assessments::frmAssessmentClinical;

namespace {

QPointer<frmAssessmentClinical> clinicalWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<frmAssessmentClinical *>(w))
            return found;
    return nullptr;
}

struct Roads {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<chart::frmFinal> chart;
    Roads()
    {
        app::installWindows(*f.app, main);
        // Every clinical department may be assessed.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsAllowClinicalAssessmentWithoutValidation = 1");
    }

    // The patient's chart (one chart, reloaded), then its "Clinical Assessment" button.
    QPointer<frmAssessmentClinical> open(const QString &hospNum, const QString &idNum)
    {
        if (!chart)
            chart = chart_testing::openChart(f, hospNum, idNum);
        else {
            chart->OpenPatient(hospNum, idNum);
            chart_testing::waitLoaded(*chart);
        }
        chart->cmdNextPatient_Click(chart::frmFinal::ClinicalAssessment);
        return clinicalWindow();
    }
    ~Roads()
    {
        delete clinicalWindow();
        delete chart;
    }
};

// A window of its own for the grid's rules, over a few clinical departments.
struct Window {
    Fixture f;
    frmAssessmentClinical w{*f.app};
    Window()
    {
        for (const char *code : {"LB", "XR", "US", "MD"})
            w.lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w.show();
    }
};

// Writes rows of the entry grid from row 1, numbered: "dept|code|description|quantity|price|amount" each.
void writeRows(frmAssessmentClinical &w, const QStringList &rows)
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

// n rows of the laboratory, codes L00n, each complete but the last (unpriced).
QStringList labRows(int n)
{
    QStringList rows;
    for (int i = 1; i < n; ++i)
        rows << QStringLiteral("LB|L00%1|EXAM %1|1|100|100").arg(i);
    return rows << QStringLiteral("LB|L00%1|EXAM %1|1||").arg(n);
}

// Column 0 and column 2 of every data row: "1:L001;2:L002".
QString rowsOf(const ui::EntryGrid &grid)
{
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out << grid.TextMatrix(r, 0) + QLatin1Char(':') + grid.TextMatrix(r, 2);
    return out.join(QLatin1Char(';'));
}

void enter(frmAssessmentClinical &w, int row, int col)
{
    w.mshflexEntry->setRowCol(row, 0);
    w.mshflexEntry->setRowCol(row, col);
}

// A complete row left: the row a new one is numbered after.
void addRowAfter(frmAssessmentClinical &w, int row)
{
    enter(w, row, 4);
    enter(w, row, 1);
}

QStringList departmentsOf(const frmAssessmentClinical &w)
{
    QStringList codes;
    for (int i = 0; i < w.lvwDepartments->topLevelItemCount(); ++i)
        codes << w.lvwDepartments->topLevelItem(i)->text(0);
    return codes;
}

} // namespace

class TestClinicalAssessmentWindow : public QObject {
    Q_OBJECT
private slots:
    void openedByTheChart()
    {
        Roads r;
        r.f.app->ChargeSlipTaken = true;
        QPointer<frmAssessmentClinical> w = r.open("000104", "2026-001204");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow()); // a dialog beside the chart, not a child of the work area
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w->windowTitle(), QStringLiteral("Assessment Entry For Clinical Department"));
        QVERIFY(!r.f.app->ChargeSlipTaken);
        QCOMPARE(w->txtId->text(), r.chart->txtId->text());
        QCOMPARE(w->txtPatient->text(), r.chart->txtPatient->text());
        QCOMPARE(w->lblDeptCode->text(), QStringLiteral("KV"));
        QCOMPARE(departmentsOf(*w), (QStringList{"CT", "HS", "LB", "US", "XR"}));

        ui::EntryGrid &grid = *w->mshflexEntry;
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 17);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral(" Item   Description    "));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid.RowCounter, 1);
        QCOMPARE(grid.Col(), 1);
        QVERIFY(grid.editorShown());
        QCOMPARE(w->txtEntry->maxLength(), 3);
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Type the Department Code.(See Department Codes for the list)"));
        const int amounts = r.f.app->IsShowAmount ? 1000 : 0;
        const int widths[] = {4000, 1000, amounts, amounts, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        for (int c = 3; c < 17; ++c)
            QCOMPARE(grid.ColWidth(c), widths[c - 3]);

        QCOMPARE(w->fraList->title(), QStringLiteral("List of Assessment"));
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(!w->cmdOption[0]->isEnabled());
        QVERIFY(!w->cmdOption[1]->isEnabled());
        QVERIFY(!w->cmdCDF->isEnabled());
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("cmdCashCM")) == nullptr);
        // Nothing of the window is cut off.
        QCOMPARE(ui::cutValues(w->mshflexEntry), QStringList());
        QCOMPARE(ui::cutValues(w->lvwDepartments), QStringList());
        for (QPushButton *b : w->findChildren<QPushButton *>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) < b->width(),
                     qPrintable(b->objectName()));
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->isVisible() && child->parentWidget() == w.data())
                QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void openedAgainKeepsOnePatientsRows()
    {
        Roads r;
        QPointer<frmAssessmentClinical> w = r.open("000104", "2026-001204");
        writeRows(*w, {"LB|L001|CBC|1|100|100"});
        w->mshflexEntry->setTextMatrix(1, 16, QStringLiteral("FASTING"));

        // The same admission: the list once, the rows kept.
        QCOMPARE(r.open("000104", "2026-001204"), w);
        QCOMPARE(departmentsOf(*w), (QStringList{"CT", "HS", "LB", "US", "XR"}));
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:L001"));

        // Another patient: nothing of the first one stays, hidden columns included.
        QCOMPARE(r.open("000107", "2871B"), w);
        QCOMPARE(w->txtId->text(), QStringLiteral("2871B"));
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 16), QString());
        QCOMPARE(w->mshflexEntry->RowCounter, 1);

        // Exit closes at once; the next opening loads it anew.
        w->Command1[2]->click();
        QTRY_VERIFY(!w);
        QVERIFY(r.f.ui.messages.isEmpty());
        QVERIFY(r.open("000104", "2026-001204"));
    }

    void editorOpensWhereThisWindowAllows_data()
    {
        QTest::addColumn<QString>("row"); // "dept|code|description|quantity|price|amount"
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("shown");
        QTest::newRow("department code") << "" << 1 << true;
        QTest::newRow("item code without a department") << "" << 2 << false;
        QTest::newRow("item code once a department is there") << "LB" << 2 << true;
        QTest::newRow("description: never") << "LB|L001|X|1" << 3 << false;
        QTest::newRow("quantity without a description") << "LB|L001||1" << 4 << false;
        QTest::newRow("quantity once described") << "LB|L001|X|1" << 4 << true;
        QTest::newRow("unit price: not on an examination") << "LB|L001|X|1|100|100" << 5 << false;
        QTest::newRow("unit price of a doctor's fee") << "MD|1001|DR. X|1|100|100" << 5 << true;
        QTest::newRow("amount: never") << "MD|1001|DR. X|1|100|100" << 6 << false;
        QTest::newRow("the remarks column") << "LB|L001|X|1|100|100" << 16 << false;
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
        QTest::newRow("department upper-cased, at most 3") << 1 << "lb'x" << "LBX"
                                                           << "Type the Department Code.(See Department Codes for the list)";
        QTest::newRow("item code, at most 8") << 2 << "l0011234x" << "L0011234"
                                              << "Type the Service Code or First letters of Service Name then Press "
                                                 "the <Enter> Key.";
        QTest::newRow("quantity: digits, point and slash") << 4 << "1a.5/2'" << "1.5/2" << "Type quantity to charge.";
    }
    void hintsAndKeys()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        Window t;
        writeRows(t.w, {"LB||X"});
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
        QTest::addColumn<bool>("added");
        QTest::newRow("priced") << "LB|L001|X|1|100|100" << true;
        QTest::newRow("zero price and amount count here") << "LB|L001|X|1|0|0" << true;
        QTest::newRow("blanks count") << "LB|L001|X|1| | " << true;
        QTest::newRow("no amount") << "LB|L001|X|1|100|" << false;
        QTest::newRow("no quantity") << "LB|L001|X||100|100" << false;
    }
    void completeRowAddsARow()
    {
        QFETCH(QString, row);
        QFETCH(bool, added);
        Window t;
        writeRows(t.w, {row});
        addRowAfter(t.w, 1);
        QCOMPARE(t.w.mshflexEntry->Rows(), added ? 3 : 2);
        if (added)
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
                                             << "Notification: Row can not be deleted because there are no entries yet."
                                             << "1:";
        QTest::newRow("row 2 of 3, Yes") << 3 << 2 << int(ui::Answer::Yes)
                                         << "Confirmation: Are you sure to delete this item?" << "1:L001;2:L003";
        QTest::newRow("row 2 of 3, No") << 3 << 2 << int(ui::Answer::No)
                                        << "Confirmation: Are you sure to delete this item?" << "1:L001;2:L002;3:L003";
        QTest::newRow("the only row, filled") << 1 << 1 << int(ui::Answer::Yes)
                                              << "Confirmation: Are you sure to delete this item?" << "1:";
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
            writeRows(t.w, labRows(rows));
        t.w.mshflexEntry->setTextMatrix(current, 16, QStringLiteral("REMARK"));
        if (rows == 0)
            t.w.mshflexEntry->setTextMatrix(1, 16, QString());
        t.w.mshflexEntry->setRowCol(current, 2);
        t.f.ui.answer(ui::Answer(answer));
        t.w.Command1[4]->click();
        QStringList seen;
        for (const auto &m : t.f.ui.messages)
            seen << m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(seen.join(QLatin1Char('|')), messages);
        QCOMPARE(rowsOf(*t.w.mshflexEntry), after);
        const int left = int(after.count(QLatin1Char(':')));
        if (rows == 1 && answer == int(ui::Answer::Yes))
            QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 16), QString()); // hidden columns cleared too
        // The next row added is numbered after the rows left.
        if (rows > 0 && answer == int(ui::Answer::Yes)) {
            QVERIFY(!t.w.mshflexEntry->editorShown());
            const int last = t.w.mshflexEntry->Rows() - 1;
            for (int c = 1; c <= 6; ++c)
                t.w.mshflexEntry->setTextMatrix(last, c, QStringLiteral("1"));
            addRowAfter(t.w, last);
            QCOMPARE(t.w.mshflexEntry->TextMatrix(last + 1, 0), QString::number(left + 1));
        }
    }

    void f3DeletesWithoutAQuestion()
    {
        Window t;
        writeRows(t.w, labRows(5));
        t.w.mshflexEntry->setRowCol(3, 2);
        QTest::keyClick(t.w.txtEntry, Qt::Key_F3);
        QCOMPARE(rowsOf(*t.w.mshflexEntry), QStringLiteral("1:L001;2:L002;4:L004;5:L005"));
        QCOMPARE(t.w.mshflexEntry->RowCounter, 4);
        QVERIFY(t.f.ui.messages.isEmpty());
        // The next row added is numbered 5, as the last one already is.
        for (int c = 4; c <= 6; ++c)
            t.w.mshflexEntry->setTextMatrix(4, c, QStringLiteral("1"));
        addRowAfter(t.w, 4);
        QCOMPARE(t.w.mshflexEntry->TextMatrix(5, 0), QStringLiteral("5"));

        // The only row: cleared to its remarks, numbered 1; the next one is numbered 2.
        Window one;
        writeRows(one.w, {"LB|L001|CBC|1||"});
        one.w.mshflexEntry->setTextMatrix(1, 16, QStringLiteral("REMARK"));
        one.w.mshflexEntry->setRowCol(1, 2);
        QTest::keyClick(one.w.txtEntry, Qt::Key_F3);
        QCOMPARE(rowsOf(*one.w.mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(one.w.mshflexEntry->TextMatrix(1, 16), QString());
        writeRows(one.w, {"LB|L001|CBC|1|100|100"});
        addRowAfter(one.w, 1);
        QCOMPARE(one.w.mshflexEntry->TextMatrix(2, 0), QStringLiteral("2"));
    }

    void ignoreLeavesOneEmptyRow()
    {
        Window t;
        writeRows(t.w, labRows(5));
        t.w.mshflexEntry->setTextMatrix(1, 15, QStringLiteral("1"));
        t.w.mshflexEntry->setRowCol(4, 2);
        t.w.Command1[1]->click();
        QCOMPARE(rowsOf(*t.w.mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 15), QString());
        QCOMPARE(t.w.mshflexEntry->RowCounter, 1);
        QCOMPARE(t.w.mshflexEntry->Col(), 1);
        QVERIFY(t.w.mshflexEntry->editorShown());
    }

    void apostropheNeverArrives()
    {
        Window t;
        QTest::keyClicks(t.w.txtEntry, "l'b");
        QCOMPARE(t.w.txtEntry->text(), QStringLiteral("LB"));
    }

    // Save, Refresh, activation, Reprint and Revoke reach the window's steps; a click on the
    // list enables Reprint only when slips are printed.
    void buttonsReachTheSteps_data()
    {
        QTest::addColumn<bool>("printSlips");
        QTest::newRow("slips printed") << true;
        QTest::newRow("no slips") << false;
    }
    void buttonsReachTheSteps()
    {
        QFETCH(bool, printSlips);
        Window t;
        QStringList called;
        t.w.steps.save = [&](frmAssessmentClinical &) { called << "save"; };
        t.w.steps.loadList = [&](frmAssessmentClinical &) { called << "list"; };
        t.w.steps.reprint = [&](frmAssessmentClinical &) { called << "reprint"; };
        t.w.steps.revoke = [&](frmAssessmentClinical &) { called << "revoke"; };
        t.w.Command1[0]->click();
        t.w.Command1[3]->click();
        QCOMPARE(called, (QStringList{"save", "list"}));

        t.f.app->IsPrintChargeSlip = printSlips;
        t.w.mshflexList->setEnabled(true);
        t.w.mshflexList_Click();
        QCOMPARE(t.w.cmdOption[0]->isEnabled(), printSlips);
        QVERIFY(t.w.cmdOption[1]->isEnabled());
        called.clear();
        t.w.cmdOption[0]->click();
        t.w.cmdOption[1]->click();
        const QStringList expected = printSlips ? QStringList{"reprint", "revoke"} : QStringList{"revoke"};
        QCOMPARE(called, expected);

        // A step that fails is told and leaves the window usable.
        t.w.steps.save = [](frmAssessmentClinical &) { throw db::DbError(QStringLiteral("lost")); };
        t.w.Command1[0]->click();
        QCOMPARE(t.f.ui.messages.size(), 1);
        QVERIFY(t.w.isVisible());
    }

    void activationReadsTheList()
    {
        Window t;
        int loads = 0;
        t.w.steps.loadList = [&](frmAssessmentClinical &) { ++loads; };
        QApplication::setActiveWindow(&t.w);
        QTRY_VERIFY(t.w.isActiveWindow());
        QVERIFY(loads >= 1);
    }

    // A list that cannot be read is told once; the activation its message gives back does not
    // read it again, the one after does.
    void aFailingListIsNotReadInTurns()
    {
        Window t;
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(other.isActiveWindow());
        int loads = 0;
        t.w.steps.loadList = [&](frmAssessmentClinical &) {
            ++loads;
            throw db::DbError(QStringLiteral("lost"));
        };
        for (int i = 0; i < 3; ++i) {
            QApplication::setActiveWindow(&t.w);
            QTRY_VERIFY(t.w.isActiveWindow());
            QApplication::setActiveWindow(&other);
            QTRY_VERIFY(other.isActiveWindow());
        }
        QCOMPARE(loads, 2);
        QCOMPARE(t.f.ui.messages.size(), 2);
    }

    // The remarks dialog's answers go to the row's hidden columns, however it was closed.
    void remarksGoToTheRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("remarks");
        QTest::newRow("one specimen, Ok") << "LB|L001|CBC" << true << "1" << "A  B";
        QTest::newRow("closed: no remarks") << "LB|L001|CBC" << false << "1" << "";
        QTest::newRow("x-ray: no specimen") << "XR|X001|CHEST PA" << true << "" << "A  B";
    }
    void remarksGoToTheRow()
    {
        QFETCH(QString, row);
        QFETCH(bool, ok);
        QFETCH(QString, specimen);
        QFETCH(QString, remarks);
        Window t;
        writeRows(t.w, {row});
        t.w.mshflexEntry->setTextMatrix(1, 16, QStringLiteral("OLD"));
        t.f.ui.onDialog("frmClinicalAssessmentRemarks", [ok](QDialog &d) {
            auto &dialog = static_cast<assessments::frmClinicalAssessmentRemarks &>(d);
            QTest::keyClicks(dialog.txtRemarks, "A");
            QTest::keyClick(dialog.txtRemarks, Qt::Key_Return);
            QTest::keyClicks(dialog.txtRemarks, "B");
            if (ok)
                dialog.cmdOption->click();
            else
                dialog.reject();
        });
        t.w.AskRemarks(1);
        QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 15), specimen);
        QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 16), remarks);
    }

    void checkLocationID_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("location");
        QTest::newRow("a stock department, trimmed") << " PH " << true << "PH01";
        QTest::newRow("no location: the last one stays") << "LB" << false << "OLD";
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

QTEST_MAIN(TestClinicalAssessmentWindow)
#include "tst_clinical_assessment_window.moc"
