/*
 * Helpers shared by the shell's windows: key filtering and digit checks for typed fields, age and
 * dotted-date building from typed values, null and padding handling of field text, formatted text
 * insertion, progress-bar ranges, and closing every other window. The age and range helpers narrow
 * their results to 16 bits through one checked conversion that throws std::overflow_error rather
 * than wrapping. Typed numbers are read through ui::fmt::val. ComputeAge reads the date from the
 * server through AppState, not the local clock.
 */
#include "shell/modHelpers.h"

#include "ui/Twips.h"

#include "shell/AppState.h"
#include "ui/Fonts.h"
#include "ui/Formats.h"

#include <QApplication>
#include <QColor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace shell {

namespace {

// Narrows to qint16 or throws std::overflow_error carrying the caller's label, so an age or range
// that does not fit is reported instead of wrapping.
qint16 toInt16(long long value, const char *what)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw std::overflow_error(what);
    return static_cast<qint16>(value);
}

// The numeric value of a typed field, as the old client read it: its leading number,
// rounded half to even; 0 when there is none.
long long wholeValue(const QString &text)
{
    // Non-finite values and magnitudes above 1e15 give 0 so the cast to long long cannot overflow;
    // nearbyint uses the current rounding mode, so "2.5" gives 2 and "3.5" gives 4.
    const double v = ui::fmt::val(text);
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        return 0;
    return static_cast<long long>(std::nearbyint(v));
}

} // namespace

// Works in place on the key code: it becomes the upper-case character, stays unchanged if it is a
// control code below 32, and becomes 0 if it is not A-Z, comma, hyphen, Ñ or space. For example
// 'a' (97) becomes 65 and '1' becomes 0.
void FilterUpperAlpha(qint16 &keyCode)
{
    // Key codes are characters of the Latin-1 range (Ñ is 209, ñ is 241).
    const QChar typed(static_cast<char16_t>(static_cast<quint16>(keyCode)));
    // Upper-casing first is what lets ñ (241) pass as Ñ (209).
    const QChar upper = typed.toUpper();
    keyCode = static_cast<qint16>(upper.unicode());
    if (keyCode >= 0 && keyCode < 32)
        return;
    const bool allowed = (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')) || upper == QLatin1Char(',') ||
                         upper == QLatin1Char('-') || upper == QChar(0x00D1) || upper == QLatin1Char(' ');
    if (!allowed)
        keyCode = 0;
}

// Accepts ASCII 0-9 only; an empty text returns true.
bool IsAllDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

qint16 ComputeAge(AppState &app, const QString &birthDate, const QString &otherDate)
{
    Q_UNUSED(otherDate);
    // The blank date mask and any text that does not parse both give age 0.
    if (birthDate == QLatin1String("  /  /    "))
        return 0;
    const QDateTime parsed = ui::fmt::parseDateTime(birthDate.trimmed());
    if (!parsed.isValid())
        return 0;
    return toInt16(CompletedYears(parsed.date(), app.GetServerDate().date()), "ComputeAge: age out of range");
}

// The year difference, less one when the anniversary has not yet come in the year of on. For
// example, born 5 May and counted on 4 May ten years later gives 9.
long long CompletedYears(const QDate &born, const QDate &on)
{
    long long years = on.year() - born.year();
    if (on.month() < born.month() || (on.month() == born.month() && on.day() < born.day()))
        --years;
    return years;
}

// Appends month and day only while each is in range, zero-padded to two digits: month "3" and day
// "7" give year.03.07, month 13 gives the year alone, and month 3 with day 40 gives year.03.
QString FormatDottedDate(const QString &year, const QString &month, const QString &day)
{
    QString out = year.trimmed();
    const long long m = wholeValue(month);
    if (m < 1 || m > 12)
        return out;
    out += QStringLiteral(".%1").arg(m, 2, 10, QLatin1Char('0'));
    const long long d = wholeValue(day);
    if (d < 1 || d > 31)
        return out;
    out += QStringLiteral(".%1").arg(d, 2, 10, QLatin1Char('0'));
    return out;
}

// Overwrites the caller's variant with the returned text, so a null value is left holding a single
// space.
QString NullToSpace(QVariant &value)
{
    const QString text = value.isNull() ? QStringLiteral(" ") : value.toString();
    value = text;
    return text;
}

// Only alignment 1 pads. A trimmed text shorter than width is padded with spaces to width, so " ab
// " with width 4 gives "ab  "; a text that long or longer is returned as given, and any other
// alignment gives an empty string.
QString PadTextRight(const QString &text, qint16 width, qint16 alignment)
{
    const QString trimmed = text.trimmed();
    if (alignment != 1)
        return QString();
    if (trimmed.size() < width)
        return trimmed.leftJustified(width, QLatin1Char(' '));
    return text;
}

// Replaces the current selection with the selection plus the text, or the text plus the selection
// when prepend is set, so the selected part takes the new format too. A null box does nothing; a
// font size of 0 or less keeps the current size.
void WriteRichText(QTextEdit *box, const QString &text, qint16 fontSize, const QString &fontName, qint32 colour,
                   bool italic, bool prepend)
{
    if (!box)
        return;
    QTextCursor cursor = box->textCursor();
    QTextCharFormat format = cursor.charFormat();
    format.setFontFamilies(ui::documentFamilies(fontName));
    format.setForeground(ui::vbColor(quint32(colour)));
    if (fontSize > 0)
        format.setFontPointSize(fontSize);
    format.setFontItalic(italic);
    const QString selected = cursor.selectedText();
    cursor.insertText(prepend ? text + selected : selected + text, format);
    box->setTextCursor(cursor);
}

void SetProgressBarRange(QProgressBar *bar, qint16 first, qint16 last)
{
    // A last of 0 or a null bar leaves the bar as it is. Otherwise the maximum is the count last -
    // first + 1: first 1 and last 10 give 0 to 10.
    if (last == 0 || !bar)
        return;
    const qint16 maximum = toInt16(static_cast<long long>(last) - first + 1, "SetProgressBarRange: range out of range");
    bar->setMinimum(0);
    bar->setMaximum(maximum);
}

void UnloadOtherWindows(QWidget *mainWindow)
{
    // Child windows of the work area, the last opened first.
    if (mainWindow) {
        for (QMdiArea *area : mainWindow->findChildren<QMdiArea *>()) {
            const QList<QMdiSubWindow *> children = area->subWindowList(QMdiArea::CreationOrder);
            for (auto it = children.crbegin(); it != children.crend(); ++it) {
                // Closing one window can delete another, so a child that is already gone is
                // skipped; exceptions from a close are swallowed so the rest still close.
                QPointer<QMdiSubWindow> child = *it;
                try {
                    if (child)
                        child->close();
                } catch (...) {
                }
            }
        }
    }
    // Then the other open top-level windows (dialogs, modeless windows of their own).
    QList<QPointer<QWidget>> others;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == mainWindow || !w->isVisible())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        others << w;
    }
    for (auto it = others.crbegin(); it != others.crend(); ++it) {
        try {
            if (*it)
                (*it)->close();
        } catch (...) {
        }
    }
}


} // namespace shell
