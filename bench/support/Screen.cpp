#include "support/Screen.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace bench_support {

namespace {

// Quits a loop once the watched widget's paint is over.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return false;
    }

private:
    QEventLoop &m_loop;
};

} // namespace

void waitForPaint(QWidget *widget)
{
    QEventLoop loop;
    PaintWatch watch(loop);
    widget->installEventFilter(&watch);
    widget->update();
    loop.exec();
    widget->removeEventFilter(&watch);
}

double longestTurnUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer beat; // fires on every turn of the loop
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    clock.start();
    beat.start();
    loop.exec();
    return double(longest) / 1e6;
}

StatementRecorder::StatementRecorder(db::Database &d) : m_db(d)
{
    m_db.setStatementObserver([this](const QString &sql, const db::Params &params) { m_statements.emplace_back(sql, params); });
}

StatementRecorder::~StatementRecorder() { m_db.setStatementObserver({}); }

void replay(db::Database &d, const std::vector<std::pair<QString, db::Params>> &statements)
{
    for (const auto &[sql, params] : statements) {
        const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (verb != QLatin1String("SELECT") && verb != QLatin1String("WITH"))
            continue; // reads only
        db::RowSet rs = d.query(sql, params);
        rs.readAll();
    }
}

} // namespace bench_support
