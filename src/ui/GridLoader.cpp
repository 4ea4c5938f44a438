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
// The first batch after the first screen, before any batch has been timed.
constexpr int kFirstBatchRows = 200;
constexpr int kMinBatchRows = 50;
constexpr int kMaxBatchRows = 20000;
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
        m_batchRows = kDemandRows;
        return;
    }
    m_batchRows = kFirstBatchRows;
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

// One batch: read, append, size the next one. False when the list is complete or failed.
bool GridLoader::readBatch()
{
    QElapsedTimer clock;
    clock.start();
    std::vector<QVariantList> rows;
    try {
        rows = m_query->next(m_batchRows);
    } catch (const db::DbError &e) {
        m_query.reset();
        emit failed(e.text());
        return false;
    }
    m_grid->appendRows(rows, m_firstCol);
    const bool more = !m_query->atEnd();
    if (!more)
        m_query.reset();
    if (!rows.empty() && !m_onDemand) {
        // The time a row takes, smoothed over the batches (pages from the file's cache and pages
        // from the disk take unequal times); a batch at most doubles the last one.
        const double perRow = std::max<double>(double(clock.nsecsElapsed()) / 1e6, 0.05) / double(rows.size());
        m_msPerRow = m_msPerRow > 0 ? (m_msPerRow + perRow) / 2 : perRow;
        m_batchRows = std::clamp(int(kBatchMillis / m_msPerRow), kMinBatchRows, std::min(kMaxBatchRows, 2 * m_batchRows));
    }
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
