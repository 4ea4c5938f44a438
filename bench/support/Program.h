#pragma once
// The program as the benchmarks run it: signed in at department KV on a database of their own.

#include "support/BigDatabase.h"
#include "support/SilentUi.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "shell/AppState.h"

#include <memory>

namespace bench_support {

// What a benchmark needs loaded besides the signed-in user.
struct ProgramLoads {
    bool parameters = false; // the hospital's parameters
    bool drugs = false;      // the drug component
};

// The program signed in at department KV on the database `file`.
struct DepartmentProgram {
    SilentUi silent;
    shell::AppState app{silent, db::Settings()};

    DepartmentProgram(const QString &file, ProgramLoads loads = {})
    {
        app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
        app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
        app.CurrentUser->UseConnection(db::Database::open(onBackend(file), false));
        app.DepartmentCode = QStringLiteral("KV");
        if (loads.parameters)
            app.Parameters.LoadParameters(app.db());
        if (loads.drugs) {
            app.DrugComponent = std::make_unique<Farvique::clsDrug>(app.componentEnv());
            app.DrugComponent->InitConnect(app.db());
        }
    }
};

} // namespace bench_support
