#include "registration/RegistrationWindows.h"

#include "registration/frmCorvanePatients.h"
#include "registration/frmInfo.h"
#include "registration/frmListERAdmission.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearch.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindowHooks.h"
#include "shell/frmControlPanel.h"
#include "shell/mdiCorvaneMenu.h"
#include "shell/modHelpers.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QMenu>

namespace registration {

RegistrationWindows::RegistrationWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
    : QObject(&main), m_app(app), m_main(main)
{
}

RegistrationWindows::~RegistrationWindows()
{
    delete m_patientList.data();
    delete m_worklist.data();
}

frmCorvanePatients &RegistrationWindows::worklist()
{
    if (!m_worklist) {
        m_worklist = new frmCorvanePatients(m_app);
        m_worklist->setAttribute(Qt::WA_DeleteOnClose);
        wireWorklist(*m_worklist);
    }
    return *m_worklist;
}

frmCorvanePatients *RegistrationWindows::openWorklist() const { return m_worklist; }

frmSearch &RegistrationWindows::patientList()
{
    if (!m_patientList) {
        m_patientList = new frmSearch(m_app);
        m_patientList->setAttribute(Qt::WA_DeleteOnClose);
        wirePatientList(*m_patientList);
    }
    return *m_patientList;
}

void RegistrationWindows::closePatientList() { shell::CloseChild(m_patientList); }

void RegistrationWindows::showSavedRegistration(const QString &idNum)
{
    // The worklist, read again, with the saved registration as its current row.
    frmCorvanePatients &w = worklist();
    shell::ShowChild(m_app, &w);
    w.Search();
    w.selectAdmission(idNum);
}

void RegistrationWindows::backToPatientList()
{
    closePatientList();
    if (m_worklist) {
        shell::ShowChild(m_app, m_worklist);
        m_worklist->mshflexList->setFocus();
    }
}

void RegistrationWindows::wirePatientMenus(PatientListWindow &w)
{
    // Both patient lists switch the main window's patient items and its fourth toolbar button.
    w.SetPatientMenus = [this](bool enabled) {
        m_main.mnuLedger->setEnabled(enabled);
        m_main.mnuRS->setEnabled(enabled);
        m_main.mnuInfo->setEnabled(enabled);
    };
    w.EnableToolbarPatientButton = [this] {
        if (QAction *button = m_main.Toolbar1Button(QStringLiteral("Operation")))
            button->setEnabled(true);
    };
}

void RegistrationWindows::wireWorklist(frmCorvanePatients &w)
{
    // Every opening reloads the chart for the patient of the row.
    w.OpenChart = [this](const QString &hospNum, const QString &idNum) {
        m_app.hooks().call(shell::hooks::OpenChart, hospNum, idNum);
    };
    w.PopupInquiry = [this](const QPoint &pos) {
        if (QMenu *menu = m_main.mnuInquiry())
            menu->popup(pos);
    };
    w.OpenControlPanel = [this] {
        ui::guardAction(m_app.ui(), [this] {
            shell::frmControlPanel panel(m_app, &m_main);
            m_app.ui().exec(panel);
        });
    };
    w.OpenPatientList = [this] { shell::ShowChild(m_app, &patientList()); };
    w.ClosePatientList = [this] { closePatientList(); };
    wirePatientMenus(w);
}

void RegistrationWindows::wirePatientList(frmSearch &w)
{
    // A double click registers the row's admission: a fresh dialog each time, shown modally, so
    // it never shows one patient while saving another.
    w.OpenRegistration = [this, &w](const QString &hospNum, const QString &idNum) {
        m_app.SelectedHospNum = hospNum;
        m_app.SelectedIDNum = idNum;
        frmRegistration dialog(m_app, &w);
        dialog.CurrentlyRegistered = true;
        dialog.Pno = hospNum;
        dialog.IDNo = idNum;
        dialog.Load();
        // A saved registration closes the patient list too and shows on the worklist.
        if (m_app.ui().exec(dialog) == QDialog::Accepted) {
            closePatientList();
            showSavedRegistration(dialog.SavedIDNum());
        }
    };
    // "New Registration": the master search, modal; a registration saved from it closes the
    // patient list once the search has closed.
    w.OpenMasterSearch = [this, &w] {
        bool saved = false;
        QString savedIdNum;
        frmMasterSearch search(m_app, &w);
        search.CreateRegistration = [this, &w, &saved, &savedIdNum] {
            auto dialog = std::make_unique<frmRegistration>(m_app, &w);
            dialog->Saved = [&saved, &savedIdNum, d = dialog.get()] {
                saved = true;
                savedIdNum = d->SavedIDNum();
            };
            return dialog;
        };
        m_app.ui().exec(search);
        if (saved) {
            closePatientList();
            showSavedRegistration(savedIdNum);
        }
    };
    wirePatientMenus(w);
}

RegistrationWindows &installRegistrationWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
{
    auto *windows = new RegistrationWindows(app, main);
    const QPointer<RegistrationWindows> keeper = windows;
    shell::HookRegistry &hooks = app.hooks();

    // The department worklist: one instance, maximised; opened again it comes to the front
    // without reloading.
    hooks.set(shell::hooks::OpenWorklist, [keeper, &app](shell::mdiCorvaneMenu &) {
        if (!keeper)
            return;
        const bool fresh = !keeper->openWorklist();
        frmCorvanePatients &w = keeper->worklist();
        shell::ShowChild(app, &w);
        if (fresh)
            w.mshflexList->setFocus();
    });
    // "Registration" opens the hospital patient list, the registration search.
    hooks.set(shell::hooks::OpenRegistration, [keeper, &app](shell::mdiCorvaneMenu &) {
        if (keeper)
            shell::ShowChild(app, &keeper->patientList());
    });
    hooks.set(shell::hooks::OpenAdmissionRequests, [&app](shell::mdiCorvaneMenu &main) {
        ui::guardAction(app.ui(), [&] {
            frmListERAdmission list(app, &main);
            app.ui().exec(list);
        });
    });
    // The patient of the worklist's selected row.
    hooks.set(shell::hooks::OpenPersonalInfo, [keeper, &app](shell::mdiCorvaneMenu &main) {
        if (!keeper || !keeper->openWorklist())
            return;
        const ui::FlexGrid &grid = *keeper->openWorklist()->mshflexList;
        const int row = app.SelectedListRow;
        if (row < 1 || row >= grid.Rows())
            return;
        frmInfo info(app, grid.TextMatrix(row, 1), grid.TextMatrix(row, 2), grid.TextMatrix(row, 3),
                     grid.TextMatrix(row, 4), &main);
        app.ui().exec(info);
    });
    hooks.set(shell::hooks::BackToPatientList, [keeper] {
        if (keeper)
            keeper->backToPatientList();
    });
    return *windows;
}

} // namespace registration
