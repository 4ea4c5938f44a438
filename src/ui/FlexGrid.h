#pragma once
// The list grid of every window: a table view over its own table model, with the old grid
// control's vocabulary, so window code reads like the rules it implements.
//
// Rows and columns are counted as the grid control counts them: the fixed header row is row 0
// and part of `Rows` (a grid with one fixed row and one data row has 2 rows); data rows start at
// `FixedRows`. The fixed header row is the table's column header and does not scroll. Fixed
// columns are ordinary columns drawn in the fixed colour and never highlighted; their cells hold
// text like any other. Widths and heights are in twips (15 twips = 1 pixel).
//
// The current cell (`Row`, `Col`) follows the user's clicks and arrow keys and can be set by code;
// `Row` may be set to the fixed row, which leaves no data row selected. Every change of the
// current cell, by the user or by code, emits leaveCell (while `Row`/`Col` still name the old cell)
// and then enterCell, as the old control's LeaveCell and EnterCell did. Changes of shape (`Rows`,
// `Cols`, `Clear`, fills, appends, `RemoveItem`) move the current cell back into range silently.
//
// The rows are kept once, in the model: one packed text per row, no object per cell. What a cell
// shows is made when it is painted or read: an optional cell format turns the stored text into
// the shown one (dates, flags), and an optional row colour rule colours a row from its values, so
// a long list costs only the rows on the screen. Read and write cells with TextMatrix.
//
// Filling: `fill` and `bind` replace the data rows in one pass; `appendRows` adds rows at the end
// and leaves the rows already shown (and the current row) as they are, for lists that arrive in
// batches. Row colours (setRowColors) and underlines (setRowUnderline) are kept per row, not per
// cell.
//
// An empty grid (no data row, or one whose cells are all blank) shows its header and no
// highlighted row.
//
// Look: 8.25-point text in the application's font family (the windows' twip widths were laid
// out for such a font; setFont changes it and the row height follows), grid lines, the header in
// the style's header look, whole-row highlight that stays when the grid loses the focus, no
// editing, no column dragging, texts clipped rather than elided (a grid given an elide mode
// elides them and carries a cut cell's whole text as its tool tip). Tab leaves the grid.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class RowSet;
}

namespace ui {

class FlexGrid : public QTableView {
    Q_OBJECT
    class Model;
    class Delegate;

public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // --- Shape -----------------------------------------------------------------------------
    // All rows, the fixed header row included.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    // 0 (no header row) or 1 (row 0 is the header).
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // --- Cells -----------------------------------------------------------------------------
    // Text of a cell as shown (through the cell format); row 0 is the header when there is a
    // fixed row. Out of range: "" (and a warning); setting out of range does nothing.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Text of the current cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    // The text a data cell holds, before the cell format ("" out of range).
    QString storedText(int row, int col) const;

    // Turns a data cell's stored text into the text shown and read (row and column as the grid
    // counts them). Without one, cells show what they hold.
    using CellFormat = std::function<QString(int row, int col, const QString &stored)>;
    void setCellFormat(CellFormat format);

    // --- Current cell ------------------------------------------------------------------------
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // Both at once: one leaveCell/enterCell pair.
    void setRowCol(int row, int col);
    // The first data row shown at the top.
    int TopRow() const;
    void setTopRow(int row);
    // Where the current cell is, in twips from the grid's top-left corner (its header included),
    // for an editor laid over it; all 0 when the cell is not shown.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // Row and column under the pointer at the last mouse press or move (-1 when none).
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // --- Columns and rows ----------------------------------------------------------------------
    // Width in twips. 0 hides the column; widths below one pixel (1 twip) hide it too but read
    // back as set. A negative width restores the default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Alignment of a column's cells; an empty alignment is "general": numbers to the right,
    // text to the left.
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // Alignment of the column's header text.
    void setColAlignmentFixed(int col, Qt::Alignment alignment);
    // Row height in twips (the header row's height for a fixed row).
    int RowHeight(int row) const;
    void setRowHeightTwips(int row, int twips);

    // The control's format string: "|"-separated column headers, each optionally led by "<"
    // (left), "^" (centre) or ">" (right); sets Cols to the number of headers, the header texts,
    // the columns' alignment and widths fitting the header texts as written (blanks included).
    // An optional ";" part gives the texts of column 0 of rows 1 on.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);

    // --- Colours -------------------------------------------------------------------------------
    // Colours of the current cell; reading an uncoloured cell gives the grid's default colour.
    // An invalid colour restores the default.
    QColor CellBackColor() const;
    void setCellBackColor(const QColor &color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor &color);
    QColor cellBackColor(int row, int col) const;
    QColor cellForeColor(int row, int col) const;
    void setCellColors(int row, int col, const QColor &fore, const QColor &back);
    // Colours a whole data row from column `fromCol` (the first non-fixed column when -1) to the
    // last; an invalid colour leaves that colour as it is.
    void setRowColors(int row, const QColor &fore, const QColor &back = QColor(), int fromCol = -1);
    // Underlines a data row's text from column `fromCol` (the first non-fixed column when -1) to
    // the last, or (on false) takes its underline off; Clear and fills take it off too.
    void setRowUnderline(int row, bool on, int fromCol = -1);
    bool cellUnderline(int row, int col) const;
    // Colours of a data row made from its values when it is painted or read: below the colours
    // given to the row or its cells. An invalid colour leaves the default; fromCol -1 is the
    // first non-fixed column.
    struct RowColors {
        QColor fore, back;
        int fromCol = -1;
    };
    using RowColorRule = std::function<RowColors(int row)>;
    void setRowColorRule(RowColorRule rule);
    // Colours of the highlighted (current) row.
    QColor ForeColorSel() const;
    void setForeColorSel(const QColor &color);
    QColor BackColorSel() const;
    void setBackColorSel(const QColor &color);
    // Whether the current cell gets a focus rectangle.
    bool FocusRect() const { return m_focusRect; }
    void setFocusRect(bool on);
    // Repainting on (true) or held back (false) during a batch of changes.
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on);

    // --- Rows of data ----------------------------------------------------------------------------
    // Empties every cell (header texts included) and its colours; rows, columns and widths stay.
    void Clear();
    // Adds a row holding the tab-separated texts from column 0 on, at `index` (a grid row number,
    // not a fixed row) or at the end when -1.
    void AddItem(const QString &text, int index = -1);
    // Removes a data row. The last data row cannot be removed (as in the old control): false.
    bool RemoveItem(int row);

    // Replaces all data rows by `rows`, each filling the columns from `firstCol` (the first
    // non-fixed column when -1) on; Rows becomes FixedRows + rows.size(); Cols grows when a row
    // is wider. One pass, without signals or repaints per cell. NULL values hold "".
    void fill(const std::vector<QStringList> &rows, int firstCol = -1);
    void fill(const std::vector<QVariantList> &rows, int firstCol = -1);
    // Adds `rows` after the last data row, filled as `fill` fills them; the rows already there,
    // the current cell and the scroll position stay as they are.
    void appendRows(const std::vector<QVariantList> &rows, int firstCol = -1);
    // Binds the grid to the rest of a row set, as the old control did: its fields fill the
    // columns after the fixed ones (Cols = FixedCols + fields), one row each (NULL shows as "").
    // A header row laid out beforehand (any text in it) keeps its texts and only columns added
    // by the binding are headed by their field names; an empty header row shows all the names.
    void bind(db::RowSet &rows);

    // --- The table's own calls, kept for code written against a table widget -------------------
    // Data rows and columns as the table counts them (the header row not included).
    int rowCount() const;
    int columnCount() const;
    // The table row of the current cell, -1 when none.
    int currentRow() const;
    void insertRow(int tableRow);
    void removeRow(int tableRow);
    void insertColumn(int col);
    void removeColumn(int col);
    // As Clear: rows stay, every text and colour goes.
    void clear();
    // A column's header cell.
    class HeaderItem {
    public:
        QString text() const { return m_text; }
        void setText(const QString &text);
        QFont font() const;
        void setFont(const QFont &font);

    private:
        friend class FlexGrid;
        friend class FlexGrid::Model;
        explicit HeaderItem(FlexGrid *grid) : m_grid(grid) {}
        void changed();
        FlexGrid *m_grid;
        QString m_text;
        Qt::Alignment m_alignment = Qt::AlignLeft;
        QColor m_fore, m_back;
        std::optional<QFont> m_font;
    };
    HeaderItem *horizontalHeaderItem(int col) const;

signals:
    void click();
    void dblClick();
    void enterCell();
    void leaveCell();
    // Every key pressed on the grid; accept the event to consume it. Unconsumed Enter and Return
    // end at the grid (they do not reach a dialog's default button).
    void keyDown(QKeyEvent *event);
    // Keys that type a character (Enter, Esc and Backspace included), after keyDown.
    void keyPress(QKeyEvent *event);
    // Every mouse press on the cells. The right button does not move the current cell.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    // The rows or columns shown have scrolled.
    void scroll();

protected:
    // Makes (row, col) current without leaveCell and enterCell: for code that has done what
    // entering the cell does (an entry grid placing its editor there). Out of range: nothing.
    void setCurrentCellQuietly(int row, int col);
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &) override {}

private:
    class Quiet;

    bool validCell(int row, int col) const;
    QString shownText(int tableRow, int col) const;
    void moveTo(int row, int col);
    void syncCurrent();
    bool looksEmpty() const;
    QItemSelectionModel::SelectionFlags selectFlags() const;
    void applyWidth(int col);
    void applyRowHeights();
    // The view that keeps the fixed columns in place while the grid scrolls sideways; made once.
    void makeFrozenColumns();
    void scrollRowIntoView(int tableRow);
    int firstVisibleCol() const;
    void trackMouse(const QPoint &pos);
    QRect currentCellRect() const;
    void growCols(int cols);
    void updateCell(int row, int col);

    Model *m_model;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_quiet = 0;
    bool m_parked = false; // on the header only for want of data rows
    bool m_focusRect = true;
    int m_headerHeightTwips = -1;
    QString m_formatString;
    // The widths of the layout string's header texts in the header's font: the same layouts
    // are set again at every opening of their window.
    QFont m_headWidthsFont;
    QHash<QString, int> m_headWidths;
    std::vector<int> m_colTwips;              // as set; -1 = default width
    std::vector<Qt::Alignment> m_colAlign;    // empty = general
    std::vector<std::unique_ptr<HeaderItem>> m_headers;
    CellFormat m_cellFormat;
    RowColorRule m_rowColorRule;
};

} // namespace ui
