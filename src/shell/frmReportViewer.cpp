#include "shell/frmReportViewer.h"

#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace shell {

namespace viewer {

void load(AppState &app, ui::report::ReportView &view, bool showGroupTree, bool directPrint)
{
    view.setReport(app.CurrentReport);
    view.setGroupTreeVisible(showGroupTree);
    if (directPrint) {
        if (view.report())
            PrintReport(app, *view.report());
    } else {
        view.setZoomPercent(125);
        view.scrollToTop();
    }
}

void unload(AppState &app, ui::report::ReportView &view)
{
    // A later OpenReport may have replaced CurrentReport; that one is not this viewer's to release.
    if (view.report() && app.CurrentReport == view.report())
        app.CurrentReport.reset();
}

} // namespace viewer

frmReportViewer::frmReportViewer(AppState &app, QWidget *parent)
    : QWidget(parent), m_app(app), m_view(new ui::report::ReportView(this))
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(900, 650);
    connect(m_view, &ui::report::ReportView::printRequested, this, [this] {
        if (m_view->report())
            PrintReport(m_app, *m_view->report());
    });
}

frmReportViewer::~frmReportViewer() = default;

void frmReportViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmReportViewer::Form_Load() { viewer::load(m_app, *m_view, m_showGroupTree, m_directPrint); }

void frmReportViewer::closeEvent(QCloseEvent *event)
{
    viewer::unload(m_app, *m_view);
    QWidget::closeEvent(event);
}

} // namespace shell
