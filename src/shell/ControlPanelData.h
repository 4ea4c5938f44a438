#pragma once
// The control panel's data: the package code links it lists and the approved save of the
// station's settings (revenue codes, package links and the station log row, all or nothing).

#include "db/Database.h"

#include <QString>

#include <utility>
#include <vector>

namespace shell {

class AppState;

// The package code links with their package's name: columns Code, Nurse Code, Package, Status.
db::RowSet PackageCodeLinks(db::Database &d);

struct PackageCodeLink {
    QString packageCode, nurseCode, status;
};

struct StationSettings {
    std::vector<std::pair<QString, QString>> revenueCodes; // setup key, code: only the changed ones
    std::vector<PackageCodeLink> links;                    // every link, replacing the stored ones
};

// Stores the settings in one transaction, with the station log row of the approving user.
// A failing write raises db::DbError with nothing stored.
void SaveStationSettings(AppState &app, const StationSettings &settings, const QString &approvedBy);

} // namespace shell
