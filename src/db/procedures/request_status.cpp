// Procedures the chart's station reports run before their report: the census of a station on a
// day and its discharges of a day, each staged for the report that prints it.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDate>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// "yyyy/mm/dd", "mm/dd/yyyy" or "yyyy-mm-dd" as "yyyy-mm-dd"; raises DbError for anything else.
QString isoDay(const QString &text)
{
    for (const char *format : {"yyyy/MM/dd", "MM/dd/yyyy", "yyyy-MM-dd", "M/d/yyyy"}) {
        const QDate day = QDate::fromString(text.left(10), QString::fromLatin1(format));
        if (day.isValid())
            return day.toString(QStringLiteral("yyyy-MM-dd"));
    }
    throw DbError(QStringLiteral("Conversion failed when converting date from character string: ") + text);
}

// The station's patients of the day: the department's registrations made by the end of that day,
// not revoked and not discharged before it, with the admission's or visit's room. The day's rows
// of the station are replaced. Arguments: the day ("yyyy/mm/dd"), the station's code.
RowSet censusByStation(Database &d, const Params &args)
{
    const QString day = isoDay(arg(args, 0));
    const QString station = arg(args, 1);
    Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbAdmCensusByStation WHERE CensusDate = ? AND StationID = ?"),
              {day, station});
    d.execute(QStringLiteral(
                  "INSERT INTO PATIENT_DATA..tbAdmCensusByStation (CensusDate, StationID, IDNum, HospNum, PatientName, "
                  "RoomID, AdmDate, DoctorName, CorvaneNum) "
                  "SELECT ?, ?, K.IDNum, K.HospNum, IFNULL(M.LastName || ', ' || M.FirstName, ''), "
                  "IFNULL(P.RoomID, 'ER/OPD'), IFNULL(P.AdmDate, O.AdmDate), "
                  "IFNULL(D.LastName || ', ' || D.FirstName, ''), K.CorvaneNum "
                  "FROM CLINICAL_AREA..tbKVPatient K "
                  "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
                  "LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                  "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum "
                  "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = K.DoctorID "
                  // Not discharged before the day (a discharge date from the day's start on), on the
                  // index of discharge dates.
                  "WHERE IFNULL(K.RecordStatus, '') <> 'R' AND substr(K.DateRegistered, 1, 10) <= ? "
                  "AND (K.DateDischarged IS NULL OR K.DateDischarged >= ?)"),
              {day, station, day, day});
    tx.commit();
    return RowSet::fromRows({}, {});
}

// The station's discharges of the day: the department's registrations discharged that day. The
// list staged before is replaced. Arguments: the station's code, the day ("mm/dd/yyyy").
RowSet dischargeList(Database &d, const Params &args)
{
    const QString station = arg(args, 0);
    const QString day = isoDay(arg(args, 1));
    Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeList"));
    d.execute(QStringLiteral(
                  "INSERT INTO STATION..tbNurseDischargeList (StationID, DischargeDate, IDNum, HospNum, PatientName, "
                  "RoomID, AdmDate, DateDischarged, DischargedBy) "
                  "SELECT ?, ?, K.IDNum, K.HospNum, IFNULL(M.LastName || ', ' || M.FirstName, ''), "
                  "IFNULL(P.RoomID, 'ER/OPD'), IFNULL(P.AdmDate, O.AdmDate), K.DateDischarged, "
                  "IFNULL(K.DischargedBy, '') "
                  "FROM CLINICAL_AREA..tbKVPatient K "
                  "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
                  "LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                  "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum "
                  "WHERE K.RecordStatus = 'D' AND substr(K.DateDischarged, 1, 10) = ?"),
              {station, day, day});
    tx.commit();
    return RowSet::fromRows({}, {});
}

} // namespace

void registerRequestStatusProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), censusByStation);
    d.registerProcedure(QStringLiteral("STATION..Nurse_dischargeList"), dischargeList);
}

} // namespace db
