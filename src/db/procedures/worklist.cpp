// The department's patient lists (see PatientLists.h): the worklist of department registrations
// and the hospital's in-patient and out-patient list the registration search starts from; and
// the admission requests.

#include "db/Database.h"
#include "db/PatientLists.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

const QString kName = QStringLiteral("TRIM(COALESCE(M.LastName, '')) || ', ' || TRIM(COALESCE(M.FirstName, '')) || "
                                     "' ' || TRIM(COALESCE(M.MiddleName, ''))");
// The lists' order: the patient's names, then numbers that tell rows apart.
const QStringList kNameKeys = {QStringLiteral("M.LastName"), QStringLiteral("M.FirstName"),
                               QStringLiteral("M.MiddleName"), QStringLiteral("M.HospNum")};

// Cash basis, on the admission or visit A (and the admission's P2): the department's charge
// flag of the admission is off, or the visit is classed OPD cash "A".
const QString kAdmissionCash = QStringLiteral("COALESCE(P2.OkeyKV, 0) = 0");
const QString kVisitCash = QStringLiteral("COALESCE(A.OPDClass, '') = 'A'");

// A list of the patients' names: read along the name index (its four columns are the list's
// first keys), from where the last page ended; from few rows, sorted. A last-name prefix is
// a range of the name index: [prefix, prefix + U+FFFF).
std::unique_ptr<PagedQuery> namePages(std::unique_ptr<PagedQuery> pages, bool fromRows, const QString &lastName)
{
    pages->setIndexKeys(int(kNameKeys.size()));
    pages->setSorted(fromRows);
    if (!lastName.isEmpty())
        pages->setRanges({{lastName, lastName + QChar(0xFFFF)}});
    return pages;
}

// The tables of a list: with few matching rows the list starts from them (`rows` as the outer
// table), else from the patient names (the master first, in its name index's order). CROSS JOIN
// keeps the tables in the order written.
QString listTables(const QString &rows, bool fromRows)
{
    return fromRows ? rows + QStringLiteral(" CROSS JOIN PATIENT_DATA..tbMaster M")
                    : QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN ") + rows;
}

} // namespace

bool hasAtMost(Database &d, const QString &from, const QString &where, const Params &params, int few)
{
    return d.scalar(QLatin1String(kPlanEachRun) +
                        QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT ?) T").arg(from, where),
                    Params(params) << few + 1)
               .toInt() <= few;
}

std::unique_ptr<PagedQuery> worklistPages(Database &d, const QString &lastNameText, const QString &hospNumText,
                                          const QString &idNumText, int fewRows)
{
    const QString lastName = lastNameText.trimmed();
    const QString hospNum = hospNumText.trimmed();
    const QString idNum = idNumText.trimmed();
    QString where;
    Params params;
    bool fromRegistrations = true;
    if (!lastName.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D')");
        // From the patient names when the department has many registrations; from the
        // registrations when few, so that a common name's start costs the department's rows.
        fromRegistrations = hasAtMost(d, QStringLiteral("CLINICAL_AREA..tbKVPatient K"),
                                      QStringLiteral("K.RecordStatus IN ('X', 'D')"), {}, fewRows);
    } else if (!hospNum.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D') AND K.HospNum = ?");
        params << hospNum;
    } else if (!idNum.isEmpty()) {
        where = QStringLiteral("K.RecordStatus IN ('X', 'D') AND K.IDNum = ?");
        params << idNum;
    } else {
        where = QStringLiteral("K.RecordStatus = 'X'");
        fromRegistrations =
            hasAtMost(d, QStringLiteral("CLINICAL_AREA..tbKVPatient K"), QStringLiteral("K.RecordStatus = 'X'"), {}, fewRows);
    }
    where += QStringLiteral(" AND M.HospNum = K.HospNum");
    const QString columns =
        QStringLiteral("K.HospNum AS HospNum, K.IDNum AS IDNum, %1 AS PatientName, "
                       "COALESCE(P.AdmDate, O.AdmDate) AS AdmissionDate, COALESCE(P.DcrDate, O.DcrDate) AS DischargedDate, "
                       "COALESCE(P.BillingDate, O.BillingDate) AS BillingDate, "
                       "CASE WHEN O.IDNum IS NOT NULL THEN (CASE WHEN COALESCE(O.OPDClass, '') = 'A' THEN '1' ELSE '0' END) "
                       "WHEN COALESCE(P2.OkeyKV, 0) = 0 THEN '1' ELSE '0' END AS CashBasis, "
                       "COALESCE(K.CashBasisNote, '') AS Legend")
            .arg(kName);
    const QString from = listTables(QStringLiteral("CLINICAL_AREA..tbKVPatient K"), fromRegistrations) +
                         QStringLiteral(" LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                                        "LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = K.IDNum "
                                        "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum");
    return namePages(std::make_unique<PagedQuery>(
                         d, columns, from, where, params,
                         kNameKeys + QStringList{QStringLiteral("K.IDNum"), QStringLiteral("K.CorvaneNum")}),
                     fromRegistrations, lastName);
}

std::unique_ptr<PagedQuery> hospitalListPages(Database &d, bool outPatients, const QString &lastNameText,
                                              const QString &hospNumText, const QString &idNumText, int fewRows)
{
    const QString lastName = lastNameText.trimmed();
    const QString hospNum = hospNumText.trimmed();
    const QString idNum = idNumText.trimmed();
    const QString table =
        outPatients ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
    QString where = QStringLiteral("M.HospNum = A.HospNum");
    Params params;
    bool fromAdmissions = true;
    if (!lastName.isEmpty()) {
        fromAdmissions = false;
    } else if (!hospNum.isEmpty()) {
        where += QStringLiteral(" AND A.HospNum = ?");
        params << hospNum;
    } else if (!idNum.isEmpty()) {
        where += QStringLiteral(" AND A.IDNum = ?");
        params << idNum;
    } else {
        where += QStringLiteral(" AND A.DcrDate IS NULL");
        fromAdmissions = hasAtMost(d, table + QStringLiteral(" A"), QStringLiteral("A.DcrDate IS NULL"), {}, fewRows);
    }
    const QString cash = outPatients ? kVisitCash : kAdmissionCash;
    const QString columns =
        QStringLiteral("A.HospNum AS HospNum, A.IDNum AS IDNum, %1 AS PatientName, A.AdmDate AS AdmissionDate, "
                       "A.DcrDate AS DischargedDate, A.BillingDate AS BillingDate, "
                       "CASE WHEN %2 THEN '1' ELSE '0' END AS CashBasis, "
                       "CASE WHEN %2 THEN 'CASH BASIS: DEPOSIT BEFORE ANY PROCEDURE.' ELSE '' END AS Legend")
            .arg(kName, cash);
    QString from = listTables(table + QStringLiteral(" A"), fromAdmissions);
    if (!outPatients)
        from += QStringLiteral(" LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = A.IDNum");
    return namePages(
        std::make_unique<PagedQuery>(d, columns, from, where, params, kNameKeys + QStringList{QStringLiteral("A.IDNum")}),
        fromAdmissions, lastName);
}

std::unique_ptr<PagedQuery> receivablePatientPages(Database &d, bool outPatients, const QString &lastName,
                                                   const QString &hospNum, const QString &idNum)
{
    return hospitalListPages(d, outPatients, lastName, hospNum, idNum);
}

namespace {

RowSet allPages(PagedQuery &pages)
{
    std::vector<QVariantList> rows = pages.readAll();
    return RowSet::fromRows(pages.columns(), std::move(rows));
}

// The worklist procedure: the three boxes' texts.
RowSet loadPatientList(Database &d, const Params &args)
{
    return allPages(*worklistPages(d, arg(args, 0), arg(args, 1), arg(args, 2)));
}

// The hospital list procedure: type "A" in-patient admissions, "O" out-patient visits, then the
// three boxes' texts.
RowSet getKVPatientList(Database &d, const Params &args)
{
    const bool outPatients = arg(args, 0).trimmed().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    return allPages(*hospitalListPages(d, outPatients, arg(args, 1), arg(args, 2), arg(args, 3)));
}

// The receivable patient search: kind "A" in-patient admissions, "O" out-patient visits, then
// the last name prefix, the hospital number and the admission number. The same admissions and
// visits as the hospital list, under the search's own column names.
RowSet getReceivablePatients(Database &d, const Params &args)
{
    const bool outPatients = arg(args, 0).trimmed().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    auto pages = receivablePatientPages(d, outPatients, arg(args, 1), arg(args, 2), arg(args, 3));
    RowSet all = allPages(*pages);
    std::vector<QVariantList> rows = all.readAll();
    return RowSet::fromRows({QStringLiteral("Hospital #"), QStringLiteral("Admission #"), QStringLiteral("Patient Name"),
                             QStringLiteral("Admission Date"), QStringLiteral("Discharged Date"),
                             QStringLiteral("Billing Date"), QStringLiteral("CashBasis"), QStringLiteral("Legend")},
                            std::move(rows));
}

// A row when the admission (patient type "I") or visit (any other type) is on cash basis.
RowSet checkPatientIfCashBasis(Database &d, const Params &args)
{
    const bool inPatient = arg(args, 1).trimmed() == QLatin1String("I");
    return d.query(inPatient ? QStringLiteral("SELECT A.IDNum FROM PATIENT_DATA..tbPatient A "
                                              "LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = A.IDNum "
                                              "WHERE A.IDNum = ? AND ") + kAdmissionCash
                             : QStringLiteral("SELECT A.IDNum FROM PATIENT_DATA..tbOutPatient A WHERE A.IDNum = ? AND ") +
                                   kVisitCash,
                   {arg(args, 0).trimmed()});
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
    d.registerProcedure(QStringLiteral("STATION..sp_Get_Recievable_DRPatient"), getReceivablePatients);
    d.registerProcedure(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"), checkPatientIfCashBasis);
}

} // namespace db
