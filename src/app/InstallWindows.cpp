/*
 * Calls each subsystem's install function once, in a fixed sequence, with the shared application
 * state. Six of them also get the main window, whose hooks they attach to.
 */
#include "app/InstallWindows.h"

#include "assessments/AssessmentWindows.h"
#include "charging/ChargingWindows.h"
#include "chart/ChartWindows.h"
#include "pharmacy/PharmacyWindows.h"
#include "receivables/ReceivableWindows.h"
#include "registration/RegistrationWindows.h"
#include "requests/RequestWindows.h"
#include "results/ResultWindows.h"

namespace app {

void installWindows(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow)
{
    registration::installRegistrationWindows(app, mainWindow);
    chart::installChartWindows(app, mainWindow);
    results::installResultWindows(app, mainWindow);
    charging::installChargingWindows(app, mainWindow);
    receivables::installReceivableWindows(app, mainWindow);
    assessments::installAssessmentWindows(app, mainWindow);
    // Requests and pharmacy are installed from the application state alone, without the main
    // window.
    requests::installRequestWindows(app);
    pharmacy::installPharmacyWindows(app);
}

} // namespace app
