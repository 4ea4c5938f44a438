// The request status tab's Refresh and Exit, and its two pending-request reports shown in the
// ordinary viewer without blocking the chart.

#include "chart/ChartTestSupport.h"
#include "chart/requests/RequestStatusActions.h"
#include "shell/frmReportViewer.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using namespace testing_support;

namespace {

// Finds the chart's request status actions by searching its children; the result is dereferenced
// without a check.
chart::RequestStatusActions &actionsOf(chart::frmFinal &chart) { return *chart.findChild<chart::RequestStatusActions *>(); }

// Scans the top-level widgets and keeps the last report viewer in the order QApplication lists
// them, or nullptr if there is none.
shell::frmReportViewer *lastViewer()
{
    shell::frmReportViewer *viewer = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
            viewer = v;
    return viewer;
}

} // namespace

// Each slot opens its own chart. cmdView[0] is Refresh, cmdView[1] is Exit, and imgPendingRequest
// holds the two report buttons.
class TestRequestStatusActions : public QObject {
    Q_OBJECT
private slots:
    void refreshReloadsTheStatus()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        int loads = 0;
        // The loader is replaced, not wrapped, so the click is only counted and nothing really
        // reloads.
        c->RequestStatusLoader = [&loads](chart::frmFinal &) { ++loads; };
        QTest::mouseClick(actionsOf(*c).cmdView[0], Qt::LeftButton);
        QCOMPARE(loads, 1);
        QVERIFY(f.ui.texts().isEmpty());
        delete c;
    }

    void exitLeavesTheChartWhenConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("yes") << int(ui::Answer::Yes) << true;
        QTest::newRow("no") << int(ui::Answer::No) << false;
    }
    void exitLeavesTheChartWhenConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        // Queues the answer to the exit question.
        f.ui.answer(ui::Answer(answer));
        QTest::mouseClick(actionsOf(*c).cmdView[1], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Do you want to exit?"});
        // Deferred deletes run only when explicitly sent or back in the event loop, so they are
        // sent here; the QPointer turns null once the chart is deleted.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(c.isNull(), closed);
        // Deleting a null pointer does nothing, so this works whether or not the chart closed.
        delete c;
    }

    void pendingRequests_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("left");
        // Pending: LB-0051201 sent by KV, LB-0051188 by 2F, KV-0007701 by CCU, KV-0007702 by 3F
        // (status NULL); processed and revoked requests are never listed.
        QTest::newRow("this station") << 0 << "List of All Pending Requests By Station" << "KV"
                                      << QStringList{"LB-0051201"}
                                      << QStringList{"LB-0051188", "KV-0007701", "KV-0007702", "LB-0051202", "XR-0020331"};
        // An empty station parameter lists every pending request; both rows use the same report
        // file.
        QTest::newRow("all stations") << 1 << "List of All Pending Requests By All Station" << ""
                                      << QStringList{"LB-0051201", "LB-0051188", "KV-0007701", "KV-0007702"}
                                      << QStringList{"LB-0051202", "LB-0051150", "XR-0020331"};
    }
    void pendingRequests()
    {
        QFETCH(int, image);
        QFETCH(QString, title);
        QFETCH(QString, station);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, left);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        actionsOf(*c).imgPendingRequest[size_t(image)]->click();
        // The report opens with no message and no modal dialog, so the chart is not blocked.
        QVERIFY(f.ui.texts().isEmpty());
        QVERIFY(f.ui.dialogsShown.isEmpty());
        shell::frmReportViewer *viewer = lastViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), title);
        const ui::report::ReportDocument &report = *viewer->view()->report();
        QCOMPARE(report.definition().fileName, QString("List_Of_All_PendingRequest_ByAll_Station.Rpt"));
        // The first report parameter carries the station filter.
        QCOMPARE(*report.parameterValue(0), QVariant(station));
        const QString text = report.rendered()->toPlainText();
        for (const QString &number : listed)
            QVERIFY2(text.contains(number), qPrintable(number));
        for (const QString &number : left)
            QVERIFY2(!text.contains(number), qPrintable(number));
        // The viewer is its own top-level window, so it is deleted on its own.
        delete viewer;
        delete c;
    }

    void aReportThatCannotBeOpenedIsTold()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // A reports folder without the report.
        const QByteArray reports = qgetenv("CORVANE_REPORTS_DIR");
        // Points the reports folder at the fixture's directory, which has no report file.
        qputenv("CORVANE_REPORTS_DIR", f.dir.path().toUtf8());
        actionsOf(*c).imgPendingRequest[1]->click();
        // Restores the variable so later code sees the original folder.
        qputenv("CORVANE_REPORTS_DIR", reports);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("Please notify the IT department."));
        // The chart stays open after the failure.
        QVERIFY(c);
        delete c;
    }
};

QTEST_MAIN(TestRequestStatusActions)
#include "tst_request_status_actions.moc"
