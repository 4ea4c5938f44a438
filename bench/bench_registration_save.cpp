// Registering a patient's admission in the department on the large hospital: the department
// number drawn as the largest one plus one, the patient's master records and the admission's
// history written, the registration recorded, in one transaction; beside the raw time of its
// statements (run again in a transaction rolled back). Target: under 50 ms.

#include "support/BigDatabase.h"
#include "support/Program.h"
#include "support/Run.h"
#include "support/Screen.h"

#include "db/Database.h"
#include "registration/RegistrationSave.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"

#include <benchmark/benchmark.h>

namespace {

struct World {
    bench_support::DepartmentProgram program{
        bench_support::derivedDatabase(QStringLiteral("registration-save-v1.db"), [](db::Database &) {})};
    shell::AppState *app = &program.app;

    World() { app->CurrentUser->SignInAs(QStringLiteral("ADMIN")); }
};

World &world() { return bench_support::world<World>(); }

// The in-patient admission of generated patient `p` as the registration dialog saves it.
registration::RegistrationEntry entry(int p)
{
    registration::RegistrationEntry e;
    e.hospNum = bench_support::hospNum(p);
    e.idNum = bench_support::admissionNum(3 * p);
    e.kvNum = shell::autoNumberMarker();
    e.lastName = QStringLiteral("LAST%1").arg(p % 9973);
    e.firstName = QStringLiteral("FIRST%1").arg(p % 613);
    e.middleName = QStringLiteral("MID%1").arg(p % 97);
    e.sex = QStringLiteral("M");
    e.birthDate = QStringLiteral("03/15/1961");
    e.age = QStringLiteral("65");
    e.civilStatus = 2;
    e.houseStreet = QStringLiteral("12 Main St.");
    e.barangay = QStringLiteral("Barangay 4");
    e.zipCode = QStringLiteral("1800");
    e.nationalityId = QStringLiteral("FIL");
    e.religionId = QStringLiteral("RC");
    e.doctorId = QStringLiteral("1001");
    e.accountId = e.hospNum;
    e.chiefComplaint = QStringLiteral("CHEST PAIN");
    e.patientType = QStringLiteral("I");
    return e;
}

// The next patients with no open registration in the department, from the hospital's far end
// down (a run registers them, so the next run takes others).
std::vector<int> unregistered(World &w, int count)
{
    std::vector<int> out;
    for (int p = bench_support::hospital().patients - 1; p >= 0 && int(out.size()) < count; --p)
        if (!shell::IsKVPatientActive(*w.app, bench_support::hospNum(p)))
            out.push_back(p);
    return out;
}

void BM_RegistrationSave(benchmark::State &state)
{
    World &w = world();
    const std::vector<int> patients = unregistered(w, 2000);
    size_t i = 0;
    for (auto _ : state) {
        if (i == patients.size()) {
            state.SkipWithError("no patient left to register");
            break;
        }
        const registration::RegistrationResult r = registration::saveRegistration(*w.app, entry(patients[i++]));
        if (r.outcome != registration::RegistrationResult::Outcome::Saved)
            state.SkipWithError("the registration was not saved");
    }
}
BENCHMARK(BM_RegistrationSave)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_RegistrationSaveRaw(benchmark::State &state)
{
    World &w = world();
    const std::vector<int> patients = unregistered(w, 1);
    const auto statements = bench_support::recordRolledBack(
        w.app->db(), [&] { registration::saveRegistration(*w.app, entry(patients.front())); });
    for (auto _ : state)
        bench_support::replayRolledBack(w.app->db(), statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_RegistrationSaveRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::None, {{}, bench_support::closeWorld<World>});
}
