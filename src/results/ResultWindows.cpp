#include "results/ResultWindows.h"

#include "results/frmInterpretBuild.h"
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
}

} // namespace results
