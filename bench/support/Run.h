#pragma once
// The main of every benchmark program.

#include <functional>
#include <memory>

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

// A benchmark program's one world of type W (its database, program values, windows), made by
// the first benchmark that asks for it and kept for the others.
template <class W>
std::unique_ptr<W> &worldSlot()
{
    static std::unique_ptr<W> w;
    return w;
}
template <class W>
W &world()
{
    std::unique_ptr<W> &w = worldSlot<W>();
    if (!w)
        w = std::make_unique<W>();
    return *w;
}
// Closes the world; run as the `after` hook, while the application still exists.
template <class W>
void closeWorld()
{
    worldSlot<W>().reset();
}

} // namespace bench_support
