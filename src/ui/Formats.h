#pragma once
// The client's formats in one place.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace ui::fmt {

// "mm/dd/yyyy hh:mm:ss AM/PM", e.g. "12/14/2026 05:00:01 PM".
QString dateTime(const QDateTime &d);
// "mm/dd/yyyy".
QString date(const QDate &d);
inline QString date(const QDateTime &d) { return date(d.date()); }
// "yyyy/mm/dd".
QString dateYmd(const QDate &d);
// Long date, e.g. "Monday, December 14, 2026".
QString longDate(const QDate &d);
// "#,##0.00", e.g. "1,234.50", "-12.00", "0.00".
QString amount(double value);
// The centavos amount() prints of a value: 1234.505 gives 123451. A sum of these is the sum of
// the printed amounts, exact however many and however large (doubles no longer hold every
// centavo from about 90,000,000,000,000 on).
qint64 cents(double value);
// "#,##0.00" of a number of centavos, exactly: 2200001358031169 gives "22,000,013,580,311.69".
QString amountOfCents(qint64 cents);
// "0.00" (no grouping).
QString fixed2(double value);

// A number as a grid cell holds it: up to 15 significant digits, no grouping and no trailing
// zeros ("301", "2.5", "-20", "0").
QString plain(double value);

// Reads a number from text as the old client's Val did: leading blanks skipped, digits with
// an optional sign and one decimal point taken up to the first other character; "" gives 0.
// Thousands separators are not digits: "1,234" gives 1.
double val(const QString &text);
// Reads a number strictly: the whole text, blanks around it aside, must be a finite number;
// none when it is not (an empty text neither).
std::optional<double> strictNumber(const QString &text);
// The same where a step cannot go on without the number: a text that is none fails with
// "Type mismatch" (std::invalid_argument).
double strictVal(const QString &text);
// Reads an amount as shown on screen: like val, but thousands separators are ignored.
double amountValue(const QString &text);

// Parses the date-time forms the client writes and the database returns
// ("mm/dd/yyyy[ hh:mm:ss AM/PM]", "yyyy-mm-dd[ hh:mm:ss[.zzz]]", "yyyy/mm/dd"); invalid when none fits.
QDateTime parseDateTime(const QString &text);
// A date-time the database returns, as the client shows it ("mm/dd/yyyy hh:mm:ss AM/PM"); text
// that is not a date-time is shown as it is.
QString dateTimeText(const QString &text);

// Local times are converted by the C library, which, while TZ is unset, looks at the system's
// time-zone file again at every conversion (a file-system call for each date read or shown).
// Called first thing in main, before any thread starts: an unset TZ is set to name that same
// file, so the zone is the system's as at start and the file is read once. A TZ already set,
// even empty (UTC), is kept.
void settleLocalTimeZone();

} // namespace ui::fmt
