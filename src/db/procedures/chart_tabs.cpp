// Procedures of the chart's operating-room schedule, vital signs and patient profile tabs.
#include "db/Database.h"
#include "db/Dialect.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

// The argument's text as given, untrimmed; each caller trims only the values that need it.
QString arg(const Params &args, int i) { return args.value(i).toString(); }

// The station's date-time texts ("12/14/2026 01:00:00 PM", "12/14/2026  1:00:00 PM", ISO) as
// "yyyy-MM-dd HH:mm:ss"; an empty text when none fits.
QString isoDateTime(const QString &text)
{
    // simplified() collapses the double space before a one-digit hour into one space, so the
    // single-space formats below also match that form.
    const QString t = text.simplified();
    // Formats are tried in turn and the first that parses wins. With "AP", the hour is read on a
    // 12-hour clock, so 01:00:00 PM becomes 13:00:00.
    for (const char *f : {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy h:mm:ss AP", "M/d/yyyy h:mm:ss AP",
                          "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz"}) {
        const QDateTime when = QDateTime::fromString(t, QString::fromLatin1(f));
        if (when.isValid())
            return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // Callers treat the empty result differently: saveRequestORSchedule refuses the call,
    // updateVitalSigns uses the server time instead, and saveProfile stores it as it is.
    return {};
}

// The operating rooms in display order.
RowSet listORRooms(Database &d, const Params &)
{
    // A room with no Status counts as active ('A'). Rooms with the same SortOrder are ordered by
    // name.
    return d.query(QStringLiteral("SELECT RoomName AS \"Room Name\", RoomID FROM SCHEDULE..tbORRooms "
                                  "WHERE IFNULL(Status, 'A') = 'A' ORDER BY SortOrder, RoomName"));
}

// The appointments of one day ("mm/dd/yyyy "): confirmed schedules with a room, and requests
// already given one, earliest first.
RowSet getORSchedule(Database &d, const Params &args)
{
    // The day is read as MM/dd/yyyy after trimming its trailing space. Otherwise its first ten
    // characters are read as an ISO date. A day that neither reads stays invalid and turns into
    // empty texts below, so no row matches.
    QDate day = QDate::fromString(arg(args, 0).trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!day.isValid())
        day = QDate::fromString(arg(args, 0).trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    // ScheduleDate is compared as text. It must fall between the day and the next day, and its
    // first ten characters must equal the day. A missing Length counts as 60 minutes. Status 'C'
    // shows as Confirmed and 'P' as Requested.
    return d.query(QStringLiteral(
                       "SELECT Room AS RoomName, ScheduleDate AS StartTime, IFNULL(Length, 60) AS Length, "
                       "IFNULL(PatientName, '') || ' - ' || IFNULL(ProcedureName, '') AS Description, "
                       "CASE Status WHEN 'C' THEN 'Confirmed' ELSE 'Requested' END AS CategoryName, "
                       "IFNULL(Details, '') AS Details "
                       "FROM SCHEDULE..tbORSchedule WHERE ScheduleDate >= ? AND ScheduleDate < ? "
                       "AND substr(ScheduleDate, 1, 10) = ? AND Status IN ('C', 'P') "
                       "AND IFNULL(Room, '') <> '' ORDER BY ScheduleDate, ScheduleID"),
                   {day.toString(QStringLiteral("yyyy-MM-dd")), day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")),
                    day.toString(QStringLiteral("yyyy-MM-dd"))});
}

// One row, one column named Tdate: the server's current time, including milliseconds.
RowSet getTransactionDate(Database &d, const Params &)
{
    return RowSet::fromRows({QStringLiteral("Tdate")},
                            {{d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))}});
}

// One request for an operation schedule: (1) date and time, (2) details, (3) date and time,
// (4) admission number, (5) user, (6) procedure code, (7) surgeon code, (8) anesthesiologist
// code, (9) hospital number, (10) station, (11) remarks. The names are looked up from the codes.
RowSet saveRequestORSchedule(Database &d, const Params &args)
{
    // Index 0 is the schedule's time. A text that no format fits refuses the call before anything
    // is written.
    const QString when = isoDateTime(arg(args, 0));
    if (when.isEmpty())
        throw DbError(QStringLiteral("Invalid schedule date: ") + arg(args, 0));
    // The hospital number is bound twice: once as the stored value, and once to look up the
    // patient's name in the master table.
    const QString hospNum = arg(args, 8).trimmed();
    // A doctor's display name is built from its code. IFNULL keeps a missing first or last name as
    // a blank inside the text, so the whole name does not become NULL.
    auto doctorName = [&](const QString &code) {
        return d.scalar(QStringLiteral("SELECT 'DR. ' || IFNULL(FirstName, '') || ' ' || IFNULL(LastName, '') "
                                       "FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
                        {code.trimmed()})
            .toString();
    };
    Transaction tx(d);
    // PatientName and ProcedureName come from subqueries, so a hospital number or procedure code
    // without a match leaves that column NULL. Status starts as 'P', which getORSchedule shows as
    // Requested once a room is set. Details (index 1) and remarks (index 10) are stored untrimmed.
    d.execute(QStringLiteral(
                  "INSERT INTO SCHEDULE..tbORSchedule (ScheduleDate, IdNum, HospNum, PatientName, ProcedureName, "
                  "SurgeonName, AnesthesiologistName, Details, DepartmentCode, RequestedBy, Status, ProcedureCode, "
                  "SurgeonCode, AnesthesiologistCode, Remarks) VALUES (?, ?, ?, "
                  "(SELECT LastName || ', ' || FirstName FROM PATIENT_DATA..tbMaster WHERE HospNum = ?), "
                  "(SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'OR' "
                  " AND OtherRevenueID = ?), ?, ?, ?, ?, ?, 'P', ?, ?, ?, ?)"),
              {when, arg(args, 3).trimmed(), hospNum, hospNum, arg(args, 5).trimmed(), doctorName(arg(args, 6)),
               doctorName(arg(args, 7)), arg(args, 1), arg(args, 9).trimmed(), arg(args, 4).trimmed(),
               arg(args, 5).trimmed(), arg(args, 6).trimmed(), arg(args, 7).trimmed(), arg(args, 10)});
    tx.commit();
    return {};
}

// One vital signs reading: admission number, date-time, blood pressure, temperature, pulse rate,
// respiratory rate, user code.
RowSet updateVitalSigns(Database &d, const Params &args)
{
    // A reading whose date-time no format fits is stamped with the server's current time instead
    // of being refused.
    QString when = isoDateTime(arg(args, 1));
    if (when.isEmpty())
        when = d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Only the admission number is required. The four readings are stored as given, blanks
    // included.
    if (arg(args, 0).trimmed().isEmpty())
        throw DbError(QStringLiteral("No admission number for the vital signs."));
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, "
                             "PulseRate, RespiratoryRate, UserID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {arg(args, 0).trimmed(), when, arg(args, 2), arg(args, 3), arg(args, 4), arg(args, 5),
               arg(args, 6).trimmed()});
    return {};
}

// The allergy record of a patient: hospital number, five codes, other allergies.
RowSet saveAllergy(Database &d, const Params &args)
{
    // The statement is built once, on the first call, from the table, the seven columns and the
    // key Hospnum. The seven arguments bind in the column list's order.
    static const QString sql = dialect::upsert(
        QStringLiteral("PATIENT_DATA..tbMasterAllergies"),
        QStringLiteral("Hospnum AllergyID1 AllergyID2 AllergyID3 AllergyID4 AllergyID5 Others").split(QLatin1Char(' ')),
        {QStringLiteral("Hospnum")});
    d.execute(sql,
              {arg(args, 0), arg(args, 1), arg(args, 2), arg(args, 3), arg(args, 4), arg(args, 5), arg(args, 6)});
    return {};
}

// The nurses' profile of an admission: 27 values (see the profile tab's save).
RowSet saveProfile(Database &d, const Params &args)
{
    // Exactly 27 values are built, one for each column of the list below, in the same order.
    QVariantList v;
    for (int i = 0; i < 27; ++i)
        v << arg(args, i);
    // Index 23 is TransDate, the 24th column. It is normalised to yyyy-MM-dd HH:mm:ss, or left
    // empty when no format fits.
    v[23] = isoDateTime(arg(args, 23));
    // Unlike the allergy record, this statement's key is the pair Hospnum and IDNum.
    static const QString sql = dialect::upsert(
        QStringLiteral("STATION..tbNurseProfile"),
        QStringLiteral("Hospnum IDNum BriefHistory PEskin PEheadneck PEthorax PEabdomen PEextremeties PElympnodes "
                       "PEgenitalia PErectal PEneurological PH1 PH2 PH3 PH4 PSH1 PSH2 PSH3 FH1 FH2 FH3 FH4 TransDate "
                       "UserID Others PEOthers")
            .split(QLatin1Char(' ')),
        {QStringLiteral("Hospnum"), QStringLiteral("IDNum")});
    d.execute(sql, v);
    return {};
}

} // namespace

// Each name the screens call is bound to its handler above. The name is the only link between a
// caller and its handler.
void registerChartTabProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_List_ORRooms"), listORRooms);
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), getORSchedule);
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"), getTransactionDate);
    d.registerProcedure(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), saveRequestORSchedule);
    d.registerProcedure(QStringLiteral("STATION..Nurse_UpdateVitalSigns"), updateVitalSigns);
    d.registerProcedure(QStringLiteral("STATION..Nurse_Save_Allergy"), saveAllergy);
    d.registerProcedure(QStringLiteral("STATION..Nurse_Save_Profile"), saveProfile);
}

} // namespace db
