#pragma once
// Tab 3 of the chart: one vital signs reading at a time for the chart's admission, the readings
// already stored, and their printout.

#include <QObject>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

class VitalSignsTab : public QObject {
    Q_OBJECT
public:
    VitalSignsTab(frmFinal &chart, shell::AppState &app);

    // Reloads the readings and empties the entry boxes.
    void Get_VitalSigns();
    // At every opening of the chart: the previous patient's readings and typed entry go.
    void ClearPatient();
    void cmdSaveVitalSign_Click();
    void cmdPrintVitalSigns_Click();
    void cmdVitalExit_Click(int index);

    ui::FlexGrid *mshflexProcessed3;
    QGroupBox *frame5;
    std::array<QLineEdit *, 2> txtBloodPressure{};
    QLineEdit *txtTemperature, *txtRespiratoryrate, *txtPulserate;
    QPushButton *cmdPrintVitalSigns, *cmdSaveVitalSign;
    std::array<QPushButton *, 2> cmdVitalExit{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter in an entry box; true when the key is consumed.
    bool enterPressed(QLineEdit *box);
    bool confirmEntry();

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
