// Sending a 50-row order basket on the large hospital, to the commit: the log-book requests with
// their number draws, the laboratory stat rows, a bypass note per row and the direct charges of
// the laboratory and x-ray, in one transaction; with only the sender's last basket kept beside
// it, with 500 other users' baskets of 30 laboratory requests, and with 100,000 such rows; and
// the raw time of its statements (run again in a transaction rolled back).
// Target: under 50 ms, the same with every count of other users' rows, and run after run.

#include "support/BigDatabase.h"
#include "support/Run.h"
#include "support/Screen.h"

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

// Other approving users' last baskets kept in the stat table: `rows` laboratory requests of
// users other than the sender, 30 to a user.
void keepOtherBaskets(db::Database &d, int rows)
{
    db::Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID <> 'NURSE1'"));
    for (int i = 0; i < rows; ++i)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, IDNum, RequestNum, ExamID, "
                                 "SpecimenID, SectionID, Stat, DepartmentCode, TransDate, ReferenceNum) "
                                 "VALUES (?, ?, ?, 'L001', '0', 'HEM', 'N', 'KV', '2026-12-01 08:00:00', ?)"),
                  {QStringLiteral("USER%1").arg(i / 30), bench_support::admissionNum(3 * (i / 30)),
                   QStringLiteral("LB-9%1").arg(i, 6, 10, QLatin1Char('0')), QString::number(900000 + i / 30)});
    tx.commit();
}

// The admissions sent for go on, run after run on this copy, from where the last run stopped, so
// that no admission gathers the requests of several runs.
int nextAdmission(db::Database &d)
{
    return d.scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'bench_next_basket'")).toInt() %
           bench_support::hospital().patients;
}
void setNextAdmission(db::Database &d, int k)
{
    d.execute(QStringLiteral("DELETE FROM corvane_meta WHERE key = 'bench_next_basket'"));
    d.execute(QStringLiteral("INSERT INTO corvane_meta (key, value) VALUES ('bench_next_basket', ?)"), {QString::number(k)});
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

chart::SendHeader header(int k)
{
    chart::SendHeader h;
    h.hospNum = bench_support::hospNum(k);
    h.idNum = bench_support::admissionNum(3 * k); // patient k's admission
    h.patientType = QStringLiteral("I");
    h.approver = QStringLiteral("NURSE1");
    h.doctorCode = QStringLiteral("1004");
    h.doctorName = QStringLiteral("NAVARRO ,ELENA");
    h.transplantID = h.dialysisID = QStringLiteral("0");
    h.station = QStringLiteral("KV");
    h.supervisorID = QStringLiteral("SUP01");
    h.validationRemarks = QStringLiteral("Allowed ");
    h.serverTime = QDateTime(QDate(2026, 12, 14), QTime(10, 0)).addSecs(k);
    h.charging.laboratory = h.charging.xray = true;
    return h;
}

void BM_SendBasket50(benchmark::State &state)
{
    db::Database &d = database();
    keepOtherBaskets(d, int(state.range(0)));
    const std::vector<chart::BasketRow> rows = basket();
    const int patients = bench_support::hospital().patients;
    int k = nextAdmission(d);
    for (auto _ : state) {
        const chart::SendResult result = chart::SendBasket(d, header(k), rows);
        k = (k + 1) % patients;
        if (result.requestNums.size() != rows.size() || result.referenceNum.isEmpty())
            state.SkipWithError("the basket was not sent whole");
    }
    setNextAdmission(d, k);
}
BENCHMARK(BM_SendBasket50)->ArgName("other rows")->Arg(0)->Arg(15000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SendBasket50Raw(benchmark::State &state)
{
    db::Database &d = database();
    keepOtherBaskets(d, int(state.range(0)));
    const std::vector<chart::BasketRow> rows = basket();
    const int k = nextAdmission(d);
    const auto statements = bench_support::recordRolledBack(d, [&] { chart::SendBasket(d, header(k), rows); });
    for (auto _ : state)
        bench_support::replayRolledBack(d, statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_SendBasket50Raw)->ArgName("other rows")->Arg(0)->Arg(15000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench_support::runBenchmarks(argc, argv); }
