#pragma once
// An oxygen row priced by the pressure readings of its tank, without widgets: the tank's latest
// recorded use, the checks of the two readings, the quantity consumed, and the row's price once
// the reading dialog has closed. A reading is the leading number of its text (ui::fmt::val).

#include <QString>

namespace db { class Database; }

namespace assessments {

// Where a tank's readings start. Continued: the tank was used before and is not empty; this use
// starts at the previous use's last reading, read-only. Fresh: both readings are typed.
struct TankStart {
    bool continued = false;
    QString initialReading; // continued: the previous last reading
    QString tankNum;        // continued: the tank number as recorded
};

// The latest recorded use of the tank for the oxygen item (both trimmed).
TankStart LookUpTank(db::Database &d, const QString &itemCode, const QString &tankNum);

// The longest reading the boxes take: every consumed quantity stays a whole number of int range.
inline constexpr int kReadingLength = 9;
// The highest reading: nine digits. A higher one (pasted as "9e12") is refused.
inline constexpr double kHighestReading = 999999999;

// The initial reading's check; empty when it passes, else the message.
QString CheckInitialReading(const QString &initialText, const QString &lastText);

// The last reading's check and, when it passes, the quantity consumed: the initial reading less
// the last (equal readings consumed nothing, and the row is priced as one unit).
struct LastReadingCheck {
    QString message; // empty: passed
    double consumed = 0;
};
LastReadingCheck CheckLastReading(const QString &initialText, const QString &lastText);

// The consumed quantity shown as a whole number, a half going to the even neighbour (2.5 gives
// 2, 3.5 gives 4).
int WholeQuantity(const QString &consumedText);

// An oxygen row after its reading, for the consumed quantity Q the dialog left (0 when it was
// left without saving): its quantity, Q or "1" when Q is 0.
QString OxygenQuantity(int consumed);
// Its amount from that quantity and its unit price. Type 1 charges Q units; other types charge
// the unit price per hundred (a reading below 100 as one unit).
struct OxygenPrice {
    QString amount;
    bool readingDropped = false; // Q is 0 under a type other than 1: the row is no reading row
};
// A unit price that is not a number where it is multiplied fails with "Type mismatch".
OxygenPrice PriceOxygen(int computationType, int consumed, const QString &quantity, const QString &unitPrice);

} // namespace assessments
