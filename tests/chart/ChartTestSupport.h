#pragma once
// Opening the chart in a test: the window is created as the worklist creates it, the patient
// opened, and the test waits for the one-shot load.

#include "chart/frame/frmFinal.h"
#include "support/Fixture.h"

#include <QPointer>
#include <QSignalSpy>

namespace chart_testing {

// Waits for the patient load that the last opening (or F5) armed.
inline bool waitLoaded(chart::frmFinal &chart)
{
    QSignalSpy loaded(&chart, &chart::frmFinal::patientLoaded);
    return loaded.wait(5000);
}

// A chart holding that patient, loaded. The chart deletes itself when it closes.
inline QPointer<chart::frmFinal> openChart(testing_support::Fixture &f, const QString &hospNum, const QString &idNum)
{
    QPointer<chart::frmFinal> chart = new chart::frmFinal(*f.app);
    chart->OpenPatient(hospNum, idNum);
    if (!waitLoaded(*chart))
        qWarning("the chart did not load");
    return chart;
}

} // namespace chart_testing
