// Saving a late-charges slip of 50 rows (half stock items, half services) on the large
// hospital: the reference drawn from the counter, every row posted with the late-charges flag,
// all in one transaction; beside the raw time of its statements (run again in a transaction
// rolled back). Target: under 50 ms.

#include "support/SaveSetUp.h"

#include "receivables/ReceivableSave.h"
#include "support/Screen.h"

namespace {

receivables::ReceivableSlip slip(shell::AppState &app)
{
    receivables::ReceivableSlip s;
    s.hospNum = bench_support::hospNum(4242);
    s.idNum = bench_support::admissionNum(4242);
    s.room = QStringLiteral("W101");
    s.userId = QStringLiteral("ADMIN");
    s.serverDate = app.db().serverNow();
    s.lines = bench_support::fiftyChargeLines();
    s.packageItems = charging::emptyPackageItems();
    return s;
}

QString slipDatabase() { return bench_support::counterDatabase(QStringLiteral("receivable-save-v1.db"), 30000, 1); }

void BM_SaveFiftyRowLateChargeSlip(benchmark::State &state)
{
    bench_support::DepartmentProgram program(slipDatabase(), {.drugs = true});
    const receivables::ReceivableSlip s = slip(program.app);
    for (auto _ : state)
        benchmark::DoNotOptimize(receivables::SaveReceivableSlip(program.app, s));
}
BENCHMARK(BM_SaveFiftyRowLateChargeSlip)->Unit(benchmark::kMillisecond);

void BM_SaveFiftyRowLateChargeSlipRaw(benchmark::State &state)
{
    bench_support::DepartmentProgram program(slipDatabase(), {.drugs = true});
    const receivables::ReceivableSlip s = slip(program.app);
    const auto statements =
        bench_support::recordRolledBack(program.app.db(), [&] { receivables::SaveReceivableSlip(program.app, s); });
    for (auto _ : state)
        bench_support::replayRolledBack(program.app.db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_SaveFiftyRowLateChargeSlipRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
