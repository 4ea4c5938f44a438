#pragma once
// The write of the precautions dialog.

#include <QString>

namespace shell { class AppState; }

namespace chart {

// Stores the precautions of the admission or visit (a visit number ends in "B") in its history
// record and records them in the station log as the approving user. False, with nothing stored,
// when the patient has no history record. A failing write raises db::DbError.
bool SavePrecautions(shell::AppState &app, const QString &idNum, const QString &text, const QString &approvedBy);

} // namespace chart
