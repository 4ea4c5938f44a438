// The most used price, revenue item and stock look-ups on a large hospital: the generated
// 100,000-patient database plus large price tables and bill and stock card histories
// (1.1 million lines), added once to a copy of it. Target: under 100 µs per look-up.

#include "support/BigDatabase.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/SilentUi.h"
#include "support/Run.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The shared generated hospital database. priceDatabase names its copy after this path, so a
// different base file gets its own copy.
QString baseDatabase() { return bench_support::bigDatabase(); }

// The revenue sections are R000..R019. Each one owns kItemsPerSection services, except that the
// first thousand services are filed under 'KV' instead of R000. That makes 20,000 services in all.
constexpr int kSections = 20;
constexpr int kItemsPerSection = 1000;
// The stock items are I000000..I019999, and each one has a row at five locations.
constexpr int kStockItems = 20000;
// These three counts take consecutive reference numbers: R00000000..R00499999 in-patient,
// R00500000..R00799999 out-patient, and R00800000..R01099999 stock card. That is 1.1 million in
// all.
constexpr int kInPatientLines = 500000;
constexpr int kOutPatientLines = 300000;
constexpr int kStockCardLines = 300000;
// Bump when the generated content changes, so an old file is rebuilt.
constexpr int kPricesVersion = 1;

// A copy of the base database with large price tables and postings, built once and reused.
QString priceDatabase()
{
    const QString base = baseDatabase();
    // For a base path P, the copy is P followed by ".prices-v1.db".
    const QString path = base + QStringLiteral(".prices-v%1.db").arg(kPricesVersion);
    // The finished name only appears after the rename at the end. An interrupted build therefore
    // leaves only the .partial file, which the next run deletes and rebuilds.
    if (QFileInfo::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".partial");
    // SQLite's VACUUM INTO refuses a target that already exists and is not empty, so an old
    // partial file must go first.
    QFile::remove(partial);
    {
        // Copy through SQLite so a WAL file beside the base is included.
        auto src = db::Database::open(base, false);
        src->execute(QStringLiteral("VACUUM INTO ?"), {partial});
    }
    {
        auto d = db::Database::open(partial, false);
        // The eight inserts below run in one transaction that is committed at the end.
        db::Transaction tx(*d);
        const auto run = [&d](const char *sql, db::Params params) { d->execute(QString::fromLatin1(sql), params); };
        // The recursive CTE yields i = 0..count-1. Even sections get a location and odd ones an
        // empty one. For example, i=4 gives R004, L004, PH; i=6 gives R006, L006, CS; i=3 gives
        // R003 with both fields empty.
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID) "
            "SELECT printf('R%03d', i), 'SECTION ' || i, CASE WHEN i % 2 = 0 THEN printf('L%03d', i) ELSE '' END, "
            "CASE i % 4 WHEN 0 THEN 'PH' WHEN 2 THEN 'CS' ELSE '' END FROM n",
            {kSections});
        // The parameters are the row count, the 'KV' threshold and the section divisor. For
        // example, i=1234 gives section R001, S001234, RateA 434 (100 + 1234 % 900).
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, "
            "RateD, RateE, RateF, RateG, RateH, CorvaneOverTimeRate, CorvaneOnCallRate) "
            "SELECT CASE WHEN i < ? THEN 'KV' ELSE printf('R%03d', i / ?) END, printf('S%06d', i), 'SERVICE ' || i, "
            "100 + i % 900, 110 + i % 900, 120 + i % 900, 130 + i % 900, 140 + i % 900, 150 + i % 900, 160 + i % 900, "
            "170 + i % 900, 200 + i % 900, 250 + i % 900 FROM n",
            {kSections * kItemsPerSection, kItemsPerSection, kItemsPerSection});
        // This inserts 60 rows: kinds 1..3 for each section under station 'KV'. For example, i=5
        // gives R001, kind '3' and code "11230-R001".
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO STATION..tbNurseARCodes (RevenueID, StationID, Kind, ARCode) "
            "SELECT printf('R%03d', i / 3), 'KV', CAST(i % 3 + 1 AS TEXT), printf('112%d0-R%03d', i % 3 + 1, i / 3) FROM n",
            {kSections * 3});
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, InventoryType, SellingPriceIn, SellingPriceOut) "
            "SELECT printf('I%06d', i), 'ITEM ' || i, 'UNIT', CASE i % 2 WHEN 0 THEN 'P' ELSE 'C' END, 10 + i % 500, "
            "9 + i % 500 FROM n",
            {kStockItems});
        // Row i puts item i/5 at location (i%5)*2. For example, i=7 gives L004 and I000001 with 7
        // on hand. Each item therefore sits at L000, L002, L004, L006 and L008.
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) "
            "SELECT printf('L%03d', (i % 5) * 2), printf('I%06d', i / 5), i % 300 FROM n",
            {kStockItems * 5});
        // Postings spread over five years; references R00000000 .. are all taken, in turn by
        // in-patient lines, out-patient lines (every other one by its charge slip) and stock cards.
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, Amount) "
            "SELECT printf('G%08d', (i % 100000) * 3), datetime('2021-01-01', '+' || (i % 1800) || ' days'), 'KV', "
            "CASE WHEN i % 17 = 0 THEN 'C' ELSE 'D' END, printf('S%06d', i % 1000), 1, printf('R%08d', i), 500 FROM n",
            {kInPatientLines});
        // Even lines carry R(500000+i) as Refnum. Odd lines carry it as ChargeSlip and have an
        // H-number as Refnum. Either way, every number from R00500000 to R00799999 is taken once.
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, "
            "ChargeSlip, Amount) "
            "SELECT printf('B%07d', i % 100000), printf('G%08dB', (i % 100000) * 3 + 1), "
            "datetime('2021-01-01', '+' || (i % 1800) || ' days'), 'KV', 'D', printf('S%06d', i % 1000), 1, "
            "CASE WHEN i % 2 = 0 THEN printf('R%08d', ? + i) ELSE printf('H%08d', i) END, "
            "CASE WHEN i % 2 = 1 THEN printf('R%08d', ? + i) END, 300 FROM n",
            {kOutPatientLines, kInPatientLines, kInPatientLines});
        // Items cycle through all 20,000, all at L000. The reference numbers start after the
        // in-patient and out-patient ones.
        run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, LocationID) "
            "SELECT printf('B%07d', i % 100000), printf('G%08d', (i % 100000) * 3), printf('I%06d', i % ?), "
            "datetime('2021-01-01', '+' || (i % 1800) || ' days'), printf('R%08d', ? + i), 1, 50, 'L000' FROM n",
            {kStockCardLines, kStockItems, kInPatientLines + kOutPatientLines});
        tx.commit();
        // ANALYZE runs after the commit, so the planner statistics cover the inserted rows.
        d->execute(QStringLiteral("ANALYZE"));
        // TRUNCATE folds the WAL into the main file, so the single partial file holds everything.
        // The block then closes the connection before its side files are deleted.
        d->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(partial + QStringLiteral("-wal"));
    QFile::remove(partial + QStringLiteral("-shm"));
    // The rename comes last, so the final name only ever refers to a complete file.
    QFile::rename(partial, path);
    return path;
}

using bench_support::SilentUi;

// One signed-in program state over the price database, shared by the benchmarks.
struct World {
    // silent is declared before app, so it is built first and destroyed after app, which holds a
    // reference to it.
    SilentUi silent;
    std::unique_ptr<shell::AppState> app;

    World()
    {
        app = std::make_unique<shell::AppState>(silent, db::Settings());
        app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
        app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        // LoadHospitalSettings is called only after the connection is in place.
        app->CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(priceDatabase()), false));
        app->LoadHospitalSettings();
    }
};

World &world()
{
    // The static is built on the first call and kept until the process exits, so every benchmark
    // shares one connection.
    static World w;
    return w;
}

// For example, refnum(42) gives "R00000042", the same form the generator's printf('R%08d') writes.
QString refnum(int i) { return QStringLiteral("R%1").arg(i, 8, 10, QLatin1Char('0')); }
// The index wraps at 20,000. For example, service(20005) gives "S000005".
QString service(int i) { return QStringLiteral("S%1").arg(i % (kSections * kItemsPerSection), 6, 10, QLatin1Char('0')); }

// The charge slip numbering probes numbers one after another: most are taken (found in one of
// the four tables), the last is free (all four searched).
void BM_IsRefnumUsed(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    const int total = kInPatientLines + kOutPatientLines + kStockCardLines;
    int i = 0;
    for (auto _ : state) {
        // total is 1,100,000 and the modulus is 1,375,000. For example, i=200 gives n=208,800, an
        // in-patient line. Numbers from 500,000 up fall to out-patient lines and, from 800,000 up,
        // to stock cards.
        const int n = (i * 7919) % (total + total / 4); // one in five beyond the taken range
        benchmark::DoNotOptimize(shell::IsRefnumUsed(app, refnum(n)));
        ++i;
    }
}
BENCHMARK(BM_IsRefnumUsed)->Unit(benchmark::kMicrosecond);

void BM_GetARCode(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state) {
        // Sections cycle through 20 and kinds through 3. Since 20 and 3 are coprime, all 60
        // generated pairs come up once every 60 iterations.
        const QString rev = QStringLiteral("R%1").arg(i % kSections, 3, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(shell::GetARCode(app, rev, QStringLiteral("KV"), QString::number(i % 3 + 1)));
        ++i;
    }
}
BENCHMARK(BM_GetARCode)->Unit(benchmark::kMicrosecond);

void BM_GetKVRate(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::GetKVRate(app, service((i++ * 31) % kItemsPerSection)));
}
BENCHMARK(BM_GetKVRate)->Unit(benchmark::kMicrosecond);

void BM_GetOtherRevenueName(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state) {
        const int n = (i++ * 7919) % (kSections * kItemsPerSection);
        // This is the same section rule as the generator, so each pair names an existing row. For
        // example, i=3 gives n=3757, section R003.
        const QString section = n < kItemsPerSection ? QStringLiteral("KV")
                                                     : QStringLiteral("R%1").arg(n / kItemsPerSection, 3, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(shell::GetOtherRevenueName(app, service(n), section));
    }
}
BENCHMARK(BM_GetOtherRevenueName)->Unit(benchmark::kMicrosecond);

void BM_GetOnHand(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state) {
        const int n = (i++ * 7919) % (kStockItems * 5);
        // This is the same mapping as the on-hand insert. For example, n=7 gives L004 and I000001,
        // so every probe finds a row.
        benchmark::DoNotOptimize(shell::GetOnHand(app, QStringLiteral("L%1").arg((n % 5) * 2, 3, 10, QLatin1Char('0')),
                                                  QStringLiteral("I%1").arg(n / 5, 6, 10, QLatin1Char('0'))));
    }
}
BENCHMARK(BM_GetOnHand)->Unit(benchmark::kMicrosecond);

// Two look-ups that search the large bill and stock card histories of one admission.
void BM_CheckItemPostedToday(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state) {
        // This is the in-patient admission form used by the bill lines and stock cards. The
        // service index uses i after the increment above.
        const QString idNum = QStringLiteral("G%1").arg(((i++ * 7919) % 100000) * 3, 8, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(shell::CheckItemPostedToday(app, idNum, service(i % 1000), QStringLiteral("KV")));
    }
}
BENCHMARK(BM_CheckItemPostedToday)->Unit(benchmark::kMicrosecond);

void BM_IsPackageAlreadyCharged(benchmark::State &state)
{
    shell::AppState &app = *world().app;
    int i = 0;
    for (auto _ : state) {
        const QString idNum = QStringLiteral("G%1").arg(((i++ * 7919) % 100000) * 3, 8, 10, QLatin1Char('0'));
        // The same admission and service scheme as the previous benchmark, with the arguments in
        // this call's order.
        benchmark::DoNotOptimize(shell::IsPackageAlreadyCharged(app, service(i % 1000), idNum, QStringLiteral("KV")));
    }
}
BENCHMARK(BM_IsPackageAlreadyCharged)->Unit(benchmark::kMicrosecond);

} // namespace

// The database is built or opened before the timing.
int main(int argc, char **argv)
{
    // The first callback creates World, and with it the price file and the sign-in, before the
    // benchmarks run. There is no teardown callback, so World lasts until exit.
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::None, {[] { world(); }, {}});
}
