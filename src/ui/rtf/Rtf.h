#pragma once
// Rich text as the interpretation texts are stored: RTF read into and written from a
// QTextDocument. The reader takes what the old rich text box wrote and what other writers
// commonly produce: font and colour tables, bold, italic, underline, strike-through, font, size,
// colour, alignment, bullets (\pn groups and list paragraphs), paragraphs and line breaks,
// \'hh characters (Windows-1252) and \u characters; groups it does not show are skipped.
// Malformed text (unbalanced braces, unknown words, a cut-off end) is read as far as it goes;
// the reader never fails and reads each character of the input once.

#include <QString>

class QTextDocument;

namespace ui::rtf {

// True when the text is RTF ("{\rtf" after leading blanks); other text is plain text.
bool isRtf(const QString &text);

// Replaces the document's content by the text: RTF read as such, any other text as plain text.
void read(const QString &text, QTextDocument &doc);

// The document as RTF: a font table, a colour table when colours are used, one \par per
// paragraph; every character outside printable ASCII written as \'hh or \u.
QString write(const QTextDocument &doc);

// The plain text: paragraphs and line breaks as CR LF, no bullets.
QString plainText(const QTextDocument &doc);
QString plainText(const QString &text);

// A stored text whose apostrophes were turned into back-quotes has "\`ba" where it had the
// "º" written as \'ba; each "`ba" becomes "º" again, which the reader then takes as that character.
QString restoreDegreeSigns(const QString &stored);

} // namespace ui::rtf
