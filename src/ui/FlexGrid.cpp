#include "ui/FlexGrid.h"

#include "db/Database.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <type_traits>

namespace ui {

namespace {

constexpr int kDefaultColPx = 64; // 960 twips

bool looksNumeric(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.remove(QLatin1Char(','));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

Qt::Alignment withVCenter(Qt::Alignment a) { return (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter; }

} // namespace

// Paints the cells as the old grid did: column alignment (general = numbers right), fixed
// columns in the button colour and never highlighted, the focus rectangle only when asked for.
class FlexGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(FlexGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = index.column();
        bool coloured = false;
        if (const TextRow *row = m_grid->textRow(index.row())) {
            if (col >= row->backFrom && !index.data(Qt::BackgroundRole).isValid()) {
                option->backgroundBrush = QColor::fromRgba(row->back);
                coloured = true;
            }
            if (col >= row->foreFrom && !index.data(Qt::ForegroundRole).isValid())
                option->palette.setBrush(QPalette::Text, QColor::fromRgba(row->fore));
        }
        const QString text = m_grid->storedText(index.row(), col);
        if (!text.isEmpty()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = text;
        }
        Qt::Alignment a = size_t(col) < m_grid->m_colAlign.size() ? m_grid->m_colAlign[size_t(col)] : Qt::Alignment();
        if (!(a & Qt::AlignHorizontal_Mask))
            a = looksNumeric(option->text) ? Qt::AlignRight : Qt::AlignLeft;
        option->displayAlignment = withVCenter(a);
        if (!m_grid->m_focusRect)
            option->state &= ~QStyle::State_HasFocus;
        // A disabled grid shows its rows plainly, with no highlighted row.
        if (!(option->state & QStyle::State_Enabled))
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (col < m_grid->m_fixedCols) {
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (!coloured && !index.data(Qt::BackgroundRole).isValid())
                option->backgroundBrush = option->palette.button();
            if (!index.data(Qt::ForegroundRole).isValid())
                option->palette.setBrush(QPalette::Text, option->palette.buttonText());
        }
    }

private:
    FlexGrid *m_grid;
};

// Holds back the enterCell/leaveCell signals during a change of shape, then puts the current
// cell back in range.
class FlexGrid::Quiet {
public:
    explicit Quiet(FlexGrid *g) : m_g(g) { ++m_g->m_quiet; }
    ~Quiet()
    {
        if (--m_g->m_quiet == 0)
            m_g->syncCurrent();
    }

private:
    FlexGrid *m_g;
};

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent), m_delegate(new Delegate(this))
{
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSortingEnabled(false);
    setMouseTracking(true);
    setCornerButtonEnabled(false);

    // The windows' widths in twips were laid out for an 8-point font; a larger one would cut
    // the texts the widths were made for.
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    horizontalHeader()->setFont(f);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *h = horizontalHeader();
    h->setMinimumSectionSize(1);
    h->setDefaultSectionSize(kDefaultColPx);
    // The widths are the window's: the user does not drag them (the old grid's default).
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setStretchLastSection(false);
    h->setTextElideMode(Qt::ElideNone);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The selection looks the same whether or not the grid has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // The texts of the data cells live in m_text, one list per table row; the model's row and
    // column changes, whoever makes them, are mirrored there.
    QAbstractItemModel *m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_text.insert(m_text.begin() + first, size_t(last - first + 1), TextRow());
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        m_text.erase(m_text.begin() + first, m_text.begin() + last + 1);
    });
    // The table's own clear(): rows stay, every text and colour goes, headers get items again.
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        m_text.assign(size_t(rowCount()), TextRow());
        ensureHeaders();
    });
    connect(m, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (TextRow &row : m_text) {
            QStringList &cells = row.own();
            if (cells.size() > first)
                cells.insert(first, last - first + 1, QString());
        }
    });
    connect(m, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex &, int first, int last) {
        for (TextRow &row : m_text) {
            QStringList &cells = row.own();
            if (cells.size() > first)
                cells.remove(first, std::min<qsizetype>(last - first + 1, cells.size() - first));
        }
    });

    applyRowHeights();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scroll(); });
    connect(this, &QTableWidget::cellClicked, this, [this] { emit click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit dblClick(); });

    Quiet q(this);
    setCols(2);
    setRows(2);
}

FlexGrid::~FlexGrid()
{
    // The table empties its model after the texts are gone: nothing must reach them then.
    model()->disconnect(this);
}

// ---- Shape -------------------------------------------------------------------------------

int FlexGrid::Rows() const { return rowCount() + m_fixedRows; }

void FlexGrid::setRows(int rows)
{
    Quiet q(this);
    setRowCount(std::max(0, rows - m_fixedRows));
}

int FlexGrid::Cols() const { return columnCount(); }

void FlexGrid::setCols(int cols)
{
    Quiet q(this);
    cols = std::max(0, cols);
    const int before = columnCount();
    // The per-column lists grow before the table does: slots that run while the table changes
    // may already ask for the new columns' widths.
    if (cols > before) {
        m_colTwips.resize(size_t(cols), -1);
        m_colAlign.resize(size_t(cols), Qt::Alignment());
    }
    setColumnCount(cols);
    m_colTwips.resize(size_t(cols), -1);
    m_colAlign.resize(size_t(cols), Qt::Alignment());
    for (int c = before; c < cols; ++c)
        applyWidth(c);
    ensureHeaders();
}

void FlexGrid::setFixedRows(int rows)
{
    rows = std::clamp(rows, 0, 1);
    if (rows == m_fixedRows)
        return;
    Quiet q(this);
    const int total = Rows();
    if (rows == 0) {
        // The header becomes data row 0.
        QStringList texts;
        for (int c = 0; c < Cols(); ++c)
            texts << TextMatrix(0, c);
        m_fixedRows = 0;
        for (int c = 0; c < Cols(); ++c)
            if (QTableWidgetItem *h = horizontalHeaderItem(c))
                h->setText(QString());
        insertRow(0);
        for (int c = 0; c < texts.size(); ++c)
            setTextMatrix(0, c, texts[c]);
        horizontalHeader()->hide();
        ensureHeaders();
    } else {
        // Data row 0 becomes the header.
        QStringList texts;
        for (int c = 0; c < Cols(); ++c)
            texts << TextMatrix(0, c);
        if (rowCount() > 0)
            removeRow(0);
        m_fixedRows = 1;
        horizontalHeader()->show();
        ensureHeaders();
        for (int c = 0; c < texts.size(); ++c)
            setTextMatrix(0, c, texts[c]);
        setRowCount(std::max(0, total - 1));
    }
    if (m_row < m_fixedRows)
        m_row = m_fixedRows;
}

void FlexGrid::setFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    viewport()->update();
}

// ---- Cells -------------------------------------------------------------------------------

bool FlexGrid::validCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }

const FlexGrid::TextRow *FlexGrid::textRow(int tableRow) const
{
    return tableRow >= 0 && size_t(tableRow) < m_text.size() ? &m_text[size_t(tableRow)] : nullptr;
}

QString FlexGrid::storedText(int tableRow, int col) const
{
    if (tableRow < 0 || size_t(tableRow) >= m_text.size())
        return QString();
    const TextRow &row = m_text[size_t(tableRow)];
    const int i = col - row.offset;
    if (row.bound)
        return i >= 0 && i < row.values.size() ? TextRow::text(row.values[i]) : QString();
    return i >= 0 && i < row.cells.size() ? row.cells[i] : QString();
}

const QTableWidgetItem *FlexGrid::cellItem(int row, int col) const
{
    return row < m_fixedRows ? horizontalHeaderItem(col) : item(row - m_fixedRows, col);
}

QTableWidgetItem *FlexGrid::cellItem(int row, int col, bool create)
{
    if (row < m_fixedRows) {
        QTableWidgetItem *h = horizontalHeaderItem(col);
        if (!h && create) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    QTableWidgetItem *it = item(row - m_fixedRows, col);
    if (!it && create) {
        it = new QTableWidgetItem;
        setItem(row - m_fixedRows, col, it);
    }
    return it;
}

// Changes a cell through `change`: header cells tell the header; data cells change without a
// model signal each, and the grid repaints the cell (nothing while Redraw is off).
void FlexGrid::changeCell(int row, int col, const std::function<void(QTableWidgetItem *)> &change)
{
    if (row < m_fixedRows) {
        change(cellItem(row, col, true));
        return;
    }
    {
        QSignalBlocker block(model());
        change(cellItem(row, col, true));
    }
    if (updatesEnabled())
        viewport()->update(visualRect(model()->index(row - m_fixedRows, col)));
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: TextMatrix(%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()), row,
                 col, Rows(), Cols());
        return QString();
    }
    if (row < m_fixedRows) {
        const QTableWidgetItem *h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    return storedText(row - m_fixedRows, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: TextMatrix(%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()), row,
                 col, Rows(), Cols());
        return;
    }
    if (row < m_fixedRows) {
        cellItem(row, col, true)->setText(text);
        return;
    }
    QStringList &cells = m_text[size_t(row - m_fixedRows)].own();
    if (cells.size() <= col) {
        if (text.isEmpty())
            return;
        cells.resize(col + 1);
    }
    cells[col] = text;
    if (updatesEnabled())
        viewport()->update(visualRect(model()->index(row - m_fixedRows, col)));
}

// ---- Current cell ------------------------------------------------------------------------

void FlexGrid::setRow(int row) { setRowCol(row, m_col); }
void FlexGrid::setCol(int col) { setRowCol(m_row, col); }

void FlexGrid::setRowCol(int row, int col)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: current cell (%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()),
                 row, col, Rows(), Cols());
        return;
    }
    moveTo(row, col);
}

// Makes (row, col) current: a data row through the selection (currentChanged sends the
// signals), the fixed row by hand with no row highlighted.
void FlexGrid::moveTo(int row, int col)
{
    if (row >= m_fixedRows) {
        const QModelIndex idx = model()->index(row - m_fixedRows, col);
        if (currentIndex() == idx && row == m_row && col == m_col)
            return;
        selectionModel()->setCurrentIndex(idx, selectFlags());
        scrollRowIntoView(row - m_fixedRows);
        return;
    }
    const bool changed = row != m_row || col != m_col;
    m_parked = false;
    if (changed && !m_quiet)
        emit leaveCell();
    {
        ++m_quiet;
        selectionModel()->clear();
        --m_quiet;
    }
    m_row = row;
    m_col = col;
    if (changed && !m_quiet)
        emit enterCell();
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableWidget::currentChanged(current, previous);
    if (!current.isValid())
        return; // the fixed row or an empty grid: Row/Col stay as set
    const int row = current.row() + m_fixedRows;
    const int col = current.column();
    if (row == m_row && col == m_col)
        return;
    if (m_quiet) {
        m_row = row;
        m_col = col;
        return;
    }
    emit leaveCell();
    m_row = row;
    m_col = col;
    emit enterCell();
}

// The current row is highlighted while the grid is enabled.
QItemSelectionModel::SelectionFlags FlexGrid::selectFlags() const
{
    return isEnabled() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                       : QItemSelectionModel::SelectionFlags(QItemSelectionModel::Clear);
}

void FlexGrid::syncCurrent()
{
    // The selection follows its row through insertions and removals; Row/Col follow it.
    if (m_row >= m_fixedRows && selectionModel() && currentIndex().isValid()) {
        m_row = currentIndex().row() + m_fixedRows;
        m_col = currentIndex().column();
    }
    const int rows = Rows();
    const int cols = Cols();
    // With no data row the current row falls back to the header; it returns to the first data
    // row when rows come again (unless code made the header current meanwhile).
    if (rowCount() == 0 && m_row >= m_fixedRows)
        m_parked = true;
    else if (rowCount() > 0 && m_parked) {
        m_row = std::max(m_row, m_fixedRows);
        m_parked = false;
    }
    m_row = std::clamp(m_row, 0, std::max(0, rows - 1));
    m_col = std::clamp(m_col, 0, std::max(0, cols - 1));
    ++m_quiet;
    if (m_row >= m_fixedRows && rowCount() > 0 && cols > 0) {
        const QModelIndex idx = model()->index(m_row - m_fixedRows, m_col);
        if (currentIndex() != idx || selectionModel()->isRowSelected(idx.row(), QModelIndex()) != isEnabled())
            selectionModel()->setCurrentIndex(idx, selectFlags());
    } else if (selectionModel()) {
        selectionModel()->clear();
    }
    --m_quiet;
}

int FlexGrid::firstVisibleCol() const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

void FlexGrid::scrollRowIntoView(int tableRow)
{
    const int c = firstVisibleCol();
    if (c >= 0 && tableRow >= 0 && tableRow < rowCount()) {
        // Keep the horizontal position: only the rows scroll.
        const int x = horizontalScrollBar()->value();
        scrollTo(model()->index(tableRow, c));
        horizontalScrollBar()->setValue(x);
    }
}

QRect FlexGrid::currentCellRect() const
{
    if (m_row < m_fixedRows || !validCell(m_row, m_col) || isColumnHidden(m_col))
        return {};
    const QRect r = visualRect(model()->index(m_row - m_fixedRows, m_col));
    if (!r.isValid() || !viewport()->rect().intersects(r))
        return {};
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

int FlexGrid::CellLeft() const { return toTwips(currentCellRect().left()); }
int FlexGrid::CellTop() const { return toTwips(currentCellRect().top()); }
int FlexGrid::CellWidth() const { return toTwips(currentCellRect().width()); }
int FlexGrid::CellHeight() const { return toTwips(currentCellRect().height()); }

int FlexGrid::TopRow() const
{
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    const int c = firstVisibleCol();
    const int tableRow = row - m_fixedRows;
    if (c < 0 || tableRow < 0 || tableRow >= rowCount())
        return;
    scrollTo(model()->index(tableRow, c), QAbstractItemView::PositionAtTop);
}

// ---- Columns and rows ----------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int set = m_colTwips[size_t(col)];
    return set >= 0 ? set : toTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int tw)
{
    if (col < 0 || col >= Cols()) {
        qWarning("FlexGrid %s: ColWidth(%d) out of range (%d columns)", qPrintable(objectName()), col, Cols());
        return;
    }
    m_colTwips[size_t(col)] = tw < 0 ? -1 : tw;
    applyWidth(col);
}

void FlexGrid::applyWidth(int col)
{
    const int tw = m_colTwips[size_t(col)];
    const int px = tw < 0 ? kDefaultColPx : twips(tw);
    if (px <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, px);
    }
}

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? m_colAlign[size_t(col)] : Qt::Alignment();
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols())
        return;
    m_colAlign[size_t(col)] = alignment & Qt::AlignHorizontal_Mask;
    viewport()->update();
}

void FlexGrid::setColAlignmentFixed(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols())
        return;
    Qt::Alignment a = alignment & Qt::AlignHorizontal_Mask;
    cellItem(0, col, true)->setTextAlignment(withVCenter(a ? a : Qt::AlignLeft));
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    if (row < m_fixedRows)
        return toTwips(horizontalHeader()->height());
    return toTwips(rowHeight(row - m_fixedRows));
}

void FlexGrid::setRowHeightTwips(int row, int tw)
{
    if (row < 0 || row >= Rows())
        return;
    if (row < m_fixedRows) {
        m_headerHeightTwips = tw;
        horizontalHeader()->setFixedHeight(std::max(1, twips(tw)));
    } else {
        setRowHeight(row - m_fixedRows, std::max(1, twips(tw)));
    }
}

void FlexGrid::applyRowHeights()
{
    // A readable row: the font's height and a little air, like the old grid's 240-twip rows.
    const int h = std::max(fontMetrics().height() + 6, 18);
    verticalHeader()->setDefaultSectionSize(h);
}

void FlexGrid::ensureHeaders()
{
    // Without an item of its own the header shows the column's number; every header gets one.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) {
            auto *h = new QTableWidgetItem;
            h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            setHorizontalHeaderItem(c, h);
        }
}

void FlexGrid::setFormatString(const QString &format)
{
    Quiet q(this);
    m_formatString = format;
    const qsizetype semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QStringList heads = colPart.split(QLatin1Char('|'));
    setCols(int(heads.size()));
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    for (int c = 0; c < heads.size(); ++c) {
        QString text = heads[c];
        Qt::Alignment a;
        if (!text.isEmpty()) {
            switch (text.at(0).unicode()) {
            case '<': a = Qt::AlignLeft; break;
            case '^': a = Qt::AlignHCenter; break;
            case '>': a = Qt::AlignRight; break;
            default: break;
            }
            if (a)
                text.remove(0, 1);
        }
        m_colAlign[size_t(c)] = a;
        if (m_fixedRows > 0) {
            setTextMatrix(0, c, text);
            setColAlignmentFixed(c, a);
        }
        // The column fits its header as written, blanks included.
        m_colTwips[size_t(c)] = toTwips(fm.horizontalAdvance(text) + 8);
        applyWidth(c);
    }
    if (semi >= 0) {
        const QStringList rowHeads = format.mid(semi + 1).split(QLatin1Char('|'));
        if (rowHeads.size() > Rows())
            setRows(int(rowHeads.size()));
        for (int r = m_fixedRows; r < rowHeads.size(); ++r)
            if (Cols() > 0)
                setTextMatrix(r, 0, rowHeads[r]);
    }
    viewport()->update();
}

// ---- Colours -------------------------------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const
{
    if (validCell(row, col))
        if (const QTableWidgetItem *it = cellItem(row, col))
            if (const QVariant v = it->data(Qt::BackgroundRole); v.isValid())
                return v.value<QBrush>().color();
    if (const TextRow *r = validCell(row, col) ? textRow(row - m_fixedRows) : nullptr; r && col >= r->backFrom)
        return QColor::fromRgba(r->back);
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    return palette().color(fixed ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    if (validCell(row, col))
        if (const QTableWidgetItem *it = cellItem(row, col))
            if (const QVariant v = it->data(Qt::ForegroundRole); v.isValid())
                return v.value<QBrush>().color();
    if (const TextRow *r = validCell(row, col) ? textRow(row - m_fixedRows) : nullptr; r && col >= r->foreFrom)
        return QColor::fromRgba(r->fore);
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    return palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellColors(int row, int col, const QColor &fore, const QColor &back)
{
    if (!validCell(row, col))
        return;
    if (!fore.isValid() && !back.isValid())
        return;
    changeCell(row, col, [&](QTableWidgetItem *it) {
        if (fore.isValid())
            it->setData(Qt::ForegroundRole, QBrush(fore));
        if (back.isValid())
            it->setData(Qt::BackgroundRole, QBrush(back));
    });
}

QColor FlexGrid::CellBackColor() const { return cellBackColor(m_row, m_col); }
QColor FlexGrid::CellForeColor() const { return cellForeColor(m_row, m_col); }

void FlexGrid::setCellBackColor(const QColor &color)
{
    if (!validCell(m_row, m_col))
        return;
    changeCell(m_row, m_col, [&](QTableWidgetItem *it) {
        it->setData(Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
    });
}

void FlexGrid::setCellForeColor(const QColor &color)
{
    if (!validCell(m_row, m_col))
        return;
    changeCell(m_row, m_col, [&](QTableWidgetItem *it) {
        it->setData(Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
    });
}

void FlexGrid::setRowColors(int row, const QColor &fore, const QColor &back, int fromCol)
{
    if (row < m_fixedRows || row >= Rows() || (!fore.isValid() && !back.isValid()))
        return;
    // The row keeps its colours itself (nothing per cell); a colour given earlier to one of its
    // cells gives way to the row's.
    const int from = fromCol < 0 ? m_fixedCols : fromCol;
    const int tableRow = row - m_fixedRows;
    TextRow &r = m_text[size_t(tableRow)];
    if (fore.isValid()) {
        r.fore = fore.rgba();
        r.foreFrom = from;
    }
    if (back.isValid()) {
        r.back = back.rgba();
        r.backFrom = from;
    }
    {
        QSignalBlocker block(model());
        for (int c = from; c < Cols(); ++c)
            if (QTableWidgetItem *it = item(tableRow, c)) {
                if (fore.isValid())
                    it->setData(Qt::ForegroundRole, QVariant());
                if (back.isValid())
                    it->setData(Qt::BackgroundRole, QVariant());
            }
    }
    if (updatesEnabled())
        viewport()->update();
}

QColor FlexGrid::ForeColorSel() const { return palette().color(QPalette::Active, QPalette::HighlightedText); }
QColor FlexGrid::BackColorSel() const { return palette().color(QPalette::Active, QPalette::Highlight); }

void FlexGrid::setForeColorSel(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::HighlightedText, color);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, color);
    setPalette(p);
}

void FlexGrid::setBackColorSel(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Highlight, color);
    p.setColor(QPalette::Inactive, QPalette::Highlight, color);
    setPalette(p);
}

void FlexGrid::setFocusRect(bool on)
{
    m_focusRect = on;
    viewport()->update();
}

void FlexGrid::setRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

// ---- Rows of data --------------------------------------------------------------------------

void FlexGrid::Clear()
{
    Quiet q(this);
    clearContents();
    for (TextRow &row : m_text)
        row = TextRow();
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem *h = horizontalHeaderItem(c)) {
            h->setText(QString());
            h->setData(Qt::ForegroundRole, QVariant());
            h->setData(Qt::BackgroundRole, QVariant());
        }
}

void FlexGrid::AddItem(const QString &text, int index)
{
    Quiet q(this);
    const int at = index < 0 ? Rows() : index;
    if (at < m_fixedRows || at > Rows()) {
        qWarning("FlexGrid %s: AddItem at row %d out of range (%d rows)", qPrintable(objectName()), at, Rows());
        return;
    }
    insertRow(at - m_fixedRows);
    const QStringList cells = text.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < Cols(); ++c)
        setTextMatrix(at, c, cells[c]);
}

bool FlexGrid::RemoveItem(int row)
{
    if (row < m_fixedRows || row >= Rows() || rowCount() <= 1)
        return false;
    Quiet q(this);
    removeRow(row - m_fixedRows);
    return true;
}

template <class RowList>
void FlexGrid::fillRows(const RowList &rows, int firstCol)
{
    Quiet q(this);
    const int from = firstCol < 0 ? m_fixedCols : firstCol;
    qsizetype widest = 0;
    for (const auto &r : rows)
        widest = std::max(widest, r.size());
    if (from + widest > Cols())
        setCols(int(from + widest));

    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    setRowCount(0);
    setRowCount(int(rows.size()));
    // The texts go straight into the store (the caller's strings are shared, not copied); no
    // cell object is made. One repaint at the end.
    size_t r = 0;
    for (const auto &cells : rows) {
        TextRow &target = m_text[r++];
        target.offset = from;
        if constexpr (std::is_same_v<std::decay_t<decltype(cells)>, QStringList>) {
            target.cells = cells;
        } else {
            // Values stay values until a cell is read or shown.
            target.values = cells;
            target.bound = true;
        }
    }
    setUpdatesEnabled(redraw);
    viewport()->update();
}

void FlexGrid::fill(const std::vector<QStringList> &rows, int firstCol) { fillRows(rows, firstCol); }
void FlexGrid::fill(const std::vector<QVariantList> &rows, int firstCol) { fillRows(rows, firstCol); }

void FlexGrid::bind(db::RowSet &rows)
{
    Quiet q(this);
    const QStringList names = rows.columns();
    const std::vector<QVariantList> data = rows.readAll();
    // A header row laid out beforehand keeps its texts; columns it did not have, or a header
    // row with no text at all, show the field names.
    bool laidOut = false;
    for (int c = 0; c < Cols() && m_fixedRows > 0 && !laidOut; ++c)
        laidOut = !TextMatrix(0, c).isEmpty();
    const int before = laidOut ? Cols() : 0;
    setCols(m_fixedCols + int(names.size()));
    if (m_fixedRows > 0)
        for (int c = std::max(before, m_fixedCols); c < Cols(); ++c)
            setTextMatrix(0, c, names[c - m_fixedCols]);
    fillRows(data, m_fixedCols);
}

// ---- Events --------------------------------------------------------------------------------

void FlexGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && selectionModel()) {
        // A disabled grid shows no highlighted row; enabled again, the current row is.
        syncCurrent();
    }
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        applyRowHeights();
    }
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    emit keyDown(event);
    if (event->isAccepted())
        return;
    if (!event->text().isEmpty()) {
        emit keyPress(event);
        if (event->isAccepted())
            return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    event->accept();
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::trackMouse(const QPoint &pos)
{
    const int r = rowAt(pos.y());
    m_mouseRow = r < 0 ? -1 : r + m_fixedRows;
    m_mouseCol = columnAt(pos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    QTableWidget::mouseMoveEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

} // namespace ui
