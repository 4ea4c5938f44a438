#pragma once
// The amount step of an entry row (column 6), shared by the entry windows that open it: the typed
// amount checked against quantity x unit price, and written back or refused; and the unit price
// steps, which write the amount that goes with the price they write.

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
namespace ui {
class EntryGrid;
class Ui;
} // namespace ui

namespace charging {

// True when the amount was accepted (column 6, and column 5 when the unit price follows from
// it); otherwise the refusal is shown and false returned. `noQuantityText` is the window's own
// sentence for a row without a quantity.
bool ApplyAmountStep(ui::Ui &ui, ui::EntryGrid &grid, QLineEdit &editor, int row, const QString &noQuantityText);

// The amount of a row at a unit price, where a window adds to quantity x price (the
// assessments' stat surcharge); nullopt, after the limit message, when a bill could not hold it.
using AmountAtPrice = std::function<std::optional<QString>(const QString &price)>;

// A unit price typed on a row that has no least price (column 5): the row takes the price it is
// priced with and quantity x price (column 6; `amountOf` when given) when the price is above 0
// (NotPositivePrice) and a bill holds and shows both; otherwise the refusal is shown under
// `title`, the row stays as it was and false is returned.
bool ApplyUnitPrice(ui::Ui &ui, ui::EntryGrid &grid, const QString &typed, int row, const QString &title,
                    const AmountAtPrice &amountOf = {});

// A unit price typed in the editor on a row that has a least price (column 10; CheckUnitPrice):
// accepted, the row takes the price and its amount; refused, the refusal is shown
// ("Notification") and the row goes back to the least price with its amount, the editor holding
// that price, and false is returned. The amount is quantity x price, or `amountOf` when given;
// when that is refused the row stays as it was.
bool ApplyLeastUnitPrice(ui::Ui &ui, ui::EntryGrid &grid, QLineEdit &editor, int row,
                         const AmountAtPrice &amountOf = {});

} // namespace charging
