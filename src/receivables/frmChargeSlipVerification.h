#pragma once
// "Charge Slip Sequence Number": shows the number the next charge slip will take and lets the
// user set it. Saving sets the counter to the first number at or above the one typed whose
// slip reference is free, testing and writing in one step (charging::SetNextChargeSlipNumber),
// and says which number that is. Opened modally by the main window's hidden "Charge Slip
// Setting" (installReceivableWindows); its opener reads nothing back.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace shell { class AppState; }

namespace receivables {

class frmChargeSlipVerification : public QDialog {
    Q_OBJECT
public:
    explicit frmChargeSlipVerification(shell::AppState &app, QWidget *parent = nullptr);
    ~frmChargeSlipVerification() override;

    // ---- events, also called by tests
    // Each activation: the counter's number into the box, the department into the station
    // labels, the station search enabled for a user of station "ALL".
    void Form_Activate();
    // The box read as a whole number (its leading number; none reads as 0) stored as the next
    // number, moved up past every number whose reference is in use; the number is shown back.
    // False when there is no counter row to store it in (the user is told).
    bool SaveNextChargeSlip();
    // lblExit(1) "Save": saves, then closes; lblExit(0) "Exit": closes without writing.
    void lblExit_Click(int index);
    // imgLegend(1): closes without writing.
    void imgLegend_Click();
    // imgSearch: a station picked from the code search's station list, then the number saved.
    void imgSearch_Click();

    // ---- controls
    QFrame *Image1;
    QLabel *lblheading, *imgLegend;
    std::array<QLabel *, 2> lblInfo{};
    QLineEdit *txtChargeSlip;
    std::array<QLabel *, 2> lblStation{};
    std::array<QFrame *, 3> Shape1{};
    QLabel *imgSearch;
    QFrame *Line1;
    std::array<QFrame *, 2> imgOption{};
    std::array<QLabel *, 2> lblExit{};

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The number box's keys: true when the key was taken (it saved).
    bool NumberBoxKey(QKeyEvent *key);
    void ReadCounter();
    // The button faces: "Yellow" under the pointer, "Blue" otherwise (-1: neither).
    void highlightOption(int index);

    shell::AppState &m_app;
};

} // namespace receivables
