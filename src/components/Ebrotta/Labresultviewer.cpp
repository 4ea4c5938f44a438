/*
 * Finds and shows the laboratory results of one admission's request or charge slip.
 * LabResultsToView checks the query and reads the matching result rows. Show_Results uses those
 * rows only to refuse an empty result. It then opens the report file, fills its parameters from
 * the component's members, renders it on the same connection and prints it when AutoPrint is set,
 * all before the modal viewer opens. The viewer wraps a ReportView: its Print button goes through
 * PrintLabResults, its Close button accepts the dialog, and any notice from the automatic print is
 * shown in the view.
 */
#include "components/Ebrotta/Labresultviewer.h"

#include "db/Database.h"
#include "ui/Ui.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportView.h"
#include "ui/report/ReportsFolder.h"

#include <QDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace Ebrotta {

std::vector<QVariantList> LabResultsToView(db::Database &db, const LabResultQuery &query)
{
    // Each input is trimmed before both the checks and the query, so a value of only spaces counts
    // as not given.
    const QString idNum = query.idNum.trimmed();
    const QString requestNum = query.requestNum.trimmed();
    const QString chargeSlip = query.chargeSlip.trimmed();
    if (idNum.isEmpty())
        throw ViewerError(QStringLiteral("No admission was given to the laboratory result viewer."));
    if (requestNum.isEmpty() && chargeSlip.isEmpty())
        throw ViewerError(QStringLiteral("No laboratory request or charge slip was chosen."));
    // Only the admission's own results: a request or slip of another admission finds nothing.
    const QString filter = requestNum.isEmpty() ? QStringLiteral("R.Reference = ?") : QStringLiteral("R.RequestNum = ?");
    // The request number wins over the charge slip. With both given, only R.RequestNum is matched
    // and the slip is ignored, and the second bound value follows the same choice as filter. For
    // example, requestNum "" and chargeSlip "CS12" give "R.Reference = ?" bound to "CS12". The
    // LEFT JOINs keep a result whose exam, section or normal value has no row, with NULL in those
    // columns.
    db::RowSet rs = db.query(
        QStringLiteral("SELECT R.RequestNum, R.ResultDate, R.LabExamID, E.Description, S.Description, R.Result, "
                       "N.NormalValue, R.Reference FROM LABORATORY..tbLabResult R "
                       "LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID "
                       "LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.LabSectionID = E.LabSectionID "
                       "LEFT JOIN BUILD_FILE..tbCoLabNormalValue N ON N.LabExamID = R.LabExamID "
                       "WHERE R.IDNum = ? AND ") +
            filter + QStringLiteral(" ORDER BY R.ResultDate, R.ResultID"),
        {idNum, requestNum.isEmpty() ? chargeSlip : requestNum});
    // Every row is read at once; Show_Results only tests whether there are any.
    return rs.readAll();
}

namespace {

// The modal viewer: the rendered report, with Print and Close.
class frmLabResultViewer : public QDialog {
public:
    // The dialog takes a shared handle to the already rendered report. The view keeps it, and the
    // Print handler reads it back through m_view->report().
    frmLabResultViewer(components::ComponentEnv &env, std::shared_ptr<ui::report::ReportDocument> report)
        : m_env(env)
    {
        setObjectName(QStringLiteral("frmLabResultViewer"));
        setWindowTitle(QStringLiteral("Laboratory Result"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new ui::report::ReportView(this);
        m_view->setCloseButtonVisible(true);
        m_view->setReport(std::move(report));
        layout->addWidget(m_view);
        // Close accepts the dialog, which ends the exec started in Show_Results.
        connect(m_view, &ui::report::ReportView::closeRequested, this, &QDialog::accept);
        // Only a PDF written by the Print button is announced in the view; a print through the
        // dialog returns "" and shows no notice.
        connect(m_view, &ui::report::ReportView::printRequested, this, [this] {
            const QString file = PrintLabResults(m_env, *m_view->report());
            if (!file.isEmpty())
                m_view->showNotice(ui::report::savedAsText(file));
        });
        resize(1000, 700);
    }

    // Lets Show_Results put the automatic print's notice into the view before the dialog is run.
    ui::report::ReportView &view() { return *m_view; }

    // The Print button: a PDF file in the printer setting's folder when it is set, else the print
    // dialog. Returns the PDF file written, or "".
    static QString PrintLabResults(components::ComponentEnv &env, const ui::report::ReportDocument &report)
    {
        // A non-empty PDF folder setting skips the print dialog entirely; the returned path is
        // what the Print handler announces.
        if (!env.settings.printToPdfFolder.isEmpty())
            return ui::report::printToFolder(report, env.settings.printToPdfFolder);
        QPrinter printer(QPrinter::HighResolution);
        ui::report::preparePrinter(report, printer);
        QPrintDialog dialog(&printer);
        dialog.setObjectName(QStringLiteral("dlgPrint"));
        // The report is painted only when the user accepts; a cancel prints nothing and still
        // returns "".
        if (env.ui.exec(dialog) == QDialog::Accepted)
            ui::report::paint(report, printer);
        return QString();
    }

    // Printed at once: a PDF file in the printer setting's folder when it is set, else the
    // default printer; with none, the results are only shown, to be printed from the viewer
    // once there is a printer. Returns what the viewer tells of it (where the file went), or "".
    static QString PrintAtOnce(components::ComponentEnv &env, const ui::report::ReportDocument &report)
    {
        // Unlike PrintLabResults, this turns the written path into the notice text itself.
        if (!env.settings.printToPdfFolder.isEmpty())
            return ui::report::savedAsText(ui::report::printToFolder(report, env.settings.printToPdfFolder));
        // With no default printer nothing is printed, but the results are still shown, with this
        // text as the notice.
        if (!ui::report::hasDefaultPrinter())
            return QStringLiteral("Not printed: no printer is installed on this workstation.");
        ui::report::printToDefaultPrinter(report);
        return QString();
    }

private:
    components::ComponentEnv &m_env;
    ui::report::ReportView *m_view;
};

} // namespace

void Labresultviewer::Show_Results()
{
    // The connection is checked first because both the search and the report render use it.
    if (!sqlconnection)
        throw ViewerError(QStringLiteral("The laboratory result viewer has no connection."));
    const LabResultQuery query{IDNumber, REQUESTNUM, CSnumber};
    // The rows are read only to make sure there is at least one, since the report reads its own
    // data in render. The message names the request when one is given, else the charge slip,
    // matching the choice LabResultsToView makes.
    if (LabResultsToView(*sqlconnection, query).empty())
        throw ViewerError(REQUESTNUM.trimmed().isEmpty()
                              ? QStringLiteral("No laboratory result was found for charge slip %1.").arg(CSnumber.trimmed())
                              : QStringLiteral("No laboratory result was found for request %1.").arg(REQUESTNUM.trimmed()));
    std::shared_ptr<ui::report::ReportDocument> report;
    QString printed;
    try {
        report = ui::report::ReportDocument::open(
            QDir(ui::report::reportsFolder()).filePath(QString::fromLatin1(ReportFile)));
        // The values are passed by position, so their order is what the report's parameters
        // receive. The first three are trimmed the same way as in the search.
        report->setParameterValues({query.idNum.trimmed(), query.requestNum.trimmed(), query.chargeSlip.trimmed(),
                                    HospitalNumber, Patientname, Age, Sex, RoomNumber, UserID});
        // Rendered with the server's current time rather than the workstation clock.
        report->render(*sqlconnection, sqlconnection->serverNow());
        // Printing happens before the viewer opens, so an automatic print is done before the user
        // sees the results.
        if (AutoPrint)
            printed = frmLabResultViewer::PrintAtOnce(m_env, *report);
    } catch (const db::DbError &e) {
        // Only database errors from opening, rendering or auto-printing are turned into
        // ViewerError; other exceptions pass unchanged.
        throw ViewerError(e.text());
    }
    frmLabResultViewer viewer(m_env, report);
    // printed is "" after a print to the default printer or with AutoPrint off.
    viewer.view().showNotice(printed);
    m_env.ui.exec(viewer);
}

} // namespace Ebrotta
