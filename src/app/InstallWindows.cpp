#include "app/InstallWindows.h"

#include "charging/ChargingWindows.h"
#include "chart/ChartWindows.h"
#include "registration/RegistrationWindows.h"

namespace app {

void installWindows(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow)
{
    registration::installRegistrationWindows(app, mainWindow);
    chart::installChartWindows(app, mainWindow);
    charging::installChargingWindows(app, mainWindow);
}

} // namespace app
