#pragma once
// Tab 2 of the chart: the results other departments returned for the chart's admission, one
// sub-tab of tabSSTab2 per department. Each list loads on the first visit of its sub-tab after
// a patient is opened (the load-once flags) and again on Refresh. The radiology sub-tabs show
// the clicked result and print it; sub-tabs 3 and 4 are LabResultsTab's and HeartResultsTab's,
// sub-tabs 5 to 8 DepartmentResultsTab's.

#include "chart/results/RadiologyResults.h"

#include <QObject>

#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class DepartmentResultsTab;
class HeartResultsTab;
class LabResultsTab;
class frmFinal;

class ResultsTab : public QObject {
    Q_OBJECT
public:
    ResultsTab(frmFinal &chart, shell::AppState &app);

    // The sub-tab switch: loads the list of the selected sub-tab when its flag is set, then
    // clears the flag. Sub-tab 0 is loaded by the entry into the results tab only.
    void tabSSTab2_Click();
    void Get_XrayResults();
    void Get_UltrasoundResults();
    void Get_CTResults();
    // A click on a radiology list: the result's values and interpretation, View enabled.
    void RadiologyList_Click(RadiologyKind kind);
    // The button arrays: 0 Refresh, 1 Exit, 2 View.
    void RadiologyButton_Click(RadiologyKind kind, int index);
    // At every opening of the chart: nothing of the previous patient's results stays.
    void ClearPatient();

    ui::FlexGrid *mshflexXray, *mshflexUltra, *mshflexCT;
    QTextEdit *txtXrayInterp, *txtUltraInterp, *txtCTInterp;
    std::array<QLabel *, 36> lblXrayInfo{};
    std::array<QPushButton *, 3> cmdResultX{}, cmdResultU{}, cmdCtexit{};
    // Sub-tabs 5 to 8, hidden by the chart's load.
    DepartmentResultsTab *departments = nullptr;
    // Sub-tab 3.
    LabResultsTab *laboratory = nullptr;
    // Sub-tab 4.
    HeartResultsTab *heart = nullptr;

private:
    struct Radiology {
        ui::FlexGrid *grid;
        QTextEdit *interp;
        std::array<QPushButton *, 3> *buttons;
        // Value boxes: request number, request date, result date, examination, films, doctor.
        std::array<int, 6> boxes;
    };
    Radiology radiology(RadiologyKind kind);
    void buildRadiology(RadiologyKind kind, QWidget *page, const std::array<int, 6> &captions,
                        const std::array<int, 6> &boxes, const char *doctorCaption, const char *gridName,
                        const char *interpName, const char *buttonArray, const char *exitCaption);
    void loadRadiology(RadiologyKind kind);
    void printRadiology(RadiologyKind kind);

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
