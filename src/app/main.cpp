// Corvane: the coronary angiography department's client.

#include "app/InstallWindows.h"
#include "components/Component.h"
#include "db/Admin.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/DateBox.h"
#include "ui/Fonts.h"
#include "ui/Formats.h"
#include "ui/ScreenFit.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QSettings>

namespace {

const QCommandLineOption demoDb(QStringLiteral("demo-db"),
                                QStringLiteral("Use (and create when absent) the demo database at <path>."),
                                QStringLiteral("path"));

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Corvane department client"));
    parser.addHelpOption();
    parser.addOption(demoDb);
}

bool asksForHelp(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "--help-all")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    ui::fmt::settleLocalTimeZone();
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalis"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    {
        // The administrator's commands run without a window.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (arguments.contains(QStringLiteral("--create-database")) ||
            arguments.contains(QStringLiteral("--set-password"))) {
            QCoreApplication core(argc, argv);
            return db::runAdminCommand(QCoreApplication::arguments());
        }
    }
    // The help needs no display: it is printed before the windowing system is started.
    if (asksForHelp(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(core); // prints the help and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    // Every window is shown in the fonts it is laid out in, whatever the desktop's.
    ui::useProgramFonts();
    // Every window and dialog opens fully on the screen, whatever its design size.
    ui::keepWindowsOnScreen();
    // Every date box takes a date typed whole.
    ui::typeWholeDates();

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    QSettings qs;
    db::Settings settings = db::Settings::load(qs);
    ui::QtUi qtUi;

    if (parser.isSet(demoDb)) {
        settings.databasePath = QDir::current().absoluteFilePath(parser.value(demoDb));
        settings.serverDatabase.clear();
        try {
            db::createDemoDatabaseIfAbsent(settings.databasePath, settings);
        } catch (const db::DbError &e) {
            qtUi.critical(e.text(), QStringLiteral("Corvane"));
            return 1;
        }
    }

    shell::AppState state(qtUi, settings);
    shell::mdiCorvaneMenu window(state);
    app::installWindows(state, window);
    if (!window.startUp(components::ComponentRegistry::standard()))
        return 1;
    qtUi.setParent(&window);
    // Maximised; the screen's work area first, for desktops without a window manager.
    if (QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    const int rc = QApplication::exec();
    qtUi.setParent(nullptr);
    return rc;
}
