// The department worklist and the hospital patient list on a large hospital, from opening the
// window to the first paint of its filled grid (target: under 50 ms at 1,000,000 patients, with
// many and with few active registrations); the whole list loading with the longest turn of the
// event loop meanwhile (target: under 50 ms); and, beside each, the raw time of the statements
// the first screen runs. The hospital is the generated one (see bench/README.md); the few-active
// case is the same hospital with 100 active registrations.

#include "support/BigDatabase.h"
#include "support/Screen.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmSearch.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using bench_support::SilentUi;

constexpr int kFewActive = 100;

struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;

    explicit World(const bench_support::Hospital &h)
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(bench_support::bigDatabase(h)), false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
        QString mts;
        app->PatientSearch->InitConnection(mts, app->db());
    }
};

// The generated hospitals, closed before the application ends.
std::map<bool, std::unique_ptr<World>> &worlds()
{
    static std::map<bool, std::unique_ptr<World>> all;
    return all;
}

// The generated hospital (few = true: with only a hundred active registrations).
World &world(bool few)
{
    auto &w = worlds()[few];
    if (!w) {
        const bench_support::Hospital h = bench_support::hospital();
        w = std::make_unique<World>(few ? bench_support::withActive(h, kFewActive) : h);
    }
    return *w;
}

// One window opened and painted, untimed: the first paint of a process loads its fonts and the
// first read of a connection its pages, once per program run (bench_startup_window counts that),
// so a single timed iteration on the large hospital would measure them instead of the window.
template <class Window>
void warmUp(World &w)
{
    Window window(*w.app);
    bench_support::waitForPaint(window.mshflexList->viewport(), [&window] { window.show(); });
}

// Opening the window to the end of the first paint of its first screen of rows (the batches that
// follow it are not counted).
template <class Window>
void firstPaint(benchmark::State &state, bool few)
{
    World &w = world(few);
    warmUp<Window>(w);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<Window>(*w.app);
        Window *shown = window.get();
        const double seconds = bench_support::secondsToPaint(clock, window->mshflexList->viewport(),
                                                             [shown] { shown->show(); });
        state.SetIterationTime(seconds);
        window.reset();
    }
}

// The statements of the first screen, run raw.
template <class Window>
void firstScreenRaw(benchmark::State &state, bool few)
{
    World &w = world(few);
    std::vector<std::pair<QString, db::Params>> statements;
    {
        bench_support::StatementRecorder recorder(w.app->db());
        Window window(*w.app);
        statements = recorder.statements();
    }
    for (auto _ : state)
        bench_support::replay(w.app->db(), statements);
    state.counters["statements"] = double(statements.size());
}

// The whole list, shown, loading from the event loop: the time and the longest turn. Three runs.
template <class Window>
void wholeList(benchmark::State &state, bool few)
{
    World &w = world(few);
    warmUp<Window>(w);
    bench_support::Turns longest;
    int rows = 0;
    for (auto _ : state) {
        auto window = std::make_unique<Window>(*w.app);
        window->show();
        Window *shown = window.get();
        const bench_support::Turns turns = bench_support::longestTurnUntil([shown] { return !shown->loading(); });
        longest.longest = std::max(longest.longest, turns.longest);
        longest.longestCpu = std::max(longest.longestCpu, turns.longestCpu);
        longest.p99 = std::max(longest.p99, turns.p99);
        rows = window->mshflexList->Rows() - 1;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["longest turn ms"] = longest.longest;
    state.counters["longest turn cpu ms"] = longest.longestCpu;
    state.counters["p99 turn ms"] = longest.p99;
}

using registration::frmCorvanePatients;
using registration::frmSearch;

void BM_WorklistFirstPaint(benchmark::State &state) { firstPaint<frmCorvanePatients>(state, false); }
BENCHMARK(BM_WorklistFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_WorklistFirstScreenRaw(benchmark::State &state) { firstScreenRaw<frmCorvanePatients>(state, false); }
BENCHMARK(BM_WorklistFirstScreenRaw)->Unit(benchmark::kMillisecond);
void BM_WorklistFewActiveFirstPaint(benchmark::State &state) { firstPaint<frmCorvanePatients>(state, true); }
BENCHMARK(BM_WorklistFewActiveFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_WorklistFewActiveFirstScreenRaw(benchmark::State &state) { firstScreenRaw<frmCorvanePatients>(state, true); }
BENCHMARK(BM_WorklistFewActiveFirstScreenRaw)->Unit(benchmark::kMillisecond);
void BM_WorklistWholeList(benchmark::State &state) { wholeList<frmCorvanePatients>(state, false); }
BENCHMARK(BM_WorklistWholeList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorklistSearchByLastName(benchmark::State &state)
{
    World &w = world(false);
    frmCorvanePatients window(*w.app);
    window.txtSearch[0]->setText(QStringLiteral("LAST12"));
    for (auto _ : state) {
        window.Search();
        window.finishLoading();
    }
    state.counters["rows"] = window.mshflexList->Rows() - 1;
}
BENCHMARK(BM_WorklistSearchByLastName)->Unit(benchmark::kMillisecond);

void BM_PatientListFirstPaint(benchmark::State &state) { firstPaint<frmSearch>(state, false); }
BENCHMARK(BM_PatientListFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_PatientListFirstScreenRaw(benchmark::State &state) { firstScreenRaw<frmSearch>(state, false); }
BENCHMARK(BM_PatientListFirstScreenRaw)->Unit(benchmark::kMillisecond);
void BM_PatientListWholeList(benchmark::State &state) { wholeList<frmSearch>(state, false); }
BENCHMARK(BM_PatientListWholeList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PatientListByHospitalNumber(benchmark::State &state)
{
    World &w = world(false);
    frmSearch window(*w.app);
    int i = 0;
    for (auto _ : state) {
        window.txtSearch[1]->setText(bench_support::hospNum(i++ * 7919));
        window.Search();
    }
}
BENCHMARK(BM_PatientListByHospitalNumber)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen,
                                        {{}, [] { worlds().clear(); }});
}
