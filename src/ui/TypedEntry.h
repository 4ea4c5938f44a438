#pragma once
// What is typed or pasted into an entry, in one place: the number a quantity, unit price or
// amount stands for, the one limit of such numbers, and the rule for control characters in text.

#include "db/procedures/NumberArgs.h"

#include <QString>

#include <initializer_list>

class QLineEdit;
class QWidget;

namespace ui {

class Ui;

// ---- numbers

// A row is priced with the leading number of what was typed or pasted (fmt::val), so the cell
// takes that number in plain form (fmt::plain): "2/" and "2X" are 2, "1/2" is 1, "1.2.3" is 1.2,
// "1.50" is 1.5, "" is 0. The cell, every write and every report then hold the number the row
// was priced with.
struct TypedNumber {
    double value = 0;
    QString cell;
};
TypedNumber typedNumber(const QString &text);

// The largest quantity, unit price or amount a bill holds (9,999,999,999,999.99): the one the
// procedures refuse to store beyond.
inline constexpr double kBillLimit = db::kBillLimit;
// The smallest quantity, unit price or amount other than 0 a bill shows: one below it prints as
// 0.00 on the slip and the bill.
inline constexpr double kBillCent = 0.005;
// Empty when every value is a finite number within kBillLimit either way and is 0 or at least
// kBillCent either way; otherwise the message an entry refuses the value with.
QString beyondBill(std::initializer_list<double> values);
// The same check for an entry about to take those values: false, after telling the user as
// information under `title`, when one is beyond the limits.
bool withinBill(Ui &ui, std::initializer_list<double> values, const QString &title);

// True when a point typed into the box now would be its second one (the selection, which the key
// replaces, does not count): a number being typed takes one point.
bool holdsPoint(const QLineEdit *box);

// ---- text

// The text without control characters (U+0000 to U+001F, U+007F to U+009F). A multi-line box
// (`multiLine`: remarks, a result's text) keeps the tab and its line breaks (CR, LF); a one-line
// box keeps none of them.
QString withoutControlCharacters(const QString &text, bool multiLine);

// Control characters never stay in the widget's text boxes (the widget itself and every one under
// it now: line boxes, multi-line and rich text boxes), whether typed, pasted, dropped or set by
// the program: a line box drops them all (a validator, so what it signals is what it keeps), a
// multi-line box all but the tab and its line breaks. A line box with a validator of its own is
// left to it; a box given the rule before keeps it.
void dropControlCharacters(QWidget *widget);

} // namespace ui
