#include "shell/frmReportViewer.h"

#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/ReportRunner.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QCloseEvent>

namespace shell {

namespace viewer {

void load(AppState &app, ui::report::ReportView &view, bool showGroupTree, bool directPrint)
{
    view.setReport(app.CurrentReport);
    view.setGroupTreeVisible(showGroupTree);
    if (directPrint) {
        print(app, view);
    } else {
        // The page's width, so that a landscape page needs no scrolling sideways.
        view.fitToWidth();
        view.scrollToTop();
    }
}

void print(AppState &app, ui::report::ReportView &view)
{
    if (!view.report())
        return;
    const QString file = PrintReport(app, *view.report());
    if (!file.isEmpty())
        view.showNotice(PdfSavedText(file));
}

void unload(AppState &app, ui::report::ReportView &view)
{
    // A later OpenReport may have replaced CurrentReport; that one is not this viewer's to release.
    if (view.report() && app.CurrentReport == view.report())
        app.CurrentReport.reset();
}

} // namespace viewer

frmReportViewer::frmReportViewer(AppState &app, QWidget *parent)
    : ReportViewerBase(app, parent)
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closed by its Close button, Escape or Ctrl+F4, with its frame when it is in the work area.
    m_view->setCloseButtonVisible(true);
    connect(m_view, &ui::report::ReportView::closeRequested, this, [this] { CloseChild(this); });
}

frmReportViewer::~frmReportViewer() = default;

void frmReportViewer::closeEvent(QCloseEvent *event)
{
    viewer::unload(m_app, *m_view);
    QWidget::closeEvent(event);
}

} // namespace shell
