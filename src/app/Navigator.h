#pragma once
// Connects the windows of the subsystems to each other and to the main window: each window
// offers hooks (the worklist's "open the chart", the main window's "open the worklist"), and
// this is the one place that says which window answers each of them.

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace app {

class Navigator {
public:
    Navigator(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow);
    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // Sets every hook of the main window; call before its start-up.
    void wire();

private:
    shell::AppState &m_app;
    shell::mdiCorvaneMenu &m_main;
};

} // namespace app
