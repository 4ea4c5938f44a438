#include "charging/ChargingWindows.h"

#include "charging/ChargingHooks.h"
#include "charging/frmCharge.h"
#include "chart/frame/ChartHooks.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "shell/ChildWindows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace charging {

ChargingWindows::ChargingWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
    : QObject(&main), m_app(app), m_main(main)
{
    // As a child of the main window, the window is told of its activation by the work area.
    if (main.MdiArea)
        connect(main.MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
            if (sub && m_window && sub->widget() == m_window)
                m_window->Form_Activate();
        });
}

frmCharge *ChargingWindows::window() const { return m_window; }

frmCharge &ChargingWindows::windowFor(const QString &idNum)
{
    if (m_window && m_window->admission() == idNum.trimmed())
        return *m_window;
    // One window holds one patient's rows: another admission gets a window as on first opening,
    // never the rows typed for the patient before. In the work area it takes the old one's frame,
    // which keeps the window it was opened from.
    const QPointer<frmCharge> old = m_window;
    m_window = new frmCharge(m_app);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    frmCharge *window = m_window;
    m_window->ShowPackagePicker = [this, window](ui::EntryGrid &source, ui::FlexGrid &packages) {
        m_app.hooks().call(hooks::ShowPackagePicker, *window, source, packages);
    };
    m_window->PopupPackageMenu = [this](bool consigned, const QPoint &at) {
        m_main.mnuConsignedItems->setVisible(consigned);
        m_main.mnuEquipment->setVisible(!consigned);
        if (QMenu *menu = m_main.mnuMinorPackage())
            menu->popup(at);
    };
    if (old) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(old->parentWidget()))
            frame->setWidget(m_window);
        delete old;
    }
    return *m_window;
}

ChargingWindows &installChargingWindows(shell::AppState &app, shell::mdiCorvaneMenu &main)
{
    auto *windows = new ChargingWindows(app, main);
    const QPointer<ChargingWindows> keeper = windows;
    shell::HookRegistry &hooks = app.hooks();

    // The chart's "Charging Entry": the department list, the posting department, the caption and
    // the patient header copied in, then the window shown modeless.
    hooks.set(chart::hooks::ShowChargingEntry, [keeper, &app](chart::frmFinal &, const chart::EntryWindowFill &fill) {
        if (!keeper)
            return;
        frmCharge &w = keeper->windowFor(fill.header.txtId);
        QList<std::pair<QString, QString>> departments;
        for (const chart::DepartmentRow &d : fill.departments)
            departments.append({d.RevenueID, d.ItemName});
        w.ListDepartments(departments);
        w.lblDeptCode->setText(fill.lblDeptCode);
        if (!fill.caption.isEmpty())
            w.setWindowTitle(fill.caption);
        const chart::PatientHeader &h = fill.header;
        const std::pair<QLineEdit *, QString> boxes[] = {
            {w.txtPatient, h.txtPatient},   {w.txtDoctor1, h.txtDoctor1},     {w.txtDoctor2, h.txtDoctor2},
            {w.txtDoctor3, h.txtDoctor3},   {w.txtId, h.txtId},               {w.txtPno, h.txtPno},
            {w.txtDateAdmitted, h.txtDateAdmitted}, {w.txtDateDischarged, h.txtDateDischarged},
            {w.txtDob, h.txtDob},           {w.txtRoom, h.txtRoom},           {w.txtAge, h.txtAge},
            {w.txtSex, h.txtSex},           {w.txtBloodType, h.txtBloodType}, {w.txtStatus, h.txtStatus},
            {w.txtAdiet, h.txtAdiet},       {w.txtDiagnosis, h.txtDiagnosis}};
        for (const auto &[box, text] : boxes)
            box->setText(text);
        shell::ShowChild(app, &w);
    });
    // "Package Items" of the main window's package menu, for the window's current row.
    hooks.set(shell::hooks::LoadConsignedItems, [keeper](shell::mdiCorvaneMenu &) {
        if (keeper && keeper->window())
            keeper->window()->LoadConsignedItems();
    });
    hooks.set(shell::hooks::LoadEquipmentItems, [keeper](shell::mdiCorvaneMenu &) {
        if (keeper && keeper->window())
            keeper->window()->LoadEquipmentItems();
    });
    return *windows;
}

} // namespace charging
