#pragma once
// The remarks dialog "Remarks Entry" every requested examination passes through: routine or
// stat, remarks, a reason of procedure, the specimen of a laboratory examination, the morning
// pick-up and, for an x-ray, the portable machine. Enter is its only way out; it leaves the
// answers in the program-wide values of the same names and stores the chart patient's own
// transplant and dialysis codes (read from its admission, never from the program-wide values
// another chart may have moved) on that admission. Typing starts in the remarks, and the Enter
// key presses Enter from any control but the physiatrist box.

#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestSend.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace requests {

class frmRemarks : public QDialog {
    Q_OBJECT
public:
    // Sets the dialog up for the examination: the specimen line enabled (then disabled when the
    // request says so), the remarks and morning pick-up cleared, the chart patient's own
    // transplant and dialysis texts carried; a laboratory examination's specimen chosen when it has one (or
    // "None"), its list offered when it has several, and its routine/stat rule applied. Any
    // other department's examination has no specimen ("0"). Errors of the look-ups rise.
    frmRemarks(shell::AppState &app, const QString &chartIdNum, const chart::RemarksRequest &request,
               QWidget *parent = nullptr);

    // Shows the dialog for the chart's patient; its answers, or nothing when its Enter failed.
    // `physiatrist` is the code kept from one use to the next.
    static std::optional<chart::RemarksAnswers> Ask(shell::AppState &app, chart::frmFinal &chart,
                                                    const chart::RemarksRequest &request, QString &physiatrist);

    QString ExamID;
    QString DeptID;
    // The answers of the last accepted Enter.
    const chart::RemarksAnswers &answers() const { return m_answers; }

    // Enter: the reason (client site "ZVN", departments MI, CT, US and XR) and the specimen
    // ("LB") are required; then the answers are kept and the patient's codes stored.
    void Command1_Click();
    // Offers the laboratory examination's specimens when it has several; hides the list otherwise.
    void OpenSpecimenList();
    // A specimen picked in the list.
    void mshflexSpecimen_Click();
    // "In AM Pick UP" ticked or unticked by the user.
    void chkAMPickUp_Click();
    // The physiatrist's pick list of the code search; a pick is kept and shown.
    void cmdPhysiatrist_Click();
    // Looks the kept physiatrist up again: shows the name, or says "Doctor code does not
    // exist!" and keeps the focus in the box. False when refused.
    bool txtPhysiatrist_Validate();
    // The physiatrist code last picked; kept for the dialog's next use, never an answer.
    QString physiatristCode() const { return *m_physiatrist; }
    // Keeps the physiatrist code in `kept` instead, which outlives this use of the dialog.
    void keepPhysiatristIn(QString &kept) { m_physiatrist = &kept; }

    std::array<QRadioButton *, 2> Option1{}; // Routine, Stat
    QCheckBox *chkAMPickUp;
    QFrame *fraSpecimen;
    std::array<QLabel *, 2> lblSpecimen{};   // caption, the chosen specimen
    QPushButton *cmdSpecimen;
    // Physical therapy only, in the specimen line's place: the physiatrist, the dates referred
    // and ordered (the last three days), the handedness. Not answers: Enter does not read them.
    QFrame *fraPT;
    QLineEdit *txtPhysiatrist;
    QPushButton *cmdPhysiatrist;
    QDateTimeEdit *dtpReffered, *dtpOrdered;
    std::array<QRadioButton *, 2> optHanded{}; // Left, Right
    QCheckBox *chkPortable;
    QPlainTextEdit *txtRemarks;
    QPlainTextEdit *txtReason;
    QPushButton *Command1;
    QFrame *Picture1;
    QLabel *lblHeading;
    ui::FlexGrid *mshflexSpecimen;
    QComboBox *cboTransplant, *cboDialysis;
    QLabel *lblLBExamID;

    // Escape and the window's close command do nothing: Enter is the only way out.
    void reject() override {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void resetSpecimenGrid();

    shell::AppState &m_app;
    QString m_chartIdNum;
    // The chart patient's codes as the set-up read them.
    chart::PatientCodes m_codes;
    chart::RemarksAnswers m_answers;
    bool m_leaving = false;
    bool m_validating = false;
    // The last look-up of the physiatrist found none: the box may not be left until one does.
    bool m_physiatristRefused = false;
    QString m_ownPhysiatrist;
    QString *m_physiatrist = &m_ownPhysiatrist;
};

} // namespace requests
