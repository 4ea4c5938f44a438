#include "ui/DialogKeys.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Puts the focus on its control when the dialog is first shown; shown again, the dialog keeps
// the focus where the user left it (a search dialog hidden and shown again keeps its boxes).
class StartFocus : public QObject {
public:
    StartFocus(QDialog *dialog, QWidget *start) : QObject(dialog), m_start(start)
    {
        setObjectName(QStringLiteral("corvaneStartFocus"));
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_shown && m_start && m_start->isEnabled()) {
            m_shown = true;
            m_start->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QPointer<QWidget> m_start;
    bool m_shown = false;
};

// Hands Enter in a text box to the box's window.
class EnterLeaves : public QObject {
public:
    explicit EnterLeaves(QPlainTextEdit *box) : QObject(box) { box->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (isEnter(key))
            QCoreApplication::sendEvent(static_cast<QWidget *>(watched)->window(), key);
        return true;
    }
};

} // namespace

void enterLeavesBox(QPlainTextEdit *box) { new EnterLeaves(box); }

void setDialogKeys(QDialog *dialog, QPushButton *defaultButton, QWidget *start)
{
    if (defaultButton)
        defaultButton->setDefault(true);
    if (start) {
        // One starting control per dialog: a second call replaces the first.
        delete dialog->findChild<StartFocus *>(QStringLiteral("corvaneStartFocus"), Qt::FindDirectChildrenOnly);
        dialog->installEventFilter(new StartFocus(dialog, start));
    }
}

DialogKeyRules::DialogKeyRules(QDialog &dialog) : m_dialog(&dialog) { dialog.installEventFilter(this); }

DialogKeyRules::~DialogKeyRules()
{
    if (m_dialog)
        m_dialog->removeEventFilter(this);
}

bool DialogKeyRules::eventFilter(QObject *watched, QEvent *event)
{
    // A key its control left unused comes up to the dialog: Enter there, with the focus on a
    // button, presses that button.
    if (watched != m_dialog || event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(event)))
        return false;
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!button || !m_dialog->isAncestorOf(button) || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace ui
