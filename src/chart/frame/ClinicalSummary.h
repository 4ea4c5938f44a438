#pragma once
// The chart's "&Clinical Summary" tab: the patient's personal information, the list of the
// patient's confinement periods, the formatted summary of one period in the tab's rich-text
// box and the clinical summary report. Created by the chart for itself; it fills the chart's
// Get_ClinicalSummary hook and handles the tab's buttons.

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; struct FailureNotice; }

namespace chart {

class frmFinal;

class ClinicalSummary : public QObject {
    Q_OBJECT
public:
    ClinicalSummary(shell::AppState &app, frmFinal &chart);

    // Loads the personal information and the confinement periods; empties the summary box.
    void Get_ClinicalSummary();
    // Empties the tab of its patient: the list, the summary, the personal information, and
    // Print until a row is clicked. Runs at every opening of the chart and at every load.
    void ClearPatient();
    // A click picks the row's admission number for Print; a double click builds its summary.
    void mshflexClin_Click();
    void mshflexClin_DblClick();
    // 0 Refresh, 1 Print.
    void cmdClinicalOption_Click(int index);
    // 0 View (builds the summary of the list's current row), 1 Exit (the chart's Back).
    void cmdClinical_Click(int index);
    // The profile tab's "View Clinical Summary": the report of the chart's own admission.
    void cmdViewSummary_Click();

    // Builds the summary document of one period in the chart's rtbClinical; the patient
    // component is pointed back at the chart's own admission on every way out.
    void BuildDocument(const QString &admissionNumber, const QString &admitted, const QString &discharged);

    // Text of the heading's centring: 40 blanks less half the text's length (a half rounded
    // to the even neighbour), never fewer than none.
    static int CentringBlanks(const QString &trimmedText);
    // "Male" for "M", "Female" for "F", blank for any other code.
    static QString SexText(const QString &code);

    // The admission number of the row last clicked; Print prints it.
    QString ClinicalAdmissionNumber;

    ui::FlexGrid *mshflexClin = nullptr;
    // Captions (0 to 8, 10) and values (9, 12 to 18); 11 does not exist.
    std::array<QLabel *, 19> lblClinHEad{};
    QLabel *imgClinical = nullptr;
    QPushButton *cmdViewSummary = nullptr;

private:
    void buildControls();
    void printReport(const QString &admissionNumber);
    // The chart's failure notice; the progress meter is hidden first.
    ui::FailureNotice failure() const;

    shell::AppState &m_app;
    frmFinal &m_chart;
};

} // namespace chart
