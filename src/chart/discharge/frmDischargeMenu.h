#pragma once
// The chart patient's discharge (date, time, result and disposition, recorded by the patient
// master) and room transfer (to a room the patient master accepts, then the chart reloads).

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QTimer;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class frmDischargeMenu : public QDialog {
    Q_OBJECT
public:
    // Creating the dialog runs its load (a failing read rises to the caller).
    frmDischargeMenu(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // True when the discharge date lies from the admission date to the server date (calendar dates).
    bool IsValidDischargeDate(const QDate &discharge) const;
    // The new-room check: true when the patient master accepts the room in txtNewRoom, which then
    // shows the room and its station; false leaves the focus in the box, without a message.
    bool ValidateNewRoom();

    void cmdSaveDischarge_Click();
    void cmdSaveNewRoom_Click();
    void optResults_Click(int index);
    void optDisposition_Click(int index);
    void Timer2_Timer();

    // The codes the last discharge sent (kept while no option is chosen); the rate of the last
    // room the check accepted.
    QString DischargeResult() const { return m_result; }
    QString DischargeDisposition() const { return m_disposition; }
    double NewRoomRate() const { return m_newRoomRate; }

    QTabWidget *SSTab1;
    QLineEdit *txtADMDate, *txtADMTime;
    // dtpDCR(0), the discharge date, and dtpDCR(1), the discharge time.
    QDateEdit *dtpDCR0;
    QTimeEdit *dtpDCR1;
    std::array<QRadioButton *, 5> optResults{};
    std::array<QRadioButton *, 6> optDisposition{};
    // The buttons of cmdOptions ("Save Discharge", "Cancel") and of cmdTransfer ("Save New
    // Room", "Cancel").
    enum Button { SaveButton = 0, CancelButton = 1 };
    std::array<QPushButton *, 2> cmdOptions{};
    QLineEdit *txtOldRoom, *txtOldStation, *txtNewRoom, *txtNewStation, *txtTimeTransfer;
    QTimeEdit *dtpTimeTransfer;
    std::array<QPushButton *, 2> cmdTransfer{};
    QTimer *Timer2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void setOption(QRadioButton *option, bool on);
    void dischargeFailed(const QString &reason);

    shell::AppState &m_app;
    frmFinal &m_chart;
    QDate m_admissionDate;
    QString m_result, m_disposition;
    double m_newRoomRate = 0;
    // The room text the check last accepted.
    QString m_acceptedRoom;
};

} // namespace chart
