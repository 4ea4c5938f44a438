/*
 * Builds the charging entry window: a patient header, the entry grid with its package name bar, a
 * hint frame, the rate options and total, the command buttons, a hidden package-items grid, the
 * department list, the list of charges entered and a hidden mark-up picker. The constructor lays
 * out these parts first, then gives the entry grid its editor lengths, completion rules and hooks.
 * Through those hooks the grid asks the window, cell by cell, which columns are closed and which
 * tests a row skips. Activation reloads the charges list and the patient's price class. Each
 * resize stretches the charges list and the department frame to the window's height.
 */
#include "charging/frmCharge.h"

#include "charging/ChargeLookups.h"
#include "charging/ChargesList.h"
#include "shell/AppState.h"
#include "shell/frmSearchCodes.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/EntryWindow.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/HeaderBoxes.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <cmath>

namespace charging {

namespace {

using ui::place;
using ui::twips;

// Titles for the shown columns 0 to 6; the other columns of the grid have no title.
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
// Columns 7 to 18 are kept narrow or hidden by InitEntryGrid. Column 15 holds a row's package
// code, which enteringCell and HasPackageRows read.
constexpr int kEntryCols = 19;
// The window is maximised in the main window: its outer height is its inner one and its border.
constexpr int kFrameTwips = 120;
// The left part (grid, hint, charges list) and the right column (rates, total, buttons,
// departments), in twips.
constexpr int kLeftWidth = 10620;
// 60 for the left margin plus kLeftWidth plus a 120 gap gives 10800.
constexpr int kRight = 10800;
// The right column ends at 15120, the same right edge as the header frame (60 + 15060).
constexpr int kRightWidth = 4320;

} // namespace

// The same default notice is used by every guarded action of the window and by the grid's guard.
ui::FailureNotice chargeFailure() { return {}; }

frmCharge::frmCharge(shell::AppState &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    // Below 8400 twips high the right column or the charges list would be cut off.
    ui::setUpEntryWindow(this, {QStringLiteral("frmCharge"), QStringLiteral("Charging Entry"), 9, 15240, 9000, 8400});

    // Builds the parts before setUpEntryGrid, whose hooks and hint line use lvwDepartments and
    // lblMessage.
    buildHeader();
    buildEntry();
    buildSide();
    buildList();
    buildMarkUp();
    // F3 is seen wherever the focus is.
    ui::previewWindowKeys(this, [this](QKeyEvent *key) { return PreviewKey(key); });

    // The preview above refers to pctEquipment, which buildPanels creates next; both run before
    // any key can arrive.
    setUpEntryGrid();
    buildPanels();
    buildRevoke();
    buildForCharging();
    // Runs after every part exists, because InitEntryGrid touches Shape2, the rate options and the
    // total.
    Form_Load();
    // Places the lower controls for the starting height.
    Form_Resize();
}

void frmCharge::Form_Load()
{
    // The settings are loaded before the grid is laid out.
    m_app.ChargeSlipTaken = false;
    m_app.LoadHospitalSettings();
    InitEntryGrid();
}

frmCharge::~frmCharge() = default;

// Used by the option, refresh, mark-up and F3 handlers. The Command1 buttons and the mark-up
// double click are connected without it.
void frmCharge::guarded(const std::function<void()> &action) { ui::guardAction(m_app.ui(), chargeFailure(), action); }

// ---- layout ----------------------------------------------------------------------------------

void frmCharge::buildHeader()
{
    fraHeader = new QFrame(this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    fraHeader->setFrameShape(QFrame::StyledPanel);
    place(fraHeader, 60, 0, 15060, 1380);

    // Boxes 285 twips high, their captions 15 below their tops.
    ui::buildHeaderBoxes(fraHeader,
                         {
                             {&txtPatient, "txtPatient", "Patient Name", 60, 1080, 1170, 120, 3060, 285},
                             {&txtDoctor1, "txtDoctor1", "Admitting Dr.:", 60, 1080, 1170, 420, 3060, 285},
                             {&txtDoctor2, "txtDoctor2", "Attending Dr.:", 60, 1080, 1170, 720, 3060, 285},
                             {&txtDoctor3, "txtDoctor3", "Attending Dr.:", 60, 1080, 1170, 1020, 3060, 285},
                             {&txtId, "txtId", "Admission #", 4350, 960, 5340, 120, 2460, 285},
                             {&txtPno, "txtPno", "Hospital #", 4350, 960, 5340, 420, 2460, 285},
                             {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 4350, 960, 5340, 720, 2460, 285},
                             {&txtDateDischarged, "txtDateDischarged", "DCR. Date", 4350, 960, 5340, 1020, 2460, 285},
                             {&txtDob, "txtDob", "Birthdate", 7920, 780, 8700, 120, 1260, 285},
                             {&txtRoom, "txtRoom", "Room #", 7920, 780, 8700, 420, 1260, 285},
                             {&txtAge, "txtAge", "Age", 7920, 420, 8340, 720, 540, 285},
                             {&txtSex, "txtSex", "Sex", 8940, 360, 9300, 720, 660, 285},
                             {&txtBloodType, "txtBloodType", "B.T.", 7920, 420, 8340, 1020, 540, 285},
                             {&txtStatus, "txtStatus", "Status", 10080, 600, 10680, 120, 4260, 285},
                             {&txtAdiet, "txtAdiet", "Diet", 10080, 600, 10680, 420, 4260, 285},
                             {&txtDiagnosis, "txtDiagnosis", "Diag.", 10080, 600, 10680, 720, 4260, 285},
                         },
                         15);
    txtDiagnosis->setFont(ui::arial(6.75));
    // The three identifying boxes are bold.
    for (QLineEdit *box : {txtPatient, txtId, txtPno})
        ui::setBold(box);
}

void frmCharge::buildEntry()
{
    fraCharges = new QGroupBox(this);
    fraCharges->setObjectName(QStringLiteral("fraCharges"));
    place(fraCharges, 60, 1440, kLeftWidth, 3660);

    // The package name bar lies under the grid until a package moves the grid down.
    Shape2 = new QFrame(fraCharges);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    QPalette bar = Shape2->palette();
    bar.setColor(QPalette::Window, ui::vbColor(0x00000080));
    Shape2->setPalette(bar);
    // The bar and the grid share the same top (240), so the grid covers the bar.
    place(Shape2, 120, 240, kLeftWidth - 240, 300);
    Shape2->hide();
    // The caption sits 15 twips inside the bar and 120 narrower, all in white bold.
    lblPackageName = ui::caption(QStringLiteral("Package Name"), fraCharges, 180, 255, kLeftWidth - 360, 270);
    lblPackageName->setObjectName(QStringLiteral("lblPackageName"));
    ui::setBold(lblPackageName);
    QPalette white = lblPackageName->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblPackageName->setPalette(white);

    mshflexEntry = new ui::EntryGrid(QStringLiteral("txtEntry"), fraCharges);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    place(mshflexEntry, 120, 240, kLeftWidth - 240, 3300);
    // The grid's own editor, whose length InitEntryGrid sets and whose keys go to
    // txtEntry_KeyDown.
    txtEntry = mshflexEntry->editor();

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    place(fraMessage, 60, 5160, kLeftWidth, 600);
    // The hint fills the frame under its title.
    lblMessage = new ui::WrappedLabel(fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    ui::setBold(lblMessage);
    lblMessage->setMinimumHeight(lblMessage->fontMetrics().height() + 2); // one line at least
    auto *hintLayout = new QVBoxLayout(fraMessage);
    // Margins are in pixels, not twips.
    hintLayout->setContentsMargins(6, 0, 6, 2);
    hintLayout->addWidget(lblMessage);
}

void frmCharge::buildSide()
{
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, kRight, 1440, kRightWidth, 1260);
    const char *rates[] = {"Regular", "Over Time", "On-Call"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(rates[i]), Frame2);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        place(Option1[size_t(i)], 240, 180 + i * 330, 2700, 285);
        // Each option passes its index, 0 to 2, to Option1_Click.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { guarded([this, i] { Option1_Click(i); }); });
    }
    // Regular is the starting rate, as InitEntryGrid sets again.
    Option1[0]->setChecked(true);

    lblAmount = ui::caption(QStringLiteral("Total Amount"), this, kRight, 2790, kRightWidth);
    lblAmount->setObjectName(QStringLiteral("lblAmount"));
    ui::setBold(lblAmount);
    txtGross = ui::lockedBox(QStringLiteral("txtGross"), this, kRight, 3060, kRightWidth, 480);
    txtGross->setFont(ui::font(QStringLiteral("Verdana"), 15, true));
    txtGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette red = txtGross->palette();
    red.setColor(QPalette::Text, ui::vbColor(0x000000FF));
    txtGross->setPalette(red);
    txtGross->setText(QStringLiteral("0.00"));

    struct Button {
        int index;
        const char *text;
        int left, top;
    };
    // Each button is kRightWidth / 2 - 60 = 2100 wide. The first runs from 10800 to 12900 and the
    // second from 13020 to 15120, leaving a 120-twip gap.
    const int second = kRight + kRightWidth / 2 + 60;
    // The array index is the button's number, used by Command1_Click. No button is made for index
    // 3.
    const Button buttons[] = {{0, "&Save", kRight, 3660}, {4, "&Delete", second, 3660},
                              {5, "&Ignore All", kRight, 4140}, {2, "E&xit", second, 4140},
                              {1, "&View Packages", kRight, 4620}};
    for (const Button &b : buttons)
        Command1[size_t(b.index)] = ui::button(QStringLiteral("Command1(%1)").arg(b.index),
                                               QString::fromLatin1(b.text), this, b.left, b.top,
                                               kRightWidth / 2 - 60, 420);
    Command1[1]->hide();
    // Connects only the five buttons made, each straight to Command1_Click.
    for (int i : {0, 1, 2, 4, 5})
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // Delete and Ignore All throw the rows away, the one being typed into with them.
    ui::EntryGrid::dropsTypedValue(Command1[4]);
    ui::EntryGrid::dropsTypedValue(Command1[5]);
    // Holds the package items (see PackageItems) beside the entry grid; it is never shown.
    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    mshflexPackageItems->hide();

    Frame1 = new QGroupBox(QStringLiteral("Department Codes"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Shares its top with fraStat, which stays hidden.
    place(Frame1, kRight, 4680, kRightWidth, 4000);
    lvwDepartments = new QTreeWidget(Frame1);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, twips(540));
    place(lvwDepartments, 120, 240, kRightWidth - 240, 3660);
    ui::keepTitleClear(Frame1);

    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    // The stat choice: part of the window, never shown; "NO" stays chosen.
    fraStat = new QGroupBox(QStringLiteral("Stat Patient"), this);
    fraStat->setObjectName(QStringLiteral("fraStat"));
    place(fraStat, kRight, 4680, kRightWidth, 660);
    const char *answers[] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        optStat[size_t(i)] = new QRadioButton(QString::fromLatin1(answers[i]), fraStat);
        optStat[size_t(i)]->setObjectName(QStringLiteral("optStat(%1)").arg(i));
        place(optStat[size_t(i)], 240 + i * 1440, 270, 1200, 285);
        connect(optStat[size_t(i)], &QRadioButton::clicked, this, [this, i] { guarded([this, i] { optStat_Click(i); }); });
    }
    optStat[1]->setChecked(true);
    fraStat->hide();
}

void frmCharge::buildList()
{
    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    place(fraList, 60, 5820, kLeftWidth, 2200);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    place(mshflexList, 120, 240, kLeftWidth - 240, 1860);
    // Left at (10620 - 3720) / 2 = 3450, which centres the box in the list frame.
    txtMessage = ui::lockedBox(QStringLiteral("txtMessage"), fraList, (kLeftWidth - 3720) / 2, 900, 3720, 510);
    txtMessage->setText(QStringLiteral("No Charges Entered"));
    txtMessage->setFrame(false);
    txtMessage->setFont(ui::arial(14.25, true));
    txtMessage->setAlignment(Qt::AlignCenter);
    // Handed to ShowChargesEntered together with the list.
    txtMessage->hide();
    ui::keepTitleClear(fraList);

    cmdRefresh = ui::button(QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"), this, 60, 8120, 1335, 375);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { guarded([this] { cmdRefresh_Click(); }); });
    const char *options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < 2; ++i)
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(options[i]), this,
                                          1500 + i * 1440, 8120, 1335, 375);
    // Reprint starts disabled.
    cmdOption[0]->setEnabled(false);
    lblNote = ui::caption(QStringLiteral("Note: To revoke charges, click on the list of charges entered. Use the Arrow "
                                         "Keys to choose and then press the Enter Key or double-click the charges."),
                          this, 4380, 8120, kLeftWidth + 60 - 4380, 840);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
}

void frmCharge::buildMarkUp()
{
    pctMarkup = new QFrame(this);
    pctMarkup->setObjectName(QStringLiteral("pctMarkup"));
    pctMarkup->setFrameShape(QFrame::Box);
    pctMarkup->setAutoFillBackground(true);
    QPalette blue = pctMarkup->palette();
    blue.setColor(QPalette::Window, ui::vbColor(0x00800000));
    blue.setColor(QPalette::WindowText, Qt::white);
    pctMarkup->setPalette(blue);
    // Floats over the entry area and stays hidden until shown.
    place(pctMarkup, 3000, 2160, 5400, 2700);
    Label4 = ui::caption(QStringLiteral("Select Mark Up Rate"), pctMarkup, 120, 90, 4560);
    Label4->setObjectName(QStringLiteral("Label4"));
    ui::setBold(Label4);
    cmdHideMarkUp = ui::button(QStringLiteral("cmdHideMarkUp"), QStringLiteral("X"), pctMarkup, 4920, 60, 360, 300);
    connect(cmdHideMarkUp, &QPushButton::clicked, this, [this] { guarded([this] { cmdHideMarkUp_Click(); }); });
    grdMarkup = new ui::FlexGrid(pctMarkup);
    grdMarkup->setObjectName(QStringLiteral("grdMarkup"));
    place(grdMarkup, 120, 420, 5160, 2160);
    connect(grdMarkup, &ui::FlexGrid::dblClick, this, &frmCharge::grdMarkup_DblClick);
    pctMarkup->hide();
}

// ---- the entry grid --------------------------------------------------------------------------

void frmCharge::setUpEntryGrid()
{
    // The editor's lengths and numeric columns, shared by every grid of the window.
    auto columns = std::make_shared<ui::EntryColumns>();
    // One entry per grid column 0 to 16: the department takes 2 characters, the item code 8 and
    // the description 35.
    columns->length = QVector<int>(17, 0);
    columns->length[1] = 2;
    columns->length[2] = 8;
    columns->length[3] = 35;
    columns->numeric = QVector<bool>(17, false);
    // Quantity and unit price are numeric.
    columns->numeric[4] = true;
    columns->numeric[5] = true;
    mshflexEntry->setColumns(columns);
    // The window keeps the same shared object, so the other grids use the same lengths and
    // columns.
    m_columns = columns;

    ui::EntryGrid::Rules rules;
    using T = ui::EntryGrid::Test;
    // A row is complete when its item code, quantity and department are filled and its unit price
    // and amount are positive; exemptTests drops some of these per row.
    rules.complete = {{2, T::Filled}, {5, T::Positive}, {4, T::Filled}, {1, T::Filled}, {6, T::Positive}};
    rules.hints = {{1, QStringLiteral("Enter Department Code.")},
                   {2, QStringLiteral("Enter the Service Code or First letters of Service Name then Press the <Enter> Key")},
                   {4, QStringLiteral("Enter quantity to charge.")},
                   {5, QStringLiteral("Enter unit price.")},
                   {6, QStringLiteral("Enter amount to charge.")}};
    mshflexEntry->setRules(rules);
    mshflexEntry->setHintLine(lblMessage);
    mshflexEntry->setGuard(m_app.ui(), chargeFailure());

    ui::EntryGrid::Hooks &hooks = mshflexEntry->hooks();
    hooks.enteringCell = [this](int row, int col) { return enteringCell(row, col); };
    // The unit price of a doctor's fee is always typed.
    hooks.openAnyway = [this](int row, int col) {
        // Column 5 opens on an "MD" row even when enteringCell closed it; the department is
        // compared untrimmed.
        return col == 5 && mshflexEntry->TextMatrix(row, 1) == QLatin1String("MD");
    };
    hooks.descriptionOptional = [this](int row) {
        // A package-adjustment row may leave the description empty.
        return mshflexEntry->TextMatrix(row, 1).trimmed() == m_app.Parameters.KVPackageAdjustmentRev();
    };
    // A package adjustment needs no item code nor unit price; a stock item no unit price nor
    // amount. The stock test reads the department's location each time.
    hooks.exemptTests = [this](int row) {
        QList<int> exempt;
        const QString department = mshflexEntry->TextMatrix(row, 1);
        // An adjustment row skips tests 2 and 5, and a stock department skips 5 and 6. A row
        // matching both gives 2, 5, 5 and 6.
        if (department.trimmed() == m_app.Parameters.KVPackageAdjustmentRev())
            exempt << 2 << 5;
        if (Check_LocationID(department))
            exempt << 5 << 6;
        return exempt;
    };
    // The codes in column 0 of the department list, in listed order.
    hooks.departments = [this] {
        QStringList codes;
        for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i)
            codes << lvwDepartments->topLevelItem(i)->text(0);
        return codes;
    };
    hooks.stockLocation = [this](const QString &department) { return Check_LocationID(department); };
    hooks.editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
    hooks.enterStep = [this] { return EnterStep(); };
    // Only the button and position reach the handler; the modifiers are dropped.
    connect(mshflexEntry, &ui::FlexGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                mshflexEntry_MouseDown(button, pos);
            });
}

void frmCharge::InitEntryGrid()
{
    // A shown bar means a package had moved the grid down by the label's height. Here the grid
    // moves back up and grows by the same height, then the bar hides.
    if (!Shape2->isHidden()) {
        lblPackageName->setText(QString());
        const QRect g = mshflexEntry->geometry();
        mshflexEntry->setGeometry(g.x(), g.y() - lblPackageName->height(), g.width(), g.height() + lblPackageName->height());
        Shape2->hide();
    }
    // Resets the grid to its titles and 19 columns.
    mshflexEntry->setUp(kEntryFormat, kEntryCols);
    // Widths in this order: column 4 first; column 0 from the width the header gave column 3.
    mshflexEntry->setColWidth(4, 1000);
    // If the header gave column 3 a width of 3000, column 0 becomes 1050, columns 1 and 2 become
    // 1800 and column 3 becomes 4 × 1000 = 4000.
    mshflexEntry->setColWidth(0, mshflexEntry->ColWidth(3) / 3 + 50);
    mshflexEntry->setColWidth(1, mshflexEntry->ColWidth(0) * 2 - 300);
    mshflexEntry->setColWidth(2, mshflexEntry->ColWidth(0) * 2 - 300);
    mshflexEntry->setColWidth(3, mshflexEntry->ColWidth(4) * 4);
    // With IsShowAmount off, unit price and amount get width 0 and are hidden.
    mshflexEntry->setColWidth(5, m_app.IsShowAmount ? 1000 : 0);
    mshflexEntry->setColWidth(6, m_app.IsShowAmount ? 1000 : 0);
    // Columns 7 to 10 get a width of 1 and columns 11 to 18 a width of 0.
    for (int c = 7; c <= 10; ++c)
        mshflexEntry->setColWidth(c, 1);
    for (int c = 11; c < kEntryCols; ++c)
        mshflexEntry->setColWidth(c, 0);

    // The editor opens on the department cell, limited to its 2 characters.
    mshflexEntry->setRowCol(1, 1);
    txtEntry->setMaxLength(mshflexEntry->columns().length[1]);
    mshflexEntry->PutTextBox(1, 1);

    Option1[0]->setChecked(true);
    // The shown rate returns to 0 along with the Regular option.
    m_rateShown = 0;
    txtGross->setText(QStringLiteral("0.00"));
    lblAmount->setText(QStringLiteral("Total Amount"));
    // Focuses the editor only when the grid actually put it up.
    if (mshflexEntry->editorShown())
        txtEntry->setFocus();
}

bool frmCharge::enteringCell(int row, int col)
{
    // Each slot names a column the editor skips, 0 leaving the slot unused. Slots 1 and 2 always
    // close the description (3) and the amount (6). The array is shared, so every slot is
    // rewritten on each cell entry instead of keeping the previous cell's values.
    std::array<int, 8> &closed = mshflexEntry->columns().closed;
    closed[1] = 3;
    closed[2] = 6;
    closed[4] = 0;
    // Column 15 holds the row's package code, trimmed here.
    const QString package = mshflexEntry->TextMatrix(row, 15).trimmed();
    // While a package is in the grid, the editor visits only its rows.
    if (HasPackageRows() && package.isEmpty())
        return false;
    // The unit price: open on consigned packages and doctors' fees, closed on package rows,
    // otherwise as the price-edit setting says; a package adjustment closes the item code.
    const QString department = mshflexEntry->TextMatrix(row, 1);
    const shell::clsParameters &p = m_app.Parameters;
    // The consigned-package code is compared trimmed, "MD" as stored.
    if (department.trimmed() == p.ConsignedPackagesRevenueID() || department == QLatin1String("MD"))
        closed[3] = 0;
    else if (!package.isEmpty())
        closed[3] = 5;
    else
        closed[3] = m_app.AllowPriceEdit ? 0 : 5;
    // Checked last, so an adjustment row closes the item code whatever was chosen above.
    if (department.trimmed() == p.KVPackageAdjustmentRev())
        closed[3] = 2;
    // A package row keeps its department.
    if (col == 1 && !package.isEmpty())
        closed[4] = 1;
    // True lets the editor open the cell under the closed columns just set.
    return true;
}

bool frmCharge::HasPackageRows() const
{
    // Any non-empty text in column 15 counts, a blank one included, while enteringCell trims.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (!mshflexEntry->TextMatrix(r, 15).isEmpty())
            return true;
    return false;
}

bool frmCharge::CompleteRow(int row) { return mshflexEntry->CompleteRow(row); }

bool frmCharge::Check_LocationID(const QString &department) { return charging::Check_LocationID(m_app, department); }

void frmCharge::mshflexEntry_MouseDown(Qt::MouseButton button, const QPoint &pos)
{
    // Does nothing when no package menu callback is set.
    if (button != Qt::RightButton || !PopupPackageMenu)
        return;
    // Uses the grid's current row, not the row under the pointer.
    const int row = mshflexEntry->Row();
    const QString department = mshflexEntry->TextMatrix(row, 1).trimmed();
    const QPoint at = mshflexEntry->viewport()->mapToGlobal(pos);
    const shell::clsParameters &p = m_app.Parameters;
    // The non-empty test keeps an unset consigned-package code from matching blank rows. The item
    // code and description must also be filled.
    if (department == p.ConsignedPackagesRevenueID() && !department.isEmpty() &&
        !mshflexEntry->TextMatrix(row, 2).trimmed().isEmpty() && !mshflexEntry->TextMatrix(row, 3).trimmed().isEmpty())
        PopupPackageMenu(true, at);
    // An equipment row offers its items whatever else it holds.
    if (department == p.KVEquipmentRev())
        PopupPackageMenu(false, at);
}

// ---- the window ----------------------------------------------------------------------------

void frmCharge::ListDepartments(const QList<std::pair<QString, QString>> &departments)
{
    // Replaces the whole list; the grid's departments hook reads it back.
    lvwDepartments->clear();
    for (const auto &[code, name] : departments)
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{code, name}));
    ui::widenColumnsToValues(lvwDepartments);
}

QString frmCharge::admission() const { return txtId->text().trimmed(); }

void frmCharge::Form_Activate()
{
    guarded([this] {
        Get_Charges();
        // The price class is looked up from the admission text as typed, untrimmed.
        PatientClass = PriceClass(m_app, txtId->text());
    });
}

void frmCharge::cmdRefresh_Click() { Get_Charges(); }

void frmCharge::Get_Charges()
{
    // Fills the list from the hospital and admission numbers; txtMessage goes along for that call.
    ShowChargesEntered(m_app, mshflexList, txtMessage, txtPno->text(), txtId->text());
    MarkNegativeCharges();
}

void frmCharge::MarkNegativeCharges()
{
    const QColor red = ui::vbColor(0x000000FF);
    // A charge whose amount in column 5 starts with "-" turns its whole row red.
    for (int r = 1; r < mshflexList->Rows(); ++r)
        if (mshflexList->TextMatrix(r, 5).startsWith(QLatin1Char('-')))
            mshflexList->setRowColors(r, red, QColor(), 0);
    // The list's current row ends on its last row.
    mshflexList->setRow(mshflexList->Rows() - 1);
}

bool frmCharge::event(QEvent *event)
{
    // The base class handles the event first, whatever follows.
    const bool handled = QWidget::event(event);
    // On its own (no main window), the window is told of its activation here; as a child of the
    // main window, by the install function.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return handled;
}

bool frmCharge::PreviewKey(QKeyEvent *key)
{
    // An apostrophe is swallowed wherever the focus is, so it never reaches any box.
    if (key->text() == QLatin1String("'"))
        return true;
    if (key->key() == Qt::Key_F3) {
        // Wherever the focus is in the window, the grid's current row.
        guarded([this] {
            // The panel rows go first, while the row number still names the row being deleted.
            DropPanelRowsOf(mshflexEntry->Row());
            mshflexEntry->DeleteRow(mshflexEntry->Row());
        });
        return true;
    }
    // The included-items panel's OK is the window's cancel button.
    if (key->key() == Qt::Key_Escape && !pctEquipment->isHidden()) {
        // Only while the included-items panel is shown; otherwise Escape passes on.
        cmdOKEquipment->click();
        return true;
    }
    // Every other key goes on to the focused widget.
    return false;
}

void frmCharge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmCharge::Form_Resize()
{
    // Window height in twips including the 120-twip border. An inner height of 8280 gives 8400, so
    // the bottom controls go to top 7400.
    const int height = ui::toTwips(this->height()) + kFrameTwips;
    const int top = height - 1000;
    auto moveTop = [](QWidget *w, int twipsTop) { w->move(w->x(), twips(twipsTop)); };
    for (QWidget *w : {static_cast<QWidget *>(cmdOption[1]), static_cast<QWidget *>(cmdOption[0]),
                       static_cast<QWidget *>(cmdRefresh), static_cast<QWidget *>(lblNote)})
        moveTop(w, top);
    // With top 7400 the list frame at 5820 gets 7400 - 5820 - 100 = 1480. The 0 floor keeps a very
    // short window from giving a negative height.
    const int listHeight = std::max(0, top - ui::toTwips(fraList->y()) - 100);
    fraList->resize(fraList->width(), twips(listHeight));
    mshflexList->resize(mshflexList->width(), twips(std::max(0, listHeight - ui::toTwips(mshflexList->y()) - 100)));
    // The department frame ends at the bottom of the bottom buttons: 7400 + 375 - 4680 = 3095 when
    // Frame1 is at 4680.
    const int frameHeight = std::max(0, top + ui::toTwips(cmdOption[1]->height()) - ui::toTwips(Frame1->y()));
    Frame1->resize(Frame1->width(), twips(frameHeight));
    // The list inside keeps 100 twips free at the bottom of its frame.
    lvwDepartments->resize(lvwDepartments->width(),
                           twips(std::max(0, frameHeight - ui::toTwips(lvwDepartments->y()) - 100)));
}

} // namespace charging
