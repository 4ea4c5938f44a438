#include "shell/ChildWindows.h"

#include "shell/AppState.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace shell {

namespace {

// Lives as long as a child's frame; when the frame goes, the child it was opened from comes
// back to the front (once the work area has settled after the removal).
class OpenerLink : public QObject {
public:
    OpenerLink(QMdiSubWindow *child, QMdiArea *area) : QObject(child), m_area(area)
    {
        setObjectName(QStringLiteral("openerLink"));
    }
    ~OpenerLink() override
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

private:
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_opener;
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
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub || sub->mdiArea() != area) {
        sub = area->addSubWindow(window, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    auto *link = dynamic_cast<OpenerLink *>(sub->findChild<QObject *>(QStringLiteral("openerLink"),
                                                                      Qt::FindDirectChildrenOnly));
    if (!link)
        link = new OpenerLink(sub, area);
    if (QMdiSubWindow *before = area->activeSubWindow(); before && before != sub)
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
