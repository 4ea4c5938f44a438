#pragma once
// The result entry subsystem's windows as the main window reaches them: the interpretation
// template builder, shown modally from "Build Interpretation", and the result search (then the
// exam list and the angiogram result), shown modally from "Result Entry".

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace results {

// Connects the template builder and the result search to the main window's hooks.
void installResultWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace results
