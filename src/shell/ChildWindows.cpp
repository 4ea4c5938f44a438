#include "shell/ChildWindows.h"

#include "shell/AppState.h"
#include "ui/ScreenFit.h"
#include "ui/WindowMnemonics.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace shell {

namespace {

// Lives as long as a child's frame. When the child closes, however it closes (its own Exit, a
// plain close()), its frame closes too, so no empty frame stays in the work area; when the frame
// goes, the child it was opened from comes back to the front (once the work area has settled
// after the removal). A double click on the title of a restored frame maximises it again.
class ChildLink : public QObject {
public:
    ChildLink(QMdiSubWindow *frame, QMdiArea *area, QSize design) : QObject(frame), m_frame(frame), m_area(area)
    {
        setObjectName(QStringLiteral("childLink"));
        frame->installEventFilter(this);
        // Restored (by the work area's Restore, or when another child is maximised), the frame
        // takes the window's own size, as far as the work area has room, inside the work area.
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this, design](Qt::WindowStates before, Qt::WindowStates now) {
                    if (!(before & Qt::WindowMaximized) || (now & (Qt::WindowMaximized | Qt::WindowMinimized)))
                        return;
                    QTimer::singleShot(0, m_frame, [frame = m_frame, area = m_area, design] {
                        if (!frame || !area || frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
                            return;
                        const QRect room(QPoint(), area->viewport()->size());
                        frame->setGeometry(ui::fittedGeometry(
                            QRect(frame->pos(), design.grownBy(frame->contentsMargins())), {}, room));
                    });
                });
    }
    ~ChildLink() override
    {
        if (!m_area || !m_opener)
            return;
        QTimer::singleShot(0, m_area, [area = m_area, opener = m_opener] {
            if (!area || !opener || opener->isHidden() || !area->subWindowList().contains(opener))
                return;
            area->setActiveSubWindow(opener);
            if (QWidget *w = opener->widget())
                (w->focusWidget() ? w->focusWidget() : w)->setFocus();
        });
    }
    void setOpener(QMdiSubWindow *opener) { m_opener = opener; }
    // The frame's window, watched for its closing (a frame may be given another window).
    void watch(QWidget *window)
    {
        if (window != m_window) {
            window->installEventFilter(this);
            m_window = window;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame without a maximise button, restored, is maximised again by a double click on
        // its title bar, as a frame with one is.
        if (event->type() == QEvent::MouseButtonDblClick && watched == m_frame && !m_frame->isMaximized() &&
            !(m_frame->windowFlags() & Qt::WindowMaximizeButtonHint) && m_frame->widget() &&
            static_cast<QMouseEvent *>(event)->position().y() < m_frame->widget()->y()) {
            m_frame->showMaximized();
            return true;
        }
        if (event->type() == QEvent::Close && watched == m_window)
            // Once the window has taken its close (it may refuse it): a closed window's frame
            // closes with it. A frame closing itself has closed its window first: nothing to do.
            QTimer::singleShot(0, m_frame, [frame = m_frame] {
                if (frame && frame->isVisible() && (!frame->widget() || frame->widget()->isHidden()))
                    frame->close();
            });
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_frame;
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_opener;
    QPointer<QWidget> m_window;
};

} // namespace

QMdiSubWindow *ShowChild(AppState &app, QWidget *window, Qt::WindowFlags flags)
{
    QMdiArea *area = app.MdiArea;
    if (!area) {
        window->show();
        window->raise();
        window->activateWindow();
        return nullptr;
    }
    // Its underlined letters come before the menu bar's while the user works in it.
    ui::keepChildWindowMnemonics();
    // The child the user was in, before this one joins the work area (a child added while shown
    // becomes the current one): the active one, or while a dialog or another window of the
    // program has the focus, the one that was active last.
    QMdiSubWindow *before = area->currentSubWindow();
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub || sub->mdiArea() != area) {
        const QSize design = window->size();
        sub = area->addSubWindow(window, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        new ChildLink(sub, area, design);
    }
    auto *link = dynamic_cast<ChildLink *>(sub->findChild<QObject *>(QStringLiteral("childLink"),
                                                                     Qt::FindDirectChildrenOnly));
    if (!link)
        link = new ChildLink(sub, area, window->size());
    link->watch(window);
    if (before && before != sub)
        link->setOpener(before);
    sub->showMaximized(); // the frame first: it shows the window inside it
    window->show();
    area->setActiveSubWindow(sub);
    // The focus inside the child: a dialog that closes afterwards gives the focus back to the
    // main window's focus widget, which is then this child's, so the child stays in front.
    QWidget *focus = window->focusWidget();
    if (!focus || !window->isAncestorOf(focus))
        focus = window->focusPolicy() != Qt::NoFocus ? window : window->nextInFocusChain();
    if (focus && (focus == window || window->isAncestorOf(focus)))
        focus->setFocus();
    else
        window->setFocus();
    return sub;
}

QWidget *WindowInFront(AppState &app)
{
    if (!app.MdiArea)
        return nullptr;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    // A window of the program's own shown over the main window (as the clinical assessment is),
    // the active one first: one that has just closed is hidden, even while it may still be the
    // active window until the main window takes the focus back.
    const QWidget *main = app.MdiArea->window();
    QWidget *front = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == main || !w->isVisible() || w->isMinimized() ||
            (w->windowType() != Qt::Dialog && w->windowType() != Qt::Window))
            continue;
        if (w == QApplication::activeWindow())
            return w;
        front = w;
    }
    return front;
}

void ShowAbove(AppState &app, QWidget *window, QWidget *over)
{
    QWidget *main = app.MdiArea ? app.MdiArea->window() : nullptr;
    window->setParent(main, Qt::Window);
    if (over->isModal())
        window->setWindowModality(Qt::ApplicationModal);
    QObject::connect(window, &QObject::destroyed, over, [over = QPointer<QWidget>(over)] {
        if (over && over->isVisible()) {
            over->raise();
            over->activateWindow();
        }
    });
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

void CloseChild(QWidget *window)
{
    if (!window)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

} // namespace shell
