#pragma once
// The editing grid of the entry windows (charging, receivables, assessments, request entry,
// supply requests): a FlexGrid with one data row per item, numbered in column 0, and one
// borderless editor that floats over the active cell. The editor opens on a cell unless its
// column is in the window's list of closed columns; it takes at most the column's length and,
// in a numeric column, only digits, the window's marks ("." unless it says) and backspace;
// elsewhere letters come upper-cased. The apostrophe and Enter never reach its text.
//
// The row routines are the family's one implementation: CompleteRow, AddRow, CheckDepartment,
// DeleteRow, Check_Code, QualifiedRow, Check_LocationID, with PutTextBox and ExcemptCol. A
// window's differences are its Rules (which columns hold the department, code and description,
// what makes a row complete, how rows are numbered, which columns a delete clears) and its
// Hooks (its own steps at cell entry, the rows exempt from a completeness test, its department
// list and stock look-up, the editor's keys).
//
// Cell events: entering a cell runs the window's entering step, then loads the cell's text into
// the editor, all of it selected, and places the editor over the cell (PutTextBox); a failure
// there ends the step without a message. Leaving a cell hides and empties the editor and adds
// a row when the row left is complete. A click enters the current cell again; scrolling hides
// the editor. Leaving and the editor's keys run through the action guard set with setGuard.
//
// Enter runs the window's step of the editor's cell (Hooks::enterStep). After an editor key the
// window answered with a message (a refusal, a question), the editor is back on the current cell
// with the focus, what the step left in it all selected: the next keys replace it. A value typed
// or pasted into the editor and not yet taken is never dropped: whatever leaves the editor (a
// left click on a cell, a list or a button of the window, its shortcuts, Tab, a key that moves the
// editor to another cell (Rules::leavingKeys), the grid scrolled, the window closed) first runs it
// through Enter's step (settleEditor), and stops when the step refuses it; a button that throws
// the rows away (dropsTypedValue) runs no step. Left and Right, which reload the cell's text in
// some windows, move no cell and are left to the window.

#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace ui {

// The editor settings of one window, shared by its entry grids: the editor's maximum length per
// column (0: no limit), the numeric columns, and the list of columns closed to the editor.
// Entering a column past the end of `length` opens no editor.
struct EntryColumns {
    QVector<int> length;
    QVector<bool> numeric;
    // ExcemptCol compares a column with entries 0 to 5; the window's steps write them.
    std::array<int, 8> closed{};
    bool isNumeric(int col) const { return col >= 0 && col < numeric.size() && numeric[col]; }
};

class EntryGrid : public FlexGrid {
    Q_OBJECT
public:
    // One test of CompleteRow on a column: the text is not empty (blanks count), or its leading
    // number is above 0.
    enum class Test { Filled, Positive };
    struct ColumnTest {
        int col;
        Test test;
    };
    // What a new row gets in column 0: its row index with a blank before it (" 4"), or the row
    // counter after it is raised ("4").
    enum class Numbering { RowIndex, Counter };

    struct Rules {
        int departmentColumn = 1;  // -1: the grid has none
        int codeColumn = 2;
        int descriptionColumn = 3; // -1: none
        // CompleteRow: all these tests pass (a test the window waives for the row counts as passed).
        QList<ColumnTest> complete;
        Numbering numbering = Numbering::RowIndex;
        // The last column DeleteRow clears on the first row and QualifiedRow looks at (from
        // column 1); -1: the grid's last column.
        int lastClearedColumn = -1;
        int lastQualifiedColumn = -1;
        // Leaving a cell left of this column adds a row when the row is complete.
        int addRowBeforeColumn = 8;
        // The hint line's text per column; a column without one leaves the hint as it is.
        QMap<int, QString> hints;
        // True: the editor's text is set only on a column it opens on (the panels); false: on a
        // closed column too, though it stays hidden.
        bool textOnlyWhenOpen = false;
        // True: the editor does not open right of the department column while the row has no
        // department, nor right of the description while it has none; false: only the closed
        // columns keep it off.
        bool opensAfterFilledOnly = true;
        // The characters a numeric column admits besides the digits (and backspace).
        QString numericMarks = QStringLiteral(".");
        // The editor's keys with which the window moves the editor to another cell (editorKeyDown):
        // a value typed and not taken goes through Enter's step before the key moves it.
        QList<int> leavingKeys{Qt::Key_Up, Qt::Key_Down};
    };

    struct Hooks {
        // The window's own step when a cell is entered, before the editor opens: it may rewrite
        // the closed-column list; false keeps the editor off the cell.
        std::function<bool(int row, int col)> enteringCell;
        // True: the editor opens on the column of the current row even when it is closed.
        std::function<bool(int row, int col)> openAnyway;
        // True: the editor may go right of the description while the current row has none.
        std::function<bool(int row)> descriptionOptional;
        // Columns whose CompleteRow test the row is exempt from; computed once per call.
        std::function<QList<int>(int row)> exemptTests;
        // The department codes the window accepts (CheckDepartment).
        std::function<QStringList()> departments;
        // Check_LocationID: true when the department keeps stock (the window's look-up).
        std::function<bool(const QString &department)> stockLocation;
        // Every key pressed in the editor but Enter when enterStep is set; true when the window
        // handled it.
        std::function<bool(QKeyEvent *key)> editorKeyDown;
        // Enter in the editor: the window's step of the editor's cell, which takes the editor's
        // text into the row and moves the editor on, or refuses it with a message that says why.
        // True when the text was taken.
        std::function<bool()> enterStep;
    };

    // The editor is made beside the grid, in the same parent, named `editorName`.
    EntryGrid(const QString &editorName, QWidget *parent);
    ~EntryGrid() override;

    void setRules(Rules rules) { m_rules = std::move(rules); }
    const Rules &rules() const { return m_rules; }
    Hooks &hooks() { return m_hooks; }
    void setColumns(std::shared_ptr<EntryColumns> columns) { m_columns = std::move(columns); }
    EntryColumns &columns() { return *m_columns; }
    // The label that shows the column's hint; none by default.
    void setHintLine(QLabel *label) { m_hintLine = label; }
    // How a failure of leaving a cell or of an editor key is told; without it they are not run
    // through the guard.
    void setGuard(Ui &ui, FailureNotice notice);

    QLineEdit *editor() const { return m_editor; }
    // The number of the last numbered row (Numbering::Counter); AddRow and DeleteRow keep it.
    int RowCounter = 1;

    // Lays the grid out empty: the editor emptied, the grid cleared, the format string, `cols`
    // columns, one data row numbered 1, the row counter 1.
    void setUp(const QString &formatString, int cols);
    // The text of a row number in column 0 as RowIndex numbering writes it (" 4").
    static QString rowNumber(int row);

    // ---- the row routines
    bool CompleteRow(int row);
    // A new numbered row below the last, when every row up to the last and `row` are complete.
    void AddRow(int row);
    // A new numbered row below the last, unconditionally (AddRow's own step; the package loader
    // adds a row after each component); returns its index.
    int appendRow();
    bool CheckDepartment(const QString &code) const;
    void DeleteRow(int row);
    // True when another row than the current one holds the code in its code column (both
    // trimmed) and, when the grid has a department column, the current row's department.
    bool Check_Code(const QString &code) const;
    bool QualifiedRow(int row) const;
    bool Check_LocationID(const QString &department);
    bool ExcemptCol(int col) const;
    // Shows the column's hint, places the editor over the cell (unless the column is closed to
    // it, or lies right of an empty department or description) and loads the cell's text into it.
    // The placed editor's cell becomes the grid's current cell, without the cell events.
    void PutTextBox(int col, int row);
    // Up (-1) and Down (1) of the editor: the row above or below becomes current in the same
    // column and the editor is placed there, unless there is no such row, the column lies right
    // of the department column and that row has no department, or right of the description
    // column and that row has no description. False when it stays.
    bool MoveRow(int step);

    // ---- the cell events, also called directly by the window
    void EnterCell();
    void LeaveCell();

    // True when the editor is shown (whether or not the window is).
    bool editorShown() const;

    // True when the editor stands open over its cell holding a value typed or pasted since the
    // grid last loaded it, other than the cell's text: a value Enter's step has not taken.
    bool holdsTypedValue() const;
    // Runs a value the editor holds through Enter's step: true when it holds none or the step
    // took it; false when the step refused it (its message said why) or stopped short. What
    // leaves the editor goes on only on true.
    bool settleEditor();
    // The control's action throws the editor's row or rows away (Delete, Ignore): pressing it
    // runs no step first.
    static void dropsTypedValue(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class LeavingWatch;

    void guarded(const std::function<void()> &step);
    void placeEditor(int col, int row);
    // The editor's maximum length for the column; a length it has already keeps its selection.
    void fitEditorLength(int col);
    // An editor key's step (or Enter's), guarded; after a message it brought the editor is back
    // on the current cell. Its result, false when it failed.
    bool runStep(const std::function<bool()> &step);

    QLineEdit *m_editor;
    QLabel *m_hintLine = nullptr;
    Rules m_rules;
    Hooks m_hooks;
    std::shared_ptr<EntryColumns> m_columns;
    Ui *m_ui = nullptr;
    FailureNotice m_notice;
    bool m_retyping = false; // an upper-cased key on its way to the editor
    bool m_settling = false;  // Enter's step running for what leaves the editor
    bool m_typed = false;     // the user has typed or pasted into the editor since it was loaded
};

} // namespace ui
