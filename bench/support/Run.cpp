/*
 * Serves as the main of each benchmark program. It settles the time zone, makes a widget-capable
 * or core Qt application, hands the command line to Google Benchmark, and runs the hooks around
 * the run while the application still exists.
 */
#include "support/Run.h"

#include "ui/Formats.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace bench_support {

int runBenchmarks(int argc, char **argv, Display display, const RunHooks &hooks)
{
    ui::fmt::settleLocalTimeZone(); // as the program does
    std::unique_ptr<QCoreApplication> app;
    if (display == Display::Offscreen) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Removes the flags it recognises from argc and argv.
    benchmark::Initialize(&argc, argv);
    if (hooks.before)
        hooks.before();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (hooks.after)
        hooks.after();
    return 0;
}

} // namespace bench_support
