// The receivable window's item entry: what the editor's keys do, Enter by column (department,
// item look-up by kind of department, quantity with the oxygen reading, unit price, amount), and
// the move to the next editable cell or row after an accepted value. There is no rate option,
// mark-up or stat surcharge here: late charges take the item's listed price.

#include "receivables/frmRecievable.h"

#include "assessments/PsiReadingDialog.h"
#include "charging/ChargeLookups.h"
#include "charging/EntryDoctorFee.h"
#include "charging/EntryService.h"
#include "charging/EntryStockItem.h"
#include "charging/EntryAmount.h"
#include "charging/EntryDepartment.h"
#include "charging/EntryPrices.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace receivables {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kMessage = QStringLiteral("Message");
const QString kOxygen = QStringLiteral("OX");
constexpr int kLastColumn = 16;

} // namespace

// ---- keys ------------------------------------------------------------------------------------

bool frmRecievable::txtEntry_KeyDown(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        return false; // Left and Right move the caret within the editor
    }
    guardedEntry([this, key] { EntryKey(key); });
    return true;
}

void frmRecievable::guardedEntry(const std::function<void()> &step)
{
    // A failing look-up, component or strict read ends the key; what the row got stays.
    ui::guardAction(m_app.ui(), {ui::Icon::Critical, QStringLiteral("Error While Posting Charges")}, step);
}

void frmRecievable::EntryKey(QKeyEvent *key)
{
    ui::EntryGrid &g = *mshflexEntry;
    switch (key->key()) {
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int col = EditableColumn(g.Col() + (key->key() == Qt::Key_Home ? -1 : 1),
                                       key->key() == Qt::Key_Home ? -1 : 1);
        if (col > 0)
            g.setCol(col);
        break;
    }
    case Qt::Key_Up:
        if (g.Row() >= 2)
            g.setRow(g.Row() - 1);
        break;
    case Qt::Key_Down:
        if (g.Row() < g.Rows() - 1)
            g.setRow(g.Row() + 1);
        break;
    default:
        return;
    }
    g.EnterCell();
}

bool frmRecievable::EnterStep()
{
    bool taken = false;
    guardedEntry([this, &taken] { taken = EnterColumnStep(); });
    return taken;
}

bool frmRecievable::EnterColumnStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int col = g.Col();
    bool advance = true; // column 3 and the hidden ones store nothing
    switch (col) {
    case 1:
        advance = DepartmentStep();
        break;
    case 2:
        advance = ItemStep();
        break;
    case 4:
        advance = QuantityStep();
        break;
    case 5:
        advance = UnitPriceStep();
        break;
    case 6:
        advance = AmountStep();
        break;
    default:
        break;
    }
    if (advance)
        AdvanceEditor(col);
    return advance;
}

int frmRecievable::EditableColumn(int from, int step) const
{
    // The hidden columns (the row's working values, the prices while amounts are not shown) are
    // never typed into, so they are passed over like the closed ones.
    for (int c = from; c >= 1 && c <= kLastColumn; c += step)
        if (!mshflexEntry->ExcemptCol(c) && mshflexEntry->ColWidth(c) > 1)
            return c;
    return -1;
}

void frmRecievable::AdvanceEditor(int keyCol)
{
    ui::EntryGrid &g = *mshflexEntry;
    int row = g.Row();
    if (keyCol < 8 && g.CompleteRow(row))
        g.AddRow(row);
    const int endOfCycle = m_app.IsShowAmount && m_app.AllowPriceEdit ? 6 : 4;
    int col = keyCol == endOfCycle ? -1 : EditableColumn(keyCol + 1, 1);
    if (col < 0) {
        // The row's entry is done: column 1 of the next row, when there is one.
        col = 1;
        if (row < g.Rows() - 1)
            ++row;
    }
    g.setRowCol(row, col);
    g.EnterCell();
}

// ---- department and item -------------------------------------------------------------------------

bool frmRecievable::DepartmentStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const QString old = g.TextMatrix(row, 1);
    if (!charging::TakeDepartment(m_app.ui(), g, *txtEntry, row, old))
        return false;
    const QString typed = txtEntry->text();
    // Which of the unit price (5) and the amount (6) the editor reaches from now on.
    std::array<int, 8> &closed = g.columns().closed;
    const bool doctor = typed.trimmed() == QLatin1String("MD");
    closed[1] = 3;
    closed[2] = m_app.AllowPriceEdit ? 5 : 6;
    closed[3] = m_app.AllowPriceEdit || doctor ? 0 : 5;
    const charging::DepartmentChange change = charging::ConfirmDepartmentChange(m_app.ui(), g, *txtEntry, row, old, typed);
    if (change == charging::DepartmentChange::Declined)
        return false;
    if (change == charging::DepartmentChange::Confirmed) {
        // The package items the old item brought go with it.
        Remove_PackageItems(old, g.TextMatrix(row, 2));
        for (int c = 2; c <= kLastColumn; ++c)
            g.setTextMatrix(row, c, QString());
    }
    return true;
}

bool frmRecievable::ItemStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const QString department = g.TextMatrix(row, 1);
    if (!g.CheckDepartment(department))
        return true;
    if (Check_LocationID(department.trimmed()))
        return StockItem(row);
    if (department == QLatin1String("MD"))
        return DoctorFee(row);
    return OtherRevenueItem(row);
}

bool frmRecievable::StockItem(int row)
{
    static const charging::StockItemTexts texts{
        QStringLiteral("Code does not exist."), kNotification,
        QStringLiteral("Record is inactive. Please check build file of items."), kMessage,
        QStringLiteral("Can't charge the same item."), kNotification};
    ui::EntryGrid &g = *mshflexEntry;
    if (!charging::EnterStockItem(m_app, g, *txtEntry, row, txtId->text(), texts))
        return false;
    g.setTextMatrix(row, 8, shell::GetARCode(m_app, g.TextMatrix(row, 1).trimmed(), QStringLiteral("KV"),
                                             QStringLiteral("3")));
    return PriceCheck(row);
}

bool frmRecievable::DoctorFee(int row)
{
    switch (charging::EnterDoctorFee(m_app, *mshflexEntry, *txtEntry, row, txtId->text(), txtRoom->text(), this)) {
    case charging::DoctorFee::NotFound:
        return false; // the list closed without a pick
    case charging::DoctorFee::NoFeeTable:
        ClearEntryRow(row);
        return false;
    case charging::DoctorFee::Priced:
        break;
    }
    return PriceCheck(row);
}

bool frmRecievable::OtherRevenueItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const auto loadPackage = [this, &g, row](const QString &code) { Check_If_Package(g.TextMatrix(row, 1), code); };
    if (!charging::EnterService(m_app, g, *txtEntry, row, txtId->text(), txtRoom->text(),
                                QStringLiteral("Can't charge the same item."), loadPackage))
        return false;
    g.setTextMatrix(row, 8, shell::GetARCode(m_app, g.TextMatrix(row, 1).trimmed(), QStringLiteral("KV"),
                                             QStringLiteral("3")));
    return PriceCheck(row);
}

bool frmRecievable::PriceCheck(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    g.setTextMatrix(row, 10, g.TextMatrix(row, 5)); // the lowest unit price accepted later
    if (ui::fmt::val(g.TextMatrix(row, 5)) > 0 || m_app.IsShowAmount)
        return true;
    m_app.ui().critical(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                       "Please contact EDP for further assistance."),
                        kMessage);
    ClearEntryRow(row);
    return false;
}

void frmRecievable::ClearEntryRow(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    Remove_PackageItems(g.TextMatrix(row, 1), g.TextMatrix(row, 2));
    for (int c = 1; c <= 15; ++c)
        g.setTextMatrix(row, c, QString());
    txtEntry->clear();
    g.setRowCol(row, 1);
    g.EnterCell();
}

// ---- quantity, unit price, amount ------------------------------------------------------------------

bool frmRecievable::QuantityStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const ui::TypedNumber quantity = ui::typedNumber(txtEntry->text());
    const bool oxygen = g.TextMatrix(row, 1).trimmed() == kOxygen;
    if (oxygen) {
        if (m_app.ui().message(QStringLiteral("Is this a PSI Oxygen?"), ui::Buttons::YesNo, ui::Icon::Question, kMessage,
                               ui::DefaultButton::Second) == ui::Answer::Yes)
            return OxygenQuantity(row);
    } else if (quantity.value <= 0) {
        m_app.ui().info(QStringLiteral("Quantity should be greater than zero(0)!"), kNotification);
        return false;
    }
    const double amount = quantity.value * ui::fmt::strictVal(g.TextMatrix(row, 5));
    if (!ui::withinBill(m_app.ui(), {quantity.value, amount}, kNotification))
        return false;
    if (oxygen) {
        // No reading prices it: any quantity, 0 included, at the unit price.
        g.setTextMatrix(row, 11, QStringLiteral("0"));
        for (int c = 12; c <= 14; ++c)
            g.setTextMatrix(row, c, QString());
    }
    g.setTextMatrix(row, 6, ui::fmt::plain(amount));
    g.setTextMatrix(row, 4, quantity.cell);
    return true;
}

bool frmRecievable::OxygenQuantity(int row)
{
    assessments::PriceByReading(m_app, *mshflexEntry, row, this);
    return true;
}

bool frmRecievable::UnitPriceStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    if (g.TextMatrix(row, 1).trimmed() == kOxygen)
        return true; // priced by its reading
    return charging::ApplyLeastUnitPrice(m_app.ui(), g, *txtEntry, row);
}

bool frmRecievable::AmountStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    if (g.TextMatrix(row, 1).trimmed() == kOxygen)
        return true; // priced by its reading
    return charging::ApplyAmountStep(m_app.ui(), g, *txtEntry, row, QStringLiteral("Quantity should be greater than zero(0)!"));
}

} // namespace receivables
