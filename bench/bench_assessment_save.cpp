// Saving a cash assessment of 50 rows (services, with every fifth an oxygen row with its tank
// reading) on the large hospital: the number drawn from the counter, every row posted, all in
// one transaction; beside the raw time of its statements (run again in a transaction rolled
// back). Target: under 50 ms.

#include "support/SaveSetUp.h"

#include "assessments/AssessmentSave.h"
#include "support/Screen.h"

namespace {

assessments::AssessmentEntry assessment(shell::AppState &app)
{
    assessments::AssessmentEntry e;
    e.hospNum = bench_support::hospNum(4242);
    e.idNum = bench_support::admissionNum(4242);
    e.patient = QStringLiteral("BENCH, PATIENT");
    e.userId = QStringLiteral("ADMIN");
    e.employeeId = QStringLiteral("ADMIN");
    e.serverDate = app.db().serverNow();
    for (int i = 0; i < 50; ++i) {
        assessments::AssessmentLine l;
        const bool oxygen = i % 5 == 4;
        l.department = oxygen ? QStringLiteral("OX") : QStringLiteral("KV");
        l.itemCode = oxygen ? QStringLiteral("OX001") : QStringLiteral("KV%1").arg(1 + i % 8, 3, 10, QLatin1Char('0'));
        l.quantity = QStringLiteral("1");
        l.amount = QStringLiteral("250");
        if (oxygen) {
            l.oxygenFlag = QStringLiteral("1");
            l.startReading = QStringLiteral("2000");
            l.endReading = QStringLiteral("1800");
            l.tankNumber = QStringLiteral("12/5");
        }
        l.complete = true;
        e.lines.push_back(l);
    }
    return e;
}

QString assessmentDatabase()
{
    return bench_support::counterDatabase(QStringLiteral("assessment-save-v1.db"), 20000, 5000);
}

void BM_SaveFiftyRowAssessment(benchmark::State &state)
{
    bench_support::DepartmentProgram program(assessmentDatabase(), {});
    const assessments::AssessmentEntry e = assessment(program.app);
    for (auto _ : state)
        benchmark::DoNotOptimize(assessments::SaveAssessment(program.app, e));
}
BENCHMARK(BM_SaveFiftyRowAssessment)->Unit(benchmark::kMillisecond);

void BM_SaveFiftyRowAssessmentRaw(benchmark::State &state)
{
    bench_support::DepartmentProgram program(assessmentDatabase(), {});
    const assessments::AssessmentEntry e = assessment(program.app);
    const auto statements =
        bench_support::recordRolledBack(program.app.db(), [&] { assessments::SaveAssessment(program.app, e); });
    for (auto _ : state)
        bench_support::replayRolledBack(program.app.db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_SaveFiftyRowAssessmentRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
