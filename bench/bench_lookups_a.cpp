// The most used patient, account, exam and request look-ups on a large hospital: the request
// poll, the billing gate, the two request gates every requested examination passes, the
// department registration check and the price letter. Target: under 100 µs each.

#include "support/BigDatabase.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QDir>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>


namespace {

using bench_support::SilentUi;

// The large hospital (with its department registrations) and a request history of its size:
// three requests per admission (nearly all processed), clearances, and a build file of 2,000
// laboratory examinations. Built once from the shared database.
QString lookupDatabase()
{
    // The lambda seeds the copy with four bulk statements: the request history, the discharge
    // clearances, the examination build file and the special-rate flags.
    return bench_support::derivedDatabase(QStringLiteral("lookups-a-v2.db"), [](db::Database &d) {
        // The cross join with k = 0, 1 and 2 gives each admission three requests (k 0 LB, k 1 XR,
        // k 2 KV, and only k 2 sent from station 2F), with items L000 to L039 from (rowid + k) %
        // 40. Each is requested an hour after admission and processed two hours later.
        // RecordStatus is left empty only when (rowid + k) % 997 is 0; for example, rowid 997 with
        // k 0.
        d.execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, StationID, "
            "RequestDate, RecordStatus, ProcessBy, ProcessDate) "
            "SELECT printf('R%s-%d', P.IDNum, k), P.IDNum, P.HospNum, "
            "CASE k WHEN 0 THEN 'LB' WHEN 1 THEN 'XR' ELSE 'KV' END, printf('L%03d', (P.rowid + k) % 40), "
            "CASE k WHEN 2 THEN '2F' ELSE 'KV' END, datetime(P.AdmDate, '+1 hour'), "
            "CASE WHEN (P.rowid + k) % 997 = 0 THEN '' ELSE 'X' END, 'LAB01', datetime(P.AdmDate, '+3 hours') "
            "FROM PATIENT_DATA..tbPatient P, (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2)"));
        // Only discharged admissions, where DcrDate is set, are cleared, each by LB, KV and PH on
        // its discharge date.
        d.execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) "
            "SELECT IDNum, D.Code, DcrDate, 'ADMIN' FROM PATIENT_DATA..tbPatient, "
            "(SELECT 'LB' AS Code UNION ALL SELECT 'KV' UNION ALL SELECT 'PH') D WHERE DcrDate IS NOT NULL"));
        // The counter runs from 100 up to 2099, giving 2,000 examinations T0100 to T2099, all in
        // section CHE.
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 2100) "
            "INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, LabSectionID, Stat, Isprocedure, Openquantity, MaxQty) "
            "SELECT printf('T%04d', i), 'EXAMINATION ' || i, 'CHE', '', 0, 0, 1 FROM n"));
        // Every tenth patient row, by rowid, gets the special-rate flag.
        d.execute(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbPatientSpecialRate (IDNum, isSpecial) "
            "SELECT IDNum, '1' FROM PATIENT_DATA..tbPatient WHERE rowid % 10 = 0"));
    });
}

// One signed-in program over the large database, with admissions and patients to ask about.
struct World {
    // Declared before app, so it is constructed first and destroyed after it.
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;
    std::vector<QString> admissions;
    std::vector<QString> patients;

    World()
    {
        // The connection and department code are in place before LoadHospitalSettings runs.
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(lookupDatabase()), false));
        app->DepartmentCode = QStringLiteral("KV");
        app->LoadHospitalSettings();
        // Every 97th patient row, at most 1,024, forms the sample that the look-ups walk.
        db::RowSet rs = app->db().query(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbPatient "
                                                       "WHERE rowid % 97 = 0 LIMIT 1024"));
        // Each row is pushed to both vectors, so one index names one patient's admission and
        // hospital number.
        while (rs.next()) {
            admissions.push_back(rs.text(QStringLiteral("IDNum")));
            patients.push_back(rs.text(QStringLiteral("HospNum")));
        }
    }
    // The index wraps with the modulo, so a benchmark can count past the sample; with 1,024 rows,
    // call 1,030 reads row 6. At least one row must have been sampled.
    const QString &admission(size_t i) const { return admissions[i % admissions.size()]; }
    const QString &patient(size_t i) const { return patients[i % patients.size()]; }
};

// A function-local static, built on the first call and shared by every benchmark in this file.
World &world()
{
    static World w;
    return w;
}

// The poll takes only the program state, so every iteration asks the same question.
void BM_HasPendingRequests(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::HasPendingRequests(*w.app));
}
BENCHMARK(BM_HasPendingRequests)->Unit(benchmark::kMicrosecond);

void BM_IsDepartmentCleared(benchmark::State &state)
{
    World &w = world();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::IsDepartmentCleared(*w.app, w.admission(i++), QStringLiteral("KV")));
}
BENCHMARK(BM_IsDepartmentCleared)->Unit(benchmark::kMicrosecond);

// L001 under LB is one of the item codes the seeded history uses.
void BM_CheckExamPending(benchmark::State &state)
{
    World &w = world();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::CheckExamPending(*w.app, w.admission(i++), QStringLiteral("L001"),
                                                         QStringLiteral("LB")));
}
BENCHMARK(BM_CheckExamPending)->Unit(benchmark::kMicrosecond);

void BM_CheckRequestProcessedToday(benchmark::State &state)
{
    World &w = world();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::CheckRequestProcessedToday(*w.app, w.admission(i++), QStringLiteral("L001"),
                                                                   QStringLiteral("LB")));
}
BENCHMARK(BM_CheckRequestProcessedToday)->Unit(benchmark::kMicrosecond);

void BM_IsKVPatientActive(benchmark::State &state)
{
    World &w = world();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::IsKVPatientActive(*w.app, w.patient(i++)));
}
BENCHMARK(BM_IsKVPatientActive)->Unit(benchmark::kMicrosecond);

// A sampled admission also carries the special-rate flag only when its rowid is a multiple of 970
// (97 × 10), which is about one in ten of the sample.
void BM_GetPatientRateType(benchmark::State &state)
{
    World &w = world();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::GetPatientRateType(*w.app, w.admission(i++), QStringLiteral("I"),
                                                           QStringLiteral("P301")));
}
BENCHMARK(BM_GetPatientRateType)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
