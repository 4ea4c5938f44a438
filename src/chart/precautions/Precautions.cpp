/*
 * Writes a patient's precautions into the outpatient history table for a visit ID ending in "B",
 * otherwise into the inpatient one, then logs the change under the approving user.
 */
#include "chart/precautions/Precautions.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/modLogs.h"

namespace chart {

bool SavePrecautions(shell::AppState &app, const QString &idNum, const QString &text, const QString &approvedBy)
{
    const QString sql = idNum.endsWith(QLatin1Char('B'))
        ? QStringLiteral("UPDATE PATIENT_DATA..TBOUTPATIENTHISTORY SET PRECAUTIONS = ? WHERE IDNUM = ?")
        : QStringLiteral("UPDATE PATIENT_DATA..TBPATIENTHISTORY SET PRECAUTIONS = ? WHERE IDNUM = ?");
    // A count of zero changed rows means no history row exists, and no log entry is written.
    if (app.db().execute(sql, {text, idNum}) == 0)
        return false;
    shell::WriteStationLog(app, idNum, QStringLiteral("UPDATE PRECAUTIONS: ") + text, approvedBy, QStringLiteral("KV"));
    return true;
}

} // namespace chart
