// The department's patient lists: the worklist of department registrations and the hospital's
// in-patient and out-patient list the registration search starts from. Both return the same
// eight columns: hospital number, admission (or visit) number, patient name, admission,
// discharge and billing dates, the cash-basis flag ("1"/"0") and the cash-basis legend text.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

// "mm/dd/yyyy hh:mm:ss AM" of a stored date-time column, "" when it is NULL or empty.
QString dateTimeSql(const QString &column)
{
    QString sql = QStringLiteral("CASE WHEN IFNULL(@, '') = '' THEN '' ELSE strftime('%m/%d/%Y ', @) || "
                                 "lpad(CAST((CAST(strftime('%H', @) AS INTEGER) + 11) % 12 + 1 AS TEXT), 2, '0') || "
                                 "strftime(':%M:%S ', @) || "
                                 "CASE WHEN CAST(strftime('%H', @) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END END");
    return sql.replace(QLatin1Char('@'), column);
}

const QString kName = QStringLiteral("TRIM(IFNULL(M.LastName, '')) || ', ' || TRIM(IFNULL(M.FirstName, '')) || "
                                     "' ' || TRIM(IFNULL(M.MiddleName, ''))");

// A last-name prefix as a range over the name index: [prefix, prefix + U+FFFF).
void addLastName(QString &where, Params &params, const QString &lastName)
{
    where += QStringLiteral(" AND M.LastName >= ? AND M.LastName < ?");
    params << lastName << lastName + QChar(0xFFFF);
}

// The worklist: active department registrations; a criterion (the first non-empty of last
// name prefix, hospital number, admission number) also finds those discharged from the
// department, never the revoked ones.
RowSet loadPatientList(Database &d, const Params &args)
{
    const QString lastName = arg(args, 0).trimmed();
    const QString hospNum = arg(args, 1).trimmed();
    const QString idNum = arg(args, 2).trimmed();
    QString where;
    Params params;
    if (!lastName.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D')");
        addLastName(where, params, lastName);
    } else if (!hospNum.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D') AND K.HospNum = ?");
        params << hospNum;
    } else if (!idNum.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D') AND K.IDNum = ?");
        params << idNum;
    } else {
        where = QStringLiteral("K.RecordStatus = 'X'");
    }
    const QString sql =
        QStringLiteral("SELECT K.HospNum AS HospNum, K.IDNum AS IDNum, %1 AS PatientName, "
                       "%2 AS AdmissionDate, %3 AS DischargedDate, %4 AS BillingDate, "
                       "CASE WHEN O.IDNum IS NOT NULL THEN (CASE WHEN IFNULL(O.OPDClass, '') = 'A' THEN '1' ELSE '0' END) "
                       "WHEN IFNULL(P2.OkeyKV, 0) = 0 THEN '1' ELSE '0' END AS CashBasis, "
                       "IFNULL(K.CashBasisNote, '') AS Legend "
                       "FROM CLINICAL_AREA..tbKVPatient K "
                       "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
                       "LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                       "LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = K.IDNum "
                       "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum "
                       "WHERE %5 ORDER BY M.LastName, M.FirstName, M.MiddleName, K.IDNum")
            .arg(kName, dateTimeSql(QStringLiteral("COALESCE(P.AdmDate, O.AdmDate)")),
                 dateTimeSql(QStringLiteral("COALESCE(P.DcrDate, O.DcrDate)")),
                 dateTimeSql(QStringLiteral("COALESCE(P.BillingDate, O.BillingDate)")), where);
    return d.query(sql, params);
}

// The hospital's list: type "A" in-patient admissions, "O" out-patient visits. Without a
// criterion, those not yet discharged; with one, every admission or visit it matches.
RowSet getKVPatientList(Database &d, const Params &args)
{
    const bool outPatients = arg(args, 0).trimmed().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    const QString lastName = arg(args, 1).trimmed();
    const QString hospNum = arg(args, 2).trimmed();
    const QString idNum = arg(args, 3).trimmed();
    QString where = QStringLiteral("1 = 1");
    Params params;
    if (!lastName.isEmpty()) {
        addLastName(where, params, lastName);
    } else if (!hospNum.isEmpty()) {
        where += QStringLiteral(" AND A.HospNum = ?");
        params << hospNum;
    } else if (!idNum.isEmpty()) {
        where += QStringLiteral(" AND A.IDNum = ?");
        params << idNum;
    } else {
        where += QStringLiteral(" AND A.DcrDate IS NULL");
    }
    const QString cash = outPatients
                             ? QStringLiteral("IFNULL(A.OPDClass, '') = 'A'")
                             : QStringLiteral("IFNULL((SELECT P2.OkeyKV FROM PATIENT_DATA..tbPatient2 P2 "
                                              "WHERE P2.IDNum = A.IDNum), 0) = 0");
    const QString sql =
        QStringLiteral("SELECT A.HospNum AS HospNum, A.IDNum AS IDNum, %1 AS PatientName, "
                       "%2 AS AdmissionDate, %3 AS DischargedDate, %4 AS BillingDate, "
                       "CASE WHEN %5 THEN '1' ELSE '0' END AS CashBasis, "
                       "CASE WHEN %5 THEN 'CASH BASIS: DEPOSIT BEFORE ANY PROCEDURE.' ELSE '' END AS Legend "
                       "FROM %6 A JOIN PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum "
                       "WHERE %7 ORDER BY M.LastName, M.FirstName, M.MiddleName, A.IDNum")
            .arg(kName, dateTimeSql(QStringLiteral("A.AdmDate")), dateTimeSql(QStringLiteral("A.DcrDate")),
                 dateTimeSql(QStringLiteral("A.BillingDate")), cash,
                 outPatients ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient"),
                 where);
    return d.query(sql, params);
}

// Records an admission request for an out-patient visit: hospital number, visit number, the
// approving user. A visit carries one live request: while one is pending or admitted no other is
// added; after a revoke a new one may be raised.
RowSet saveAdmittingCommunication(Database &d, const Params &args)
{
    const QString hospNum = arg(args, 0).trimmed(), visit = arg(args, 1).trimmed(), user = arg(args, 2).trimmed();
    if (hospNum.isEmpty() || visit.isEmpty())
        throw DbError(QStringLiteral("sp_ER_Save_Admitting_Communication: the hospital and visit numbers are required."));
    Transaction tx(d);
    if (!d.scalar(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ? "
                                 "AND IFNULL(RecordStatus, '') IN ('', 'A')"),
                  {visit})
             .isValid())
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum, "
                                 "RequestDate, RequestedBy, RecordStatus) VALUES (?, ?, GETDATE(), ?, '')"),
                  {hospNum, visit, user});
    tx.commit();
    return {};
}

// The department's admission requests (visits with a department registration), newest first,
// in twelve columns; the third is the visit number and the last the status text.
RowSet patientsForAdmission(Database &d, const Params &)
{
    const QString sql =
        QStringLiteral("SELECT %1 AS \"Patient Name\", C.HospNum AS \"Hospital #\", C.OPDIDNum AS \"OPD #\", "
                       "IFNULL((SELECT K.CorvaneNum FROM CLINICAL_AREA..tbKVPatient K WHERE K.IDNum = C.OPDIDNum "
                       "        ORDER BY K.DateRegistered DESC LIMIT 1), '') AS \"Corvane #\", "
                       "CASE WHEN IFNULL(C.RequestDate, '') = '' THEN '' ELSE strftime('%m/%d/%Y', C.RequestDate) END AS \"Date\", "
                       "CASE WHEN D.DoctorID IS NULL THEN '' ELSE 'DR. ' || IFNULL(D.LastName, '') || ', ' || "
                       "IFNULL(D.FirstName, '') END AS \"Attending Doctor\", "
                       "CASE WHEN IFNULL(C.RequestDate, '') = '' THEN '' ELSE %2 END AS \"Time\", "
                       "CASE WHEN U.EmployeeID IS NULL THEN IFNULL(C.RequestedBy, '') ELSE TRIM(IFNULL(U.FirstName, '') || ' ' || "
                       "IFNULL(U.LastName, '')) END AS \"Requested By\", "
                       "IFNULL(O.AccountNum, '') AS \"Account\", "
                       "IFNULL(CO.Company, CASE WHEN IFNULL(O.AccountNum, '') IN ('', C.HospNum) THEN 'PERSONAL' ELSE '' END) AS \"Company\", "
                       "IFNULL(C.AdmIDNum, '') AS \"Adm. No.\", "
                       "CASE IFNULL(C.RecordStatus, '') WHEN '' THEN 'Pending' WHEN 'A' THEN 'Admitted' "
                       "WHEN 'R' THEN 'Revoked' ELSE C.RecordStatus END AS \"Status\" "
                       "FROM PATIENT_DATA..tbER_Admitting_Communication C "
                       "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
                       "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = C.OPDIDNum "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
                       "LEFT JOIN BUILD_FILE..tbCoCompany CO ON CO.AccountNum = O.AccountNum "
                       "LEFT JOIN PASSWORD..tbpasswordmain U ON U.EmployeeID = C.RequestedBy "
                       "WHERE EXISTS (SELECT 1 FROM CLINICAL_AREA..tbKVPatient K WHERE K.IDNum = C.OPDIDNum) "
                       "ORDER BY C.RequestDate DESC, C.RequestID DESC")
            .arg(kName, QStringLiteral("strftime('%H:%M', C.RequestDate)"));
    return d.query(sql);
}

} // namespace

void registerWorklistProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Save_Admitting_Communication"), saveAdmittingCommunication);
    d.registerProcedure(QStringLiteral("Clinical_Area..KVPatientsForAdmission"), patientsForAdmission);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KV_LoadPatientList"), loadPatientList);
    d.registerProcedure(QStringLiteral("STATION..sp_Get_KV_PatientList"), getKVPatientList);
}

} // namespace db
