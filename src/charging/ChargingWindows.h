#pragma once
// The charging subsystem's windows as the chart and the main window reach them: the one charging
// entry window, opened by the chart's action panel for the chart's patient, and the main
// window's "Package Items" that opens its panels.

#include <QObject>
#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace charging {

class frmCharge;

// Keeps the charging entry window; a child of the main window.
class ChargingWindows : public QObject {
public:
    ChargingWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

    // The window when it is open; null otherwise.
    frmCharge *window() const;
    // The window for an admission: the open one when it belongs to that admission, otherwise a
    // new one in its place (the open one, holding another patient's rows, goes without a question).
    frmCharge &windowFor(const QString &idNum);

private:
    shell::AppState &m_app;
    shell::mdiCorvaneMenu &m_main;
    QPointer<frmCharge> m_window;
};

// Connects the charging window to the chart's hook that opens it and to the main window's
// package menu. The keeper it returns lives as long as the main window.
ChargingWindows &installChargingWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace charging
