#pragma once
// A window as the chart opens it through the installed hooks: the main window with the program's
// windows installed, one chart (reloaded for each patient), and the chart's button for the
// window; the window found among the program's widgets.

#include "app/InstallWindows.h"
#include "chart/ChartTestSupport.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace testing_support {

// The program's open window of that class (a visible one only, when `visibleOnly`).
template <class Window> QPointer<Window> openWindowOf(bool visibleOnly = false)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *found = qobject_cast<Window *>(w); found && (!visibleOnly || found->isVisible()))
            return found;
    return nullptr;
}

template <class Window> struct ChartRoads {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<chart::frmFinal> chart;
    // The chart's button that opens the window; a window the chart replaces may linger hidden
    // until it is deleted, so `visibleOnly` finds the shown one.
    chart::frmFinal::ActionButton button;
    bool visibleOnly;

    explicit ChartRoads(chart::frmFinal::ActionButton opens, bool visibleOnly = false)
        : button(opens), visibleOnly(visibleOnly)
    {
        app::installWindows(*f.app, main);
    }
    ~ChartRoads()
    {
        delete window();
        delete chart;
    }

    QPointer<Window> window() const { return openWindowOf<Window>(visibleOnly); }
    // The patient's chart (one chart, reloaded), then its button for the window.
    QPointer<Window> open(const QString &hospNum, const QString &idNum)
    {
        if (!chart)
            chart = chart_testing::openChart(f, hospNum, idNum);
        else {
            chart->OpenPatient(hospNum, idNum);
            chart_testing::waitLoaded(*chart);
        }
        chart->cmdNextPatient_Click(button);
        return window();
    }
};

} // namespace testing_support
