#pragma once
// Sub-tab 4 "Heart Station" of the chart's results: the admission's heart station examinations
// and packages, the clicked one's values, its reports by form letter (every examination's for
// a package), and the ECG and pulmonary report rows of a double click.

#include <QObject>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

class HeartResultsTab : public QObject {
    Q_OBJECT
public:
    HeartResultsTab(frmFinal &chart, shell::AppState &app);

    void Get_HeartResults();
    void mshflexHeart_Click();
    void mshflexHeart_DblClick();
    // 0 Exit, 1 Refresh, 2 View.
    void cmdExitResultE_Click(int index);
    void PrintHeartPackageResults(const QString &idNum, const QString &requestNum);
    void ClearPatient();

    QGroupBox *fraHeart;
    // 0 to 5 the captions, 6 to 11 the value boxes beside them.
    std::array<QLabel *, 12> lblHEart{};
    ui::FlexGrid *mshflexHeart;
    std::array<QPushButton *, 3> cmdExitResultE{};

private:
    void layOutList();
    void printLetter(const QString &letter, const QString &requestNum, bool fromPackage);

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
