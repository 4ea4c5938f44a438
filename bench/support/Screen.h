#pragma once
// What the window benchmarks measure with: the first paint of a widget, the longest turn of the
// event loop while something loads, and the statements a piece of work runs, replayed raw.

#include "db/Database.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace bench_support {

// Runs `show` (a repaint when empty), then the event loop until `widget` has been painted;
// returns the seconds `clock` shows once that paint is done (before any later work the loop
// would go on to).
double secondsToPaint(const QElapsedTimer &clock, QWidget *widget, const std::function<void()> &show = {});
// Runs `start`, then the event loop until `widget` has been painted after `done` turned true
// (a load that ends with its own repaint: nothing more is asked to paint); returns the seconds
// `clock` shows once that paint is done.
double secondsToPaintAfter(const QElapsedTimer &clock, QWidget *widget, const std::function<void()> &start,
                           const bool &done);
// The same, the time left out.
void waitForPaint(QWidget *widget, const std::function<void()> &show = {});

// Runs the event loop until `done` answers true; the longest time, in milliseconds, the loop went
// without coming back (one turn: a batch of rows, a paint), on the clock and in the processor
// time of this thread (what the turn itself cost, whatever else the machine ran meanwhile).
struct Turns {
    double longest = 0;
    double longestCpu = 0;
    double p99 = 0; // 99 turns in 100 took no longer than this
};
Turns longestTurnUntil(const std::function<bool()> &done);

// The statements run on a connection while a recorder lives.
class StatementRecorder {
public:
    explicit StatementRecorder(db::Database &d);
    ~StatementRecorder();
    std::vector<std::pair<QString, db::Params>> statements() const { return m_statements; }

private:
    db::Database &m_db;
    std::vector<std::pair<QString, db::Params>> m_statements;
};

// Runs the reading statements again straight on the connection, reading every row: the
// database's own share of the work.
void replay(db::Database &d, const std::vector<std::pair<QString, db::Params>> &statements);

// A save's statements: `work` run once in a transaction that is then rolled back, its statements
// recorded. Replayed with replayRolledBack, writes included, in a transaction rolled back again:
// the database's own share of a save, leaving the database as it was.
std::vector<std::pair<QString, db::Params>> recordRolledBack(db::Database &d, const std::function<void()> &work);
void replayRolledBack(db::Database &d, const std::vector<std::pair<QString, db::Params>> &statements);

} // namespace bench_support
