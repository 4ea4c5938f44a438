/*
 * The department program's main window: a work area with a painted background, a toolbar holding a
 * blinking Requests button and a progress bar, an eight-panel status bar with a clock, and an
 * assistant character. startUp takes a per-user lock file and runs the login, which opens the
 * connection. It then fills in the department values, creates, configures and initialises the
 * shared components kept in AppState, and starts the timers. Timer1 fires once to show the splash
 * and open the worklist; tmrRequests and tmrNotice poll the database, and tmrButton and tmrMerlin
 * blink the button and repeat the assistant's announcement. shutDown, reached from closeEvent,
 * runs once: it stops the timers, closes the other windows, and releases the components and the
 * lock.
 */
#include "shell/mdiCorvaneMenu.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Brisune/clsRequest.h"
#include "components/Brisune/clsResults.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "components/Istrevan/ICDCodeSearch.h"
#include "components/Jorvessa/KeyPress.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/MainWindowHooks.h"
#include "shell/PatientLookups.h"
#include "shell/frmSplash.h"
#include "shell/modHelpers.h"
#include "shell/modLogs.h"
#include "ui/ActionGuard.h"
#include "ui/Formats.h"
#include "ui/ScreenFit.h"
#include "ui/agent/Agent.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QStyle>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <exception>

namespace shell {

namespace {

// Both colours are 32-bit values turned into QColor by ui::vbColor. kBackColour fills the work
// area and tints the built-in picture; kRequestsColour is the Requests button's first background.
constexpr qint32 kBackColour = 0x835936;     // &H835936
constexpr qint32 kRequestsColour = 0x4000;   // &H4000
// placeRequestButton uses this to turn its margin from twips into pixels, rounding up.
constexpr int kTwipsPerPixel = 15;

// Thrown when a component cannot be created: start-up ends at once, after its message.
struct ComponentMissing {};

// The work area of the main window: the back colour with the picture over it, scaled to cover
// the area and centred.
class BackgroundArea : public QMdiArea {
public:
    explicit BackgroundArea(QWidget *parent) : QMdiArea(parent) {}
    // Replaces any earlier picture and asks the viewport to repaint.
    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(viewport());
        const QRect area = viewport()->rect();
        p.fillRect(area, ui::vbColor(quint32(kBackColour)));
        if (!m_picture.isNull()) {
            // KeepAspectRatioByExpanding scales the picture until it covers both sides. For
            // example, a 1280x800 picture in a 1000x1000 area becomes 1600x1000, and the centring
            // below places 300 pixels off each side.
            const QSize scaled = m_picture.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding);
            const QRect target(QPoint(area.center().x() - scaled.width() / 2, area.center().y() - scaled.height() / 2),
                               scaled);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(target, m_picture);
        }
        Q_UNUSED(event); // the base class would only fill the area with its plain brush
    }

private:
    QPixmap m_picture;
};

// The built-in picture: the back colour deepening to the bottom, with the department's name.
QPixmap builtInBackground()
{
    // A fixed 1280x800 canvas: the text rectangles below are in its coordinates, and
    // BackgroundArea scales the whole picture to the area.
    QPixmap pm(1280, 800);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pm.height());
    const QColor back = ui::vbColor(quint32(kBackColour));
    g.setColorAt(0, back.lighter(135));
    g.setColorAt(1, back.darker(130));
    p.fillRect(pm.rect(), g);
    p.setFont(ui::font(QStringLiteral("DejaVu Serif"), 54, true));
    p.setPen(QColor(255, 255, 255, 210));
    p.drawText(QRect(0, 250, pm.width(), 100), Qt::AlignCenter, QStringLiteral("CORVANE"));
    p.setFont(ui::font(QStringLiteral("DejaVu Sans"), 22));
    p.setPen(QColor(255, 255, 255, 180));
    p.drawText(QRect(0, 360, pm.width(), 50), Qt::AlignCenter, QStringLiteral("Coronary Angiography Department"));
    return pm;
}

// The request button's picture: a small envelope.
QIcon requestsIcon()
{
    QPixmap pm(24, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(255, 250, 230));
    p.drawRect(QRectF(1.5, 2.5, 21, 13));
    p.drawPolyline(QPolygonF({QPointF(1.5, 2.5), QPointF(12, 10), QPointF(22.5, 2.5)}));
    return QIcon(pm);
}

// Creates the component for progId as type T. On failure it shows the registry's missing-component
// message and throws ComponentMissing, which startUp catches to return false, so a caller only
// ever receives a non-null pointer.
template <class T>
std::unique_ptr<T> CreateComponent(const components::ComponentRegistry &registry, AppState &app, const char *progId)
{
    std::unique_ptr<T> c = registry.createAs<T>(QString::fromLatin1(progId), app.componentEnv());
    if (!c) {
        app.ui().message(components::ComponentRegistry::missingMessage(QString::fromLatin1(progId)), ui::Buttons::OK,
                         ui::Icon::Information, QStringLiteral("Notification"));
        throw ComponentMissing{};
    }
    return c;
}

// Calls InitConnection of whichever drug list the value holds.
bool initDrugList(components::Component *list, db::Database &connection)
{
    // The list is whichever of the two types createComponents picked from ListDrugsByGeneric. Any
    // other type gives false, which ends the chain in initialiseComponents.
    if (auto *generic = dynamic_cast<Halvesto::clsListGeneric *>(list))
        return generic->InitConnection(connection);
    if (auto *plain = dynamic_cast<Galmoret::clsListDrugs *>(list))
        return plain->InitConnection(connection);
    return false;
}

} // namespace

// m_programFolder is the executable's folder, where LoadBackgroundPicture and
// LoadAssistantCharacter look for their files.
mdiCorvaneMenu::mdiCorvaneMenu(AppState &app, QWidget *parent)
    : QMainWindow(parent), m_app(app), m_programFolder(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("mdiCorvaneMenu"));
    setWindowTitle(QStringLiteral("Orvalis - Corvane"));
    setWindowIcon(QIcon(corvaneLogo(64)));

    // The built-in picture is set at once, so the area has a background before login;
    // LoadBackgroundPicture may replace it with a picture from a file.
    auto *area = new BackgroundArea(this);
    area->setObjectName(QStringLiteral("MdiArea"));
    area->setPicture(builtInBackground());
    MdiArea = area;
    setCentralWidget(MdiArea);

    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // Room for the buttons with their captions under the pictures.
    auto *room = new QWidget(Toolbar1);
    room->setObjectName(QStringLiteral("toolbarRoom"));
    room->setFixedHeight(44);
    room->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The fixed-height widget is a toolbar item that holds the toolbar at 44 pixels. The Requests
    // button and progress bar are children placed by hand over it, not toolbar items.
    m_toolbarRoom = Toolbar1->addWidget(room);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Hiding the toggle action keeps the toolbar out of the main window's context menu, so it
    // cannot be switched off.
    Toolbar1->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    // With the filter, eventFilter re-places the Requests button each time the toolbar resizes.
    Toolbar1->installEventFilter(this);

    cmdRequests = new QPushButton(requestsIcon(), QStringLiteral("Requests"), Toolbar1);
    cmdRequests->setObjectName(QStringLiteral("cmdRequests"));
    cmdRequests->setToolTip(QStringLiteral("Pending requests"));
    cmdRequests->setFixedSize(110, 34);
    cmdRequests->setStyleSheet(QStringLiteral("QPushButton#cmdRequests { background: %1; color: white; }")
                                   .arg(ui::vbColor(quint32(kRequestsColour)).name()));
    // The colour is also kept as a property in the same 32-bit form; setRequestButtonColour
    // updates it on every blink.
    cmdRequests->setProperty("backColour", kRequestsColour);
    // Stays hidden until RequestPoll finds pending requests.
    cmdRequests->hide();
    connect(cmdRequests, &QPushButton::clicked, this, &mdiCorvaneMenu::cmdRequests_Click);

    ProgressBar1 = new QProgressBar(Toolbar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 12, 240, 18);
    ProgressBar1->hide();

    // The status bar is built before anything reads m_panels; buildStatusBar also shows the time
    // and date once.
    buildStatusBar();
    buildMenus();
    buildToolbar();

    // The agent is only created here. LoadAssistantCharacter loads it during startUp, and until
    // then the isLoaded checks skip placing it.
    Agent1 = new ui::Agent(this);
    connect(Agent1, &ui::Agent::clicked, this, &mdiCorvaneMenu::Agent1_Click);
    // Hiding the character records the current notice count, so AnnounceDischargeNotice stays
    // quiet until the count rises above it.
    connect(Agent1->hideAction(), &QAction::triggered, this, [this] { m_noticesHidden = m_notices; });
    // Lets eventFilter re-place the assistant when the work area is resized or moved.
    MdiArea->installEventFilter(this);
    // The assistant is placed again once the windows of the work area have settled.
    m_placeAssistant = new QTimer(this);
    // Single-shot with a zero interval, it runs after the pending events. Several starts before it
    // fires give one placement.
    m_placeAssistant->setSingleShot(true);
    m_placeAssistant->setInterval(0);
    connect(m_placeAssistant, &QTimer::timeout, this, [this] {
        if (Agent1->isLoaded())
            PlaceAssistantCharacter();
    });
    // Each activated subwindow and its widget get the event filter. The tab connections use
    // UniqueConnection, so activating the same window again adds no duplicate connection.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub) {
            sub->installEventFilter(this);
            if (sub->widget()) {
                sub->widget()->installEventFilter(this);
                // Another tab shows other controls.
                for (QTabWidget *tabs : sub->widget()->findChildren<QTabWidget *>())
                    connect(tabs, &QTabWidget::currentChanged, m_placeAssistant, qOverload<>(&QTimer::start),
                            Qt::UniqueConnection);
            }
        }
        // Started even when sub is null, as after the last window closes, so the assistant can
        // move into the freed space.
        m_placeAssistant->start();
    });

    // The timers are created stopped. startUp starts Timer1 and tmrRequests; tmrNotice starts from
    // Timer1_Timer, and tmrButton and tmrMerlin start from the polls.
    auto makeTimer = [this](const char *name, int interval) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    // Timer1 acts as a one-shot: its handler stops it at the first firing.
    Timer1 = makeTimer("Timer1", 1000);
    tmrRequests = makeTimer("tmrRequests", 10000);
    tmrButton = makeTimer("tmrButton", 50);
    tmrNotice = makeTimer("tmrNotice", 60000);
    tmrMerlin = makeTimer("tmrMerlin", 15000);
    connect(Timer1, &QTimer::timeout, this, &mdiCorvaneMenu::Timer1_Timer);
    connect(tmrRequests, &QTimer::timeout, this, &mdiCorvaneMenu::RequestPoll);
    connect(tmrButton, &QTimer::timeout, this, &mdiCorvaneMenu::tmrButton_Timer);
    connect(tmrNotice, &QTimer::timeout, this, &mdiCorvaneMenu::NoticePoll);
    connect(tmrMerlin, &QTimer::timeout, this, &mdiCorvaneMenu::tmrMerlin_Timer);

    // m_clock refreshes the time and date panels every second once startUp starts it.
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &mdiCorvaneMenu::updateClock);

    // The work-area notification: a screen's available area changed.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The lambda captures nothing and fits whichever application window is active.
        // fitToWorkArea ignores a null window or an invalid rectangle.
        connect(screen, &QScreen::availableGeometryChanged, this, [](const QRect &workArea) {
            fitToWorkArea(QApplication::activeWindow(), workArea);
        });
    }
    resize(1024, 720);
}

mdiCorvaneMenu::~mdiCorvaneMenu()
{
    // Clears AppState's pointer only while it still points at this window's area.
    if (m_app.MdiArea == MdiArea)
        m_app.MdiArea = nullptr;
}

QString mdiCorvaneMenu::defaultLockFilePath()
{
    // RuntimeLocation can be empty. The lock then goes in a folder under the temp directory named
    // with USER, or else USERNAME, so users on one machine use separate locks.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
        folder = QDir::temp().filePath(QStringLiteral("corvane-") + user);
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(QStringLiteral("corvane.lock"));
}

// The connection is only held here. startUp hands it to the login component; without it the login
// makes its own.
void mdiCorvaneMenu::setConnection(std::unique_ptr<db::Database> database) { m_handedConnection = std::move(database); }

// Panel is 1-based: Panel(1) is the "USER'S INITIAL " label and Panel(8) the server name. Any
// index outside 1..8 gives null.
QLabel *mdiCorvaneMenu::Panel(int index) const
{
    return index >= 1 && index <= 8 ? m_panels[index - 1] : nullptr;
}

void mdiCorvaneMenu::buildStatusBar()
{
    StbEr = new QStatusBar(this);
    StbEr->setObjectName(QStringLiteral("StbEr"));
    StbEr->setSizeGripEnabled(false);
    setStatusBar(StbEr);
    // The order fixes the indexes used elsewhere: m_panels[1] is the initial, [2] the employee
    // name, [5] the time, [6] the date and [7] the server. Only the employee panel stretches.
    const struct {
        const char *name;
        const char *text;
        int minWidth;
        int stretch;
    } panels[8] = {
        {"pnlUserLabel", "USER'S INITIAL ", 0, 0},
        {"pnlInitial", "", 60, 0},
        {"pnlEmployee", "", 200, 1},
        {"pnlCaps", "CAPS", 50, 0},
        {"pnlNum", "NUM", 50, 0},
        {"pnlTime", "", 80, 0},
        {"pnlDate", "", 90, 0},
        {"pnlServer", "Server Name", 110, 0},
    };
    for (int i = 0; i < 8; ++i) {
        auto *label = new QLabel(QString::fromLatin1(panels[i].text), StbEr);
        label->setObjectName(QString::fromLatin1(panels[i].name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(panels[i].minWidth);
        label->setContentsMargins(4, 0, 4, 0);
        // Every panel from CAPS onward is centred.
        if (i == 3 || i == 4 || i >= 5)
            label->setAlignment(Qt::AlignCenter);
        StbEr->addWidget(label, panels[i].stretch);
        m_panels[i] = label;
    }
    // Filled now so the time and date show before m_clock starts.
    updateClock();
}

void mdiCorvaneMenu::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps the AM/PM marker the same whatever the system locale; for example, 14:05
    // shows as "2:05 PM".
    m_panels[5]->setText(QLocale::c().toString(now.time(), QStringLiteral("h:mm AP")));
    m_panels[6]->setText(ui::fmt::date(now.date()));
}

bool mdiCorvaneMenu::startUp(const components::ComponentRegistry &registry)
{
    // 1. One running copy per user.
    if (m_lockPath.isEmpty())
        m_lockPath = defaultLockFilePath();
    // The folder of a lock path given from outside may not exist yet.
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0); // stale only when the holding process has gone
    // tryLock(0) does not wait. LockFailedError means another process holds the lock, the only
    // case that stops start-up. Any other error, such as no write access, drops the lock and goes
    // on.
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_lock.reset();
            m_app.ui().message(QStringLiteral("Program is already loaded!"), ui::Buttons::OK, ui::Icon::Critical,
                               QStringLiteral("Warning"));
            return false;
        }
        m_lock.reset(); // the lock cannot be kept (no write access): run without it
    }

    // Cleared before the login, so shutDown terminates the nursing components and unloads the
    // assistant only after a login that connected.
    m_loginSucceeded = false;
    try {
        // 3-5. The login, which opens the one connection.
        m_app.CurrentUser = CreateComponent<Anvelo::clsCurrentuser>(registry, m_app, Anvelo::clsCurrentuser::ProgId);
        m_app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        m_app.CurrentUser->hwndParentForm = this;
        // The handed connection is moved out, so m_handedConnection is empty afterwards.
        if (m_handedConnection)
            m_app.CurrentUser->UseConnection(std::move(m_handedConnection));
        // ShowMain runs the login; Connected then tells whether it left an open connection.
        m_app.CurrentUser->ShowMain();
        if (!m_app.CurrentUser->Connected()) {
            m_app.ui().message(QStringLiteral("Connection failed!"), ui::Buttons::OK, ui::Icon::Critical,
                               QStringLiteral("Warning"));
            return false;
        }

        // 6-7.
        m_loginSucceeded = true;
        m_app.DepartmentCode = QStringLiteral("KV");
        m_app.DepartmentName = QStringLiteral("CORVANE");
        // AppState points at the work area only after a successful login; the destructor and
        // shutDown clear the pointer again.
        m_app.MdiArea = MdiArea;
        setWindowTitle(QStringLiteral("Orvalis - Corvane %1.%2.%3")
                           .arg(CORVANE_VERSION_MAJOR)
                           .arg(CORVANE_VERSION_MINOR)
                           .arg(CORVANE_VERSION_PATCH));

        // 8-10.
        LoadBackgroundPicture();
        LoadAssistantCharacter();
        fillStatusBar();

        // 11. The embedded database needs no command timeout or cursor setting: its busy
        // timeout is set when it is opened.

        // 12-15.
        m_app.LoadHospitalSettings();
        createComponents(registry);
        configureComponents();
        initialiseComponents();
    } catch (const ComponentMissing &) {
        return false;
    } catch (const db::DbError &e) {
        m_app.ui().message(ui::Ui::failureText(e.text()), ui::Buttons::OK, ui::Icon::Critical, QString());
        return false;
    } catch (const std::exception &e) {
        m_app.ui().message(ui::Ui::failureText(QString::fromLocal8Bit(e.what())), ui::Buttons::OK, ui::Icon::Critical,
                           QString());
        return false;
    }

    // 16.
    Timer1->start();
    tmrRequests->start();
    m_clock->start();
    RequestPoll();
    return true;
}

void mdiCorvaneMenu::LoadBackgroundPicture()
{
    // Looks for "Main Menu1.jpg" next to the program; a missing or unreadable file gives a null
    // pixmap.
    const QPixmap picture(QDir(m_programFolder).filePath(QStringLiteral("Main Menu1.jpg")));
    if (picture.isNull())
        return; // the built-in picture stays
    // The cast holds because the constructor creates MdiArea as a BackgroundArea.
    static_cast<BackgroundArea *>(MdiArea)->setPicture(picture);
    m_backgroundFromFile = true;
}

void mdiCorvaneMenu::LoadAssistantCharacter()
{
    // Start-up goes on whether or not the character loads; only the message differs.
    if (Agent1->Load(QStringLiteral("merlin"), QDir(m_programFolder).filePath(QStringLiteral("merlin.acs"))))
        PlaceAssistantCharacter();
    else
        m_app.ui().message(QStringLiteral("Problem encountered with Microsoft Agent."), ui::Buttons::OK,
                           ui::Icon::Critical, QStringLiteral("Warning"));
}

void mdiCorvaneMenu::PlaceAssistantCharacter()
{
    // In the work area (above the status bar), clear of the scroll bars of a window maximised in
    // it: where no window of the work area is, else where it covers no control of the window in
    // front; nearest the bottom right corner. Placed again as the windows change.
    const QRect area = MdiArea->geometry();
    // The margin is the style's scroll-bar width plus 12 pixels, for example 28 for a 16-pixel
    // scroll bar.
    const int clearance = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    // Rectangles are mapped into this window's coordinates; hidden and minimised subwindows are
    // left out.
    QList<QRect> windows;
    for (QMdiSubWindow *sub : MdiArea->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            windows << QRect(sub->mapTo(this, QPoint()), sub->size());
    // The first try looks for a spot clear of every shown subwindow. placeClearOf returns true
    // when it placed the character.
    if (Agent1->placeClearOf(area, clearance, windows))
        return;
    // The second try avoids only the active window's shown controls and its title-bar strip.
    QList<QRect> taken;
    if (QMdiSubWindow *active = MdiArea->activeSubWindow(); active && active->widget()) {
        taken = ui::shownControls(active->widget(), this);
        // The frame's title bar and its buttons.
        taken << QRect(active->mapTo(this, QPoint()), QSize(active->width(), active->widget()->y()));
    }
    Agent1->placeClearOf(area, clearance, taken);
}

void mdiCorvaneMenu::fillStatusBar()
{
    // Needs CurrentUser, so it runs only after the login in startUp.
    m_panels[1]->setText(m_app.CurrentUser->Initial());
    m_panels[2]->setText(m_app.CurrentUser->EmployeeName());
    m_app.GetServerDate();
    // The date panel's text comes from the local clock in updateClock; only its tooltip uses the
    // server date read by GetServerDate.
    m_panels[6]->setToolTip(ui::fmt::longDate(m_app.ServerDate.date()));
    m_panels[7]->setText(m_app.CurrentUser->servername());
}

void mdiCorvaneMenu::createComponents(const components::ComponentRegistry &registry)
{
    AppState &a = m_app;
    // ListDrugsByGeneric picks the type that fills DrugList. CreateComponent isn't used because
    // the type varies, so the list is held as the base Component.
    const char *listId = a.ListDrugsByGeneric ? Halvesto::clsListGeneric::ProgId : Galmoret::clsListDrugs::ProgId;
    {
        std::unique_ptr<components::Component> list = registry.create(QString::fromLatin1(listId), a.componentEnv());
        if (!list) {
            a.ui().message(components::ComponentRegistry::missingMessage(QString::fromLatin1(listId)), ui::Buttons::OK,
                           ui::Icon::Information, QStringLiteral("Notification"));
            throw ComponentMissing{};
        }
        a.DrugList = std::move(list);
    }
    a.PatientSearch = CreateComponent<Calvento::clsPatientSearch>(registry, a, Calvento::clsPatientSearch::ProgId);
    a.DrugComponent = CreateComponent<Farvique::clsDrug>(registry, a, Farvique::clsDrug::ProgId);
    // Created in both modes, so with the plain setting two clsListDrugs instances exist.
    a.DrugListPlain = CreateComponent<Galmoret::clsListDrugs>(registry, a, Galmoret::clsListDrugs::ProgId);
    a.LabResultViewer = CreateComponent<Ebrotta::Labresultviewer>(registry, a, Ebrotta::Labresultviewer::ProgId);
    a.KeyPressHelper = CreateComponent<Jorvessa::KeyPress>(registry, a, Jorvessa::KeyPress::ProgId);
    a.CodeSearch = CreateComponent<Dernival::clsCodeSearch>(registry, a, Dernival::clsCodeSearch::ProgId);
    // A second KeyPress instance, separate from KeyPressHelper.
    a.KeyPressHelper2 = CreateComponent<Jorvessa::KeyPress>(registry, a, Jorvessa::KeyPress::ProgId);
    a.ICDCodeSearch = CreateComponent<Istrevan::ICDCodeSearch>(registry, a, Istrevan::ICDCodeSearch::ProgId);
    // The nursing-activity components run on the workstation; they keep the server's name.
    a.NurseRequest = CreateComponent<Brisune::clsRequest>(registry, a, Brisune::clsRequest::ProgId);
    a.NurseRequest->ServerName = a.MTSServerName;
    a.NurseResults = CreateComponent<Brisune::clsResults>(registry, a, Brisune::clsResults::ProgId);
    a.NurseResults->ServerName = a.MTSServerName;
    a.NurseConfinementResults =
        CreateComponent<Brisune::clsConfinementResults>(registry, a, Brisune::clsConfinementResults::ProgId);
    a.NurseConfinementResults->ServerName = a.MTSServerName;
    a.NurseConfinement = CreateComponent<Brisune::clsConfinement>(registry, a, Brisune::clsConfinement::ProgId);
    a.NurseConfinement->ServerName = a.MTSServerName;
}

void mdiCorvaneMenu::configureComponents()
{
    AppState &a = m_app;
    db::Database &connection = a.db();
    // These components get a pointer to the one connection held by AppState, not a copy of it.
    a.ICDCodeSearch->ActiveConnection = &connection;
    a.CodeSearch->MTS_Server = a.MTSServerName;
    a.CodeSearch->SearchMode = true;
    // Initialize_Classes runs after MTS_Server and SearchMode are set and before Connection and
    // CompanyName.
    a.CodeSearch->Initialize_Classes();
    a.CodeSearch->Connection = &connection;
    a.CodeSearch->CompanyName = a.HospitalName;
}

void mdiCorvaneMenu::initialiseComponents()
{
    // Each step only when the one before succeeded; a failing step ends the chain silently.
    AppState &a = m_app;
    db::Database &connection = a.db();
    if (!a.PatientSearch->InitConnection(a.MTSServerName, connection))
        return;
    if (!a.DrugComponent->InitConnect(connection))
        return;
    // After this step, DrugsORCSR is cleared when the plain list connects. In plain mode it is
    // also cleared when that connection fails; in generic mode a failed connection leaves the flag
    // as it was.
    if (!initDrugList(a.DrugList.get(), connection))
        return;
    // The plain list serves the name searches of charging, the assessments and central supply
    // whichever list the setting picks, so it gets the connection in both modes (left without
    // one, a typed name failed with "no database connection").
    if (a.DrugListPlain->InitConnection(connection) || !a.ListDrugsByGeneric)
        a.DrugListPlain->DrugsORCSR = false;
}

void mdiCorvaneMenu::Timer1_Timer()
{
    // Stopped before the modal splash, whose event loop would otherwise fire Timer1 again every
    // second.
    Timer1->stop();
    frmSplash splash(this);
    m_app.ui().exec(splash);
    // The worklist opens through the hook only after the splash is closed.
    m_app.hooks().call(hooks::OpenWorklist, *this);
    tmrNotice->start();
    // Both polls run at once instead of waiting for their first interval.
    NoticePoll();
    RequestPoll();
}

qint32 mdiCorvaneMenu::BlinkColour(int step)
{
    // From pale yellow down to dark olive and back.
    static constexpr qint32 colours[12] = {0xC0FFFF, 0x80FFFF, 0xFFFF, 0xC0C0, 0x8080, 0x4040,
                                           0x4040,   0x8080,   0xC0C0, 0xFFFF, 0x80FFFF, 0xC0FFFF};
    // qBound clamps any step to 0..11; tmrButton_Timer cycles through exactly that range.
    return colours[qBound(0, step, 11)];
}

void mdiCorvaneMenu::setRequestButtonColour(qint32 bgr)
{
    const QColor back = ui::vbColor(quint32(bgr));
    // Black text on light backgrounds (lightness above 110), white on dark ones.
    const QColor text = back.lightness() > 110 ? QColor(Qt::black) : QColor(Qt::white);
    cmdRequests->setStyleSheet(QStringLiteral("QPushButton#cmdRequests { background: %1; color: %2; }")
                                   .arg(back.name(), text.name()));
    cmdRequests->setProperty("backColour", bgr);
}

// Each poll has its own flag: set on the first failure and cleared by that poll's next success, so
// each run of failures is logged once.
void mdiCorvaneMenu::pollFailed(bool &failing, const QString &source, const QString &text)
{
    if (failing)
        return; // already in the error log; polling goes on quietly
    failing = true;
    try {
        // The user code is empty when no user component exists.
        const QString user = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
        WriteErrorLog(m_app, QStringLiteral("Pemberlo"), user, text, errorLogSource(source));
    } catch (const std::exception &) {
        // the log itself cannot be written: nothing more to do from a timer
    }
}

void mdiCorvaneMenu::RequestPoll()
{
    // Stopping and restarting makes the 10 seconds count from the end of this poll, so a slow
    // query cannot queue a second poll.
    tmrRequests->stop();
    try {
        if (HasPendingRequests(m_app)) {
            cmdRequests->show();
            placeRequestButton();
            if (!tmrButton->isActive())
                tmrButton->start();
        } else {
            cmdRequests->hide();
        }
        // A success clears the flag, so the next failure is logged again.
        m_requestPollFailing = false;
    } catch (const db::DbError &e) {
        pollFailed(m_requestPollFailing, QStringLiteral("RequestPoll"), e.text());
    }
    // Restarted after a failure too, so polling keeps going.
    tmrRequests->start();
}

void mdiCorvaneMenu::cmdRequests_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        if (HasPendingRequests(m_app)) {
            m_app.hooks().call(hooks::OpenCommunicationFile, *this);
        } else {
            m_app.ui().message(QStringLiteral("No pending requests."), ui::Buttons::OK, ui::Icon::Information,
                               QStringLiteral("Notification"));
            cmdRequests->hide();
        }
    });
    // Polls right after the click so the button shows the state as it now stands.
    RequestPoll();
}

void mdiCorvaneMenu::tmrButton_Timer()
{
    if (!cmdRequests->isHidden()) // shown (the window itself may not be on screen yet)
        setRequestButtonColour(BlinkColour(BlinkStep));
    // The step wraps from 11 to 0, so a full cycle is 12 ticks, 600 ms at the 50 ms interval.
    BlinkStep = BlinkStep == 11 ? 0 : BlinkStep + 1;
}

void mdiCorvaneMenu::NoticePoll()
{
    tmrNotice->stop();
    try {
        const int count = DischargeNoticeCount(m_app);
        m_notices = count;
        if (count < m_noticesHidden)
            m_noticesHidden = count; // fewer now: one more is news again
        // tmrMerlin is restarted while notices exist, so the announcement repeats every 15
        // seconds; with none it stays stopped and the character is hidden.
        tmrMerlin->stop();
        if (count > 0) {
            AnnounceDischargeNotice();
            tmrMerlin->start();
        } else {
            Agent1->Stop();
            Agent1->Hide();
        }
        m_noticePollFailing = false;
    } catch (const db::DbError &e) {
        pollFailed(m_noticePollFailing, QStringLiteral("NoticePoll"), e.text());
    }
    tmrNotice->start();
}

void mdiCorvaneMenu::tmrMerlin_Timer() { AnnounceDischargeNotice(); }

void mdiCorvaneMenu::AnnounceDischargeNotice()
{
    // Quiet while the count is at or below the hidden count. For example, with 3 notices the user
    // hides the character, so the hidden count is 3; a fourth notice makes 4 > 3 and it speaks
    // again.
    if (m_notices <= m_noticesHidden)
        return;
    PlaceAssistantCharacter();
    Agent1->Show();
    Agent1->Play(QStringLiteral("announce"));
    Agent1->Speak(QStringLiteral("You have discharge notice."));
}

void mdiCorvaneMenu::Agent1_Click(const QString &characterId)
{
    // Only a click on the "merlin" character opens the notice list.
    if (characterId == QLatin1String("merlin"))
        mnuListDischargeNotice_Click();
}

void mdiCorvaneMenu::mnuListDischargeNotice_Click()
{
    // The character is hidden before the list opens. NoticePoll afterwards recounts and announces
    // again only if notices exceed the hidden count.
    Agent1->Stop();
    Agent1->Hide();
    ui::guardAction(m_app.ui(), [this] {
        QString idNum;
        // The first hook fills idNum; the clearance opens only when that hook returns true.
        if (m_app.hooks().call(hooks::OpenDischargeNoticeList, *this, idNum))
            m_app.hooks().call(hooks::OpenDischargeClearance, *this, idNum);
    });
    NoticePoll();
}

void mdiCorvaneMenu::placeRequestButton()
{
    // Rounded up: (50 + 14) / 15 = 4 pixels.
    const int margin = (50 + kTwipsPerPixel - 1) / kTwipsPerPixel; // 50 twips
    // Right-aligned with that margin and centred vertically; qMax keeps it at 0 when the button is
    // taller than the toolbar.
    cmdRequests->move(Toolbar1->width() - cmdRequests->width() - margin,
                      qMax(0, (Toolbar1->height() - cmdRequests->height()) / 2));
}

void mdiCorvaneMenu::fitToWorkArea(QWidget *window, const QRect &workArea)
{
    if (!window || !workArea.isValid())
        return;
    // The new geometry comes from ui::fittedGeometry, which is given the frame margins and minimum
    // size along with the work area.
    window->setGeometry(ui::fittedGeometry(window->geometry(), ui::frameMargins(window), workArea, window->minimumSize()));
}

void mdiCorvaneMenu::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A resize of the main window also moves the button to the toolbar's new right edge.
    placeRequestButton();
}

bool mdiCorvaneMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Toolbar1 && event->type() == QEvent::Resize)
        placeRequestButton();
    if (watched == MdiArea && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && Agent1->isLoaded())
        PlaceAssistantCharacter();
    // The window in front moved, resized, or changed what it shows (a tab, a panel).
    if (auto *sub = qobject_cast<QMdiSubWindow *>(watched); sub && Agent1->isLoaded() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show ||
         event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange))
        m_placeAssistant->start();
    // A layout request from any other watched object, such as a subwindow's widget, means its
    // controls changed, so the assistant is placed again.
    if (watched != MdiArea && !qobject_cast<QMdiSubWindow *>(watched) && event->type() == QEvent::LayoutRequest &&
        Agent1->isLoaded())
        m_placeAssistant->start();
    // Nothing is filtered out; every event goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void mdiCorvaneMenu::closeEvent(QCloseEvent *event)
{
    // Close is always accepted, after shutDown.
    shutDown();
    event->accept();
}

void mdiCorvaneMenu::shutDown()
{
    // Guards against a second run, since shutDown may be reached more than once.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // The timers stop first so no poll or blink runs while components are being released.
    for (QTimer *t : {Timer1, tmrRequests, tmrButton, tmrNotice, tmrMerlin, m_clock})
        t->stop();

    // The other windows close first, while the connection and the components they may still
    // use on closing are alive.
    UnloadOtherWindows(this);

    AppState &a = m_app;
    // The nursing components get Class_Terminate before release, and the assistant is unloaded,
    // only after a login that connected.
    if (m_loginSucceeded) {
        if (a.NurseResults)
            a.NurseResults->Class_Terminate();
        a.NurseResults.reset();
        if (a.NurseRequest)
            a.NurseRequest->Class_Terminate();
        a.NurseRequest.reset();
        if (a.NurseConfinement)
            a.NurseConfinement->Class_Terminate();
        a.NurseConfinement.reset();
        if (a.NurseConfinementResults)
            a.NurseConfinementResults->Class_Terminate();
        a.NurseConfinementResults.reset();
        Agent1->Unload();
    }
    // The other components are released in any case; reset on an empty pointer does nothing.
    a.PatientSearch.reset();
    a.DrugComponent.reset();
    a.DrugList.reset();
    a.DrugListPlain.reset();
    a.KeyPressHelper2.reset();
    a.KeyPressHelper.reset();
    a.CurrentUser.reset();
    a.CodeSearch.reset();
    a.LabResultViewer.reset();
    a.ICDCodeSearch.reset();
    if (a.MdiArea == MdiArea)
        a.MdiArea = nullptr;
    // The lock goes last, so another copy can start only after this one has released everything
    // else.
    m_lock.reset();
}

} // namespace shell
