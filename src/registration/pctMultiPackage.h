#pragma once
// The case picker: the cases (package and reference number) of the selected admission's
// active department charges, and the NHI census charging print of the picked case. The panel
// keeps the hospital and admission numbers it was filled for, so a patient selected in the
// list behind it meanwhile cannot be printed with another patient's case.

#include <QFrame>
#include <QString>

class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace registration {

class pctMultiPackage : public QFrame {
    Q_OBJECT
public:
    pctMultiPackage(shell::AppState &app, QWidget *parent);

    // Shows the panel with the cases of the selected patient's admission.
    void ShowMultiPackageSelection();
    // Prints the census charging report for the case in the grid's current row.
    void Select();

    // The numbers the list was filled for.
    QString hospNum() const { return m_hospNum; }
    QString idNum() const { return m_idNum; }

    ui::FlexGrid *mshMultiPackage;
    QPushButton *cmdSelect;
    QPushButton *cmdClose;

private:
    shell::AppState &m_app;
    QString m_hospNum, m_idNum;
};

// The census charging report and its seven sub-reports for one case, through the report
// runner, in the modeless viewer (the modal one when `modalViewer`, which returns when it is
// closed). Errors rise to the caller.
void PrintNHICensusCharging(shell::AppState &app, const QString &idNum, const QString &hospNum, const QString &refNum,
                            bool modalViewer = false);

} // namespace registration
