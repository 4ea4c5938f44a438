/*
 * Writes and reads the fixed-position text lines of the pick lists and the department list. For
 * example, LaboratoryLine("CBC", "HEM", "12") gives "Cbc" padded to 45, five blanks, "LB", "HEM",
 * then "  12". ReadPickListLine takes that line apart again: department mid(50,2) "LB", section
 * mid(52,3) "HEM", code mid(55) "12". ExamLine does not pad the department, so it must be exactly
 * two characters to be read back at positions 51-52.
 */
#include "chart/requests/PickListLine.h"

namespace chart {

namespace {

constexpr int kNameWidth = 45;
constexpr int kCodeWidth = 4;
constexpr int kSectionWidth = 3;

QString codeField(const QString &code)
{
    const QString c = code.trimmed();
    return c.rightJustified(kCodeWidth, QLatin1Char(' '));
}

QString namePart(const QString &description)
{
    // The name is cut to 45 characters by PickListName, trimmed, then padded back to exactly 45,
    // so the department always starts at position 51.
    return PickListName(description).trimmed().leftJustified(kNameWidth, QLatin1Char(' '));
}

} // namespace

QString PickListName(const QString &description)
{
    // A missing description counts as one blank.
    const QString d = description.isEmpty() ? QStringLiteral(" ") : description;
    // "cOMPLETE BLOOD" becomes "Complete blood"; mid(1, 44) keeps the result at 45 characters at
    // most.
    return d.left(1).toUpper() + d.mid(1, kNameWidth - 1).toLower();
}

QString LaboratoryLine(const QString &description, const QString &section, const QString &code)
{
    // A longer section would move the code: the line has room for three characters.
    const QString s = section.trimmed().left(kSectionWidth).leftJustified(kSectionWidth, QLatin1Char(' '));
    return namePart(description) + QString(5, QLatin1Char(' ')) + QStringLiteral("LB") + s + codeField(code);
}

QString ExamLine(const QString &description, const QString &department, const QString &code)
{
    return namePart(description) + QString(5, QLatin1Char(' ')) + department.trimmed() + QLatin1Char(' ') +
           codeField(code);
}

QString OtherDepartmentLine(const QString &itemName, const QString &revenueID)
{
    // OtherDepartmentCode reads the last two characters, so a two-character revenue ID is needed
    // for the code to come back whole.
    return itemName.trimmed() + QString(100, QLatin1Char(' ')) + revenueID.trimmed();
}

PickListEntry ReadPickListLine(const QString &line)
{
    PickListEntry e;
    // Trimming drops the padding, so a name that ends in blanks is read back without them.
    e.name = line.left(kNameWidth).trimmed();
    e.department = line.mid(50, 2).trimmed();
    if (e.department == QLatin1String("LB")) {
        e.section = line.mid(52, kSectionWidth).trimmed();
        e.code = line.mid(55).trimmed();
    } else {
        e.code = line.mid(53).trimmed();
    }
    return e;
}

QString OtherDepartmentCode(const QString &line) { return line.right(2); }

} // namespace chart
