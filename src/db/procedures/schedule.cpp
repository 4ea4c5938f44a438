// The operating room's schedule procedures: the confirmed schedules and their revocation.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// Confirmed schedules, earliest first. The schedule's time is shown as "MM/dd/yyyy hh:mm:ss AP";
// Sched. No. and Adm. No. identify a schedule to the revoke procedure.
RowSet listConfirmedORSchedule(Database &d, const Params &)
{
    RowSet rs = d.query(QStringLiteral(
        "SELECT PatientName, ProcedureName, SurgeonName, AnesthesiologistName, ScheduleDate, ScheduleID, IdNum, "
        "Room, Details FROM SCHEDULE..tbORSchedule WHERE Status = 'C' ORDER BY ScheduleDate, ScheduleID"));
    std::vector<QVariantList> rows;
    while (rs.next()) {
        const QDateTime when = QDateTime::fromString(rs.text(QStringLiteral("ScheduleDate")),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        rows.push_back({rs.value(0), rs.value(1), rs.value(2), rs.value(3),
                        when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")), rs.value(5), rs.value(6),
                        rs.value(7), rs.value(8)});
    }
    return RowSet::fromRows({QStringLiteral("Patient Name"), QStringLiteral("Procedure"), QStringLiteral("Surgeon"),
                             QStringLiteral("Anesthesiologist"), QStringLiteral("Schedule"),
                             QStringLiteral("Sched. No."), QStringLiteral("Adm. No."), QStringLiteral("Room"),
                             QStringLiteral("Details")},
                            std::move(rows));
}

// Revokes a confirmed schedule (schedule number, admission number, employee code). A schedule
// that is not confirmed, or not of that admission, is left alone.
RowSet revokeConfirmedORSchedule(Database &d, const Params &args)
{
    Transaction tx(d);
    d.execute(QStringLiteral("UPDATE SCHEDULE..tbORSchedule SET Status = 'R', RevokedBy = ?, RevokedDate = GETDATE() "
                             "WHERE ScheduleID = ? AND IdNum = ? AND Status = 'C'"),
              {args.value(2).toString(), args.value(0).toString().trimmed(), args.value(1).toString()});
    tx.commit();
    return {};
}

} // namespace

void registerScheduleProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_List_ConfirmedORSchedule"), listConfirmedORSchedule);
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_Revoke_Confirmed_ORSchedule"), revokeConfirmedORSchedule);
}

} // namespace db
