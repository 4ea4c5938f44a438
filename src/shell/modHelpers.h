#pragma once
// Small helpers the windows share for typing, formatting and display.

#include <QDate>
#include <QString>
#include <QVariant>

class QColor;
class QProgressBar;
class QTextEdit;
class QWidget;

namespace shell {

class AppState;

// Upper-cases a typed key in place and lets only the characters of a name through: the letters
// A to Z, the comma, the hyphen, Ñ and the blank. Control keys (below 32) pass unchanged; any
// other key becomes 0, which discards it.
void FilterUpperAlpha(qint16 &keyCode);

// True when every character is a digit 0 to 9; the empty text is true.
bool IsAllDigits(const QString &text);

// Calendar age in completed years from the birth date text to the server's date: a birthday
// not yet reached this year counts one less. A text that is no date, or the empty date mask
// "  /  /    ", gives 0. The second date takes no part in the result. Reading the server date
// may raise db::DbError.
qint16 ComputeAge(AppState &app, const QString &birthDate, const QString &otherDate = QString());
// Completed years from `born` to `on`: a birthday not yet reached in `on`'s year counts one less.
long long CompletedYears(const QDate &born, const QDate &on);

// "year.mm.dd" from three typed fields: the trimmed year, then ".mm" when the month's value is
// 1 to 12, then ".dd" when also the day's value is 1 to 31; month and day as two digits.
QString FormatDottedDate(const QString &year, const QString &month, const QString &day);

// A NULL value becomes one blank; anything else its text. The value itself is replaced too.
QString NullToSpace(QVariant &value);

// The trimmed text padded with blanks to the width when alignment is 1 and it is shorter;
// the text as passed when it is not shorter; the empty text for any other alignment.
QString PadTextRight(const QString &text, qint16 width, qint16 alignment);

// Writes text at the box's insertion point in the given font, colour (&HBBGGRR), size and
// slant: the selection is replaced by itself followed by the text, or preceded by it.
void WriteRichText(QTextEdit *box, const QString &text, qint16 fontSize, const QString &fontName,
                   qint32 colour, bool italic, bool prepend);

// Sets a progress bar to run from 0 to last - first + 1; nothing when last is 0.
void SetProgressBarRange(QProgressBar *bar, qint16 first, qint16 last);

// Closes every other open window, the last opened first (child windows of the main window's
// work area, then the other top-level windows); a window that refuses or fails is skipped.
void UnloadOtherWindows(QWidget *mainWindow);

} // namespace shell
