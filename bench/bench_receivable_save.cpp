// Saving a late-charges slip of 50 rows (half stock items, half services) on the large
// hospital: the reference drawn from the counter, every row posted with the late-charges flag,
// all in one transaction. Target: under 50 ms.

#include "support/SaveSetUp.h"

#include "receivables/ReceivableSave.h"

namespace {

void BM_SaveFiftyRowLateChargeSlip(benchmark::State &state)
{
    bench_support::SaveProgram program(
        bench_support::counterDatabase(QStringLiteral("receivable-save-v1.db"), 30000, 1), {.drugs = true});
    shell::AppState &app = program.app;

    receivables::ReceivableSlip s;
    s.hospNum = bench_support::hospNum(4242);
    s.idNum = bench_support::admissionNum(4242);
    s.room = QStringLiteral("W101");
    s.userId = QStringLiteral("ADMIN");
    s.serverDate = app.db().serverNow();
    s.lines = bench_support::fiftyChargeLines();
    s.packageItems = charging::emptyPackageItems();
    for (auto _ : state)
        benchmark::DoNotOptimize(receivables::SaveReceivableSlip(app, s));
}
BENCHMARK(BM_SaveFiftyRowLateChargeSlip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
