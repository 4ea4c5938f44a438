#pragma once
// The chart's operating-room schedule, vital signs and patient profile tabs, built into the
// chart's pages and connected to its hooks when the chart is created.

namespace shell { class AppState; }

namespace chart {

class frmFinal;

void installChartTabs(frmFinal &chart, shell::AppState &app);

} // namespace chart
