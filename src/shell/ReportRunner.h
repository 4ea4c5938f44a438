#pragma once
// The report runner every printing window uses, in this order: OpenReport, OpenSubreport for
// each sub-report, ShowReport. Errors of all three rise to the caller.

#include <QString>
#include <QVariantList>

class QWidget;

namespace ui::report { class ReportDocument; }

namespace shell {

class AppState;

// The reports folder: CORVANE_REPORTS_DIR when set (tests point it at the source folder),
// else "Reports" beside the program.
QString ReportsFolder();
// The full path callers hand to OpenReport for a report file name ("NHICensusCharging.rpt").
QString ReportPath(const QString &fileName);

// Opens the report file as CurrentReport, gives it the hospital name and address for its
// heading and its parameters the values in order: parameters beyond the list get no value,
// values beyond the parameters are not used. The report reads through the program's open
// connection; no log-on or password is handed to it. Raises ui::report::ReportError.
void OpenReport(AppState &app, const QString &reportPath, const QVariantList &params);

// Gives the named sub-report of CurrentReport its parameter values in the same way.
// Raises ui::report::ReportError when there is no open report or no sub-report of that name.
void OpenSubreport(AppState &app, const QString &subreportName, const QVariantList &params);

// Runs CurrentReport's queries and either prints it at once (directPrint: on the default
// printer, or as a PDF file in the printer setting's folder, told on the main window's status
// bar; CurrentReport is released), or
// shows it in a new viewer under the caption: the modal frmReportMedicationsheet when
// secondViewer is true (returns when it is closed), else the modeless frmReportViewer, in the
// main window when there is one, or above the dialog in front of it that the report is opened
// from (modal over a modal one). Returns the modeless viewer, null otherwise.
QWidget *ShowReport(AppState &app, bool showGroupTree, const QString &caption, bool directPrint, bool secondViewer);

// The viewers' Print: a PDF file in the printer setting's folder when it is set, else the
// print dialog (through the Ui service) and the chosen printer. Returns the PDF file written,
// or an empty text when the report went to a printer or the dialog was cancelled.
QString PrintReport(AppState &app, const ui::report::ReportDocument &report);

// The line that tells the user where a report's PDF file went.
QString PdfSavedText(const QString &file);

} // namespace shell
