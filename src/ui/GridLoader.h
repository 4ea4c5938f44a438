#pragma once
// Loads a long list into a grid: the first screen of rows at once, the rest in batches appended
// after the rows already shown. Every page of the query is read to its end, so no read
// is left open while the user works (a save on the same station is never blocked by a list).
//
// By default the batches follow by themselves from the event loop, each a few short pages read
// until the batch's time is used, so that no turn of the event loop is held long; the first waits
// for the first screen to be painted. On demand, a batch is read only when the user comes near
// the last row shown, so a search with many matches never holds more of them than the user has
// looked at.

#include <QObject>
#include <QString>

#include <memory>

namespace db {
class PagedQuery;
}

namespace ui {

class FlexGrid;

class GridLoader : public QObject {
    Q_OBJECT
public:
    // Rows of the first screen, shown at once.
    static constexpr int kFirstScreenRows = 120;
    // The time one batch aims at, in milliseconds: with the repaint that follows it, a turn of the
    // event loop stays well under 50 ms.
    static constexpr int kBatchMillis = 15;

    explicit GridLoader(FlexGrid *grid, QObject *parent = nullptr);
    ~GridLoader() override;

    // Replaces the grid's data rows (from column `firstCol`, the first non-fixed one when -1) by
    // the first screen of `query`, and appends the rest later. Errors of the first screen rise
    // to the caller.
    void start(std::unique_ptr<db::PagedQuery> query, int firstCol = -1);
    // Stops appending; the rows shown stay.
    void stop();
    // True while rows are still to come.
    bool loading() const { return m_query != nullptr; }
    // Appends the rest at once.
    void finish();
    // Appends the next batch now (a caller looking for a row further down); false when no rows
    // are left.
    bool readMore();
    // On demand (true) or by themselves (false, the default): how the batches after the first
    // screen come. Set before start.
    void setOnDemand(bool onDemand) { m_onDemand = onDemand; }

signals:
    // After each batch appended.
    void rowsAdded();
    // A batch failed (the driver's text); loading has stopped.
    void failed(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void appendBatch();
    bool readBatch();
    void demandIfNearTheEnd();

    FlexGrid *m_grid;
    std::unique_ptr<db::PagedQuery> m_query;
    int m_firstCol = -1;
    int m_tick = 0; // only the batch scheduled last runs
    int m_pageRows = 0;
    double m_msPerRow = 0; // the time a row took in the pages so far
    bool m_waitForPaint = false;
    bool m_onDemand = false;
};

} // namespace ui
