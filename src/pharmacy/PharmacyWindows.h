#pragma once
// The pharmacy windows as the chart reaches them: F6 opens the request window, "&Pharmacy" the
// chooser, each modally over the chart for the chart's patient.

namespace shell { class AppState; }

namespace pharmacy {

// Connects the chart's hooks ShowPHEntry and ShowPharmacyRequest to the pharmacy windows.
void installPharmacyWindows(shell::AppState &app);

} // namespace pharmacy
