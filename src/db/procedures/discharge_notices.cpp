// The department's discharge-notice list, one notice in full, and the department's clearance
// of a patient for discharge. A notice is in force while its status is preliminary ("P") or
// final ("F"); the department (KV) has cleared it when its clearance row has a date. The list
// shows exactly the notices the main window's notice poll counts, cleared ones included.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// Patientname, RoomID, IDNum, DischargeNurse, Noticedate, ClearDate (NULL: not cleared).
RowSet loadDischargeNotice(Database &d, const Params &)
{
    return d.query(QStringLiteral(
        "SELECT IFNULL(M.LastName, '') || ', ' || IFNULL(M.FirstName, '') || ' ' || IFNULL(M.MiddleName, '') "
        "AS Patientname, N.RoomID AS RoomID, N.IDNum AS IDNum, N.DischargeNurse AS DischargeNurse, "
        "N.NoticeDate AS Noticedate, C.ClearDate AS ClearDate "
        "FROM STATION..tbNurseDischargeNotice N "
        "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = N.HospNum "
        "LEFT OUTER JOIN STATION..tbNurseDischargeClearance C ON C.IDNum = N.IDNum AND C.DepartmentCode = 'KV' "
        "WHERE N.RecordStatus IN ('P', 'F') ORDER BY N.NoticeDate, N.IDNum"));
}

// The latest notice in force of an admission or visit with its patient, admission date, room,
// attending doctor and the department's clearance; no row when there is none.
RowSet loadDischargeNoticePatient(Database &d, const Params &args)
{
    return d.query(QStringLiteral(
                       "SELECT M.LastName AS LastName, M.FirstName AS FirstName, M.MiddleName AS MiddleName, "
                       "N.HospNum AS HospNum, N.IDNum AS IDNum, IFNULL(P.AdmDate, O.AdmDate) AS AdmDate, "
                       "N.RoomID AS RoomID, "
                       "CASE WHEN D.DoctorID IS NULL THEN NULL ELSE IFNULL(D.LastName, '') || ', ' || "
                       "IFNULL(D.FirstName, '') || ' ' || IFNULL(D.MiddleName, '') END AS Doctor, "
                       "N.NoticeDate AS Noticedate, N.OrderedDate AS OrderedDate, N.DischargeNurse AS DischargeNurse, "
                       "N.Remarks AS Remarks, C.UserID AS UserID, C.ClearDate AS ClearDate, "
                       "C.ClearRemarks AS ClearRemarks "
                       "FROM STATION..tbNurseDischargeNotice N "
                       "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = N.HospNum "
                       "LEFT OUTER JOIN PATIENT_DATA..tbPatient P ON P.IDNum = N.IDNum "
                       "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = N.IDNum "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = IFNULL(P.AttendingDr1, O.DoctorID1) "
                       "LEFT OUTER JOIN STATION..tbNurseDischargeClearance C "
                       "ON C.IDNum = N.IDNum AND C.DepartmentCode = 'KV' "
                       "WHERE N.IDNum = ? AND N.RecordStatus IN ('P', 'F') "
                       "ORDER BY N.NoticeDate DESC LIMIT 1"),
                   {arg(args, 0)});
}

// Records the department's clearance (admission number, employee code, remarks) with the
// server time. Refused when no notice is in force; a clearance already dated is kept as it is.
RowSet clearPatientForDischarge(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0);
    Transaction tx(d);
    const QVariant notice = d.scalar(QStringLiteral("SELECT 1 FROM STATION..tbNurseDischargeNotice "
                                                    "WHERE IDNum = ? AND RecordStatus IN ('P', 'F') LIMIT 1"),
                                     {idNum});
    if (!notice.isValid() || notice.isNull())
        throw DbError(QStringLiteral("spKV_ClearPatientForDischarge: admission %1 has no discharge notice.").arg(idNum));
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, "
                             "UserID, ClearRemarks) VALUES (?, 'KV', GETDATE(), ?, ?) "
                             "ON CONFLICT (IDNum, DepartmentCode) DO UPDATE SET ClearDate = excluded.ClearDate, "
                             "UserID = excluded.UserID, ClearRemarks = excluded.ClearRemarks "
                             "WHERE STATION..tbNurseDischargeClearance.ClearDate IS NULL"),
              {idNum, args.value(1).toString(), args.value(2).toString()});
    tx.commit();
    return RowSet::fromRows({}, {});
}

} // namespace

void registerDischargeNoticeProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..spKV_LoadDischargeNotice"), loadDischargeNotice);
    d.registerProcedure(QStringLiteral("STATION..spKV_LoadDischargeNoticePatient"), loadDischargeNoticePatient);
    d.registerProcedure(QStringLiteral("STATION..spKV_ClearPatientForDischarge"), clearPatientForDischarge);
}

} // namespace db
