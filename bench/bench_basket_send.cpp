// Sending a 50-row order basket on the large hospital, to the commit: the log-book requests with
// their number draws, the laboratory stat rows, a bypass note per row and the direct charges of
// the laboratory and x-ray, in one transaction.
// Target: under 50 ms.

#include "support/BigDatabase.h"
#include "support/Run.h"

#include "chart/requests/RequestSend.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

// A copy of the large hospital: every run adds its sent requests to it.
db::Database &database()
{
    static std::unique_ptr<db::Database> d = db::Database::open(
        bench_support::onBackend(bench_support::derivedDatabase(QStringLiteral("basket-send.db"), [](db::Database &) {})),
        false);
    return *d;
}

std::vector<chart::BasketRow> basket()
{
    std::vector<chart::BasketRow> rows;
    const char *sections[] = {"HEM", "CHE", "COA", "IMM"};
    for (int i = 0; i < 50; ++i) {
        chart::BasketRow r;
        r.dept = i < 30 ? QStringLiteral("LB") : i < 40 ? QStringLiteral("XR") : QStringLiteral("PT");
        r.code = QStringLiteral("%1%2").arg(r.dept.left(1)).arg(i % 13 + 1, 3, 10, QLatin1Char('0'));
        r.description = QStringLiteral("EXAMINATION %1").arg(i);
        r.qty = QStringLiteral("1");
        r.amount = QStringLiteral("450");
        r.section = r.dept == QLatin1String("LB") ? QString::fromLatin1(sections[i % 4]) : QString();
        r.stat = i % 3 ? QStringLiteral("N") : QStringLiteral("Y");
        r.remarks = QStringLiteral("FASTING");
        r.specimen = QStringLiteral("0");
        r.amPickUp = QStringLiteral("1");
        r.reason = QStringLiteral("PRE-OP");
        rows.push_back(r);
    }
    return rows;
}

void BM_SendBasket50(benchmark::State &state)
{
    db::Database &d = database();
    const std::vector<chart::BasketRow> rows = basket();
    int n = 0;
    for (auto _ : state) {
        chart::SendHeader h;
        h.hospNum = bench_support::hospNum(n);
        h.idNum = bench_support::admissionNum(n);
        ++n;
        h.patientType = QStringLiteral("I");
        h.approver = QStringLiteral("NURSE1");
        h.doctorCode = QStringLiteral("1004");
        h.doctorName = QStringLiteral("NAVARRO ,ELENA");
        h.transplantID = h.dialysisID = QStringLiteral("0");
        h.station = QStringLiteral("KV");
        h.supervisorID = QStringLiteral("SUP01");
        h.validationRemarks = QStringLiteral("Allowed ");
        h.serverTime = QDateTime(QDate(2026, 12, 14), QTime(10, 0)).addSecs(n);
        h.charging.laboratory = h.charging.xray = true;
        const chart::SendResult sent = chart::SendBasket(d, h, rows);
        if (sent.requestNums.size() != rows.size() || sent.referenceNum.isEmpty())
            state.SkipWithError("the basket was not sent whole");
    }
}
BENCHMARK(BM_SendBasket50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
