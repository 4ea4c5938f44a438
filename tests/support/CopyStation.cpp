/*
 * Gives a copy of the test program a station of its own: an AppState on the shared database,
 * signed in as the demo administrator, with parameters and the drug component loaded only on
 * request. saveTimes then waits for the start file and runs that copy's saves.
 */
#include "support/CopyStation.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "support/Together.h"

#include <cstdio>

namespace testing_support {

CopyStation::CopyStation(const QString &databasePath, StationLoads loads)
{
    db::Settings settings;
    settings.databasePath = databasePath;
    // `ui` is declared before `m_app`, so it is already constructed when it is handed to the
    // AppState here.
    m_app = std::make_unique<shell::AppState>(ui, settings);
    shell::AppState &app = *m_app;
    app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
    app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app.CurrentUser->UseConnection(db::Database::open(databasePath, false));
    app.CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id));
    if (loads.parameters)
        app.Parameters.LoadParameters(app.db());
    if (loads.drugs) {
        app.DrugComponent = std::make_unique<Farvique::clsDrug>(app.componentEnv());
        app.DrugComponent->InitConnect(app.db());
    }
}

int saveTimes(const QString &startFile, int count, const std::function<void(int)> &save)
{
    waitForStart(startFile);
    // With a count of 5, if turn 2 throws a DbError, turns 0 and 1 are saved, turns 3 and 4 never
    // run, and the result is 2.
    for (int i = 0; i < count; ++i) {
        try {
            save(i);
        } catch (const db::DbError &error) {
            fprintf(stderr, "save %d failed: %s\n", i, qPrintable(error.text()));
            return 2;
        }
    }
    return 0;
}

} // namespace testing_support
