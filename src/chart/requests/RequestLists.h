#pragma once
// What the chart's request tab reads to set itself up: the lines of its pick lists and of the
// department check-lists, from the station's examination sources, and the station's reports.
// Every list is read whole, then shown; a failing read rises as db::DbError.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace db { class Database; }

namespace chart {

// The lines of the department check-lists, by the list's name ("lstListAudio", "lstListCT", ...).
using CheckListLines = QMap<QString, QStringList>;

// One department check-list: its list's name, its department code and its examination source.
struct CheckListSource {
    const char *list;
    const char *department;
    const char *source;
};
// The seven, in the order they are filled.
const std::vector<CheckListSource> &CheckListSources();

struct RequestTabLines {
    // The chart's own lists: the active common examinations of the laboratory, x-ray and
    // ultrasound, and every department but the department's own main revenue code.
    QStringList laboratory, xray, ultra, others;
    // Every active examination of the seven departments with a check-list.
    CheckListLines checkLists;
};
RequestTabLines ReadRequestTabLines(db::Database &d, const QString &mainRevenueID);

// The active station reports by name: report type, an empty text (the icon's column) and the name.
std::vector<QVariantList> ReadStationReports(db::Database &d);

} // namespace chart
