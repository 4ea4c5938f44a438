#pragma once
// The registration windows as the main window and the other subsystems reach them: the
// department worklist and the hospital patient list (one of each, opened on first use), the
// registration dialog, the master search, admission requests and the personal information.

#include <QObject>
#include <QPointer>
#include <QString>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace registration {

class PatientListWindow;
class frmCorvanePatients;
class frmSearch;

class RegistrationWindows;

// Connects the registration windows to the main window's hooks (worklist, registration,
// admission requests, personal information) and answers the chart's way back to the patient
// list. The keeper it returns lives as long as the main window.
RegistrationWindows &installRegistrationWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

// Keeps the one worklist and the one patient list; a child of the main window.
class RegistrationWindows : public QObject {
public:
    RegistrationWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);
    // Windows it opened outside a work area go with the main window: a list still loading
    // must not outlive the database it reads.
    ~RegistrationWindows() override;

    // The windows, created on first use.
    frmCorvanePatients &worklist();
    frmSearch &patientList();
    // The worklist when it is open; null otherwise.
    frmCorvanePatients *openWorklist() const;
    // Closes the patient list when it is open, with its frame; both are deleted once control is
    // back in the event loop, after the dialogs above it.
    void closePatientList();
    // After a registration is saved: the worklist in front, refreshed, on that registration.
    void showSavedRegistration(const QString &idNum);
    // The chart's "Back to Patient List": the patient list closed, the worklist in front.
    void backToPatientList();

private:
    void wirePatientMenus(PatientListWindow &w);
    void wireWorklist(frmCorvanePatients &w);
    void wirePatientList(frmSearch &w);

    shell::AppState &m_app;
    shell::mdiCorvaneMenu &m_main;
    QPointer<frmCorvanePatients> m_worklist;
    QPointer<frmSearch> m_patientList;
};

} // namespace registration
