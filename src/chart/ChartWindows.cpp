#include "chart/ChartWindows.h"

#include "chart/discharge/frmClearPatient.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/frame/frmFinal.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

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
    // The notice list: its picked admission number goes to the clearance dialog. The notice
    // poll runs again once the list has closed.
    hooks.set(shell::hooks::OpenDischargeNoticeList, [&app](shell::mdiCorvaneMenu &main, QString &idNum) {
        try {
            frmDischargeNotice list(app, &main);
            list.Unloaded = [&main] { main.tmrNotice->start(); };
            app.ui().exec(list);
            idNum = list.IDNum();
            return list.Valid();
        } catch (const db::DbError &e) {
            app.ui().message(ui::Ui::failureText(e.text(), true), ui::Buttons::OK, ui::Icon::Critical,
                             QStringLiteral("Notification"));
            main.tmrNotice->start();
            return false;
        }
    });
    hooks.set(shell::hooks::OpenDischargeClearance, [&app](shell::mdiCorvaneMenu &main, const QString &idNum) {
        try {
            frmClearPatient clearance(app, idNum, &main);
            app.ui().exec(clearance);
        } catch (const db::DbError &e) {
            app.ui().message(ui::Ui::failureText(e.text(), true), ui::Buttons::OK, ui::Icon::Critical,
                             QStringLiteral("Notification"));
        }
    });
    return *windows;
}

} // namespace chart
