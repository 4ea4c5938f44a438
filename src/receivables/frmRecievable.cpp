/*
 * Builds the receivable update window and handles its load, patient search, charge list, row
 * deletion, charge slip reprint and closing. The constructor lays out every control and then runs
 * Form_Load, which clears the program-wide receivable values, sets up the entry grid's rules and
 * hooks, and lists the departments. SearchPatient shows the search dialog, which fills AppState's
 * ReceivableHospNum and ReceivableIDNum; the window then reloads its header and reads the posted
 * charges for the numbers now in txtPno and txtId. Typing in the grid reaches txtEntry_KeyDown and
 * EnterStep through the grid's hooks. The hidden package-items grid serves as the store: each
 * package routine reads its rows, changes them and writes them back. Button actions run through
 * guarded, so their failures are reported with receivableFailure's notice.
 */
#include "receivables/frmRecievable.h"

#include "charging/ChargeLookups.h"
#include "charging/ChargeRevoke.h"
#include "charging/ChargeSave.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "charging/ChargesList.h"
#include "assessments/AssessmentForm.h"
#include "chart/frame/ChartLoad.h"
#include "receivables/PackageItems.h"
#include "receivables/ReceivablePatient.h"
#include "receivables/frmSearchRecievable.h"
#include "shell/ReportRunner.h"
#include "shell/AppState.h"
#include "shell/WindowPatient.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/EntryWindow.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/HeaderBoxes.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace receivables {

namespace {

using ui::place;

// Only seven captions are given: "#" for column 0 and the six typed fields in columns 1 to 6.
// kEntryCols is 17, so columns 7 to 16 have no caption and hold the row's working values.
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
// This gives columns 0 to 16. Column 16 is the last column the grid's rules check
// (lastQualifiedColumn).
constexpr int kEntryCols = 17;

} // namespace

// Every guarded action and the entry grid's own guard share this one default notice.
ui::FailureNotice receivableFailure() { return {}; }

// The controls are built first because Form_Load, run at the end, already uses mshflexEntry,
// mshflexList, lvwDepartments and lblMessage.
frmRecievable::frmRecievable(shell::AppState &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    // The department list lies right of the entry part; below this size it would be cut off.
    ui::setUpEntryWindow(
        this, {QStringLiteral("frmRecievable"), QStringLiteral("Receivable Update"), 8.25, 15240, 7500, 7500});

    buildHeader();
    buildEntry();
    buildButtons();
    buildList();
    buildDepartments();
    buildRevoke();
    // F3 is seen wherever the focus is.
    ui::previewWindowKeys(this, [this](QKeyEvent *key) { return PreviewKey(key); });

    Form_Load();
}

frmRecievable::~frmRecievable() = default;

void frmRecievable::guarded(const std::function<void()> &action)
{
    ui::guardAction(m_app.ui(), receivableFailure(), action);
}

// ---- layout ----------------------------------------------------------------------------------

void frmRecievable::buildHeader()
{
    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    place(frame3, 60, -90, 11775, 1275);

    // Captions 30 twips below their boxes' tops; four rows of boxes that do not overlap. The
    // admission and discharge dates, date and time, get wide boxes of their own under the
    // numbers, so they show whole.
    constexpr int kDateBoxWidth = 2400;
    ui::buildHeaderBoxes(frame3,
                         {
                             {&txtPatient, "txtPatient", "Patient Name", 60, 1000, 1080, 150, 3015, 255},
                             {&txtDoctor1, "txtDoctor1", "Admitting Dr.:", 60, 1000, 1080, 420, 3015, 255},
                             {&txtDoctor2, "txtDoctor2", "Attending Dr.:", 60, 1000, 1080, 690, 3015, 255},
                             {&txtDoctor3, "txtDoctor3", "Attending Dr.:", 60, 1000, 1080, 960, 3015, 255},
                             {&txtId, "txtId", "Admission#", 4170, 900, 5100, 150, 1095, 255},
                             {&txtPno, "txtPno", "Hospital#", 4170, 900, 5100, 420, 1095, 255},
                             {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 4170, 900, 5100, 690, kDateBoxWidth, 255},
                             {&txtDob, "txtDob", "Birthdate", 6210, 795, 7005, 150, 975, 255},
                             {&txtRoom, "txtRoom", "Room #", 6210, 795, 7005, 420, 975, 255},
                             {&txtDateDischarged, "txtDateDischarged", "DCR. Date", 4170, 900, 5100, 960, kDateBoxWidth,
                              255},
                             {&txtAge, "txtAge", "Age", 8040, 360, 8415, 150, 435, 255},
                             {&txtSex, "txtSex", "Sex", 8040, 360, 8415, 420, 435, 255},
                             {&txtBloodType, "txtBloodType", "B.T.", 8040, 360, 8415, 690, 435, 255},
                             {&txtStatus, "txtStatus", "Status", 8910, 560, 9480, 150, 2250, 255},
                             {&txtAdiet, "txtAdiet", "Diet", 8910, 560, 9480, 420, 2250, 255},
                             {&txtDiagnosis, "txtDiagnosis", "Diag.", 8910, 560, 9480, 690, 2250, 255},
                         },
                         30);
    // Only the diagnosis box gets this smaller 6.75-point Arial; every other header box keeps the
    // font the header builder gives it.
    txtDiagnosis->setFont(ui::arial(6.75));
}

void frmRecievable::buildEntry()
{
    fraCharges = new QGroupBox(this);
    fraCharges->setObjectName(QStringLiteral("fraCharges"));
    place(fraCharges, 30, 1140, 9735, 3165);
    mshflexEntry = assessments::buildEntryGrid(fraCharges);
    place(mshflexEntry, 0, 120, 9705, 3000);
    // The floating editor belongs to the grid; txtEntry is that same widget and is not a separate
    // box.
    txtEntry = mshflexEntry->editor();

    // Both package grids are parented to the window, not to fraCharges. mshflexPackageItems
    // collects the stock items of packages entered in the grid, and mshflexCancelPackageItems
    // holds those to be reversed.
    assessments::buildPackageItemsGrids(this, mshflexPackageItems, mshflexCancelPackageItems);
}

void frmRecievable::buildButtons()
{
    struct Button {
        int index;
        const char *text;
        int top, height;
    };
    // The Command1 index does not follow the on-screen order. From top to bottom the buttons are
    // Search, Delete, Save, View Packages and Exit, all at left 9840, while their indexes are the
    // ones the header lists.
    const Button buttons[] = {{3, "Search Patient", 1170, 285}, {4, "&Delete", 1500, 315}, {0, "&Save", 1860, 375},
                              {1, "&View Packages", 2280, 375}, {2, "E&xit", 2700, 375}};
    for (const Button &b : buttons)
        Command1[size_t(b.index)] = ui::button(QStringLiteral("Command1(%1)").arg(b.index), QString::fromLatin1(b.text),
                                               this, 9840, b.top, 1995, b.height);
    Command1[3]->setFont(ui::arial(9.75, true));
    // Save stays off until SearchPatient loads a header that has both an admission number and a
    // hospital number.
    Command1[0]->setEnabled(false);
    connect(Command1[0], &QPushButton::clicked, this, [this] { guarded([this] { SaveCharges(); }); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { guarded([this] { Exit(); }); });
    connect(Command1[3], &QPushButton::clicked, this, [this] { guarded([this] { SearchPatient(); }); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { guarded([this] { DeleteRow(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { guarded([this] { ViewPackages(); }); });
    // Delete throws the current row away, the value being typed into it with it.
    ui::EntryGrid::dropsTypedValue(Command1[4]);

    assessments::buildMessageFrame(this, 3210, 930, fraMessage, lblMessage);
}

void frmRecievable::buildList()
{
    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    place(fraList, 0, 4320, 11835, 2565);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    place(mshflexList, 60, 240, 11715, 2235);
    connect(mshflexList, &ui::FlexGrid::click, this, [this] { guarded([this] { mshflexList_Click(); }); });
    // This box is hidden here and handed to ShowChargesEntered together with the list.
    txtMessage = ui::lockedBox(QStringLiteral("txtMessage"), fraList, 4260, 1140, 3495, 510);
    txtMessage->setText(QStringLiteral("No Charges Entered"));
    txtMessage->setFrame(false);
    txtMessage->setFont(ui::arial(14.25, true));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();

    lblNote = ui::caption(QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow "
                                         "Keys to choose and then press the Enter Key or Double Click the Charges.."),
                          this, 30, 6900, 6255, 435);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    // Refresh is made here rather than in buildButtons because it sits under the charge list,
    // beside the two option buttons.
    Command1[5] = ui::button(QStringLiteral("Command1(5)"), QStringLiteral("&Refresh"), this, 7080, 6930, 1515, 375);
    const char *options[] = {"Reprint", "Revoke"};
    // Reprint sits at 8670 and Revoke at 8670 + 1590 = 10260. Both start disabled;
    // mshflexList_Click enables them.
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(options[i]), this,
                                          8670 + i * 1590, 6930, 1515, 375);
        cmdOption[size_t(i)]->setEnabled(false);
    }
    connect(Command1[5], &QPushButton::clicked, this, [this] { guarded([this] { Get_Charges(); }); });
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { guarded([this] { Reprint(); }); });
}

void frmRecievable::buildDepartments()
{
    assessments::buildDepartmentList(this, Frame1, lvwDepartments, lblDeptCode, 6885);
}

// ---- load ------------------------------------------------------------------------------------

void frmRecievable::setUpEntryGrid()
{
    // The item entry closes columns by writing the closed-column list.
    mshflexEntry->setColumns(assessments::entryColumns());

    ui::EntryGrid::Rules rules;
    using T = ui::EntryGrid::Test;
    // A row counts as complete when Unit Price (5) and Amount (6) are above zero and Quantity (4),
    // Item Code (2) and Dept.Code (1) are filled.
    rules.complete = {{5, T::Positive}, {6, T::Positive}, {4, T::Filled}, {2, T::Filled}, {1, T::Filled}};
    rules.lastClearedColumn = 15;
    rules.lastQualifiedColumn = 16;
    rules.opensAfterFilledOnly = false;
    rules.numericMarks = QStringLiteral("./");
    // Home and End move the editor to the next open column left or right.
    rules.leavingKeys << Qt::Key_Home << Qt::Key_End;
    rules.hints = {{1, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
                   {2, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
                   {4, QStringLiteral("Type how many quantity to charge.")},
                   {6, QStringLiteral("Type the total amount to charge.")}};
    mshflexEntry->setRules(rules);
    mshflexEntry->setHintLine(lblMessage);
    mshflexEntry->setGuard(m_app.ui(), receivableFailure());

    ui::EntryGrid::Hooks &hooks = mshflexEntry->hooks();
    // The hidden columns (1 twip wide or less: the row's working values, and the prices while
    // amounts are not shown) are never typed into.
    hooks.enteringCell = [this](int, int col) { return mshflexEntry->ColWidth(col) > 1; };
    // The codes are read from the tree at each call, so departments added after setup count too.
    hooks.departments = [this] {
        QStringList codes;
        for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i)
            codes << lvwDepartments->topLevelItem(i)->text(0);
        return codes;
    };
    hooks.stockLocation = [this](const QString &department) { return Check_LocationID(department); };
    hooks.editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
    hooks.enterStep = [this] { return EnterStep(); };
}

void frmRecievable::Form_Load()
{
    // Clearing these values means SearchPatient's check that both numbers are non-empty can pass
    // only after the search dialog sets them again.
    m_app.ChargeSlipTaken = false;
    m_app.ReceivableHospNum.clear();
    m_app.ReceivableIDNum.clear();
    m_app.ReceivableMembership.clear();
    m_app.ReceivableCompany.clear();
    m_app.ReceivableAdmissionType.clear();

    setUpEntryGrid();
    ClearEntries();
    mshflexList->setEnabled(false);
    // This load is guarded on its own, so a failure here still leaves the grid already set up and
    // empty.
    guarded([this] { LoadDepartmentCodes(); });
}

void frmRecievable::ClearEntries()
{
    // Each call lays the grid out again from the format, so every typed row is dropped.
    mshflexEntry->setUp(kEntryFormat, kEntryCols);
    assessments::sizeEntryColumns(*mshflexEntry);
    guarded([this] {
        // The settings are read again on every clear, so a change to IsShowAmount takes effect at
        // the next clear. For example, with it off, Unit Price and Amount get width 0.
        m_app.LoadHospitalSettings();
        mshflexEntry->setColWidth(5, m_app.IsShowAmount ? 1000 : 0);
        mshflexEntry->setColWidth(6, m_app.IsShowAmount ? 1000 : 0);
    });
    // This runs after the widths are set, so the working columns end up hidden whatever
    // sizeEntryColumns gave them.
    assessments::hideWorkingColumns(*mshflexEntry, kEntryCols);
    assessments::startEntry(*mshflexEntry);
    // Both package grids are emptied along with the rows whose items they held.
    charging::showPackageItems(*mshflexPackageItems, {});
    charging::showPackageItems(*mshflexCancelPackageItems, {});
}

// ---- the patient and the lists -----------------------------------------------------------------

void frmRecievable::LoadReceivablePatient()
{
    const assessments::HeaderBoxes boxes = assessments::headerBoxesOf(*this);
    // The boxes are cleared first, so a value the new patient lacks does not keep showing the
    // previous patient's value.
    for (QLineEdit **box : boxes)
        (*box)->clear();
    assessments::showPatientHeader(boxes, receivables::LoadReceivablePatient(m_app));
}

void frmRecievable::LoadDepartmentCodes()
{
    // Added to what the list holds: the window loads it once.
    assessments::addDepartments(lvwDepartments, chart::ChargingDepartments(m_app.db()));
}

void frmRecievable::Get_Charges()
{
    // The numbers come from the header boxes, not from AppState, so the list always matches the
    // patient on screen.
    charging::ShowChargesEntered(m_app, mshflexList, txtMessage, txtPno->text(), txtId->text());
}

void frmRecievable::mshflexList_Click()
{
    // Reprint is enabled only when charge slips are printed, while Revoke is always enabled and
    // shown.
    cmdOption[0]->setEnabled(m_app.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

// ---- the grid's members --------------------------------------------------------------------------

bool frmRecievable::Check_LocationID(const QString &department) { return charging::Check_LocationID(m_app, department); }

void frmRecievable::Check_If_Package(const QString &revenueCode, const QString &itemCode)
{
    // The grid is read, changed and written back as a whole, so the hidden grid stays the only
    // copy of the rows.
    PackageItemRows rows = charging::readPackageItems(*mshflexPackageItems);
    receivables::Check_If_Package(m_app.db(), revenueCode, itemCode, rows);
    charging::showPackageItems(*mshflexPackageItems, std::move(rows));
}

void frmRecievable::Remove_PackageItems(const QString &revenueCode, const QString &packageCode)
{
    PackageItemRows rows = charging::readPackageItems(*mshflexPackageItems);
    receivables::Remove_PackageItems(m_app.db(), revenueCode, packageCode, rows);
    charging::showPackageItems(*mshflexPackageItems, std::move(rows));
}

// ---- keys and closing ------------------------------------------------------------------------------

bool frmRecievable::PreviewKey(QKeyEvent *key)
{
    // Returning true consumes the key, so an apostrophe never reaches the editor or any other
    // control.
    if (key->text() == QLatin1String("'"))
        return true;
    if (key->key() == Qt::Key_F3) {
        guarded([this] { DeleteCurrentRow(); });
        return true;
    }
    return false;
}

void frmRecievable::DeleteCurrentRow()
{
    // A package row takes its stock items with it, so no later save posts them.
    const int row = mshflexEntry->Row();
    // Column 1 holds the department code, passed as the revenue code, and column 2 holds the item
    // code, passed as the package code. Unlike DeleteRow, F3 neither asks first nor checks that
    // the row has entries.
    Remove_PackageItems(mshflexEntry->TextMatrix(row, 1), mshflexEntry->TextMatrix(row, 2));
    mshflexEntry->DeleteRow(row);
}

// ---- commands ------------------------------------------------------------------------------------

void frmRecievable::Exit()
{
    if (m_app.ui().message(QStringLiteral("Are you sure to leave Receivable Entry?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::Yes)
        close();
}

void frmRecievable::SearchPatient()
{
    // The dialog is made once and reused by later searches. Its callback looks up SetPatientMenus
    // when it fires, so a handler assigned later still runs.
    if (!m_search) {
        m_search = new frmSearchRecievable(m_app, this);
        m_search->SetPatientMenus = [this](bool info, bool ledgerAndStatus) {
            if (SetPatientMenus)
                SetPatientMenus(info, ledgerAndStatus);
        };
    }
    m_app.ui().exec(*m_search);
    if (!m_app.ReceivableHospNum.isEmpty() && !m_app.ReceivableIDNum.isEmpty()) {
        // Rows typed for one patient are never saved under another.
        if (txtId->text().trimmed() != m_app.ReceivableIDNum.trimmed() ||
            txtPno->text().trimmed() != m_app.ReceivableHospNum.trimmed())
            ClearEntries();
        LoadReceivablePatient();
        // Save only for a patient whose header loaded.
        Command1[0]->setEnabled(!txtId->text().isEmpty() && !txtPno->text().isEmpty());
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
        // Both options are turned off above because the reloaded list has no current charge chosen
        // yet.
        Get_Charges();
    }
    txtEntry->setFocus();
}

void frmRecievable::DeleteRow()
{
    ui::EntryGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (!grid.QualifiedRow(row)) {
        m_app.ui().message(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Buttons::OK,
                           ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    if (m_app.ui().message(QStringLiteral("Are you sure to delete the request?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("MESSAGE")) == ui::Answer::Yes) {
        Remove_PackageItems(grid.TextMatrix(row, 1), grid.TextMatrix(row, 2));
        // Fewer than 3 rows means the header row plus one data row. That row is blanked instead of
        // removed, so the grid always keeps a row to type into.
        if (grid.Rows() < 3) {
            txtEntry->clear();
            for (int c = 1; c < grid.Cols(); ++c)
                grid.setTextMatrix(row, c, QString());
        } else {
            grid.RemoveItem(row);
            // The editor goes with the current cell the removal left, with that cell's text (or
            // hides when its column is closed): never over a row that moved or went.
            txtEntry->hide();
            grid.EnterCell();
        }
    }
    // Column 0 is renumbered 1, 2, 3 and so on after every path except the early return, including
    // when the answer is No.
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

QVariantList frmRecievable::ChargeSlipValues(const QString &refNum, const QString &dateTime, const QString &userId,
                                             const QString &userName, const QString &copyMark) const
{
    // The window's own patient, read afresh: the program-wide receivable values are the last
    // search's, and another window may have moved them.
    const shell::PatientAccount account = shell::ReadPatientAccount(m_app, txtPno->text(), txtId->text());
    // These are the 16 report values in order. The date-time fills two slots and the user's name
    // three, and the fourth value joins age and sex, for example "45 / M".
    return {refNum,
            txtPatient->text(),
            txtPno->text(),
            txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed(),
            account.membership,
            account.company,
            txtRoom->text(),
            txtId->text(),
            dateTime,
            dateTime,
            txtDoctor2->text(),
            account.admissionType,
            userName,
            QStringLiteral("(") + userId.trimmed() + QStringLiteral(") ") + userName,
            userName,
            copyMark};
}

void frmRecievable::Reprint()
{
    if (!m_app.IsPrintChargeSlip)
        return;
    const int row = mshflexList->Row();
    // Column 6 of the list holds the slip reference and column 7 its date-time. A date that will
    // not parse is passed on as the raw trimmed text.
    const QString refNum = mshflexList->TextMatrix(row, 6).trimmed();
    const QDateTime when = ui::fmt::parseDateTime(mshflexList->TextMatrix(row, 7).trimmed());
    const QString dateTime = when.isValid() ? ui::fmt::dateTime(when) : mshflexList->TextMatrix(row, 7).trimmed();
    // The slip's print lines are rebuilt in the buffer before the report opens, because the report
    // reads its rows from there.
    charging::RefillChargeSlipPrintLines(m_app, refNum);
    // Yes selects the pre-printed-form report and No the blank-paper one.
    const bool preprinted =
        m_app.ui().message(QStringLiteral("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"),
                           ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Message")) == ui::Answer::Yes;
    shell::OpenReport(m_app,
                      shell::ReportPath(preprinted ? QStringLiteral("Charge_Slip_New.RPT")
                                                   : QStringLiteral("Charge_Slip_BlankForm.RPT")),
                      ChargeSlipValues(refNum, dateTime, m_app.CurrentUser->EmployeeCode(),
                                       m_app.CurrentUser->EmployeeName(), QStringLiteral("REPRINTED COPY")));
    shell::ShowReport(m_app, false, QStringLiteral("RE-Print ChargeSlip"), false, false);
    // The viewer holds the slip's rows now; the buffer keeps no slip that has printed.
    charging::DeleteChargeSlipPrintLines(m_app, refNum);
}

void frmRecievable::closeEvent(QCloseEvent *event)
{
    // The search dialog goes with the window, and the patient menus with it.
    if (m_search) {
        // The patient menus are turned off only when a search dialog existed, meaning a search was
        // run in this window.
        delete m_search;
        m_search = nullptr;
        if (SetPatientMenus)
            SetPatientMenus(false, false);
    }
    // The chart patient becomes the patient component's current patient again.
    guarded([this] { RestoreChartPatient(m_app); });
    QWidget::closeEvent(event);
}

} // namespace receivables
