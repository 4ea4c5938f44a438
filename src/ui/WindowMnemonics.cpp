#include "ui/WindowMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcutEvent>
#include <QTabBar>

#include <vector>

namespace ui {

namespace {

// A control of the child that underlines the letter: a button, a label's box, or a tab.
struct Target {
    QPointer<QWidget> control; // the button, the label's box, the tab bar
    int tab = -1;
};

bool underlines(const QString &text, const QKeySequence &key) { return QKeySequence::mnemonic(text) == key; }

// The work-area child holding the widget; null when it lies in a window of its own.
QMdiSubWindow *childOf(QWidget *widget)
{
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto *child = qobject_cast<QMdiSubWindow *>(w))
            return child;
    return nullptr;
}

bool reachable(const QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

// The child's controls that underline the key, shown and enabled, in the child's own order.
std::vector<Target> targetsIn(QMdiSubWindow *child, const QKeySequence &key)
{
    std::vector<Target> found;
    for (QWidget *w : child->findChildren<QWidget *>()) {
        if (!reachable(w))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (underlines(button->text(), key))
                found.push_back({button});
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (reachable(label->buddy()) && underlines(label->text(), key))
                found.push_back({label->buddy()});
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) && underlines(tabs->tabText(i), key))
                    found.push_back({tabs, i});
        }
    }
    return found;
}

void press(const Target &t)
{
    if (auto *tabs = qobject_cast<QTabBar *>(t.control)) {
        tabs->setCurrentIndex(t.tab);
    } else if (auto *button = qobject_cast<QAbstractButton *>(t.control)) {
        button->animateClick();
    } else {
        t.control->setFocus(Qt::ShortcutFocusReason);
    }
}

// Several of the child's controls underline the letter: the focus goes on to the next of them.
void focusNext(const std::vector<Target> &targets)
{
    const QWidget *focus = QApplication::focusWidget();
    size_t next = 0;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].control == focus)
            next = (i + 1) % targets.size();
    QWidget *control = targets[next].control;
    if (auto *tabs = qobject_cast<QTabBar *>(control))
        tabs->setCurrentIndex(targets[next].tab);
    control->setFocus(Qt::ShortcutFocusReason);
}

class ChildMnemonics : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        // An unambiguous shortcut is already the window's own; only a letter shared with the
        // rest of the main window is decided here.
        if (!shortcut->isAmbiguous() || shortcut->key().count() != 1)
            return false;
        QMdiSubWindow *child = childOf(QApplication::focusWidget());
        if (!child)
            return false;
        const std::vector<Target> targets = targetsIn(child, shortcut->key());
        if (targets.empty())
            return false;
        if (targets.size() == 1)
            press(targets.front());
        else
            focusNext(targets);
        return true;
    }
};

} // namespace

void keepChildWindowMnemonics()
{
    static QPointer<ChildMnemonics> installed;
    if (installed || !qApp)
        return;
    installed = new ChildMnemonics(qApp);
    qApp->installEventFilter(installed);
}

} // namespace ui
