#pragma once
// The fonts of the windows, the printed reports and slips and the rich-text documents, in one
// place. The windows are laid out for fixed fonts ("Arial", "MS Sans Serif", "Courier New",
// "Verdana", ...): each designed family is asked as an explicit list of installed families, so a
// text measures the same on every machine, whatever other fonts it has, and no missing name is
// left to fontconfig's guess. The free families in the lists come from the Debian packages
// scripts/deps.sh installs.

#include <QStringList>

#include <vector>

class QFont;

namespace ui {

// The families a designed family is asked as, the first installed one shown: the designed
// family itself where its widths are those of the free family after it (a machine with the real
// Arial shows the same widths), else the free family alone. A family the table does not hold is
// asked as itself, then as Arial.
QStringList fontFamilies(const QString &designed);

// The designed family at `points`, bold or not, as every window and report sets a font. Its
// glyphs keep their drawn widths whatever hinting the machine's settings ask for (full hinting
// rounds each width to a pixel and changes a line's width by up to 6%).
QFont font(const QString &designed, double points, bool bold = false);

// The families a document's own font name is shown in: that family where the machine has it,
// else what its designed family is asked as. The name stays the document's: it is written back
// as it was read.
QStringList documentFamilies(const QString &named);

// Sets the program's font, the one every window and dialog that names none is shown in
// (DejaVu Sans 9), instead of the desktop's. Called after the application is made; nothing
// without one.
void useProgramFonts();

// A designed family none of whose families this machine has, and the Debian package that
// brings one of them.
struct MissingFont {
    QString designed;
    QStringList families;
    QString package;
};
std::vector<MissingFont> missingFonts();

} // namespace ui
