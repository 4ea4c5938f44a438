#pragma once
// The receivable patient as the receivable update window shows it, without widgets: its header
// read from the patient search component for the picked receivable numbers, and the way back
// to the chart patient when the window closes. A failing read raises db::DbError to the caller.

#include "chart/frame/ChartHandOver.h"

#include <QString>

namespace shell { class AppState; }

namespace receivables {

// The header of ReceivableHospNum and ReceivableIDNum. A number ending in "B" (trimmed) is an
// out-patient visit: room "ER/OPD", RoomClassID "A" and RoomID "OPD", no diagnosis, blood type
// or diet; otherwise an admission, whose room class sets RoomClassID and whose patient record
// sets PatientAddress. Either sets AccountNumber from the patient record, and
// ReceivableMembership and ReceivableAdmissionType when the admission has a membership row. An
// admission or visit the component cannot open gives a blank header. The component keeps the
// receivable patient as its current one.
chart::PatientHeader LoadReceivablePatient(shell::AppState &app);

// The patient name as the header shows it: "LAST ,FIRST MIDDLE", each part right-trimmed.
QString receivableName(const QString &last, const QString &first, const QString &middle);

// Makes the chart patient (SelectedHospNum, SelectedIDNum) the component's current admission or
// visit again, read afresh; nothing when no chart patient is selected.
void RestoreChartPatient(shell::AppState &app);

} // namespace receivables
