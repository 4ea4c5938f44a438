/*
 * Holds the rules for an oxygen row priced by tank pressure readings, with no widgets involved.
 * LookUpTank reads the tank's newest recorded use to decide whether this use continues from its
 * last reading. The two Check functions validate the initial and last readings. WholeQuantity
 * rounds the consumed amount, and OxygenQuantity and PriceOxygen turn that whole quantity into the
 * row's quantity and amount.
 */
#include "assessments/PsiReading.h"

#include "db/Database.h"
#include "ui/Formats.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace assessments {

TankStart LookUpTank(db::Database &d, const QString &itemCode, const QString &tankNum)
{
    // Sorting descending and taking one row keeps only the newest use; on equal dates the higher
    // sequence number wins.
    db::RowSet rs = d.query(QStringLiteral("SELECT TankNum, InitialR, LastR FROM INVENTORY..tbCSROxygen "
                                           "WHERE ItemID = ? AND TankNum = ? "
                                           "ORDER BY TransDate DESC, SequenceNumber DESC LIMIT 1"),
                            {itemCode.trimmed(), tankNum.trimmed()});
    TankStart start;
    // No recorded use, or a null reading, gives a fresh start: continued is false and both strings
    // are empty.
    if (!rs.next() || rs.isNull(QStringLiteral("LastR")) || rs.isNull(QStringLiteral("InitialR")))
        return start;
    const double last = rs.value(QStringLiteral("LastR")).toDouble();
    const double initial = rs.value(QStringLiteral("InitialR")).toDouble();
    // A new tank or one used up (last reading 0), or one whose last use ended where it began,
    // starts afresh.
    if (last <= 0 || initial - last <= 0)
        return start;
    start.continued = true;
    start.initialReading = ui::fmt::plain(last);
    start.tankNum = rs.text(QStringLiteral("TankNum"));
    return start;
}

QString CheckInitialReading(const QString &initialText, const QString &lastText)
{
    const double initial = ui::fmt::val(initialText);
    if (initial <= 0)
        return QStringLiteral("INVALID Initial Reading! It should be > 0");
    if (initial > kHighestReading)
        return QStringLiteral("INVALID Initial Reading! It should be <= ") + ui::fmt::plain(kHighestReading);
    // Equal readings pass; only a last reading above the initial one is refused.
    if (ui::fmt::val(lastText) > initial)
        return QStringLiteral("INVALID Initial Reading! It should be > Last Reading");
    return {};
}

LastReadingCheck CheckLastReading(const QString &initialText, const QString &lastText)
{
    const double initial = ui::fmt::val(initialText);
    const double last = ui::fmt::val(lastText);
    LastReadingCheck check;
    // The checks run in order and only the first failure is reported. For example, initial 500 and
    // last 420 pass with consumed 80.
    if (last < 0)
        check.message = QStringLiteral("INVALID Last Reading! It should be >= 0");
    else if (last > kHighestReading)
        check.message = QStringLiteral("INVALID Last Reading! It should be <= ") + ui::fmt::plain(kHighestReading);
    else if (initial < last)
        check.message = QStringLiteral("INVALID Last Reading! It should be <= Initial Reading");
    else
        check.consumed = initial - last; // equal readings consumed nothing
    return check;
}

int WholeQuantity(const QString &consumedText)
{
    // The current rounding mode is saved and restored, so nearbyint rounds half to even here
    // without changing the mode for the rest of the program.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double whole = std::nearbyint(ui::fmt::val(consumedText));
    std::fesetround(saved);
    // Values at or above the int maximum are clamped before the int conversion; zero and negative
    // results give 0.
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return whole <= 0 ? 0 : int(whole);
}

QString OxygenQuantity(int consumed) { return consumed > 0 ? QString::number(consumed) : QStringLiteral("1"); }

OxygenPrice PriceOxygen(int computationType, int consumed, const QString &quantity, const QString &unitPrice)
{
    OxygenPrice price;
    // Type 1 charges quantity times unit price. Otherwise, a price of 50 with 250 consumed gives
    // 50 * 250 / 100 = 125, and 1 to 99 consumed returns the unit price text unchanged.
    if (computationType == 1) {
        price.amount = ui::fmt::plain(ui::fmt::val(quantity) * ui::fmt::val(unitPrice));
    } else if (consumed >= 100) {
        price.amount = ui::fmt::plain(ui::fmt::val(unitPrice) * consumed / 100);
    } else if (consumed > 0) {
        price.amount = unitPrice; // one unit
    } else {
        // With nothing consumed, the quantity is multiplied by a strictly read unit price.
        // readingDropped tells the caller the row is no reading row any more.
        price.amount = ui::fmt::plain(ui::fmt::val(quantity) * ui::fmt::strictVal(unitPrice));
        price.readingDropped = true;
    }
    return price;
}

} // namespace assessments
