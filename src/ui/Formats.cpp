#include "ui/Formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace ui::fmt {

namespace {
const QLocale &cLocale()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

// A value with two decimals as the old client showed it: the value is taken to 15 significant
// digits (so 1.005, stored as 1.00499999..., is 1.005) and rounded half away from zero. A value
// whose decimals lie beyond the 15th digit (from 10,000,000,000,000 on: a total) is taken with
// every digit it holds instead (its shortest exact form), so its centavos are its own.
// Returns the digits of the whole part and of the decimals, and whether the result is negative.
struct Fixed {
    QString whole;
    QString decimals;
    bool negative = false;
};

// The significant digits of |value| ("d.ddd…e±XX" without its point) and its exponent.
void significantDigits(double value, int precision, QString &digits, int &exponent)
{
    const QString e = QString::number(std::fabs(value), 'e', precision);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    exponent = e.mid(ePos + 1).toInt();
}

Fixed toFixed(double value, int places)
{
    Fixed out;
    if (!std::isfinite(value)) {
        out.whole = QStringLiteral("0");
        out.decimals = QString(places, QLatin1Char('0'));
        return out;
    }
    QString digits;
    int exponent = 0;
    significantDigits(value, 14, digits, exponent);
    if (exponent + 1 + places > 15)
        significantDigits(value, QLocale::FloatingPointShortest, digits, exponent);
    // Digits kept: those of the whole part and `places` decimals.
    const int keep = exponent + 1 + places;
    QString kept;
    if (keep >= int(digits.size())) {
        kept = digits + QString(keep - int(digits.size()), QLatin1Char('0'));
    } else if (keep >= 0) {
        kept = digits.left(keep);
        if (digits.at(keep) >= QLatin1Char('5')) {
            // Add one unit in the last kept place.
            int i = int(kept.size()) - 1;
            for (; i >= 0; --i) {
                if (kept[i] == QLatin1Char('9')) {
                    kept[i] = QLatin1Char('0');
                } else {
                    kept[i] = QChar(kept[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                kept.prepend(QLatin1Char('1'));
        }
    }
    if (kept.size() < places + 1)
        kept = QString(places + 1 - kept.size(), QLatin1Char('0')) + kept;
    out.whole = kept.left(kept.size() - places);
    out.decimals = kept.right(places);
    // Leading zeros of the whole part go ("007" -> "7").
    qsizetype z = 0;
    while (z < out.whole.size() - 1 && out.whole[z] == QLatin1Char('0'))
        ++z;
    out.whole.remove(0, z);
    const bool zero = out.whole == QLatin1String("0") && out.decimals.count(QLatin1Char('0')) == places;
    out.negative = value < 0 && !zero;
    return out;
}

QString grouped(const QString &whole)
{
    QString out;
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += whole[i];
    }
    return out;
}

bool isValBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

QString dateTime(const QDateTime &d)
{
    if (!d.isValid())
        return QString();
    // Written out by hand: the lists show thousands of these.
    const QDate day = d.date();
    const QTime time = d.time();
    const int hour12 = (time.hour() + 11) % 12 + 1;
    const int year = day.year();
    if (year < 0 || year > 9999)
        return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d %s", day.month(), day.day(), year, hour12,
                                 time.minute(), time.second(), time.hour() < 12 ? "AM" : "PM");
    // "MM/dd/yyyy hh:mm:ss AP", digit by digit: a formatted print costs ten times more.
    char text[] = "00/00/0000 00:00:00 AM";
    const auto two = [&text](int at, int value) {
        text[at] = char('0' + value / 10);
        text[at + 1] = char('0' + value % 10);
    };
    two(0, day.month());
    two(3, day.day());
    two(6, year / 100);
    two(8, year % 100);
    two(11, hour12);
    two(14, time.minute());
    two(17, time.second());
    if (time.hour() >= 12)
        text[20] = 'P';
    return QString::fromLatin1(text, qsizetype(sizeof text - 1));
}

QString date(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString dateYmd(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString(); }

QString longDate(const QDate &d)
{
    return d.isValid() ? cLocale().toString(d, QStringLiteral("dddd, MMMM d, yyyy")) : QString();
}

QString amount(double value)
{
    const Fixed f = toFixed(value, 2);
    return (f.negative ? QStringLiteral("-") : QString()) + grouped(f.whole) + QLatin1Char('.') + f.decimals;
}

qint64 cents(double value)
{
    const Fixed f = toFixed(value, 2);
    const qint64 n = (f.whole + f.decimals).toLongLong();
    return f.negative ? -n : n;
}

QString amountOfCents(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude as an unsigned number, so the smallest qint64 has one too.
    const quint64 n = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString decimals = QString::number(n % 100).rightJustified(2, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + grouped(QString::number(n / 100)) + QLatin1Char('.') +
           decimals;
}

QString fixed2(double value)
{
    const Fixed f = toFixed(value, 2);
    return (f.negative ? QStringLiteral("-") : QString()) + f.whole + QLatin1Char('.') + f.decimals;
}

QString plain(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

double val(const QString &text)
{
    // Blanks, tabs and line feeds are skipped wherever they are, as Val did ("1 2" is 12).
    QString t;
    t.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            t += c;
    qsizetype i = 0;
    QString number;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        number += t[i++];
    bool point = false;
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isAsciiDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    // An exponent ("1E3", "1D3") counts when digits follow it.
    if (i < t.size() && QStringLiteral("eEdD").contains(t[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < t.size() && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+')))
            exponent += t[j++];
        const qsizetype firstDigit = j;
        while (j < t.size() && isAsciiDigit(t[j]))
            exponent += t[j++];
        if (j > firstDigit)
            number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v + 0.0 : 0.0; // + 0.0: no negative zero
}

std::optional<double> strictNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double strictVal(const QString &text)
{
    const std::optional<double> value = strictNumber(text);
    if (!value)
        throw std::invalid_argument("Type mismatch");
    return *value;
}

double amountValue(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return val(t);
}

namespace {

// `count` digits of `t` from `from` as a number; false when one is not a digit.
bool digitsAt(const QString &t, qsizetype from, int count, int &out)
{
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = t.at(from + i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        out = out * 10 + (c - u'0');
    }
    return true;
}

// The database's own form, "yyyy-mm-dd", "yyyy-mm-dd hh:mm", "yyyy-mm-dd hh:mm:ss" and
// "yyyy-mm-dd hh:mm:ss.zzz" (a "T" for the blank too), read without the locale: lists show
// thousands of them. Invalid for any other text.
QDateTime isoDateTime(const QString &t)
{
    const qsizetype n = t.size();
    if (n < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return {};
    int year, month, day;
    if (!digitsAt(t, 0, 4, year) || !digitsAt(t, 5, 2, month) || !digitsAt(t, 8, 2, day))
        return {};
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    if (n == 10)
        return QDateTime(date, QTime(0, 0));
    if (n != 16 && n != 19 && n != 23)
        return {};
    int hour, minute, second = 0, ms = 0;
    if ((t.at(10) != QLatin1Char(' ') && t.at(10) != QLatin1Char('T')) || t.at(13) != QLatin1Char(':') ||
        !digitsAt(t, 11, 2, hour) || !digitsAt(t, 14, 2, minute))
        return {};
    if (n >= 19 && (t.at(16) != QLatin1Char(':') || !digitsAt(t, 17, 2, second)))
        return {};
    if (n == 23 && (t.at(19) != QLatin1Char('.') || !digitsAt(t, 20, 3, ms)))
        return {};
    const QTime time(hour, minute, second, ms);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (const QDateTime iso = isoDateTime(t); iso.isValid())
        return iso;
    static const char *forms[] = {"M/d/yyyy h:mm:ss AP",       "M/d/yyyy h:mm AP",       "M/d/yyyy H:mm:ss",
                                  "M/d/yyyy H:mm",             "yyyy-MM-dd HH:mm:ss.z",  "yyyy-MM-dd HH:mm:ss",
                                  "yyyy-MM-dd'T'HH:mm:ss.z",   "yyyy-MM-dd'T'HH:mm:ss",  "yyyy-MM-dd HH:mm",
                                  "yyyy/MM/dd HH:mm:ss",       "yyyy/MM/dd h:mm:ss AP"};
    for (const char *f : forms) {
        const QDateTime d = cLocale().toDateTime(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    static const char *dates[] = {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd", "yyyy/MM/dd"};
    for (const char *f : dates) {
        const QDate d = cLocale().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QString dateTimeText(const QString &text)
{
    const QDateTime d = parseDateTime(text);
    return d.isValid() ? dateTime(d) : text;
}

void settleLocalTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace ui::fmt
