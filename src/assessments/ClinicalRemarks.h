#pragma once
// The remarks of a clinical assessment row as its remarks dialog hands them on: one line of
// text that the assessment's posting can store as it is.

#include <QString>

namespace assessments {

// The remarks as typed (line breaks as carriage return and line feed) made one line: trimmed,
// every apostrophe turned into "`", every carriage return and every line feed into a blank
// (a line break becomes two blanks). Blank remarks give "".
QString acceptedRemarks(const QString &typed);

} // namespace assessments
