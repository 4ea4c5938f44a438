/*
 * Reads the control panel's package code links, each joined to its package name, and saves the
 * panel's settings in one transaction. For each changed revenue code, the active setup row is
 * updated, or a new one is added when none matched. The whole link table is then replaced, and the
 * station log row is written before the commit.
 */
#include "shell/ControlPanelData.h"

#include "shell/AppState.h"
#include "shell/modLogs.h"

namespace shell {

db::RowSet PackageCodeLinks(db::Database &d)
{
    return d.query(QStringLiteral(
        "SELECT KV.PackageCode AS Code, KV.NurseItemCode AS [Nurse Code], P.Package AS Package, KV.Status AS Status "
        "FROM STATION..tbKVPackage_CodeLink KV LEFT OUTER JOIN BUILD_FILE..tbCoAdmPackage P "
        "ON P.PackageID = KV.PackageCode"));
}

void SaveStationSettings(AppState &app, const StationSettings &settings, const QString &approvedBy)
{
    db::Database &d = app.db();
    db::Transaction tx(d);
    for (const auto &[key, value] : settings.revenueCodes) {
        const int updated = d.execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = ? "
                                                     "WHERE Field = ? AND status = '1'"),
                                      {value, key});
        // When no row with status '1' was updated, the key gets a new active row; a key stored
        // only under another status ends up with a second row.
        if (updated == 0)
            d.execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                      {key, value});
    }
    d.execute(QStringLiteral("DELETE FROM STATION..tbKVPackage_CodeLink"));
    for (const PackageCodeLink &link : settings.links)
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVPackage_CodeLink (NurseItemCode, PackageCode, Status) "
                                 "VALUES (?, ?, ?)"),
                  {link.nurseCode, link.packageCode, link.status});
    AppendStationLog(app, QStringLiteral("System"), QStringLiteral("Update Station Settings"), approvedBy,
                     app.DepartmentCode);
    tx.commit();
}

} // namespace shell
