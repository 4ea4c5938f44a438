/*
 * Times work on the Qt event loop: the time until a widget's first paint, and the longest and
 * 99th-percentile loop turns while something loads. Paint timing installs a PaintWatch filter on
 * the widget, runs the start action and spins a local loop that the watch quits. Statements are
 * recorded through the connection's observer for as long as a StatementRecorder lives, and
 * replayed later.
 */
#include "support/Screen.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include <time.h>

namespace bench_support {

namespace {

// At the first paint of the watched widget (once `done` holds, when given), reads the clock as
// soon as the paint is over and quits the loop.
class PaintWatch : public QObject {
public:
    PaintWatch(const QElapsedTimer &clock, QEventLoop &loop, const bool *done = nullptr)
        : m_clock(clock), m_loop(loop), m_done(done)
    {
    }
    // Nanoseconds on the shared clock when the deferred call ran; -1 until then.
    qint64 doneAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // m_seen lets only the first paint seen once `done` holds schedule the quit; earlier
        // paints pass untouched.
        if (event->type() == QEvent::Paint && !m_seen && (!m_done || *m_done)) {
            m_seen = true;
            // A zero-delay timer defers the reading, so the clock is read after the widget has
            // handled this paint rather than before.
            QTimer::singleShot(0, &m_loop, [this] {
                doneAt = m_clock.nsecsElapsed();
                m_loop.quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    QEventLoop &m_loop;
    const bool *m_done;
    bool m_seen = false;
};

// Runs `start`, then the loop until the watch has seen its paint.
double paintSeconds(const QElapsedTimer &clock, QWidget *widget, const std::function<void()> &start,
                    const bool *done)
{
    QEventLoop loop;
    PaintWatch watch(clock, loop, done);
    widget->installEventFilter(&watch);
    start();
    loop.exec();
    widget->removeEventFilter(&watch);
    return double(watch.doneAt) / 1e9;
}

} // namespace

double secondsToPaint(const QElapsedTimer &clock, QWidget *widget, const std::function<void()> &show)
{
    // An empty `show` becomes update(), so a paint is still requested.
    return paintSeconds(clock, widget, show ? show : [widget] { widget->update(); }, nullptr);
}

double secondsToPaintAfter(const QElapsedTimer &clock, QWidget *widget, const std::function<void()> &start,
                           const bool &done)
{
    return paintSeconds(clock, widget, start, &done);
}

void waitForPaint(QWidget *widget, const std::function<void()> &show)
{
    QElapsedTimer clock;
    clock.start();
    secondsToPaint(clock, widget, show);
}

namespace {
qint64 threadCpuNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
} // namespace

Turns longestTurnUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    qint64 lastCpu = threadCpuNanoseconds(), longestCpu = 0;
    std::vector<qint64> turns;
    QTimer beat; // fires on every turn of the loop
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = threadCpuNanoseconds();
        // The first turn is measured from the clock's start and from the CPU reading taken before
        // the loop.
        longest = std::max(longest, now - last);
        turns.push_back(now - last);
        longestCpu = std::max(longestCpu, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
        if (done())
            loop.quit();
    });
    clock.start();
    beat.start();
    loop.exec();
    std::sort(turns.begin(), turns.end());
    // Takes index size * 99 / 100 of the sorted turns. Example: 250 turns give index 247. With
    // fewer than 100 turns it is the longest turn, so 50 turns give index 49.
    const double p99 = turns.empty() ? 0 : double(turns[turns.size() * 99 / 100]) / 1e6;
    return {double(longest) / 1e6, double(longestCpu) / 1e6, p99};
}

StatementRecorder::StatementRecorder(db::Database &d) : m_db(d)
{
    m_db.setStatementObserver([this](const QString &sql, const db::Params &params) { m_statements.emplace_back(sql, params); });
}

// Clears the observer so the connection no longer calls into this recorder once it is gone.
StatementRecorder::~StatementRecorder() { m_db.setStatementObserver({}); }

namespace {
// A statement that reads (its first word, after the plan comment if any).
bool isRead(const QString &sql)
{
    QString text = sql.trimmed();
    // The plan marker is stripped so the first word read is the statement's own verb.
    if (text.startsWith(QLatin1String(db::kPlanEachRun)))
        text = text.mid(qsizetype(qstrlen(db::kPlanEachRun)));
    const QString verb = text.section(QLatin1Char(' '), 0, 0).toUpper();
    return verb == QLatin1String("SELECT") || verb == QLatin1String("WITH");
}
} // namespace

void replay(db::Database &d, const std::vector<std::pair<QString, db::Params>> &statements)
{
    for (const auto &[sql, params] : statements) {
        if (!isRead(sql))
            continue; // reads only
        db::RowSet rs = d.query(sql, params);
        rs.readAll();
    }
}

std::vector<std::pair<QString, db::Params>> recordRolledBack(db::Database &d, const std::function<void()> &work)
{
    db::Transaction tx(d);
    // Declared after tx, so it is destroyed first and stops recording before the transaction ends.
    // tx is never committed, so the writes made by `work` do not stay.
    StatementRecorder recorder(d);
    work();
    return recorder.statements();
}

void replayRolledBack(db::Database &d, const std::vector<std::pair<QString, db::Params>> &statements)
{
    db::Transaction tx(d);
    for (const auto &[sql, params] : statements) {
        if (isRead(sql))
            d.query(sql, params).readAll();
        else
            d.execute(sql, params);
    }
}

} // namespace bench_support
