// The main window's menu bar, toolbar and report items.

#include "shell/mdiCorvaneMenu.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/PatientLookups.h"
#include "shell/ReportRunner.h"
#include "shell/UserRights.h"
#include "shell/frmAccessCode.h"
#include "shell/frmReport.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace shell {

namespace {

// Adds a drop-down entry whose objectName is the menu item's name, with the given starting
// visibility and enabled state.
QAction *item(QMenu *menu, const char *name, const QString &caption, bool visible = true, bool enabled = true)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(visible);
    a->setEnabled(enabled);
    return a;
}

// Sets the name on both the menu and its menu-bar action. Visibility and enabled state go on the
// action, so a hidden top menu stays off the bar but keeps its entries and can still be popped up.
QMenu *topMenu(QMenuBar *bar, const char *name, const QString &caption, bool visible = true, bool enabled = true)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setVisible(visible);
    m->menuAction()->setEnabled(enabled);
    return m;
}

// A top-level item of the menu bar that acts by itself (no drop-down).
QAction *topItem(QMenuBar *bar, const char *name, const QString &caption, bool visible = true, bool enabled = true)
{
    QAction *a = bar->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(visible);
    a->setEnabled(enabled);
    return a;
}

// Captions of the information boxes shown by the right checks and patient checks below.
const QString kNotification = QStringLiteral("Notification");
const QString kMessage = QStringLiteral("Message");

} // namespace

// Top menus and top items appear on the bar in the order they are added here. Every QMenu and
// QAction member is assigned here, so this must run before any of them is used.
void mdiCorvaneMenu::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));

    mnuFile = topMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnuOpen = item(mnuFile, "mnuOpen", QStringLiteral("&Open"), false);
    mnuChargeSlip = item(mnuFile, "mnuChargeSlip", QStringLiteral("Charge Slip Setting"), false);
    mnuRegister = item(mnuFile, "mnuRegister", QStringLiteral("Corvane Registration"));
    mnuAdmission = item(mnuFile, "mnuAdmission", QStringLiteral("For Admission Requests"));
    mnuAdmission->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuReprintNHI = item(mnuFile, "mnuReprintNHI", QStringLiteral("Reprint NHI Census Report"));
    mnuRequestForm = item(mnuFile, "mnuRequestForm", QStringLiteral("Reprint Request Form"));
    mnuResultEntry = item(mnuFile, "mnuResultEntry", QStringLiteral("Result Entry"));
    mnuUser = item(mnuFile, "mnuUser", QStringLiteral("User Settings"));

    mnuReports = topMenu(bar, "mnuReports", QStringLiteral("R&eports"));
    mnuAudit = item(mnuReports, "mnuAudit", QStringLiteral("Audit Report"), false, false);
    mnuKVCensus = item(mnuReports, "mnuKVCensus", QStringLiteral("Corvane Census Report"));
    mnuMonthly = item(mnuReports, "mnuMonthly", QStringLiteral("Monthly Report"), false, false);
    mnuPhilhealth = item(mnuReports, "mnuPhilhealth", QStringLiteral("PhilHealth LogBook"), false, false);
    mnuScheduleofoperations =
        item(mnuReports, "mnuScheduleofoperations", QStringLiteral("Schedule of Operations"), false, false);
    mnuStat = item(mnuReports, "mnuStat", QStringLiteral("Statistical Report"), false, false);
    mnuDetailed = item(mnuReports, "mnuDetailed", QStringLiteral("Income Report (Detailed)"));
    mnuSummary = item(mnuReports, "mnuSummary", QStringLiteral("Income Report (Summary)"));
    mnuLedger = item(mnuReports, "mnuLedger", QStringLiteral("Patient's Ledger"), true, false);
    mnuORMandatory = item(mnuReports, "mnuORMandatory", QStringLiteral("OR Mandatory Report"), false, false);

    mnuAssessment = topItem(bar, "mnuAssessment", QStringLiteral("&Assessment Entry"), false, false);

    // Starts hidden on the bar; its entries still trigger their handlers when the menu is popped
    // up elsewhere.
    m_mnuInquiry = topMenu(bar, "mnuInquiry", QStringLiteral("&Inquiry"), false);
    mnuNHI = item(m_mnuInquiry, "mnuNHI", QStringLiteral("NHI Census Charging"));
    mnuDischargeNoticeStatus =
        item(m_mnuInquiry, "mnuDischargeNoticeStatus", QStringLiteral("Patient Discharge Notice Status"), false);
    mnuInfo = item(m_mnuInquiry, "mnuInfo", QStringLiteral("Personal Info"), false, false);
    mnuPrintRegistration = item(m_mnuInquiry, "mnuPrintRegistration", QStringLiteral("Print Registration Form"));
    mnuRS = item(m_mnuInquiry, "mnuRS", QStringLiteral("Request Status"), true, false);

    mnuMaintenance = topMenu(bar, "mnuMaintenance", QStringLiteral("Maintenance"));
    mnuInterpretation = item(mnuMaintenance, "mnuInterpretation", QStringLiteral("Build Interpretation"));

    mnuschedule = topItem(bar, "mnuschedule", QStringLiteral("Operation &Schedule "), false, false);
    mnuRecvbles = topItem(bar, "mnuRecvbles", QStringLiteral("&Receivable Update"));
    mnuWindow = topItem(bar, "mnuWindow", QStringLiteral("&Window"), false);

    // The Exit menu is hidden, so its one entry is reached only through another path such as the
    // toolbar's Exit button.
    mnuExit = topMenu(bar, "mnuExit", QStringLiteral("&Exit"), false);
    mnuExitApps = item(mnuExit, "mnuExitApps", QStringLiteral("Exit Application"));

    mnuListDischargeNotice = topItem(bar, "mnuListDischargeNotice", QStringLiteral("&List Discharge Notices"));

    m_mnuMinorPackage = topMenu(bar, "mnuMinorPackage", QStringLiteral("Minor Packages"), false);
    mnuConsignedItems = item(m_mnuMinorPackage, "mnuConsignedItems", QStringLiteral("Package Items"));
    mnuEquipment = item(m_mnuMinorPackage, "mnuEquipment", QStringLiteral("Package Items"));

    // Every item runs through the action guard: the windows it opens load from the database.
    auto open = [this](QAction *a, hooks::MainWindowOpener hook) {
        connect(a, &QAction::triggered, this,
                [this, hook] { ui::guardAction(m_app.ui(), [this, hook] { m_app.hooks().call(hook, *this); }); });
    };
    // Binds a member handler by pointer so each menu entry runs it inside the action guard.
    auto on = [this](QAction *a, void (mdiCorvaneMenu::*handler)()) {
        connect(a, &QAction::triggered, this,
                [this, handler] { ui::guardAction(m_app.ui(), [this, handler] { (this->*handler)(); }); });
    };
    // No guard wrapper here because Toolbar1_ButtonClick applies its own.
    connect(mnuOpen, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(QStringLiteral("Open")); });
    on(mnuChargeSlip, &mdiCorvaneMenu::mnuChargeSlip_Click);
    open(mnuRegister, hooks::OpenRegistration);
    open(mnuAdmission, hooks::OpenAdmissionRequests);
    open(mnuReprintNHI, hooks::OpenCensusReprintList);
    open(mnuRequestForm, hooks::OpenRequestFormReprintList);
    connect(mnuResultEntry, &QAction::triggered, this, [this] {
        ui::guardAction(m_app.ui(), [this] {
            // Result entry is the one hook called with extra arguments, passed as fixed strings.
            m_app.hooks().call(hooks::OpenResultEntry, *this, QStringLiteral("X"), QStringLiteral("RESULT"));
        });
    });
    on(mnuUser, &mdiCorvaneMenu::mnuUser_Click);
    on(mnuAudit, &mdiCorvaneMenu::mnuAudit_Click);
    on(mnuKVCensus, &mdiCorvaneMenu::mnuKVCensus_Click);
    on(mnuMonthly, &mdiCorvaneMenu::mnuMonthly_Click);
    on(mnuDetailed, &mdiCorvaneMenu::mnuDetailed_Click);
    on(mnuSummary, &mdiCorvaneMenu::mnuSummary_Click);
    on(mnuLedger, &mdiCorvaneMenu::mnuLedger_Click);
    on(mnuNHI, &mdiCorvaneMenu::mnuNHI_Click);
    on(mnuDischargeNoticeStatus, &mdiCorvaneMenu::mnuDischargeNoticeStatus_Click);
    open(mnuInfo, hooks::OpenPersonalInfo);
    on(mnuPrintRegistration, &mdiCorvaneMenu::mnuPrintRegistration_Click);
    on(mnuRS, &mdiCorvaneMenu::mnuRS_Click);
    open(mnuInterpretation, hooks::OpenInterpretationBuilder);
    on(mnuRecvbles, &mdiCorvaneMenu::mnuRecvbles_Click);
    on(mnuExitApps, &mdiCorvaneMenu::mnuExitApps_Click);
    on(mnuListDischargeNotice, &mdiCorvaneMenu::mnuListDischargeNotice_Click);
    open(mnuConsignedItems, hooks::LoadConsignedItems);
    open(mnuEquipment, hooks::LoadEquipmentItems);
}

// Each button is inserted before m_toolbarRoom; with a null m_toolbarRoom Qt appends it. Toolbar1
// must exist before this runs.
void mdiCorvaneMenu::buildToolbar()
{
    QStyle *st = style();
    const struct {
        const char *key;
        const char *caption;
        const char *tip;
        QStyle::StandardPixmap icon;
        bool enabled;
    } buttons[] = {
        {"Open", "Patient List", "Patient List", QStyle::SP_FileDialogDetailedView, true},
        {"Report", "View Reports", "View Reports", QStyle::SP_FileDialogContentsView, true},
        {"Exit", "Exit Application    ", "Exit Application", QStyle::SP_DialogCloseButton, true},
        // Enabled by the patient lists when a row is entered.
        {"Operation", "Clinical Operation", "Clinical Operation", QStyle::SP_DriveHDIcon, false},
        {"Build", "Build OR Packages", "Build OR Packages", QStyle::SP_FileDialogNewFolder, true},
    };
    for (const auto &b : buttons) {
        // Parented directly to Toolbar1, which is what lets Toolbar1Button find it by its
        // "Toolbar1_" name with a direct-children search.
        auto *a = new QAction(st->standardIcon(b.icon), QString::fromLatin1(b.caption), Toolbar1);
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(b.key));
        // The key is also kept as the action's data; the handler receives a copy captured below.
        a->setData(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        a->setEnabled(b.enabled);
        Toolbar1->insertAction(m_toolbarRoom, a);
        const QString key = QString::fromLatin1(b.key);
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    // The "View Reports" button menu.
    auto *menu = new QMenu(Toolbar1);
    menu->setObjectName(QStringLiteral("Toolbar1_ReportMenu"));
    const struct {
        const char *key;
        const char *caption;
    } entries[] = {{"Month", "Monthly Report"}, {"Statistics", "Statistical Report"}, {"Stockcard", "OR Stockcard"}};
    for (const auto &e : entries) {
        QAction *a = menu->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(e.key));
        a->setData(QString::fromLatin1(e.key));
        const QString key = QString::fromLatin1(e.key);
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonMenuClick(key); });
    }
    // The Report action must already be on the toolbar: widgetForAction returns a widget only for
    // an inserted action, and the popup mode then gives a split button whose arrow opens the menu.
    QAction *report = Toolbar1Button(QStringLiteral("Report"));
    report->setMenu(menu);
    if (auto *button = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(report)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

QAction *mdiCorvaneMenu::Toolbar1Button(const QString &key) const
{
    // Null when no button has that key.
    return Toolbar1->findChild<QAction *>(QStringLiteral("Toolbar1_") + key, Qt::FindDirectChildrenOnly);
}

QAction *mdiCorvaneMenu::Toolbar1ButtonMenu(const QString &key) const
{
    QAction *report = Toolbar1Button(QStringLiteral("Report"));
    // Null when the Report button or its menu does not exist yet, for example before buildToolbar
    // has run.
    if (!report || !report->menu())
        return nullptr;
    for (QAction *a : report->menu()->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// Only the Open and Exit keys act; any other key passes through the guard without effect.
void mdiCorvaneMenu::Toolbar1_ButtonClick(const QString &key)
{
    ui::guardAction(m_app.ui(), [this, &key] {
        if (key == QLatin1String("Open"))
            m_app.hooks().call(hooks::OpenWorklist, *this);
        else if (key == QLatin1String("Exit"))
            mnuExitApps_Click();
    });
}

void mdiCorvaneMenu::Toolbar1_ButtonMenuClick(const QString &key)
{
    // Of the menu entries, only Month acts; the other keys do nothing.
    if (key == QLatin1String("Month"))
        ui::guardAction(m_app.ui(), [this] { mnuMonthly_Click(); });
}

void mdiCorvaneMenu::mnuExitApps_Click()
{
    // Only Yes closes. Closing the window is what runs the shut-down.
    if (m_app.ui().message(QStringLiteral("Are you sure you want to close Corvane?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::Yes)
        close();
}

void mdiCorvaneMenu::mnuChargeSlip_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // A refused sign-in leaves no approving user: the logged-in user's right decides.
        const auto approval = frmTransaction_UserValidation::Validate(m_app, 0, this);
        // Right "20" is checked against the approving user's id when a sign-in was accepted, and
        // against an empty id otherwise.
        if (HasUserRight(m_app, QStringLiteral("20"), approval ? approval->userId : QString())) {
            m_app.hooks().call(hooks::OpenChargeSlipSetting, *this);
        } else {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right for Charge Slip Setting!"),
                               ui::Buttons::OK, ui::Icon::Information, kMessage);
        }
    });
}

void mdiCorvaneMenu::mnuUser_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // Both the right and the refusal text come from the UserRights helpers. The access-code
        // dialog opens only when the right is held.
        if (!HasUserRight(m_app, settingsRight())) {
            m_app.ui().message(userSettingsRefusal(), ui::Buttons::OK, ui::Icon::Information, kMessage);
            return;
        }
        frmAccessCode dialog(m_app, this);
        // Runs modally through the UI layer; the dialog is destroyed when this block ends.
        m_app.ui().exec(dialog);
    });
}

void mdiCorvaneMenu::mnuRecvbles_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // Right "13". On success, Personal Info, Patient's Ledger and Request Status are disabled
        // before the receivable window opens; nothing in this file enables them again.
        if (HasUserRight(m_app, QStringLiteral("13"))) {
            mnuInfo->setEnabled(false);
            mnuLedger->setEnabled(false);
            mnuRS->setEnabled(false);
            m_app.hooks().call(hooks::OpenReceivableUpdate, *this);
        } else {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right for Receivable Entry!"),
                               ui::Buttons::OK, ui::Icon::Information, kMessage);
        }
    });
}

// ---- reports

std::optional<ReportDates> mdiCorvaneMenu::AskReportDates(const QString &caption, bool latestIsServerDate)
{
    // A stack-local prompt. Its dates are read after exec returns, so the result is empty when the
    // prompt closed without a range.
    frmReport prompt(m_app, this);
    prompt.setWindowTitle(caption);
    // Monthly and Audit pass true, which caps the latest selectable date at the server date
    // instead of leaving it open.
    if (latestIsServerDate)
        prompt.setMaxDate(m_app.ServerDate.date());
    m_app.ui().exec(prompt);
    return prompt.dates();
}

void mdiCorvaneMenu::mnuKVCensus_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // No right check here: anyone who reaches the item can run the census report.
        const auto dates = AskReportDates(QStringLiteral("Enter Report Date for Corvane Census Report"), false);
        if (!dates)
            return;
        OpenReport(m_app, ReportPath(QStringLiteral("KVCensus.RPT")), {dates->from, dates->to});
        ShowReport(m_app, false, QStringLiteral("Corvane Census Report"), false, false);
    });
}

void mdiCorvaneMenu::mnuDetailed_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // Right "18" must be held before the date prompt appears.
        if (!HasUserRight(m_app, QStringLiteral("18"))) {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to view Detailed Income Report!"),
                               ui::Buttons::OK, ui::Icon::Information, kMessage);
            return;
        }
        const auto dates = AskReportDates(QStringLiteral("Enter Report Date for Income Report"), false);
        if (!dates)
            return;
        // The values are positional: from, to, department code and show-amount flag, in the order
        // the report takes them.
        OpenReport(m_app, ReportPath(QStringLiteral("Nurse_Station_Income_Detailed.RPT")),
                   {dates->from, dates->to, m_app.DepartmentCode, m_app.IsShowAmount});
        ShowReport(m_app, false, QStringLiteral("Income Report (Detailed)"), false, false);
    });
}

void mdiCorvaneMenu::mnuSummary_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // Right "21"; the refusal shows under the Notification caption, while Detailed uses
        // Message.
        if (!HasUserRight(m_app, QStringLiteral("21"))) {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to view Summary Income Report!"),
                               ui::Buttons::OK, ui::Icon::Information, kNotification);
            return;
        }
        const auto dates = AskReportDates(QStringLiteral("Enter Report Date for Income Report"), false);
        if (!dates)
            return;
        OpenReport(m_app, ReportPath(QStringLiteral("Nurse_Station_Income_Summary.RPT")),
                   {dates->from, dates->to, m_app.DepartmentCode, m_app.IsShowAmount});
        ShowReport(m_app, false, QStringLiteral("Income Report (Summary)"), false, false);
    });
}

void mdiCorvaneMenu::mnuMonthly_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        const auto dates = AskReportDates(QStringLiteral("Enter Report Date for Monthly Report"), true);
        if (!dates)
            return;
        OpenReport(m_app, ReportPath(QStringLiteral("MonthlyReport.RPT")), {dates->from, dates->to});
        ShowReport(m_app, false, QStringLiteral("Monthly Report"), false, false);
    });
}

void mdiCorvaneMenu::mnuAudit_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        const auto dates = AskReportDates(QStringLiteral("Enter Report Date for Audit Report"), true);
        if (!dates)
            return;
        // The hospital name, address and a fixed title follow the date range as positional values.
        OpenReport(m_app, ReportPath(QStringLiteral("Audit_report.RPT")),
                   {dates->from, dates->to, m_app.HospitalName, m_app.HospitalAddress,
                    QStringLiteral("CORVANE AUDIT REPORT")});
        ShowReport(m_app, false, QStringLiteral("Audit Report"), false, false);
    });
}

void mdiCorvaneMenu::mnuLedger_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        const AppState &a = m_app;
        // Sixteen positional values. The ID and hospital numbers are trimmed and passed twice in
        // opposite orders, and the third value is an empty string.
        OpenReport(m_app, ReportPath(QStringLiteral("Patient_Ledger.RPT")),
                   {a.HospitalName, a.HospitalAddress, QString(), QStringLiteral("PATIENT'S CORVANE LEDGER"),
                    a.SelectedPatientName, a.PatientCompleteAddress, a.AccountNumber, a.PatientCompany,
                    a.SelectedIDNum.trimmed(), a.SelectedHospNum.trimmed(), a.AdmissionDate, a.DischargeDate, a.RoomID,
                    a.SelectedHospNum.trimmed(), a.SelectedIDNum.trimmed(), QStringLiteral("KV")});
        ShowReport(m_app, false, QStringLiteral("Patient Ledger"), false, false);
    });
}

int mdiCorvaneMenu::CountPatientPackages()
{
    // Qualified with shell:: because the member has the same name; an unqualified call would call
    // this member again.
    return shell::CountPatientPackages(m_app, m_app.SelectedIDNum);
}

void mdiCorvaneMenu::mnuNHI_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // A patient must be selected; a blank or all-space ID stops here.
        if (m_app.SelectedIDNum.trimmed().isEmpty()) {
            m_app.ui().message(QStringLiteral("Please select patient."), ui::Buttons::OK, ui::Icon::Information,
                               kNotification);
            return;
        }
        const int cases = CountPatientPackages();
        if (cases == 0) {
            m_app.ui().message(QStringLiteral("No corvane case record for this patient."), ui::Buttons::OK,
                               ui::Icon::Information, kNotification);
            return;
        }
        // Two or more case records hand over to the package-selection window instead of printing;
        // exactly one prints directly.
        if (cases >= 2) {
            m_app.hooks().call(hooks::ShowMultiPackageSelection, *this);
            return;
        }
        const QVariantList values{m_app.SelectedIDNum, m_app.SelectedHospNum, QString()};
        OpenReport(m_app, ReportPath(QStringLiteral("NHICensusCharging.rpt")), values);
        // Each subreport gets the same three values as the main report; the names must match the
        // report's subreports exactly as written.
        for (const char *name : {"AddtionalSupplies.rpt", "AddtionalSupplies.rpt - 02", "AddtionalSupplies.rpt - 01",
                                 "NHICensussUBrEPORT.rpt", "AddtionalSupplies.rpt - 01 - 01",
                                 "AddtionalSupplies.rpt - 01 - 02", "AddtionalSupplies.rpt - 01 - 03"})
            OpenSubreport(m_app, QString::fromLatin1(name), values);
        ShowReport(m_app, false, QStringLiteral("NHI Census Charging"), false, false);
    });
}

void mdiCorvaneMenu::mnuPrintRegistration_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        if (m_app.SelectedIDNum.trimmed().isEmpty()) {
            m_app.ui().message(QStringLiteral("Please select patient."), ui::Buttons::OK, ui::Icon::Information,
                               kNotification);
            return;
        }
        OpenReport(m_app, ReportPath(QStringLiteral("KVRegistrationForm.RPT")), {m_app.SelectedIDNum});
        // Differs from the other reports only in the last ShowReport flag being true.
        ShowReport(m_app, false, QStringLiteral("Print Registration Form"), false, true);
    });
}

void mdiCorvaneMenu::mnuRS_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        OpenReport(m_app, ReportPath(QStringLiteral("List_of_RequestOrders.Rpt")), {m_app.SelectedIDNum.trimmed()});
        // The first ShowReport flag is true and the caption is left empty.
        ShowReport(m_app, true, QString(), false, false);
    });
}

void mdiCorvaneMenu::mnuDischargeNoticeStatus_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // Passes one empty string as the report's only value.
        OpenReport(m_app, ReportPath(QStringLiteral("PatientDischargeNoticeStatus.RPT")), {QString()});
        ShowReport(m_app, false, QStringLiteral("Patient Discharge Notice Status"), false, false);
    });
}

} // namespace shell
