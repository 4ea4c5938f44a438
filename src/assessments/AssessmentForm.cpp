/*
 * Builds and drives the parts the assessment windows share. buildAssessmentControls lays out a
 * window in a fixed order: the patient header, the window's own entry area through its callback,
 * the entry buttons with the message frame, the department list and the assessment list frame.
 * showChartFill puts a chart's fill into the header and the department list, and the entry grid's
 * department hook reads those codes back. setUpAssessmentGrid gives the grid its columns, rules
 * and hooks, and loadAssessmentGrid sizes it and opens its first cell. The row delete helpers and
 * ActivationRead serve the windows' buttons and reads.
 */
#include "assessments/AssessmentForm.h"

#include "charging/ChargeLookups.h"
#include "charging/PackageItems.h"
#include "chart/frame/ChartHandOver.h"
#include "shell/AppState.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/HeaderBoxes.h"
#include "ui/EntryWindow.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace assessments {

namespace {

using ui::place;
using ui::twips;

// The department code that marks a doctor's fee row in column 1. Only on such rows (or when price
// editing is allowed) does the unit price column open for typing.
const QString kDoctorsFee = QStringLiteral("MD");
// A header box wide enough for a date and time ("12/31/2026 12:59:59 PM").
constexpr int kDateBoxWidth = 2400;
// Headings of columns 0 to 6 given to setUp: the row number, department code, item code,
// description, quantity, unit price and amount. The columns from 7 on are working columns that
// hideWorkingColumns shrinks.
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

} // namespace

// One default failure notice, given to every guarded action in this file, so their failures are
// all reported the same way.
ui::FailureNotice assessmentFailure() { return {}; }

// ---- layout ----------------------------------------------------------------------------------

QFrame *buildPatientHeader(QWidget *window, const HeaderBoxes &boxes)
{
    auto *frame3 = new QFrame(window);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    // Spans from 60 to 11835 twips, the same right edge as the list frame. The department frame
    // starts at 11880, just to its right.
    place(frame3, 60, 0, 11775, 1275);

    // In the order of HeaderBoxes; four rows of boxes 270 twips high that do not overlap,
    // captions 30 below their tops. The admission and discharge dates, date and time, get wide
    // boxes of their own under the numbers, so they show whole.
    ui::buildHeaderBoxes(frame3,
                         {
                             {boxes[0], "txtPatient", "Patient Name", 60, 1000, 1080, 90, 3015, 270},
                             {boxes[1], "txtDoctor1", "Admitting Dr.:", 60, 1000, 1080, 375, 3015, 270},
                             {boxes[2], "txtDoctor2", "Attending Dr.:", 60, 1000, 1080, 660, 3015, 270},
                             {boxes[3], "txtDoctor3", "Attending Dr.:", 60, 1000, 1080, 945, 3015, 270},
                             {boxes[4], "txtId", "Admission#", 4170, 900, 5100, 90, 1095, 270},
                             {boxes[5], "txtPno", "Hospital#", 4170, 900, 5100, 375, 1095, 270},
                             {boxes[6], "txtDateAdmitted", "ADM. Date", 4170, 900, 5100, 660, kDateBoxWidth, 270},
                             {boxes[7], "txtDob", "Birthdate", 6210, 795, 7005, 90, 975, 270},
                             {boxes[8], "txtRoom", "Room #", 6210, 795, 7005, 375, 975, 270},
                             {boxes[9], "txtDateDischarged", "DCR. Date", 4170, 900, 5100, 945, kDateBoxWidth, 270},
                             {boxes[10], "txtAge", "Age", 8040, 360, 8415, 90, 435, 270},
                             {boxes[11], "txtSex", "Sex", 8040, 360, 8415, 375, 435, 270},
                             {boxes[12], "txtBloodType", "B.T.", 8040, 360, 8415, 660, 435, 270},
                             {boxes[13], "txtStatus", "Status", 8910, 560, 9480, 90, 2250, 270},
                             {boxes[14], "txtAdiet", "Diet", 8910, 560, 9480, 375, 2250, 270},
                             {boxes[15], "txtDiagnosis", "Diag.", 8910, 560, 9480, 660, 2250, 270},
                         },
                         30);
    (*boxes.back())->setFont(ui::arial(6.75));
    return frame3;
}

void buildDepartmentList(QWidget *window, QGroupBox *&frame, QTreeWidget *&departments, QLabel *&lblDeptCode,
                         int height)
{
    frame = new QGroupBox(QStringLiteral("Department Codes"), window);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(ui::arial(9, true));
    QPalette teal = frame->palette();
    teal.setColor(QPalette::WindowText, ui::vbColor(0x00808000));
    frame->setPalette(teal);
    // Sits at the window's right, beside the patient header. The tree inside sits 270 twips below
    // the frame's top for its title and ends 120 above its bottom, hence height minus 390.
    place(frame, 11880, 0, 3255, height);
    departments = new QTreeWidget(frame);
    departments->setObjectName(QStringLiteral("lvwDepartments"));
    departments->setFont(ui::arial(8.25));
    departments->setPalette(window->palette());
    departments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    departments->setRootIsDecorated(false);
    departments->setColumnWidth(0, twips(600));
    place(departments, 120, 270, 3015, height - 390);

    // Hidden and parented to the window rather than the frame. It only carries the department code
    // text that showChartFill sets from the chart's fill.
    lblDeptCode = new QLabel(window);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();
}

void addDepartments(QTreeWidget *departments, const QList<chart::DepartmentRow> &rows)
{
    // Appends without clearing, so a refill must clear the tree first, as showChartFill does.
    for (const chart::DepartmentRow &d : rows) {
        auto *item = new QTreeWidgetItem(QStringList{d.RevenueID, d.ItemName});
        item->setToolTip(1, d.ItemName);
        departments->addTopLevelItem(item);
    }
    // The names take the width the codes leave (the last column stretches), eliding.
    departments->setTextElideMode(Qt::ElideRight);
    // The code column keeps at least the 600 twips set when it was built and widens to the widest
    // code present.
    departments->setColumnWidth(0, std::max(departments->columnWidth(0), ui::widestValueWidth(departments, 0)));
}

ui::EntryGrid *buildEntryGrid(QWidget *parent)
{
    // The editor that floats over the cell being typed into is named txtEntry. The grid itself
    // gets the object name mshflexEntry.
    auto *grid = new ui::EntryGrid(QStringLiteral("txtEntry"), parent);
    grid->setObjectName(QStringLiteral("mshflexEntry"));
    // Light cyan, as the window's editor has always been.
    QLineEdit *editor = grid->editor();
    QPalette cyan = editor->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    editor->setPalette(cyan);
    return grid;
}

void buildMessageFrame(QWidget *window, int top, int height, QGroupBox *&fraMessage, QLabel *&lblMessage)
{
    fraMessage = new QGroupBox(QStringLiteral("Message"), window);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    place(fraMessage, 9780, top, 2055, height);
    // The hint fills the frame under its title; a hint longer than the box holds is drawn
    // smaller to show it whole, or, past the smallest size, ends in "…" with its whole text as
    // the tool tip.
    auto *hint = new ui::WrappedLabel(fraMessage);
    hint->setObjectName(QStringLiteral("lblMessage"));
    hint->setFrameShape(QFrame::Box);
    hint->setAutoFillBackground(true);
    hint->setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(fraMessage);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addWidget(hint);
    lblMessage = hint;
}

void buildPackageItemsGrids(QWidget *window, ui::FlexGrid *&items, ui::FlexGrid *&cancelled)
{
    items = new ui::FlexGrid(window);
    items->setObjectName(QStringLiteral("mshflexPackageItems"));
    charging::setUpPackageItemsGrid(*items);
    cancelled = new ui::FlexGrid(window);
    cancelled->setObjectName(QStringLiteral("mshflexCancelPackageItems"));
    // Both package grids get the same setup: one for the package's items and one for its cancelled
    // items.
    charging::setUpPackageItemsGrid(*cancelled);
}

void buildEntryButtons(QWidget *window, std::array<QPushButton *, 5> &command1, QGroupBox *&fraMessage,
                       QLabel *&lblMessage, QPushButton *&cmdCDF, const std::function<void(int)> &click)
{
    struct Button {
        int index;
        const char *text;
        int top;
    };
    // The indices match the order clickEntryButton uses (0 save, 1 ignore, 2 exit, 4 delete).
    // Index 3, Refresh, is made with the list in buildAssessmentControls. The tops step by 435
    // twips, so the buttons stack from 1335 to 3015.
    const Button buttons[] = {{4, "&Delete", 1335}, {0, "&Save", 1770}, {1, "&Ignore", 2205}, {2, "E&xit", 2640}};
    for (const Button &b : buttons) {
        command1[size_t(b.index)] = ui::button(QStringLiteral("Command1(%1)").arg(b.index), QString::fromLatin1(b.text),
                                               window, 9840, b.top, 1995, 375);
        const int index = b.index;
        // The index is copied into each lambda, so every button reports its own index. If the loop
        // variable were captured by reference, all four would report the last one.
        QObject::connect(command1[size_t(index)], &QPushButton::clicked, window, [click, index] { click(index); });
    }
    // Delete and Ignore throw the rows away, the one being typed into with them.
    ui::EntryGrid::dropsTypedValue(command1[4]);
    ui::EntryGrid::dropsTypedValue(command1[1]);

    // Placed right under the last button, which ends at 2640 + 375 = 3015 twips. The frame ends at
    // 3960, just above the CDF button at 4005.
    buildMessageFrame(window, 3090, 870, fraMessage, lblMessage);

    // The CDF details are not reached from here: the button stays disabled.
    cmdCDF = ui::button(QStringLiteral("cmdCDF"), QStringLiteral("CDF"), window, 9840, 4005, 1995, 345);
    cmdCDF->setEnabled(false);
}

void buildAssessmentControls(QWidget *window, AssessmentControls &c, const std::function<void()> &buildEntry,
                             const std::function<void(int)> &click, const ListLayout &list)
{
    c.frame3 = buildPatientHeader(window, headerBoxesOf(c));
    // The window builds its own entry grid here, after the header and before the buttons.
    buildEntry();
    buildEntryButtons(window, c.Command1, c.fraMessage, c.lblMessage, c.cmdCDF, click);
    buildDepartmentList(window, c.Frame1, c.lvwDepartments, c.lblDeptCode);

    // The list frame's title, top and heights come from the window's ListLayout, so each
    // assessment window can place its list differently.
    c.fraList = new QGroupBox(list.title, window);
    c.fraList->setObjectName(QStringLiteral("fraList"));
    place(c.fraList, 0, list.top, 11835, list.height);
    c.mshflexList = new ui::FlexGrid(c.fraList);
    c.mshflexList->setObjectName(QStringLiteral("mshflexList"));
    place(c.mshflexList, 60, 240, 11715, list.gridHeight);
    c.txtMessage = ui::lockedBox(QStringLiteral("txtMessage"), c.fraList, 4170, list.messageTop, 3495, 510);
    c.txtMessage->setText(QStringLiteral("No Assessment Entered"));
    c.txtMessage->setFrame(false);
    c.txtMessage->setFont(ui::arial(14.25, true));
    c.txtMessage->setAlignment(Qt::AlignCenter);
    // Built hidden, holding the text "No Assessment Entered"; this file never shows it.
    c.txtMessage->hide();

    c.lblNote = ui::caption(QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment "
                                           "entered.Use the Arrow Keys to choose and then press the Enter Key or "
                                           "Double Click the Assessment.."),
                            window, 30, list.noteTop, 6255, 435);
    c.lblNote->setObjectName(QStringLiteral("lblNote"));
    c.lblNote->setWordWrap(true);
    c.Command1[3] = ui::button(QStringLiteral("Command1(3)"), QStringLiteral("Refresh"), window, 7080, list.buttonsTop,
                               1515, 375);
    // Refresh is index 3 in clickEntryButton, so it runs the refresh step.
    QObject::connect(c.Command1[3], &QPushButton::clicked, window, [click] { click(3); });
    const char *options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < 2; ++i) {
        // Reprint and Revoke sit 1590 twips apart, at 8670 and 10260, on the Refresh button's row.
        // They are built disabled, with no click connected here.
        c.cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(options[i]),
                                            window, 8670 + i * 1590, list.buttonsTop, 1515, 375);
        c.cmdOption[size_t(i)]->setEnabled(false);
    }
}

void watchEntryKeys(QWidget *window, const std::function<void()> &f3)
{
    // Only F3 is consumed and runs the callback. Every other key returns false and goes on to its
    // widget.
    ui::previewWindowKeys(window, [f3](QKeyEvent *key) {
        if (key->key() != Qt::Key_F3)
            return false;
        f3();
        return true;
    });
}

// ---- the chart's filling -----------------------------------------------------------------------

bool isAnotherAdmission(const QLineEdit *txtId, const chart::EntryWindowFill &fill)
{
    // Both admission numbers are trimmed first, so a difference in surrounding spaces alone does
    // not count as another admission.
    return txtId->text().trimmed() != fill.header.txtId.trimmed();
}

void showChartFill(QWidget *window, const HeaderBoxes &boxes, QTreeWidget *departments, QLabel *lblDeptCode,
                   const chart::EntryWindowFill &fill)
{
    // Cleared first because addDepartments only appends; a second fill would otherwise list every
    // department twice.
    departments->clear();
    addDepartments(departments, fill.departments);
    lblDeptCode->setText(fill.lblDeptCode);
    // An empty caption keeps the window's current title.
    if (!fill.caption.isEmpty())
        window->setWindowTitle(fill.caption);
    showPatientHeader(boxes, fill.header);
}

void showPatientHeader(const HeaderBoxes &boxes, const chart::PatientHeader &h)
{
    // In the order of HeaderBoxes.
    const QString texts[] = {h.txtPatient,      h.txtDoctor1,   h.txtDoctor2, h.txtDoctor3,
                             h.txtId,           h.txtPno,       h.txtDateAdmitted, h.txtDob,
                             h.txtRoom,         h.txtDateDischarged, h.txtAge,  h.txtSex,
                             h.txtBloodType,    h.txtStatus,    h.txtAdiet,   h.txtDiagnosis};
    // Goes by the boxes' count, matching the texts array above entry by entry.
    for (size_t i = 0; i < boxes.size(); ++i)
        (*boxes[i])->setText(texts[i]);
}

// ---- the entry grid ----------------------------------------------------------------------------

std::shared_ptr<ui::EntryColumns> entryColumns()
{
    // Only columns 1 to 3 get a length: 3 for the department code, 8 for the item code and 35 for
    // the description. startEntry and sizeEntryColumns read the first two. Only column 4, the
    // quantity, is numeric.
    auto columns = std::make_shared<ui::EntryColumns>();
    columns->length = QVector<int>(8, 0);
    columns->length[1] = 3;
    columns->length[2] = 8;
    columns->length[3] = 35;
    columns->numeric = QVector<bool>(8, false);
    columns->numeric[4] = true;
    return columns;
}

void setUpAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, QLabel *hintLine, QTreeWidget *departments,
                         AssessmentGridRules windowRules)
{
    // Cell entry closes columns by writing the closed-column list (entries 1 to 3), as the item
    // entry does.
    grid.setColumns(entryColumns());

    ui::EntryGrid::Rules rules;
    rules.complete = std::move(windowRules.complete);
    rules.numbering = ui::EntryGrid::Numbering::Counter;
    rules.numericMarks = QStringLiteral("./");
    rules.hints = std::move(windowRules.hints);
    grid.setRules(rules);
    grid.setHintLine(hintLine);
    grid.setGuard(app.ui(), assessmentFailure());

    ui::EntryGrid::Hooks &hooks = grid.hooks();
    ui::EntryGrid *g = &grid;
    shell::AppState *a = &app;
    // Description and amount are never typed; the unit price only on a doctor's fee row.
    hooks.enteringCell = [g, a](int row, int) {
        std::array<int, 8> &closed = g->columns().closed;
        closed[1] = 3;
        closed[2] = 6;
        closed[3] = (g->TextMatrix(row, 1) == kDoctorsFee || a->AllowPriceEdit) ? 0 : 5;
        return true;
    };
    // Answers true only for the unit price cell of a doctor's fee row and false for every other
    // cell.
    hooks.openAnyway = [g](int row, int col) { return col == 5 && g->TextMatrix(row, 1) == kDoctorsFee; };
    // Reads the codes live from the tree's first column, so they follow the latest chart fill.
    hooks.departments = [departments] {
        QStringList codes;
        for (int i = 0; i < departments->topLevelItemCount(); ++i)
            codes << departments->topLevelItem(i)->text(0);
        return codes;
    };
    // The stock location comes from charging::Check_LocationID for the given department.
    hooks.stockLocation = [a](const QString &department) { return charging::Check_LocationID(*a, department); };
}

void sizeEntryColumns(ui::EntryGrid &grid)
{
    // Widths in this order: column 4 first; column 0 from the width the header gave column 3.
    grid.setColWidth(4, 1000);
    // Column 3 is read here before it is set to four times column 4 below. Example: if the header
    // gave column 3 a width of 3000, column 0 becomes 1050, columns 1 and 2 become 1800, and
    // column 3 becomes 4000.
    grid.setColWidth(0, grid.ColWidth(3) / 3 + 50);
    grid.setColWidth(1, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(2, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(3, grid.ColWidth(4) * 4);
    // An item code of its full length stays readable under the editor's bold letters.
    const QString longestCode(grid.columns().length[2], QLatin1Char('N'));
    // The width of eight 'N's in the editor's font, plus 8 pixels, turned into twips. Column 2
    // only grows to this width and never shrinks.
    const int codeWidth = ui::toTwips(QFontMetrics(grid.editor()->font()).horizontalAdvance(longestCode) + 8);
    grid.setColWidth(2, std::max(grid.ColWidth(2), codeWidth));
}

void hideWorkingColumns(ui::EntryGrid &grid, int cols)
{
    // Columns 7 to 10 get a width of 1 and the columns from 11 on a width of 0. With 11 or fewer
    // columns the second loop does nothing.
    for (int c = 7; c <= 10; ++c)
        grid.setColWidth(c, 1);
    for (int c = 11; c < cols; ++c)
        grid.setColWidth(c, 0);
}

void startEntry(ui::EntryGrid &grid)
{
    // Entry starts on the first data row at the department code. The editor takes at most 3
    // characters, the length of column 1.
    grid.setRowCol(1, 1);
    grid.editor()->setMaxLength(grid.columns().length[1]);
    grid.PutTextBox(1, 1);
}

void loadAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, int cols)
{
    // Resets the charge slip flag each time the grid is loaded.
    app.ChargeSlipTaken = false;
    grid.setUp(kEntryFormat, cols);
    sizeEntryColumns(grid);
    // A failure is reported through the guard but does not stop the load. The amount columns then
    // follow whatever IsShowAmount already holds.
    ui::guardAction(app.ui(), assessmentFailure(), [&app] { app.LoadHospitalSettings(); });
    // Runs after sizeEntryColumns, so the unit price and amount columns end at 1000 twips or, when
    // amounts are not shown, at width 0.
    grid.setColWidth(5, app.IsShowAmount ? 1000 : 0);
    grid.setColWidth(6, app.IsShowAmount ? 1000 : 0);
    hideWorkingColumns(grid, cols);
    startEntry(grid);
}

void clearEntryRows(ui::EntryGrid &grid)
{
    // Leaves one data row, blanks it except for its number "1", resets the row counter and puts
    // the editor back on the department code. Focus moves to the editor only when it is shown.
    grid.setRows(grid.FixedRows() + 1);
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(1, c, QString());
    grid.setTextMatrix(1, 0, QStringLiteral("1"));
    grid.RowCounter = 1;
    grid.setRowCol(1, 1);
    grid.editor()->clear();
    grid.PutTextBox(1, 1);
    if (grid.editorShown())
        grid.editor()->setFocus();
}

void clickEntryButton(const EntryButtons &buttons, int index)
{
    // The order matches the Command1 indices: Delete (4) runs remove and Refresh (3) runs refresh.
    // An index out of range, or a step left empty, does nothing.
    const std::function<void()> *steps[] = {&buttons.save, &buttons.ignore, &buttons.exit, &buttons.refresh,
                                            &buttons.remove};
    if (index >= 0 && index < int(std::size(steps)) && *steps[index])
        (*steps[index])();
}

bool deleteCurrentRow(ui::Ui &ui, ui::EntryGrid &grid, const RowDeleteTexts &texts,
                      const std::function<void(int)> &before)
{
    const int row = grid.Row();
    if (!confirmRowDelete(ui, grid, row, texts.refusal, texts.question))
        return false;
    // Runs before the row is removed, so the caller can still read the row's cells by its index.
    if (before)
        before(row);
    removeEntryRow(grid, row);
    return true;
}

bool confirmRowDelete(ui::Ui &ui, const ui::EntryGrid &grid, int row, const QString &refusal, const QString &question)
{
    // For a row that does not qualify, the refusal is shown and false returned without asking the
    // question.
    if (!grid.QualifiedRow(row)) {
        ui.message(refusal, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
        return false;
    }
    return ui.message(question, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) ==
           ui::Answer::Yes;
}

void removeEntryRow(ui::EntryGrid &grid, int row)
{
    QLineEdit *editor = grid.editor();
    // The only data row is blanked instead of removed, so the grid keeps one row to type into. Its
    // number in column 0 stays.
    if (grid.Rows() - grid.FixedRows() == 1) {
        editor->clear();
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, QString());
    } else {
        grid.RemoveItem(row);
        --grid.RowCounter;
        // After RemoveItem the editor takes the text of whatever cell is now current.
        editor->setText(grid.TextMatrix(grid.Row(), grid.Col()));
    }
    editor->hide();
    // Renumbers column 0 from the first data row. Example: with one fixed row and data rows 1 to
    // 3, removing row 2 leaves rows numbered 1 and 2.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

void ActivationRead::run(ui::Ui &ui, const std::function<void()> &read)
{
    // A call made while a read is still running is ignored, so a read never re-enters itself.
    if (m_running)
        return;
    // Tests and clears the flag in one step. The call right after a failed read does nothing, and
    // the one after that reads again.
    if (std::exchange(m_skipNext, false))
        return;
    m_running = true;
    const bool done = ui::guardAction(ui, assessmentFailure(), read);
    m_running = false;
    m_skipNext = !done;
}

} // namespace assessments
