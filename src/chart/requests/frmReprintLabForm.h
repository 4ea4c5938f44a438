#pragma once
// "List of Posted Laboratory Exams": the chart admission's laboratory examinations the
// department requested and the laboratory charged, one row each with its charge slip. "Reprint"
// (enabled by the first click on the list) stages the laboratory request form of the current
// row's slip again for the logged-in employee and prints it at once, without a viewer; the
// window stays open for another slip. With no posted examination the list shows one empty row
// and stays disabled.
//
// Opened modally over the chart by its action button "Reprint Req. Form", which the chart keeps
// hidden.

#include "chart/requests/RequestSend.h"

#include <QDialog>
#include <QString>

#include <array>

class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

// How a slip's form is printed: its report file, the title, at once or in the viewer.
struct LabSlipPrint {
    QString reportFile;
    QString title;
    bool directPrint = false;
};
// Stages the laboratory request form of the slip again for the chart patient (the chart's own
// admission, account, attending doctor and room) and prints it as `print` says, with the
// transplant and dialysis texts of the slip's first row (of the chart patient's own record for a
// code the form cannot name). Nothing is staged or printed when the
// slip has no posted examination. Failures rise to the caller; the staging then has rolled back.
void ReprintLabSlip(shell::AppState &app, frmFinal &chart, const QString &slip, const LabSlipPrint &print);
// Prints a staged laboratory request form for the chart's patient as `print` says: `patient`
// brings the doctor's name, the employee, the reference number and the transplant and dialysis
// texts; the chart's patient boxes, the hospital's address and phone and the room's
// accommodation fill the rest; `last` is the last staged row's stat and section.
void PrintChartLabForm(shell::AppState &app, frmFinal &chart, LabFormPatient patient, const LabFormLast &last,
                       const LabSlipPrint &print);

class frmReprintLabForm : public QDialog {
    Q_OBJECT
public:
    // Reads the list; a failing read raises db::DbError.
    frmReprintLabForm(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // Shows the window modally over the chart; a failing list is told and shows nothing.
    static void Show(shell::AppState &app, frmFinal &chart);

    // Fills the list with the admission's posted examinations (one empty, disabled row when none).
    void Form_Load();
    // A click on the list: "Reprint" is enabled from then on.
    void mshflexLabList_Click();
    // 0 "Reprint", 1 "Exit".
    void cmdOption_Click(int index);
    // The current row's slip staged again and printed.
    void ReprintSelectedLabSlip();

    enum Column { ColCode = 1, ColDescription, ColSlip, ColChargeDate, ColSection, ColType, ColSpecimen,
                  ColDialysis, ColTransplant, ColRequestNum, ColNurse, ColChargeNurse, ColumnCount };

    ui::FlexGrid *mshflexLabList;
    std::array<QPushButton *, 2> cmdOption{};

private:
    shell::AppState &m_app;
    frmFinal &m_chart;
};

} // namespace chart
