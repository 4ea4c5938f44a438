#pragma once
// The main window: the frame that holds every other window, and the program's start-up and
// shut-down. startUp() signs the user in, loads the hospital settings, creates and connects the
// in-house components and starts the timers; closing the window is the shut-down.

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLockFile;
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

    // Opens the department worklist modeless; the one-shot start timer calls it once the splash
    // has closed. Empty: no worklist to open.
    std::function<void(mdiCorvaneMenu &)> OpenWorklist;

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

    // Poll and announcement handlers of the timers and the assistant character; they do
    // nothing until the polls are built.
    void RequestPoll();
    void tmrButton_Timer();
    void NoticePoll();
    void tmrMerlin_Timer();
    void Agent1_Click(const QString &characterId);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStatusBar();
    void LoadBackgroundPicture();
    void LoadAssistantCharacter();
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
    bool m_shutDown = false;
};

} // namespace shell
