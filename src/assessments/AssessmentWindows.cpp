#include "assessments/AssessmentWindows.h"

#include "assessments/frmCashAssessment.h"
#include "chart/frame/ChartHooks.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/mdiCorvaneMenu.h"

namespace assessments {

AssessmentWindows::AssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main) : QObject(&main), m_app(app) {}

frmCashAssessment *AssessmentWindows::cashAssessment() const { return m_cash; }

frmCashAssessment &AssessmentWindows::openCashAssessment()
{
    if (!m_cash) {
        // Closing the window unloads it: the next opening starts from its load again.
        m_cash = new frmCashAssessment(m_app);
        m_cash->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_cash;
}

AssessmentWindows &installAssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
{
    auto *windows = new AssessmentWindows(app, main);
    const QPointer<AssessmentWindows> keeper = windows;
    // The chart's "CASH Assessment Entry": the departments, the posting department, the caption
    // and the patient header filled in, then the window shown modeless beside the chart.
    app.hooks().set(chart::hooks::ShowCashAssessment, [keeper, &app](chart::frmFinal &, const chart::EntryWindowFill &fill) {
        if (!keeper)
            return;
        frmCashAssessment &w = keeper->openCashAssessment();
        w.Fill(fill);
        shell::ShowChild(app, &w);
    });
    return *windows;
}

} // namespace assessments
