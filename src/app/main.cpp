// Corvane: the coronary angiography department's client.

#include "app/InstallWindows.h"
#include "components/Component.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvalis"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Corvane department client"));
    parser.addHelpOption();
    QCommandLineOption demoDb(QStringLiteral("demo-db"),
                              QStringLiteral("Use (and create when absent) the demo database at <path>."),
                              QStringLiteral("path"));
    parser.addOption(demoDb);
    parser.process(app);

    QSettings qs;
    db::Settings settings = db::Settings::load(qs);
    ui::QtUi qtUi;

    if (parser.isSet(demoDb)) {
        settings.databasePath = QDir::current().absoluteFilePath(parser.value(demoDb));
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
