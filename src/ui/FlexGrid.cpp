/*
 * Holds a grid of text cells addressed by grid row and column, where row 0 is a heading row when
 * there is one fixed row (m_fixedRows is 0 or 1) and data rows follow it. The private Model keeps
 * only the data rows, each packed into one text with 0x1F between cells, and answers the view's
 * roles: text through the optional CellFormat, colours by cell, then row, then rule, and
 * underline. The Delegate paints fixed columns in button colours and never highlighted. Every
 * change of shape runs under a Quiet, which holds back leaveCell/enterCell and re-syncs the
 * current cell (m_row, m_col) with the selection once the outermost one ends. FrozenColumns is a
 * second view over the same model and selection, laid over the left edge to keep the fixed columns
 * in sight while the grid is scrolled sideways.
 */
#include "ui/FlexGrid.h"

#include "db/Database.h"
#include "ui/Legible.h"
#include "ui/Twips.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>
#include <deque>

namespace ui {

namespace {

// Width of a column whose ColWidth was never set (m_colTwips holds -1); applyWidth uses it as
// pixels directly, with no twip conversion.
constexpr int kDefaultColPx = 64; // 960 twips
// The selection's background as set (BackColorSel), kept beside the palette's legible one.
constexpr const char *kBackColorSel = "corvaneBackColorSel";
// Separates the cells of a row in its one packed text.
constexpr QChar kSep(0x1F);

bool looksNumeric(QStringView text)
{
    QString t = text.trimmed().toString();
    if (t.isEmpty())
        return false;
    t.remove(QLatin1Char(','));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// Keeps only the horizontal bits of an alignment and always adds vertical centring, for cells and
// headings alike.
Qt::Alignment withVCenter(Qt::Alignment a) { return (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter; }

// A cell's text as stored: the separator cannot be part of it.
QString storable(const QString &text)
{
    // A text without the separator comes back as it is; one that holds it has each 0x1F turned
    // into a space, so a later split never finds an extra cell.
    if (!text.contains(kSep))
        return text;
    QString t = text;
    t.replace(kSep, QLatin1Char(' '));
    return t;
}

// Cell i of a packed row ("" past its end).
QStringView field(const QString &packed, qsizetype i)
{
    // Walks past i separators, each indexOf jumping to the next one, so the cost grows with the
    // column. With ␟ as the separator, "a␟b␟c" and i = 1 finds it at 1, start = 2, end = 3, giving
    // "b"; i = 5 runs out and gives an empty view.
    qsizetype start = 0;
    for (qsizetype k = 0; k < i; ++k) {
        const qsizetype next = packed.indexOf(kSep, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    // The last cell has no separator after it and runs to the end of the text.
    qsizetype end = packed.indexOf(kSep, start);
    if (end < 0)
        end = packed.size();
    return QStringView(packed).mid(start, end - start);
}

// Packs cells, dropping empty trailing ones.
QString pack(QStringList cells)
{
    // Trailing empty cells add nothing that field() would not already give (it answers "" past the
    // end), so {"a", "", "b", "", ""} packs to "a␟␟b".
    while (!cells.isEmpty() && cells.constLast().isEmpty())
        cells.removeLast();
    for (QString &c : cells)
        c = storable(c);
    return cells.join(kSep);
}

// A null value becomes the empty text without asking the variant for one.
QString valueText(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// True when the packed row holds only separators and white space, such as " ␟␟ "; looksEmpty uses
// it to treat a lone row of blanks as no data.
bool blank(const QString &packed)
{
    for (const QChar c : packed)
        if (c != kSep && !c.isSpace())
            return false;
    return true;
}

// The headers of a grid's table view: no row header; column widths the window's (the user
// does not drag them, the old grid's default), texts never elided, nothing clickable.
void setUpHeaders(QTableView &view)
{
    // A minimum section size of 1 pixel lets very small twip widths and heights take effect
    // instead of being raised to the style's minimum; fixed resize modes keep every size as code
    // set it.
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *h = view.horizontalHeader();
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    // With nothing clickable, a click on a heading neither sorts nor selects a column.
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setStretchLastSection(false);
    // Headings are never shortened with "…", so a heading is either whole or visibly cut.
    h->setTextElideMode(Qt::ElideNone);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

// ---- Frozen fixed columns -------------------------------------------------------------------

namespace {

// The name by which frozenOf finds the overlay among the grid's direct children; the grid keeps no
// pointer to it.
const QString kFrozenName = QStringLiteral("frozenColumns");

// The fixed columns of a grid, kept in view while the grid is scrolled sideways: a second view
// over the same model and selection that shows only those columns, laid over the left edge of
// the grid's cells and header. It is shown only while the grid is scrolled (unscrolled, the
// grid shows the same columns in the same place itself). It takes no focus, scrolls up and down
// with the grid, and its clicks are the grid's (its viewport's coordinates are the grid's).
class FrozenColumns : public QTableView {
public:
    // Made a child of the grid, so it is drawn inside it and deleted with it. It selects whole
    // rows singly, like the grid, so a click here selects the same row in the shared selection
    // model. It filters its own viewport for the mouse and the grid's viewport for resizes, and
    // stays hidden until place shows it.
    explicit FrozenColumns(FlexGrid &grid) : QTableView(&grid), m_grid(grid)
    {
        setObjectName(kFrozenName);
        setFocusPolicy(Qt::NoFocus);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        setCornerButtonEnabled(false);
        // Its scroll bars stay off: the vertical position is copied from the grid's bar, and it
        // never scrolls sideways.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setUpHeaders(*this);
        viewport()->installEventFilter(this);
        grid.viewport()->installEventFilter(this);
        hide();
    }

    // Set up once the grid has its model, delegate and look.
    void attach(QAbstractItemDelegate *delegate)
    {
        // The model must be set before the selection model, because Qt refuses a selection model
        // made over another model; sharing the grid's selection model makes the highlight and
        // current cell the same in both views.
        setModel(m_grid.model());
        setSelectionModel(m_grid.selectionModel());
        setItemDelegate(delegate);
        matchLook();
        // Both directions are linked; setValue with the value the bar already has emits nothing,
        // so the pair does not echo forever.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_grid.verticalScrollBar(), &QScrollBar::setValue);
        connect(m_grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        // Clicks on the overlay come out as the grid's own click and dblClick signals.
        connect(this, &QAbstractItemView::clicked, &m_grid, [this] { emit m_grid.click(); });
        connect(this, &QAbstractItemView::doubleClicked, &m_grid, [this] { emit m_grid.dblClick(); });
        // Column changes and resizes redo the hidden columns and widths (sync); header geometry
        // and horizontal scrolling only move or hide the overlay (place).
        connect(model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumns::sync);
        connect(model(), &QAbstractItemModel::columnsRemoved, this, &FrozenColumns::sync);
        connect(model(), &QAbstractItemModel::modelReset, this, &FrozenColumns::sync);
        connect(m_grid.horizontalHeader(), &QHeaderView::sectionResized, this, &FrozenColumns::sync);
        connect(m_grid.horizontalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumns::place);
        connect(m_grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, &FrozenColumns::place);
        connect(m_grid.horizontalScrollBar(), &QScrollBar::rangeChanged, this, &FrozenColumns::place);
    }

    void matchLook()
    {
        // Copies the grid's font, heading font, palette and default row height, so the overlay's
        // rows line up pixel for pixel with the grid's; it runs again when the grid's palette or
        // font changes.
        setFont(m_grid.font());
        horizontalHeader()->setFont(m_grid.horizontalHeader()->font());
        setPalette(m_grid.palette());
        verticalHeader()->setDefaultSectionSize(m_grid.verticalHeader()->defaultSectionSize());
    }

    // The width the fixed columns take in the grid.
    int fixedWidth() const
    {
        // Sums the widths of the fixed columns that are not hidden; the min with Cols() lets
        // FixedCols exceed the column count. With FixedCols 2 and widths 80 and 40, the result is
        // 120.
        int w = 0;
        const int fixed = std::min(m_grid.FixedCols(), m_grid.Cols());
        for (int c = 0; c < fixed; ++c)
            if (!m_grid.isColumnHidden(c))
                w += m_grid.columnWidth(c);
        return w;
    }

    // The fixed columns only, each as wide as in the grid.
    void sync()
    {
        // Before attach there is no model, so there are no columns to hide.
        if (!model())
            return;
        // Every column past FixedCols, and every fixed column hidden in the grid, is hidden here,
        // so the overlay shows exactly the grid's visible fixed columns at the grid's widths;
        // place then sizes it to their sum.
        for (int c = 0; c < m_grid.Cols(); ++c) {
            const bool shown = c < m_grid.FixedCols() && !m_grid.isColumnHidden(c);
            setColumnHidden(c, !shown);
            if (shown)
                setColumnWidth(c, m_grid.columnWidth(c));
        }
        place();
    }

    // Over the left edge while the grid is scrolled sideways and has fixed columns that show.
    void place()
    {
        // Hidden when no fixed column shows or the grid is at its leftmost position, where the
        // grid shows those columns in the same place itself.
        const int w = fixedWidth();
        if (w <= 0 || m_grid.horizontalScrollBar()->value() <= 0) {
            hide();
            return;
        }
        QHeaderView *own = horizontalHeader();
        const QHeaderView *theirs = m_grid.horizontalHeader();
        // The heading follows the grid's: shown only if the grid's is, and at the same height, so
        // the data rows of both start at the same y.
        own->setVisible(!theirs->isHidden());
        if (!theirs->isHidden())
            own->setFixedHeight(theirs->height());
        const int headerHeight = theirs->isHidden() ? 0 : theirs->height();
        const int f = m_grid.frameWidth();
        // Set at the frame's inset, covering the heading and the cells, and never wider than the
        // grid's viewport.
        setGeometry(f, f, std::min(w, m_grid.viewport()->width()), m_grid.viewport()->height() + headerHeight);
        // The overlay may have been hidden while the grid scrolled up or down, so it takes the
        // grid's vertical position before it shows.
        verticalScrollBar()->setValue(m_grid.verticalScrollBar()->value());
        show();
        // Raised so it sits above the grid's viewport, which would otherwise paint over it.
        raise();
    }

    // Only x is tested: the overlay starts at the same left edge as the grid's viewport, so a
    // viewport position falls on it when it is shown and x is within its width.
    bool shownOver(const QPoint &viewportPos) const
    {
        return isVisible() && viewportPos.x() >= 0 && viewportPos.x() < width();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The grid's viewport is watched only for resizes, which change the overlay's size; its
        // events always go on to the grid.
        if (watched == m_grid.viewport()) {
            if (event->type() == QEvent::Resize)
                place();
            return false;
        }
        // Events of any other watched object pass untouched.
        if (watched != viewport())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        // A press, double click or move is also sent to the grid's viewport as a move with no
        // button, so the grid's mouseMoveEvent, through trackMouse, records the cell under the
        // pointer even over the overlay.
        case QEvent::MouseMove: {
            // The grid tracks the pointer as over its own cells (same coordinates).
            auto *me = static_cast<QMouseEvent *>(event);
            // Built from the event's own positions, which are valid in the grid's viewport because
            // both viewports share coordinates.
            QMouseEvent moved(QEvent::MouseMove, me->position(), me->scenePosition(), me->globalPosition(),
                              Qt::NoButton, Qt::NoButton, me->modifiers());
            QCoreApplication::sendEvent(m_grid.viewport(), &moved);
            // Moves go on to the overlay as well, for its own hover painting.
            if (event->type() == QEvent::MouseMove)
                return false;
            // The overlay takes no focus, so a press gives it to the grid where the grid takes
            // focus on click, and raises the grid's mouseDown as a press on the grid itself would.
            if (event->type() == QEvent::MouseButtonPress) {
                if (m_grid.focusPolicy() & Qt::ClickFocus)
                    m_grid.setFocus(Qt::MouseFocusReason);
                emit m_grid.mouseDown(me->button(), me->modifiers(), me->position().toPoint());
            }
            // As on the grid, the right button does not move the current cell.
            return me->button() != Qt::LeftButton;
        }
        // The wheel is handed to the grid and eaten here; the linked scroll bars then carry the
        // overlay along.
        case QEvent::Wheel:
            QCoreApplication::sendEvent(m_grid.viewport(), event);
            return true;
        default:
            return false;
        }
    }

private:
    FlexGrid &m_grid;
};

// Null until makeFrozenColumns has run; the cast relies on that object name being set only by
// FrozenColumns.
FrozenColumns *frozenOf(const FlexGrid &g)
{
    return static_cast<FrozenColumns *>(g.findChild<QTableView *>(kFrozenName, Qt::FindDirectChildrenOnly));
}

} // namespace

// ---- The model: the rows, kept once -------------------------------------------------------

class FlexGrid::Model : public QAbstractTableModel {
public:
    // A colour of one cell, given by setCellColors (rare: most rows have none).
    struct CellColor {
        // A colour left invalid means the cell has none of its own for that role, and the row or
        // the rule decides it.
        int col;
        QColor fore, back;
    };
    // One data row: its cells packed in one text from column `offset` on, the row's colours
    // and underline from a column on (INT_MAX: none), and the colours of single cells.
    struct Row {
        // offset lets fill store a row that starts at firstCol without packing empty cells in
        // front: with offset 2 and packed "x␟y", column 3 reads "y" and column 0 reads "".
        QString packed;
        int offset = 0;
        // Row colours as compact QRgb values; they apply only from foreFrom or backFrom on, and
        // INT_MAX means the row has none, since no column reaches it.
        QRgb fore = 0, back = 0;
        int foreFrom = INT_MAX;
        int backFrom = INT_MAX;
        int underlineFrom = INT_MAX;
        // Null for most rows, so a row without cell colours pays only one pointer; the unique_ptr
        // also makes Row movable but not copyable.
        std::unique_ptr<std::vector<CellColor>> cells;

        // Columns before offset are empty; others are read from the packed text at col - offset.
        QStringView cell(int col) const { return col < offset ? QStringView() : field(packed, col - offset); }
        // Expands to every cell from column 0: offset empty texts, then the packed cells; an empty
        // packed text adds nothing, because splitting "" would give one empty cell.
        QStringList list() const
        {
            QStringList out(offset);
            if (!packed.isEmpty())
                out += packed.split(kSep);
            return out;
        }
        // Writing the text a cell already has costs nothing. Otherwise the row is unpacked, padded
        // out to col, set and packed again from offset 0: with offset 2 and packed "x", setCell(0,
        // "a") gives "a␟␟x".
        void setCell(int col, const QString &text)
        {
            if (cell(col) == text)
                return;
            QStringList all = list();
            if (all.size() <= col)
                all.resize(col + 1);
            all[col] = text;
            packed = pack(all);
            offset = 0;
        }
        // A linear search, as rows rarely carry more than a few coloured cells; with create, a
        // missing entry is added with both colours invalid.
        CellColor *cellColor(int col, bool create)
        {
            if (cells)
                for (CellColor &c : *cells)
                    if (c.col == col)
                        return &c;
            if (!create)
                return nullptr;
            if (!cells)
                cells = std::make_unique<std::vector<CellColor>>();
            cells->push_back({col, {}, {}});
            return &cells->back();
        }
        // Never creates an entry; the const_cast is there only to share the search.
        const CellColor *cellColor(int col) const { return const_cast<Row *>(this)->cellColor(col, false); }
    };

    explicit Model(FlexGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat table: no index has children.
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : cols; }
    // Cells can be selected but never edited.
    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Bounds are checked so a view asking during a change of shape gets nothing rather than a
        // bad row.
        if (!index.isValid() || size_t(index.row()) >= rows.size())
            return {};
        switch (role) {
        // The shown text goes through shownText, so a CellFormat set on the grid changes what the
        // view paints and measures.
        case Qt::DisplayRole:
            return m_grid->shownText(index.row(), index.column());
        case Qt::ForegroundRole:
            if (const std::optional<QColor> c = colour(index.row(), index.column(), true))
                return *c;
            return {};
        case Qt::BackgroundRole:
            if (const std::optional<QColor> c = colour(index.row(), index.column(), false))
                return *c;
            return {};
        case Qt::FontRole:
            // From underlineFrom on, the grid's font underlined; other cells give no font, and the
            // view's own font is used.
            if (index.column() >= rows[size_t(index.row())].underlineFrom) {
                QFont font = m_grid->font();
                font.setUnderline(true);
                return font;
            }
            return {};
        case Qt::ToolTipRole: {
            // A grid that elides gives a cut cell its whole text as the tool tip.
            if (m_grid->textElideMode() == Qt::ElideNone)
                return {};
            // A tool tip only where the text, with the delegate's margins on both sides (each the
            // style's focus-frame margin plus one), is wider than the column: a 70-pixel text with
            // 8 pixels of margins has one in a 75-pixel column and none in an 80-pixel one.
            const QString text = m_grid->shownText(index.row(), index.column());
            const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
            if (text.isEmpty() || m_grid->fontMetrics().horizontalAdvance(text) + margins <= m_grid->columnWidth(index.column()))
                return {};
            return text;
        }
        case Qt::TextAlignmentRole: {
            // A column's own alignment wins; without one each cell is judged by its text, so in
            // one column "12.50" lies right and "none" lies left.
            const int col = index.column();
            Qt::Alignment a = size_t(col) < m_grid->m_colAlign.size() ? m_grid->m_colAlign[size_t(col)] : Qt::Alignment();
            if (!(a & Qt::AlignHorizontal_Mask))
                a = looksNumeric(m_grid->shownText(index.row(), col)) ? Qt::AlignRight : Qt::AlignLeft;
            return QVariant::fromValue(withVCenter(a));
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only column headings exist here; the row header is always hidden.
        if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_grid->m_headers.size())
            return {};
        const HeaderItem &h = *m_grid->m_headers[size_t(section)];
        switch (role) {
        case Qt::DisplayRole:
            return h.m_text;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(withVCenter(h.m_alignment));
        case Qt::FontRole:
            // A heading with no font of its own uses the header's.
            return h.m_font ? QVariant(*h.m_font) : QVariant();
        case Qt::ForegroundRole:
            return h.m_fore.isValid() ? QVariant(h.m_fore) : QVariant();
        case Qt::BackgroundRole:
            return h.m_back.isValid() ? QVariant(h.m_back) : QVariant();
        default:
            return {};
        }
    }

    // The colour a data cell has of its own, of its row or of the row colour rule.
    std::optional<QColor> colour(int tableRow, int col, bool fore) const
    {
        // Precedence: the cell's own colour, then the row's from its start column, then the rule.
        // After setRowColors(row, red, none, 2) and a blue foreground on the cell in column 3,
        // column 3 is blue, columns 2 and 4 are red, and columns 0 and 1 follow the rule.
        const Row &r = rows[size_t(tableRow)];
        if (const CellColor *c = r.cellColor(col)) {
            const QColor &mine = fore ? c->fore : c->back;
            if (mine.isValid())
                return mine;
        }
        if (col >= (fore ? r.foreFrom : r.backFrom))
            return QColor::fromRgba(fore ? r.fore : r.back);
        if (m_grid->m_rowColorRule) {
            // The rule is called with the grid row number (fixed rows counted) on every ask for a
            // colour; a negative fromCol in its answer means from the first column past the fixed
            // ones.
            const RowColors rule = m_grid->m_rowColorRule(tableRow + m_grid->m_fixedRows);
            const QColor &c = fore ? rule.fore : rule.back;
            if (c.isValid() && col >= (rule.fromCol < 0 ? m_grid->m_fixedCols : rule.fromCol))
                return c;
        }
        return std::nullopt;
    }

    // ---- Changes of shape, each told to the view
    void setRowCount(int n)
    {
        // A negative count gives no rows; new rows are empty and added at the end, and surplus
        // rows are cut from the end, with the begin/end calls letting the views and selection move
        // with them.
        n = std::max(0, n);
        const int have = int(rows.size());
        if (n > have) {
            beginInsertRows({}, have, n - 1);
            rows.resize(size_t(n));
            endInsertRows();
        } else if (n < have) {
            beginRemoveRows({}, n, have - 1);
            rows.erase(rows.begin() + n, rows.end());
            endRemoveRows();
        }
    }
    void insertRowAt(int at, Row row)
    {
        beginInsertRows({}, at, at);
        rows.insert(rows.begin() + at, std::move(row));
        endInsertRows();
    }
    void removeRowAt(int at)
    {
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }
    void setColumnCount(int n)
    {
        n = std::max(0, n);
        if (n > cols) {
            beginInsertColumns({}, cols, n - 1);
            cols = n;
            endInsertColumns();
        } else if (n < cols) {
            beginRemoveColumns({}, n, cols - 1);
            cols = n;
            endRemoveColumns();
        }
    }
    // Rows whose offset lies past the new column only move their offset, with no repacking. Other
    // rows are unpacked, get the empty cell only if they reach that far (shorter rows already read
    // empty there), and are packed from offset 0. Cell colours at or after the column move one to
    // the right.
    void insertColumnAt(int at)
    {
        beginInsertColumns({}, at, at);
        for (Row &r : rows) {
            if (at < r.offset) {
                ++r.offset;
            } else if (!r.packed.isEmpty()) {
                QStringList all = r.list();
                if (all.size() > at)
                    all.insert(at, QString());
                r.packed = pack(all);
                r.offset = 0;
            }
            if (r.cells)
                for (CellColor &c : *r.cells)
                    if (c.col >= at)
                        ++c.col;
        }
        ++cols;
        endInsertColumns();
    }
    // As in insertColumnAt, a row starting after the column only lowers its offset; others are
    // unpacked, lose the cell if they reach it, and are packed from offset 0. The column's cell
    // colours are dropped and later ones move one to the left.
    void removeColumnAt(int at)
    {
        beginRemoveColumns({}, at, at);
        for (Row &r : rows) {
            if (at < r.offset) {
                --r.offset;
            } else {
                QStringList all = r.list();
                if (all.size() > at)
                    all.removeAt(at);
                r.packed = pack(all);
                r.offset = 0;
            }
            if (r.cells) {
                auto &v = *r.cells;
                v.erase(std::remove_if(v.begin(), v.end(), [at](const CellColor &c) { return c.col == at; }), v.end());
                for (CellColor &c : v)
                    if (c.col > at)
                        --c.col;
            }
        }
        --cols;
        endRemoveColumns();
    }
    void replaceRows(std::vector<Row> fresh)
    {
        // A reset drops the views' selection and current index; the Quiet around each caller puts
        // the current cell back afterwards.
        beginResetModel();
        rows.clear();
        rows.insert(rows.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
        endResetModel();
    }
    void appendRows(std::vector<Row> more)
    {
        // An empty batch must not reach beginInsertRows, whose last row would fall before its
        // first.
        if (more.empty())
            return;
        const int first = int(rows.size());
        beginInsertRows({}, first, first + int(more.size()) - 1);
        // Rows are kept in blocks: the rows already there never move, whatever the list's length.
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        endInsertRows();
    }
    void allChanged()
    {
        // Whole table and all headings at once, with no change of shape; Clear uses it after
        // emptying every row in place.
        if (!rows.empty() && cols > 0)
            emit dataChanged(index(0, 0), index(int(rows.size()) - 1, cols - 1));
        if (cols > 0)
            emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    }
    void cellChanged(int tableRow, int col) { emit dataChanged(index(tableRow, col), index(tableRow, col)); }
    // Every column of the one row, as row colours and underline reach across it.
    void rowChanged(int tableRow)
    {
        if (cols > 0)
            emit dataChanged(index(tableRow, 0), index(tableRow, cols - 1));
    }
    void headerChanged(int col) { emit headerDataChanged(Qt::Horizontal, col, col); }

    // Data rows only: table row i is grid row i + m_fixedRows.
    std::deque<Row> rows;
    // Kept apart from the rows, since a packed row may hold fewer cells than the grid has columns.
    int cols = 0;

private:
    FlexGrid *m_grid;
};

// Paints the cells as the old grid did: fixed columns in the button colour and never
// highlighted, the focus rectangle only when asked for, no highlight in a disabled or empty grid.
class FlexGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(FlexGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    // The standard option is built first and then trimmed: the focus frame goes unless FocusRect
    // is on, and selection and focus go when the grid is disabled or looksEmpty.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_grid->m_focusRect)
            option->state &= ~QStyle::State_HasFocus;
        if (!(option->state & QStyle::State_Enabled) || m_grid->looksEmpty())
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        // Fixed columns are never highlighted; they take the button colours only where the model
        // gives the cell no colour of its own, from the cell, its row or the rule.
        if (index.column() < m_grid->m_fixedCols) {
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (!index.data(Qt::BackgroundRole).isValid())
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
    // Quiets nest: each raises m_quiet, and only the outermost one's destructor runs syncCurrent,
    // so a setFormatString that calls setCols and setTextMatrix re-syncs once at its end. While
    // m_quiet is raised, currentChanged updates Row and Col without signals.
    explicit Quiet(FlexGrid *g) : m_g(g) { ++m_g->m_quiet; }
    ~Quiet()
    {
        if (--m_g->m_quiet == 0)
            m_g->syncCurrent();
    }

private:
    FlexGrid *m_g;
};

// The header item has no repaint of its own; changed tells the model, and the heading repaints
// from there.
void FlexGrid::HeaderItem::setText(const QString &text)
{
    m_text = text;
    changed();
}

// A heading with no font of its own reports the header's current font.
QFont FlexGrid::HeaderItem::font() const { return m_font ? *m_font : m_grid->horizontalHeader()->font(); }

void FlexGrid::HeaderItem::setFont(const QFont &font)
{
    m_font = font;
    changed();
}

// The item's column is found by searching m_headers for it, so it stays right after insertColumn
// or removeColumn have moved items.
void FlexGrid::HeaderItem::changed()
{
    const auto &all = m_grid->m_headers;
    for (size_t c = 0; c < all.size(); ++c)
        if (all[c].get() == this)
            m_grid->m_model->headerChanged(int(c));
}

// The model is made in the initializer list so it exists before any setup below asks for it; the
// delegate is set after the model.
FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new Model(this))
{
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With tab navigation off, Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSortingEnabled(false);
    // Mouse tracking makes mouseMoveEvent, and so trackMouse, run with no button pressed.
    setMouseTracking(true);
    setCornerButtonEnabled(false);

    // The windows' widths in twips were laid out for an 8-point font; a larger one would cut
    // the texts the widths were made for.
    QFont f = font();
    // 8.25 points for cells and headings alike; changeEvent keeps the heading font equal to the
    // grid's on any later change.
    f.setPointSizeF(8.25);
    setFont(f);
    horizontalHeader()->setFont(f);

    setUpHeaders(*this);
    // Columns added before any width is set start at kDefaultColPx.
    horizontalHeader()->setDefaultSectionSize(kDefaultColPx);

    // The selection looks the same whether or not the grid has the focus.
    QPalette p = palette();
    // The inactive highlight copies the active one, so a grid without focus shows its selection in
    // the same colours.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // Sideways by pixels: the columns pass smoothly beneath the frozen fixed columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Sets the default row height before any row exists, so every row starts at the readable
    // height.
    applyRowHeights();
    // The frozen fixed columns are made the first time the grid is shown able to scroll
    // sideways: many grids never are (or sit on pages not shown yet), and a second view costs
    // about as much to make as the grid itself.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        // The overlay is made once the sideways range is positive while the grid is visible;
        // showEvent covers a grid that got its range while hidden.
        if (max > 0 && isVisible())
            makeFrozenColumns();
    });
    // Either scroll bar moving raises the one scroll signal.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scroll(); });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit click(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit dblClick(); });

    // Starts with two columns and two grid rows (the fixed row, if any, counted), under one Quiet
    // so the current cell is synced once at the end.
    Quiet q(this);
    setCols(2);
    setRows(2);
}

FlexGrid::~FlexGrid() = default;

// ---- Shape -------------------------------------------------------------------------------

int FlexGrid::Rows() const { return rowCount() + m_fixedRows; }

// Grid rows include the fixed row: with one fixed row, setRows(1) leaves no data rows, and a count
// below m_fixedRows also leaves none.
void FlexGrid::setRows(int rows)
{
    Quiet q(this);
    m_model->setRowCount(rows - m_fixedRows);
}

int FlexGrid::Cols() const { return m_model->cols; }

void FlexGrid::setCols(int cols)
{
    Quiet q(this);
    cols = std::max(0, cols);
    const int before = Cols();
    // The per-column lists grow before the table does: slots that run while the table changes
    // may already ask for the new columns' widths and headers.
    if (cols > before) {
        m_colTwips.resize(size_t(cols), -1);
        m_colAlign.resize(size_t(cols), Qt::Alignment());
        while (m_headers.size() < size_t(cols))
            m_headers.emplace_back(new HeaderItem(this));
    }
    // After the table changes, the lists are cut to the new count as well, so a removed column's
    // width, alignment and heading are forgotten.
    m_model->setColumnCount(cols);
    m_colTwips.resize(size_t(cols), -1);
    m_colAlign.resize(size_t(cols), Qt::Alignment());
    m_headers.resize(size_t(cols));
    // Only new columns get a width here, the default one unless a width was kept for them.
    for (int c = before; c < cols; ++c)
        applyWidth(c);
}

// Never takes columns away, so narrower data leaves the columns already there.
void FlexGrid::growCols(int cols)
{
    if (cols > Cols())
        setCols(cols);
}

void FlexGrid::setFixedRows(int rows)
{
    // Only 0 or 1 fixed rows are kept; any other count is clamped.
    rows = std::clamp(rows, 0, 1);
    if (rows == m_fixedRows)
        return;
    Quiet q(this);
    // The texts of row 0 are read before m_fixedRows changes, when row 0 still means the heading
    // if there is one, or else the first data row with its CellFormat applied.
    QStringList texts;
    for (int c = 0; c < Cols(); ++c)
        texts << TextMatrix(0, c);
    if (rows == 0) {
        // The header becomes data row 0.
        m_fixedRows = 0;
        for (auto &h : m_headers)
            h->m_text.clear();
        Model::Row row;
        row.packed = pack(texts);
        m_model->insertRowAt(0, std::move(row));
        horizontalHeader()->hide();
    } else {
        // Data row 0 becomes the header.
        if (rowCount() > 0)
            m_model->removeRowAt(0);
        m_fixedRows = 1;
        horizontalHeader()->show();
        for (int c = 0; c < texts.size(); ++c)
            m_headers[size_t(c)]->m_text = texts[c];
    }
    for (int c = 0; c < Cols(); ++c)
        m_model->headerChanged(c);
    // A current row that would now fall on the heading moves to the first data row; the Quiet's
    // sync then clamps it to the rows there are.
    if (m_row < m_fixedRows)
        m_row = m_fixedRows;
}

void FlexGrid::setFixedCols(int cols)
{
    // No upper bound: the delegate, the colour defaults and the overlay all count a column as
    // fixed while its index is below this value.
    m_fixedCols = std::max(0, cols);
    if (FrozenColumns *frozen = frozenOf(*this))
        frozen->sync();
    viewport()->update();
}

// ---- Cells -------------------------------------------------------------------------------

bool FlexGrid::validCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }

QString FlexGrid::storedText(int row, int col) const
{
    // The stored text with no CellFormat applied; rows or columns out of range give an empty text
    // without a warning.
    const int tableRow = row - m_fixedRows;
    if (tableRow < 0 || size_t(tableRow) >= m_model->rows.size() || col < 0)
        return QString();
    return m_model->rows[size_t(tableRow)].cell(col).toString();
}

QString FlexGrid::shownText(int tableRow, int col) const
{
    // Takes a table row, not a grid row, and checks no bounds: callers pass rows that exist. The
    // format is given the grid row number and the stored text.
    const QString stored = m_model->rows[size_t(tableRow)].cell(col).toString();
    return m_cellFormat ? m_cellFormat(tableRow + m_fixedRows, col, stored) : stored;
}

void FlexGrid::setCellFormat(CellFormat format)
{
    m_cellFormat = std::move(format);
    viewport()->update();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    // Out of range warns and gives an empty text; row 0 with a fixed row is the heading, and data
    // cells come back formatted.
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: TextMatrix(%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()), row,
                 col, Rows(), Cols());
        return QString();
    }
    if (row < m_fixedRows)
        return m_headers[size_t(col)]->m_text;
    return shownText(row - m_fixedRows, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: TextMatrix(%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()), row,
                 col, Rows(), Cols());
        return;
    }
    // Writing to the fixed row sets the heading's text.
    if (row < m_fixedRows) {
        m_headers[size_t(col)]->setText(text);
        return;
    }
    const int tableRow = row - m_fixedRows;
    m_model->rows[size_t(tableRow)].setCell(col, text);
    m_model->cellChanged(tableRow, col);
    // A lone blank row gets its highlight once it holds text.
    if (rowCount() == 1 && !m_quiet)
        syncCurrent();
}

// ---- Current cell ------------------------------------------------------------------------

void FlexGrid::setRow(int row) { setRowCol(row, m_col); }
// Both setters keep the other coordinate and go through setRowCol's range check.
void FlexGrid::setCol(int col) { setRowCol(m_row, col); }

void FlexGrid::setRowCol(int row, int col)
{
    // An invalid cell is ignored with a warning, and the current cell stays where it was.
    if (!validCell(row, col)) {
        qWarning("FlexGrid %s: current cell (%d, %d) out of range (%d rows, %d columns)", qPrintable(objectName()),
                 row, col, Rows(), Cols());
        return;
    }
    moveTo(row, col);
}

void FlexGrid::setCurrentCellQuietly(int row, int col)
{
    // An invalid cell is ignored without a warning; the Quiet holds back leaveCell and enterCell
    // and syncs the selection when it ends.
    if (!validCell(row, col))
        return;
    Quiet q(this);
    moveTo(row, col);
}

// Makes (row, col) current: a data row through the selection (currentChanged sends the
// signals), the fixed row by hand with no row highlighted.
void FlexGrid::moveTo(int row, int col)
{
    // A data row is made current through the selection model; currentChanged then sets m_row and
    // m_col and raises the signals. Asking for the cell that is already current does nothing.
    if (row >= m_fixedRows) {
        const QModelIndex idx = model()->index(row - m_fixedRows, col);
        if (currentIndex() == idx && row == m_row && col == m_col)
            return;
        selectionModel()->setCurrentIndex(idx, selectFlags());
        // Only the rows scroll: the sideways position stays as it was.
        scrollRowIntoView(row - m_fixedRows);
        return;
    }
    // The fixed row has no model index, so it is made current by hand.
    const bool changed = row != m_row || col != m_col;
    // Code chose the heading, so syncCurrent must not move the current row back to the data when
    // rows come again.
    m_parked = false;
    if (changed && !m_quiet)
        emit leaveCell();
    {
        // m_quiet is raised around the clear so nothing it sets off raises cell signals; after it
        // no row is highlighted and there is no current index.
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
    // The sideways position is taken before the base call, which may scroll the grid to show the
    // new current cell.
    const int x = horizontalScrollBar()->value();
    QTableView::currentChanged(current, previous);
    if (FrozenColumns *frozen = frozenOf(*this); frozen && current.isValid() && frozen->fixedWidth() > 0) {
        // A cell in a fixed column shows through the overlay, so the sideways scroll made for it
        // is undone.
        if (current.column() < m_fixedCols) {
            // A fixed column is always in view: the days stay scrolled as they were.
            horizontalScrollBar()->setValue(x);
        } else if (horizontalScrollBar()->value() > 0) {
            // A column that went under the frozen columns comes out beside them.
            const int left = visualRect(current).left();
            // With fixed columns 120 pixels wide and the new cell's left edge at 90, the grid
            // scrolls left by 30 so the cell starts just right of the overlay.
            if (left < frozen->fixedWidth())
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozen->fixedWidth() - left));
        }
    }
    if (!current.isValid())
        return; // the fixed row or an empty grid: Row/Col stay as set
    const int row = current.row() + m_fixedRows;
    const int col = current.column();
    // A move to the cell that is already current raises no signals.
    if (row == m_row && col == m_col)
        return;
    // Inside a Quiet, Row and Col follow the selection silently.
    if (m_quiet) {
        m_row = row;
        m_col = col;
        return;
    }
    // leaveCell is raised while Row and Col still name the old cell, and enterCell once they name
    // the new one.
    emit leaveCell();
    m_row = row;
    m_col = col;
    emit enterCell();
}

// No data row, or a single one with nothing in it.
bool FlexGrid::looksEmpty() const
{
    // A lone row of blanks counts as empty: it is not highlighted, and the delegate shows no
    // selection in it.
    const auto &rows = m_model->rows;
    return rows.empty() || (rows.size() == 1 && blank(rows.front().packed));
}

// The current row is highlighted while the grid is enabled and holds something.
QItemSelectionModel::SelectionFlags FlexGrid::selectFlags() const
{
    // Without a highlight the flags only clear the selection, while setCurrentIndex still moves
    // the current index.
    return isEnabled() && !looksEmpty() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                        : QItemSelectionModel::SelectionFlags(QItemSelectionModel::Clear);
}

void FlexGrid::syncCurrent()
{
    // The selection follows its row through insertions and removals; Row/Col follow it.
    if (m_row >= m_fixedRows && selectionModel() && currentIndex().isValid()) {
        // Rows inserted or removed above move the selection with its row; Row and Col are read
        // back from it.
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
    // Clamped into the shape there is now, 0 when the grid has no rows or no columns.
    m_row = std::clamp(m_row, 0, std::max(0, rows - 1));
    m_col = std::clamp(m_col, 0, std::max(0, cols - 1));
    // Raised so that currentChanged, run by the setCurrentIndex below, updates Row and Col without
    // raising signals.
    ++m_quiet;
    if (m_row >= m_fixedRows && rowCount() > 0 && cols > 0) {
        const QModelIndex idx = model()->index(m_row - m_fixedRows, m_col);
        const bool highlighted = isEnabled() && !looksEmpty();
        // The selection is touched only when the current index or the highlight differs from what
        // it should be.
        if (currentIndex() != idx || selectionModel()->isRowSelected(idx.row(), QModelIndex()) != highlighted)
            selectionModel()->setCurrentIndex(idx, selectFlags());
    } else if (selectionModel()) {
        // The heading is current, or there is no data cell: nothing is selected.
        selectionModel()->clear();
    }
    --m_quiet;
}

int FlexGrid::firstVisibleCol() const
{
    // Gives -1 when there are no columns or all are hidden.
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

void FlexGrid::scrollRowIntoView(int tableRow)
{
    // scrollTo also scrolls sideways to column c, so the sideways position is put back after it.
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
    // Empty for the heading, a cell out of range, a hidden column, or a cell scrolled out of
    // sight.
    if (m_row < m_fixedRows || !validCell(m_row, m_col) || isColumnHidden(m_col))
        return {};
    const FrozenColumns *frozen = frozenOf(*this);
    // A fixed-column cell is measured in the overlay while it shows, since the grid's own cell
    // lies under it; the rectangle is then mapped into the grid's coordinates.
    const QTableView *view = frozen && frozen->isVisible() && m_col < m_fixedCols
                                 ? static_cast<const QTableView *>(frozen)
                                 : this;
    const QRect r = view->visualRect(model()->index(m_row - m_fixedRows, m_col));
    if (!r.isValid() || !view->viewport()->rect().intersects(r))
        return {};
    return QRect(view->viewport()->mapTo(this, r.topLeft()), r.size());
}

// The current cell's rectangle in twips, each value converted from pixels on its own.
int FlexGrid::CellLeft() const { return toTwips(currentCellRect().left()); }
int FlexGrid::CellTop() const { return toTwips(currentCellRect().top()); }
int FlexGrid::CellWidth() const { return toTwips(currentCellRect().width()); }
int FlexGrid::CellHeight() const { return toTwips(currentCellRect().height()); }

int FlexGrid::TopRow() const
{
    // rowAt(0) is the data row at the top of the viewport, or -1 with no rows, which gives the
    // first data row's number.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    const int c = firstVisibleCol();
    const int tableRow = row - m_fixedRows;
    // Rows out of range, the heading, or a grid with no visible column are ignored.
    if (c < 0 || tableRow < 0 || tableRow >= rowCount())
        return;
    scrollTo(model()->index(tableRow, c), QAbstractItemView::PositionAtTop);
}

// ---- Columns and rows ----------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    // A width that was set comes back exactly as set, with no round trip through pixels; an unset
    // one is the column's pixel width in twips.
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
    // A negative width returns the column to the default width.
    m_colTwips[size_t(col)] = tw < 0 ? -1 : tw;
    applyWidth(col);
}

void FlexGrid::applyWidth(int col)
{
    // A width that converts to no pixels hides the column, and any positive width shows it again;
    // a change to a fixed column also resizes the overlay's copy.
    const int tw = m_colTwips[size_t(col)];
    const int px = tw < 0 ? kDefaultColPx : twips(tw);
    if (px <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, px);
    }
    if (col < m_fixedCols)
        if (FrozenColumns *frozen = frozenOf(*this))
            frozen->sync();
}

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    // An empty alignment means each cell is aligned by whether its text looks numeric.
    return col >= 0 && col < Cols() ? m_colAlign[size_t(col)] : Qt::Alignment();
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols())
        return;
    // Only the horizontal bits are kept, and the repaint makes data() read them again.
    m_colAlign[size_t(col)] = alignment & Qt::AlignHorizontal_Mask;
    viewport()->update();
}

void FlexGrid::setColAlignmentFixed(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols())
        return;
    // The heading's alignment, with no horizontal bits meaning left; setting the one it already
    // has repaints nothing.
    const Qt::Alignment a = alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment &shown = m_headers[size_t(col)]->m_alignment;
    if (shown == (a ? a : Qt::AlignLeft))
        return;
    shown = a ? a : Qt::AlignLeft;
    m_model->headerChanged(col);
}

int FlexGrid::RowHeight(int row) const
{
    // The fixed row's height is the header's; data rows give their own heights.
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
        // The heading is given a fixed height of at least 1 pixel; a data row's height also goes
        // to the overlay, if it exists, so the rows of both stay lined up.
        m_headerHeightTwips = tw;
        horizontalHeader()->setFixedHeight(std::max(1, twips(tw)));
    } else {
        setRowHeight(row - m_fixedRows, std::max(1, twips(tw)));
        if (FrozenColumns *frozen = frozenOf(*this))
            frozen->setRowHeight(row - m_fixedRows, std::max(1, twips(tw)));
    }
}

void FlexGrid::makeFrozenColumns()
{
    // Made only once; later calls find it and return.
    if (frozenOf(*this))
        return;
    auto *frozen = new FrozenColumns(*this);
    // The overlay gets its own Delegate, parented to the grid, which paints by the same rules.
    frozen->attach(new Delegate(this));
    // Rows given a height of their own before now.
    const int standard = verticalHeader()->defaultSectionSize();
    for (int r = 0; r < rowCount(); ++r)
        if (rowHeight(r) != standard)
            frozen->setRowHeight(r, rowHeight(r));
    frozen->sync();
}

void FlexGrid::applyRowHeights()
{
    // A readable row: the font's height and a little air, like the old grid's 240-twip rows.
    const int h = std::max(fontMetrics().height() + 6, 18);
    // Changes every row that has no height of its own.
    verticalHeader()->setDefaultSectionSize(h);
    if (FrozenColumns *frozen = frozenOf(*this))
        frozen->matchLook();
}

void FlexGrid::setFormatString(const QString &format)
{
    // A format like "<Code|^Name|>Amount" sets three columns aligned left, centred and right, the
    // mark stripped from each heading; a part after ';' names rows down column 0.
    Quiet q(this);
    m_formatString = format;
    const qsizetype semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QStringList heads = colPart.split(QLatin1Char('|'));
    setCols(int(heads.size()));
    const QFont headFont = horizontalHeader()->font();
    // Measured heading widths are kept per heading text and font, and forgotten when the header's
    // font, or which of its attributes are set, changes.
    if (!(headFont == m_headWidthsFont) || m_headWidthsFont.resolveMask() != headFont.resolveMask()) {
        m_headWidths.clear();
        m_headWidthsFont = headFont;
    }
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
        // The headings are written only when there is a fixed row, but every column keeps the
        // alignment for its cells.
        if (m_fixedRows > 0) {
            setTextMatrix(0, c, text);
            setColAlignmentFixed(c, a);
        }
        // The column fits its header as written, blanks included.
        auto known = m_headWidths.constFind(text);
        if (known == m_headWidths.cend())
            known = m_headWidths.insert(text, fm.horizontalAdvance(text));
        // Each column is as wide as its heading plus 8 pixels: a heading measuring 40 pixels gives
        // a 48-pixel column, kept in twips.
        m_colTwips[size_t(c)] = toTwips(*known + 8);
        applyWidth(c);
    }
    // With one fixed row, ";|A|B" grows the grid to three rows and puts "A" and "B" in column 0 of
    // rows 1 and 2; the first name lines up with the heading row and is skipped.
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
    // The heading's own colour, else the model's colour for a data cell, else the palette's: the
    // button colour for the fixed row and columns, the base colour elsewhere, and for any cell out
    // of range.
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    if (validCell(row, col)) {
        if (row < m_fixedRows) {
            if (m_headers[size_t(col)]->m_back.isValid())
                return m_headers[size_t(col)]->m_back;
        } else if (const std::optional<QColor> c = m_model->colour(row - m_fixedRows, col, false)) {
            return *c;
        }
    }
    return palette().color(fixed ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    // Picks the foreground the same way as cellBackColor, with button text or text as the
    // palette's default.
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    if (validCell(row, col)) {
        if (row < m_fixedRows) {
            if (m_headers[size_t(col)]->m_fore.isValid())
                return m_headers[size_t(col)]->m_fore;
        } else if (const std::optional<QColor> c = m_model->colour(row - m_fixedRows, col, true)) {
            return *c;
        }
    }
    return palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellColors(int row, int col, const QColor &fore, const QColor &back)
{
    // Only valid colours are stored, so an invalid one leaves that role as it was; two invalid
    // colours change nothing.
    if (!validCell(row, col) || (!fore.isValid() && !back.isValid()))
        return;
    if (row < m_fixedRows) {
        HeaderItem &h = *m_headers[size_t(col)];
        if (fore.isValid())
            h.m_fore = fore;
        if (back.isValid())
            h.m_back = back;
        m_model->headerChanged(col);
        return;
    }
    Model::CellColor *c = m_model->rows[size_t(row - m_fixedRows)].cellColor(col, true);
    if (fore.isValid())
        c->fore = fore;
    if (back.isValid())
        c->back = back;
    m_model->cellChanged(row - m_fixedRows, col);
}

QColor FlexGrid::CellBackColor() const { return cellBackColor(m_row, m_col); }
QColor FlexGrid::CellForeColor() const { return cellForeColor(m_row, m_col); }

void FlexGrid::setCellBackColor(const QColor &color)
{
    // Unlike setCellColors, an invalid colour is stored, which takes the cell's own background
    // away so its row or the rule shows again.
    if (!validCell(m_row, m_col))
        return;
    if (m_row < m_fixedRows) {
        m_headers[size_t(m_col)]->m_back = color;
        m_model->headerChanged(m_col);
        return;
    }
    m_model->rows[size_t(m_row - m_fixedRows)].cellColor(m_col, true)->back = color;
    m_model->cellChanged(m_row - m_fixedRows, m_col);
}

void FlexGrid::setCellForeColor(const QColor &color)
{
    // As setCellBackColor, for the foreground of the current cell.
    if (!validCell(m_row, m_col))
        return;
    if (m_row < m_fixedRows) {
        m_headers[size_t(m_col)]->m_fore = color;
        m_model->headerChanged(m_col);
        return;
    }
    m_model->rows[size_t(m_row - m_fixedRows)].cellColor(m_col, true)->fore = color;
    m_model->cellChanged(m_row - m_fixedRows, m_col);
}

void FlexGrid::setRowColors(int row, const QColor &fore, const QColor &back, int fromCol)
{
    // Only data rows take row colours; two invalid colours change nothing. A negative fromCol
    // means from the first column past the fixed ones.
    if (row < m_fixedRows || row >= Rows() || (!fore.isValid() && !back.isValid()))
        return;
    // The row keeps its colours itself (nothing per cell); a colour given earlier to one of its
    // cells gives way to the row's.
    const int from = fromCol < 0 ? m_fixedCols : fromCol;
    Model::Row &r = m_model->rows[size_t(row - m_fixedRows)];
    if (fore.isValid()) {
        r.fore = fore.rgba();
        r.foreFrom = from;
    }
    if (back.isValid()) {
        r.back = back.rgba();
        r.backFrom = from;
    }
    if (r.cells)
        for (Model::CellColor &c : *r.cells)
            if (c.col >= from) {
                if (fore.isValid())
                    c.fore = QColor();
                if (back.isValid())
                    c.back = QColor();
            }
    m_model->rowChanged(row - m_fixedRows);
}

void FlexGrid::setRowUnderline(int row, bool on, int fromCol)
{
    if (row < m_fixedRows || row >= Rows())
        return;
    Model::Row &r = m_model->rows[size_t(row - m_fixedRows)];
    // Turning the underline off sets INT_MAX, which no column reaches; an unchanged setting
    // repaints nothing.
    const int from = on ? (fromCol < 0 ? m_fixedCols : fromCol) : INT_MAX;
    if (r.underlineFrom == from)
        return;
    r.underlineFrom = from;
    m_model->rowChanged(row - m_fixedRows);
}

bool FlexGrid::cellUnderline(int row, int col) const
{
    // Heading cells are never underlined.
    return validCell(row, col) && row >= m_fixedRows && col >= m_model->rows[size_t(row - m_fixedRows)].underlineFrom;
}

void FlexGrid::setRowColorRule(RowColorRule rule)
{
    // The rule is stored and the grid repainted; colour() calls the rule again for each cell on
    // every paint.
    m_rowColorRule = std::move(rule);
    viewport()->update();
}

// The selection's colours as set are kept; the palette's highlight is the legible one: where
// the text colour is not legible on BackColorSel (red or blue text on the blue highlight), the
// row is highlighted in a light tint of it.
QColor FlexGrid::ForeColorSel() const { return palette().color(QPalette::Active, QPalette::HighlightedText); }

QColor FlexGrid::BackColorSel() const
{
    // Kept as a property because the palette's highlight may hold the tint chosen for legibility
    // rather than the colour as set.
    const QVariant set = property(kBackColorSel);
    return set.isValid() ? set.value<QColor>() : palette().color(QPalette::Active, QPalette::Highlight);
}

void FlexGrid::setForeColorSel(const QColor &color)
{
    // legibleBackground chooses the highlight behind text of this colour from the set
    // BackColorSel; active and inactive groups get the same colours.
    const QColor back = legibleBackground(color, BackColorSel());
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::HighlightedText, color);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, color);
    p.setColor(QPalette::Active, QPalette::Highlight, back);
    p.setColor(QPalette::Inactive, QPalette::Highlight, back);
    setPalette(p);
}

void FlexGrid::setBackColorSel(const QColor &color)
{
    setProperty(kBackColorSel, color);
    // The highlight is worked out again against the text colour already set.
    setForeColorSel(ForeColorSel());
}

void FlexGrid::setFocusRect(bool on)
{
    m_focusRect = on;
    viewport()->update();
}

void FlexGrid::setRedraw(bool on)
{
    // Turning redraw off stops painting during bulk changes; turning it on repaints once.
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

// ---- Rows of data --------------------------------------------------------------------------

void FlexGrid::Clear()
{
    // Rows and columns stay, as do widths, alignments and heading fonts; every row loses its
    // texts, colours and underline, and each heading its text and colours.
    Quiet q(this);
    for (Model::Row &row : m_model->rows)
        row = Model::Row();
    for (auto &h : m_headers) {
        h->m_text.clear();
        h->m_fore = h->m_back = QColor();
    }
    m_model->allChanged();
}

void FlexGrid::AddItem(const QString &text, int index)
{
    Quiet q(this);
    // A negative index appends. "A\tB\tC" in a two-column grid adds "A" and "B"; the row may go
    // anywhere from the first data row to just past the last.
    const int at = index < 0 ? Rows() : index;
    if (at < m_fixedRows || at > Rows()) {
        qWarning("FlexGrid %s: AddItem at row %d out of range (%d rows)", qPrintable(objectName()), at, Rows());
        return;
    }
    QStringList cells = text.split(QLatin1Char('\t'));
    if (cells.size() > Cols())
        cells.resize(Cols());
    Model::Row row;
    row.packed = pack(cells);
    m_model->insertRowAt(at - m_fixedRows, std::move(row));
}

bool FlexGrid::RemoveItem(int row)
{
    // The heading and the last remaining data row are never removed; false says nothing was
    // removed.
    if (row < m_fixedRows || row >= Rows() || rowCount() <= 1)
        return false;
    Quiet q(this);
    m_model->removeRowAt(row - m_fixedRows);
    return true;
}

void FlexGrid::fill(const std::vector<QStringList> &rows, int firstCol)
{
    Quiet q(this);
    // Replaces all data rows in one reset; each row starts at firstCol (by default the first
    // column past the fixed ones), and columns are added up to firstCol plus the widest row, so
    // firstCol 1 with three-cell rows gives at least four columns.
    const int from = firstCol < 0 ? m_fixedCols : firstCol;
    qsizetype widest = 0;
    std::vector<Model::Row> fresh(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        widest = std::max(widest, rows[r].size());
        fresh[r].packed = pack(rows[r]);
        fresh[r].offset = from;
    }
    growCols(int(from + widest));
    m_model->replaceRows(std::move(fresh));
}

void FlexGrid::fill(const std::vector<QVariantList> &rows, int firstCol)
{
    Quiet q(this);
    // Empties the grid first, so the new rows go in by one insertion.
    m_model->replaceRows({});
    appendRows(rows, firstCol);
}

void FlexGrid::appendRows(const std::vector<QVariantList> &rows, int firstCol)
{
    Quiet q(this);
    // Added at the end without touching the rows already there; null values become empty cells and
    // columns grow as in fill.
    const int from = firstCol < 0 ? m_fixedCols : firstCol;
    qsizetype widest = 0;
    std::vector<Model::Row> more(rows.size());
    QStringList cells;
    for (size_t r = 0; r < rows.size(); ++r) {
        const QVariantList &values = rows[r];
        widest = std::max(widest, values.size());
        cells.clear();
        for (const QVariant &v : values)
            cells << valueText(v);
        more[r].packed = pack(cells);
        more[r].offset = from;
    }
    growCols(int(from + widest));
    m_model->appendRows(std::move(more));
}

void FlexGrid::bind(db::RowSet &rows)
{
    Quiet q(this);
    const QStringList names = rows.columns();
    const std::vector<QVariantList> data = rows.readAll();
    // A header row laid out beforehand keeps its texts; columns it did not have, or a header
    // row with no text at all, show the field names.
    bool laidOut = false;
    // With one fixed column, three fields and headings already written for two columns, the grid
    // gets four columns and only columns 2 and 3 take field names (names 1 and 2); with no heading
    // written, columns 1 to 3 take all three.
    for (int c = 0; c < Cols() && m_fixedRows > 0 && !laidOut; ++c)
        laidOut = !TextMatrix(0, c).isEmpty();
    const int before = laidOut ? Cols() : 0;
    setCols(m_fixedCols + int(names.size()));
    if (m_fixedRows > 0)
        for (int c = std::max(before, m_fixedCols); c < Cols(); ++c)
            setTextMatrix(0, c, names[c - m_fixedCols]);
    fill(data, m_fixedCols);
}

// ---- The table's own calls -----------------------------------------------------------------

int FlexGrid::rowCount() const { return int(m_model->rows.size()); }
// These count table rows, leaving the fixed row out, as a plain table view's calls would.
int FlexGrid::columnCount() const { return Cols(); }
// -1 while there is no current data cell, the heading included.
int FlexGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void FlexGrid::insertRow(int tableRow)
{
    // An empty row at a table row from 0 to the row count; any other position is ignored.
    if (tableRow < 0 || tableRow > rowCount())
        return;
    Quiet q(this);
    m_model->insertRowAt(tableRow, Model::Row());
}

void FlexGrid::removeRow(int tableRow)
{
    if (tableRow < 0 || tableRow >= rowCount())
        return;
    Quiet q(this);
    m_model->removeRowAt(tableRow);
}

void FlexGrid::insertColumn(int col)
{
    // The column lists get their default entries before the model changes, so slots run during the
    // insertion find them; widths from col on are applied again because those columns moved.
    if (col < 0 || col > Cols())
        return;
    Quiet q(this);
    m_colTwips.insert(m_colTwips.begin() + col, -1);
    m_colAlign.insert(m_colAlign.begin() + col, Qt::Alignment());
    m_headers.emplace(m_headers.begin() + col, new HeaderItem(this));
    m_model->insertColumnAt(col);
    for (int c = col; c < Cols(); ++c)
        applyWidth(c);
}

void FlexGrid::removeColumn(int col)
{
    // Cut from the model first, then from the lists; widths from col on are applied again to the
    // columns that moved left.
    if (col < 0 || col >= Cols())
        return;
    Quiet q(this);
    m_model->removeColumnAt(col);
    m_colTwips.erase(m_colTwips.begin() + col);
    m_colAlign.erase(m_colAlign.begin() + col);
    m_headers.erase(m_headers.begin() + col);
    for (int c = col; c < Cols(); ++c)
        applyWidth(c);
}

void FlexGrid::clear() { Clear(); }

FlexGrid::HeaderItem *FlexGrid::horizontalHeaderItem(int col) const
{
    // Null for a column out of range.
    return col >= 0 && size_t(col) < m_headers.size() ? m_headers[size_t(col)].get() : nullptr;
}

// ---- Events --------------------------------------------------------------------------------

void FlexGrid::changeEvent(QEvent *event)
{
    // Being enabled or disabled again brings the row highlight back or takes it away; a font
    // change carries to the headings and row heights, and a palette change to the overlay.
    QTableView::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && selectionModel()) {
        // A disabled grid shows no highlighted row; enabled again, the current row is.
        syncCurrent();
    }
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        applyRowHeights();
    }
    if (event->type() == QEvent::PaletteChange)
        if (FrozenColumns *frozen = frozenOf(*this))
            frozen->matchLook();
}

void FlexGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Makes the overlay for a grid that could already scroll sideways before it was shown.
    if (horizontalScrollBar()->maximum() > 0)
        makeFrozenColumns();
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // The key is first offered through keyDown, with the event ignored so a handler takes it by
    // accepting it; keys with text are then offered through keyPress.
    event->ignore();
    emit keyDown(event);
    if (event->isAccepted())
        return;
    if (!event->text().isEmpty()) {
        emit keyPress(event);
        if (event->isAccepted())
            return;
    }
    // Return and Enter are eaten here and never reach the table's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Accepted before the table's handling, which may ignore it again for keys it does not use.
    event->accept();
    QTableView::keyPressEvent(event);
}

void FlexGrid::trackMouse(const QPoint &pos)
{
    // Over the frozen fixed columns, the cell is theirs.
    const FrozenColumns *frozen = frozenOf(*this);
    // m_mouseRow is a grid row, or -1 below the last row; m_mouseCol is -1 outside every column.
    const QTableView *over = frozen && frozen->shownOver(pos) ? static_cast<const QTableView *>(frozen) : this;
    const int r = over->rowAt(pos.y());
    m_mouseRow = r < 0 ? -1 : r + m_fixedRows;
    m_mouseCol = over->columnAt(pos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    // mouseDown is raised for any button; only the left one reaches the table, so other buttons
    // never move the current cell.
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    // As on a press, only the left button's double click reaches the table.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

} // namespace ui
