#include "app/Navigator.h"

#include "chart/discharge/frmClearPatient.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/frame/frmFinal.h"
#include "db/Database.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmInfo.h"
#include "registration/frmListERAdmission.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearch.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/frmControlPanel.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace app {

Navigator::Navigator(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow) : m_app(app), m_main(mainWindow) {}

void Navigator::showChild(QWidget *window) { shell::ShowChild(m_app, window); }

registration::frmCorvanePatients &Navigator::worklist()
{
    if (!m_worklist) {
        m_worklist = new registration::frmCorvanePatients(m_app);
        m_worklist->setAttribute(Qt::WA_DeleteOnClose);
        wireWorklist(*m_worklist);
    }
    return *m_worklist;
}

registration::frmSearch &Navigator::patientList()
{
    if (!m_patientList) {
        m_patientList = new registration::frmSearch(m_app);
        m_patientList->setAttribute(Qt::WA_DeleteOnClose);
        wirePatientList(*m_patientList);
    }
    return *m_patientList;
}

chart::frmFinal &Navigator::chart()
{
    if (!m_chart) {
        m_chart = new chart::frmFinal(m_app);
        m_chart->setAttribute(Qt::WA_DeleteOnClose);
        m_chart->BackToPatientList = [this](chart::frmFinal &) {
            closePatientList();
            if (m_worklist) {
                showChild(m_worklist);
                m_worklist->mshflexList->setFocus();
            }
        };
    }
    return *m_chart;
}

void Navigator::wirePatientMenus(registration::PatientListWindow &w)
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

void Navigator::wireWorklist(registration::frmCorvanePatients &w)
{
    // Every opening reloads the chart for the patient of the row.
    w.OpenChart = [this](const QString &hospNum, const QString &idNum) { chart().OpenPatient(hospNum, idNum); };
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
    w.OpenPatientList = [this] { showChild(&patientList()); };
    w.ClosePatientList = [this] { closePatientList(); };
    wirePatientMenus(w);
}

void Navigator::closePatientList()
{
    // The list and its frame are deleted once control is back in the event loop, after the
    // dialogs above it.
    shell::CloseChild(m_patientList);
}

void Navigator::showSavedRegistration(const QString &idNum)
{
    // The worklist, read again, with the saved registration as its current row.
    registration::frmCorvanePatients &w = worklist();
    showChild(&w);
    w.Search();
    w.selectAdmission(idNum);
}

void Navigator::wirePatientList(registration::frmSearch &w)
{
    // A double click registers the row's admission: a fresh dialog each time, shown modally, so
    // it never shows one patient while saving another.
    w.OpenRegistration = [this, &w](const QString &hospNum, const QString &idNum) {
        m_app.SelectedHospNum = hospNum;
        m_app.SelectedIDNum = idNum;
        registration::frmRegistration dialog(m_app, &w);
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
        registration::frmMasterSearch search(m_app, &w);
        search.CreateRegistration = [this, &w, &saved, &savedIdNum] {
            auto dialog = std::make_unique<registration::frmRegistration>(m_app, &w);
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

void Navigator::wire()
{
    // The department worklist: one instance, maximised; opened again it comes to the front
    // without reloading.
    m_main.OpenWorklist = [this](shell::mdiCorvaneMenu &) {
        const bool fresh = !m_worklist;
        showChild(&worklist());
        if (fresh)
            m_worklist->mshflexList->setFocus();
    };
    // "Registration" opens the hospital patient list, the registration search.
    m_main.OpenRegistration = [this](shell::mdiCorvaneMenu &) { showChild(&patientList()); };
    m_main.OpenAdmissionRequests = [this](shell::mdiCorvaneMenu &main) {
        ui::guardAction(m_app.ui(), [&] {
            registration::frmListERAdmission list(m_app, &main);
            m_app.ui().exec(list);
        });
    };
    // The patient of the worklist's selected row.
    m_main.OpenPersonalInfo = [this](shell::mdiCorvaneMenu &main) {
        if (!m_worklist)
            return;
        const ui::FlexGrid &grid = *m_worklist->mshflexList;
        const int row = m_app.SelectedListRow;
        if (row < 1 || row >= grid.Rows())
            return;
        registration::frmInfo info(m_app, grid.TextMatrix(row, 1), grid.TextMatrix(row, 2), grid.TextMatrix(row, 3),
                                   grid.TextMatrix(row, 4), &main);
        m_app.ui().exec(info);
    };
    wireDischargeNotices();
}

void Navigator::wireDischargeNotices()
{
    // The notice list: its picked admission number goes to the clearance dialog. The notice
    // poll runs again once the list has closed.
    m_main.OpenDischargeNoticeList = [this](shell::mdiCorvaneMenu &main, QString &idNum) {
        bool valid = false;
        const bool ran = ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .yourDepartment = true}, [&] {
            chart::frmDischargeNotice list(m_app, &main);
            list.Unloaded = [&main] { main.tmrNotice->start(); };
            m_app.ui().exec(list);
            idNum = list.IDNum();
            valid = list.Valid();
        });
        if (!ran)
            main.tmrNotice->start();
        return valid;
    };
    m_main.OpenDischargeClearance = [this](shell::mdiCorvaneMenu &main, const QString &idNum) {
        ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .yourDepartment = true}, [&] {
            chart::frmClearPatient clearance(m_app, idNum, &main);
            m_app.ui().exec(clearance);
        });
    };
}

} // namespace app
