// Opening the chart on a large hospital, for a patient with 200 requests and 500 charges: a
// patient opened from the worklist into the chart window, to the first paint of the filled
// header with the tabs enabled (target: under 15 ms at 1,000,000 patients); the first opening of
// a session, which creates the window; and the raw time of the statements an opening runs.

#include "support/BigDatabase.h"
#include "support/Screen.h"

#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <utility>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

// The large hospital with one busy admission: 200 requests to other departments, 500 bill
// lines, its diet, history and membership. Built once from the shared database.
QString chartDatabase(QString &idNum, QString &hospNum)
{
    idNum = bench_support::admissionNum(54321);
    const QString path = bench_support::derivedDatabase(QStringLiteral("chart-v3.db"), [&idNum](db::Database &d) {
        const QString patient =
            d.scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum}).toString();
        d.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 200) "
                      "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, "
                      "StationID, RequestDate, RecordStatus) SELECT printf('RB-%05d', i), ?, ?, "
                      "CASE i % 3 WHEN 0 THEN 'LB' WHEN 1 THEN 'XR' ELSE 'US' END, printf('L%03d', i % 13 + 1), 'KV', "
                      "datetime('2026-12-10 08:00:00', printf('+%d minutes', i * 7)), CASE WHEN i % 5 = 0 THEN '' "
                      "ELSE 'X' END FROM n"),
                  {idNum, patient});
        d.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 500) "
                      "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                      "Refnum, Amount, UserID) SELECT ?, datetime('2026-12-10 09:00:00', printf('+%d minutes', i * 5)), "
                      "CASE i % 4 WHEN 0 THEN 'LB' WHEN 1 THEN 'PH' WHEN 2 THEN 'CS' ELSE 'KV' END, 'D', "
                      "printf('I%04d', i), 1, printf('CB-%05d', i), 100 + i, 'ADMIN' FROM n"),
                  {idNum});
        d.execute(QStringLiteral("INSERT OR REPLACE INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, Membership, OkeyLab) "
                                 "VALUES (?, 'D01', 'NHI', 0)"),
                  {idNum});
        d.execute(QStringLiteral("INSERT OR REPLACE INTO PATIENT_DATA..tbPatientHistory (IDNum, ChiefComplaints, "
                                 "AdmittingDiagnosis, AdmittingImpression, HowAdmittedID) VALUES (?, 'CHEST PAIN', "
                                 "'CORONARY ARTERY DISEASE', 'R/O TRIPLE VESSEL DISEASE', '2')"),
                  {idNum});
    });
    auto probe = db::Database::open(path, false);
    hospNum = probe->scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum})
                  .toString();
    return path;
}

struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;
    QString idNum, hospNum;

    World()
    {
        const QString path = bench_support::onBackend(chartDatabase(idNum, hospNum));
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(path, false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
        QString mts;
        app->PatientSearch->InitConnection(mts, app->db());
        app->SelectedIDNum = idNum;
        app->PatientType = QStringLiteral("I");
    }
};

World &world() { return bench_support::world<World>(); }

// Opens the chart for the busy admission and waits until its filled window has been painted
// (the load's own paint); the seconds from `clock` to the end of that paint.
double openChart(chart::frmFinal *chart, const World &w, const QElapsedTimer &clock)
{
    bool loaded = false;
    const QMetaObject::Connection c =
        QObject::connect(chart, &chart::frmFinal::patientLoaded, chart, [&loaded] { loaded = true; });
    const double seconds =
        bench_support::secondsToPaintAfter(clock, chart, [&] { chart->OpenPatient(w.hospNum, w.idNum); }, loaded);
    QObject::disconnect(c);
    return seconds;
}

// One first opening: the window created, the busy admission opened into it and painted. Kept out
// of line so that a profiler (callgrind --toggle-collect) can count one opening.
[[gnu::noinline]] chart::frmFinal *openNewChart(const World &w, const QElapsedTimer &clock, double &seconds)
{
    auto *chart = new chart::frmFinal(*w.app);
    seconds = openChart(chart, w, clock);
    return chart;
}

void BM_OpenChartWindowToFirstPaint(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        double seconds = 0;
        chart::frmFinal *chart = openNewChart(w, clock, seconds);
        state.SetIterationTime(seconds);
        if (chart->txtPatient->text().trimmed().isEmpty())
            state.SkipWithError("the header was not filled");
        delete chart;
    }
}
BENCHMARK(BM_OpenChartWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// The statements of one opening, run raw.
void BM_OpenChartRaw(benchmark::State &state)
{
    World &w = world();
    std::vector<std::pair<QString, db::Params>> statements;
    {
        auto *chart = new chart::frmFinal(*w.app);
        bench_support::StatementRecorder recorder(w.app->db());
        QElapsedTimer clock;
        clock.start();
        openChart(chart, w, clock);
        statements = recorder.statements();
        delete chart;
    }
    for (auto _ : state)
        bench_support::replay(w.app->db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_OpenChartRaw)->Unit(benchmark::kMillisecond);

// Another patient opened into an open chart, to the first paint once it is loaded (the load's
// own repaint; nothing more is asked to paint); out of line like openNewChart.
[[gnu::noinline]] double reopenChart(chart::frmFinal *chart, const QString &hospNum, const QString &idNum,
                                     const QElapsedTimer &clock)
{
    bool loaded = false;
    const QMetaObject::Connection c =
        QObject::connect(chart, &chart::frmFinal::patientLoaded, chart, [&loaded] { loaded = true; });
    const double seconds =
        bench_support::secondsToPaintAfter(clock, chart, [&] { chart->OpenPatient(hospNum, idNum); }, loaded);
    QObject::disconnect(c);
    return seconds;
}

// One timed reopening; out of line so that a profiler can count the timed ones alone
// (callgrind --toggle-collect='*timedReopen*').
[[gnu::noinline]] double timedReopen(chart::frmFinal *chart, const QString &hospNum, const QString &idNum,
                                     const QElapsedTimer &clock)
{
    return reopenChart(chart, hospNum, idNum, clock);
}

// Another patient than the busy one: its hospital number and admission.
std::pair<QString, QString> otherPatient(World &w)
{
    const QString idNum = bench_support::admissionNum(12345);
    return {w.app->db()
                .scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum})
                .toString(),
            idNum};
}

// The worklist's road after the first opening: the chart window is there (created once per
// session) and another patient is opened into it, to the first paint of the filled header.
void BM_OpenPatientInChart(benchmark::State &state)
{
    World &w = world();
    auto *chart = new chart::frmFinal(*w.app);
    const auto [otherHosp, otherId] = otherPatient(w);
    // The window's first opening paints it whole and fills its caches: done before the timing,
    // so that every timed opening is one into a chart already on the screen.
    {
        QElapsedTimer clock;
        clock.start();
        reopenChart(chart, otherHosp, otherId, clock);
    }
    int i = 0;
    for (auto _ : state) {
        // The busy admission and another patient's in turn.
        const bool busy = i++ % 2 == 0;
        QElapsedTimer clock;
        clock.start();
        state.SetIterationTime(
            timedReopen(chart, busy ? w.hospNum : otherHosp, busy ? w.idNum : otherId, clock));
    }
    delete chart;
}
BENCHMARK(BM_OpenPatientInChart)->Unit(benchmark::kMillisecond)->UseManualTime();

// The busy admission alone: each timed reopening comes after another patient's (not timed), as
// from the worklist; under callgrind --toggle-collect='*timedReopen*' the busy ones alone count.
void BM_OpenBusyAdmissionInChart(benchmark::State &state)
{
    World &w = world();
    auto *chart = new chart::frmFinal(*w.app);
    const auto [otherHosp, otherId] = otherPatient(w);
    QElapsedTimer untimed;
    untimed.start();
    reopenChart(chart, w.hospNum, w.idNum, untimed); // glyphs and caches of the busy admission
    for (auto _ : state) {
        reopenChart(chart, otherHosp, otherId, untimed);
        QElapsedTimer clock;
        clock.start();
        state.SetIterationTime(timedReopen(chart, w.hospNum, w.idNum, clock));
    }
    delete chart;
}
BENCHMARK(BM_OpenBusyAdmissionInChart)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen,
                                        {{}, bench_support::closeWorld<World>});
}
