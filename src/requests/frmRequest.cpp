/*
 * Builds the free request entry dialog and drives its entry grid. The constructor lays out the
 * controls and gives the grid its column lengths, completion rules, hints and hooks. Form_Load
 * then sizes the columns and puts the editor on row 1, column 1. Enter goes to EnterStep, which
 * confirms the code, quantity, STAT or remarks column and lets MoveOn advance; Home, End and the
 * arrow keys go to txtEntry_KeyDown. m_rows, keyed by trimmed code, is the shared state:
 * ConfirmCode adds a code's rate and marks it finished only after the remarks dialog answers,
 * ConfirmQuantity reads that rate, ForgetRow drops the entry, and cmdAccept_Click copies only
 * finished rows into the chart's basket.
 */
#include "requests/frmRequest.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestTab.h"
#include "requests/FreeRequest.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "shell/WindowPatient.h"
#include "shell/modProfiles.h"
#include "ui/ActionGuard.h"
#include "ui/CheckList.h"
#include "ui/EntryGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

namespace fr = freerequest;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kLab = QStringLiteral("LB");
// Fourteen columns: the counter, the seven edited columns from code to remarks, and six columns (8
// to 13) that ConfirmCode fills from the remarks answers.
constexpr int kEntryCols = 14;
// Form_Load shares this width: (11295 + 6) / 13 gives 869 for each standard column.
constexpr int kGridWidth = 11295;
// The last column the editor works in (REMARKS); the columns after it hold the remarks answers.
constexpr int kLastEditCol = 7;
// A refused code empties the row up to the morning pick-up.
constexpr int kLastRefusedCol = 11;

// The header of the first eight columns in the grid's format string, with '|' between columns; the
// 38 spaces widen the DESCRIPTION heading.
QString entryFormat()
{
    return QStringLiteral(" |<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
           QStringLiteral("|<QTY|<AMOUNT|<SECTION|STAT|<REMARKS");
}

// Remarks booleans are kept in the grid as "1" or "0".
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

frmRequest::frmRequest(shell::AppState &app, chart::frmFinal &chart)
    : QDialog(&chart, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmRequest"));
    setFont(ui::arial(8.25));
    setFixedSize(ui::twips(11520), ui::twips(4530));

    auto *gridFrame = new QFrame(this);
    gridFrame->setFrameShape(QFrame::Box);
    ui::place(gridFrame, 60, 0, 11400, 3720);
    // The grid owns its editor, so txtEntry is the grid's in-cell box and not a separate control.
    mshflexEntry = new ui::EntryGrid(QStringLiteral("txtEntry"), gridFrame);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    ui::place(mshflexEntry, 45, 60, kGridWidth, 3600);
    txtEntry = mshflexEntry->editor();
    QPalette palette = txtEntry->palette();
    palette.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    txtEntry->setPalette(palette);

    auto *messageFrame = new QGroupBox(QStringLiteral("Message"), this);
    ui::place(messageFrame, 60, 3720, 7560, 735);
    lblMessage = new QLabel(messageFrame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setFont(ui::arial(9.75));
    lblMessage->setWordWrap(true);
    // Two lines of the longest hint fit.
    ui::place(lblMessage, 60, 180, 7440, 520);

    // The buttons are in index order Accept, Exit, Delete, but Delete is placed leftmost at 7740.
    // Turning autoDefault off keeps a focused button from becoming the dialog's default, which
    // leaves Enter to the grid.
    const char *captions[] = {"&Accept", "&Exit", "&Delete"};
    const int lefts[] = {8985, 10230, 7740};
    for (int i = 0; i < 3; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]), this,
                                          lefts[i], 3900, 1200, 435);
        cmdOption[size_t(i)]->setAutoDefault(false);
    }
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    // Exit rejects directly, so nothing reaches the chart's basket.
    connect(cmdOption[1], &QPushButton::clicked, this, &QDialog::reject);
    // Delete runs inside the UI's action guard, as F3 does.
    connect(cmdOption[2], &QPushButton::clicked, this, [this] {
        ui::guardAction(m_app.ui(), [this] { cmdDelete_Click(); });
    });
    // Delete throws the current row away, the value being typed into it with it.
    ui::EntryGrid::dropsTypedValue(cmdOption[2]);

    // This hidden box holds the department text. IsInOrderBasket, ConfirmCode and cmdAccept_Click
    // all read it trimmed.
    txtDept = new QLineEdit(this);
    txtDept->setObjectName(QStringLiteral("txtDept"));
    txtDept->setReadOnly(true);
    txtDept->hide();

    // This hidden grid collects laboratory profile members while rows are entered. Accept copies
    // it to the chart's RequestTab.
    mshflexProfileList = new ui::FlexGrid(this);
    mshflexProfileList->setObjectName(QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    // The apostrophe is never typed into the window; F3 is seen wherever the focus is.
    ui::KeyRules::discardApostrophe(this);
    ui::dropControlCharacters(this);
    // PreviewKey sees each key before the focused widget does; returning true swallows the key.
    ui::KeyRules::preview(this, [this](QWidget *, QKeyEvent *key) { return PreviewKey(key); });

    // setUpEntryGrid must run first, because Form_Load reads the column lengths it sets.
    setUpEntryGrid();
    Form_Load();
}

frmRequest::~frmRequest() = default;

void frmRequest::setUpEntryGrid()
{
    auto columns = std::make_shared<ui::EntryColumns>();
    // Maximum lengths by column: code 10, description 45, quantity 2, amount 6, section 3, STAT 1,
    // remarks 100. The counter's 0 becomes 32767 in EnterCurrentCell.
    columns->length = {0, 10, 45, 2, 6, 3, 1, 100};
    columns->numeric = QVector<bool>(kLastEditCol + 1, false);
    // Only the quantity column is numeric.
    columns->numeric[3] = true;
    mshflexEntry->setColumns(columns);

    ui::EntryGrid::Rules rules;
    using T = ui::EntryGrid::Test;
    // -1 means this grid has no department column.
    rules.departmentColumn = -1;
    rules.codeColumn = 1;
    rules.descriptionColumn = 2;
    // A row counts as complete for CompleteRow in MoveOn once columns 4, 3, 2 and 1 are filled;
    // MoveOn then adds a row after it.
    rules.complete = {{4, T::Filled}, {3, T::Filled}, {2, T::Filled}, {1, T::Filled}};
    rules.numbering = ui::EntryGrid::Numbering::Counter;
    rules.addRowBeforeColumn = kLastEditCol;
    rules.numericMarks = QStringLiteral("./");
    // Home and End move the editor to the next open column left or right.
    rules.leavingKeys << Qt::Key_Home << Qt::Key_End;
    // Every edit column from 0 to 7 gets a hint, empty except for code, STAT and remarks.
    for (int c = 0; c <= kLastEditCol; ++c)
        rules.hints.insert(c, QString());
    rules.hints[1] = QStringLiteral("Type the Examination Code or first few Letter(s) of the Examination name then "
                                    "press the <Enter> Key.");
    rules.hints[6] = QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE.");
    rules.hints[7] = QStringLiteral("Type additional Remarks.");
    mshflexEntry->setRules(rules);
    mshflexEntry->setHintLine(lblMessage);
    mshflexEntry->setGuard(m_app.ui(), {});
    // These hooks route the grid's editor keys and its Enter key back into this window.
    mshflexEntry->hooks().editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
    mshflexEntry->hooks().enterStep = [this] { return EnterStep(); };
}

void frmRequest::Form_Load()
{
    ui::EntryGrid &grid = *mshflexEntry;
    grid.setUp(entryFormat(), kEntryCols);
    // w13 = 869. The counter and amount columns get a width of 1 and columns 8 to 12 get 0, so
    // they stay out of sight. Column 13 keeps the width setUp gives it.
    const int w13 = (kGridWidth + 6) / 13;
    const int widths[] = {1, w13, 4000 + 1, w13, 1, w13 + 200, w13, w13 + 2650, 0, 0, 0, 0, 0};
    for (int c = 0; c < 13; ++c)
        grid.setColWidth(c, widths[c]);
    // Entry starts on the code of the first data row.
    grid.setRowCol(1, 1);
    txtEntry->setMaxLength(grid.columns().length[1]);
    grid.PutTextBox(1, 1);
    // The hidden profile grid gets its columns before any code loads members into it.
    chart::LayOutProfileGrid(*mshflexProfileList);
}

void frmRequest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show sets Department after construction, so the department is read here at activation. Each
    // show resets the closed columns for that department.
    m_activeDepartment = Department;
    mshflexEntry->columns().closed = fr::OpeningClosedColumns(Department);
}

void frmRequest::Show(shell::AppState &app, chart::frmFinal &chart, const chart::RequestEntryOpening &opening)
{
    // The window lives on the stack and is destroyed when exec returns. Department is set before
    // exec so that showEvent sees it.
    frmRequest window(app, chart);
    window.setWindowTitle(opening.caption);
    window.txtDept->setText(opening.department);
    window.Department = opening.department;
    app.ui().exec(window);
}

bool frmRequest::IsInOrderBasket(const QString &code) const
{
    // FindBasketRow returns a row number, 0 when no row matches the code and department.
    return chart::FindBasketRow(*m_chart.mshflexOrders, code, txtDept->text().trimmed()) != 0;
}

// ---- the editor's keys -----------------------------------------------------------------------

bool frmRequest::txtEntry_KeyDown(QKeyEvent *key)
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const int col = g.Col();
    bool consumed = true;
    switch (key->key()) {
    case Qt::Key_Home:
        // Home looks left from the column before the current one down to column 1 and stops on the
        // first column that is not exempt. If every column is exempt, the editor stays where it
        // is.
        for (int c = col - 1; c >= 1; --c)
            if (!g.ExcemptCol(c)) {
                g.setCol(c);
                break;
            }
        break;
    case Qt::Key_End:
        // The editor stays on the columns it works in.
        for (int c = col + 1; c <= kLastEditCol; ++c)
            if (!g.ExcemptCol(c)) {
                g.setCol(c);
                break;
            }
        break;
    case Qt::Key_Up:
        // Up never enters the fixed rows, and Down never goes past the last row.
        if (row > g.FixedRows())
            g.setRow(row - 1);
        break;
    case Qt::Key_Down:
        if (row < g.Rows() - 1)
            g.setRow(row + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Typing not confirmed with Enter is dropped; the arrow then moves the caret.
        g.EnterCell();
        return false;
    default:
        consumed = false;
        break;
    }
    if (!consumed)
        return false;
    // Each consumed key reloads the editor on its new cell, with that column's maximum length.
    EnterCurrentCell();
    return true;
}

bool frmRequest::EnterStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const int col = g.Col();
    bool taken = true;
    switch (col) {
    // A failed code or quantity returns false before MoveOn, so the editor stays on the column.
    case 1:
        if (!ConfirmCode(row))
            return false;
        break;
    case 3:
        if (!ConfirmQuantity(row))
            return false;
        break;
    case 6:
        // STAT moves on even when refused; taken is then false and the cell keeps its earlier
        // flag.
        taken = ConfirmStat(row);
        break;
    case 7:
        // The remarks column takes the editor text exactly as typed.
        g.setTextMatrix(row, 7, txtEntry->text());
        break;
    default:
        break;
    }
    MoveOn(g.Row(), col);
    EnterCurrentCell();
    return taken;
}

void frmRequest::EnterCurrentCell()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int now = g.Col();
    if (now >= 0 && now <= kLastEditCol) {
        const int length = g.columns().length[now];
        // A length of 0 falls back to 32767, QLineEdit's default maximum. Columns above 7 leave
        // the maximum unchanged.
        txtEntry->setMaxLength(length > 0 ? length : 32767);
    }
    g.EnterCell();
}

void frmRequest::MoveOn(int row, int col)
{
    ui::EntryGrid &g = *mshflexEntry;
    // For example, Enter on the quantity of a row whose code, description, quantity and amount are
    // filled adds the next row before the editor moves on.
    if (col <= kLastEditCol && g.CompleteRow(row))
        g.AddRow(row);
    // From the remarks the editor returns to the code, one row down when a row exists below. On
    // the last row it stays on that row's code.
    if (col == kLastEditCol) {
        g.setCol(1);
        if (g.Row() < g.Rows() - 1)
            g.setRow(g.Row() + 1);
        return;
    }
    // Otherwise the editor goes to the next column to the right, up to 7, that is not exempt. If
    // there is none, the column stays the same.
    for (int c = col + 1; c <= kLastEditCol; ++c)
        if (!g.ExcemptCol(c)) {
            g.setCol(c);
            return;
        }
}

// ---- the column steps ------------------------------------------------------------------------

bool frmRequest::ConfirmCode(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString department = txtDept->text().trimmed();
    // PickExam matches the typed code or the first letters of a name. No pick stops the Enter and
    // leaves the row untouched.
    const std::optional<fr::ExamPick> pick = fr::PickExam(m_app, department, txtEntry->text());
    if (!pick)
        return false;
    // A code confirmed over the row's earlier examination replaces it.
    ForgetRow(row);
    const QString code = pick->code;
    txtEntry->setText(code);
    g.setTextMatrix(row, 1, code);
    g.setTextMatrix(row, 2, pick->description);
    // The chart patient's own rate letter, whatever patient type another window selected since.
    const QString idNum = m_chart.txtId->text();
    const QString rate = pick->rateFor(
        shell::GetPatientRateType(m_app, idNum, shell::PatientTypeOf(idNum), m_chart.txtRoom->text()));
    // No amount of an earlier examination stays with this one.
    g.setTextMatrix(row, 4, rate);
    if (pick->section)
        g.setTextMatrix(row, 5, *pick->section);
    g.setTextMatrix(row, 3, QStringLiteral("1"));
    g.setTextMatrix(row, 6, QStringLiteral("N"));

    auto warn = [this](const QString &text) {
        m_app.ui().message(text, ui::Buttons::OK, ui::Icon::Exclamation, kNotification);
    };
    // The duplicate check comes before m_rows.insert, so the other row's entry and profile members
    // survive the refusal (forget is false).
    if (g.Check_Code(code)) {
        // The code and its state belong to the other row.
        warn(QStringLiteral("Can't Request the Same Examination!"));
        RefuseRow(row, true, false);
        return false;
    }
    // The entry is kept unfinished. Any refusal below passes forget as true, which removes it
    // again.
    m_rows.insert(code.trimmed(), RowState{rate, false});
    if (IsInOrderBasket(code)) {
        warn(QStringLiteral("Examination is already in the Orders List!"));
        RefuseRow(row, true, true);
        return false;
    }
    const QString examCode = g.TextMatrix(row, 1).trimmed();
    // A pending request or one processed today refuses the row but leaves the typed text in the
    // editor.
    if (shell::CheckExamPending(m_app, idNum, examCode, department) ||
        shell::CheckRequestProcessedToday(m_app, idNum, examCode, department)) {
        RefuseRow(row, false, true);
        return false;
    }
    if (department == kLab) {
        ui::FlexGrid &profiles = *mshflexProfileList;
        // LoadProfileExams succeeds when the code is a profile and puts its members into the
        // hidden grid. Members already in this grid's codes are checked first, then the basket's
        // Code column, and the first clash wins.
        if (shell::LoadProfileExams(m_app, code, profiles)) {
            ui::FlexGrid *refused = nullptr;
            int column = 0;
            if (shell::CheckProfileAgainstOrders(m_app, profiles, g, 1)) {
                refused = &g;
                column = 1;
            } else if (shell::CheckProfileAgainstOrders(m_app, profiles, *m_chart.mshflexOrders, chart::basket::Code)) {
                refused = m_chart.mshflexOrders;
                column = chart::basket::Code;
            }
            if (refused) {
                // The clashing orders are removed from the grid that held them; for the basket,
                // from the chart's laboratory list too. The row keeps its picked code but stays
                // unfinished in m_rows, so Accept skips it.
                shell::RemoveOrdersInProfile(profiles, *refused, column,
                                             refused == m_chart.mshflexOrders ? m_chart.lstListLaboratory : nullptr);
                // The profile is not requested: its members leave with it, the row stays as picked.
                shell::RemoveProfileRows(code, profiles);
                return false;
            }
        } else {
            // A member of a profile already requested here or in the basket.
            chart::RequestTab *tab = m_chart.findChild<chart::RequestTab *>();
            // For a single examination, a member of a profile already picked in this window or in
            // the chart's RequestTab is refused.
            if (shell::CheckExamInProfile(m_app, examCode, profiles) ||
                (tab && shell::CheckExamInProfile(m_app, examCode, *tab->mshflexProfileList))) {
                RefuseRow(row, false, true);
                return false;
            }
        }
    }

    // Only the laboratory passes the examination to the remarks dialog; the other departments get
    // the specimen part disabled.
    chart::RemarksRequest question;
    question.DeptID = Department;
    if (department == kLab)
        question.ExamID = examCode;
    else
        question.specimenEnabled = false;
    const std::optional<chart::RemarksAnswers> answers = m_app.hooks().call(chart::hooks::AskRemarks, m_chart, question);
    // No answers from the remarks dialog refuse the row and forget the code.
    if (!answers) {
        RefuseRow(row, false, true);
        return false;
    }
    QString remarks = answers->RequestRemarks;
    // Line breaks become spaces so the remarks stay on one line in the cell; "A\r\nB" becomes "A
    // B".
    remarks.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    g.setTextMatrix(row, 6, answers->RequestStatFlag);
    g.setTextMatrix(row, 7, remarks);
    g.setTextMatrix(row, 8, answers->SpecimenCode);
    g.setTextMatrix(row, 9, answers->TransplantID);
    g.setTextMatrix(row, 10, answers->DialysisID);
    g.setTextMatrix(row, 11, flag(answers->AMPickUp));
    g.setTextMatrix(row, 12, flag(answers->UsePortableMachine));
    g.setTextMatrix(row, 13, answers->RequestReason);
    // Only from this point does the row count for Accept.
    m_rows[code.trimmed()].finished = true;

    if (fr::HasExamTable(department)) {
        // The examination's maximum quantity, 1 when none is found, decides which columns are
        // closed from now on.
        const double maximum = fr::MaxQuantity(m_app, department, g.TextMatrix(row, 1)).value_or(1);
        g.columns().closed = fr::ClosedColumnsAfter(maximum, g.columns().closed);
    }
    return true;
}

bool frmRequest::ConfirmQuantity(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString code = g.TextMatrix(row, 1);
    // Every department's quantity is a whole number above 0; the laboratory, x-ray and
    // ultrasound hold each examination to its own maximum.
    const double maximum = fr::MaxQuantity(m_app, Department, code).value_or(fr::kQuantityLimit);
    const fr::Quantity quantity = fr::CheckQuantity(txtEntry->text(), maximum);
    if (!quantity.ok()) {
        m_app.ui().message(quantity.message, ui::Buttons::OK, ui::Icon::Information, kNotification);
        // A refused quantity reloads the editor from the cell, which still holds the earlier
        // value, and the Enter stops.
        g.EnterCell();
        return false;
    }
    g.setTextMatrix(row, 3, QString::number(quantity.value));
    // The rate is the one kept by ConfirmCode. A code missing from m_rows gives an empty rate.
    g.setTextMatrix(row, 4, fr::QuantityAmount(quantity.value, m_rows.value(code.trimmed()).rate));
    return true;
}

bool frmRequest::ConfirmStat(int row)
{
    // The check ignores case: "y" is stored as "Y".
    const QString typed = txtEntry->text().toUpper();
    if (typed == QLatin1String("Y") || typed == QLatin1String("N")) {
        mshflexEntry->setTextMatrix(row, 6, typed);
        return true;
    }
    txtEntry->clear();
    m_app.ui().message(QStringLiteral("Please enter Y (STAT) or N (Routine)."), ui::Buttons::OK, ui::Icon::Information,
                       kNotification);
    return false;
}

void frmRequest::RefuseRow(int row, bool emptyEditor, bool forget)
{
    if (forget)
        ForgetRow(row);
    // Columns 12 and 13 are not cleared here.
    for (int c = 1; c <= kLastRefusedCol; ++c)
        mshflexEntry->setTextMatrix(row, c, QString());
    if (emptyEditor)
        txtEntry->clear();
}

void frmRequest::ForgetRow(int row)
{
    const QString code = mshflexEntry->TextMatrix(row, 1).trimmed();
    // An empty code has no state to remove.
    if (code.isEmpty())
        return;
    // Another row never holds the same code: a duplicate is refused before it is kept.
    if (m_rows.contains(code))
        m_rows.remove(code);
    // The code's profile members leave the hidden grid.
    shell::RemoveProfileRows(code, *mshflexProfileList);
}

// ---- the buttons and keys ------------------------------------------------------------------

void frmRequest::cmdAccept_Click()
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString department = txtDept->text().trimmed();
    // Each data row is visited. The cells are copied whole, counter included, and EntryBasketRow
    // shapes them with the department.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString code = g.TextMatrix(r, 1);
        // A row stopped by a refusal never passed the remarks dialog: it is not requested.
        if (code.isEmpty() || !m_rows.value(code.trimmed()).finished)
            continue;
        QStringList cells;
        for (int c = 0; c < kEntryCols; ++c)
            cells << g.TextMatrix(r, c);
        chart::AddBasketRow(*m_chart.mshflexOrders, fr::EntryBasketRow(department, cells));
    }
    // The profile members are copied only when the chart has a RequestTab.
    if (chart::RequestTab *tab = m_chart.findChild<chart::RequestTab *>())
        fr::CopyProfiles(*mshflexProfileList, *tab->mshflexProfileList);
    accept();
}

void frmRequest::cmdDelete_Click()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    // QualifiedRow decides whether the row holds entries. If it does not, the row is not deleted.
    if (!g.QualifiedRow(row)) {
        m_app.ui().message(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
        return;
    }
    if (m_app.ui().message(QStringLiteral("Are you sure to delete the request?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
        return;
    ForgetRow(row);
    // The last remaining data row is emptied rather than removed, so the grid always keeps one
    // entry row.
    if (g.Rows() - g.FixedRows() == 1) {
        txtEntry->clear();
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(row, c, QString());
    } else {
        g.RemoveItem(row);
        // After RemoveItem, the editor shows whatever cell is now current.
        txtEntry->setText(g.TextMatrix(g.Row(), g.Col()));
    }
    txtEntry->hide();
}

void frmRequest::F3DeleteRow()
{
    // F3 asks no question and makes no QualifiedRow check before DeleteRow.
    const int row = mshflexEntry->Row();
    ForgetRow(row);
    mshflexEntry->DeleteRow(row);
}

bool frmRequest::PreviewKey(QKeyEvent *key)
{
    // Escape passes the window by: it closes through Accept, Exit or its close box only, so the
    // confirmed rows are never dropped by a stray key.
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() != Qt::Key_F3)
        return false;
    ui::guardAction(m_app.ui(), [this] { F3DeleteRow(); });
    return true;
}

} // namespace requests
