#pragma once
// The chart subsystem's windows as the main window and the other subsystems reach them: the one
// chart (opened on first use, reloaded for each patient opened into it), the discharge notice
// list and the discharge clearance. The chart's own tabs and dialogs are built with the chart
// (installChartTabs).

#include <QObject>
#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace chart {

class frmFinal;

// Keeps the one chart; a child of the main window.
class ChartWindows : public QObject {
public:
    ChartWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

    // The chart, created on first use.
    frmFinal &chart();

private:
    shell::AppState &m_app;
    QPointer<frmFinal> m_chart;
};

// Connects the chart to the hook that opens a patient's chart, and the discharge notice list and
// clearance to the main window's hooks. The keeper it returns lives as long as the main window.
ChartWindows &installChartWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace chart
