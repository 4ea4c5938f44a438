#pragma once
// The free request entry window of one department, as the chart opens it: the opener sets the
// caption, the hidden box txtDept and Department, in that order, then shows it modally. The
// nurse types examination codes (or the first letters of their names) into the entry grid;
// each code is looked up for the department, priced for the patient's rate letter, tested
// against the grid, the order basket, pending and already processed requests and the
// laboratory profiles, and passed through the remarks dialog. Accept copies the rows whose
// confirmation finished into the chart's order basket and the profile members into the chart's
// profile list; Exit (or the close box) drops them; Escape does nothing. Nothing is written to
// the database here.
//
// The grid is the entry windows' shared EntryGrid: its row routines with this window's rules
// and hooks. A row's laboratory profile members live with the row: a refused, overwritten or
// deleted row takes its members out of the window's profile grid.

#include <QDialog>
#include <QMap>
#include <QString>

#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chart { class frmFinal; struct RequestEntryOpening; }
namespace shell { class AppState; }
namespace ui {
class EntryGrid;
class FlexGrid;
} // namespace ui

namespace requests {

class frmRequest : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its load.
    frmRequest(shell::AppState &app, chart::frmFinal &chart);
    ~frmRequest() override;

    // Opens the window for the chart as the opening says, modally, and throws it away after.
    static void Show(shell::AppState &app, chart::frmFinal &chart, const chart::RequestEntryOpening &opening);

    // The department the window requests for.
    QString Department;
    // The department as the last activation read it.
    QString ActiveDepartment() const { return m_activeDepartment; }

    // True when the order basket holds the code under this window's department.
    bool IsInOrderBasket(const QString &code) const;
    // The editor's keys: Home, End, Up and Down move; Left and Right reload the editor from the
    // cell. True when the key needs nothing more of the editor.
    bool txtEntry_KeyDown(QKeyEvent *key);
    // Enter: confirms the column (code, quantity, STAT, remarks) and moves on. True when the
    // column took the editor's text.
    bool EnterStep();

    void cmdAccept_Click();
    void cmdDelete_Click();
    // F3: the current row out, without a question.
    void F3DeleteRow();

    QLineEdit *txtDept;
    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    QLabel *lblMessage;
    // 0 "&Accept", 1 "&Exit", 2 "&Delete".
    std::array<QPushButton *, 3> cmdOption{};
    ui::FlexGrid *mshflexProfileList; // hidden

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void setUpEntryGrid();
    bool PreviewKey(QKeyEvent *key);

    // The column steps of Enter; false when the key stops there (no move on).
    bool ConfirmCode(int row);
    bool ConfirmQuantity(int row);
    // STAT moves on whatever was typed; false when it was refused (the cell keeps its flag).
    bool ConfirmStat(int row);
    // After an accepted Enter in column `col` of `row`: a complete row adds the next; the editor
    // goes to the next open column, or from the remarks to the code of the next row.
    void MoveOn(int row, int col);
    // The editor on the grid's current cell, as long as the column's text.
    void EnterCurrentCell();
    // A refused code: columns 1 to 11 of the row emptied and the editor left on the code; with
    // `forget`, the code's state and profile members leave too (not for a duplicate: those are
    // the other row's).
    void RefuseRow(int row, bool emptyEditor, bool forget);
    // The row's examination leaves the window's state: its profile members and its entry.
    void ForgetRow(int row);

    // What the window keeps of each examination in the grid, by code (a code is in one row
    // only): the rate the quantity multiplies, and whether its confirmation finished.
    struct RowState {
        QString rate;
        bool finished = false;
    };
    QMap<QString, RowState> m_rows;

    shell::AppState &m_app;
    chart::frmFinal &m_chart;
    QString m_activeDepartment;
};

} // namespace requests
