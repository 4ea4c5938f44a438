#pragma once
// The receivable update window as the main window reaches it: one window at a time, opened by
// "Receivable Update" and brought forward when it is open already.

#include <QObject>
#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace receivables {

class frmRecievable;

// Keeps the receivable update window; a child of the main window.
class ReceivableWindows : public QObject {
public:
    ReceivableWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

    // The window when it is open; null otherwise.
    frmRecievable *window() const;
    // Shows the open window, or a new one when none is open.
    frmRecievable &open();

private:
    shell::AppState &m_app;
    shell::mdiCorvaneMenu *m_main; // the window's parent keeper: outlives the window
    QPointer<frmRecievable> m_window;
};

// Connects the window, and the charge slip sequence number dialog, to the main window's hooks
// that open them. The keeper it returns lives as long as the main window.
ReceivableWindows &installReceivableWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace receivables
