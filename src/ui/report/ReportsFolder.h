#pragma once
// Where the report definition files are.

#include <QString>

namespace ui::report {

// CORVANE_REPORTS_DIR when set (tests point it at the source folder), else "Reports" beside the
// program.
QString reportsFolder();

} // namespace ui::report
