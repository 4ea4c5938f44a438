/*
 * Runs a typed amount or unit price through the checks in EntryPrices and writes what they accept
 * into the row: column 5 for the unit price, column 6 for the amount. The quantity comes from
 * column 4 and the least price from column 10. When a caller passes `amountOf`, it replaces
 * quantity x price, and a nullopt from it leaves the row as it was.
 */
#include "charging/EntryAmount.h"

#include "charging/EntryPrices.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

bool ApplyAmountStep(ui::Ui &ui, ui::EntryGrid &g, QLineEdit &editor, int row, const QString &noQuantityText)
{
    const QString title = QStringLiteral("Notification");
    // The quantity comes from column 4 and the unit price from column 5.
    const AmountCheck check = CheckAmount(editor.text(), g.TextMatrix(row, 4), g.TextMatrix(row, 5));
    switch (check.outcome) {
    case AmountCheck::Accepted:
        g.setTextMatrix(row, 6, check.amount);
        // CheckAmount fills unitPrice only on a row priced 0, so a row that already has a price
        // keeps it.
        if (!check.unitPrice.isEmpty())
            g.setTextMatrix(row, 5, check.unitPrice);
        return true;
    case AmountCheck::NoQuantity:
        // The unit price would be the amount over no quantity.
        ui.info(noQuantityText, title);
        return false;
    // The editor and the cell are reset to quantity x unit price. For example, quantity 2 at 10.00
    // with 15 typed becomes 20.
    case AmountCheck::BelowLeast:
        ui.info(check.message, title);
        editor.setText(check.amount);
        g.setTextMatrix(row, 6, check.amount);
        return false;
    // Both outcomes show the check's own message after the switch.
    case AmountCheck::NotPositive:
    case AmountCheck::BeyondBill:
        break;
    }
    ui.info(check.message, title);
    return false;
}

bool ApplyUnitPrice(ui::Ui &ui, ui::EntryGrid &g, const QString &typed, int row, const QString &title,
                    const AmountAtPrice &amountOf)
{
    const ui::TypedNumber price = ui::typedNumber(typed);
    if (const QString refusal = NotPositivePrice(price.value); !refusal.isEmpty()) {
        ui.info(refusal, title);
        return false;
    }
    // For example, quantity 3 at a typed 12.5 gives 37.5. withinBill then checks both the price
    // and that amount.
    const double amount = ui::fmt::val(g.TextMatrix(row, 4)) * price.value;
    if (!ui::withinBill(ui, {price.value, amount}, title))
        return false;
    // A nullopt means `amountOf` has already shown its limit message, so neither column is
    // written.
    const std::optional<QString> written = amountOf ? amountOf(price.cell) : ui::fmt::plain(amount);
    if (!written)
        return false;
    g.setTextMatrix(row, 5, price.cell);
    g.setTextMatrix(row, 6, *written);
    return true;
}

bool ApplyLeastUnitPrice(ui::Ui &ui, ui::EntryGrid &g, QLineEdit &editor, int row, const AmountAtPrice &amountOf)
{
    const UnitPriceCheck check = CheckUnitPrice(editor.text(), g.TextMatrix(row, 4), g.TextMatrix(row, 10));
    const bool accepted = check.message.isEmpty();
    if (!accepted)
        ui.info(check.message, QStringLiteral("Notification"));
    // When the price is refused, the row falls back to its least price from column 10.
    const QString price = accepted ? check.price : g.TextMatrix(row, 10);
    // Without `amountOf`, check.amount is already quantity x the price chosen here, whether that
    // is the typed price or the least price.
    const std::optional<QString> amount = amountOf ? amountOf(price) : check.amount;
    if (!amount)
        return false;
    g.setTextMatrix(row, 5, price);
    g.setTextMatrix(row, 6, *amount);
    if (!accepted)
        editor.setText(price);
    return accepted;
}

} // namespace charging
