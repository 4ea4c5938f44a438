#include "assessments/AssessmentWindows.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "chart/frame/ChartHooks.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/mdiCorvaneMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace assessments {

AssessmentWindows::AssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main) : QObject(&main), m_app(app), m_main(main)
{
    // As a child of the main window, the cash window is told of its activation by the work area:
    // its list is read when it opens and whenever the user comes back to it.
    if (main.MdiArea)
        connect(main.MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
            if (sub && m_cash && sub->widget() == m_cash)
                m_cash->Form_Activate();
        });
}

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

frmAssessmentClinical *AssessmentWindows::clinicalAssessment() const { return m_clinical; }

frmAssessmentClinical &AssessmentWindows::openClinicalAssessment()
{
    if (!m_clinical) {
        // A dialog over the main window; Exit unloads it, the next opening loads it anew.
        m_clinical = new frmAssessmentClinical(m_app, &m_main);
        m_clinical->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_clinical;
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
    // The chart's "Clinical Assessment": the chart's clinical departments and the patient
    // header filled in, then the window shown modeless beside the chart.
    app.hooks().set(chart::hooks::ShowClinicalAssessment, [keeper](chart::frmFinal &, const chart::EntryWindowFill &fill) {
        if (!keeper)
            return;
        frmAssessmentClinical &w = keeper->openClinicalAssessment();
        w.Fill(fill);
        w.show();
        w.raise();
        w.activateWindow();
    });
    return *windows;
}

} // namespace assessments
