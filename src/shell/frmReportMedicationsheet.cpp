#include "shell/frmReportMedicationsheet.h"

#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmReportViewer.h"
#include "ui/report/ReportView.h"

#include <QVBoxLayout>

namespace shell {

frmReportMedicationsheet::frmReportMedicationsheet(AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_view(new ui::report::ReportView(this))
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(900, 650);
    // This viewer's own option: a Close button on its toolbar, since it holds up its caller.
    m_view->setCloseButtonVisible(true);
    connect(m_view, &ui::report::ReportView::closeRequested, this, &QDialog::reject);
    connect(m_view, &ui::report::ReportView::printRequested, this, [this] {
        if (m_view->report())
            PrintReport(m_app, *m_view->report());
    });
}

// Shown only by ShowReport, on its stack: the program-wide values outlive it.
frmReportMedicationsheet::~frmReportMedicationsheet() { viewer::unload(m_app, *m_view); }

void frmReportMedicationsheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmReportMedicationsheet::Form_Load() { viewer::load(m_app, *m_view, m_showGroupTree, m_directPrint); }

void frmReportMedicationsheet::done(int result)
{
    viewer::unload(m_app, *m_view);
    QDialog::done(result);
}

} // namespace shell
