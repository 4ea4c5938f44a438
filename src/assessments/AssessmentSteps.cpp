/*
 * Implements the steps both assessment windows share: key and Enter handling in the entry grid,
 * the choice of how an item is entered from its department, stat and oxygen pricing of a row, the
 * save of the grid's rows under one assessment number with an optional slip, and the list of saved
 * lines with revoke and reprint. Each function reads the window's controls through an
 * AssessmentView. It takes the window's own behaviour from a rules struct of callbacks and texts.
 * EnterStep runs a column's callback before MoveOn. A save, revoke or reprint asks for an approval
 * before it writes or prints. A save or revoke ends by calling the window's reload callback.
 */
#include "assessments/AssessmentSteps.h"

#include "assessments/AssessmentApproval.h"
#include "assessments/CashPricing.h"
#include "charging/EntryRows.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/WindowPatient.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kSlip = QStringLiteral("Assessment_Slip_BlankForm.rpt");
const QString kSlipTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

// Save stays disabled while the rows are posted and comes back however the save ends.
struct SaveButtonOff {
    explicit SaveButtonOff(QPushButton *b) : button(b) { button->setEnabled(false); }
    ~SaveButtonOff() { button->setEnabled(true); }
    QPushButton *button;
};

// The window's header, with the account values of its own patient (never the chart's or a
// list's selected patient's).
SlipHeader slipHeader(shell::AppState &app, const AssessmentView &v)
{
    // The account lookup uses the same txtPno and txtId text the header prints, so the membership,
    // company and admission type belong to the patient named on the slip.
    const shell::PatientAccount account = shell::ReadPatientAccount(app, v.txtPno->text(), v.txtId->text());
    return {v.txtPatient->text(), v.txtPno->text(), v.txtAge->text(),     v.txtSex->text(),
            v.txtRoom->text(),    v.txtId->text(),  v.txtDoctor2->text(), account.membership,
            account.company,      account.admissionType};
}

// The slip of an assessment number: its print buffer filled, the report shown, the buffer
// emptied again (the viewer holds the slip's rows now).
void showSlip(shell::AppState &app, const QString &number, const QVariantList &values, const QString &title)
{
    // The print buffer is filled before OpenReport reads it and is deleted only after ShowReport
    // returns.
    FillAssessmentPrint(app, number);
    shell::OpenReport(app, shell::ReportPath(kSlip), values);
    shell::ShowReport(app, false, title, false, false);
    DeleteAssessmentPrint(app, number);
}

} // namespace

// ---- item entry ------------------------------------------------------------------------------

bool EntryKeyDown(ui::EntryGrid &g, QKeyEvent *key)
{
    // Row 0 is the fixed heading, so Up stops at row 1 and Down at row Rows()-1. At either edge
    // the cell is still entered again and the key is consumed.
    switch (key->key()) {
    case Qt::Key_Up:
        if (g.Row() > 1)
            g.setRow(g.Row() - 1);
        g.EnterCell();
        return true;
    case Qt::Key_Down:
        if (g.Row() < g.Rows() - 1)
            g.setRow(g.Row() + 1);
        g.EnterCell();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Text typed since the last Enter is dropped; the editor still takes the key.
        g.EnterCell();
        // Returning false lets the editor still act on the arrow key after the cell was entered
        // again.
        return false;
    default:
        return false;
    }
}

// A column with no entry in nav.enter always moves on. A column whose step returns false keeps the
// editor where it is and reports the Enter as not taken.
bool EnterStep(ui::EntryGrid &g, const EntryNavigation &nav)
{
    // The column is read before the step runs and passed to MoveOn, so the move starts from the
    // column where Enter was pressed.
    const int col = g.Col();
    const auto step = nav.enter.constFind(col);
    if (step != nav.enter.constEnd() && !(*step)(g.Row()))
        return false;
    MoveOn(g, col, nav);
    return true;
}

// Enter in one of columns 1 to 7 of a complete row calls AddRow. The last-column check comes after
// that call, so Rows() already counts any added row when deciding whether there is a next row.
// Otherwise the scan goes right up to nav.lastOpenColumn and skips exempt columns; the cell stays
// in col when none is open. Example: col 2, lastOpenColumn 6, columns 3 and 4 exempt: the cell
// moves to column 5.
void MoveOn(ui::EntryGrid &g, int col, const EntryNavigation &nav)
{
    int row = g.Row();
    if (col < 8 && g.CompleteRow(row))
        g.AddRow(row);
    if (col == nav.lastColumn(row)) {
        col = 1;
        if (row < g.Rows() - 1)
            ++row;
    } else {
        for (int c = col + 1; c <= nav.lastOpenColumn; ++c)
            if (!g.ExcemptCol(c)) {
                col = c;
                break;
            }
    }
    g.setRowCol(row, col);
    g.EnterCell();
}

// The checks run in order, so a listed department that keeps stock is Stock even when its text is
// "MD".
ItemRoad ItemRoadOf(ui::EntryGrid &g, int row)
{
    const QString department = g.TextMatrix(row, 1);
    if (!g.CheckDepartment(department))
        return ItemRoad::Unlisted;
    if (g.Check_LocationID(department.trimmed()))
        return ItemRoad::Stock;
    return department == QLatin1String("MD") ? ItemRoad::Doctor : ItemRoad::Service;
}

void TellZeroPrice(ui::Ui &ui)
{
    ui.critical(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                               "Please contact EDP for further assistance."),
                QStringLiteral("Message"));
}

// Any answer but Yes counts as No, since the result is only compared with Yes.
bool AskStat(ui::Ui &ui)
{
    return ui.message(QStringLiteral("Is it Stat/Holiday?"), ui::Buttons::YesNo, ui::Icon::Question, kConfirmation,
                      ui::DefaultButton::Second) == ui::Answer::Yes;
}

// The amount is computed first and then passed to withinBill. withinBill shows its own message, so
// a nullopt return needs no further text from the caller.
std::optional<QString> CheckedStatAmount(ui::Ui &ui, const StatRow &row, bool stat)
{
    const QString amount = StatAmount(row, stat);
    if (!ui::withinBill(ui, {ui::fmt::val(amount)}, kNotification))
        return std::nullopt;
    return amount;
}

// AmountWithRowStat reads this column back and compares it with "Y" exactly.
void KeepStatAnswer(ui::FlexGrid &grid, int row, bool stat)
{
    grid.setTextMatrix(row, kStatColumn, stat ? QStringLiteral("Y") : QString());
}

std::optional<QString> AmountWithRowStat(ui::Ui &ui, const ui::FlexGrid &grid, int row, const QString &price,
                                         bool oncePerRow)
{
    // The stat answer is read from the row rather than asked again. The StatRow is built from the
    // quantity in column 4 and the newly typed price.
    const bool stat = grid.TextMatrix(row, kStatColumn) == QLatin1String("Y");
    return CheckedStatAmount(ui, {grid.TextMatrix(row, 4), price, false, QString(), oncePerRow}, stat);
}

// Column c is stored at index c-1. The snapshot holds a reference to the grid, so the grid must
// outlive it.
RowCells::RowCells(ui::FlexGrid &grid, int row, int lastCol) : m_grid(grid), m_row(row)
{
    for (int c = 1; c <= lastCol; ++c)
        m_cells << grid.TextMatrix(row, c);
}

// Only the stored count of cells is written back, to the same row number it was taken from.
void RowCells::restore() const
{
    for (int c = 1; c <= m_cells.size(); ++c)
        m_grid.setTextMatrix(m_row, c, m_cells.at(c - 1));
}

OxygenPricing PriceOxygenRow(shell::AppState &app, ui::FlexGrid &g, int row, const QString &typed, QWidget *parent,
                             ReadingPrice rule)
{
    // When PriceByReading returns false the result is ByQuantity, and this function writes nothing
    // more to the row.
    if (app.ui().message(QStringLiteral("Is this a PSI Oxygen?"), ui::Buttons::YesNo, ui::Icon::Question,
                         kConfirmation, ui::DefaultButton::Second) == ui::Answer::Yes)
        return PriceByReading(app, g, row, parent, rule) ? OxygenPricing::ByReading : OxygenPricing::ByQuantity;
    // Any quantity, 0 included, is taken on this path.
    const ui::TypedNumber quantity = ui::typedNumber(typed);
    // Amount is the typed quantity times the unit price in column 5. Example: 3 × 150 = 450. If
    // withinBill refuses, nothing is written.
    const double amount = quantity.value * CellNumber(g.TextMatrix(row, 5));
    if (!ui::withinBill(app.ui(), {quantity.value, amount}, kNotification))
        return OxygenPricing::Refused;
    // The reading columns 11 to 14 are reset before the amount and quantity are written, so values
    // from an earlier reading do not stay on a row now priced by quantity.
    g.setTextMatrix(row, 11, QStringLiteral("0"));
    for (int c = 12; c <= 14; ++c)
        g.setTextMatrix(row, c, QString());
    g.setTextMatrix(row, 6, ui::fmt::plain(amount));
    g.setTextMatrix(row, 4, quantity.cell);
    return OxygenPricing::ByQuantity;
}

// ---- save ------------------------------------------------------------------------------------

void SaveAssessmentRows(shell::AppState &app, const AssessmentView &v, const SaveRules &rules)
{
    ui::Ui &ui = app.ui();
    ui::EntryGrid &grid = *v.entry;
    std::vector<AssessmentLine> lines;
    // Every row below the heading is collected, complete or not, and each line carries its
    // CompleteRow result next to its cells.
    for (int r = 1; r < grid.Rows(); ++r) {
        auto cell = [&grid, r](int c) { return grid.TextMatrix(r, c); };
        // Only the clinical grid has the remarks and specimen columns (16 and 15).
        lines.push_back({cell(1), cell(2), cell(4), cell(6), cell(11), cell(12), cell(13), cell(14),
                         grid.CompleteRow(r), rules.withRemarks ? cell(16) : QString(),
                         rules.withRemarks ? cell(15) : QString()});
    }
    // No complete row, or a filled row that would not be posted: nothing to number or print; the
    // rows stay for the user to finish.
    const charging::SaveRefusal refusal = charging::CheckRowsToSave(charging::RowsOnSave(grid), rules.blankText);
    if (refusal.kind != charging::SaveRefusal::None) {
        ui.warning(refusal.text, kNotification);
        grid.setFocus();
        return;
    }
    // confirm runs before the approval, so a No asks for no sign-in. When confirm is unset, no
    // question is asked.
    if (rules.confirm && !rules.confirm())
        return;
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(app, v.window, 0, rules.retryQuestion, rules.retryTitle);
    // When the approval is abandoned, nothing is posted and the rows stay in the grid.
    if (!approval)
        return;

    AssessmentEntry entry;
    entry.serverDate = app.GetServerDate();
    entry.hospNum = v.txtPno->text();
    entry.idNum = v.txtId->text();
    entry.patient = v.txtPatient->text();
    entry.userId = approval->userId;
    entry.withRemarks = rules.withRemarks;
    entry.lines = std::move(lines);
    // prepare runs after the shared fields are set, so the window can change or add to them.
    if (rules.prepare)
        rules.prepare(entry);
    // The summary is built once from the lines being posted. It is used both for
    // app.AssessmentRemarks and for the slip.
    const QString remarks = rules.withRemarks ? RemarksSummary(entry.lines) : QString();
    if (rules.withRemarks)
        app.AssessmentRemarks = remarks;

    QString number;
    {
        // Save is disabled only for the posting and reset; the button is enabled again before any
        // slip is printed.
        const SaveButtonOff off(v.save);
        try {
            number = SaveAssessment(app, entry);
        } catch (const db::CounterMissing &) {
            ui.info(QStringLiteral("No assessment sequence number set for Station ") + app.DepartmentCode.trimmed() +
                        QStringLiteral("."),
                    kNotification);
            return;
        }
        // reset runs only after SaveAssessment has returned a number.
        rules.reset();
    }
    // The assessment is saved whatever the print does: a failing print says so, and the list
    // shows the saved lines.
    if (app.IsPrintChargeSlip)
        ui::guardAction(ui, ui::committedFailure(AssessmentSavedSlipNotPrintedText()), [&] {
            // The slip carries the server date read before the save, formatted with kSlipTime, and
            // the approving user's id and name.
            showSlip(app, number,
                     AssessmentSlipValues(slipHeader(app, v), number, entry.serverDate.toString(kSlipTime),
                                          approval->userId, approval->userName, QStringLiteral("ORIGINAL COPY"), remarks),
                     QStringLiteral("Print Assessment Slip"));
        });
    // The list is reloaded whether or not a slip was printed.
    rules.reload();
}

// ---- the list of assessment lines ------------------------------------------------------------

void ShowAssessmentLines(shell::AppState &app, const AssessmentView &v, const ListRules &rules)
{
    ui::FlexGrid &list = *v.list;
    // The Redraw struct's destructor turns redrawing back on at either return, and when an
    // exception leaves the function.
    list.setRedraw(false);
    struct Redraw {
        ui::FlexGrid &list;
        ~Redraw() { list.setRedraw(true); }
    } redraw{list};
    list.Clear();
    // Two rows hold the fixed heading and one blank line, the shape the list keeps when there is
    // nothing to show.
    list.setRows(2);
    // The count of widths sets the column count, column 0 included.
    const int cols = int(rules.widths.size());
    list.setCols(cols);
    for (int c = 0; c < cols; ++c)
        list.setColWidth(c, rules.widths[size_t(c)]);
    db::RowSet lines = rules.read(app, v.txtId->text());
    list.bind(lines);
    ui::widenColumnsToValues(&list); // no heading, name, number or date is cut, lines or none
    // A bound set with only fixed rows, or an empty key in row 1, counts as no lines. The list
    // goes back to two rows with the message on top of it.
    if (list.Rows() <= list.FixedRows() || list.TextMatrix(1, ListKey).isEmpty()) {
        list.setRows(2);
        v.txtMessage->show();
        v.txtMessage->raise();
        list.setEnabled(false);
        return;
    }
    v.txtMessage->hide();
    list.setEnabled(true);
    v.revoke->show();
    if (!rules.markRevoked) {
        list.setRowCol(1, 1);
        return;
    }
    // Scanning starts at FixedRows(), so the heading is never tested. Revoked rows turn red and
    // the last row becomes current.
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (IsRevokedStatus(list.TextMatrix(r, ListStatus)))
            list.setRowColors(r, QColor(255, 0, 0));
    list.setRowCol(list.Rows() - 1, 1);
}

void RevokeListedLine(shell::AppState &app, const AssessmentView &v, const LineRules &rules)
{
    ui::Ui &ui = app.ui();
    ui::FlexGrid &list = *v.list;
    // ShowAssessmentLines disables the list when there are no lines, so there is nothing to revoke
    // then.
    if (!list.isEnabled())
        return;
    const int row = list.Row();
    // An empty text means the line's status allows a revoke.
    const QString refusal = RevokeRefusal(list.TextMatrix(row, ListStatus), *rules.texts);
    if (!refusal.isEmpty()) {
        ui.warning(refusal, kNotification);
        return;
    }
    // The line is the one chosen now: the list may be read again while the approval is shown.
    const QString key = list.TextMatrix(row, ListKey);
    if (ui.message(QStringLiteral("Are you sure you want to revoke ") + list.TextMatrix(row, ListItem) +
                       QStringLiteral("?"),
                   ui::Buttons::YesNo, rules.revokeQuestionIcon, kConfirmation) != ui::Answer::Yes) {
        if (rules.reloadOnNo)
            rules.reload();
        return;
    }
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(app, v.window, 1, rules.revokeRetry, rules.revokeRetryTitle);
    if (!approval)
        return;
    // The reason of this approval when one was asked; never one an earlier sign-in left.
    const QString reason = app.IsAllowEntryOfReasonForCancellation ? approval->remarks : QString();
    QString statusNow;
    // A false return is shown as the user lacking the revoke right. A non-empty statusNow, written
    // by the call, leads to the warning below.
    if (!RevokeAssessmentLine(app, v.txtId->text(), key, approval->userId, reason, &statusNow)) {
        ui.info(rules.texts->noRevokeRight, kNotification);
        return;
    }
    // Taken by the cashier or revoked at another station since the list was read: told so.
    if (!statusNow.isEmpty())
        ui.warning(NoLongerPendingText(statusNow, *rules.texts), kNotification);
    // Revoke stays disabled until the window enables it again.
    v.revoke->setEnabled(false);
    rules.reload();
}

void ReprintListedLine(shell::AppState &app, const AssessmentView &v, const LineRules &rules)
{
    ui::Ui &ui = app.ui();
    ui::FlexGrid &list = *v.list;
    const int row = list.Row();
    const QString refusal = ReprintRefusal(list.TextMatrix(row, ListStatus), *rules.texts);
    if (!refusal.isEmpty()) {
        ui.warning(refusal, kNotification);
        return;
    }
    // The line is the one chosen now: the list may be read again while the approval is shown.
    const QString number = list.TextMatrix(row, ListNumber).trimmed();
    const QString when = list.TextMatrix(row, ListDate).trimmed();
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(app, v.window, 0,
                          QStringLiteral("Can't reprint this assessment! ") + QStringLiteral("\r\n") +
                              QStringLiteral("Are you sure you want to reprint this assessment?"),
                          kConfirmation);
    // When slips are not printed, the approval is still asked but nothing is shown.
    if (!approval || !app.IsPrintChargeSlip)
        return;
    QString remarks;
    if (rules.remarksSummary) {
        // Every listed line of the number, revoked ones too, in list order.
        std::vector<std::pair<QString, QString>> lines;
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            if (list.TextMatrix(r, ListNumber).trimmed() == number)
                lines.emplace_back(list.TextMatrix(r, ListDepartment), list.TextMatrix(r, ListRemarks));
        remarks = RemarksSummary(lines);
    }
    // The slip takes the date listed for the line, not the server date, and is marked as a
    // reprinted copy.
    showSlip(app, number,
             AssessmentSlipValues(slipHeader(app, v), number, when, approval->userId, approval->userName,
                                  QStringLiteral("REPRINTED COPY"), remarks),
             rules.reprintTitle);
}

} // namespace assessments
