#include "ui/Ui.h"

#include "ui/DialogKeys.h"
#include "ui/FontDialog.h"
#include "ui/MessageCount.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace ui {

namespace {
int g_messagesShown = 0;
} // namespace

int messagesShown() { return g_messagesShown; }
void countMessage() { ++g_messagesShown; }

QString Ui::failureText(const QString &description, bool yourDepartment)
{
    return description + QStringLiteral("\n\n") +
           (yourDepartment ? QStringLiteral("Please notify your IT department.")
                           : QStringLiteral("Please notify the IT department."));
}

namespace {
// A box's buttons in the order they stand.
QList<QMessageBox::StandardButton> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return {QMessageBox::Ok};
    case Buttons::OKCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    case Buttons::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    return {QMessageBox::Ok};
}

// A short text makes a narrow box, and the window manager then cuts its title: the box is kept as
// wide as its title in a bold face with the frame's icon and buttons beside it. QMessageBox sizes
// itself from its layout, so the width is a spacer across the layout's last row.
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int width = fm.horizontalAdvance(box.windowTitle()) + 6 * fm.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The window the user was in and its control with the focus, while a box is up: once the box is
// gone the window is made active again and the control given the focus back. Without it the
// window manager (or Qt, without one) activates the box's owner, and the keys the user types
// next go to another window or nowhere.
class FocusReturn {
public:
    FocusReturn() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget())
    {
        if (m_window && !m_focus)
            m_focus = m_window->focusWidget();
    }
    ~FocusReturn()
    {
        if (!m_window || !m_window->isVisible())
            return;
        // A control hidden, disabled or moved to another window meanwhile is not given it back:
        // the window's own focus then stands.
        if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        if (QApplication::activeWindow() != m_window)
            m_window->activateWindow();
    }
    // The box's owner: the window the user was in, a window of the program's own.
    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
} // namespace

// A box stands over the window the user was in (the main window when none is active); once it is
// answered that window is active again with the focus on the control that had it, so the next
// keys go where the user was typing.
Answer QtUi::message(const QString &text, Buttons buttons, Icon icon, const QString &title,
                     DefaultButton defaultButton)
{
    countMessage();
    const FocusReturn back;
    // Made on the heap: an owner closed while the box is up takes the box with it.
    const QPointer<QMessageBox> owned = new QMessageBox(back.window() ? back.window() : m_parent);
    QMessageBox &box = *owned;
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    const QList<QMessageBox::StandardButton> order = buttonsOf(buttons);
    QMessageBox::StandardButtons set;
    for (QMessageBox::StandardButton b : order)
        set |= b;
    box.setStandardButtons(set);
    const qsizetype preferred = qsizetype(defaultButton);
    box.setDefaultButton(order.value(preferred < order.size() ? preferred : 0));
    keepTitleWhole(box);
    const int pressed = box.exec();
    delete owned;
    switch (pressed) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: break;
    }
    // Closed with Esc or the close box: the box's cancel answer.
    switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

int QtUi::exec(QDialog &dialog)
{
    const DialogKeyRules keys(dialog);
    return dialog.exec();
}

bool QtUi::chooseFont(FontChoice &choice)
{
    FontDialog dialog(choice, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

bool QtUi::chooseColor(QColor &color)
{
    QColorDialog dialog(color.isValid() ? color : QColor(Qt::black), m_parent);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = dialog.selectedColor();
    return true;
}

} // namespace ui
