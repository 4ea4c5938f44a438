/*
 * The cash assessment window: the constructor builds the shared assessment controls with an entry
 * grid and two package-item grids, wires the list actions and F3, sets up the grid's checks and
 * prompts, then runs the load. Fill drops the rows and both package grids when the chart hands
 * over another admission, then shows the chart's header and department list. The package grid
 * holds the stock items of packages entered on the grid; entering a package, deleting a row and
 * Ignore keep it in step with the rows. The save posts only the packages still on the grid and
 * then empties the package grid.
 */
#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentForm.h"
#include "assessments/AssessmentSteps.h"
#include "assessments/AssessmentPackages.h"
#include "charging/ChargeLookups.h"
#include "chart/frame/ChartHandOver.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/EntryWindow.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace assessments {

namespace {

using ui::place;

// The cash entry grid's column count, laid out again at every load.
constexpr int kEntryCols = 15;
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

} // namespace

frmCashAssessment::frmCashAssessment(shell::AppState &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    // The department list lies right of the entry part; below this size it would be cut off.
    ui::setUpEntryWindow(
        this, {QStringLiteral("frmCashAssessment"), QStringLiteral("Cash Assessment Entry"), 8.25, 15240, 7800, 7800});

    // buildEntry runs inside this call, so mshflexEntry and txtEntry are set before setUpEntryGrid
    // and Form_Load below use them.
    buildAssessmentControls(
        this, *this, [this] { buildEntry(); }, [this](int index) { Command1_Click(index); },
        {QStringLiteral("List of Charges Entered"), 4440, 2745, 2415, 1200, 7230, 7260});
    // Connects cmdOption and mshflexList, so it has to run after the shared controls are built.
    buildListActions();
    // F3 deletes the current row wherever the focus is.
    watchEntryKeys(this, [this] { guarded([this] { F3DeleteRow(); }); });

    setUpEntryGrid();
    Form_Load();
}

frmCashAssessment::~frmCashAssessment() = default;

// Every action that reaches the database or a dialog chain runs through this guard; Ignore, Exit
// and a single click on the list do not.
void frmCashAssessment::guarded(const std::function<void()> &action)
{
    ui::guardAction(m_app.ui(), assessmentFailure(), action);
}

// ---- layout ----------------------------------------------------------------------------------

void frmCashAssessment::buildEntry()
{
    mshflexEntry = buildEntryGrid(this);
    place(mshflexEntry, 60, 1335, 9675, 3030);
    // The grid's own editor, so the entry steps read and write the text the grid shows at its
    // current cell.
    txtEntry = mshflexEntry->editor();

    buildPackageItemsGrids(this, mshflexPackageItems, mshflexCancelPackageItems);
}

void frmCashAssessment::buildListActions()
{
    // In the place of "Revoke": a line the cashier has taken shows this one instead.
    cmdCashCM = ui::button(QStringLiteral("cmdCashCM"), QStringLiteral("Cash Credit Memo"), this, 10260, 7260, 1515, 375);
    // Starts disabled and hidden; nothing in this file shows or enables it.
    cmdCashCM->setEnabled(false);
    cmdCashCM->hide();

    connect(cmdOption[0], &QPushButton::clicked, this, [this] { guarded([this] { ReprintCurrentLine(); }); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { guarded([this] { RevokeCurrentLine(); }); });
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { guarded([this] { OpenCashCreditMemo(); }); });
    connect(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { guarded([this] { RevokeCurrentLine(); }); });
    connect(mshflexList, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *key) {
        // Only Enter revokes, like a double click; every other key is left to the list.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return;
        // Accepted so that the Enter goes no further once the revoke has run.
        key->accept();
        guarded([this] { RevokeCurrentLine(); });
    });
}

// ---- load ------------------------------------------------------------------------------------

void frmCashAssessment::setUpEntryGrid()
{
    using T = ui::EntryGrid::Test;
    // Per column: unit price (5) and amount (6) must be above 0, while quantity (4), item (2) and
    // department (1) must be filled; each of those columns also gets the prompt given here.
    setUpAssessmentGrid(
        m_app, *mshflexEntry, lblMessage, lvwDepartments,
        {{{5, T::Positive}, {6, T::Positive}, {4, T::Filled}, {2, T::Filled}, {1, T::Filled}},
         {{1, QStringLiteral("Enter Department Code.")},
          {2, QStringLiteral("Enter the Service Code or First letters of Service Name then Press the <Enter> Key")},
          {4, QStringLiteral("Enter quantity to charge.")},
          {5, QStringLiteral("Enter unit price.")},
          {6, QStringLiteral("Enter total amount to charge.")}}});
    mshflexEntry->hooks().editorKeyDown = [this](QKeyEvent *key) { return EntryKeyDown(*mshflexEntry, key); };
    // navigation() is built again at every Enter, not once when the grid is set up.
    mshflexEntry->hooks().enterStep = [this] { return EnterStep(*mshflexEntry, navigation()); };
}

void frmCashAssessment::Form_Load()
{
    loadAssessmentGrid(m_app, *mshflexEntry, kEntryCols);
    // The list stays disabled after every load, including the one the constructor runs.
    mshflexList->setEnabled(false);
}

void frmCashAssessment::Fill(const chart::EntryWindowFill &fill)
{
    // One patient per window: another admission's rows and package items never stay.
    if (isAnotherAdmission(txtId, fill)) {
        clearRows();
        charging::setUpPackageItemsGrid(*mshflexPackageItems);
        charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
    }
    showChartFill(this, headerBoxesOf(*this), lvwDepartments, lblDeptCode, fill);
}

// ---- members of the item entry and the save ------------------------------------------------------

bool frmCashAssessment::Check_LocationID(const QString &revenueID) { return charging::Check_LocationID(m_app, revenueID); }

charging::PackageItemRows frmCashAssessment::packageItems() const
{
    return charging::readPackageItems(*mshflexPackageItems);
}

void frmCashAssessment::showPackageItems(charging::PackageItemRows rows)
{
    charging::showPackageItems(*mshflexPackageItems, std::move(rows));
}

void frmCashAssessment::Check_If_Package(const QString &revenueCode, const QString &packageCode)
{
    // Entered again, a package takes the place of its earlier items rather than doubling them.
    charging::PackageItemRows rows = packageItems();
    // Removing first and then adding on the same in-memory rows is what keeps a re-entered package
    // from doubling; the grid is rewritten only once, after both.
    charging::Remove_PackageItems(m_app.db(), revenueCode, packageCode, rows);
    charging::Check_If_Package(m_app.db(), revenueCode, packageCode, rows);
    showPackageItems(std::move(rows));
}

void frmCashAssessment::Remove_PackageItems(const QString &revenueCode, const QString &packageCode)
{
    charging::PackageItemRows rows = packageItems();
    charging::Remove_PackageItems(m_app.db(), revenueCode, packageCode, rows);
    showPackageItems(std::move(rows));
}

void frmCashAssessment::TakeOutRowPackage(int row)
{
    const QString department = mshflexEntry->TextMatrix(row, 1).trimmed();
    const QString code = mshflexEntry->TextMatrix(row, 2).trimmed();
    // A row without a department or an item code has no package to take out.
    if (department.isEmpty() || code.isEmpty())
        return;
    // Another row with the same department and code still owns the package, so its items stay; for
    // example, with rows 2 and 5 both holding department LB and code 123, deleting row 2 leaves
    // the package items in place.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != row && mshflexEntry->TextMatrix(r, 1).trimmed() == department &&
            mshflexEntry->TextMatrix(r, 2).trimmed() == code)
            return;
    Remove_PackageItems(department, code);
}

void frmCashAssessment::Save_PackageItems(const QString &number)
{
    // Only the packages still on the assessment: their codes are the rows' item codes.
    QStringList onAssessment;
    // Every row's code is passed, blanks included; RowsOfPackages keeps only the package rows
    // whose codes are among them.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        onAssessment << mshflexEntry->TextMatrix(r, 2);
    const PackagePosting posting{txtPno->text(), txtId->text(), txtPatient->text(), m_app.ServerDate, number,
                                 m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString()};
    assessments::Save_PackageItems(m_app.db(), posting, RowsOfPackages(packageItems(), onAssessment));
    // Once posted, the package grid is emptied so that the same items are never posted twice.
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
}

void frmCashAssessment::Cancel_PackageItems(const QString &reference)
{
    const PackagePosting posting{txtPno->text(), txtId->text(), txtPatient->text(), m_app.ServerDate, reference,
                                 m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString()};
    // Reads the cancel grid, not the package grid, and empties it after posting.
    assessments::Cancel_PackageItems(m_app.db(), posting, charging::readPackageItems(*mshflexCancelPackageItems));
    charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
}

// ---- buttons and keys ------------------------------------------------------------------------------

void frmCashAssessment::Command1_Click(int index)
{
    // Save, Refresh and Delete go through the guard; Ignore and Exit run directly.
    clickEntryButton({.save = [this] { guarded([this] { SaveAssessment(); }); },
                      .ignore = [this] { IgnoreRows(); },
                      .exit = [this] { ExitWindow(); },
                      .refresh = [this] { guarded([this] { Get_Assessments(); }); },
                      .remove = [this] { guarded([this] { DeleteCurrentRow(); }); }},
                     index);
}

void frmCashAssessment::DeleteCurrentRow()
{
    // A package row takes its stock items with it.
    deleteCurrentRow(m_app.ui(), *mshflexEntry,
                     {QStringLiteral("Row cannot be deleted because there are no entries yet."),
                      QStringLiteral("Are you sure to delete this entry?")},
                     [this](int row) { TakeOutRowPackage(row); });
}

void frmCashAssessment::clearRows() { clearEntryRows(*mshflexEntry); }

void frmCashAssessment::IgnoreRows()
{
    // Every row goes, and with them their packages' stock items.
    clearRows();
    // Emptying the package grid here keeps it matching the now-empty rows.
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
}

void frmCashAssessment::ExitWindow()
{
    // Only Yes closes the window; No leaves the rows and the list as they are.
    if (m_app.ui().message(QStringLiteral("Are you sure to leave Cash Assessment Entry?"), ui::Buttons::YesNo,
                           ui::Icon::Question, kConfirmation) == ui::Answer::Yes)
        shell::CloseChild(this);
}

void frmCashAssessment::F3DeleteRow()
{
    const int row = mshflexEntry->Row();
    // Runs before DeleteRow so that TakeOutRowPackage can still read the row's department and
    // code; unlike "&Delete", no question is asked.
    TakeOutRowPackage(row);
    mshflexEntry->DeleteRow(row);
}

} // namespace assessments
