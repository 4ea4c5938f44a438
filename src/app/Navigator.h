#pragma once
// Connects the windows of the subsystems to each other and to the main window: each window
// offers hooks (the worklist's "open the chart", the main window's "open the worklist"), and
// this is the one place that says which window answers each of them.

#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell
namespace registration {
class PatientListWindow;
class frmCorvanePatients;
class frmSearch;
} // namespace registration
namespace chart { class frmFinal; }
class QWidget;

namespace app {

class Navigator {
public:
    Navigator(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow);
    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // Sets every hook of the main window; call before its start-up.
    void wire();

    // The windows, opened on first use; each one instance.
    registration::frmCorvanePatients &worklist();
    registration::frmSearch &patientList();
    chart::frmFinal &chart();

private:
    // Shows a window as a maximised child of the main window (or on its own without one).
    void showChild(QWidget *window);
    void wirePatientMenus(registration::PatientListWindow &w);
    void wireWorklist(registration::frmCorvanePatients &w);
    void wirePatientList(registration::frmSearch &w);
    void wireDischargeNotices();
    void closePatientList();
    // After a registration is saved: the worklist in front, refreshed, on that registration.
    void showSavedRegistration(const QString &idNum);

    shell::AppState &m_app;
    shell::mdiCorvaneMenu &m_main;
    QPointer<registration::frmCorvanePatients> m_worklist;
    QPointer<registration::frmSearch> m_patientList;
    QPointer<chart::frmFinal> m_chart;
};

} // namespace app
