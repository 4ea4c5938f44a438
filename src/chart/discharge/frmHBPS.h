#pragma once
// The chart patient's discharge order to the Billing department: the order on file with its
// status, the final send, the preliminary save and the revoke of the order.

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class frmHBPS : public QDialog {
    Q_OBJECT
public:
    // Creating the dialog runs its load (a failing read rises to the caller).
    frmHBPS(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // Reads the order on file into the dialog; true when there is one.
    bool LoadDischargeOrder();
    // The status of the order on file as the last load read it ("" without one, " " for none set).
    QString NoticeStatus() const { return m_noticeStatus; }

    void cmdSendFinal_Click();
    void cmdSavePreliminary_Click();
    void cmdRevoke_Click();
    void Timer1_Timer();
    // A click on "Yes" (0) or "No" (1) of "With Operation ?".
    void optWithOperation_Click(int index);

    QDateEdit *dtpOrder, *dtpBill, *dtpOperation;
    QTimeEdit *dtpOrderTime, *dtpOperTime;
    std::array<QRadioButton *, 2> optWithOperation{};
    QPlainTextEdit *txtOperation, *txtMedDiagnosis, *txtMedicalFees, *txtRemarks;
    // The buttons of Command1: "Save As Preliminary Data", the final send, "Cancel".
    enum Command { SavePreliminary = 0, SendFinal = 1, CancelCommand = 2 };
    std::array<QPushButton *, 3> Command1{};
    QPushButton *cmdRevoke;
    QTimer *Timer1;
    QStatusBar *StatusBar1;
    // The six status bar panels (StatusBar1Panel(1) to (6)): each value after its caption.
    enum StatusPanel { UserIdCaption, UserId, BillingDateCaption, BillingDate, NoticeDateCaption, NoticeDate };
    std::array<QLabel *, 6> panels{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Refuses by name a date typed that a picker of the order cannot take.
    bool datesRefused();
    void Form_Load();
    void loadChartPatient();
    // The ranges a picker takes whenever it changes or is left.
    void orderRange();
    void billRange();
    void operationRange();
    void enableOperation(bool on);
    // The send in one transaction with that status letter, approved by that user; false when
    // nothing was sent.
    bool sendNotice(const QString &status, const QString &approvedBy);

    shell::AppState &m_app;
    frmFinal &m_chart;
    QString m_noticeStatus;
    QDate m_admissionDate;
};

} // namespace chart
