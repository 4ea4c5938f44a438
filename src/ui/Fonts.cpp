#include "ui/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace ui {

namespace {

const char *const kLiberation = "fonts-liberation2";
const char *const kDejaVu = "fonts-dejavu-core";

struct Designed {
    const char *name;
    const char *families; // comma-separated, in the order asked
    const char *package;  // the Debian package of the free family
};

const Designed kDesigned[] = {
    // Liberation Sans, Serif and Mono have the widths of Arial, Times New Roman and Courier New.
    {"Arial", "Arial,Liberation Sans", kLiberation},
    {"Times New Roman", "Times New Roman,Liberation Serif", kLiberation},
    {"Courier New", "Courier New,Liberation Mono", kLiberation},
    // A bitmap face no outline font reproduces: set in Arial's widths, the nearest outline sans.
    {"MS Sans Serif", "Arial,Liberation Sans", kLiberation},
    // No free family has Verdana's widths. DejaVu Sans, drawn from Bitstream Vera for the screen
    // as Verdana was (wide, with a tall x-height), comes closest and is installed everywhere; it
    // is asked alone, so a machine with Verdana shows the same.
    {"Verdana", "DejaVu Sans", kDejaVu},
    // A script face with no free counterpart: the clinical summary's title, in the serif.
    {"Monotype Corsiva", "Times New Roman,Liberation Serif", kLiberation},
    // Symbol's Greek letters and signs are in DejaVu Sans.
    {"Symbol", "DejaVu Sans", kDejaVu},
    // The program's own font and the main window's titles.
    {"DejaVu Sans", "DejaVu Sans", kDejaVu},
    {"DejaVu Serif", "DejaVu Serif", kDejaVu},
};

const Designed &arialRow() { return kDesigned[0]; }

QStringList split(const char *families) { return QString::fromLatin1(families).split(QLatin1Char(',')); }

const Designed *find(const QString &name)
{
    for (const Designed &d : kDesigned)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

} // namespace

QStringList fontFamilies(const QString &designed)
{
    if (const Designed *d = find(designed.trimmed()))
        return split(d->families);
    // An unknown family where the machine has it, else the text face.
    return QStringList{designed.trimmed()} + split(arialRow().families);
}

QFont font(const QString &designed, double points, bool bold)
{
    QFont f;
    f.setFamilies(fontFamilies(designed));
    f.setPointSizeF(points);
    f.setBold(bold);
    // Hinted only up and down, as Debian sets its fonts: the widths stay the drawn ones.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QStringList documentFamilies(const QString &named)
{
    QStringList families = fontFamilies(named);
    families.removeIf([&](const QString &f) { return f.compare(named.trimmed(), Qt::CaseInsensitive) == 0; });
    families.prepend(named.trimmed());
    return families;
}

void useProgramFonts()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(font(QStringLiteral("DejaVu Sans"), 9));
}

std::vector<MissingFont> missingFonts()
{
    std::vector<MissingFont> missing;
    for (const Designed &d : kDesigned) {
        const QString name = QString::fromLatin1(d.name);
        const QStringList families = split(d.families);
        if (!families.contains(QFontInfo(font(name, 9)).family(), Qt::CaseInsensitive))
            missing.push_back({name, families, QString::fromLatin1(d.package)});
    }
    return missing;
}

} // namespace ui
