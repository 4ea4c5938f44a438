/*
 * Turns an item row's text cells into numbers and an amount string. The stat surcharge is added
 * either to every unit or once per row. It also picks the column where Enter ends a row.
 */
#include "assessments/CashPricing.h"

#include "ui/Formats.h"

namespace assessments {

double CellNumber(const QString &text) { return text.trimmed().isEmpty() ? 0 : ui::fmt::strictVal(text); }

QString StatAmount(const StatRow &row, bool stat)
{
    // 30 per cent added, as u + u x 0.3 in double precision.
    const auto surcharged = [stat](double u) { return stat ? u + u * 0.3 : u; };
    if (row.oncePerRow) {
        const double unit = CellNumber(row.unitPrice);
        const double base = row.pricedByReading ? CellNumber(row.readingAmount) : unit * CellNumber(row.quantity);
        if (!stat)
            return row.pricedByReading ? row.readingAmount : ui::fmt::plain(base);
        // Once per row, 0.3 of one unit price is added to the base. For example, unit 10 and
        // quantity 3 give 30 + 3 = 33; a reading row adds it to the reading amount.
        return ui::fmt::plain(base + 0.3 * unit);
    }
    if (row.pricedByReading)
        return stat ? ui::fmt::plain(surcharged(CellNumber(row.readingAmount))) : row.readingAmount;
    return ui::fmt::plain(surcharged(CellNumber(row.unitPrice)) * CellNumber(row.quantity));
}

int LastColumn(bool showAmount, bool allowPriceEdit, bool doctorRow)
{
    return showAmount && (allowPriceEdit || doctorRow) ? 5 : 4;
}

} // namespace assessments
