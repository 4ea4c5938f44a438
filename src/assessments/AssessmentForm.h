#pragma once
// What the two assessment windows (cash and clinical) share: the patient header copied from the
// chart, the department list, the buttons beside the entry grid, and the entry grid itself with
// its editor settings, cell-entry rules, load, emptying and row removal. Each window keeps its
// own controls as members; these build and fill them.

#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace chart {
struct DepartmentRow;
struct EntryWindowFill;
struct PatientHeader;
} // namespace chart
namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace assessments {

// The patient header's frame and its 16 locked boxes, by the names the tests find them: the
// entry windows of the assessments and of the receivables have them alike.
struct PatientHeaderControls {
    QFrame *frame3;
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDateDischarged,
        *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
};

// The controls both assessment windows have besides the header.
struct AssessmentControls : PatientHeaderControls {
    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "Refresh", 4 "&Delete".
    std::array<QPushButton *, 5> Command1{};
    QGroupBox *fraMessage;
    QLabel *lblMessage;
    QPushButton *cmdCDF;
    QGroupBox *Frame1;
    QTreeWidget *lvwDepartments;
    QGroupBox *fraList;
    ui::FlexGrid *mshflexList;
    QLineEdit *txtMessage;
    // 0 "Reprint", 1 "Revoke".
    std::array<QPushButton *, 2> cmdOption{};
    QLabel *lblNote;
    QLabel *lblDeptCode;
};

// How a failed action of an assessment window is told.
ui::FailureNotice assessmentFailure();

// The 16 locked boxes of the patient header, in this order: txtPatient, txtDoctor1, txtDoctor2,
// txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob, txtRoom, txtDateDischarged, txtAge, txtSex,
// txtBloodType, txtStatus, txtAdiet, txtDiagnosis.
using HeaderBoxes = std::array<QLineEdit **, 16>;

template <class Window> HeaderBoxes headerBoxesOf(Window &w)
{
    return {&w.txtPatient,      &w.txtDoctor1, &w.txtDoctor2, &w.txtDoctor3,          &w.txtId,  &w.txtPno,
            &w.txtDateAdmitted, &w.txtDob,     &w.txtRoom,    &w.txtDateDischarged,   &w.txtAge, &w.txtSex,
            &w.txtBloodType,    &w.txtStatus,  &w.txtAdiet,   &w.txtDiagnosis};
}

// The header frame `frame3` across the top of the window, with the boxes and their labels.
QFrame *buildPatientHeader(QWidget *window, const HeaderBoxes &boxes);

// The frame "Department Codes" down the right side, `height` high, with `lvwDepartments`, and
// the hidden `lblDeptCode`.
void buildDepartmentList(QWidget *window, QGroupBox *&frame, QTreeWidget *&departments, QLabel *&lblDeptCode,
                         int height = 7185);

// Adds the departments to the list: the codes whole, the names in the rest of the list's fixed
// width, a name too long for it shortened with "…" and the whole name as its tool tip.
void addDepartments(QTreeWidget *departments, const QList<chart::DepartmentRow> &rows);

// The entry grid `mshflexEntry` with its light cyan editor `txtEntry`, in `parent`.
ui::EntryGrid *buildEntryGrid(QWidget *parent);

// Right of the grid at `top`, `height` high: the frame "Message" with the word-wrapped
// `lblMessage`, the hint line.
void buildMessageFrame(QWidget *window, int top, int height, QGroupBox *&fraMessage, QLabel *&lblMessage);

// The hidden grids of the entered packages' stock items, `mshflexPackageItems`, and of the
// ones a revoke takes back, `mshflexCancelPackageItems`, both empty.
void buildPackageItemsGrids(QWidget *window, ui::FlexGrid *&items, ui::FlexGrid *&cancelled);

// Right of the grid: `Command1` 4 "&Delete", 0 "&Save", 1 "&Ignore", 2 "E&xit" (top to
// bottom), the frame "Message" with `lblMessage`, and `cmdCDF`, which stays disabled. A click
// on a button calls `click` with its index.
void buildEntryButtons(QWidget *window, std::array<QPushButton *, 5> &command1, QGroupBox *&fraMessage,
                       QLabel *&lblMessage, QPushButton *&cmdCDF, const std::function<void(int)> &click);

// Where a window's list of assessments lies, in twips: the frame `fraList` (`title`, at `top`,
// `height` high) with the grid `mshflexList` (`gridHeight` high) and the hidden box "No
// Assessment Entered" `txtMessage` (at `messageTop` in the frame); below it the note `lblNote`
// (at `noteTop`) beside "Refresh" `Command1(3)` and the disabled "Reprint" and "Revoke"
// `cmdOption` (at `buttonsTop`).
struct ListLayout {
    QString title;
    int top, height, gridHeight, messageTop, noteTop, buttonsTop;
};

// The controls both windows have, built in this order: the patient header, the entry part
// (`buildEntry`, which puts the grid where the window has it), the buttons beside the grid (a
// click calls `click` with the button's index; "Refresh" too), the department list and the list
// of assessments.
void buildAssessmentControls(QWidget *window, AssessmentControls &controls, const std::function<void()> &buildEntry,
                             const std::function<void(int)> &click, const ListLayout &list);
// Once the window's controls are built: the apostrophe is never typed into it; F3, wherever the
// focus is, runs `f3`.
void watchEntryKeys(QWidget *window, const std::function<void()> &f3);

// True when the chart opens the window for another admission than the one it shows.
bool isAnotherAdmission(const QLineEdit *txtId, const chart::EntryWindowFill &fill);
// The chart's filling: the department list replaced (never doubled), the posting department,
// the caption when the chart gives one, and the header boxes.
void showChartFill(QWidget *window, const HeaderBoxes &boxes, QTreeWidget *departments, QLabel *lblDeptCode,
                   const chart::EntryWindowFill &fill);

// The header boxes filled with the patient's header.
void showPatientHeader(const HeaderBoxes &boxes, const chart::PatientHeader &header);

// The editor's lengths and numeric columns of columns 0 to 7: a department code of 3, an item
// code of 8, a description of 35; the quantity numeric.
std::shared_ptr<ui::EntryColumns> entryColumns();

// What differs between the windows' grids: what makes a row complete and the column hints.
struct AssessmentGridRules {
    QList<ui::EntryGrid::ColumnTest> complete;
    QMap<int, QString> hints;
};
// The editor's lengths and numeric columns, the rows numbered by the counter, the hint line,
// the department list, the stock look-up, and the cell-entry rule: description and amount are
// never typed, the unit price only on a doctor's fee row ("MD") or with AllowPriceEdit on.
void setUpAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, QLabel *hintLine, QTreeWidget *departments,
                         AssessmentGridRules rules);

// The load of the grid: ChargeSlipTaken reset, the grid emptied and laid out with `cols`
// columns under the seven headings "#" to "Amount" (the hospital settings read again before the price columns are sized), the editor on
// row 1, column 1.
void loadAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, int cols);

// The widths of columns 0 to 4 from the heading's (column 4 first, column 0 from the width the
// heading gave column 3), the item code column wide enough for a whole code under the editor's
// bold letters.
void sizeEntryColumns(ui::EntryGrid &grid);
// Columns 7 to 10 one twip wide (the row's working values), the columns after them up to
// `cols` hidden.
void hideWorkingColumns(ui::EntryGrid &grid, int cols);
// The editor on row 1, column 1, as long as a department code.
void startEntry(ui::EntryGrid &grid);

// Empties the grid to one blank row numbered 1; the editor over row 1, column 1.
void clearEntryRows(ui::EntryGrid &grid);

// What the buttons beside the grid do in a window: Command1(0) "&Save", (1) "&Ignore",
// (2) "E&xit", (3) "Refresh", (4) "&Delete". An unset one does nothing.
struct EntryButtons {
    std::function<void()> save, ignore, exit, refresh, remove;
};
// Runs the step of button `index`.
void clickEntryButton(const EntryButtons &buttons, int index);

// The texts of Delete's questions: the refusal of a row without entries, the question asked
// before any other row goes.
struct RowDeleteTexts {
    QString refusal, question;
};
// Delete on the grid's current row: its questions (confirmRowDelete), then `before` on the row
// (what goes with it), then the row removed (removeEntryRow). False when refused or answered No.
bool deleteCurrentRow(ui::Ui &ui, ui::EntryGrid &grid, const RowDeleteTexts &texts,
                      const std::function<void(int)> &before = {});

// Delete's questions on `row`: a row without entries is refused with `refusal` (information,
// "Notification"); otherwise `question` is asked (Yes/No, "Confirmation"). True on Yes.
bool confirmRowDelete(ui::Ui &ui, const ui::EntryGrid &grid, int row, const QString &refusal, const QString &question);

// Delete's removal of `row`: the only data row is emptied, another row removed; the editor is
// hidden and the rows are numbered again from 1.
void removeEntryRow(ui::EntryGrid &grid, int row);

// A read a window runs on each of its activations. A read that failed is not run again by the
// activation its failure message gives back (or the two would take turns for ever); the
// activation after that runs it again.
class ActivationRead {
public:
    void run(ui::Ui &ui, const std::function<void()> &read);

private:
    bool m_running = false;
    bool m_skipNext = false;
};

} // namespace assessments
