#include "ui/Formats.h"

#include <QLocale>
#include <QRegularExpression>

namespace ui::fmt {

namespace {
const QLocale &cLocale()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}
} // namespace

QString dateTime(const QDateTime &d)
{
    return d.isValid() ? cLocale().toString(d, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : QString();
}

QString date(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString dateYmd(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString(); }

QString longDate(const QDate &d)
{
    return d.isValid() ? cLocale().toString(d, QStringLiteral("dddd, MMMM d, yyyy")) : QString();
}

QString amount(double value)
{
    QString s = cLocale().toString(value, 'f', 2);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}

QString fixed2(double value)
{
    QString s = QString::number(value, 'f', 2);
    return s == QLatin1String("-0.00") ? QStringLiteral("0.00") : s;
}

double val(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString digits;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        digits += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else if (c == QLatin1Char(' '))
            continue; // Val skips blanks between digits
        else
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

double amountValue(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return val(t);
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    static const char *forms[] = {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm AP",
                                  "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                  "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm"};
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

} // namespace ui::fmt
