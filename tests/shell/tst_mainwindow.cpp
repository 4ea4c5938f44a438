/*
 * Drives the main MDI window's start-up and shut-down against the demo database. Startup builds a
 * Fixture, a registry whose components log their creation and release, an AppState, and the window
 * with its lock file, program folder, connection and a scripted ADMIN login; start() then runs
 * startUp. Tests compare the log with kCreationOrder, or a prefix of it, to see how far start-up
 * got. They also check the messages and dialogs recorded by the scripted UI and inspect the
 * window's panels, timers, character and components. The final test calls the static fitToWorkArea
 * on a plain widget.
 */
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Brisune/clsRequest.h"
#include "components/Brisune/clsResults.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Component.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "components/Istrevan/ICDCodeSearch.h"
#include "components/Jorvessa/KeyPress.h"
#include "shell/MainWindowHooks.h"
#include "shell/frmSplash.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/agent/Agent.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QUrlQuery>

using namespace testing_support;

namespace {

// A component that writes its creation and release (and, for the nursing components, whether
// it was terminated first) into a shared log.
template <class T>
class Logged : public T {
public:
    // The line is logged only after T(env) has returned, so a component whose base construction
    // throws is never logged as created.
    Logged(components::ComponentEnv &env, QStringList &log) : T(env), m_log(log)
    {
        m_log << QStringLiteral("create ") + T::progId();
    }
    // The requires-expression adds " terminated" only for types that have terminated(), so other
    // components log a bare release line.
    ~Logged() override
    {
        QString line = QStringLiteral("release ") + T::progId();
        if constexpr (requires(const T &t) { t.terminated(); })
            if (this->terminated())
                line += QStringLiteral(" terminated");
        m_log << line;
    }

private:
    // This is a reference to the test's own list, so the components must be destroyed before that
    // QStringList is.
    QStringList &m_log;
};

// Registers T under its ProgId with a factory that wraps each instance in Logged. The factory
// captures log by reference.
template <class T>
void addLogged(components::ComponentRegistry &r, QStringList &log)
{
    r.add(QString::fromLatin1(T::ProgId), [&log](components::ComponentEnv &env) {
        return std::make_unique<Logged<T>>(env, log);
    });
}

// A registry of every component start-up may create, each one logged. Tests call markMissing on it
// to make a single creation fail.
components::ComponentRegistry loggingRegistry(QStringList &log)
{
    components::ComponentRegistry r;
    addLogged<Anvelo::clsCurrentuser>(r, log);
    addLogged<Calvento::clsPatientSearch>(r, log);
    addLogged<Farvique::clsDrug>(r, log);
    addLogged<Galmoret::clsListDrugs>(r, log);
    addLogged<Halvesto::clsListGeneric>(r, log);
    addLogged<Ebrotta::Labresultviewer>(r, log);
    addLogged<Jorvessa::KeyPress>(r, log);
    addLogged<Dernival::clsCodeSearch>(r, log);
    addLogged<Istrevan::ICDCodeSearch>(r, log);
    addLogged<Brisune::clsRequest>(r, log);
    addLogged<Brisune::clsResults>(r, log);
    addLogged<Brisune::clsConfinement>(r, log);
    addLogged<Brisune::clsConfinementResults>(r, log);
    return r;
}

// The folder holding the character file, which Startup uses as the program folder, so start-up
// finds its media there.
QString mediaFolder() { return QFileInfo(testing_support::mediaFile("merlin.acs")).absolutePath(); }

// The login dialog tries each (id, password) in turn, then cancels when still open.
void scriptLogin(ScriptedUi &ui, QList<QPair<QString, QString>> tries)
{
    // Each try clears and fills both boxes and presses Return. The loop stops once the dialog has
    // closed, so a working try ends it. Cancel is clicked only if every try failed or there were
    // none.
    ui.onDialog("frmLogin", [tries](QDialog &d) {
        for (const auto &[id, pw] : tries) {
            if (!d.isVisible())
                return;
            auto *idBox = d.findChild<QLineEdit *>("txtEmployeeID");
            auto *pwBox = d.findChild<QLineEdit *>("txtPassword");
            idBox->clear();
            QTest::keyClicks(idBox, id);
            pwBox->clear();
            QTest::keyClicks(pwBox, pw);
            QTest::keyClick(pwBox, Qt::Key_Return);
        }
        if (d.isVisible())
            d.findChild<QPushButton *>("cmdCancel")->click();
    });
}

// A workstation about to start: the demo database with its fixed clock, the program's media,
// a lock file of its own, components that log their life, and ADMIN signing in.
struct Startup {
    // Settings aren't loaded and no one is signed in, so start-up itself must read settings and
    // pass the scripted login.
    Fixture f{{.demoData = true, .signIn = false, .loadSettings = false}};
    QStringList log;
    // log is declared before registry, so it exists before the factories capture it and outlives
    // them.
    components::ComponentRegistry registry = loggingRegistry(log);
    std::unique_ptr<shell::AppState> app;
    std::unique_ptr<shell::mdiCorvaneMenu> window;
    // A raw pointer to the database handed to the window, kept so tests can change its clock or
    // tables after ownership has moved.
    db::Database *connection = nullptr;

    Startup()
    {
        db::Settings settings = f.app->settings();
        app = std::make_unique<shell::AppState>(f.ui, settings);
        window = std::make_unique<shell::mdiCorvaneMenu>(*app);
        window->setLockFilePath(lockPath());
        window->setProgramFolder(mediaFolder());
        auto database = db::Database::open(f.dbPath(), false);
        // The clock returns the Fixture's f.now, so the server date start-up reads is the fixed
        // demo time.
        database->setClock([this] { return f.now; });
        connection = database.get();
        window->setConnection(std::move(database));
        scriptLogin(f.ui, {{"ADMIN", "corvane"}});
    }
    // The window holds *app, so it is reset first. The rest then go in reverse declaration order,
    // which leaves the Fixture last.
    ~Startup()
    {
        window.reset();
        app.reset();
    }

    QString lockPath() const { return f.dir.filePath("corvane.lock"); }
    // The bool from startUp tells whether start-up completed; false means it ended early.
    bool start() { return window->startUp(registry); }
};

// A window that reports when it is closed.
class ClosingProbe : public QWidget {
public:
    // WA_DeleteOnClose makes Qt delete the probe after it closes, so tests create it with new and
    // never delete it.
    explicit ClosingProbe(std::function<void()> onClose) : m_onClose(std::move(onClose))
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    // The callback runs before the base handler, while the window is still open.
    void closeEvent(QCloseEvent *e) override
    {
        m_onClose();
        QWidget::closeEvent(e);
    }

private:
    std::function<void()> m_onClose;
};

// The order in which start-up creates components. The drug list and key press components each
// appear twice. Failure tests compare the log with a prefix of this list.
const QStringList kCreationOrder = {
    "create Anvelo.clsCurrentuser",   "create Galmoret.clsListDrugs",          "create Calvento.clsPatientSearch",
    "create Farvique.clsDrug",        "create Galmoret.clsListDrugs",          "create Ebrotta.Labresultviewer",
    "create Jorvessa.KeyPress",       "create Dernival.clsCodeSearch",         "create Jorvessa.KeyPress",
    "create Istrevan.ICDCodeSearch",  "create Brisune.clsRequest",             "create Brisune.clsResults",
    "create Brisune.clsConfinementResults", "create Brisune.clsConfinement"};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpSignsInAndSetsUpTheWindow()
    {
        Startup s;
        QVERIFY(s.start());
        QVERIFY(s.window->LoginSucceeded());
        QCOMPARE(s.f.ui.messages.size(), 0);
        // The title is built from the version macros, and the next check also pins the major
        // version to 1.
        QCOMPARE(s.window->windowTitle(), QString("Orvalis - Corvane %1.%2.%3")
                                              .arg(CORVANE_VERSION_MAJOR)
                                              .arg(CORVANE_VERSION_MINOR)
                                              .arg(CORVANE_VERSION_PATCH));
        QVERIFY(s.window->windowTitle().startsWith("Orvalis - Corvane 1."));
        QCOMPARE(s.app->DepartmentCode, QString("KV"));
        QCOMPARE(s.app->DepartmentName, QString("CORVANE"));
        QCOMPARE(s.app->MdiArea, s.window->MdiArea);
        QVERIFY(s.window->backgroundFromFile());
        // All fourteen creations arrive in order. Index 1 is the plain drug list, so the demo's
        // hospital setting is not by generic.
        QCOMPARE(s.log, kCreationOrder);

        // The status bar's eight panels.
        QCOMPARE(s.window->StbEr->objectName(), QString("StbEr"));
        // Panels are numbered from 1.
        QCOMPARE(s.window->Panel(1)->text(), QString("USER'S INITIAL "));
        QCOMPARE(s.window->Panel(2)->text(), QString("MRS"));
        QCOMPARE(s.window->Panel(3)->text(), QString("MARIA R. SANTOS"));
        QCOMPARE(s.window->Panel(4)->text(), QString("CAPS"));
        QCOMPARE(s.window->Panel(5)->text(), QString("NUM"));
        QVERIFY(!s.window->Panel(6)->text().isEmpty());
        QCOMPARE(s.window->Panel(7)->toolTip(), QString("Monday, December 14, 2026"));
        QCOMPARE(s.window->Panel(8)->text(), QString("localhost"));
        QCOMPARE(s.app->ServerDate, s.f.now);

        // Components configured and connected.
        QCOMPARE(s.app->ICDCodeSearch->ActiveConnection, s.connection);
        QCOMPARE(s.app->CodeSearch->Connection, s.connection);
        QVERIFY(s.app->CodeSearch->SearchMode);
        QVERIFY(s.app->CodeSearch->initialised());
        QCOMPARE(s.app->CodeSearch->CompanyName, s.app->HospitalName);
        QCOMPARE(s.app->DrugComponent->connection(), s.connection);
        QCOMPARE(s.app->NurseConfinement->ServerName, s.app->MTSServerName);

        // The character waits hidden in the bottom right corner of the work area, above the
        // status bar and clear of the scroll bars of a window maximised there.
        QVERIFY(s.window->Agent1->isLoaded());
        QVERIFY(s.window->Agent1->isHidden());
        s.window->show();
        // The character must lie inside the MDI area and more than a scroll bar's width from its
        // right and bottom edges. It must also sit above the status bar, yet within 40 pixels of
        // that right margin.
        const QRect work = s.window->MdiArea->geometry();
        const QRect agent = s.window->Agent1->geometry();
        const int scrollBar = s.window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QVERIFY(work.contains(agent));
        QVERIFY(agent.right() < work.right() - scrollBar);
        QVERIFY(agent.bottom() < work.bottom() - scrollBar);
        QVERIFY(agent.bottom() < s.window->StbEr->geometry().top());
        QVERIFY(agent.right() > work.right() - scrollBar - 40); // in the corner
        // It follows the work area.
        s.window->resize(s.window->width() + 100, s.window->height() + 50);
        // QTRY_COMPARE waits for the move. Growing the window by 100 by 50 shifts the character's
        // bottom-right corner by exactly 100 by 50.
        QTRY_COMPARE(s.window->Agent1->geometry().bottomRight() - agent.bottomRight(), QPoint(100, 50));

        // Timers: the one-shot start timer and the request poll run; the others wait.
        QVERIFY(s.window->Timer1->isActive());
        QCOMPARE(s.window->Timer1->interval(), 1000);
        QVERIFY(s.window->tmrRequests->isActive());
        QCOMPARE(s.window->tmrRequests->interval(), 10000);
        QVERIFY(!s.window->tmrNotice->isActive());
        QVERIFY(!s.window->tmrMerlin->isActive());
        // The request poll ran once: the demo's pending requests show the blinking button.
        QVERIFY(s.window->tmrButton->isActive());
        QVERIFY(!s.window->cmdRequests->isHidden());
        QVERIFY(s.window->ProgressBar1->isHidden());
    }

    void secondCopyIsRefused()
    {
        Startup first;
        QVERIFY(first.start());

        // This second Startup has its own Fixture and log but is pointed at the first one's lock
        // file.
        Startup second;
        second.window->setLockFilePath(first.lockPath());
        // Refusal comes before any component is created or the login shown, which is why the log
        // and the dialog list stay empty.
        QVERIFY(!second.start());
        QCOMPARE(second.f.ui.messages.size(), 1);
        QCOMPARE(second.f.ui.last().text, QString("Program is already loaded!"));
        QCOMPARE(second.f.ui.last().title, QString("Warning"));
        QCOMPARE(second.f.ui.last().icon, ui::Icon::Critical);
        QVERIFY(second.f.ui.dialogsShown.isEmpty()); // no login
        QVERIFY(second.log.isEmpty());

        // Once the first copy has ended, the next one starts.
        first.window->close();
        // Closing the first window frees the lock, so a third start on the same path succeeds.
        Startup third;
        third.window->setLockFilePath(first.lockPath());
        QVERIFY(third.start());
    }

    void failedLoginEndsWithOnlyTheCurrentUser_data()
    {
        QTest::addColumn<QStringList>("passwords");
        QTest::newRow("cancelled") << QStringList{};
        QTest::newRow("three wrong passwords") << QStringList{"x", "y", "z"};
    }
    // An immediate cancel and three wrong passwords end start-up the same way: one critical
    // warning and no timer.
    void failedLoginEndsWithOnlyTheCurrentUser()
    {
        QFETCH(QStringList, passwords);
        Startup s;
        QList<QPair<QString, QString>> tries;
        // Every password is tried as ADMIN. An empty list leaves the dialog to be cancelled
        // straight away.
        for (const QString &pw : passwords)
            tries << qMakePair(QString("ADMIN"), pw);
        scriptLogin(s.f.ui, tries);
        QVERIFY(!s.start());
        QVERIFY(!s.window->LoginSucceeded());
        QCOMPARE(s.f.ui.texts(), QStringList{"Connection failed!"});
        QCOMPARE(s.f.ui.last().title, QString("Warning"));
        QCOMPARE(s.f.ui.last().icon, ui::Icon::Critical);
        // Only the current user exists, because login follows its creation and comes before every
        // other component.
        QCOMPARE(s.log, QStringList{"create Anvelo.clsCurrentuser"});
        QVERIFY(!s.app->PatientSearch);
        QVERIFY(!s.app->DrugList);
        QVERIFY(!s.window->Timer1->isActive());

        // Its shut-down has only the current user to release.
        s.window->close();
        // Closing after the failed login releases that single component.
        QCOMPARE(s.log, (QStringList{"create Anvelo.clsCurrentuser", "release Anvelo.clsCurrentuser"}));
    }

    // A database server that cannot be used: its name and the cause, then "Connection failed!",
    // and the program ends with only the current user created.
    void unusableServerEndsStartUp_data() { unusableServerRows(); }
    // Runs only against a real server. Each row changes one part of the server URL from
    // withServerPart, then reads the host, port, database and user back from its query and path.
    void unusableServerEndsStartUp()
    {
        QFETCH(QString, part);
        QFETCH(QString, value);
        QFETCH(QString, cause);
        if (testServer().isEmpty())
            QSKIP("runs on the test server (scripts/test.sh)");
        Fixture f({.demoData = true, .signIn = false, .loadSettings = false});
        const QUrl url = withServerPart(f.dbPath(), part, value);
        const QUrlQuery q(url);
        db::Settings settings = f.app->settings();
        settings.serverHost = q.queryItemValue("host", QUrl::FullyDecoded);
        settings.serverPort = q.queryItemValue("port").toInt();
        settings.serverDatabase = url.path().mid(1);
        settings.serverUser = q.queryItemValue("user");
        QStringList log;
        const components::ComponentRegistry registry = loggingRegistry(log);
        shell::AppState app(f.ui, settings);
        shell::mdiCorvaneMenu window(app);
        window.setLockFilePath(f.dir.filePath("corvane.lock"));
        window.setProgramFolder(mediaFolder());
        // The connection fails before login, so the first message names the host and contains the
        // cause, the second is the generic failure, and only the current user is created.
        QVERIFY(!window.startUp(registry));
        const QStringList texts = f.ui.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith("The database server " + settings.serverHost) && texts[0].contains(cause),
                 qPrintable(texts[0]));
        QCOMPARE(texts[1], QString("Connection failed!"));
        QCOMPARE(log, QStringList{"create Anvelo.clsCurrentuser"});
    }

    void errorDuringStartUpIsReportedAndEndsIt()
    {
        Startup s;
        // An invalid QDateTime from the clock makes the server date unreadable.
        s.connection->setClock([] { return QDateTime(); }); // the server's date cannot be read
        // That failure is reported with a critical icon. Start-up stops after the current user,
        // and the start timer never starts.
        QVERIFY(!s.start());
        QCOMPARE(s.f.ui.texts(),
                 QStringList{"The server date could not be read.\n\nPlease notify the IT department."});
        QCOMPARE(s.f.ui.last().icon, ui::Icon::Critical);
        QCOMPARE(s.log, QStringList{"create Anvelo.clsCurrentuser"});
        QVERIFY(!s.window->Timer1->isActive());
    }

    void missingComponentEndsStartUp_data()
    {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<int>("createdBefore");
        QTest::newRow("current user") << "Anvelo.clsCurrentuser" << 0;
        QTest::newRow("drug list") << "Galmoret.clsListDrugs" << 1;
        QTest::newRow("drug component") << "Farvique.clsDrug" << 3;
        // createdBefore counts the kCreationOrder entries logged before the missing one. For
        // example, Farvique.clsDrug sits at index 3, so the first three entries appear before the
        // failure.
        QTest::newRow("last nursing component") << "Brisune.clsConfinement" << 13;
    }
    void missingComponentEndsStartUp()
    {
        QFETCH(QString, progId);
        QFETCH(int, createdBefore);
        Startup s;
        s.registry.markMissing(progId);
        QVERIFY(!s.start());
        QCOMPARE(s.f.ui.texts(), QStringList{"Cannot create object " + progId + ". Register this DLL."});
        QCOMPARE(s.f.ui.last().title, QString("Notification"));
        QCOMPARE(s.f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(s.log, kCreationOrder.mid(0, createdBefore));
        // The login dialog is shown exactly when at least one component was created, since login
        // follows the current user.
        QCOMPARE(s.f.ui.dialogsShown.contains("frmLogin"), createdBefore > 0);
        QVERIFY(!s.window->Timer1->isActive());
    }

    // Three ways the character can fail to load: no file, a file naming a picture that doesn't
    // exist, and content that isn't a character file. Each gives a single warning, and start-up
    // goes on.
    void missingCharacterWarnsOnceAndStartUpGoesOn_data()
    {
        QTest::addColumn<QString>("characterFile"); // empty: no file
        QTest::newRow("no character file") << QString();
        QTest::newRow("picture missing") << QString("name=Merlin\npicture=nowhere.png\n");
        QTest::newRow("not a character file") << QString("\x01\x02 binary garbage");
    }
    void missingCharacterWarnsOnceAndStartUpGoesOn()
    {
        QFETCH(QString, characterFile);
        Startup s;
        const QString folder = s.f.dir.filePath("program");
        QDir().mkpath(folder);
        // A null QString means no file is written at all, which differs from writing an empty one.
        if (!characterFile.isNull()) {
            QFile f(folder + "/merlin.acs");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(characterFile.toUtf8());
        }
        s.window->setProgramFolder(folder);
        QVERIFY(s.start());
        QCOMPARE(s.f.ui.texts(), QStringList{"Problem encountered with Microsoft Agent."});
        QCOMPARE(s.f.ui.last().title, QString("Warning"));
        QCOMPARE(s.f.ui.last().icon, ui::Icon::Critical);
        QVERIFY(!s.window->Agent1->isLoaded());
        // The new folder holds no background picture either, so the built-in background stays.
        QVERIFY(!s.window->backgroundFromFile()); // no picture there either: the built-in one stays
        QCOMPARE(s.log, kCreationOrder);
        QVERIFY(s.window->Timer1->isActive());
    }

    // Dropping the patient master makes the patient search refuse its connection. Start-up still
    // succeeds silently, but the connection chain stops there. The drug component and both drug
    // lists stay unconnected, while the code searches, set up earlier, are connected.
    void failedPatientSearchConnectionSkipsTheRestSilently()
    {
        Startup s;
        // The patient master cannot be read: the search refuses the connection.
        s.connection->execute("DROP TABLE PATIENT_DATA..tbMaster");
        QVERIFY(s.start());
        QCOMPARE(s.f.ui.messages.size(), 0);
        // The drug component and both lists were left alone.
        QCOMPARE(s.app->DrugComponent->connection(), static_cast<db::Database *>(nullptr));
        QCOMPARE(dynamic_cast<Galmoret::clsListDrugs *>(s.app->DrugList.get())->connection(),
                 static_cast<db::Database *>(nullptr));
        QCOMPARE(s.app->DrugListPlain->connection(), static_cast<db::Database *>(nullptr));
        // DrugsORCSR is still true because the plain list was never configured. The next test
        // shows it false once the list is connected.
        QVERIFY(s.app->DrugListPlain->DrugsORCSR);
        // The code searches were configured before the chain.
        QCOMPARE(s.app->ICDCodeSearch->ActiveConnection, s.connection);
        QVERIFY(s.app->CodeSearch->initialised());
        QCOMPARE(s.log, kCreationOrder);
        QVERIFY(s.window->Timer1->isActive());
    }

    void drugListsFollowTheByGenericSetting_data()
    {
        QTest::addColumn<bool>("byGeneric");
        QTest::newRow("by generic") << true;
        QTest::newRow("plain") << false;
    }
    // The hospital's Bygeneric column picks the class that fills DrugList: clsListGeneric at
    // creation slot 1 when it is set, clsListDrugs otherwise. DrugListPlain is connected either
    // way.
    void drugListsFollowTheByGenericSetting()
    {
        QFETCH(bool, byGeneric);
        Startup s;
        s.connection->execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET Bygeneric = ?", {byGeneric ? 1 : 0});
        QVERIFY(s.start());
        QCOMPARE(s.app->ListDrugsByGeneric, byGeneric);
        if (byGeneric) {
            auto *list = dynamic_cast<Halvesto::clsListGeneric *>(s.app->DrugList.get());
            QVERIFY(list);
            QCOMPARE(list->connection(), s.connection);
            QCOMPARE(s.log.at(1), QString("create Halvesto.clsListGeneric"));
        } else {
            auto *list = dynamic_cast<Galmoret::clsListDrugs *>(s.app->DrugList.get());
            QVERIFY(list);
            QCOMPARE(list->connection(), s.connection);
        }
        // The plain list (the name searches of charging, assessments and central supply) is
        // connected in both modes.
        QCOMPARE(s.app->DrugListPlain->connection(), s.connection);
        QVERIFY(!s.app->DrugListPlain->DrugsORCSR);
    }

    void startTimerShowsTheSplashThenOpensTheWorklist()
    {
        Startup s;
        QVERIFY(s.start());
        bool splashClosedItself = false;
        // The handler runs when Timer1_Timer shows the splash. It waits up to 5 seconds for the
        // splash's own one-second timer to accept and close it.
        s.f.ui.onDialog("frmSplash", [&](QDialog &d) {
            auto &splash = static_cast<shell::frmSplash &>(d);
            QCOMPARE(splash.timer()->interval(), 1000);
            QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 5000);
            splashClosedItself = d.result() == QDialog::Accepted;
        });
        QStringList seenWhenOpened;
        int opened = 0;
        // The worklist hook records the dialogs shown so far, which proves the splash appeared
        // before the worklist opened.
        s.app->hooks().set(shell::hooks::OpenWorklist, [&](shell::mdiCorvaneMenu &) {
            ++opened;
            seenWhenOpened = s.f.ui.dialogsShown;
        });
        // Called directly instead of waiting for Timer1. Afterwards Timer1 is stopped and the
        // one-minute notice timer runs.
        s.window->Timer1_Timer();
        QVERIFY(splashClosedItself);
        QCOMPARE(opened, 1);
        QVERIFY(seenWhenOpened.contains("frmSplash"));
        QVERIFY(!s.window->Timer1->isActive());
        QVERIFY(s.window->tmrNotice->isActive());
        QCOMPARE(s.window->tmrNotice->interval(), 60000);
    }

    void shutDownClosesWindowsThenEndsComponentsInOrder()
    {
        Startup s;
        QVERIFY(s.start());
        s.window->show();

        // An open child window and a modeless window of its own; both see the connection
        // still open while they close.
        QStringList closed;
        // Each probe records whether CurrentUser still exists as it closes, which shows that
        // windows close before components are released.
        auto *child = new ClosingProbe([&] { closed << (s.app->CurrentUser ? "child, connected" : "child"); });
        s.window->MdiArea->addSubWindow(child)->show();
        auto *other = new ClosingProbe([&] { closed << (s.app->CurrentUser ? "other, connected" : "other"); });
        other->show();
        // Clearing the log leaves only the release lines written during shut-down.
        s.log.clear();

        s.window->close();
        QCOMPARE(closed, (QStringList{"child, connected", "other, connected"}));
        // The release order: the four nursing components, each terminated first, then patient
        // search, drug, both drug lists, both key presses and the current user, and last the code
        // search, lab result viewer and ICD search.
        QCOMPARE(s.log, (QStringList{"release Brisune.clsResults terminated",
                                     "release Brisune.clsRequest terminated",
                                     "release Brisune.clsConfinement terminated",
                                     "release Brisune.clsConfinementResults terminated",
                                     "release Calvento.clsPatientSearch",
                                     "release Farvique.clsDrug",
                                     "release Galmoret.clsListDrugs",
                                     "release Galmoret.clsListDrugs",
                                     "release Jorvessa.KeyPress",
                                     "release Jorvessa.KeyPress",
                                     "release Anvelo.clsCurrentuser",
                                     "release Dernival.clsCodeSearch",
                                     "release Ebrotta.Labresultviewer",
                                     "release Istrevan.ICDCodeSearch"}));
        // After shut-down the character is unloaded, AppState no longer points at the MDI area,
        // and the request poll has stopped.
        QVERIFY(!s.window->Agent1->isLoaded());
        QVERIFY(!s.app->MdiArea);
        QVERIFY(!s.window->tmrRequests->isActive());
    }

    void requestButtonStaysAtTheRightEndOfTheToolbar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 700;
        QTest::newRow("wide") << 1200;
    }
    void requestButtonStaysAtTheRightEndOfTheToolbar()
    {
        QFETCH(int, width);
        Startup s;
        s.window->resize(width, 600);
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Read only after the window is exposed, so the toolbar has its final width.
        const QRect button = s.window->cmdRequests->geometry();
        // 50 twips from the toolbar's right edge, rounded up to whole pixels.
        QCOMPARE(button.x() + button.width() + 4, s.window->Toolbar1->width());
        QCOMPARE(s.window->cmdRequests->parentWidget(), s.window->Toolbar1);
    }

    void windowIsFittedIntoASmallerWorkArea_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("fits") << QRect(100, 100, 400, 300) << QRect(0, 0, 800, 600) << QRect(100, 100, 400, 300);
        // Each axis is fitted on its own: a side longer than the work area is cut to its size and
        // moved to its edge, and a side that fits keeps its place. Here 900 exceeds 800, so x
        // becomes 10 and width 800, while y 100 and height 300 stay.
        QTest::newRow("too wide") << QRect(100, 100, 900, 300) << QRect(10, 20, 800, 600) << QRect(10, 100, 800, 300);
        QTest::newRow("too tall") << QRect(100, 100, 400, 700) << QRect(10, 20, 800, 600) << QRect(100, 20, 400, 600);
        QTest::newRow("both") << QRect(0, 0, 1000, 700) << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
    }
    void windowIsFittedIntoASmallerWorkArea()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, workArea);
        QFETCH(QRect, fitted);
        QWidget w;
        w.setGeometry(window);
        // fitToWorkArea is static and takes any QWidget, so a plain widget with no main window is
        // enough.
        shell::mdiCorvaneMenu::fitToWorkArea(&w, workArea);
        QCOMPARE(w.geometry(), fitted);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
