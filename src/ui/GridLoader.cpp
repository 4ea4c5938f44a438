#include "ui/GridLoader.h"

#include "db/PagedQuery.h"
#include "ui/FlexGrid.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {
// The first page after the first screen, before any page has been timed; a page's bounds.
constexpr int kFirstPageRows = 100;
constexpr int kMinPageRows = 20;
constexpr int kMaxPageRows = 5000;
// The time one page aims at: a batch reads several, so a stretch of slow rows (pages of the table
// read from the disk) ends the batch after one short page instead of holding the turn.
constexpr double kPageMillis = GridLoader::kBatchMillis / 4.0;
// How long the first batch waits for the first screen's paint before it goes on anyway.
constexpr int kPaintWaitMillis = 100;
// On demand: the rows of one batch, and how near the last row shown the user comes to ask for it.
constexpr int kDemandRows = 200;
constexpr int kDemandMargin = 40;
} // namespace

GridLoader::GridLoader(FlexGrid *grid, QObject *parent) : QObject(parent), m_grid(grid)
{
    grid->viewport()->installEventFilter(this);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { demandIfNearTheEnd(); });
    connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { demandIfNearTheEnd(); });
    connect(grid, &FlexGrid::enterCell, this, [this] { demandIfNearTheEnd(); });
}

GridLoader::~GridLoader() = default;

void GridLoader::start(std::unique_ptr<db::PagedQuery> query, int firstCol)
{
    stop();
    m_firstCol = firstCol;
    m_grid->fill(query->next(kFirstScreenRows), firstCol);
    if (query->atEnd())
        return;
    m_query = std::move(query);
    m_msPerRow = 0;
    if (m_onDemand) {
        m_pageRows = kDemandRows;
        return;
    }
    m_pageRows = kFirstPageRows;
    m_waitForPaint = true;
    schedule();
}

void GridLoader::stop()
{
    ++m_tick; // drops the batch already scheduled
    m_query.reset();
    m_waitForPaint = false;
}

void GridLoader::finish()
{
    ++m_tick;
    m_waitForPaint = false;
    while (m_query && readBatch()) {
    }
}

void GridLoader::schedule()
{
    const int tick = ++m_tick;
    QTimer::singleShot(0, this, [this, tick] {
        if (tick == m_tick)
            appendBatch();
    });
}

bool GridLoader::readMore()
{
    if (!m_query)
        return false;
    m_waitForPaint = false;
    return readBatch();
}

void GridLoader::appendBatch()
{
    if (!m_query)
        return;
    if (m_waitForPaint && m_grid->isVisible()) {
        // The paint of the first screen goes first (see eventFilter); should it not come, the
        // rows follow anyway.
        const int tick = m_tick;
        QTimer::singleShot(kPaintWaitMillis, this, [this, tick] {
            if (tick == m_tick && m_waitForPaint) {
                m_waitForPaint = false;
                schedule();
            }
        });
        return;
    }
    m_waitForPaint = false;
    if (readBatch() && !m_onDemand)
        schedule();
}

void GridLoader::demandIfNearTheEnd()
{
    if (!m_onDemand || !m_query)
        return;
    // Scrolled to the last screen of rows (a grid not shown is not scrolled), or the current row
    // moved near the last row.
    const QScrollBar *bar = m_grid->verticalScrollBar();
    const bool scrolledDown = m_grid->isVisible() && bar->value() >= bar->maximum() - bar->pageStep();
    const bool currentNearEnd = m_grid->Row() >= m_grid->Rows() - kDemandMargin;
    if (scrolledDown || currentNearEnd)
        schedule();
}

// One batch: pages read and appended until the batch's time is used (on demand: one page), each
// page sized from the time a row took so far. False when the list is complete or failed.
bool GridLoader::readBatch()
{
    QElapsedTimer batch;
    batch.start();
    bool more = true;
    bool added = false;
    do {
        QElapsedTimer clock;
        clock.start();
        std::vector<QVariantList> rows;
        try {
            rows = m_query->next(m_pageRows);
        } catch (const db::DbError &e) {
            m_query.reset();
            if (added)
                emit rowsAdded();
            emit failed(e.text());
            return false;
        }
        m_grid->appendRows(rows, m_firstCol);
        added = added || !rows.empty();
        more = !m_query->atEnd();
        if (!rows.empty() && !m_onDemand) {
            // The time a row takes, smoothed over the pages (rows from the file's cache and from
            // the disk take unequal times); a page at most doubles the last one.
            const double perRow = std::max<double>(double(clock.nsecsElapsed()) / 1e6, 0.05) / double(rows.size());
            m_msPerRow = m_msPerRow > 0 ? (m_msPerRow + perRow) / 2 : perRow;
            m_pageRows = std::clamp(int(kPageMillis / m_msPerRow), kMinPageRows, std::min(kMaxPageRows, 2 * m_pageRows));
        }
    } while (more && !m_onDemand && batch.elapsed() < kBatchMillis);
    if (!more)
        m_query.reset();
    emit rowsAdded();
    return more;
}

bool GridLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_waitForPaint && m_query && watched == m_grid->viewport()) {
        m_waitForPaint = false;
        schedule(); // runs once this paint is done
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
