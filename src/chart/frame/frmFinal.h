#pragma once
// The clinical chart of one admission or out-patient visit: the patient header (the chart
// context every window opened from the chart reads), the tabs, the action column, the keys and
// the statement of account. The tabs' contents and the action buttons' launchers are filled in
// by their own code through the hooks below; the frame loads the patient and switches the tabs.

#include "chart/frame/ChartHandOver.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>

class QCalendarWidget;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace shell { class AppState; }
namespace ui { class CheckList; class FlexGrid; struct FailureNotice; }

namespace chart {

// How a failed action of the chart, its tabs and its dialogs is told: critical, "Notification".
ui::FailureNotice chartFailure();

class frmFinal : public QWidget {
    Q_OBJECT
public:
    // Creating the window runs its load: tabs disabled, hidden tabs hidden, the one-shot load
    // timer armed, the caption set from the selected patient's package.
    explicit frmFinal(shell::AppState &app, QWidget *parent = nullptr);
    ~frmFinal() override;

    // Opens a patient into the chart: sets the load-once tab flags, writes the two numbers,
    // clears the chart context (ClearChartContext), selects tab 0 and shows the window; the
    // patient loads when the one-shot timer fires. A chart that is already open is reloaded the
    // same way.
    void OpenPatient(const QString &hospNum, const QString &idNum);

    // The account number the last load wrote ("ER/OPD" for an out-patient visit); read by the
    // laboratory request form.
    QString ChartAccountNumber() const { return m_chartAccountNumber; }
    // The chart patient's room class (rate letter) as the last load read it: the admission's
    // room class, "A" for an out-patient visit; "" until a load has read it. Prices of the
    // chart's requests go by it, whatever patient another window selected since.
    QString ChartRoomClass() const { return m_roomClassID; }
    // The chart patient's complete address as the last load read it; "" until then. The chart's
    // prints take it, whatever patient another window selected since.
    QString ChartPatientAddress() const { return m_patientAddress; }
    // The code of the chart patient's attending doctor as the last load read it; "" until then.
    // The chart's prompts and dialogs start from it, whatever patient another window selected since.
    QString ChartAttendingDoctor() const { return m_attendingDoctor; }
    // The caption before the patient's notes: "Clinical Procedure" or "Package Type : <package>".
    QString baseCaption() const { return m_captionBase; }
    bool isLoading() const;

    // Public members other tabs call.
    void Get_VitalSigns();
    void Get_HeartResults();
    void Get_PTResults();
    void Get_NuclearResults();
    // "&Back to Patient List": offers to send an unsent basket, asks "Do you want to exit?",
    // then closes the chart. Returns true when the chart closed.
    bool cmdExit_Click();
    // Reads the chart context of the patient in txtPno/txtId again (after a profile save).
    void ReloadPatientInfo() { LoadPatientInfo(); }
    // Reloads the request status tab (RequestStatusLoader); enables the tabs at its end. A failure
    // rises to the caller and leaves the tabs as they were.
    void Get_RequestStatus();

    // ---- hooks filled by the chart's own tabs (installChartTabs)
    std::function<void(frmFinal &)> Form_Initialize;        // request tab set-up
    std::function<void(frmFinal &)> RequestStatusLoader;    // the request status tab's load
    std::function<void(frmFinal &)> cmdSave_Click;          // sends the order basket
    std::function<void(frmFinal &)> Get_XrayResults;
    std::function<void(frmFinal &)> Get_ClinicalSummary;
    std::function<void(frmFinal &)> LoadNurseNotes;
    std::function<void(frmFinal &)> LoadPatientProfile;
    std::function<void(frmFinal &)> VitalSignsLoader;
    std::function<void(frmFinal &)> LabResultsLoader, HeartResultsLoader, PTResultsLoader, NuclearResultsLoader;
    // F6 and F7 (and the central supply button after its own checks); by default the chart's
    // own roads, PharmacyChargeRoad and CentralSupplyRoad.
    std::function<void(frmFinal &)> RequestPharmacyCharges;
    std::function<void(frmFinal &)> RequestCentralSupply;
    std::function<void(frmFinal &)> ValidateICDCode;        // F10: the ICD-10 code search's look-up
    std::function<void(frmFinal &)> StartPrecautionsReminder;
    std::function<void(frmFinal &)> ScheduleSetup;          // the schedule tab's rooms and dates
    std::function<void(frmFinal &)> UnloadCheckLists;       // the exam check-list windows
    // The windows the action panel opens, and "Back to Patient List", go through the hooks of
    // ChartHooks.h and MainWindowHooks.h.

    // ---- action panel
    // The buttons of cmdNextPatient, by their captions; there is no button 8.
    enum ActionButton {
        ReprintRequestForm = 0,
        Pharmacy = 1,
        CentralSupply = 2,
        ChangeDiet = 3,
        DischargeOrTransfer = 4,
        ChargingEntry = 5,
        SendClearance = 6,
        CashAssessmentEntry = 7,
        ClinicalAssessment = 9,
    };
    // A button of cmdNextPatient: its right, the billing gate, then its window.
    void cmdNextPatient_Click(int index);
    // The roads behind F6/F7 and the buttons: cleared, closed and cash-basis tests, then the
    // request window; the request status is reloaded when it closes.
    void PharmacyChargeRoad();
    void CentralSupplyRoad();
    void OpenChargingEntry();
    void OpenCashAssessment();
    void OpenClinicalAssessment();
    // The sixteen header boxes as they are now.
    PatientHeader patientHeader() const;

    // ---- precautions reminder
    // Shows the Precautions button, starts the minute check and checks at once.
    void StartPrecautions();
    // Reads the precautions of txtId: blinking on while there are any.
    void tmrPrecautions_Timer();
    // One blink step.
    void tmrBlinkPrecautions_Timer();
    // Opens frmPrecautions modally, then checks at once.
    void cmdPrecautions_Click();
    int blinkStep() const { return m_blinkStep; }
    // The blink colour of a step (0..11) as &HBBGGRR.
    static qint32 PrecautionsBlinkColour(int step);
    QTimer *tmrPrecautions;
    QTimer *tmrBlinkPrecautions;

    // ---- header boxes
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDob,
        *txtRoom, *txtStatus, *txtAge, *txtSex, *txtBloodType, *txtAdiet, *txtDiagnosis, *txtDateDischarged;
    std::array<QLabel *, 2> lblPhilhealth{};
    // Profile tab boxes the load fills.
    QLineEdit *txtADMDiagnosis, *txtChiefComplaints, *txtImpression, *txtMannerOfAdmission;

    QTabWidget *tabSSTab1;
    QTabWidget *tabSSTab2;
    // Tab 0: request controls.
    QGroupBox *frame2;
    ui::CheckList *lstListLaboratory, *lstListXray, *lstListUltra, *lstListOthers;
    QPushButton *cmdLabMore, *cmdXrayMore, *cmdUltraMore, *cmdSave, *cmdDelete;
    ui::FlexGrid *mshflexOrders;
    // Tab 1: request status: 0 processed, 1 pending, 2 with results.
    std::array<ui::FlexGrid *, 3> mshflexProcessed{};
    // Tab 2 radiology View buttons, tab 3/4 save buttons, tab 6 summary, tab 7 calendar.
    QPushButton *cmdResultX2, *cmdResultU2, *cmdCtexit2, *cmdSaveVitalSign, *cmdSaveNotes0;
    QTextEdit *rtbClinical;
    std::array<QPushButton *, 2> cmdClinicalOption{}, cmdClinical{};
    QCalendarWidget *MonthView1;

    // Action column, by ActionButton.
    std::array<QPushButton *, 10> cmdNextPatient{};
    QPushButton *cmdPrecautions;
    QPushButton *cmdExit;

    QFrame *fraHeader;
    QFrame *pctMeter;
    QLabel *lblMeter;
    QProgressBar *ProgressBarMeter;
    QStatusBar *StatusBar1;
    QTimer *Timer1;

signals:
    // The one-shot load has finished (header filled, tabs enabled).
    void patientLoaded();
    // A patient is being opened into the chart: every tab and dialog built into it drops what it
    // holds of the previous one (values shown, buttons enabled, edits in progress, typed entries).
    void patientOpening();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The load of an opening, posted behind the window's paint (see OpenPatient).
    void customEvent(QEvent *event) override;

private:
    void buildHeader();
    void buildTabs();
    void buildActions();
    void Form_Load();
    void Timer1_Timer();
    // Lets a chart held back from painting during its first load (OpenPatient) paint again, and
    // uncovers the tabs of a chart another patient was loaded into.
    void releasePaint();
    // While another patient loads into a chart on the screen, a plain cover hides the tabs: the
    // chart is painted empty (nothing of the patient before), and the tabs' pages are painted
    // once, filled, rather than greyed first and again filled.
    void coverTabs();
    void tabSSTab1_Click(int index);
    // The key preview: the apostrophe, the upper-cased name box, then Form_KeyDown.
    bool PreviewKey(QWidget *control, QKeyEvent *key);
    bool Form_KeyDown(int key);
    // F5, F6, F7, F10 and F11; true when the key is consumed.
    bool functionKey(int key);
    void LoadPatientInfo();
    // The first step of every opening: the header and the program-wide chart values, then
    // patientOpening for the tabs and dialogs (the request tab empties the order basket).
    void ClearChartContext();
    // The header boxes and program-wide chart values, emptied before each load fills them.
    void ClearPatientHeader();
    // "Clinical Procedure" or "Package Type : " and the admission package, as the caption.
    void SetBaseCaption();
    void SetCashBasisButtons();
    void StatementOfAccount();
    void Form_Resize();
    void Form_Unload();
    void setCaption(const QString &text);
    void buildPrecautions();
    // The gate's steps.
    bool refuseIfCleared(const QString &department, const QString &head, const QString &line, bool longTail);
    bool refuseIfClosed();
    bool chartPatientBilled(bool asVisit);
    void refuseCashBasis(const QString &departmentPart);
    EntryWindowFill fillFrom(const QList<DepartmentRow> &departments, const QString &caption);

    shell::AppState &m_app;
    QString m_chartAccountNumber;
    QString m_roomClassID;
    QString m_roomRate; // the admission's room rate as the last load read it ("" for a visit)
    QString m_patientAddress;
    QString m_attendingDoctor;
    QString m_captionBase;
    QString m_package;              // the admission package read by this opening
    bool m_admissionLoaded = false; // this opening found its admission (PatientSearch->Admission())
    QString m_phic;
    bool m_unloaded = false;
    bool m_paintHeld = false; // the first opening's load runs before the chart's first paint
    QWidget *m_tabsCover = nullptr;
    int m_blinkStep = 0;
};

} // namespace chart
