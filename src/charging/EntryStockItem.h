#pragma once
// A stock item entered on a row of an entry grid whose department keeps stock, as the receivable
// window and the cash assessment both enter it: a typed name (or a code not starting with a
// positive number) opens the location's list first; the item must exist there, be active and
// not be on another row of the same department. Each window has its own refusal texts.

#include <QString>

class QLineEdit;

namespace shell { class AppState; }
namespace ui { class EntryGrid; }

namespace charging {

struct StockItemTexts {
    QString notFound, notFoundTitle;
    QString inactive, inactiveTitle; // shown with the exclamation icon
    QString twice, twiceTitle;       // the description of the row is emptied with it
};

// True when columns 2 to 7 are set: code, "NAME DESCRIPTION", quantity "1", the price (the
// out-patient price for a visit classed OPD cash "A", else the in-patient one), the amount and
// RevenueLocationID; false after the refusal's message (the editor keeps its text).
bool EnterStockItem(shell::AppState &app, ui::EntryGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                    const StockItemTexts &texts);

} // namespace charging
