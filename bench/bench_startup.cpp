// Start-up work on a large hospital: open the database, load the hospital settings and the
// department parameters, and validate a patient and an admission (target: under 50 ms); and the
// validation of a patient and an admission alone, as every worklist click runs it (target: under
// 60 µs), beside the raw time of its statements.

#include "support/BigDatabase.h"
#include "support/Screen.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QFile>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

void BM_StartupWork(benchmark::State &state)
{
    const QString path = bench_support::onBackend(bench_support::bigDatabase());
    SilentUi silent;
    int i = 0;
    for (auto _ : state) {
        shell::AppState app(silent, db::Settings());
        app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
        app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app.CurrentUser->UseConnection(db::Database::open(path, false));
        app.CurrentUser->SignInAs(QStringLiteral("ADMIN"));
        app.GetServerDate();
        app.LoadHospitalSettings();
        app.PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app.componentEnv());
        QString mts = app.MTSServerName;
        app.PatientSearch->InitConnection(mts, app.db());
        const bool found = app.PatientSearch->ValidatePatient(bench_support::hospNum(i * 7919)) &&
                           app.PatientSearch->ValidateAdmission(bench_support::admissionNum(i * 7919));
        if (!found)
            state.SkipWithError("generated patient not found");
        ++i;
    }
}
BENCHMARK(BM_StartupWork)->Unit(benchmark::kMillisecond);

// One signed-in program on the large database.
struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;

    World()
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(bench_support::bigDatabase()), false));
        app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
        QString mts;
        app->PatientSearch->InitConnection(mts, app->db());
    }
};

World &world() { return bench_support::world<World>(); }

// The read calls the process has made (/proc/self/io): each page SQLite takes from the file
// instead of its own cache is one, so the validations' page reads show beside their time.
double readCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (io.open(QIODevice::ReadOnly))
        for (const QByteArray &line : io.readAll().split('\n'))
            if (line.startsWith("syscr:"))
                return line.mid(6).trimmed().toDouble();
    return 0;
}

// Reports the read calls per iteration of the run since `before`.
void reportReads(benchmark::State &state, double before)
{
    if (state.iterations() > 0)
        state.counters["file reads"] = (readCalls() - before) / double(state.iterations());
}

// The raw replays cycle through the statements of this many patients: more than the connection's
// cache holds, so that the replay reads its pages from the file as the timed walk over every
// patient does, and the two figures compare the same work.
constexpr int kReplayedPatients = 16384;

bool validate(shell::AppState &app, int i)
{
    return app.PatientSearch->ValidatePatient(bench_support::hospNum(i * 7919)) &&
           app.PatientSearch->ValidateAdmission(bench_support::admissionNum(i * 7919));
}

void BM_ValidatePatientAndAdmission(benchmark::State &state)
{
    World &w = world();
    int i = 0;
    const double reads = readCalls();
    for (auto _ : state)
        if (!validate(*w.app, i++))
            state.SkipWithError("generated patient not found");
    reportReads(state, reads);
}
BENCHMARK(BM_ValidatePatientAndAdmission)->Unit(benchmark::kMicrosecond);

void BM_ValidatePatientAndAdmissionRaw(benchmark::State &state)
{
    World &w = world();
    std::vector<std::vector<std::pair<QString, db::Params>>> runs;
    for (int i = 0; i < kReplayedPatients; ++i) {
        bench_support::StatementRecorder recorder(w.app->db());
        validate(*w.app, i);
        runs.push_back(recorder.statements());
    }
    size_t i = 0;
    const double reads = readCalls();
    for (auto _ : state)
        bench_support::replay(w.app->db(), runs[i++ % runs.size()]);
    reportReads(state, reads);
    state.counters["statements"] = double(runs.front().size());
}
BENCHMARK(BM_ValidatePatientAndAdmissionRaw)->Unit(benchmark::kMicrosecond);

// The chart's and the patient list's road: a patient and one of its own admissions, in one
// statement (admission 3p is patient p's).
bool validateTogether(shell::AppState &app, int i)
{
    const int p = int((qint64(i) * 7919) % bench_support::hospital().patients);
    const auto found = app.PatientSearch->ValidatePatientAndAdmission(bench_support::hospNum(p),
                                                                      bench_support::admissionNum(3 * p));
    return found.patient && found.admission;
}

void BM_ValidateTogether(benchmark::State &state)
{
    World &w = world();
    int i = 0;
    const double reads = readCalls();
    for (auto _ : state)
        if (!validateTogether(*w.app, i++))
            state.SkipWithError("generated patient not found");
    reportReads(state, reads);
}
BENCHMARK(BM_ValidateTogether)->Unit(benchmark::kMicrosecond);

void BM_ValidateTogetherRaw(benchmark::State &state)
{
    World &w = world();
    std::vector<std::vector<std::pair<QString, db::Params>>> runs;
    for (int i = 0; i < kReplayedPatients; ++i) {
        bench_support::StatementRecorder recorder(w.app->db());
        validateTogether(*w.app, i);
        runs.push_back(recorder.statements());
    }
    size_t i = 0;
    const double reads = readCalls();
    for (auto _ : state)
        bench_support::replay(w.app->db(), runs[i++ % runs.size()]);
    reportReads(state, reads);
    state.counters["statements"] = double(runs.front().size());
}
BENCHMARK(BM_ValidateTogetherRaw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::None,
                                        {{}, bench_support::closeWorld<World>});
}
