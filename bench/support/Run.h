#pragma once
// The main of every benchmark program.

#include <functional>

namespace bench_support {

enum class Display {
    None,      // no windows: a core application
    Offscreen, // windows, drawn offscreen unless QT_QPA_PLATFORM names a platform
};

struct RunHooks {
    std::function<void()> before; // once before the benchmarks (work kept out of their timing)
    std::function<void()> after;  // once after them, while the application still exists
};

// Settles the time zone as the program does, makes the Qt application and runs the benchmarks
// the command line names.
int runBenchmarks(int argc, char **argv, Display display = Display::None, const RunHooks &hooks = {});

} // namespace bench_support
