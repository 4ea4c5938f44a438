// The main window's two polls on a large hospital: the pending-request poll (every 10 s) and
// the discharge-notice poll (every 60 s), each run through the window's own handler.
// Target: under 2 ms each, so that a poll never shows.

#include "support/BigDatabase.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QPushButton>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

// The large hospital with 1,000,000 request rows (nearly all processed; a few still pending for
// the department) and a discharge notice for every admission (nearly all closed; a few in
// force, half of them cleared by the department). Built once from the shared database.
QString pollDatabase()
{
    return bench_support::derivedDatabase(QStringLiteral("polls-v2.db"), [](db::Database &d) {
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 1000000) "
            "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, StationID, "
            "RequestDate, RecordStatus, ProcessBy, ProcessDate) "
            "SELECT printf('BR%07d', i), printf('B%06d', i % 300000), printf('H%06d', i % 100000), "
            "CASE i % 4 WHEN 0 THEN 'LB' WHEN 1 THEN 'XR' WHEN 2 THEN 'KV' ELSE 'PH' END, printf('L%03d', i % 40), "
            "'2F', '2026-12-01 08:00:00', CASE WHEN i % 50000 = 2 THEN '' ELSE 'X' END, 'LAB01', "
            "'2026-12-01 09:00:00' FROM n"));
        d.execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, NoticeDate) "
            "SELECT IDNum, HospNum, RoomID, CASE WHEN rowid % 5000 = 0 THEN 'F' ELSE 'D' END, AdmDate "
            "FROM PATIENT_DATA..tbPatient"));
        d.execute(QStringLiteral(
            "INSERT OR IGNORE INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) "
            "SELECT IDNum, 'KV', CASE WHEN rowid % 2 = 0 THEN AdmDate END, 'ADMIN' FROM PATIENT_DATA..tbPatient"));
    });
}

struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;
    std::unique_ptr<shell::mdiCorvaneMenu> window;

    World()
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(pollDatabase()), false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        window = std::make_unique<shell::mdiCorvaneMenu>(*app);
    }
};

World &world()
{
    static World w;
    return w;
}

void BM_RequestPoll(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state)
        w.window->RequestPoll();
    if (w.window->cmdRequests->isHidden() || w.window->requestPollFailing())
        state.SkipWithError("the pending requests were not found");
}
BENCHMARK(BM_RequestPoll)->Unit(benchmark::kMicrosecond);

void BM_NoticePoll(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state)
        w.window->NoticePoll();
    if (w.window->noticePollFailing())
        state.SkipWithError("the notice poll failed");
}
BENCHMARK(BM_NoticePoll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen,
                                        {{}, [] { world().window.reset(); }});
}
