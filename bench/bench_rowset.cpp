// Reading a large result: 100,000 patients of eight columns through a row set.

#include "support/BigDatabase.h"
#include "support/Run.h"

#include "db/Database.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// There is no WHERE clause, so every patient row is returned, eight columns each.
const char *kList = "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay "
                    "FROM PATIENT_DATA..tbMaster";

void BM_ReadAllPatients(benchmark::State &state)
{
    auto d = db::Database::open(bench_support::onBackend(bench_support::bigDatabase()), false);
    for (auto _ : state) {
        db::RowSet rs = d->query(QString::fromLatin1(kList));
        // readAll collects every row before the size is taken.
        const auto rows = rs.readAll();
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ReadAllPatients)->Unit(benchmark::kMillisecond);

void BM_StepPatientsByName(benchmark::State &state)
{
    auto d = db::Database::open(bench_support::onBackend(bench_support::bigDatabase()), false);
    for (auto _ : state) {
        db::RowSet rs = d->query(QString::fromLatin1(kList));
        qsizetype chars = 0;
        // Steps one row at a time and reads two columns by name. Summing their lengths keeps the
        // reads from being optimised away.
        while (rs.next())
            chars += rs.text(QStringLiteral("LastName")).size() + rs.text(QStringLiteral("HospNum")).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_StepPatientsByName)->Unit(benchmark::kMillisecond);

} // namespace

// Runs with the default display settings and no set-up callback, so each benchmark opens the
// database itself.
int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
