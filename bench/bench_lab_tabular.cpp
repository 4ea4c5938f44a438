// The laboratory results day by day on a large hospital: an admission with 3,000 results of 40
// examinations in five sections over 90 days laid out in the tabular grid, from the load to the
// first paint of the filled grid (target: under 100 ms); the same with the days scrolled to the
// last one, the examination and normal value columns frozen at the left; and the raw time of
// the two statements the load runs.

#include "support/BigDatabase.h"
#include "support/Screen.h"
#include "support/Run.h"

#include "chart/results/LabTabularFormat.h"
#include "db/Database.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

constexpr int kResults = 3000;
constexpr int kDays = 90;
constexpr int kExams = 40;

// The large hospital with one admission's laboratory results, built once.
QString labDatabase(QString &idNum)
{
    idNum = bench_support::admissionNum(54321);
    const QString path = bench_support::derivedDatabase(QStringLiteral("lab-tabular-v1.db"), [&idNum](db::Database &d) {
        const char *sections[][2] = {{"BHE", "HEMATOLOGY"}, {"BCH", "BLOOD CHEMISTRY"}, {"BSE", "SEROLOGY"},
                                     {"BCM", "CLINICAL MICROSCOPY"}, {"BMI", "MICBIOLOGY"}};
        for (const auto &s : sections)
            d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSection (LabSectionID, Description) VALUES (?, ?)"),
                      {QString::fromLatin1(s[0]), QString::fromLatin1(s[1])});
        for (int e = 0; e < kExams; ++e) {
            const QString code = QStringLiteral("BX%1").arg(e, 3, 10, QLatin1Char('0'));
            d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, LabSectionID) "
                                     "VALUES (?, ?, ?)"),
                      {code, QStringLiteral("EXAMINATION %1").arg(e, 2, 10, QLatin1Char('0')),
                       QString::fromLatin1(sections[e % 5][0])});
            // One in eight has no normal value.
            if (e % 8 != 7)
                d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabNormalValue (LabExamID, NormalValue) "
                                         "VALUES (?, ?)"),
                          {code, QStringLiteral("%1.0 - %2.0 mmol/L").arg(e % 9 + 1).arg(e % 9 + 6)});
        }
        // Result i: examination i % 40, on day (i * 7) % 90 of the stay, at an hour of its own.
        d.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                      "INSERT INTO LABORATORY..tbLabResult (IDNum, HospNum, RequestNum, LabExamID, ResultDate, Result, "
                      "Reference) SELECT ?, '', printf('LB-%07d', i / 4), printf('BX%03d', i % 40), "
                      "datetime('2026-09-01 06:00:00', printf('+%d days', (i * 7) % 90), printf('+%d minutes', i % 600)), "
                      "(i % 97) / 10.0 + 0.5, printf('CS-%07d', i / 8) FROM n"),
                  {kResults, idNum});
    });
    return path;
}

struct World {
    std::unique_ptr<db::Database> db;
    QString idNum;
    World() { db = db::Database::open(bench_support::onBackend(labDatabase(idNum)), false); }
};

World &world() { return bench_support::world<World>(); }

// The chart's tabular grid: its size on the laboratory sub-tab, its three columns before a load.
std::unique_ptr<ui::FlexGrid> tabularGrid()
{
    auto g = std::make_unique<ui::FlexGrid>();
    g->resize(ui::twips(11280), ui::twips(4260));
    g->setRows(3);
    g->setCols(3);
    g->setFixedCols(2);
    g->show();
    bench_support::waitForPaint(g.get());
    return g;
}

// From the load to the first paint of the filled grid; with range 1 scrolled to the last day
// first, the examination and normal value columns frozen over the days.
void BM_LabTabularToFirstPaint(benchmark::State &state)
{
    World &w = world();
    const bool scrolled = state.range(0) == 1;
    chart::clsLabTabularFormat format;
    format.setAdmissionNumber(w.idNum);
    for (auto _ : state) {
        auto g = tabularGrid();
        QElapsedTimer clock;
        clock.start();
        format.Load_Results(*w.db, *g);
        state.SetIterationTime(bench_support::secondsToPaint(clock, g.get(), [&g, scrolled] {
            if (scrolled)
                g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
            else
                g->update();
        }));
        if (g->Cols() != kDays + 3 || g->Rows() < kExams)
            state.SkipWithError("the grid was not filled");
        if (scrolled && !g->findChild<QTableView *>(QStringLiteral("frozenColumns"))->isVisible())
            state.SkipWithError("the fixed columns are not frozen");
    }
    state.counters["results"] = kResults;
    state.counters["days"] = kDays;
}
BENCHMARK(BM_LabTabularToFirstPaint)->ArgName("scrolled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The two statements of the load, run raw.
void BM_LabTabularRaw(benchmark::State &state)
{
    World &w = world();
    std::vector<std::pair<QString, db::Params>> statements;
    {
        auto g = tabularGrid();
        bench_support::StatementRecorder recorder(*w.db);
        chart::clsLabTabularFormat format;
        format.setAdmissionNumber(w.idNum);
        format.Load_Results(*w.db, *g);
        statements = recorder.statements();
    }
    for (auto _ : state)
        bench_support::replay(*w.db, statements);
    state.counters["statements"] = double(statements.size());
}
BENCHMARK(BM_LabTabularRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen,
                                        {{}, bench_support::closeWorld<World>});
}
