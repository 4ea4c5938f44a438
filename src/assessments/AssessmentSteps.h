#pragma once
// The steps both assessment windows (cash and clinical) take the same way, each with its own
// rules: the editor's keys and the move after an accepted Enter, the oxygen row priced by its
// typed quantity, the save of the grid's rows with the slip, the list of the admission's
// assessment lines, and the revoke and reprint of a listed line. The windows keep their
// controls; these read and drive them. The reads and writes are AssessmentSave's and
// AssessmentList's.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "assessments/CashPricing.h"
#include "assessments/PsiReadingDialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace shell { class AppState; }
namespace ui {
class EntryGrid;
class FlexGrid;
class Ui;
enum class Icon;
} // namespace ui

namespace assessments {

// The controls of an assessment window the save and the list steps read and drive.
struct AssessmentView {
    QWidget *window;
    QLineEdit *txtPatient, *txtPno, *txtId, *txtAge, *txtSex, *txtRoom, *txtDoctor2;
    ui::EntryGrid *entry;
    ui::FlexGrid *list;
    QLineEdit *txtMessage;
    QPushButton *save, *reprint, *revoke;
};

template <class Window> AssessmentView viewOf(Window &w)
{
    return {&w,          w.txtPatient,   w.txtPno,     w.txtId,         w.txtAge,        w.txtSex,
            w.txtRoom,   w.txtDoctor2,   w.mshflexEntry, w.mshflexList, w.txtMessage,    w.Command1[0],
            w.cmdOption[0], w.cmdOption[1]};
}

// ---- item entry

// A window's Enter steps and where a row ends.
struct EntryNavigation {
    // The step of each column whose Enter stores something, by column; true when the editor
    // moves on. Enter in any other column moves on.
    QMap<int, std::function<bool(int row)>> enter;
    // The column whose Enter finishes the row.
    std::function<int(int row)> lastColumn;
    // The search right for the next open column ends at this column.
    int lastOpenColumn = 6;
};

// The editor's keys: Up and Down change the row and enter the cell again; Left and Right enter it
// again (text typed since the last Enter is dropped) and leave the key to the editor. True when
// the key needs nothing more.
bool EntryKeyDown(ui::EntryGrid &grid, QKeyEvent *key);

// Enter: runs the column's step and, when it accepts, moves on. True when the step took the
// editor's text.
bool EnterStep(ui::EntryGrid &grid, const EntryNavigation &nav);

// After an accepted Enter in `col`: a complete row adds the next; Enter in the row's last column
// goes to column 1 of the next row, any other to the next open column right of it.
void MoveOn(ui::EntryGrid &grid, int col, const EntryNavigation &nav);

// The road of the item step by the row's department (column 1 as stored): a department off the
// window's list enters nothing; one that keeps stock takes a stock item; "MD" a doctor; any
// other one of its services.
enum class ItemRoad { Unlisted, Stock, Doctor, Service };
ItemRoad ItemRoadOf(ui::EntryGrid &grid, int row);

// "Record(s) indicate that the amount of the item is zero! ..." ("Message", critical).
void TellZeroPrice(ui::Ui &ui);

// Enter in the quantity of an oxygen row: "Is this a PSI Oxygen?" Yes prices the row by the
// reading dialog (PriceByReading with `rule`); No makes it no reading row (column 11 "0", 12 to
// 14 emptied) and takes the typed quantity, any number (0 included), priced at the unit price,
// unless it or its amount is more than a bill holds: then the row stays as it was (Refused).
enum class OxygenPricing { ByReading, ByQuantity, Refused };
OxygenPricing PriceOxygenRow(shell::AppState &app, ui::FlexGrid &grid, int row, const QString &typed, QWidget *parent,
                             ReadingPrice rule);

// "Is it Stat/Holiday?" (No the default): true on Yes.
bool AskStat(ui::Ui &ui);

// A row's answer to the stat question, kept in its column 9 (a working column nothing else
// uses): "Y" after Yes, empty after No and on an item just entered, which is asked again at its
// quantity. A unit price typed after the question is priced with the answer.
inline constexpr int kStatColumn = 9;
void KeepStatAnswer(ui::FlexGrid &grid, int row, bool stat);
// The row's amount at that unit price: quantity x price with the row's stat surcharge
// (StatAmount, `oncePerRow` the clinical window's); nullopt after the entry's limit message.
std::optional<QString> AmountWithRowStat(ui::Ui &ui, const ui::FlexGrid &grid, int row, const QString &price,
                                         bool oncePerRow);

// The stat step's amount of a row (StatAmount), or nullopt, after the entry's limit message
// ("Notification"), when it is beyond what a bill holds or shows.
std::optional<QString> CheckedStatAmount(ui::Ui &ui, const StatRow &row, bool stat);

// Cells 1 to `lastCol` of a row as they stand, to be put back when a later step of the same
// Enter refuses: the row is left as it was before the Enter.
class RowCells {
public:
    RowCells(ui::FlexGrid &grid, int row, int lastCol);
    void restore() const;

private:
    ui::FlexGrid &m_grid;
    int m_row;
    QStringList m_cells;
};

// ---- save

struct SaveRules {
    QString blankText;                     // no complete row (exclamation, "Notification")
    std::function<bool()> confirm;         // asked before the approval; unset: none
    QString retryQuestion, retryTitle;     // an approval refused or abandoned
    bool withRemarks = false;              // lines carry remarks and specimen; slip value 17 their summary
    std::function<void(AssessmentEntry &)> prepare; // the window's own values; unset: none
    std::function<void()> reset;           // the window set up again once the rows are posted
    std::function<void()> reload;          // the list of assessment lines
};

// "&Save": the blank check, the window's question, the approval, every complete row posted
// under one new number (one transaction), the window reset, the slip shown when slips are
// printed, the list reloaded.
void SaveAssessmentRows(shell::AppState &app, const AssessmentView &view, const SaveRules &rules);

// ---- the list of assessment lines

struct ListRules {
    std::function<db::RowSet(shell::AppState &, const QString &idNum)> read;
    std::vector<int> widths;   // per column (twips); their number is the list's column count
    bool markRevoked = false;  // revoked lines red and the last line current; else the first line current
};

// Reads the admission's lines into the list: "No Assessment Entered" and the list disabled
// when there are none, else the list enabled with Revoke shown.
void ShowAssessmentLines(shell::AppState &app, const AssessmentView &view, const ListRules &rules);

struct LineRules {
    const LineRefusalTexts *texts = nullptr;
    ui::Icon revokeQuestionIcon{};
    bool reloadOnNo = false;                  // No to the revoke question reloads the list
    QString revokeRetry, revokeRetryTitle;    // the revoke's approval refused or abandoned
    QString reprintTitle;                     // the viewer's title
    bool remarksSummary = false;              // slip value 17 from the listed lines of the number
    std::function<void()> reload;
};

// Revokes the current line after its status check, the question and an approval with right "22".
void RevokeListedLine(shell::AppState &app, const AssessmentView &view, const LineRules &rules);

// Shows the slip of the current line's assessment again, after its status check and an approval.
void ReprintListedLine(shell::AppState &app, const AssessmentView &view, const LineRules &rules);

} // namespace assessments
