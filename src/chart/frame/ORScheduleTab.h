#pragma once
// Tab 7 of the chart: the operating rooms' day schedule and the request for an operation
// schedule for the chart patient. Its rooms, day layout and appointments are reloaded and the
// request entry reset at every patient load.

#include <QObject>
#include <QString>

#include <array>

class QComboBox;
class QDate;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class Schedule; }

namespace chart {

class frmFinal;

class ORScheduleTab : public QObject {
    Q_OBJECT
public:
    ORScheduleTab(frmFinal &chart, shell::AppState &app);

    void LoadORRooms();
    void LoadORDaySchedule();
    void ResetScheduleRequest();
    void MonthView1_DateClick(const QDate &date);
    void cmdSaveSchedule_Click(int index);
    void cmdProcedure_Click();
    // Surgeon (1) or anesthesiologist (2) search; true when a doctor was picked.
    bool searchDoctor(std::array<QLineEdit *, 2> &boxes);
    void Schedule1_AppointmentEvent(bool *handled);

    ui::Schedule *Schedule1;
    QFrame *pictSchedule;
    QLineEdit *txtScheduleRoom2;
    // The boxes of txtDuration (0 and 1 do not exist; 4, the details, is txtDuration4).
    enum DurationBox { StartTimeBox = 2, LengthBox = 3, DateBox = 5 };
    std::array<QLineEdit *, 6> txtDuration{};
    QPlainTextEdit *txtDuration4;
    QGroupBox *fraSchedule;
    QDateEdit *dtpSchedule0;
    QComboBox *cboStartTime;
    std::array<QLineEdit *, 2> txtOperation{}, txtSurgeon{}, txtAnesthesiologist{};
    QPushButton *cmdProcedure, *Command1, *Command2;
    QPlainTextEdit *txtScheduleRemarks;
    std::array<QPushButton *, 3> cmdSaveSchedule{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
