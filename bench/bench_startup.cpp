// Start-up work on a large hospital: open the database, load the hospital settings and the
// department parameters, and validate a patient and an admission.

#include "support/BigDatabase.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QCoreApplication>

#include "support/SilentUi.h"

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
