#include "app/Navigator.h"

#include "registration/frmCorvanePatients.h"
#include "ui/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

namespace {

// The MDI child holding the window of that class name, or null.
QMdiSubWindow *childNamed(QMdiArea *area, const QString &objectName)
{
    const auto children = area->subWindowList();
    for (QMdiSubWindow *sub : children)
        if (sub->widget() && sub->widget()->objectName() == objectName)
            return sub;
    return nullptr;
}

} // namespace

Navigator::Navigator(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow) : m_app(app), m_main(mainWindow) {}

void Navigator::wire()
{
    // The department worklist: one instance, maximised; opened again it comes to the front
    // without reloading.
    m_main.OpenWorklist = [this](shell::mdiCorvaneMenu &main) {
        if (QMdiSubWindow *sub = childNamed(main.MdiArea, QStringLiteral("frmCorvanePatients"))) {
            main.MdiArea->setActiveSubWindow(sub);
            sub->showMaximized();
            return;
        }
        auto *worklist = new registration::frmCorvanePatients(m_app);
        worklist->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *sub = main.MdiArea->addSubWindow(worklist);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        worklist->mshflexList->setFocus();
    };
}

} // namespace app
