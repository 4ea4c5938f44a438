#pragma once
// A large generated hospital for the benchmarks: the demo hospital plus a number of patients
// (100,000 unless $CORVANE_BENCH_PATIENTS says otherwise), each with one in-patient admission and
// two out-patient visits, one admission in ten not yet discharged; every admission and visit is
// registered in the department, a share of them active (one in thirty unless
// $CORVANE_BENCH_ACTIVE_SHARE says otherwise), the rest (and the demo hospital's own worklist)
// discharged from the department.
// Built once per size and share and kept in the temporary folder (or in $CORVANE_BENCH_DIR);
// later runs reuse it.

#include <QString>

#include <functional>

namespace db { class Database; }

namespace bench_support {

inline constexpr int kAdmissionsPerPatient = 3;

struct Hospital {
    int patients = 100000;
    // Share of the admissions and visits actively registered in the department (0..1).
    double activeShare = 1.0 / 30;
};

// The hospital the environment asks for: $CORVANE_BENCH_PATIENTS, $CORVANE_BENCH_ACTIVE_SHARE.
Hospital hospital();
// The same hospital with only `active` active registrations.
Hospital withActive(Hospital h, int active);

// Path of the generated database, creating it when absent.
QString bigDatabase(const Hospital &h = hospital());

// A database built once from the large one: `fill` adds a benchmark's own rows (in one
// transaction) to a copy named after the large one and `fileName`, beside it. Rebuilt when the
// large one is newer.
QString derivedDatabase(const QString &fileName, const std::function<void(db::Database &)> &fill,
                        const Hospital &h = hospital());

// A hospital number and an admission number that exist in it (spread across the range).
QString hospNum(int i, const Hospital &h = hospital());
QString admissionNum(int i, const Hospital &h = hospital());

// The active registrations the generated hospital holds.
int activeRegistrations(const Hospital &h);

// The process's peak resident memory so far, in megabytes.
double peakResidentMegabytes();

} // namespace bench_support
