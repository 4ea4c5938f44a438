#pragma once
// Where each subsystem's install function is called: each one connects its own windows to the
// main window's and the chart's hooks. A new subsystem plugs in with one more call here.

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace app {

// Call before the main window's start-up.
void installWindows(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow);

} // namespace app
