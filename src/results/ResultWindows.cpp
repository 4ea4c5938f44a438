#include "results/ResultWindows.h"

#include "results/frmInterpretBuild.h"
#include "results/frmPatientIndex.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

namespace results {

void installResultWindows(shell::AppState &app, shell::mdiCorvaneMenu &)
{
    // A fresh builder each time, modal; no user right is needed. The menu's guard tells a
    // failing first list.
    app.hooks().set(shell::hooks::OpenInterpretationBuilder, [&app](shell::mdiCorvaneMenu &main) {
        frmInterpretBuild builder(app, &main);
        app.ui().exec(builder);
    });
    // Result entry: a fresh result search each time, modal, in the mode and status filter the
    // menu gives; no user right is needed.
    app.hooks().set(shell::hooks::OpenResultEntry,
                    [&app](shell::mdiCorvaneMenu &main, const QString &status, const QString &mode) {
                        frmPatientIndex search(app, &main);
                        search.setStatus(status);
                        search.setMode(mode);
                        app.ui().exec(search);
                    });
}

} // namespace results
