#pragma once
// A large generated hospital for the benchmarks: the demo hospital plus 100,000 patients with
// 300,000 admissions and out-patient visits. Built once and kept in the temporary folder
// (or at $CORVANE_BENCH_DB); later runs reuse it.

#include <QString>

#include <functional>

namespace db { class Database; }

namespace bench_support {

inline constexpr int kPatients = 100000;
inline constexpr int kAdmissionsPerPatient = 3;

// Path of the generated database, creating it when absent.
QString bigDatabase();

// A database built once from the large one: `fill` adds a benchmark's own rows (in one
// transaction) to a copy named `fileName` beside it. Rebuilt when the large one is newer.
QString derivedDatabase(const QString &fileName, const std::function<void(db::Database &)> &fill);

// The database a benchmark runs on: the file itself, or with CORVANE_BENCH_SERVER set (a
// PostgreSQL server URL, as scripts/bench.sh sets it) a copy of the file on that server, made
// once per file and reused while the file is unchanged.
QString onBackend(const QString &file);

// A hospital number and an admission number that exist in it (spread across the range).
QString hospNum(int i);
QString admissionNum(int i);

} // namespace bench_support
