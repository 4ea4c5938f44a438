// Saving a charge slip of 50 rows (half stock items, half services) on the large hospital: the
// reference drawn from the counter, every row posted, all in one transaction; beside the raw time
// of its statements (run again in a transaction rolled back). Target: under 50 ms.

#include "support/SaveSetUp.h"

#include "charging/ChargeSave.h"
#include "support/Screen.h"

namespace {

charging::ChargeSlipEntry slip(shell::AppState &app)
{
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
    return e;
}

QString slipDatabase() { return bench_support::counterDatabase(QStringLiteral("charge-save-v1.db"), 20000, 1); }

void BM_SaveFiftyRowSlip(benchmark::State &state)
{
    bench_support::DepartmentProgram program(slipDatabase(), {.parameters = true, .drugs = true});
    const charging::ChargeSlipEntry e = slip(program.app);
    for (auto _ : state)
        benchmark::DoNotOptimize(charging::SaveChargeSlip(program.app, e));
}
BENCHMARK(BM_SaveFiftyRowSlip)->Unit(benchmark::kMillisecond);

void BM_SaveFiftyRowSlipRaw(benchmark::State &state)
{
    bench_support::DepartmentProgram program(slipDatabase(), {.parameters = true, .drugs = true});
    const charging::ChargeSlipEntry e = slip(program.app);
    const auto statements =
        bench_support::recordRolledBack(program.app.db(), [&] { charging::SaveChargeSlip(program.app, e); });
    for (auto _ : state)
        bench_support::replayRolledBack(program.app.db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_SaveFiftyRowSlipRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
