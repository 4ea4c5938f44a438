#pragma once
// The chart's look-ups beyond the patient search component: the admission's diet and PhilHealth
// flag shown in the header, the departments the entry windows accept, and the
// posted medicines of the clinical summary. Each runs one statement with bound values; a failing
// statement rises to the caller as db::DbError.

#include "chart/frame/ChartHandOver.h"

#include <QString>

namespace db { class Database; }

namespace chart {

// The name of the admission's diet; "" when it has none.
QString PatientDiet(db::Database &d, const QString &idNum);

// The patient's PhilHealth flag ("0" none) of the second master record; false when it has none.
bool PatientPhilhealth(db::Database &d, const QString &hospNum, QString &flag);

// The departments charges are posted under (charging entry and cash assessment).
QList<DepartmentRow> ChargingDepartments(db::Database &d);
// The clinical departments the admission may be assessed for.
QList<DepartmentRow> ClinicalAssessmentDepartments(db::Database &d, const QString &idNum, bool withoutValidation);

// Asks the station for the admission's posted medicines (the summary lists them from the
// confinement results).
void LoadPostedMedicines(db::Database &d, const QString &idNum);

} // namespace chart
