#pragma once
// The amount step of an entry row (column 6), shared by the entry windows that open it: the typed
// amount checked against quantity x unit price, and written back or refused; and the unit price
// step of the rows priced without a least price.

#include <QString>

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

// A unit price typed on a row that has no least price (column 5): the row takes the price it is
// priced with and quantity x price (column 6) when the price is above 0 (NotPositivePrice) and
// a bill holds and shows both; otherwise the refusal is shown under `title` and false returned.
bool ApplyUnitPrice(ui::Ui &ui, ui::EntryGrid &grid, const QString &typed, int row, const QString &title);

} // namespace charging
