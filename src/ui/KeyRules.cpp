/*
 * Key rules are kept per widget: each widget gets at most one KeyFilter child, found by its object
 * name, whose rule bits add up as calls set them, and which swallows, resends or passes each key
 * press before the widget sees it. preview puts an application-wide filter, owned by the window,
 * that hands every key press inside that window to a handler once, even while the press travels up
 * to parent widgets.
 */
#include "ui/KeyRules.h"

#include "ui/TypedEntry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace ui {

namespace {

// Bits OR'd into KeyFilter::rules, so several calls on one widget combine their rules.
enum Rule { Upper = 1, NoApostrophe = 2, EnterTab = 4, Digits = 8, NoDigits = 16, DigitsPoint = 32 };

// One filter object per widget holds the rules that apply to it.
class KeyFilter : public QObject {
public:
    explicit KeyFilter(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("corvaneKeyFilter")); }
    int rules = 0;

    // True swallows the press; false lets the widget handle it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if ((rules & NoApostrophe) && text == QLatin1String("'"))
            return true;
        // Enter with neither Shift nor Ctrl becomes a Tab press sent to the same widget;
        // Shift+Enter or Ctrl+Enter passes through as it is.
        if ((rules & EnterTab) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
        // Only a single printable character is checked against the character rules, so Backspace,
        // arrows and shortcuts always pass.
        if (text.size() == 1 && text.at(0).isPrint()) {
            const QChar c = text.at(0);
            if ((rules & Digits) && !c.isDigit())
                return true;
            if ((rules & NoDigits) && c.isDigit())
                return true;
            // Digits accepts any Unicode digit through isDigit; DigitsPoint takes only ASCII 0 to
            // 9 and the point.
            if ((rules & DigitsPoint) && !(c >= u'0' && c <= u'9') && c != u'.')
                return true;
            // A number takes one point.
            if ((rules & DigitsPoint) && c == u'.' && holdsPoint(static_cast<QLineEdit *>(watched)))
                return true;
            if ((rules & Upper) && c.isLower()) {
                // The same key again with the upper-case text: the box takes it as typed, so its
                // read-only state, maximum length, validator, undo and textEdited all apply.
                QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat(),
                                ushort(key->count()));
                QCoreApplication::sendEvent(watched, &upper);
                return true;
            }
        }
        return false;
    }
};

// Sees the keys of the whole program and hands those of its window to the handler.
class PreviewFilter : public QObject {
public:
    // The window is the QObject parent, so the filter and its application-wide hook go when the
    // window is destroyed.
    PreviewFilter(QWidget *window, KeyRules::Preview handler)
        : QObject(window), m_window(window), m_handler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PreviewFilter() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A release clears the remembered press, so the pointer comparison below only matches the
        // press still travelling to parents.
        if (event->type() == QEvent::KeyRelease)
            m_previewed = nullptr;
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // isAncestorOf stays within one window, so presses in other windows, dialogs included,
        // pass untouched.
        if (w != m_window && !m_window->isAncestorOf(w))
            return false;
        // A key passed on goes up to the parents of its control: it is seen once.
        if (event == m_previewed)
            return false;
        m_previewed = event;
        return m_handler(w, static_cast<QKeyEvent *>(event));
    }

private:
    QWidget *m_window;
    KeyRules::Preview m_handler;
    const QEvent *m_previewed = nullptr;
};

// The lookup checks direct children only, so repeated calls on one widget reuse its filter instead
// of stacking new ones.
KeyFilter *filterOf(QWidget *w)
{
    auto *f = w->findChild<KeyFilter *>(QStringLiteral("corvaneKeyFilter"), Qt::FindDirectChildrenOnly);
    if (!f) {
        f = new KeyFilter(w);
        w->installEventFilter(f);
    }
    return f;
}

} // namespace

void KeyRules::upperCase(QWidget *box) { filterOf(box)->rules |= Upper; }

void KeyRules::limitLength(QPlainTextEdit *box, int maxLength)
{
    // Blocking signals keeps setPlainText from running this slot again; pasting 12 characters into
    // a limit of 10 keeps the first 10.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength)
            return;
        const QSignalBlocker block(box);
        box->setPlainText(text.left(maxLength));
        box->moveCursor(QTextCursor::End);
    });
}

void KeyRules::discardApostrophe(QWidget *widget)
{
    filterOf(widget)->rules |= NoApostrophe;
    // findChildren is recursive, so every descendant present now gets the rule; widgets added
    // later do not.
    const auto children = widget->findChildren<QWidget *>();
    for (QWidget *child : children)
        filterOf(child)->rules |= NoApostrophe;
}

void KeyRules::enterMovesOn(QWidget *widget) { filterOf(widget)->rules |= EnterTab; }
void KeyRules::focusNext(QWidget *widget)
{
    // The walk goes once round the chain and stops at the first widget that takes Tab focus, is
    // visible and is enabled; if none does, focus stays where it is.
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(widget->window()) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Each call adds one more filter, which lives as long as the window.
void KeyRules::preview(QWidget *window, Preview handler) { new PreviewFilter(window, std::move(handler)); }

void KeyRules::digitsOnly(QLineEdit *box) { filterOf(box)->rules |= Digits; }
void KeyRules::noDigits(QLineEdit *box) { filterOf(box)->rules |= NoDigits; }
void KeyRules::digitsAndPoint(QLineEdit *box) { filterOf(box)->rules |= DigitsPoint; }

} // namespace ui
