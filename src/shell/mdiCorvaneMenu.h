#pragma once
// The main window: the frame that holds every other window, and the program's start-up and
// shut-down. startUp() signs the user in, loads the hospital settings, creates and connects the
// in-house components and starts the timers; closing the window is the shut-down.

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLockFile;
class QMenu;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;

namespace components { class ComponentRegistry; class Component; }
namespace db { class Database; }
namespace ui { class Agent; }

namespace shell {

class AppState;
struct ReportDates;

class mdiCorvaneMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiCorvaneMenu(AppState &app, QWidget *parent = nullptr);
    ~mdiCorvaneMenu() override;

    // ---- before start-up
    // The lock file that keeps a second copy from running: per user, in the user's runtime
    // folder unless set before start-up.
    static QString defaultLockFilePath();
    void setLockFilePath(const QString &path) { m_lockPath = path; }
    // The folder holding the background picture and the character file (the program's folder).
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString programFolder() const { return m_programFolder; }
    // An open database the current-user component signs in on instead of opening its own.
    void setConnection(std::unique_ptr<db::Database> database);

    // The start-up. False when the program is to end: a copy is already running, the login
    // failed, a component is missing, or an error rose out of it (each already reported).
    bool startUp(const components::ComponentRegistry &registry);
    // The shut-down (also run by closing the window); runs once.
    void shutDown();

    bool LoginSucceeded() const { return m_loginSucceeded; }
    bool backgroundFromFile() const { return m_backgroundFromFile; }

    // The windows of other subsystems open through the hooks of MainWindowHooks.h, which each
    // subsystem's install function sets; an unset hook leaves its item doing nothing.

    // ---- menus (objectNames as the captions' items are named)
    QMenu *mnuFile;
    QMenu *mnuReports;
    QMenu *mnuMaintenance;
    QMenu *mnuExit;
    QAction *mnuOpen, *mnuChargeSlip, *mnuRegister, *mnuAdmission, *mnuReprintNHI, *mnuRequestForm,
        *mnuResultEntry, *mnuUser;
    QAction *mnuAudit, *mnuKVCensus, *mnuMonthly, *mnuPhilhealth, *mnuScheduleofoperations, *mnuStat,
        *mnuDetailed, *mnuSummary, *mnuLedger, *mnuORMandatory;
    QAction *mnuAssessment;
    QAction *mnuNHI, *mnuDischargeNoticeStatus, *mnuInfo, *mnuPrintRegistration, *mnuRS;
    QAction *mnuInterpretation;
    QAction *mnuschedule, *mnuRecvbles, *mnuWindow, *mnuExitApps, *mnuListDischargeNotice;
    QAction *mnuConsignedItems, *mnuEquipment;
    // The hidden menus other windows pop up: the worklist's right click, charging entry's grid.
    QMenu *mnuInquiry() const { return m_mnuInquiry; }
    QMenu *mnuMinorPackage() const { return m_mnuMinorPackage; }
    // A toolbar button by its key ("Open", "Report", "Exit", "Operation", "Build") and a
    // button menu entry of "Report" by its key ("Month", "Statistics", "Stockcard").
    QAction *Toolbar1Button(const QString &key) const;
    QAction *Toolbar1ButtonMenu(const QString &key) const;

    // ---- menu and toolbar actions
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void mnuChargeSlip_Click();
    void mnuUser_Click();
    void mnuAudit_Click();
    void mnuKVCensus_Click();
    void mnuMonthly_Click();
    void mnuDetailed_Click();
    void mnuSummary_Click();
    void mnuLedger_Click();
    void mnuNHI_Click();
    void mnuDischargeNoticeStatus_Click();
    void mnuPrintRegistration_Click();
    void mnuRS_Click();
    void mnuRecvbles_Click();
    void mnuExitApps_Click();
    void mnuListDischargeNotice_Click();
    // Case records (distinct packages) charged to the selected admission.
    int CountPatientPackages();

    // ---- controls
    QMdiArea *MdiArea;
    QToolBar *Toolbar1;
    QPushButton *cmdRequests;
    QProgressBar *ProgressBar1;
    QStatusBar *StbEr;
    ui::Agent *Agent1;
    QTimer *Timer1;
    QTimer *tmrRequests;
    QTimer *tmrButton;
    QTimer *tmrNotice;
    QTimer *tmrMerlin;
    QTimer *m_placeAssistant; // places the assistant again once the work area has settled
    int BlinkStep = 0;

    // Status bar panel 1 to 8.
    QLabel *Panel(int index) const;

    // ---- events
    // One second after start-up: the splash, then the worklist and the first polls.
    void Timer1_Timer();
    // Keeps the pending-request button at the right end of the toolbar.
    void placeRequestButton();
    // The work area changed: a window wider or taller than it is fitted into it.
    static void fitToWorkArea(QWidget *window, const QRect &workArea);

    // The polls. Each switches its timer off while it works and always on again after; a
    // failing query is written once to the error log (until a poll succeeds again).
    void RequestPoll();
    void cmdRequests_Click();
    void tmrButton_Timer();
    void NoticePoll();
    void tmrMerlin_Timer();
    // Shows the assistant saying so; not while the user keeps it hidden (its right-click "Hide"),
    // which holds until the poll finds more notices than there were then.
    void AnnounceDischargeNotice();
    void Agent1_Click(const QString &characterId);
    // The request button's blink colours (&HBBGGRR), one per step.
    static qint32 BlinkColour(int step);
    bool requestPollFailing() const { return m_requestPollFailing; }
    bool noticePollFailing() const { return m_noticePollFailing; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStatusBar();
    void buildMenus();
    void buildToolbar();
    // The date prompt under the caption; nothing when it was closed without a range.
    std::optional<ReportDates> AskReportDates(const QString &caption, bool latestIsServerDate);
    void setRequestButtonColour(qint32 bgr);
    void pollFailed(bool &failing, const QString &source, const QString &text);
    void LoadBackgroundPicture();
    void LoadAssistantCharacter();
    void PlaceAssistantCharacter();
    void fillStatusBar();
    void createComponents(const components::ComponentRegistry &registry);
    void configureComponents();
    void initialiseComponents();
    void updateClock();

    AppState &m_app;
    QString m_lockPath;
    QString m_programFolder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<db::Database> m_handedConnection;
    QLabel *m_panels[8] = {};
    QTimer *m_clock;
    bool m_loginSucceeded = false;
    bool m_backgroundFromFile = false;
    // The notices there were when the user hid the assistant: it stays hidden until there are more.
    int m_noticesHidden = 0;
    int m_notices = 0;
    bool m_shutDown = false;
    bool m_requestPollFailing = false;
    bool m_noticePollFailing = false;
    QMenu *m_mnuInquiry = nullptr;
    QMenu *m_mnuMinorPackage = nullptr;
    QAction *m_toolbarRoom = nullptr;
};

} // namespace shell
