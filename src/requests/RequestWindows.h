#pragma once
// The department request windows as the chart reaches them: the remarks dialog every requested
// examination passes through, the department check-lists the chart's request tab fills and
// opens, and the free request entry window; the communication file the main window's request
// button opens, with its request processing; the File menu's census charging and request form
// reprint lists.

namespace shell { class AppState; }

namespace requests {

// Sets the chart's request hooks (the remarks dialog, the filling, department boxes and showing
// of the check-lists, the free request entry window) and the main window's communication file and
// reprint lists.
void installRequestWindows(shell::AppState &app);

} // namespace requests
