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

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace chart { struct EntryWindowFill; }
namespace shell { class AppState; }

namespace assessments {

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

// The frame "Department Codes" down the right side with `lvwDepartments`, and the hidden
// `lblDeptCode`.
void buildDepartmentList(QWidget *window, QGroupBox *&frame, QTreeWidget *&departments, QLabel *&lblDeptCode);

// The entry grid `mshflexEntry` with its light cyan editor `txtEntry`, in `parent`.
ui::EntryGrid *buildEntryGrid(QWidget *parent);

// Right of the grid: `Command1` 4 "&Delete", 0 "&Save", 1 "&Ignore", 2 "E&xit" (top to
// bottom), the frame "Message" with `lblMessage`, and `cmdCDF`, which stays disabled. A click
// on a button calls `click` with its index.
void buildEntryButtons(QWidget *window, std::array<QPushButton *, 5> &command1, QGroupBox *&fraMessage,
                       QLabel *&lblMessage, QPushButton *&cmdCDF, const std::function<void(int)> &click);

// True when the chart opens the window for another admission than the one it shows.
bool isAnotherAdmission(const QLineEdit *txtId, const chart::EntryWindowFill &fill);
// The chart's filling: the department list replaced (never doubled), the posting department,
// the caption when the chart gives one, and the header boxes.
void showChartFill(QWidget *window, const HeaderBoxes &boxes, QTreeWidget *departments, QLabel *lblDeptCode,
                   const chart::EntryWindowFill &fill);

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

// Empties the grid to one blank row numbered 1; the editor over row 1, column 1.
void clearEntryRows(ui::EntryGrid &grid);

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
