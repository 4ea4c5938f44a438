#pragma once
// The patient's rate letter and the checks of a unit price and an amount typed on an entry
// grid's row, without widgets; the receivable window and the cash assessment share them.

#include <QString>

namespace shell { class AppState; }

namespace charging {

// The letter that picks a service's rate (RateA to RateH) and a doctor's rate: the visit's OPD
// classification for an admission number ending in "B", else the room's classification.
QString PatientRateLetter(shell::AppState &app, const QString &idNum, const QString &room);

// The one refusal of a unit price typed on a row that is not above 0 ("" when it is): a row
// priced so is not complete, so no save would post it.
QString NotPositivePrice(double price);

// A unit price typed on a row (its leading number, ui::typedNumber): refused (with its
// message) when below the row's build price (column 10, which must be a number: "Type mismatch"
// otherwise), when not above 0 (NotPositivePrice) or when it or quantity x price is beyond what
// a bill holds or shows (ui::beyondBill); the amount is quantity x price.
struct UnitPriceCheck {
    QString message; // empty: accepted
    QString price;   // accepted: the price as the cell takes it
    QString amount;  // quantity x the price stored (the typed one, or the build price when refused)
};
UnitPriceCheck CheckUnitPrice(const QString &typed, const QString &quantity, const QString &buildPrice);

// An amount typed on a row (its leading number): accepted when above 0, within what a bill holds
// and, to the cent, not below quantity x unit price; a row without a unit price takes the amount
// over the quantity as its price (within what a bill holds too), so a row without a quantity
// takes no amount.
struct AmountCheck {
    enum Outcome { Accepted, NotPositive, NoQuantity, BelowLeast, BeyondBill } outcome = Accepted;
    QString message;   // NotPositive, BelowLeast, BeyondBill: the message; NoQuantity: the window's own
    QString amount;    // Accepted: the typed amount; BelowLeast: quantity x unit price
    QString unitPrice; // Accepted on a row whose price is 0: the price derived; else empty
};
AmountCheck CheckAmount(const QString &typed, const QString &quantity, const QString &unitPrice);

} // namespace charging
