// The department worklist and the hospital patient list on a large hospital: the time from
// opening the window to its first screen of rows (target: under 100 ms), and to the whole list.
// The department has registered one admission or visit in thirty of the big database's
// 300,000 (10,000 active), the rest discharged from the department.

#include "support/BigDatabase.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmSearch.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "support/SilentUi.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

QString worklistDatabase()
{
    const QString base = bench_support::bigDatabase();
    const QString path = QFileInfo(base).absolutePath() + QStringLiteral("/corvane-bench-worklist-v1.db");
    if (QFileInfo::exists(path) && QFileInfo(path).lastModified() >= QFileInfo(base).lastModified())
        return path;
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::copy(base, partial);
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto d = db::Database::open(partial, false);
        bool hasNote = false;
        db::RowSet cols = d->query(QStringLiteral("PRAGMA table_info(CLINICAL_AREA_tbKVPatient)"));
        while (cols.next())
            hasNote = hasNote || cols.text(QStringLiteral("name")) == QLatin1String("CashBasisNote");
        if (!hasNote)
            d->execute(QStringLiteral("ALTER TABLE CLINICAL_AREA_tbKVPatient ADD COLUMN CashBasisNote TEXT"));
        db::Transaction tx(*d);
        const QString insert = QStringLiteral(
            "INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus, DateRegistered, "
            "DateDischarged, CashBasisNote) "
            "SELECT printf('%s%07d', ?, rowid), HospNum, IDNum, CASE WHEN rowid % 30 = 0 THEN 'X' ELSE 'D' END, AdmDate, "
            "CASE WHEN rowid % 30 = 0 THEN NULL ELSE AdmDate END, "
            "CASE WHEN rowid % 60 = 0 THEN 'PAY THE DEPOSIT FIRST.' END FROM @TABLE");
        d->execute(QString(insert).replace(QStringLiteral("@TABLE"), QStringLiteral("PATIENT_DATA..tbPatient")), {QStringLiteral("I")});
        d->execute(QString(insert).replace(QStringLiteral("@TABLE"), QStringLiteral("PATIENT_DATA..tbOutPatient")),
                   {QStringLiteral("O")});
        tx.commit();
        d->execute(QStringLiteral("ANALYZE"));
        d->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(path);
    QFile::remove(partial + QStringLiteral("-wal"));
    QFile::remove(partial + QStringLiteral("-shm"));
    QFile::rename(partial, path);
    return path;
}

struct World {
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;

    World()
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(worklistDatabase()), false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
        QString mts;
        app->PatientSearch->InitConnection(mts, app->db());
    }
};

World &world()
{
    static World w;
    return w;
}

// Opening the window: the first screen of rows is shown when the constructor returns.
template <class Window>
void openFirstScreen(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        Window window(*w.app);
        benchmark::DoNotOptimize(window.mshflexList->Rows());
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

template <class Window>
void openWholeList(benchmark::State &state)
{
    World &w = world();
    int rows = 0;
    for (auto _ : state) {
        Window window(*w.app);
        window.finishLoading();
        rows = window.mshflexList->Rows() - 1;
    }
    state.counters["rows"] = rows;
}

void BM_WorklistFirstScreen(benchmark::State &state) { openFirstScreen<registration::frmCorvanePatients>(state); }
BENCHMARK(BM_WorklistFirstScreen)->Unit(benchmark::kMillisecond);

void BM_WorklistWholeList(benchmark::State &state) { openWholeList<registration::frmCorvanePatients>(state); }
BENCHMARK(BM_WorklistWholeList)->Unit(benchmark::kMillisecond);

void BM_WorklistSearchByLastName(benchmark::State &state)
{
    World &w = world();
    registration::frmCorvanePatients window(*w.app);
    window.txtSearch[0]->setText(QStringLiteral("LAST12"));
    for (auto _ : state) {
        window.Search();
        window.finishLoading();
    }
    state.counters["rows"] = window.mshflexList->Rows() - 1;
}
BENCHMARK(BM_WorklistSearchByLastName)->Unit(benchmark::kMillisecond);

void BM_PatientListFirstScreen(benchmark::State &state) { openFirstScreen<registration::frmSearch>(state); }
BENCHMARK(BM_PatientListFirstScreen)->Unit(benchmark::kMillisecond);

void BM_PatientListWholeList(benchmark::State &state) { openWholeList<registration::frmSearch>(state); }
BENCHMARK(BM_PatientListWholeList)->Unit(benchmark::kMillisecond);

void BM_PatientListByHospitalNumber(benchmark::State &state)
{
    World &w = world();
    registration::frmSearch window(*w.app);
    int i = 0;
    for (auto _ : state) {
        window.txtSearch[1]->setText(bench_support::hospNum(i++ * 7919));
        window.Search();
    }
}
BENCHMARK(BM_PatientListByHospitalNumber)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
