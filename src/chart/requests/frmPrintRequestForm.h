#pragma once
// "Printing of Request Form": tells the user the laboratory request form is on its way to the
// printer. "OK" closes it; "REPRINT" stages the form of the last send's laboratory reference
// again for the chart patient, shows it in the report viewer and closes. It has no close box:
// the two buttons are the only ways out.
//
// Shown modally over the chart while the chart and the program-wide reference number still
// describe the laboratory request of the last send; nothing in the program opens it yet.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class frmPrintRequestForm : public QDialog {
    Q_OBJECT
public:
    frmPrintRequestForm(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // Shows the dialog modally over the chart.
    static void Show(shell::AppState &app, frmFinal &chart);

    // 0 "OK", 1 "REPRINT".
    void cmdOption_Click(int index);
    // The last send's laboratory form staged again and shown in the viewer.
    void ReprintLastLabRequest();

    std::array<QLabel *, 4> lblMessage{};
    QLabel *imgPrinter;
    std::array<QPushButton *, 2> cmdOption{};

    void reject() override; // Escape does not close it

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    shell::AppState &m_app;
    frmFinal &m_chart;
};

} // namespace chart
