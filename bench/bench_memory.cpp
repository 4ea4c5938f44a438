// Peak resident memory on a large hospital with the worklist shown (its whole list loaded) and a
// chart open on its first patient. Target: under 120 MB at 1,000,000 patients. One run per
// process, so nothing else has raised the peak.

#include "support/BigDatabase.h"
#include "support/Screen.h"

#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "registration/frmCorvanePatients.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WorklistAndChartPeakMemory(benchmark::State &state)
{
    bench_support::SilentUi silent;
    const QString path = bench_support::onBackend(bench_support::bigDatabase());
    double before = 0;
    int rows = 0;
    for (auto _ : state) {
        // With a single iteration this is the only reading: the peak before the program state and
        // windows exist.
        before = bench_support::peakResidentMegabytes();
        // The program state and windows are built inside the loop, so everything they load is
        // counted in the peak.
        shell::AppState app(silent, db::Settings());
        app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
        app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app.CurrentUser->UseConnection(db::Database::open(path, false));
        app.DepartmentCode = QStringLiteral("KV");
        app.LoadHospitalSettings();
        app.PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app.componentEnv());
        QString mts;
        app.PatientSearch->InitConnection(mts, app.db());

        registration::frmCorvanePatients worklist(app);
        worklist.show();
        // Waits until the worklist has finished loading its whole list.
        bench_support::longestTurnUntil([&worklist] { return !worklist.loading(); });
        // Row 0 is left out of the count; the chart below reads its patient from row 1.
        rows = worklist.mshflexList->Rows() - 1;

        chart::frmFinal chart(app);
        QEventLoop loop;
        // The event loop runs until the chart emits patientLoaded.
        QObject::connect(&chart, &chart::frmFinal::patientLoaded, &loop, &QEventLoop::quit);
        chart.OpenPatient(worklist.mshflexList->TextMatrix(1, 1), worklist.mshflexList->TextMatrix(1, 2));
        loop.exec();
        bench_support::waitForPaint(&chart);
        // An empty header means the chart did not load, so the result is marked as an error.
        if (chart.txtPatient->text().trimmed().isEmpty())
            state.SkipWithError("the chart's header was not filled");
    }
    // This is read after the loop, so it includes the worklist and the open chart.
    state.counters["peak MB"] = bench_support::peakResidentMegabytes();
    state.counters["peak MB before"] = before;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WorklistAndChartPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen gives the widgets a display without showing them.
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen);
}
