/*
 * Keeps the single receivable update window and connects the main window's hooks to it and to two
 * dialogs. ReceivableWindows holds a guarded pointer to the window, which deletes itself on close,
 * so open() builds a new window only after the previous one is gone. installReceivableWindows
 * makes the keeper a child of the main window and registers the hooks for receivable update, the
 * charge slip setting dialog and the package picker.
 */
#include "receivables/ReceivableWindows.h"

#include "charging/ChargingHooks.h"
#include "receivables/frmChargeSlipVerification.h"
#include "receivables/frmListPackage.h"
#include "receivables/frmRecievable.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

namespace receivables {

ReceivableWindows::ReceivableWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
    : QObject(&main), m_app(app), m_main(&main)
{
}

frmRecievable *ReceivableWindows::window() const { return m_window; }

frmRecievable &ReceivableWindows::open()
{
    // m_window is a QPointer, so it turns null once the window closes and deletes itself, and the
    // next call builds a fresh one.
    if (!m_window) {
        // Its load runs once, when it is made.
        m_window = new frmRecievable(m_app);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        shell::mdiCorvaneMenu *main = m_main;
        // The callback captures the main window's pointer rather than this, so it does not depend
        // on the keeper.
        m_window->SetPatientMenus = [main](bool info, bool ledgerAndStatus) {
            main->mnuInfo->setEnabled(info);
            main->mnuLedger->setEnabled(ledgerAndStatus);
            main->mnuRS->setEnabled(ledgerAndStatus);
        };
    }
    shell::ShowChild(m_app, m_window);
    return *m_window;
}

ReceivableWindows &installReceivableWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
{
    auto *windows = new ReceivableWindows(app, main);
    const QPointer<ReceivableWindows> keeper = windows;
    // The hook holds a QPointer to the keeper, so once the keeper is destroyed with the main
    // window the hook does nothing.
    app.hooks().set(shell::hooks::OpenReceivableUpdate, [keeper](shell::mdiCorvaneMenu &) {
        if (keeper)
            keeper->open();
    });
    // The charge slip sequence number dialog, modal over the main window.
    app.hooks().set(shell::hooks::OpenChargeSlipSetting, [&app](shell::mdiCorvaneMenu &main) {
        // The dialog lives on the stack and runs modally, so it is destroyed as soon as exec
        // returns.
        frmChargeSlipVerification dialog(app, &main);
        app.ui().exec(dialog);
    });
    // Charging entry's View Packages: the same picker over the charging window's grids.
    app.hooks().set(charging::hooks::ShowPackagePicker,
                    [&app](QWidget &parent, ui::EntryGrid &source, ui::FlexGrid &packages) {
                        frmListPackage picker(app, &parent);
                        picker.SourceGrid = &source;
                        picker.PackageGrid = &packages;
                        app.ui().exec(picker);
                    });
    return *windows;
}

} // namespace receivables
