#pragma once
// The list grid of every window: a table with the old grid control's vocabulary, so window
// code reads like the rules it implements.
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
// `Cols`, `Clear`, fills, `RemoveItem`) move the current cell back into range silently.
//
// The texts of the data cells are kept by the grid itself, not in QTableWidgetItems (which only
// carry a cell's colours): read and write them with TextMatrix, never item()->text().
//
// Filling many rows: use `fill` or `bind` (one pass, no object per cell, one repaint), or set
// `Redraw` false around cell-by-cell work. Row colours (setRowColors) are kept per row, not per
// cell, so colouring every row of a long list is cheap too.
//
// Look: 8.25-point text in the application's font family (the windows' twip widths were laid
// out for such a font; setFont changes it and the row height follows), grid lines, the header in
// the style's header look, whole-row highlight that stays when the grid loses the focus, no
// editing, no column dragging, texts clipped rather than elided. Tab leaves the grid.

#include <QColor>
#include <QRgb>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

#include <climits>
#include <functional>
#include <vector>

namespace db {
class RowSet;
}

namespace ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT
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
    // Text of a cell; row 0 is the header when there is a fixed row. Out of range: "" (and a
    // warning); setting out of range does nothing.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Text of the current cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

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
    // is wider. One pass, without signals or repaints per cell.
    void fill(const std::vector<QStringList> &rows, int firstCol = -1);
    void fill(const std::vector<QVariantList> &rows, int firstCol = -1);
    // Binds the grid to the rest of a row set, as the old control did: its fields fill the
    // columns after the fixed ones (Cols = FixedCols + fields), one row each (NULL shows as "").
    // A header row laid out beforehand (any text in it) keeps its texts and only columns added
    // by the binding are headed by their field names; an empty header row shows all the names.
    void bind(db::RowSet &rows);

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
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &) override {}

private:
    class Delegate;
    friend class Delegate;
    class Quiet;

    bool validCell(int row, int col) const;
    QString storedText(int tableRow, int col) const;
    struct TextRow;
    const TextRow *textRow(int tableRow) const;
    QTableWidgetItem *cellItem(int row, int col, bool create);
    const QTableWidgetItem *cellItem(int row, int col) const;
    void changeCell(int row, int col, const std::function<void(QTableWidgetItem *)> &change);
    void moveTo(int row, int col);
    void syncCurrent();
    QItemSelectionModel::SelectionFlags selectFlags() const;
    void ensureHeaders();
    void applyWidth(int col);
    void applyRowHeights();
    void scrollRowIntoView(int tableRow);
    int firstVisibleCol() const;
    void trackMouse(const QPoint &pos);
    QRect currentCellRect() const;
    template <class RowList>
    void fillRows(const RowList &rows, int firstCol);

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
    // The texts of one table row: cells[i] is column offset + i. A filled row shares the
    // caller's list as it is (offset = the first column filled); own() makes it start at column 0.
    struct TextRow {
        QStringList cells;
        QVariantList values; // a bound row's values, in place of cells until it is written to
        bool bound = false;
        int offset = 0;
        // Colours of the whole row from a column on (INT_MAX: none), below a cell's own colours.
        QRgb fore = 0, back = 0;
        int foreFrom = INT_MAX;
        int backFrom = INT_MAX;
        static QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
        QStringList &own()
        {
            if (bound) {
                cells.clear();
                cells.reserve(values.size());
                for (const QVariant &v : values)
                    cells.append(text(v));
                values.clear();
                bound = false;
            }
            if (offset > 0) {
                cells = QStringList(offset) + cells;
                offset = 0;
            }
            return cells;
        }
    };
    std::vector<TextRow> m_text;              // one per table row
    std::vector<int> m_colTwips;              // as set; -1 = default width
    std::vector<Qt::Alignment> m_colAlign;    // empty = general
    Delegate *m_delegate;
};

} // namespace ui
