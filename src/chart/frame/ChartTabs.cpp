#include "chart/frame/ChartTabs.h"

#include "chart/discharge/DischargeDialogs.h"
#include "chart/frame/ChartHooks.h"
#include "chart/frame/ORScheduleTab.h"
#include "chart/frame/PatientProfileTab.h"
#include "chart/frame/VitalSignsTab.h"
#include "chart/frame/frmFinal.h"
#include "chart/frame/frmPostDiet.h"
#include "chart/notes/NursesNotesTab.h"
#include "chart/requests/RequestTab.h"
#include "chart/results/ResultsTab.h"
#include "shell/AppState.h"

namespace chart {

void installChartTabs(frmFinal &chart, shell::AppState &app)
{
    // Each tab is a child of the chart and fills the chart's hooks for its page.
    new ORScheduleTab(chart, app);
    new VitalSignsTab(chart, app);
    new PatientProfileTab(chart, app);
    new NursesNotesTab(chart, app);
    new RequestTab(chart, app);
    new ResultsTab(chart, app);
    // The chart's own dialogs of the action buttons: set whenever a chart is built, so that a
    // chart built on its own has them too.
    app.hooks().set(hooks::ShowPostDiet, [&app](frmFinal &c) { frmPostDiet::Show(app, c); });
    installDischargeDialogs(app);
}

} // namespace chart
