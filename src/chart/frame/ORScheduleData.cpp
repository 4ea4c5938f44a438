/*
 * Reads the operating-room schedule's rooms, day layout, day appointments and server clock, and
 * saves schedule requests, each through one statement or stored procedure on the given database.
 * Each date-time column passes through readDateTime, which accepts a native date-time or one of
 * several text layouts.
 */
#include "chart/frame/ORScheduleData.h"

#include "db/Database.h"

namespace chart {

namespace {

// Gives an invalid QDateTime when neither the value's type nor any of the layouts matches.
QDateTime readDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString text = v.toString().trimmed();
    for (const char *f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "MM/dd/yyyy hh:mm:ss AP"}) {
        // The text is cut to the layout's own length before parsing, so extra trailing characters
        // do not fail the match; six fraction digits are cut to the 23 characters of the first
        // layout, which keeps three.
        const QDateTime d = QDateTime::fromString(text.left(QString::fromLatin1(f).size()), QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    // Last resort: ISO on the whole text.
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

QStringList ORRooms(db::Database &d)
{
    QStringList out;
    db::RowSet rooms = d.call(QStringLiteral("SCHEDULE..sp_List_ORRooms"));
    while (rooms.next())
        out << rooms.text(QStringLiteral("Room Name"));
    return out;
}

bool LoadORDayLayout(db::Database &d, ORDayLayout &out)
{
    // Only the first row is read; further rows are ignored.
    db::RowSet layout = d.query(QStringLiteral("SELECT * FROM SCHEDULE..tbORApplication LIMIT 1"));
    if (!layout.next())
        return false;
    // An unreadable StartTime gives an invalid time here rather than a failure.
    out.start = readDateTime(layout.value(QStringLiteral("StartTime"))).time();
    out.dayLength = layout.value(QStringLiteral("DayLength")).toInt();
    out.increment = layout.value(QStringLiteral("ScheduleIncrement")).toInt();
    return true;
}

std::vector<ORAppointment> ORDaySchedule(db::Database &d, const QDate &day)
{
    std::vector<ORAppointment> out;
    // The day goes to the procedure in the "MM/dd/yyyy " layout, with its trailing blank.
    db::RowSet rs = d.call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {day.toString(QStringLiteral("MM/dd/yyyy "))});
    while (rs.next())
        out.push_back({rs.text(QStringLiteral("RoomName")), readDateTime(rs.value(QStringLiteral("StartTime"))),
                       rs.value(QStringLiteral("Length")).toInt(), rs.text(QStringLiteral("Description")),
                       rs.text(QStringLiteral("CategoryName"))});
    return out;
}

bool ScheduleTransactionDate(db::Database &d, QDateTime &now)
{
    db::RowSet rs = d.call(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"));
    // No row leaves now untouched.
    if (!rs.next())
        return false;
    now = readDateTime(rs.value(QStringLiteral("Tdate")));
    return true;
}

void SaveORScheduleRequest(db::Database &d, const ORScheduleRequest &r)
{
    // The request's time is passed both as the first and as the third argument.
    d.call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"),
           {r.when, r.details, r.when, r.idNum, r.user, r.operation, r.surgeon, r.anesthesiologist, r.hospNum,
            r.department, r.remarks});
}

} // namespace chart
