#pragma once
// The results the rehabilitation medicine, nuclear medicine, pulmonary and neurology departments
// returned for an admission, read for the chart's results tab without widgets.

#include <QString>
#include <QVariantList>

#include <vector>

namespace db { class Database; }

namespace chart {

enum class Department { RehabMedicine, Nuclear, Pulmonary, Neurology };

// The department's results of the admission, one list row each (columns 1 on); a null field is
// an empty text. The admission number is passed as the chart shows it.
std::vector<QVariantList> DepartmentResultRows(db::Database &db, Department department, const QString &idNum);

} // namespace chart
