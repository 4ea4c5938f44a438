#include "assessments/AssessmentForm.h"

#include "charging/ChargeLookups.h"
#include "chart/frame/ChartHandOver.h"
#include "shell/AppState.h"
#include "ui/Fit.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

namespace assessments {

namespace {

using ui::place;
using ui::twips;

const QString kDoctorsFee = QStringLiteral("MD");
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

} // namespace

ui::FailureNotice assessmentFailure() { return {}; }

// ---- layout ----------------------------------------------------------------------------------

QFrame *buildPatientHeader(QWidget *window, const HeaderBoxes &boxes)
{
    auto *frame3 = new QFrame(window);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    place(frame3, 60, 0, 11775, 1275);

    struct Box {
        const char *name, *label;
        int labelLeft, labelWidth, left, top, width;
    };
    // In the order of HeaderBoxes.
    const Box layout[] = {
        {"txtPatient", "Patient Name", 60, 1000, 1080, 90, 2895},
        {"txtDoctor1", "Admitting Dr.:", 60, 1000, 1080, 390, 2895},
        {"txtDoctor2", "Attending Dr.:", 60, 1000, 1080, 660, 2895},
        {"txtDoctor3", "Attending Dr.:", 60, 1000, 1080, 930, 2895},
        {"txtId", "Admission#", 4050, 900, 4980, 90, 1095},
        {"txtPno", "Hospital#", 4050, 900, 4980, 480, 1095},
        {"txtDateAdmitted", "ADM. Date", 4050, 900, 4980, 870, 1095},
        {"txtDob", "Birthdate", 6090, 795, 6885, 90, 1095},
        {"txtRoom", "Room #", 6090, 795, 6885, 480, 1095},
        {"txtDateDischarged", "DCR. Date", 6090, 795, 6885, 870, 1095},
        {"txtAge", "Age", 8040, 360, 8415, 90, 435},
        {"txtSex", "Sex", 8040, 360, 8415, 480, 435},
        {"txtBloodType", "B.T.", 8040, 360, 8415, 870, 435},
        {"txtStatus", "Status", 8910, 560, 9480, 90, 2250},
        {"txtAdiet", "Diet", 8910, 560, 9480, 480, 2250},
        {"txtDiagnosis", "Diag.", 8910, 560, 9480, 870, 2250},
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box &b = layout[i];
        QLabel *label = ui::caption(QString::fromLatin1(b.label), frame3, b.labelLeft, b.top + 30, b.labelWidth);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(b.name).mid(3));
        *boxes[i] = ui::lockedBox(QString::fromLatin1(b.name), frame3, b.left, b.top, b.width, 285);
        ui::showValueFromStart(*boxes[i]); // a long value shows its start, whole in the tool tip
    }
    (*boxes.back())->setFont(ui::arial(6.75));
    return frame3;
}

void buildDepartmentList(QWidget *window, QGroupBox *&frame, QTreeWidget *&departments, QLabel *&lblDeptCode)
{
    frame = new QGroupBox(QStringLiteral("Department Codes"), window);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(ui::arial(9, true));
    QPalette teal = frame->palette();
    teal.setColor(QPalette::WindowText, ui::vbColor(0x00808000));
    frame->setPalette(teal);
    place(frame, 11880, 0, 3255, 7185);
    departments = new QTreeWidget(frame);
    departments->setObjectName(QStringLiteral("lvwDepartments"));
    departments->setFont(ui::arial(8.25));
    departments->setPalette(window->palette());
    departments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    departments->setRootIsDecorated(false);
    departments->setColumnWidth(0, twips(600));
    place(departments, 120, 270, 3015, 6795);

    lblDeptCode = new QLabel(window);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();
}

ui::EntryGrid *buildEntryGrid(QWidget *parent)
{
    auto *grid = new ui::EntryGrid(QStringLiteral("txtEntry"), parent);
    grid->setObjectName(QStringLiteral("mshflexEntry"));
    // Light cyan, as the window's editor has always been.
    QLineEdit *editor = grid->editor();
    QPalette cyan = editor->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    editor->setPalette(cyan);
    return grid;
}

void buildEntryButtons(QWidget *window, std::array<QPushButton *, 5> &command1, QGroupBox *&fraMessage,
                       QLabel *&lblMessage, QPushButton *&cmdCDF, const std::function<void(int)> &click)
{
    struct Button {
        int index;
        const char *text;
        int top;
    };
    const Button buttons[] = {{4, "&Delete", 1335}, {0, "&Save", 1770}, {1, "&Ignore", 2205}, {2, "E&xit", 2640}};
    for (const Button &b : buttons) {
        command1[size_t(b.index)] = ui::button(QStringLiteral("Command1(%1)").arg(b.index), QString::fromLatin1(b.text),
                                               window, 9840, b.top, 1995, 375);
        const int index = b.index;
        QObject::connect(command1[size_t(index)], &QPushButton::clicked, window, [click, index] { click(index); });
    }

    fraMessage = new QGroupBox(QStringLiteral("Message"), window);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    place(fraMessage, 9780, 3090, 2055, 870);
    lblMessage = ui::caption(QString(), fraMessage, 60, 195, 1935, 615);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setAutoFillBackground(true);
    lblMessage->setBackgroundRole(QPalette::Window);

    // The CDF details are not reached from here: the button stays disabled.
    cmdCDF = ui::button(QStringLiteral("cmdCDF"), QStringLiteral("CDF"), window, 9840, 4005, 1995, 345);
    cmdCDF->setEnabled(false);
}

// ---- the chart's filling -----------------------------------------------------------------------

bool isAnotherAdmission(const QLineEdit *txtId, const chart::EntryWindowFill &fill)
{
    return txtId->text().trimmed() != fill.header.txtId.trimmed();
}

void showChartFill(QWidget *window, const HeaderBoxes &boxes, QTreeWidget *departments, QLabel *lblDeptCode,
                   const chart::EntryWindowFill &fill)
{
    departments->clear();
    for (const chart::DepartmentRow &d : fill.departments)
        departments->addTopLevelItem(new QTreeWidgetItem(QStringList{d.RevenueID, d.ItemName}));
    ui::widenColumnsToValues(departments);
    lblDeptCode->setText(fill.lblDeptCode);
    if (!fill.caption.isEmpty())
        window->setWindowTitle(fill.caption);
    const chart::PatientHeader &h = fill.header;
    // In the order of HeaderBoxes.
    const QString texts[] = {h.txtPatient,      h.txtDoctor1,   h.txtDoctor2, h.txtDoctor3,
                             h.txtId,           h.txtPno,       h.txtDateAdmitted, h.txtDob,
                             h.txtRoom,         h.txtDateDischarged, h.txtAge,  h.txtSex,
                             h.txtBloodType,    h.txtStatus,    h.txtAdiet,   h.txtDiagnosis};
    for (size_t i = 0; i < boxes.size(); ++i)
        (*boxes[i])->setText(texts[i]);
}

// ---- the entry grid ----------------------------------------------------------------------------

void setUpAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, QLabel *hintLine, QTreeWidget *departments,
                         AssessmentGridRules windowRules)
{
    // The editor's lengths and numeric columns of columns 0 to 7; cell entry closes columns by
    // writing the closed-column list (entries 1 to 3), as the item entry does.
    auto columns = std::make_shared<ui::EntryColumns>();
    columns->length = QVector<int>(8, 0);
    columns->length[1] = 3;
    columns->length[2] = 8;
    columns->length[3] = 35;
    columns->numeric = QVector<bool>(8, false);
    columns->numeric[4] = true;
    grid.setColumns(columns);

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
    hooks.openAnyway = [g](int row, int col) { return col == 5 && g->TextMatrix(row, 1) == kDoctorsFee; };
    hooks.departments = [departments] {
        QStringList codes;
        for (int i = 0; i < departments->topLevelItemCount(); ++i)
            codes << departments->topLevelItem(i)->text(0);
        return codes;
    };
    hooks.stockLocation = [a](const QString &department) { return charging::Check_LocationID(*a, department); };
}

void loadAssessmentGrid(shell::AppState &app, ui::EntryGrid &grid, int cols)
{
    app.ChargeSlipTaken = false;
    grid.setUp(kEntryFormat, cols);
    // Widths in this order: column 4 first; column 0 from the width the header gave column 3.
    grid.setColWidth(4, 1000);
    grid.setColWidth(0, grid.ColWidth(3) / 3 + 50);
    grid.setColWidth(1, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(2, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(3, grid.ColWidth(4) * 4);
    // An item code of its full length stays readable under the editor's bold letters.
    QLineEdit *editor = grid.editor();
    const QString longestCode(grid.columns().length[2], QLatin1Char('N'));
    const int codeWidth = ui::toTwips(QFontMetrics(editor->font()).horizontalAdvance(longestCode) + 8);
    grid.setColWidth(2, std::max(grid.ColWidth(2), codeWidth));
    ui::guardAction(app.ui(), assessmentFailure(), [&app] { app.LoadHospitalSettings(); });
    grid.setColWidth(5, app.IsShowAmount ? 1000 : 0);
    grid.setColWidth(6, app.IsShowAmount ? 1000 : 0);
    for (int c = 7; c <= 10; ++c)
        grid.setColWidth(c, 1);
    for (int c = 11; c < cols; ++c)
        grid.setColWidth(c, 0);

    grid.setRowCol(1, 1);
    editor->setMaxLength(grid.columns().length[1]);
    grid.PutTextBox(1, 1);
}

void clearEntryRows(ui::EntryGrid &grid)
{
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

bool confirmRowDelete(ui::Ui &ui, const ui::EntryGrid &grid, int row, const QString &refusal, const QString &question)
{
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
    if (grid.Rows() - grid.FixedRows() == 1) {
        editor->clear();
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, QString());
    } else {
        grid.RemoveItem(row);
        --grid.RowCounter;
        editor->setText(grid.TextMatrix(grid.Row(), grid.Col()));
    }
    editor->hide();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

void ActivationRead::run(ui::Ui &ui, const std::function<void()> &read)
{
    if (m_running)
        return;
    if (std::exchange(m_skipNext, false))
        return;
    m_running = true;
    const bool done = ui::guardAction(ui, assessmentFailure(), read);
    m_running = false;
    m_skipNext = !done;
}

} // namespace assessments
