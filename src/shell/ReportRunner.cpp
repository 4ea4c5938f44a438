/*
 * Opens, parameterises, renders, then shows or prints reports through the single
 * AppState::CurrentReport slot. OpenReport fills the slot; OpenSubreport and ShowReport need it
 * filled and throw ReportError otherwise. ShowReport renders the report before choosing between
 * direct printing, the modal viewer and the modeless one. PrintReport serves the viewers and
 * writes a PDF file instead of printing when the printer setting names a folder.
 */
#include "shell/ReportRunner.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/frmReportMedicationsheet.h"
#include "shell/frmReportViewer.h"
#include "ui/Ui.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

namespace shell {

using ui::report::ReportDocument;
using ui::report::ReportError;

QString ReportsFolder() { return ui::report::reportsFolder(); }

QString ReportPath(const QString &fileName) { return QDir(ReportsFolder()).filePath(fileName); }

void OpenReport(AppState &app, const QString &reportPath, const QVariantList &params)
{
    std::shared_ptr<ReportDocument> report = ReportDocument::open(reportPath);
    report->HospitalName = app.HospitalName;
    report->HospitalAddress = app.HospitalAddress;
    report->setParameterValues(params);
    // Replaces any report already in the slot, so a report opened but never shown is dropped from
    // it here.
    app.CurrentReport = std::move(report);
}

void OpenSubreport(AppState &app, const QString &subreportName, const QVariantList &params)
{
    if (!app.CurrentReport)
        throw ReportError(QStringLiteral("No report is open."));
    app.CurrentReport->subreport(subreportName).setParameterValues(params);
}

QWidget *ShowReport(AppState &app, bool showGroupTree, const QString &caption, bool directPrint, bool secondViewer)
{
    if (!app.CurrentReport)
        throw ReportError(QStringLiteral("No report is open."));
    // Rendered with the server's current time, before any branch, so every path prints or shows
    // filled data.
    app.CurrentReport->render(app.db(), app.db().serverNow());

    if (directPrint) {
        // Moved out so the slot is empty afterwards and this branch holds the report only until it
        // ends.
        std::shared_ptr<ReportDocument> report = std::move(app.CurrentReport);
        if (!app.settings().printToPdfFolder.isEmpty()) {
            const QString file = ui::report::printToFolder(*report, app.settings().printToPdfFolder);
            if (auto *main = app.MdiArea ? qobject_cast<QMainWindow *>(app.MdiArea->window()) : nullptr)
                main->statusBar()->showMessage(PdfSavedText(file), 20000);
        } else
            ui::report::printToDefaultPrinter(*report);
        return nullptr;
    }
    if (secondViewer) {
        // Lives on the stack: exec blocks until the user closes it, and the report stays in
        // CurrentReport for the viewer to load.
        frmReportMedicationsheet viewer(app, app.MdiArea ? app.MdiArea->window() : nullptr);
        viewer.setShowGroupTree(showGroupTree);
        viewer.setWindowTitle(caption);
        viewer.setDirectPrint(false);
        app.ui().exec(viewer);
        return nullptr;
    }
    auto *viewer = new frmReportViewer(app);
    viewer->setShowGroupTree(showGroupTree);
    viewer->setWindowTitle(caption);
    viewer->setDirectPrint(false);
    // In front with the focus, above the dialog it was opened from, if any; closing it goes back
    // to the window it was opened from.
    if (QWidget *over = WindowInFront(app))
        ShowAbove(app, viewer, over);
    else if (app.MdiArea)
        ShowChild(app, viewer);
    else
        viewer->showMaximized();
    return viewer;
}

QString PrintReport(AppState &app, const ReportDocument &report)
{
    if (!app.settings().printToPdfFolder.isEmpty())
        return ui::report::printToFolder(report, app.settings().printToPdfFolder);
    // Prepared before the dialog opens so the dialog starts from what preparePrinter set for this
    // report.
    QPrinter printer(QPrinter::HighResolution);
    ui::report::preparePrinter(report, printer);
    QPrintDialog dialog(&printer);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (app.ui().exec(dialog) == QDialog::Accepted)
        ui::report::paint(report, printer);
    return QString();
}

QString PdfSavedText(const QString &file) { return ui::report::savedAsText(file); }

} // namespace shell
