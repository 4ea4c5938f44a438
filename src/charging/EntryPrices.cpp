/*
 * Checks typed prices and amounts and returns messages and cell texts, leaving EntryAmount to
 * write them into the grid. PatientRateLetter chooses which classification lookup prices the
 * patient.
 */
#include "charging/EntryPrices.h"

#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"

namespace charging {

QString PatientRateLetter(shell::AppState &app, const QString &idNum, const QString &room)
{
    const QString id = idNum.trimmed();
    // For an admission number ending in "B" the room is not consulted.
    if (id.endsWith(QLatin1Char('B')))
        return shell::GetOPDClassification(app, id);
    return shell::GetRoomClassification(app, room);
}

QString NotPositivePrice(double price)
{
    return price > 0 ? QString() : QStringLiteral("Unit price should be greater than Zero(0)!");
}

UnitPriceCheck CheckUnitPrice(const QString &typed, const QString &quantity, const QString &buildPrice)
{
    UnitPriceCheck check;
    const ui::TypedNumber price = ui::typedNumber(typed);
    const double count = ui::fmt::val(quantity);
    // The build-price check comes before the positive check, so only one message is given. For
    // example, build 50 with 40 typed gives "Unit Price should be greater >= 50".
    if (ui::fmt::strictVal(buildPrice) > price.value)
        check.message = QStringLiteral("Unit Price should be greater >= ") + buildPrice;
    else
        check.message = NotPositivePrice(price.value);
    // The bill limit is checked only for a price that passed both earlier checks.
    if (check.message.isEmpty())
        check.message = ui::beyondBill({price.value, count * price.value});
    if (!check.message.isEmpty()) {
        // A refused price gives the amount at the build price for the row to fall back on. For
        // example, quantity 2 at build 50 gives 100.
        check.amount = ui::fmt::plain(count * ui::fmt::val(buildPrice));
        return check;
    }
    check.price = price.cell;
    check.amount = ui::fmt::plain(count * price.value);
    return check;
}

AmountCheck CheckAmount(const QString &typed, const QString &quantity, const QString &unitPrice)
{
    AmountCheck check;
    const double amount = ui::fmt::val(typed);
    if (amount <= 0) {
        check.outcome = AmountCheck::NotPositive;
        check.message = QStringLiteral("Amount should be greater than zero(0)!");
        return check;
    }
    const double count = ui::fmt::val(quantity);
    if (count <= 0) {
        check.outcome = AmountCheck::NoQuantity;
        return check;
    }
    const double price = ui::fmt::val(unitPrice);
    // On a row priced 0, the price checked is the derived one, amount / quantity.
    check.message = ui::beyondBill({amount, price == 0 ? amount / count : price});
    if (!check.message.isEmpty()) {
        check.outcome = AmountCheck::BeyondBill;
        return check;
    }
    // Both sides to the cent: an amount that rounds to quantity x price is enough.
    const double rounded = ui::fmt::val(ui::fmt::fixed2(amount));
    const double least = price == 0 ? rounded : ui::fmt::val(ui::fmt::fixed2(price * count));
    // A positive amount under half a cent rounds to 0 and ends as BelowLeast.
    if (rounded > 0 && rounded >= least) {
        check.amount = ui::fmt::plain(amount);
        if (ui::fmt::strictVal(unitPrice) == 0)
            check.unitPrice = ui::fmt::plain(amount / count);
        return check;
    }
    check.outcome = AmountCheck::BelowLeast;
    check.message = QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!");
    check.amount = ui::fmt::plain(count * price);
    return check;
}

} // namespace charging
