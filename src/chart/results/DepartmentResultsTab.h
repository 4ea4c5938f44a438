#pragma once
// Sub-tabs 5 to 8 of the chart's results tab: the rehabilitation medicine, nuclear medicine,
// pulmonary and neurology results of the chart's admission. The chart's load hides them; each
// list loads on the first visit of its sub-tab after a patient is opened, and again on Refresh.
// The neurology sub-tab opens the written report of the clicked examination.

#include "chart/results/DepartmentResults.h"

#include <QObject>

#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

class DepartmentResultsTab : public QObject {
    Q_OBJECT
public:
    DepartmentResultsTab(frmFinal &chart, shell::AppState &app);

    void Get_PTResults();
    void Get_NuclearResults();
    void Get_PulmoResults();
    void Get_NeuroResults();
    void mshflexPT_Click();
    // The nuclear and pulmonary lists: the clicked result's values and interpretation.
    void ReadingList_Click(Department department);
    void mshflexNeuro_Click();
    void cmdNuclear_Click(int index);
    void cmdPulmo_Click(int index);
    // 0 Refresh, 1 View (the clicked examination's report), 2 Exit.
    void cmdNeuro_Click(int index);
    // At every opening of the chart: nothing of the previous patient's results stays.
    void ClearPatient();

    ui::FlexGrid *mshflexPT, *mshflexNuclear, *mshflexPulmo, *mshflexNeuro;
    std::array<QTextEdit *, 3> txtPT{};
    std::array<QLabel *, 10> lblNuclearInfo{}, lblPulmoInfo{};
    QTextEdit *txtNucInterp, *txtPulmoInterpretation;
    std::array<QPushButton *, 2> cmdNuclear{}, cmdPulmo{};
    std::array<QPushButton *, 3> cmdNeuro{};

private:
    struct Reading {
        ui::FlexGrid *grid;
        std::array<QLabel *, 10> *info;
        QTextEdit *interp;
    };
    Reading reading(Department department);
    void buildPT(QWidget *page);
    void buildReading(Department department, QWidget *page);
    void buildNeuro(QWidget *page);
    // Lays the list out empty (its columns, one empty data row), then shows the rows read.
    void load(Department department);
    void clearReading(Department department);
    void viewNeuroReport();

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
