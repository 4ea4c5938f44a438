#pragma once
// The result entry subsystem's windows as the main window reaches them: the interpretation
// template builder, shown modally from "Build Interpretation".

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace results {

// Connects the template builder to the main window's hook.
void installResultWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace results
