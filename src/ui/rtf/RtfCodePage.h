#pragma once
// Windows-1252, the code page of the stored texts' \'hh characters.

#include <QChar>

namespace ui::rtf {

// The character of a byte; a null QChar for the five bytes the code page leaves undefined.
QChar fromCp1252(quint8 byte);
// The byte of a character, or -1 when the code page has none for it.
int toCp1252(QChar c);

} // namespace ui::rtf
