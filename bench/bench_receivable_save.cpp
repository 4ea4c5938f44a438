// Saving a late-charges slip of 50 rows (half stock items, half services) on the large
// hospital: the reference drawn from the counter, every row posted with the late-charges flag,
// all in one transaction. Target: under 50 ms.

#include "support/BigDatabase.h"
#include "support/SilentUi.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "receivables/ReceivableSave.h"
#include "shell/AppState.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The large hospital with the department's charge slip counter.
QString saveDatabase()
{
    return bench_support::derivedDatabase(QStringLiteral("receivable-save-v1.db"), [](db::Database &d) {
        d.execute(QStringLiteral("DELETE FROM STATION..tbKVChargeSlip"));
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVChargeSlip (StationID, ChargeSlip, AssessNum) "
                                 "VALUES ('KV', 30000, 1)"));
    });
}

void BM_SaveFiftyRowLateChargeSlip(benchmark::State &state)
{
    bench_support::SilentUi silent;
    shell::AppState app(silent, db::Settings());
    app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
    app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app.CurrentUser->UseConnection(db::Database::open(bench_support::onBackend(saveDatabase()), false));
    app.DepartmentCode = QStringLiteral("KV");
    app.DrugComponent = std::make_unique<Farvique::clsDrug>(app.componentEnv());
    app.DrugComponent->InitConnect(app.db());

    receivables::ReceivableSlip s;
    s.hospNum = bench_support::hospNum(4242);
    s.idNum = bench_support::admissionNum(4242);
    s.room = QStringLiteral("W101");
    s.userId = QStringLiteral("ADMIN");
    s.serverDate = app.db().serverNow();
    for (int i = 0; i < 50; ++i) {
        charging::ChargeLine l;
        const bool stock = i % 2 == 0;
        l.department = stock ? QStringLiteral("PH") : QStringLiteral("KV");
        l.itemCode = stock ? QStringLiteral("MED%1").arg(1 + i % 7, 3, 10, QLatin1Char('0'))
                           : QStringLiteral("KV%1").arg(1 + i % 8, 3, 10, QLatin1Char('0'));
        l.description = QStringLiteral("ITEM %1").arg(i);
        l.quantity = QStringLiteral("1");
        l.unitPrice = l.amount = QStringLiteral("250");
        l.location = stock ? QStringLiteral("PH01") : QString();
        l.complete = true;
        s.lines.push_back(l);
    }
    s.packageItems = charging::emptyPackageItems();
    for (auto _ : state)
        benchmark::DoNotOptimize(receivables::SaveReceivableSlip(app, s));
}
BENCHMARK(BM_SaveFiftyRowLateChargeSlip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
