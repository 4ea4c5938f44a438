/*
 * Turns the list of missing designed fonts into the failure text of REQUIRE_DESIGNED_FONTS: one
 * line per missing font, then a closing line that names each package once and shows the
 * FONTCONFIG_FILE the tests run with.
 */
#include "support/DesignedFonts.h"

#include "ui/Fonts.h"

#include <QStringList>

namespace testing_support {

QString missingDesignedFonts()
{
    // The fonts are set first, so the missing ones are judged against the families the program
    // asks for.
    ui::useProgramFonts();
    const std::vector<ui::MissingFont> missing = ui::missingFonts();
    // The empty string is what the macro takes to mean that nothing is missing.
    if (missing.empty())
        return QString();
    QStringList lines{QStringLiteral("The windows are laid out in fonts this machine does not have:")};
    QStringList packages;
    for (const ui::MissingFont &m : missing) {
        lines << QStringLiteral("  %1 (shown in %2): in the Debian package %3")
                     .arg(m.designed, m.families.join(QStringLiteral(" or ")), m.package);
        // Several fonts can come from one package, and that package is named only once on the
        // install line.
        if (!packages.contains(m.package))
            packages << m.package;
    }
    lines << QStringLiteral("Install %1 (scripts/deps.sh does), then run scripts/build.sh: the tests see only the fonts of the "
                            "packages scripts/deps.sh installs (FONTCONFIG_FILE=%2).")
                 .arg(packages.join(QStringLiteral(" ")), qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral("unset")));
    return lines.join(QLatin1Char('\n'));
}

} // namespace testing_support
