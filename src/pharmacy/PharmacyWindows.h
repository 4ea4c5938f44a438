#pragma once
// The pharmacy and central supply windows as the chart reaches them: F6 opens the pharmacy
// request window, "&Pharmacy" the chooser, "&Central Supply" and F7 the central supply request
// window, each modally over the chart for the chart's patient.

namespace shell { class AppState; }

namespace pharmacy {

// Connects the chart's hooks ShowPHEntry, ShowPharmacyRequest and ShowCSREntry to the windows.
void installPharmacyWindows(shell::AppState &app);

} // namespace pharmacy
