#pragma once
// A bare main window whose work area is the one the program shows its child windows in.

#include <QMainWindow>

class QMdiArea;

namespace shell {
class AppState;
}

namespace testing_support {

class WorkArea {
public:
    explicit WorkArea(shell::AppState &app, QSize size = {1000, 700});
    ~WorkArea();

    // Shows the main window; true once it is the active window.
    bool show();

    QMainWindow main;
    QMdiArea *area;

private:
    shell::AppState &m_app;
};

} // namespace testing_support
