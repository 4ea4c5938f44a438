// The charging window's two item panels: the consigned items used under a consigned package and
// the items included in using an equipment package. Each is a box over the entry grid with its
// own entry grid, edited like the window's, taking only stock items of its two departments;
// one list per panel for the whole window. The save checks them and posts their rows to the
// stock card under its charge slip reference.

#include "charging/EntryDepartment.h"
#include "charging/PanelItems.h"
#include "charging/frmCharge.h"

#include "components/Farvique/clsDrug.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charging {

namespace {

using ui::place;

// Caption shared by every information box these panels raise.
const QString kNotification = QStringLiteral("Notification");
// Gives headers for columns 0 to 6 only. The two extra columns of kPanelCols (7 and 8) stay
// nameless and 1 twip wide. Column 8 keeps a copy of the unit price, and posting reads column 7.
const QString kPanelFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
constexpr int kPanelCols = 9;
// The panel over the entry grid, in twips.
constexpr int kPanelLeft = 360, kPanelTop = 1560, kPanelWidth = 9960, kPanelHeight = 3960;

} // namespace

// ---- building ----------------------------------------------------------------------------------

void frmCharge::buildPanels()
{
    // Builds the consigned panel first, then the equipment panel. Both stay hidden until LoadPanel
    // shows one.
    buildPanel(true);
    buildPanel(false);
}

// Builds one panel, a box with a teal band, a title, its own entry grid, a hint and Delete/OK
// buttons. The layout is the same for both; only the object names and captions depend on the flag.
// The widgets are then stored in the members that consignedPanel or equipmentPanel later bundle.
void frmCharge::buildPanel(bool consigned)
{
    auto *box = new QFrame(this);
    box->setObjectName(consigned ? QStringLiteral("pctConsigned") : QStringLiteral("pctEquipment"));
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    place(box, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);

    auto *band = new QFrame(box);
    band->setAutoFillBackground(true);
    QPalette teal = band->palette();
    teal.setColor(QPalette::Window, ui::vbColor(0x00808000));
    band->setPalette(teal);
    // The band is inset 30 twips on three sides. The title is a child of the box, not the band,
    // and is created after it, so it sits above the band.
    place(band, 30, 30, kPanelWidth - 60, 330);
    QLabel *title = ui::caption(QStringLiteral("Package Items"), box, 120, 60, kPanelWidth - 240, 270);
    title->setObjectName(consigned ? QStringLiteral("lblConsignedPackage") : QStringLiteral("lblEquipment"));
    title->setFont(ui::arial(9.75, true));
    QPalette white = title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(white);

    auto *grid = new ui::EntryGrid(consigned ? QStringLiteral("txtConsigned") : QStringLiteral("txtEquipment"), box);
    grid->setObjectName(consigned ? QStringLiteral("mshConsignedItems") : QStringLiteral("mshEquipment"));
    place(grid, 120, 420, kPanelWidth - 240, kPanelHeight - 1020);
    // Its design layout: two columns, until the panel is first opened.
    grid->setCols(2);
    grid->setRows(2);

    QLabel *hint = ui::caption(consigned ? QStringLiteral("Enter items used under the package.")
                                         : QStringLiteral("Enter additional items included in using the equipment."),
                               box, 120, kPanelHeight - 480, kPanelWidth - 3000, 270);
    hint->setObjectName(consigned ? QStringLiteral("lblConsignedNote") : QStringLiteral("lblEquipmentNote"));
    ui::setBold(hint);
    QPushButton *remove = ui::button(consigned ? QStringLiteral("cmdDeleteConsigned") : QStringLiteral("cmdDeleteEquipment"),
                                     QStringLiteral("Delete"), box, kPanelWidth - 2700, kPanelHeight - 540, 1215, 405);
    QPushButton *ok = ui::button(consigned ? QStringLiteral("cmdCloseConsigned") : QStringLiteral("cmdOKEquipment"),
                                 QStringLiteral("OK"), box, kPanelWidth - 1380, kPanelHeight - 540, 1215, 405);
    box->hide();
    ui::EntryGrid::dropsTypedValue(remove);

    // Once the widgets are stored here, consignedPanel and equipmentPanel can be called, so the
    // hooks below must not run before this assignment.
    if (consigned) {
        pctConsigned = box;
        lblConsignedPackage = title;
        mshConsignedItems = grid;
        txtConsigned = grid->editor();
        cmdDeleteConsigned = remove;
        cmdCloseConsigned = ok;
        connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { cmdDeleteConsigned_Click(); }); });
        connect(ok, &QPushButton::clicked, this, [this] { cmdCloseConsigned_Click(); });
    } else {
        pctEquipment = box;
        lblEquipment = title;
        mshEquipment = grid;
        txtEquipment = grid->editor();
        cmdDeleteEquipment = remove;
        cmdOKEquipment = ok;
        connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { cmdDeleteEquipment_Click(); }); });
        connect(ok, &QPushButton::clicked, this, [this] { cmdOKEquipment_Click(); });
    }

    // The window's editor settings and closed columns, its department list and stock test.
    grid->setColumns(m_columns);
    ui::EntryGrid::Rules rules;
    using T = ui::EntryGrid::Test;
    // Stock items: department, item code and quantity.
    rules.complete = {{2, T::Filled}, {4, T::Filled}, {1, T::Filled}};
    rules.textOnlyWhenOpen = true;
    grid->setRules(rules);
    grid->setGuard(m_app.ui(), chargeFailure());
    ui::EntryGrid::Hooks &hooks = grid->hooks();
    // Each time a panel cell is entered, this sets entries 1, 2 and 4 of the main entry grid's
    // closed array to 3, 6 and 0. It always lets the cell be entered.
    hooks.enteringCell = [this](int, int) {
        std::array<int, 8> &closed = mshflexEntry->columns().closed;
        closed[1] = 3;
        closed[2] = 6;
        closed[4] = 0;
        return true;
    };
    // Shares the main grid's department list. The stock test is Check_LocationID.
    hooks.departments = mshflexEntry->hooks().departments;
    hooks.stockLocation = [this](const QString &department) { return Check_LocationID(department); };
    hooks.editorKeyDown = [this, consigned](QKeyEvent *key) {
        return consigned ? txtConsigned_KeyDown(key) : txtEquipment_KeyDown(key);
    };
    // The Enter key on a panel editor runs PanelEnterStep with a freshly built bundle for that
    // panel.
    hooks.enterStep = [this, consigned] { return PanelEnterStep(consigned ? consignedPanel() : equipmentPanel()); };
}

// Rebuilt on each call. The two allowed departments are read from Parameters at that moment.
// Consigned panels accept only the consigned medicines and supplies departments.
frmCharge::ItemPanel frmCharge::consignedPanel() const
{
    const shell::clsParameters &p = m_app.Parameters;
    return {pctConsigned,
            lblConsignedPackage,
            mshConsignedItems,
            txtConsigned,
            QStringLiteral(" - CONSIGNED ITEMS"),
            p.KVConsignedMedicinesRev(),
            p.KVConsignedSuppliesRev(),
            QStringLiteral("Sorry, you may only enter consigned items.")};
}

// The equipment panel accepts only the NHI medicines and supplies departments.
frmCharge::ItemPanel frmCharge::equipmentPanel() const
{
    const shell::clsParameters &p = m_app.Parameters;
    return {pctEquipment,
            lblEquipment,
            mshEquipment,
            txtEquipment,
            QStringLiteral(" - INCLUDED ITEMS"),
            p.KVNHIMedicinesRev(),
            p.KVNHISuppliesRev(),
            QStringLiteral("Sorry, you may only enter NHI items.")};
}

// ---- opening and laying out ----------------------------------------------------------------------

void frmCharge::LoadConsignedItems() { LoadPanel(consignedPanel()); }

void frmCharge::LoadEquipmentItems() { LoadPanel(equipmentPanel()); }

void frmCharge::LoadPanel(const ItemPanel &panel)
{
    // The title is the main grid's current description plus the suffix. For example, "X-RAY PKG"
    // becomes "X-RAY PKG - CONSIGNED ITEMS".
    panel.title->setText(mshflexEntry->TextMatrix(mshflexEntry->Row(), 3) + panel.titleSuffix);
    // Two columns means the grid still has its design layout. It is laid out only on first
    // opening, so reopening keeps the rows already entered.
    if (panel.grid->Cols() == 2)
        InitPanelGrid(panel);
    panel.box->raise();
    panel.box->show();
    // Focus goes to the editor only if it is visible.
    if (!panel.editor->isHidden())
        panel.editor->setFocus();
}

void frmCharge::InitConsignedGrid() { InitPanelGrid(consignedPanel()); }

void frmCharge::InitEquipmentGrid() { InitPanelGrid(equipmentPanel()); }

// Lays a panel grid out with its 9 columns and puts the editor on row 1, column 1.
// ClearPostedPanels and DropPanelRowsOf call this again to start a panel over.
void frmCharge::InitPanelGrid(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    g.setUp(kPanelFormat, kPanelCols);
    // Widths in this order: column 4 first; column 0 from the width the header gave column 3.
    g.setColWidth(4, 1000);
    // For example, if the header left column 3 at 1500, column 0 becomes 550 and columns 1 and 2
    // become 800 each. Column 3 is only then set to 4000.
    g.setColWidth(0, g.ColWidth(3) / 3 + 50);
    g.setColWidth(1, g.ColWidth(0) * 2 - 300);
    g.setColWidth(2, g.ColWidth(0) * 2 - 300);
    g.setColWidth(3, 4000);
    g.setColWidth(5, m_app.IsShowAmount ? 1000 : 0);
    g.setColWidth(6, m_app.IsShowAmount ? 1000 : 0);
    g.setColWidth(7, 1);
    g.setColWidth(8, 1);
    g.setRowCol(1, 1);
    g.EnterCell();
}

// ---- the editors' keys -----------------------------------------------------------------------------

bool frmCharge::txtConsigned_KeyDown(QKeyEvent *key) { return PanelKeyDown(consignedPanel(), key); }

bool frmCharge::txtEquipment_KeyDown(QKeyEvent *key) { return PanelKeyDown(equipmentPanel(), key); }

// Only columns 1, 2 and 4 validate and store the typed value. A refused value keeps the cell where
// it is. A row that is complete after the step is finished by CompleteWithStat.
bool frmCharge::PanelEnterStep(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    const int keyCol = g.Col();
    bool advance = true; // any other column stores nothing
    if (keyCol == 1)
        advance = PanelDepartmentStep(panel);
    else if (keyCol == 2)
        advance = PanelItemStep(panel);
    else if (keyCol == 4)
        advance = PanelQuantityStep(panel);
    if (!advance)
        return false;
    int row = g.Row();
    int col = keyCol;
    if (g.CompleteRow(row) && keyCol < 8)
        CompleteWithStat(g, row);
    // After the quantity, the cursor goes to column 1 of the next row. On the last row it stays on
    // that row. After any other column, it moves to the first non-exempt column up to 6. For
    // example, from column 2 with column 3 exempt, it lands on column 4. If none is found, the
    // column does not change.
    if (keyCol == 4) {
        col = 1;
        if (row < g.Rows() - 1)
            ++row;
    } else {
        for (int c = keyCol + 1; c <= 6; ++c) {
            if (!g.ExcemptCol(c)) {
                col = c;
                break;
            }
        }
    }
    g.setRowCol(row, col);
    g.EnterCell();
    return true;
}

// Up and Down move the panel's row and are consumed. Every other key returns false and is left to
// the grid.
bool frmCharge::PanelKeyDown(const ItemPanel &panel, QKeyEvent *key)
{
    ui::EntryGrid &g = *panel.grid;
    switch (key->key()) {
    case Qt::Key_Up:
        g.MoveRow(-1);
        return true;
    case Qt::Key_Down:
        g.MoveRow(1);
        return true;
    default:
        return false;
    }
}

bool frmCharge::PanelDepartmentStep(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    const int row = g.Row();
    const QString old = g.TextMatrix(row, 1);
    // The new department is cleared only after TakeDepartment accepts it. The clearing is given
    // the old value and the panel's last column, 8.
    return TakeDepartment(m_app.ui(), g, *panel.editor, row, old) &&
           ClearForNewDepartment(g, panel.editor, row, old, panel.editor->text(), 8);
}

// The checks run in this order: a valid department, one of the panel's two departments, a stock
// location, a found stock item, no duplicate in this panel, then the replace confirmation. The
// first failure stops the step.
bool frmCharge::PanelItemStep(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    const int row = g.Row();
    const QString department = g.TextMatrix(row, 1).trimmed();
    if (!g.CheckDepartment(department)) {
        m_app.ui().info(QStringLiteral("Invalid department code."), kNotification);
        return false;
    }
    if (department != panel.medicines && department != panel.supplies) {
        m_app.ui().info(panel.refusal, kNotification);
        return false;
    }
    if (!Check_LocationID(department)) {
        m_app.ui().info(QStringLiteral("Sorry, you may only enter supplies and medicines."), kNotification);
        return false;
    }
    if (!FindStockItem(panel.editor))
        return false;
    if (g.Check_Code(panel.editor->text())) {
        m_app.ui().info(QStringLiteral("You can't enter the same item."), kNotification);
        return false;
    }
    const Farvique::DrugItem &drug = m_app.DrugComponent->Drug;
    if (!ConfirmReplaceItem(g, row, drug.DrugCode, drug.DrugName + QLatin1Char(' ') + drug.Description))
        return false;
    WriteStockItem(g, row);
    // Column 8 keeps the unit price that WriteStockItem left in column 5.
    g.setTextMatrix(row, 8, g.TextMatrix(row, 5));
    return true;
}

// Refuses zero or negative quantities. Amount is unit price times quantity, for example 12.5 × 4 =
// 50. This must pass the bill limit before either cell is written. The quantity is stored in its
// typed form.
bool frmCharge::PanelQuantityStep(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    const int row = g.Row();
    const ui::TypedNumber quantity = ui::typedNumber(panel.editor->text());
    if (quantity.value <= 0) {
        m_app.ui().info(QStringLiteral("Quantity should be greater than zero(0)!"), kNotification);
        return false;
    }
    const double amount = ui::fmt::val(g.TextMatrix(row, 5)) * quantity.value;
    if (!ui::withinBill(m_app.ui(), {quantity.value, amount}, kNotification))
        return false;
    g.setTextMatrix(row, 6, ui::fmt::plain(amount));
    g.setTextMatrix(row, 4, quantity.cell);
    return true;
}

// Tells whether the code is already in the consigned panel.
bool frmCharge::Check_ConsignedCode(const QString &code) const { return mshConsignedItems->Check_Code(code); }

// Tells whether the code is already in the equipment panel.
bool frmCharge::Check_EquipmentCode(const QString &code) const { return mshEquipment->Check_Code(code); }

// ---- the buttons ---------------------------------------------------------------------------------

void frmCharge::cmdDeleteConsigned_Click() { DeletePanelRow(consignedPanel()); }

void frmCharge::cmdDeleteEquipment_Click() { DeletePanelRow(equipmentPanel()); }

// With only the header and one row left, the row's cells from column 1 on are blanked instead of
// removed, so one data row always remains. Otherwise the current row is removed and the editor
// takes the new current cell's text. Either way, the editor is hidden and column 0 is renumbered
// from 1.
void frmCharge::DeletePanelRow(const ItemPanel &panel)
{
    ui::EntryGrid &g = *panel.grid;
    if (g.Cols() <= 2)
        return; // never opened: nothing to delete
    if (g.Rows() <= 2) {
        panel.editor->clear();
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(g.Row(), c, QString());
    } else {
        g.RemoveItem(g.Row());
        panel.editor->setText(g.TextMatrix(g.Row(), g.Col()));
    }
    panel.editor->hide();
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

// Only hides the panel. Its rows are kept for the save.
void frmCharge::cmdCloseConsigned_Click() { pctConsigned->hide(); }

void frmCharge::cmdOKEquipment_Click() { pctEquipment->hide(); }

// ---- the save's steps ------------------------------------------------------------------------------

bool frmCharge::ConsignedItemsMissing()
{
    // Compares against the consigned package department. Any code there counts as a package.
    return PanelItemsMissing(consignedPanel(), m_app.Parameters.ConsignedPackagesRevenueID(), false);
}

bool frmCharge::EquipmentItemsMissing()
{
    // Compares against the equipment department. A code counts only if it is an equipment package.
    return PanelItemsMissing(equipmentPanel(), m_app.Parameters.KVEquipmentRev(), true);
}

// Returns false when the main grid has no package row of that department. With such a row, it
// returns true if the panel was never opened or no panel row has an item code.
bool frmCharge::PanelItemsMissing(const ItemPanel &panel, const QString &department, bool equipmentOnly)
{
    const ui::EntryGrid &entry = *mshflexEntry;
    bool package = false;
    for (int r = 1; r < entry.Rows() && !package; ++r) {
        const QString code = entry.TextMatrix(r, 2);
        package = entry.TextMatrix(r, 1).trimmed() == department && !code.isEmpty() &&
                  (!equipmentOnly || shell::IsEquipmentPackage(m_app, code));
    }
    if (!package)
        return false;
    const ui::EntryGrid &g = *panel.grid;
    if (g.Cols() < 3)
        return true;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 2).isEmpty())
            return false;
    return true;
}

void frmCharge::PostConsignedItems(const QString &reference, const QString &userId)
{
    PostPanelItems(consignedPanel(), m_consignedPosted, reference, userId);
}

void frmCharge::PostEquipmentItems(const QString &reference, const QString &userId)
{
    PostPanelItems(equipmentPanel(), m_equipmentPosted, reference, userId);
}

// Posted is set before the layout check, so an unopened panel also counts as posted for this save.
void frmCharge::PostPanelItems(const ItemPanel &panel, bool &posted, const QString &reference, const QString &userId)
{
    // Once per save: a second package row of the kind finds the panel posted.
    if (posted)
        return;
    posted = true;
    ui::EntryGrid &g = *panel.grid;
    if (g.Cols() < 3)
        return;
    std::vector<PanelItem> items;
    // Only complete rows are posted: item code, quantity and column 7. They go with the room and
    // the patient type of the ID in txtId.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.CompleteRow(r))
            items.push_back({g.TextMatrix(r, 2), g.TextMatrix(r, 4), g.TextMatrix(r, 7)});
    PostPanelStock(m_app, items, reference, userId, txtRoom->text(), PatientTypeOf(txtId->text()));
}

// Starts over only the panels posted by the last save. It then clears both flags so the next save
// posts again.
void frmCharge::ClearPostedPanels()
{
    if (m_consignedPosted)
        InitConsignedGrid();
    if (m_equipmentPosted)
        InitEquipmentGrid();
    m_consignedPosted = m_equipmentPosted = false;
}

// Starts a panel over when the given main row is its package. The panel must have been opened. The
// equipment panel also requires the row's code to be an equipment package. A row with no
// department changes nothing.
void frmCharge::DropPanelRowsOf(int row)
{
    const shell::clsParameters &p = m_app.Parameters;
    const QString department = mshflexEntry->TextMatrix(row, 1).trimmed();
    if (department.isEmpty())
        return;
    if (department == p.ConsignedPackagesRevenueID() && mshConsignedItems->Cols() > 2)
        InitConsignedGrid();
    if (department == p.KVEquipmentRev() && mshEquipment->Cols() > 2 &&
        shell::IsEquipmentPackage(m_app, mshflexEntry->TextMatrix(row, 2)))
        InitEquipmentGrid();
}

} // namespace charging
