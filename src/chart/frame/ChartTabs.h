#pragma once
// The chart's operating-room schedule, vital signs, patient profile, nurses' notes and request
// tabs, built into the chart's pages and connected to its hooks when the chart is created, and the
// chart's own dialogs of the action panel (new diet, discharge order, discharge / transfer).

namespace shell { class AppState; }

namespace chart {

class frmFinal;

void installChartTabs(frmFinal &chart, shell::AppState &app);

} // namespace chart
