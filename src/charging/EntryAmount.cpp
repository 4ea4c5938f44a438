#include "charging/EntryAmount.h"

#include "charging/EntryPrices.h"
#include "ui/EntryGrid.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

bool ApplyAmountStep(ui::Ui &ui, ui::EntryGrid &g, QLineEdit &editor, int row, const QString &noQuantityText)
{
    const QString title = QStringLiteral("Notification");
    const AmountCheck check = CheckAmount(editor.text(), g.TextMatrix(row, 4), g.TextMatrix(row, 5));
    switch (check.outcome) {
    case AmountCheck::Accepted:
        g.setTextMatrix(row, 6, check.amount);
        if (!check.unitPrice.isEmpty())
            g.setTextMatrix(row, 5, check.unitPrice);
        return true;
    case AmountCheck::NoQuantity:
        // The unit price would be the amount over no quantity.
        ui.info(noQuantityText, title);
        return false;
    case AmountCheck::BelowLeast:
        ui.info(check.message, title);
        editor.setText(check.amount);
        g.setTextMatrix(row, 6, check.amount);
        return false;
    case AmountCheck::NotPositive:
        break;
    }
    ui.info(check.message, title);
    return false;
}

} // namespace charging
