/*
 * Registers the three chart hooks that open the pharmacy and central supply windows. Each lambda
 * captures `app` by reference, so `app` must outlive the hooks. Each window is built on the stack
 * with the chart as parent and run modally through app.ui().exec, so it is gone once closed.
 */
#include "pharmacy/PharmacyWindows.h"

#include "chart/frame/ChartHooks.h"
#include "chart/frame/frmFinal.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmPharmacyRequest.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace pharmacy {

void installPharmacyWindows(shell::AppState &app)
{
    app.hooks().set(chart::hooks::ShowPHEntry, [&app](chart::frmFinal &chart, const chart::ChartPatient &patient) {
        frmPHEntry entry(app, patient, &chart);
        app.ui().exec(entry);
    });
    app.hooks().set(chart::hooks::ShowCSREntry, [&app](chart::frmFinal &chart, const chart::ChartPatient &patient) {
        frmCSREntry entry(app, patient, &chart);
        app.ui().exec(entry);
    });
    app.hooks().set(chart::hooks::ShowPharmacyRequest, [&app](chart::frmFinal &chart) {
        frmPharmacyRequest chooser(app, {chart.txtId->text(), chart.txtPno->text(), chart.txtPatient->text()}, &chart);
        app.ui().exec(chooser);
    });
}

} // namespace pharmacy
