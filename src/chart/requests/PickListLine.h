#pragma once
// The text of one examination in a pick list, with its fields at fixed character positions
// (counted from 1), and of one department in the "Other Departments" list. The chart's lists and
// the department check-lists are filled with these lines and read them back by position:
//
//   1-45   the examination's name, blank-padded
//   46-50  blanks
//   51-52  the department code
//   laboratory:        53-55 the section, blank-padded; 56 on the code, right-aligned in four
//   other departments: 53 a blank;                     54 on the code, right-aligned in four
//
// A code longer than four characters is written whole (the line grows) and read whole.

#include <QString>

namespace chart {

// The name as a list shows it: the first character upper-cased, the next 44 lower-cased.
QString PickListName(const QString &description);

// The line of a laboratory examination: department "LB" and its section (cut to three).
QString LaboratoryLine(const QString &description, const QString &section, const QString &code);
// The line of an examination of any other department.
QString ExamLine(const QString &description, const QString &department, const QString &code);
// The line of a department: its name, 100 blanks and its two-letter code.
QString OtherDepartmentLine(const QString &itemName, const QString &revenueID);

// The fields of an examination line, trimmed.
struct PickListEntry {
    QString name;
    QString department;
    QString section; // laboratory only
    QString code;
};
PickListEntry ReadPickListLine(const QString &line);
// The department code of a department line: its last two characters.
QString OtherDepartmentCode(const QString &line);

} // namespace chart
