#pragma once
// The department request windows as the chart reaches them: the remarks dialog every requested
// examination passes through and the department check-lists the chart's request tab fills.

namespace shell { class AppState; }

namespace requests {

// Sets the chart's request hooks (the remarks dialog, the filling of the check-lists).
void installRequestWindows(shell::AppState &app);

} // namespace requests
