#include "chart/frame/ChartTabs.h"

#include "chart/discharge/DischargeDialogs.h"
#include "chart/frame/ORScheduleTab.h"
#include "chart/frame/PatientProfileTab.h"
#include "chart/frame/VitalSignsTab.h"
#include "chart/frame/frmFinal.h"
#include "chart/frame/frmPostDiet.h"
#include "chart/notes/NursesNotesTab.h"

namespace chart {

void installChartTabs(frmFinal &chart, shell::AppState &app)
{
    // Each tab is a child of the chart and fills the chart's hooks for its page.
    new ORScheduleTab(chart, app);
    new VitalSignsTab(chart, app);
    new PatientProfileTab(chart, app);
    new NursesNotesTab(chart, app);
    chart.ShowPostDiet = [&app](frmFinal &c) { frmPostDiet::Show(app, c); };
    // The discharge order and the discharge / room transfer dialogs of the action buttons.
    installDischargeDialogs(chart, app);
}

} // namespace chart
