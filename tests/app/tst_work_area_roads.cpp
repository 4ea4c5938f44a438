// The windows of the main window's work area as the user goes between them: a window the chart
// opens (charging, cash assessment) gives the chart back when it closes, not the first window of
// the work area; a window closed by its own Exit leaves no empty frame behind; the cash
// assessment's list is read as the window opens.

#include "assessments/frmCashAssessment.h"
#include "charging/frmCharge.h"
#include "receivables/frmRecievable.h"
#include "shell/ChildWindows.h"
#include "support/ChartRoads.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// The program's main window, shown, with its windows installed and a first child standing for
// the worklist, which the work area would bring back by itself when a child closes.
struct Program {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<QWidget> worklist = new QLineEdit;
    QPointer<chart::frmFinal> chart;

    Program()
    {
        f.app->MdiArea = main.MdiArea;
        app::installWindows(*f.app, main);
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window is not active");
        worklist->setAttribute(Qt::WA_DeleteOnClose);
        shell::ShowChild(*f.app, worklist);
    }
    ~Program()
    {
        for (QMdiSubWindow *sub : main.MdiArea->subWindowList())
            delete sub;
        f.app->MdiArea = nullptr;
    }
    QWidget *active() const
    {
        QMdiSubWindow *sub = main.MdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // No frame of the work area without its window.
    bool noEmptyFrame() const
    {
        for (QMdiSubWindow *sub : main.MdiArea->subWindowList())
            if (!sub->widget())
                return false;
        return true;
    }
};

} // namespace

class TestWorkAreaRoads : public QObject {
    Q_OBJECT
private slots:
    // Opened from the chart (and while a dialog over the main window still has the focus, as
    // after the chart's questions), closed by its Exit: the chart is in front again.
    void closingAWindowOfTheChartGivesTheChartBack_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dialogInFront");
        QTest::newRow("charging entry") << int(chart::frmFinal::ChargingEntry) << "000102" << "2026-001202"
                                        << "frmCharge" << false;
        QTest::newRow("cash assessment") << int(chart::frmFinal::CashAssessmentEntry) << "000103" << "2026-001203"
                                         << "frmCashAssessment" << false;
        QTest::newRow("charging entry, a dialog in front") << int(chart::frmFinal::ChargingEntry) << "000102"
                                                           << "2026-001202" << "frmCharge" << true;
    }
    void closingAWindowOfTheChartGivesTheChartBack()
    {
        QFETCH(int, button);
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, window);
        QFETCH(bool, dialogInFront);
        Program p;
        p.chart = chart_testing::openChart(p.f, hospNum, idNum);
        QVERIFY(p.chart);
        QTRY_COMPARE(p.active(), p.chart.data());

        QDialog question(&p.main);
        if (dialogInFront) {
            question.show();
            QVERIFY(QTest::qWaitForWindowActive(&question));
        }
        p.chart->cmdNextPatient_Click(chart::frmFinal::ActionButton(button));
        question.hide();
        QTRY_COMPARE(p.active() ? p.active()->objectName() : QString(), window);

        p.f.ui.answer(ui::Answer::Yes);
        auto *exit = p.active()->findChild<QPushButton *>("Command1(2)");
        QVERIFY(exit);
        exit->click();
        QTRY_COMPARE(p.active(), p.chart.data());
        QVERIFY(p.noEmptyFrame());
    }

    // Exit answered Yes closes the receivable window with its frame: the window it was opened
    // from is in front again and Ctrl+Tab goes on between the windows left.
    void receivableExitLeavesNoEmptyFrame()
    {
        Program p;
        auto *other = new QLineEdit;
        other->setAttribute(Qt::WA_DeleteOnClose);
        shell::ShowChild(*p.f.app, other);
        p.main.mnuRecvbles->trigger();
        QPointer<receivables::frmRecievable> w = qobject_cast<receivables::frmRecievable *>(p.active());
        QVERIFY(w);
        const int frames = int(p.main.MdiArea->subWindowList().size());
        p.f.ui.answer(ui::Answer::Yes);
        w->Exit();
        QTRY_VERIFY(!w);
        QTRY_COMPARE(p.main.MdiArea->subWindowList().size(), frames - 1);
        QVERIFY(p.noEmptyFrame());
        QTRY_COMPARE(p.active(), other);
        // Ctrl+Tab, typed where the focus is, goes to the next window.
        QWidget *typing = QApplication::focusWidget();
        QVERIFY(typing && (typing == other || other->isAncestorOf(typing)));
        QTest::keyPress(typing, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(typing, Qt::Key_Control, Qt::NoModifier);
        QTRY_COMPARE(p.active(), p.worklist.data());
    }

    // The cash assessment's list of charges entered holds the admission's lines, under its
    // headings, as the window opens in the work area, and is read again when the user comes
    // back to it from another window of the work area.
    void cashAssessmentListIsRead_data()
    {
        QTest::addColumn<bool>("comingBack");
        QTest::newRow("on opening") << false;
        QTest::newRow("coming back to it") << true;
    }
    void cashAssessmentListIsRead()
    {
        QFETCH(bool, comingBack);
        Program p;
        p.chart = chart_testing::openChart(p.f, "000103", "2026-001203");
        p.chart->cmdNextPatient_Click(chart::frmFinal::CashAssessmentEntry);
        auto *w = qobject_cast<assessments::frmCashAssessment *>(p.active());
        QVERIFY(w);
        ui::FlexGrid &list = *w->mshflexList;
        if (comingBack) {
            // Left for the chart, the list emptied meanwhile: only a new read fills it again.
            p.main.MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(p.chart->parentWidget()));
            QCOMPARE(p.active(), p.chart.data());
            list.setRows(2);
            list.Clear();
            p.main.MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
            QCOMPARE(p.active(), w);
        }
        QVERIFY(list.Rows() > 2);
        QVERIFY(list.isEnabled());
        QCOMPARE(list.TextMatrix(0, 2).isEmpty(), false);
        QVERIFY(!list.TextMatrix(1, 6).trimmed().isEmpty());
        QVERIFY(w->txtMessage->isHidden());
    }
};

QTEST_MAIN(TestWorkAreaRoads)
#include "tst_work_area_roads.moc"
