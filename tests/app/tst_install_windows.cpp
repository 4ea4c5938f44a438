// The windows as start-up installs them: the main window opens the worklist, the worklist opens
// the patient's chart, and the chart's "Back to Patient List" brings the worklist back with the
// patient list closed, each subsystem reaching the other through the hooks only.

#include "app/InstallWindows.h"
#include "chart/ChartTestSupport.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmSearch.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Returns the first visible top-level widget of the given type, or null. Hidden windows are
// skipped, so a window that was closed but not yet deleted is not returned.
template <class Window>
Window *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Delivers pending deleteLater calls so QPointers to closed windows become null, then lets the
// event loop run once.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(0);
}

} // namespace

class TestInstallWindows : public QObject {
    Q_OBJECT
private slots:
    void worklistToChartAndBack()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        app::installWindows(*f.app, main);

        main.Toolbar1Button(QStringLiteral("Open"))->trigger();
        QPointer<registration::frmCorvanePatients> worklist = openWindow<registration::frmCorvanePatients>();
        QVERIFY(worklist);
        worklist->finishLoading();
        // Opens the patient list, so the test can check that going back from the chart closes it.
        worklist->lblRegister->click();
        QPointer<registration::frmSearch> patientList = openWindow<registration::frmSearch>();
        QVERIFY(patientList);

        const ui::FlexGrid &grid = *worklist->mshflexList;
        int row = -1;
        // Starts at row 1 to skip the header row. Column 2 holds the admission number, and the
        // last matching row is kept.
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 2) == QLatin1String("2026-001203"))
                row = r;
        QVERIFY(row > 0);
        worklist->mshflexList->setRow(row);
        // The click selects the row and the double-click opens the chart, in the order a user
        // would do them.
        emit worklist->mshflexList->click();
        emit worklist->mshflexList->dblClick();
        QPointer<chart::frmFinal> chart = openWindow<chart::frmFinal>();
        QVERIFY(chart);
        QVERIFY(chart_testing::waitLoaded(*chart));
        QCOMPARE(chart->txtPno->text(), QStringLiteral("000103"));
        QCOMPARE(chart->txtId->text(), QStringLiteral("2026-001203"));

        // Focus is placed away from the grid first, so the final check shows that returning to the
        // worklist moved focus onto the list.
        worklist->txtSearch[registration::PatientListWindow::LastNameBox]->setFocus();
        // The answer is queued before the exit, which asks this question.
        f.ui.answer(ui::Answer::Yes); // "Do you want to exit?"
        QVERIFY(chart->cmdExit_Click());
        settle();
        QVERIFY(!patientList);
        QVERIFY(worklist && worklist->isVisible());
        QCOMPARE(worklist->focusWidget(), static_cast<QWidget *>(worklist->mshflexList));
        delete worklist;
    }
};

QTEST_MAIN(TestInstallWindows)
#include "tst_install_windows.moc"
