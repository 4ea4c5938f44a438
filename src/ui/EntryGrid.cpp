#include "ui/EntryGrid.h"

#include "ui/Formats.h"
#include "ui/MessageCount.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

// The editor's maximum length for a length of 0 (no limit).
constexpr int kNoLimit = 32767;

// The property of a control whose action throws the editor's rows away.
constexpr char kDropsTypedValue[] = "corvaneDropsTypedValue";

// The window a widget belongs to as the user sees it: its top-level window, or the form a child
// window of the main window's work area shows.
QWidget *formOf(const QWidget *widget)
{
    auto *w = const_cast<QWidget *>(widget);
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// The widget an event goes to: the receiver, or for a shortcut of its own the widget it belongs to.
QWidget *widgetOf(QObject *receiver)
{
    for (QObject *o = receiver; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget *>(o);
    return nullptr;
}

// True when a press on the control takes the user away from the editor: it lies on a button or a
// control that takes the focus (a cell, a list, a box), none of them throwing the rows away.
bool leavesEditorFor(QWidget *control, QWidget *form)
{
    bool leaves = false;
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (w->property(kDropsTypedValue).toBool())
            return false;
        if (w->isEnabled() && (qobject_cast<QAbstractButton *>(w) || (w->focusPolicy() & Qt::ClickFocus)))
            leaves = true;
        if (w == form)
            break;
    }
    return leaves;
}

} // namespace

// Sees the program's events and settles the grid's editor before one of them leaves it: a press
// of the left button on another control of its window, a shortcut of its window, a scroll of the
// grid, the window closing (a dialog's Accept and Exit close it too). An event whose step refused
// the value goes no further.
class EntryGrid::LeavingWatch : public QObject {
public:
    explicit LeavingWatch(EntryGrid *grid) : QObject(grid), m_grid(grid)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LeavingWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        // A shortcut of the window's own goes to the object that holds it; everything else is
        // seen where it reaches a widget (not its window on the screen).
        if ((!watched->isWidgetType() && event->type() != QEvent::Shortcut) || m_grid->m_settling ||
            !m_grid->holdsTypedValue())
            return false;
        QWidget *target = widgetOf(watched);
        if (!target || target == m_grid->editor())
            return false;
        QWidget *form = formOf(m_grid);
        if (target != form && !form->isAncestorOf(target))
            return false;
        switch (event->type()) {
        case QEvent::Close:
            if (target != form)
                return false;
            break;
        case QEvent::Wheel:
            if (target != m_grid && !m_grid->isAncestorOf(target))
                return false;
            break;
        case QEvent::Shortcut:
            if (target->property(kDropsTypedValue).toBool())
                return false;
            break;
        default:
            // The other buttons of the mouse open menus; they move no cell and press no button.
            if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !leavesEditorFor(target, form))
                return false;
            break;
        }
        // The click went to the control before this step ran; the step moved the focus back.
        const QPointer<QWidget> focused = QApplication::focusWidget();
        if (m_grid->settleEditor()) {
            if (focused && focused != m_grid->editor() && focused->isVisible() && focused->isEnabled() &&
                QApplication::focusWidget() != focused)
                focused->setFocus(Qt::MouseFocusReason);
            return false;
        }
        // Consumed where it is: a press goes to no parent, and a window closing stays open.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    EntryGrid *m_grid;
};

EntryGrid::EntryGrid(const QString &editorName, QWidget *parent)
    : FlexGrid(parent), m_columns(std::make_shared<EntryColumns>())
{
    Q_ASSERT(parent);
    m_editor = new QLineEdit(parent);
    m_editor->setObjectName(editorName);
    m_editor->setFrame(false);
    m_editor->setFont(arial(9, true));
    m_editor->setAutoFillBackground(true);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, vbColor(0x00FFFF80));
    m_editor->setPalette(palette);
    m_editor->hide();
    m_editor->installEventFilter(this);
    dropControlCharacters(m_editor);
    connect(m_editor, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    new LeavingWatch(this);

    connect(this, &FlexGrid::enterCell, this, &EntryGrid::EnterCell);
    connect(this, &FlexGrid::click, this, &EntryGrid::EnterCell);
    connect(this, &FlexGrid::leaveCell, this, &EntryGrid::LeaveCell);
    connect(this, &FlexGrid::scroll, this, [this] {
        if (editorShown())
            m_editor->hide();
    });
}

EntryGrid::~EntryGrid()
{
    // The editor belongs to the parent; it goes with its grid.
    QPointer<QLineEdit> editor = m_editor;
    if (editor) {
        editor->removeEventFilter(this);
        delete editor;
    }
}

void EntryGrid::setGuard(Ui &ui, FailureNotice notice)
{
    m_ui = &ui;
    m_notice = std::move(notice);
}

void EntryGrid::guarded(const std::function<void()> &step)
{
    if (m_ui)
        guardAction(*m_ui, m_notice, step);
    else
        step();
}

bool EntryGrid::editorShown() const { return !m_editor->isHidden(); }

bool EntryGrid::holdsTypedValue() const
{
    if (!m_typed)
        return false;
    const QWidget *form = formOf(this);
    if (!m_editor->isVisibleTo(form) || !isVisibleTo(form))
        return false;
    const int row = Row();
    const int col = Col();
    if (row < FixedRows() || row >= Rows() || col < 0 || col >= Cols())
        return false;
    // The cell's text as the cell entry loads it, within the editor's length.
    return m_editor->text() != TextMatrix(row, col).left(m_editor->maxLength());
}

bool EntryGrid::settleEditor()
{
    if (m_settling || !m_hooks.enterStep || !holdsTypedValue())
        return true;
    m_settling = true;
    const QPointer<EntryGrid> alive = this;
    const bool taken = runStep(m_hooks.enterStep);
    if (alive)
        m_settling = false;
    return taken;
}

void EntryGrid::dropsTypedValue(QWidget *control) { control->setProperty(kDropsTypedValue, true); }

QString EntryGrid::rowNumber(int row)
{
    // The number with the place of its sign: a blank for a positive number.
    return row < 0 ? QString::number(row) : QLatin1Char(' ') + QString::number(row);
}

void EntryGrid::setUp(const QString &formatString, int cols)
{
    m_editor->clear();
    m_typed = false;
    RowCounter = 1;
    Clear();
    setFormatString(formatString);
    setCols(cols);
    setRows(FixedRows() + 1);
    setTextMatrix(FixedRows(), 0,
                  m_rules.numbering == Numbering::RowIndex ? rowNumber(FixedRows()) : QString::number(RowCounter));
}

// ---- row routines --------------------------------------------------------------------------

bool EntryGrid::CompleteRow(int row)
{
    const QList<int> exempt = m_hooks.exemptTests ? m_hooks.exemptTests(row) : QList<int>();
    for (const ColumnTest &t : m_rules.complete) {
        if (exempt.contains(t.col))
            continue;
        const QString text = TextMatrix(row, t.col);
        if (t.test == Test::Filled ? text.isEmpty() : fmt::val(text) <= 0)
            return false;
    }
    return true;
}

void EntryGrid::AddRow(int row)
{
    // A new row only while every row up to the last is complete.
    if (Rows() - FixedRows() > 1 && !CompleteRow(Rows() - 1))
        return;
    if (!CompleteRow(row))
        return;
    appendRow();
}

int EntryGrid::appendRow()
{
    setRows(Rows() + 1);
    ++RowCounter;
    const int last = Rows() - 1;
    setTextMatrix(last, 0, m_rules.numbering == Numbering::RowIndex ? rowNumber(last) : QString::number(RowCounter));
    return last;
}

bool EntryGrid::CheckDepartment(const QString &code) const
{
    if (code.trimmed().isEmpty())
        return false;
    // The code as typed, against the listed codes trimmed: case and blanks count.
    const QStringList listed = m_hooks.departments ? m_hooks.departments() : QStringList();
    for (const QString &department : listed)
        if (code == department.trimmed())
            return true;
    return false;
}

void EntryGrid::DeleteRow(int row)
{
    if (row < FixedRows() || row >= Rows())
        return;
    if (row == FixedRows()) {
        // The first row stays, emptied; its number stays too.
        const int current = Row();
        const int last = m_rules.lastClearedColumn < 0 ? Cols() - 1 : m_rules.lastClearedColumn;
        for (int c = 1; c <= last; ++c)
            setTextMatrix(current, c, QString());
    } else if (RemoveItem(row)) {
        // The rows below keep the numbers they had.
        --RowCounter;
    }
    const int last = Rows() - 1;
    m_editor->setText(TextMatrix(last, 1));
    m_editor->setFocus();
    PutTextBox(1, last);
}

bool EntryGrid::Check_Code(const QString &code) const
{
    // Every row but the current one, the last row included: a blank code is no item.
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return false;
    const int current = Row();
    const int deptCol = m_rules.departmentColumn;
    const QString department = deptCol >= 0 ? TextMatrix(current, deptCol).trimmed() : QString();
    for (int r = FixedRows(); r < Rows(); ++r) {
        if (r == current)
            continue;
        if (deptCol >= 0 && TextMatrix(r, deptCol).trimmed() != department)
            continue;
        if (TextMatrix(r, m_rules.codeColumn).trimmed() == wanted)
            return true;
    }
    return false;
}

bool EntryGrid::QualifiedRow(int row) const
{
    const int last = m_rules.lastQualifiedColumn < 0 ? Cols() - 1 : m_rules.lastQualifiedColumn;
    for (int c = 1; c <= last; ++c)
        if (!TextMatrix(row, c).trimmed().isEmpty())
            return true;
    return false;
}

bool EntryGrid::Check_LocationID(const QString &department)
{
    return m_hooks.stockLocation ? m_hooks.stockLocation(department) : false;
}

bool EntryGrid::ExcemptCol(int col) const
{
    for (int i = 0; i < 6; ++i)
        if (m_columns->closed[size_t(i)] == col)
            return true;
    return false;
}

void EntryGrid::PutTextBox(int col, int row)
{
    const int current = Row();
    const bool open = (m_hooks.openAnyway && m_hooks.openAnyway(current, col)) || !ExcemptCol(col);
    if (open && m_rules.opensAfterFilledOnly) {
        const int deptCol = m_rules.departmentColumn;
        if (deptCol >= 0 && col > deptCol && TextMatrix(row, deptCol).isEmpty())
            return;
        const int descCol = m_rules.descriptionColumn;
        if (descCol >= 0 && col > descCol && TextMatrix(row, descCol).isEmpty() &&
            !(m_hooks.descriptionOptional && m_hooks.descriptionOptional(current)))
            return;
    }
    if (open) {
        // The editor and the grid's current cell name one cell: placed elsewhere, the editor
        // takes the current cell with it, so the next key acts on the cell it is typed into.
        if (row != Row() || col != Col())
            setCurrentCellQuietly(row, col);
        if (m_hintLine && m_rules.hints.contains(col))
            m_hintLine->setText(m_rules.hints.value(col));
        placeEditor(col, row);
        m_editor->show();
        m_editor->raise();
        // What is typed goes into the editor shown: it takes the focus from the grid, and in a
        // window not shown yet it is where the focus starts.
        if (hasFocus() || !window()->isVisible())
            m_editor->setFocus();
    }
    if (open || !m_rules.textOnlyWhenOpen) {
        m_typed = false;
        // The same text keeps the selection the cell entry made.
        const QString text = TextMatrix(row, col);
        if (m_editor->text() != text)
            m_editor->setText(text);
    }
}

bool EntryGrid::MoveRow(int step)
{
    const int target = Row() + step;
    if (target < FixedRows() || target >= Rows())
        return false;
    const int col = Col();
    const int deptCol = m_rules.departmentColumn;
    if (deptCol >= 0 && col > deptCol && TextMatrix(target, deptCol).isEmpty())
        return false;
    const int descCol = m_rules.descriptionColumn;
    if (descCol >= 0 && col > descCol && TextMatrix(target, descCol).isEmpty())
        return false;
    setRow(target);
    EnterCell();
    return true;
}

void EntryGrid::placeEditor(int col, int row)
{
    QRect cell;
    if (row >= FixedRows() && row < Rows() && col >= 0 && col < Cols())
        cell = visualRect(model()->index(row - FixedRows(), col));
    if (!cell.isValid()) {
        m_editor->setGeometry(QRect(viewport()->mapTo(parentWidget(), QPoint(0, 0)), QSize(0, 0)));
        return;
    }
    // Over the cell, inside its grid lines.
    const QPoint topLeft = viewport()->mapTo(parentWidget(), cell.topLeft());
    m_editor->setGeometry(topLeft.x(), topLeft.y(), std::max(0, cell.width() - 1), std::max(0, cell.height() - 1));
}

namespace {

// After an editor key the window answered with a message (a refusal, a question): the editor is
// back on the current cell (when the cell is open to it) with the focus, and what the step left
// in it is selected whole, so the user types on without a click and the next keys replace it. A
// window that closed, or a grid the step locked (a panel took over), is left as it is.
void editorBack(EntryGrid &grid)
{
    if (!grid.window()->isVisible() || !grid.isVisible() || !grid.isEnabled())
        return;
    if (!grid.editorShown())
        grid.EnterCell();
    else if (!grid.editor()->hasFocus())
        grid.editor()->setFocus(Qt::OtherFocusReason);
    grid.editor()->selectAll();
}

} // namespace

// ---- cell events ---------------------------------------------------------------------------

void EntryGrid::EnterCell()
{
    try {
        const int row = Row();
        const int col = Col();
        if (m_hooks.enteringCell && !m_hooks.enteringCell(row, col))
            return;
        if (col < 0 || col >= m_columns->length.size())
            return;
        fitEditorLength(col);
        m_typed = false;
        m_editor->setText(TextMatrix(row, col));
        m_editor->selectAll();
        PutTextBox(col, row);
        if (editorShown())
            m_editor->setFocus();
    } catch (...) {
        // A failure here ends the step; the editor stays as it was.
    }
}

void EntryGrid::LeaveCell()
{
    m_editor->hide();
    m_editor->clear();
    m_typed = false;
    guarded([this] {
        const int row = Row();
        if (CompleteRow(row) && Col() < m_rules.addRowBeforeColumn)
            AddRow(row);
    });
}

// ---- the editor's keys ---------------------------------------------------------------------

void EntryGrid::fitEditorLength(int col)
{
    const int length = m_columns->length[col];
    const int max = length > 0 ? length : kNoLimit;
    // Setting a length loads the text again, which drops its selection.
    if (m_editor->maxLength() != max)
        m_editor->setMaxLength(max);
}

bool EntryGrid::runStep(const std::function<bool()> &step)
{
    bool result = false;
    const QPointer<EntryGrid> alive = this;
    const int told = messagesShown();
    const bool shown = editorShown();
    guarded([&] { result = step(); });
    if (alive && shown && messagesShown() != told)
        editorBack(*this);
    return result;
}

bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return FlexGrid::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const int col = Col();
        if (col >= 0 && col < m_columns->length.size())
            fitEditorLength(col);
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_retyping)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && m_hooks.enterStep) {
        runStep(m_hooks.enterStep);
        return true;
    }
    // Tab takes the focus from the editor: the value is settled first.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return !settleEditor();
    // A key that moves the editor to another cell: the value goes through Enter's step first. A
    // refusal keeps the editor where it is; a step that took the focus on (an option to choose for
    // the row) ends the key there, so that nothing moves off the row it works on.
    if (m_hooks.editorKeyDown && m_rules.leavingKeys.contains(key->key()) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && holdsTypedValue()) {
        const QPointer<QLineEdit> editor = m_editor;
        if (!settleEditor() || !editor || QApplication::focusWidget() != editor)
            return true;
    }
    if (m_hooks.editorKeyDown && runStep([this, key] { return m_hooks.editorKeyDown(key); }))
        return true;
    // Enter never becomes text; neither does the apostrophe.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return true;
    const QString text = key->text();
    if (text == QLatin1String("'"))
        return true;
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    const QChar c = text.at(0);
    if (m_columns->isNumeric(Col())) {
        // A number has one point at most.
        if (c == QLatin1Char('.') && holdsPoint(m_editor))
            return true;
        return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || m_rules.numericMarks.contains(c));
    }
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
        // The same key with its upper-case letter, as the keyboard component gives it.
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat(),
                        ushort(key->count()));
        m_retyping = true;
        QCoreApplication::sendEvent(m_editor, &upper);
        m_retyping = false;
        return true;
    }
    return false;
}

} // namespace ui
