#include "ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// The property holding the frame a window was last fitted with.
constexpr char kFittedFrame[] = "corvaneFittedFrame";

// A frame as the property keeps it.
QVariant stored(const QMargins &m) { return QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom())); }

QMargins ownFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), content = window->geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

// The windows the rule is for: windows and dialogs, not menus, tool tips or the desktop.
bool fitsTheScreen(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen: return true;
    default: return false;
    }
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !fitsTheScreen(w))
            return false;
        if (type == QEvent::Show) {
            fitToScreen(w);
        } else if (w->isVisible() && stored(ownFrame(w)) != w->property(kFittedFrame)) {
            // The window manager has framed the window since it was fitted (or framed it anew):
            // fitted again with the frame it has. A window the user moves keeps its frame and
            // stays where the user put it.
            fitToScreen(w);
        }
        return false;
    }
};

} // namespace

QRect fittedGeometry(const QRect &geometry, const QMargins &frame, const QRect &area, const QSize &minimum)
{
    const QRect room = area.marginsRemoved(frame);
    if (room.isEmpty())
        return geometry;
    QRect g = geometry;
    g.setWidth(std::max(std::min(g.width(), room.width()), minimum.width()));
    g.setHeight(std::max(std::min(g.height(), room.height()), minimum.height()));
    g.moveLeft(std::max(room.left(), std::min(g.left(), room.right() + 1 - g.width())));
    g.moveTop(std::max(room.top(), std::min(g.top(), room.bottom() + 1 - g.height())));
    return g;
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() != window->geometry())
        return ownFrame(window);
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    // Not framed yet: the frame another window of the program has, the active one first.
    QList<QWidget *> others = QApplication::topLevelWidgets();
    if (QWidget *active = QApplication::activeWindow())
        others.prepend(active);
    for (const QWidget *other : others)
        if (other != window && other->isVisible() && fitsTheScreen(other) && other->frameGeometry() != other->geometry())
            return ownFrame(other);
    return {};
}

void fitToScreen(QWidget *window)
{
    if (!window || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    window->setProperty(kFittedFrame, stored(ownFrame(window)));
    const QRect fitted = fittedGeometry(window->geometry(), frameMargins(window), area, window->minimumSize());
    if (fitted.size() != window->size())
        window->resize(fitted.size());
    // A window no one has placed yet is placed by the window manager, inside the area.
    if (window->testAttribute(Qt::WA_Moved) && fitted.topLeft() != window->geometry().topLeft())
        window->setGeometry(fitted);
    // Placing it may have framed it: the frame it now has is the one it was fitted with.
    window->setProperty(kFittedFrame, stored(ownFrame(window)));
}

void keepWindowsOnScreen()
{
    static ScreenKeeper *keeper = nullptr;
    if (keeper || !qApp)
        return;
    keeper = new ScreenKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace ui
