#pragma once
// The look-ups and checks of the free request entry window, without its widgets: the
// examination picked in the code search for the window's department and priced for the
// patient's rate letter, the maximum quantity and the quantity check, the columns the editor
// skips, and the order basket row a finished entry row becomes.

#include "components/Dernival/clsCodeSearch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace chart { struct BasketRow; }
namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace requests::freerequest {

// The departments whose examinations have their own code table (and their own maximum
// quantity); every other department's come from its service items.
bool HasExamTable(const QString &department);

// What the code search gave for a typed key.
struct ExamPick {
    QString code;
    QString description;
    Dernival::ServiceRates rates;
    // The last rate letter the record prices: "F" for an examination table, "H" for the service
    // items.
    QChar lastLetter;
    // The laboratory section; only a laboratory examination has one.
    std::optional<QString> section;
    // The rate of the letter as cell text; "" when the record prices no such letter.
    QString rateFor(const QString &letter) const;
};

// Looks the key up in the code search by the department: the laboratory, x-ray or ultrasound
// examinations, or the department's service items. Nothing when nothing was picked.
std::optional<ExamPick> PickExam(shell::AppState &app, const QString &department, const QString &key);

// The examination's maximum quantity for the laboratory, x-ray and ultrasound; nothing for the
// departments without one.
std::optional<double> MaxQuantity(shell::AppState &app, const QString &department, const QString &code);

// The highest quantity the two-place quantity column can hold, for the departments without a
// maximum of their own.
inline constexpr int kQuantityLimit = 99;

// A typed quantity: a whole number above 0 and up to the maximum, read as its leading number
// ("1/" is 1). On a refusal `message` holds what the user is told.
struct Quantity {
    int value = 0;
    QString message;
    bool ok() const { return message.isEmpty(); }
};
Quantity CheckQuantity(const QString &typed, double maximum);

// The amount of a quantity at the row's rate ("" counts as 0), as plain number text.
QString QuantityAmount(int quantity, const QString &rate);

// The columns the editor skips (entries 0 to 5; 0 where unset): on opening, the description,
// amount and section, and the quantity too for a department other than the laboratory, x-ray,
// ultrasound, CT and magnetic resonance; after an examination with a maximum, the quantity only
// when the maximum is 1. Entry 3 keeps its value after an examination above 1 (`current`).
std::array<int, 8> OpeningClosedColumns(const QString &department);
std::array<int, 8> ClosedColumnsAfter(double maximum, std::array<int, 8> current);

// The basket row of an entry row (columns 0 to 13): the department, entry columns 1 to 7 into
// the basket's code to remarks, 8 to 13 into specimen to reason; no pick list.
chart::BasketRow EntryBasketRow(const QString &department, const QStringList &entryCells);

// Copies columns 1 to 4 of the window's profile grid into the chart's profile list: into its
// first row when that is empty, appended after it otherwise. An empty profile grid copies
// nothing.
void CopyProfiles(const ui::FlexGrid &from, ui::FlexGrid &to);

} // namespace requests::freerequest
