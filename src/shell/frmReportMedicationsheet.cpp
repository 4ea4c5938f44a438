#include "shell/frmReportMedicationsheet.h"

#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmReportViewer.h"
#include "ui/report/ReportView.h"


namespace shell {

frmReportMedicationsheet::frmReportMedicationsheet(AppState &app, QWidget *parent)
    : ReportViewerBase(app, parent)
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    // This viewer's own option: a Close button on its toolbar, since it holds up its caller.
    m_view->setCloseButtonVisible(true);
    connect(m_view, &ui::report::ReportView::closeRequested, this, &QDialog::reject);
}

// Shown only by ShowReport, on its stack: the program-wide values outlive it.
frmReportMedicationsheet::~frmReportMedicationsheet() { viewer::unload(m_app, *m_view); }

void frmReportMedicationsheet::done(int result)
{
    viewer::unload(m_app, *m_view);
    QDialog::done(result);
}

} // namespace shell
