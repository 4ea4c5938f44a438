#pragma once
// The numbers the procedures store (quantities, unit prices, amounts): read from their arguments
// as numbers, within what a bill holds.

#include <QString>
#include <QVariantList>

namespace db {

// The largest quantity, unit price or amount a bill holds: its columns keep double precision
// numbers, exact to 15 significant digits, and bills, slips and reports show them to the cent
// ("#,##0.00"), which leaves 13 whole digits.
inline constexpr double kBillLimit = 9999999999999.99;

// A number a procedure stores: callers pass the number itself, the one the row was priced with.
// A text is read as a whole, blanks around it aside, an empty one or NULL as 0; a text that is no
// number, or a number beyond kBillLimit either way, fails with DbError instead of being stored.
double numberArg(const QVariantList &args, int i);
// The same number as a text column keeps it: plain, up to 15 significant digits ("2", "1.5");
// an empty text or NULL stays "".
QString numberTextArg(const QVariantList &args, int i);
// A stored quantity or amount in that plain form, every digit it holds ("12345.25",
// "9999999999999.99"), for the lines and lists made from stored numbers.
QString numberText(double value);

} // namespace db
