/*
 * Turns a double click on the station report list into one report. Column 1 of the clicked row
 * holds a type code, and that code selects a report file, its parameter values and a viewer title.
 * Some types first need a right check, a date prompt or a server procedure call. All of this runs
 * inside ui::guardAction with the chart's failure handling, so a failing database call or report
 * open is reported there instead of escaping the click. Each branch that reaches the end calls
 * shell::OpenReport and then shell::ShowReport. A branch that refuses, is cancelled or meets an
 * unknown code returns without opening anything.
 */
#include "chart/requests/StationReports.h"

#include "chart/frame/frmFinal.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/UserRights.h"
#include "shell/frmReport.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QLineEdit>

#include <optional>

namespace chart {

StationReports::StationReports(frmFinal &chart, ui::FlexGrid &list, shell::AppState &app)
    : QObject(&chart), m_chart(chart), m_list(list), m_app(app)
{
    // The object is parented to the chart, so this connection lasts as long as the chart.
    connect(&list, &ui::FlexGrid::dblClick, this, &StationReports::mshflexReports_DblClick);
}

void StationReports::mshflexReports_DblClick()
{
    // Only body rows count. A row below FixedRows (the header) or at or past Rows() shows nothing.
    const int row = m_list.Row();
    if (row < m_list.FixedRows() || row >= m_list.Rows())
        return;
    // Trimming lets a padded code such as "3 " still match the exact comparisons in
    // ShowStationReport.
    ShowStationReport(m_list.TextMatrix(row, 1).trimmed());
}

void StationReports::ShowStationReport(const QString &type)
{
    // The type is captured by value, so the action does not refer back to the caller's string.
    ui::guardAction(m_app.ui(), chartFailure(), [this, type] {
        const QString department = m_app.DepartmentCode;
        const QString departmentName = m_app.DepartmentName.trimmed();
        // Shows an information box with one OK button. Only the income types use it, when their
        // right check fails.
        auto refuse = [this](const char *text) {
            m_app.ui().message(QString::fromLatin1(text), ui::Buttons::OK, ui::Icon::Information,
                               QStringLiteral("Message"));
        };
        // The date prompt: nothing runs or prints when it was closed without a range.
        auto askDates = [this](const QString &caption) {
            shell::frmReport prompt(m_app, &m_chart);
            // An empty caption keeps the prompt's own title; only types 8 and 9 pass
            // incomeCaption.
            if (!caption.isEmpty())
                prompt.setWindowTitle(caption);
            m_app.ui().exec(prompt);
            return prompt.dates();
        };
        const QString incomeCaption = QStringLiteral("Enter Report Date for Income Report");

        // Each accepted branch fills these three values. groupTree is passed to ShowReport and is
        // set only by type 3.
        QString file, title;
        QVariantList values;
        bool groupTree = false;
        // The diet list needs no query. Its last value is a heading built from the trimmed
        // department name: a department named ICU gives "ICU - Diet List".
        if (type == QLatin1String("0")) {
            file = QStringLiteral("Diet_List.Rpt");
            values = {m_app.SelectedHospNum.trimmed(), m_app.HospitalAddress.trimmed(), department,
                      departmentName + QStringLiteral(" - Diet List")};
            title = QStringLiteral("Diet List");
        } else if (type == QLatin1String("1")) {
            // The day comes from the server's date, not the workstation clock. The procedure takes
            // it year first (yyyy/MM/dd), while the report parameter is month first (MM/dd/yyyy).
            const QDate day = m_app.GetServerDate().date();
            // Called for its effect before the report opens; the returned row set is not read.
            m_app.db().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
                            {day.toString(QStringLiteral("yyyy/MM/dd")), department.trimmed()});
            file = QStringLiteral("CensusByStation_VDN.rpt");
            values = {day.toString(QStringLiteral("MM/dd/yyyy"))};
            title = QStringLiteral("Census Report by Station");
        } else if (type == QLatin1String("2")) {
            const QDate day = m_app.GetServerDate().date();
            // The argument order is the reverse of type 1, with the department first, and this
            // procedure takes the day month first.
            m_app.db().call(QStringLiteral("STATION..Nurse_dischargeList"),
                            {department.trimmed(), day.toString(QStringLiteral("MM/dd/yyyy"))});
            file = QStringLiteral("NurseDischargeReport.rpt");
            values = {departmentName, m_app.HospitalName.trimmed(), m_app.HospitalAddress.trimmed()};
            title = QStringLiteral("Discharged List");
        } else if (type == QLatin1String("3")) {
            // Type 3 asks for a range under the prompt's default title. The values carry the
            // department, the range and the untrimmed department name.
            const auto dates = askDates(QString());
            if (!dates)
                return;
            file = QStringLiteral("List_Of_Proccess_Request_AllPatient.rpt");
            values = {department, dates->from, dates->to, m_app.DepartmentName};
            title = QStringLiteral("List of Request and Orders");
            groupTree = true;
        } else if (type == QLatin1String("4") || type == QLatin1String("5")) {
            // Types 4 and 5 share one parameter list: the show-amount flag and the chart's own
            // admission number from txtId. Both leave the title empty.
            file = type == QLatin1String("4") ? QStringLiteral("Posted Medicines.RPT") : QStringLiteral("Posted Supplies.RPT");
            values = {m_app.IsShowAmount, m_chart.txtId->text()};
        } else if (type == QLatin1String("6")) {
            file = QStringLiteral("List_Of_Proccess_Request_New.rpt");
            // Uses the chart's admission from txtId, not the program-wide selected hospital
            // number.
            values = {m_chart.txtId->text(), department};
            title = QStringLiteral("List of Processed Request");
        } else if (type == QLatin1String("7")) {
            file = QStringLiteral("PatientDischargeNoticeStatus.RPT");
            values = {department};
            title = QStringLiteral("Patient Discharge Notice Status");
        } else if (type == QLatin1String("8") || type == QLatin1String("9")) {
            const bool detailed = type == QLatin1String("8");
            // Right "18" guards the detailed report and "21" the summary. The check comes before
            // the date prompt, so a refused user is never asked for dates.
            if (!shell::HasUserRight(m_app, detailed ? QStringLiteral("18") : QStringLiteral("21"))) {
                refuse(detailed ? "Sorry, you don't have access right to view Detailed Income Report!"
                                : "Sorry you don't have access right to view Summary Income Report!");
                return;
            }
            // Both income reports use incomeCaption as the prompt title.
            const auto dates = askDates(incomeCaption);
            if (!dates)
                return;
            // The main window's income menu passes the same files the same values, in this order.
            file = detailed ? QStringLiteral("Nurse_Station_Income_Detailed.RPT")
                            : QStringLiteral("Nurse_Station_Income_Summary.RPT");
            values = {dates->from, dates->to, department, m_app.IsShowAmount};
            title = detailed ? QStringLiteral("Income Report (Detailed)") : QStringLiteral("Income Report (Summary)");
        } else {
            // Any code outside "0" to "9" returns before a report is opened.
            return;
        }
        // OpenReport must run before ShowReport, which shows the report just opened under the
        // branch's title.
        shell::OpenReport(m_app, shell::ReportPath(file), values);
        shell::ShowReport(m_app, groupTree, title, false, false);
    });
}

} // namespace chart
