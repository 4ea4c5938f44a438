#include "chart/ChartWindows.h"

#include "chart/discharge/frmClearPatient.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/frame/ChartHooks.h"
#include "chart/frame/frmFinal.h"
#include "chart/requests/frmReprintLabForm.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/ActionGuard.h"

#include <QTimer>

namespace chart {

ChartWindows::ChartWindows(shell::AppState &app, shell::mdiCorvaneMenu &main) : QObject(&main), m_app(app) {}

frmFinal &ChartWindows::chart()
{
    if (!m_chart) {
        m_chart = new frmFinal(m_app);
        m_chart->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_chart;
}

ChartWindows &installChartWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
{
    auto *windows = new ChartWindows(app, main);
    const QPointer<ChartWindows> keeper = windows;
    shell::HookRegistry &hooks = app.hooks();

    // Every opening reloads the chart for the patient.
    hooks.set(shell::hooks::OpenChart, [keeper](const QString &hospNum, const QString &idNum) {
        if (keeper)
            keeper->chart().OpenPatient(hospNum, idNum);
    });
    // The chart's hidden "Reprint Req. Form": the posted laboratory exams of the chart's admission.
    hooks.set(chart::hooks::ShowReprintLabForm, [&app](frmFinal &c) { frmReprintLabForm::Show(app, c); });
    // The notice list: its picked admission number goes to the clearance dialog. The notice
    // poll runs again once the list has closed.
    hooks.set(shell::hooks::OpenDischargeNoticeList, [&app](shell::mdiCorvaneMenu &main, QString &idNum) {
        bool valid = false;
        const bool ran = ui::guardAction(app.ui(), {.icon = ui::Icon::Critical, .yourDepartment = true}, [&] {
            frmDischargeNotice list(app, &main);
            list.Unloaded = [&main] { main.tmrNotice->start(); };
            app.ui().exec(list);
            idNum = list.IDNum();
            valid = list.Valid();
        });
        if (!ran)
            main.tmrNotice->start();
        return valid;
    });
    hooks.set(shell::hooks::OpenDischargeClearance, [&app](shell::mdiCorvaneMenu &main, const QString &idNum) {
        ui::guardAction(app.ui(), {.icon = ui::Icon::Critical, .yourDepartment = true}, [&] {
            frmClearPatient clearance(app, idNum, &main);
            app.ui().exec(clearance);
        });
    });
    return *windows;
}

} // namespace chart
