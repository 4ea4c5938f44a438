// Opening the chart on a large hospital: from the worklist's opening (a new chart window, the
// two numbers written) to the header filled and the tabs enabled, for a patient with 200
// requests and 500 charges. Target: under 150 ms.

#include "support/BigDatabase.h"

#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "support/SilentUi.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::SilentUi;

// The large hospital with one busy admission: 200 requests to other departments, 500 bill
// lines, its diet, history and membership. Built once from the shared database.
QString chartDatabase(QString &idNum, QString &hospNum)
{
    idNum = bench_support::admissionNum(54321);
    const QString base = bench_support::bigDatabase();
    const QString path = QFileInfo(base).absolutePath() + QStringLiteral("/corvane-bench-chart-v2.db");
    {
        auto probe = db::Database::open(base, false);
        hospNum = probe->scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum})
                      .toString();
    }
    if (QFileInfo::exists(path) && QFileInfo(path).lastModified() >= QFileInfo(base).lastModified())
        return path;
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::copy(base, partial);
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto d = db::Database::open(partial, false);
        // A shared database generated before the chart's history and visit columns existed.
        const char *columns[][2] = {{"PATIENT_DATA_tbPatientHistory", "AdmittingDiagnosis"},
                                    {"PATIENT_DATA_tbPatientHistory", "AdmittingImpression"},
                                    {"PATIENT_DATA_tbPatientHistory", "FinalDiagnosis"},
                                    {"PATIENT_DATA_tbPatientHistory", "Procedures"},
                                    {"PATIENT_DATA_tbPatientHistory", "HowAdmittedID"},
                                    {"PATIENT_DATA_tbOutpatientHistory", "HowAdmittedID"},
                                    {"PATIENT_DATA_tbOutpatientHistory", "Diagnosis1"},
                                    {"PATIENT_DATA_tbOutPatient", "DoctorID2"},
                                    {"PATIENT_DATA_tbOutPatient", "DoctorID3"}};
        for (const auto &[table, column] : columns) {
            const QString t = QString::fromLatin1(table), c = QString::fromLatin1(column);
            if (d->scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"), {t, c}).toInt() == 0)
                d->execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(t, c)); // names from code only
        }
        db::Transaction tx(*d);
        d->execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 200) "
                       "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, "
                       "StationID, RequestDate, RecordStatus) SELECT printf('RB-%05d', i), ?, ?, "
                       "CASE i % 3 WHEN 0 THEN 'LB' WHEN 1 THEN 'XR' ELSE 'US' END, printf('L%03d', i % 13 + 1), 'KV', "
                       "datetime('2026-12-10 08:00:00', printf('+%d minutes', i * 7)), CASE WHEN i % 5 = 0 THEN '' "
                       "ELSE 'X' END FROM n"),
                   {idNum, hospNum});
        d->execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 500) "
                       "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                       "Refnum, Amount, UserID) SELECT ?, datetime('2026-12-10 09:00:00', printf('+%d minutes', i * 5)), "
                       "CASE i % 4 WHEN 0 THEN 'LB' WHEN 1 THEN 'PH' WHEN 2 THEN 'CS' ELSE 'KV' END, 'D', "
                       "printf('I%04d', i), 1, printf('CB-%05d', i), 100 + i, 'ADMIN' FROM n"),
                   {idNum});
        d->execute(QStringLiteral("INSERT OR REPLACE INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, Membership, OkeyLab) "
                                  "VALUES (?, 'D01', 'NHI', 0)"),
                   {idNum});
        d->execute(QStringLiteral("INSERT OR REPLACE INTO PATIENT_DATA..tbPatientHistory (IDNum, ChiefComplaints, "
                                  "AdmittingDiagnosis, AdmittingImpression, HowAdmittedID) VALUES (?, 'CHEST PAIN', "
                                  "'CORONARY ARTERY DISEASE', 'R/O TRIPLE VESSEL DISEASE', '2')"),
                   {idNum});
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

World &world()
{
    static World w;
    return w;
}

void BM_OpenChartToFilledHeader(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        auto *chart = new chart::frmFinal(*w.app);
        QEventLoop loop;
        QObject::connect(chart, &chart::frmFinal::patientLoaded, &loop, &QEventLoop::quit);
        chart->OpenPatient(w.hospNum, w.idNum);
        loop.exec();
        if (chart->txtPatient->text().trimmed().isEmpty())
            state.SkipWithError("the header was not filled");
        state.PauseTiming();
        delete chart;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChartToFilledHeader)->Unit(benchmark::kMillisecond);

// F5 on an open chart: the patient loaded again.
void BM_ReloadOpenChart(benchmark::State &state)
{
    World &w = world();
    auto *chart = new chart::frmFinal(*w.app);
    QEventLoop loop;
    QObject::connect(chart, &chart::frmFinal::patientLoaded, &loop, &QEventLoop::quit);
    chart->OpenPatient(w.hospNum, w.idNum);
    loop.exec();
    for (auto _ : state) {
        chart->OpenPatient(w.hospNum, w.idNum);
        loop.exec();
    }
    delete chart;
}
BENCHMARK(BM_ReloadOpenChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
