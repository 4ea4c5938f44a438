#pragma once
// Sub-tab 3 "&Laboratory" of the chart's results: the admission's laboratory results, one row
// per result coloured by section, and the same results day by day in the tabular grid (with an
// examination's graph report). Loads on the first visit after a patient is opened and on
// Refresh.

#include "chart/results/LabTabularFormat.h"

#include <QColor>
#include <QObject>

#include <array>
#include <optional>

class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

// The background of a list row of the section (compared trimmed, letter case counting); none
// for a section not coloured.
std::optional<QColor> LabSectionColor(const QString &sectionName);

class LabResultsTab : public QObject {
    Q_OBJECT
public:
    LabResultsTab(frmFinal &chart, shell::AppState &app);

    void Get_LabResults();
    // A click on the list remembers the row's charge slip and enables both viewer buttons.
    void mshflexLab_Click();
    // 0 "View Result Per Exam": the clicked row's request; 1 "View Result Per ChargeSlip": the
    // whole charge slip. The viewer's error is shown as its description, titled "Warning".
    void cmdLabView_Click(int index);
    // Switches between the list and the tabular grid.
    void cmdTabular_Click();
    // A click on an examination with a normal value offers its graph report.
    void mshflexLabTabular_Click();
    // 0 Exit, 1 Refresh.
    void cmdExitResultL_Click(int index);
    // At every opening of the chart: nothing of the previous patient's results stays.
    void ClearPatient();

    ui::FlexGrid *mshflexLab, *mshflexLabTabular;
    QPushButton *cmdTabular;
    std::array<QPushButton *, 2> cmdExitResultL{}, cmdLabView{};
    // The trimmed charge slip of the last clicked list row.
    QString SelectedLabChargeSlip;
    clsLabTabularFormat LabTabularFormat;

private:
    void layOutList();

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
