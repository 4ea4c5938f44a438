#pragma once
// The operating-room schedule tab's data: the rooms and the day's layout, the day's
// appointments, the schedule's clock and the saving of a schedule request. A failing statement
// rises to the caller as db::DbError.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace db { class Database; }

namespace chart {

QStringList ORRooms(db::Database &d);

struct ORDayLayout {
    QTime start;
    int dayLength = 0, increment = 0;
};
// The schedule's day: its first time, length and time increment; false when none is set up.
bool LoadORDayLayout(db::Database &d, ORDayLayout &layout);

struct ORAppointment {
    QString room;
    QDateTime start;
    int length = 0;
    QString description, category;
};
// The schedules of one day.
std::vector<ORAppointment> ORDaySchedule(db::Database &d, const QDate &day);

// The schedule server's time; false when it gives none.
bool ScheduleTransactionDate(db::Database &d, QDateTime &now);

struct ORScheduleRequest {
    QString when, details, idNum, user, operation, surgeon, anesthesiologist, hospNum, department, remarks;
};
void SaveORScheduleRequest(db::Database &d, const ORScheduleRequest &r);

} // namespace chart
