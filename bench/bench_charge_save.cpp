// Saving a charge slip of 50 rows (half stock items, half services) on the large hospital: the
// reference drawn from the counter, every row posted, all in one transaction. Target: under 50 ms.

#include "support/SaveSetUp.h"

#include "charging/ChargeSave.h"

namespace {

void BM_SaveFiftyRowSlip(benchmark::State &state)
{
    bench_support::SaveProgram program(bench_support::counterDatabase(QStringLiteral("charge-save-v1.db"), 20000, 1),
                                       {.parameters = true, .drugs = true});
    shell::AppState &app = program.app;

    charging::ChargeSlipEntry e;
    e.hospNum = bench_support::hospNum(4242);
    e.idNum = bench_support::admissionNum(4242);
    e.room = QStringLiteral("W101");
    e.patientType = charging::PatientTypeOf(e.idNum);
    e.postingDepartment = QStringLiteral("KV");
    e.userId = QStringLiteral("ADMIN");
    e.doctorCode = QStringLiteral("1001");
    e.doctorName = QStringLiteral("REYES ,ANTONIO");
    e.serverDate = app.db().serverNow();
    e.lines = bench_support::fiftyChargeLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(charging::SaveChargeSlip(app, e));
}
BENCHMARK(BM_SaveFiftyRowSlip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
