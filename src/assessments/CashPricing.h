#pragma once
// The pricing rules of the cash assessment's item entry, without widgets: the unit price read
// from a cell, the stat/holiday surcharge and the column that ends a row. The lowest unit price
// and amount a user may type are charging's (EntryPrices), shared with the receivable window.

#include <QString>

namespace assessments {

// A unit price or quantity cell read as a number: an empty cell (a service without a rate for
// the patient's letter) reads 0; any other text must be a number ("Type mismatch" otherwise).
double CellNumber(const QString &text);

// The amount after the stat/holiday question. Answered Yes, 30 per cent is added to the unit
// price (the cell itself keeps its price); No charges quantity x unit price. On an oxygen row
// priced by a reading the question works on the reading's amount instead: No keeps it, Yes adds
// 30 per cent to it. With `oncePerRow` (the clinical window) the 30 per cent of one unit price is
// added once to the row's amount, whatever its quantity, and to a reading's amount too.
struct StatRow {
    QString quantity, unitPrice;
    bool pricedByReading = false;
    QString readingAmount; // the amount the reading gave, when pricedByReading
    bool oncePerRow = false;
};
QString StatAmount(const StatRow &row, bool stat);

// The column whose Enter finishes a row: the unit price when it is typed on the row (amounts
// shown, and the price editable or the row a doctor's fee), else the quantity.
int LastColumn(bool showAmount, bool allowPriceEdit, bool doctorRow);

} // namespace assessments
