// The receivable patient search on a large hospital: a last-name search returning 200 in-patient
// admissions, a third billed (blue), a third on cash basis (red), from the search to the first
// paint of the coloured list (target: under 100 ms); the whole list appended; and the raw time
// of the statements the search runs.

#include "support/BigDatabase.h"
#include "support/Screen.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "receivables/frmSearchRecievable.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

constexpr int kRows = 200;
const QString kLastName = QStringLiteral("RECEIVABLE");

// The large hospital with 200 patients named RECEIVABLE..., one admission each: every third
// billed, every third after that on cash basis. Built once from the shared database.
QString searchDatabase()
{
    return bench_support::derivedDatabase(QStringLiteral("receivable-search-v1.db"), [](db::Database &d) {
        d.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
                      "SELECT printf('R%07d', i), ? || char(65 + i % 26), 'FIRST' || i, 'MID', 'M', '1960-01-01' FROM n"),
                  {kRows, kLastName});
        d.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                      "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, RoomID, "
                      "AccountNum) SELECT printf('RA%07d', i), printf('R%07d', i), '2026-11-01 08:00:00', "
                      "'2026-11-09 10:00:00', CASE WHEN i % 3 = 0 THEN '2026-11-10 09:00:00' END, 'W101', "
                      "printf('R%07d', i) FROM n"),
                  {kRows});
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyKV) SELECT IDNum, "
                                 "CASE WHEN substr(IDNum, 3) % 3 = 1 THEN 0 ELSE 1 END FROM PATIENT_DATA..tbPatient "
                                 "WHERE IDNum LIKE 'RA%'"));
    });
}

struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;

    World()
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(searchDatabase()), false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
        QString mts;
        app->PatientSearch->InitConnection(mts, app->db());
    }
};

World &world() { return bench_support::world<World>(); }

// The dialog shown and painted once, the last name typed, In Patient chosen.
std::unique_ptr<receivables::frmSearchRecievable> shownDialog(World &w)
{
    auto dialog = std::make_unique<receivables::frmSearchRecievable>(*w.app);
    dialog->optPatientType[0]->setChecked(true);
    dialog->txtSearch[receivables::frmSearchRecievable::LastNameBox]->setText(kLastName);
    bench_support::waitForPaint(dialog->MSHFlexList->viewport(), [&dialog] { dialog->show(); });
    return dialog;
}

// From the search to the end of the first paint of the coloured list (the rows appended after
// the first screen are not counted).
void BM_ReceivableSearchFirstPaint(benchmark::State &state)
{
    World &w = world();
    auto dialog = shownDialog(w);
    receivables::frmSearchRecievable *shown = dialog.get();
    dialog->SearchReceivablePatients(); // warm: the first read of a connection loads its pages
    dialog->finishLoading();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        state.SetIterationTime(bench_support::secondsToPaint(clock, shown->MSHFlexList->viewport(),
                                                             [shown] { shown->SearchReceivablePatients(); }));
        state.PauseTiming();
        shown->finishLoading();
        state.ResumeTiming();
    }
    if (shown->MSHFlexList->Rows() - 1 != kRows)
        state.SkipWithError("the search did not return the 200 rows");
    state.counters["rows"] = shown->MSHFlexList->Rows() - 1;
}
BENCHMARK(BM_ReceivableSearchFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// The search with every row appended and painted.
void BM_ReceivableSearchWholeList(benchmark::State &state)
{
    World &w = world();
    auto dialog = shownDialog(w);
    receivables::frmSearchRecievable *shown = dialog.get();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        state.SetIterationTime(bench_support::secondsToPaint(clock, shown->MSHFlexList->viewport(), [shown] {
            shown->SearchReceivablePatients();
            shown->finishLoading();
        }));
    }
    state.counters["rows"] = shown->MSHFlexList->Rows() - 1;
}
BENCHMARK(BM_ReceivableSearchWholeList)->Unit(benchmark::kMillisecond)->UseManualTime();

// The statements of the whole search, run raw.
void BM_ReceivableSearchRaw(benchmark::State &state)
{
    World &w = world();
    auto dialog = shownDialog(w);
    std::vector<std::pair<QString, db::Params>> statements;
    {
        bench_support::StatementRecorder recorder(w.app->db());
        dialog->SearchReceivablePatients();
        dialog->finishLoading();
        statements = recorder.statements();
    }
    for (auto _ : state)
        bench_support::replay(w.app->db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_ReceivableSearchRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen,
                                        {{}, bench_support::closeWorld<World>});
}
