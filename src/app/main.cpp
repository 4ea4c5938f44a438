// Corvane: the coronary angiography department's client.

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>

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
    auto registry = components::ComponentRegistry::standard();
    state.CurrentUser = registry.createAs<Anvelo::clsCurrentuser>(QString::fromLatin1(Anvelo::clsCurrentuser::ProgId),
                                                                  state.componentEnv());
    if (!state.CurrentUser) {
        qtUi.message(components::ComponentRegistry::missingMessage(QString::fromLatin1(Anvelo::clsCurrentuser::ProgId)),
                     ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
        return 1;
    }
    state.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    state.CurrentUser->ShowMain();
    if (!state.CurrentUser->Connected()) {
        qtUi.message(QStringLiteral("Connection failed!"), ui::Buttons::OK, ui::Icon::Exclamation,
                     QStringLiteral("Warning"));
        return 1;
    }
    state.DepartmentCode = QStringLiteral("KV");
    state.DepartmentName = QStringLiteral("CORVANE");
    state.LoadHospitalSettings();

    QMainWindow main;
    main.setObjectName(QStringLiteral("mdiCorvaneMenu"));
    main.setWindowTitle(QStringLiteral("Orvalis - Corvane %1.%2.%3")
                            .arg(CORVANE_VERSION_MAJOR).arg(CORVANE_VERSION_MINOR).arg(CORVANE_VERSION_PATCH));
    auto *label = new QLabel(state.HospitalName, &main);
    label->setAlignment(Qt::AlignCenter);
    main.setCentralWidget(label);
    main.statusBar()->showMessage(state.CurrentUser->EmployeeName());
    main.resize(1024, 700);
    main.show();
    return QApplication::exec();
}
