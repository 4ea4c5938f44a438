#pragma once
// A station in a copy of the test program (see Together.h): the program signed in as the demo
// administrator at department KV on the database the copies share, and its saves run together
// with the other copies'.

#include "shell/AppState.h"
#include "support/ScriptedUi.h"

#include <QString>

#include <functional>
#include <memory>

namespace testing_support {

// What the station loads besides the signed-in user.
struct StationLoads {
    bool parameters = false; // the hospital's parameters
    bool drugs = false;      // the drug component
};

class CopyStation {
public:
    CopyStation(const QString &databasePath, StationLoads loads = {});

    ScriptedUi ui;
    shell::AppState &app() { return *m_app; }

private:
    std::unique_ptr<shell::AppState> m_app;
};

// Runs `save` `count` times (its argument the turn, from 0), together with the other copies
// once the start file is there: 0 when every save went through, 2 (the failure told on stderr)
// at the first that failed.
int saveTimes(const QString &startFile, int count, const std::function<void(int)> &save);

} // namespace testing_support
