// The cash assessment's item entry: what the editor's keys do, Enter by column (department,
// item by kind of department, quantity with the oxygen reading and the stat/holiday question,
// unit price, amount), and the move to the next open cell or row after an accepted value.

#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentSteps.h"
#include "assessments/CashPricing.h"
#include "assessments/PsiReadingDialog.h"
#include "charging/ChargeLookups.h"
#include "charging/EntryDoctorFee.h"
#include "charging/EntryService.h"
#include "charging/EntryStockItem.h"
#include "charging/EntryAmount.h"
#include "charging/EntryDepartment.h"
#include "charging/EntryPrices.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace assessments {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kOxygen = QStringLiteral("OX");
const QString kDoctorsFee = QStringLiteral("MD");
// Columns 1 to 14 are the row's cells. ClearRow empties them and the quantity step snapshots them,
// so a cell added past 14 would survive both.
constexpr int kLastCell = 14;

} // namespace

// ---- keys ------------------------------------------------------------------------------------

EntryNavigation frmCashAssessment::navigation()
{
    // Enter handlers are keyed by column: 1, 2, 4, 5 and 6. Each returns true when the value is
    // accepted and the editor may move on.
    EntryNavigation nav;
    nav.enter = {{1, [this](int row) { return DepartmentStep(row); }}, {2, [this](int row) { return ItemStep(row); }},
                 {4, [this](int row) { return QuantityStep(row); }}, {5, [this](int row) { return UnitPriceStep(row); }},
                 {6, [this](int row) { return AmountStep(row); }}};
    // This is worked out per row. A row whose column 1 is exactly "MD" asks LastColumn with the
    // doctor flag set, so a doctors' fee row can end at another column than a service row under
    // the same amount and price-edit settings.
    nav.lastColumn = [this](int row) {
        return LastColumn(m_app.IsShowAmount, m_app.AllowPriceEdit, mshflexEntry->TextMatrix(row, 1) == kDoctorsFee);
    };
    nav.lastOpenColumn = 6;
    return nav;
}

void frmCashAssessment::ClearRow(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // The package is taken out before the cells are emptied, while the row still names the
    // department and item it reads.
    TakeOutRowPackage(row);
    for (int c = 1; c <= kLastCell; ++c)
        g.setTextMatrix(row, c, QString());
    txtEntry->clear();
    g.setRowCol(row, 1);
    g.EnterCell();
}

// ---- department ------------------------------------------------------------------------------

bool frmCashAssessment::DepartmentStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // This is the department the cell held before this Enter. The typed one is read from the
    // editor afterwards, and both go to the change question.
    const QString old = g.TextMatrix(row, 1);
    if (!charging::TakeDepartment(m_app.ui(), g, *txtEntry, row, old))
        return false;
    const QString typed = txtEntry->text();
    const charging::DepartmentChange change = charging::ConfirmDepartmentChange(m_app.ui(), g, *txtEntry, row, old, typed);
    if (change == charging::DepartmentChange::Declined)
        return false;
    if (change == charging::DepartmentChange::Confirmed) {
        // The package items the earlier service brought go with it.
        g.setTextMatrix(row, 1, old);
        TakeOutRowPackage(row);
        g.setTextMatrix(row, 1, typed);
        for (int c = 2; c <= kLastCell; ++c)
            g.setTextMatrix(row, c, QString());
    }
    return true;
}

// ---- item ------------------------------------------------------------------------------------

bool frmCashAssessment::ItemStep(int row)
{
    // The department decides how the item code is looked up. An unlisted department accepts the
    // code without a lookup.
    switch (ItemRoadOf(*mshflexEntry, row)) {
    case ItemRoad::Unlisted:
        return true;
    case ItemRoad::Stock:
        return StockItem(row);
    case ItemRoad::Doctor:
        return DoctorFee(row);
    case ItemRoad::Service:
        break;
    }
    return ServiceItem(row);
}

bool frmCashAssessment::StockItem(int row)
{
    static const charging::StockItemTexts texts{
        QStringLiteral("Code does not exist!"), kNotification,
        QStringLiteral("Record is inactive. Please enter an active item."), kNotification,
        QStringLiteral("Can't charge the same Medicine/Supply!"), kNotification};
    if (!charging::EnterStockItem(m_app, *mshflexEntry, *txtEntry, row, txtId->text(), texts))
        return false;
    return FinishItem(row, true);
}

bool frmCashAssessment::DoctorFee(int row)
{
    switch (charging::EnterDoctorFee(m_app, *mshflexEntry, *txtEntry, row, txtId->text(), txtRoom->text(), this)) {
    case charging::DoctorFee::NotFound:
        return false;
    case charging::DoctorFee::NoFeeTable:
        // A doctor with no fee table leaves nothing to price, so the whole row is cleared and the
        // editor goes back to the department.
        ClearRow(row);
        return false;
    case charging::DoctorFee::Priced:
        break;
    }
    return FinishItem(row, false); // no AR code: columns 7 and 8 stay
}

bool frmCashAssessment::ServiceItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // EnterService calls this back with the code it found. When column 2 already holds that code,
    // the row keeps its package, and Check_If_Package does not add it a second time.
    const auto loadPackage = [this, &g, row](const QString &code) {
        // Another service on the row: the package items of the earlier one go.
        if (g.TextMatrix(row, 2).trimmed() != code.trimmed())
            TakeOutRowPackage(row);
        Check_If_Package(g.TextMatrix(row, 1), code);
    };
    if (!charging::EnterService(m_app, g, *txtEntry, row, txtId->text(), txtRoom->text(),
                                QStringLiteral("Can't charge the same Service!"), loadPackage))
        return false;
    return FinishItem(row, true);
}

bool frmCashAssessment::FinishItem(int row, bool arCode)
{
    ui::EntryGrid &g = *mshflexEntry;
    // A new item starts with no stat answer; the quantity step records the real one.
    KeepStatAnswer(g, row, false);
    if (arCode)
        g.setTextMatrix(row, 8, shell::GetARCode(m_app, g.TextMatrix(row, 1).trimmed(), QStringLiteral("ERM"),
                                                 QStringLiteral("1")));
    g.setTextMatrix(row, 10, g.TextMatrix(row, 5)); // the lowest unit price typed later
    // Example: a unit price of 0.00 with amounts hidden gives the zero-price notice and an emptied
    // row. With IsShowAmount on, the zero price is accepted.
    if (ui::fmt::val(g.TextMatrix(row, 5)) > 0 || m_app.IsShowAmount)
        return true;
    TellZeroPrice(m_app.ui());
    ClearRow(row);
    return false;
}

// ---- quantity, unit price, amount ------------------------------------------------------------------

bool frmCashAssessment::QuantityStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString typed = txtEntry->text();
    // A stat surcharge beyond what a bill holds leaves the row as it was before this Enter.
    const RowCells before(g, row, kLastCell);
    if (g.TextMatrix(row, 1).trimmed() == kOxygen) {
        // An oxygen row is priced by PriceOxygenRow from the typed quantity or a reading, as the
        // setting decides. Refused ends the step with nothing accepted.
        const OxygenPricing priced = PriceOxygenRow(m_app, g, row, typed, this, ReadingPrice::BySetting);
        if (priced == OxygenPricing::Refused)
            return false;
        if (StatStep(row, priced == OxygenPricing::ByReading))
            return true;
        before.restore();
        return false;
    }
    const ui::TypedNumber quantity = ui::typedNumber(typed);
    const auto refuse = [&] {
        txtEntry->clear();
        txtEntry->hide();
        g.setCol(4);
        g.EnterCell(); // the editor comes back with the cell's quantity
        return false;
    };
    if (quantity.value <= 0) {
        m_app.ui().info(QStringLiteral("Quantity should be greater than Zero(0)!"), kNotification);
        return refuse();
    }
    // Example: a quantity of 3 at a unit price of 125.50 gives 376.5. withinBill checks both
    // numbers before any cell changes.
    const double amount = quantity.value * CellNumber(g.TextMatrix(row, 5));
    if (!ui::withinBill(m_app.ui(), {quantity.value, amount}, kNotification))
        return refuse();
    // These are written before StatStep because the stat check reads the quantity, unit price and
    // amount from columns 4 to 6.
    g.setTextMatrix(row, 6, ui::fmt::plain(amount));
    g.setTextMatrix(row, 4, quantity.cell);
    if (StatStep(row, false))
        return true;
    before.restore();
    return refuse();
}

bool frmCashAssessment::StatStep(int row, bool pricedByReading)
{
    // Without the stat setting, the amount stands and no question is asked.
    if (!m_app.IsStat)
        return true;
    ui::EntryGrid &g = *mshflexEntry;
    const bool stat = AskStat(m_app.ui());
    // No amount means the surcharged figure was refused, and the callers then restore the row.
    const std::optional<QString> amount = CheckedStatAmount(
        m_app.ui(), {g.TextMatrix(row, 4), g.TextMatrix(row, 5), pricedByReading, g.TextMatrix(row, 6)}, stat);
    if (!amount)
        return false;
    // The app-wide flag carries the latest answer as "Y" or "N", besides the row's own copy.
    m_app.AssessmentStatFlag = stat ? QStringLiteral("Y") : QStringLiteral("N");
    g.setTextMatrix(row, 6, *amount);
    KeepStatAnswer(g, row, stat);
    return true;
}

bool frmCashAssessment::UnitPriceStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    if (g.TextMatrix(row, 1).trimmed() == kOxygen)
        return true; // priced by its quantity or reading; the typed text is not kept
    // The callback recomputes the amount for the accepted price, using the stat answer kept on the
    // row.
    return charging::ApplyLeastUnitPrice(m_app.ui(), g, *txtEntry, row, [this, &g, row](const QString &price) {
        return AmountWithRowStat(m_app.ui(), g, row, price, false);
    });
}

bool frmCashAssessment::AmountStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // Oxygen rows take their amount from their pricing, so Enter here accepts without a change.
    if (g.TextMatrix(row, 1).trimmed() == kOxygen)
        return true;
    return charging::ApplyAmountStep(m_app.ui(), g, *txtEntry, row, QStringLiteral("Quantity should be greater than Zero(0)!"));
}

} // namespace assessments
