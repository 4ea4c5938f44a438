// The procedures of the master search and the registration dialog: the patient master search,
// the surname check, old unpaid accounts, the patient details a pick fills in, and the loads of
// an admission (or visit) and of a hospital number.

#include "db/Counter.h"
#include "db/Database.h"
#include "db/PatientLists.h"
#include "db/procedures/Procedures.h"

#include <QDate>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// The civil status as the dialog's list compares it: a widow(er) is "WIDOW/ER". The registration
// save stores the list position ("0" to "5"), older records the name.
const QString kCivilName = QStringLiteral("CASE civil_status_position(M.CivilStatus) WHEN '3' THEN 'WIDOW/ER' "
                                          "ELSE civil_status_name(M.CivilStatus) END");
// Its position in the dialog's list, "" when it has none.
const QString kCivilCode = QStringLiteral("civil_status_position(M.CivilStatus)");

// Age in completed years on `today` of an ISO birth date; "" without one.
QString ageOn(const QString &birth, const QDate &today)
{
    const QDate born = QDate::fromString(birth.left(10), Qt::ISODate);
    if (!born.isValid())
        return QString();
    int years = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --years;
    return QString::number(years);
}

// The personal columns of a master record, shared by both loads and the pick's details.
const QString kPersonal =
    QStringLiteral("M.HospNum AS HospNum, IFNULL(M.LastName, '') AS LastName, IFNULL(M.FirstName, '') AS FirstName, "
                   "IFNULL(M.MiddleName, '') AS MiddleName, IFNULL(M.Sex, '') AS Sex, %1 AS CivilStatus, "
                   "M.BirthDate AS BirthDate, IFNULL(M2.Birthplace, '') AS BirthPlace, "
                   "IFNULL(M.HouseStreet, '') AS HouseStreet, IFNULL(M.Barangay, '') AS Barangay, "
                   "IFNULL(M.Occupation, '') AS Occupation, IFNULL(M2.Nationalityid, '') AS NationalityID, "
                   "IFNULL(N.Nationality, '') AS Nationality, IFNULL(M.Email, '') AS Email, "
                   "IFNULL(M.Cellnum, '') AS CellNum, IFNULL(M.Telnum, '') AS TelNum, "
                   "IFNULL(M2.Religionid, '') AS ReligionID, IFNULL(R.Religion, '') AS Religion, "
                   "IFNULL(M.ZipCode, '') AS ZipCode, "
                   "CASE WHEN A.ZipCode IS NULL THEN '' ELSE TRIM(IFNULL(A.Town, '')) || ', ' || IFNULL(A.Province, '') END AS Address, "
                   "IFNULL(M2.Spouse, '') AS Spouse, IFNULL(M2.SpouseEmpName, '') AS SpouseEmpName, "
                   "IFNULL(M2.ContactName, '') AS ContactName, IFNULL(M2.ContactRelation, '') AS ContactRelation, "
                   "IFNULL(M2.ContactAddress, '') AS ContactAddress, IFNULL(M2.ContactTelnum, '') AS ContactTelNum, "
                   "IFNULL(M2.Father, '') AS Father, IFNULL(M2.Mother, '') AS Mother")
        .arg(kCivilName);
const QString kPersonalJoins =
    QStringLiteral("LEFT JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = M.HospNum "
                   "LEFT JOIN BUILD_FILE..tbCoAddress A ON A.ZipCode = M.ZipCode "
                   "LEFT JOIN BUILD_FILE..tbCoNationality N ON N.NationalityID = M2.Nationalityid "
                   "LEFT JOIN BUILD_FILE..tbCoReligion R ON R.ReligionID = M2.Religionid ");

// Copies a row set into rows, putting the age on the server's date after the named column.
RowSet withAge(Database &d, RowSet rs, const QString &afterColumn)
{
    QStringList columns = rs.columns();
    const int birthAt = int(columns.indexOf(QStringLiteral("BirthDate")));
    const int at = int(columns.indexOf(afterColumn)) + 1;
    columns.insert(at, QStringLiteral("Age"));
    const QDate today = d.serverNow().date();
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        for (int c = 0; c < int(rs.columns().size()); ++c)
            row << rs.value(c);
        row.insert(at, ageOn(rs.value(birthAt).toString(), today));
        rows.push_back(row);
    }
    return RowSet::fromRows(columns, std::move(rows));
}

} // namespace

std::unique_ptr<PagedQuery> masterSearchPages(Database &d, const QString &lastNameText, const QString &firstNameText,
                                              const QString &middleNameText, const QString &sexText,
                                              const QString &hospNumText, const QString &birthText)
{
    const QString last = lastNameText.trimmed(), first = firstNameText.trimmed(), middle = middleNameText.trimmed(),
                  sex = sexText.trimmed(), hospNum = hospNumText.trimmed(), birth = birthText.trimmed();
    // The last name prefix is a range of the name index, read from where the last page ended (the
    // keys are the index's columns); the other criteria filter its rows.
    QStringList where;
    Params p;
    const auto prefix = [&](const QString &expression, const QString &value) {
        where << QStringLiteral("substr(%1, 1, ?) = ?").arg(expression);
        p << int(value.size()) << value;
    };
    if (!first.isEmpty())
        prefix(QStringLiteral("COALESCE(M.FirstName, '')"), first);
    if (!middle.isEmpty())
        prefix(QStringLiteral("COALESCE(M.MiddleName, '')"), middle);
    if (!sex.isEmpty()) {
        where << QStringLiteral("COALESCE(M.Sex, '') = ?");
        p << sex;
    }
    if (!hospNum.isEmpty()) {
        where << QStringLiteral("M.HospNum = ?");
        p << hospNum;
    }
    if (!birth.isEmpty())
        prefix(QStringLiteral("replace(substr(COALESCE(M.BirthDate, ''), 1, 10), '-', '.')"), birth);
    auto pages = std::make_unique<PagedQuery>(
        d,
        QStringLiteral("COALESCE(M.LastName, '') AS LastName, COALESCE(M.FirstName, '') AS FirstName, "
                       "COALESCE(M.MiddleName, '') AS MiddleName, M.HospNum AS HospNum, "
                       "COALESCE(M.BirthDate, '') AS BirthDate, '' AS Age, "
                       "TRIM(COALESCE(M.HouseStreet, '') || ' ' || COALESCE(M.Barangay, '') || "
                       "CASE WHEN A.ZipCode IS NULL THEN '' ELSE ', ' || COALESCE(A.Town, '') || ', ' || "
                       "COALESCE(A.Province, '') END) AS Address"),
        QStringLiteral("PATIENT_DATA..tbMaster M LEFT JOIN BUILD_FILE..tbCoAddress A ON A.ZipCode = M.ZipCode"),
        where.join(QStringLiteral(" AND ")), p,
        QStringList{QStringLiteral("M.LastName"), QStringLiteral("M.FirstName"), QStringLiteral("M.MiddleName"),
                    QStringLiteral("M.HospNum")});
    pages->setIndexKeys(4);
    pages->setRanges({{last, last + QChar(0xFFFF)}});
    return pages;
}

namespace {

// The master search procedure: the birth date shown as mm/dd/yyyy and the age on the server's
// date.
RowSet masterPatientSearch(Database &d, const Params &args)
{
    std::unique_ptr<PagedQuery> pages =
        masterSearchPages(d, arg(args, 0), arg(args, 1), arg(args, 2), arg(args, 3), arg(args, 4), arg(args, 5));
    std::vector<QVariantList> rows = pages->readAll();
    const QDate today = d.serverNow().date();
    for (QVariantList &row : rows) {
        const QString birth = row[4].toString();
        const QDate born = QDate::fromString(birth.left(10), Qt::ISODate);
        row[4] = born.isValid() ? born.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        row[5] = ageOn(birth, today);
    }
    return RowSet::fromRows(pages->columns(), std::move(rows));
}

// A row when a patient of the master already carries this last name. The name (trimmed) equal to
// it letter case aside is also equal to it without its surrounding blanks: that form seeks the
// name index the checks share.
RowSet validateLastName(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE UPPER(TRIM(LastName)) = UPPER(?) "
                                  "AND UPPER(LastName) = UPPER(?) LIMIT 1"),
                   {arg(args, 0), arg(args, 0)});
}

// One row with the patient's unpaid balance of earlier accounts, none when nothing is owed.
RowSet computeOldAccounts(Database &d, const Params &args)
{
    const double total = d.scalar(QStringLiteral("SELECT SUM(Balance) FROM PATIENT_DATA..tbPatientOldAccount "
                                                 "WHERE HospNum = ?"),
                                  {arg(args, 0)})
                             .toDouble();
    std::vector<QVariantList> rows;
    if (total > 0)
        rows.push_back({QString::number(total, 'f', 2)});
    return RowSet::fromRows({QStringLiteral("Amount")}, std::move(rows));
}

// Patients of the master with the same last and first name and the same age (0: any age).
RowSet searchSimilarRecords(Database &d, const Params &args)
{
    const QString last = arg(args, 0), first = arg(args, 1);
    const int age = args.value(2).toInt();
    RowSet rs = d.query(QStringLiteral("SELECT HospNum, IFNULL(BirthDate, '') AS BirthDate FROM PATIENT_DATA..tbMaster "
                                       "WHERE UPPER(TRIM(LastName)) = UPPER(?) AND UPPER(TRIM(FirstName)) = UPPER(?)"),
                        {last, first});
    // The server's date only once a namesake is found: a new patient usually has none, and the
    // check then costs its one read.
    QDate today;
    std::vector<QVariantList> rows;
    while (rs.next()) {
        if (!today.isValid())
            today = d.serverNow().date();
        const QString a = ageOn(rs.text(QStringLiteral("BirthDate")), today);
        if (age == 0 || a == QString::number(age))
            rows.push_back({rs.text(QStringLiteral("HospNum")), a});
    }
    return RowSet::fromRows({QStringLiteral("HospNum"), QStringLiteral("Age")}, std::move(rows));
}

// The personal details a master search pick fills into the registration dialog.
RowSet loadPatient(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT IFNULL(M.BirthDate, '') AS BirthDate, IFNULL(M2.Birthplace, '') AS BirthPlace, "
                                  "CASE WHEN A.ZipCode IS NULL THEN '' ELSE TRIM(IFNULL(A.Town, '')) || ', ' || IFNULL(A.Province, '') END AS Town, "
                                  "IFNULL(M.ZipCode, '') AS ZipCode, %1 AS CivilStatusName, %2 AS CivilStatus, "
                                  "IFNULL(M.HouseStreet, '') AS HouseStreet, IFNULL(M.Barangay, '') AS Barangay, "
                                  "IFNULL(M.Occupation, '') AS Occupation, IFNULL(M2.Nationalityid, '') AS NationalityID, "
                                  "IFNULL(N.Nationality, '') AS NationalityName, IFNULL(M2.Religionid, '') AS ReligionID, "
                                  "IFNULL(R.Religion, '') AS ReligionName "
                                  "FROM PATIENT_DATA..tbMaster M %3 WHERE M.HospNum = ?")
                       .arg(kCivilName, kCivilCode, kPersonalJoins),
                   {arg(args, 0)});
}

// An admission ("I") or out-patient visit ("O") with its patient, account, doctor and complaint.
RowSet patientInfoByIdNo(Database &d, const Params &args)
{
    const bool inPatient = arg(args, 0) == QLatin1String("I");
    const QString idNum = arg(args, 2);
    const QString visit = inPatient ? QStringLiteral("PATIENT_DATA..tbPatient") : QStringLiteral("PATIENT_DATA..tbOutPatient");
    const QString history =
        inPatient ? QStringLiteral("PATIENT_DATA..tbPatientHistory") : QStringLiteral("PATIENT_DATA..tbOutpatientHistory");
    const QString doctorColumn = inPatient ? QStringLiteral("V.AttendingDr1") : QStringLiteral("V.DoctorID1");
    const QString doctorAlias = inPatient ? QStringLiteral("attendingdr1") : QStringLiteral("DoctorID1");
    const QString complaintAlias = inPatient ? QStringLiteral("ChiefComplaint") : QStringLiteral("ChiefComplaints");
    RowSet rs = d.query(
        QStringLiteral("SELECT %1, IFNULL(V.AccountNum, '') AS AccountNum, "
                       "CASE WHEN IFNULL(V.AccountNum, '') = M.HospNum OR IFNULL(V.AccountNum, '') = '' THEN 'PERSONAL' "
                       "ELSE IFNULL(C.Company, '') END AS Account, "
                       "IFNULL((SELECT K.DateRegistered FROM CLINICAL_AREA..tbKVPatient K WHERE K.IDNum = V.IDNum "
                       "        AND K.RecordStatus = 'X' LIMIT 1), V.AdmDate) AS DateRegistered, "
                       "IFNULL(%2, '') AS %3, IFNULL(H.ChiefComplaints, '') AS %4, "
                       "CASE WHEN D.DoctorID IS NULL THEN '' ELSE 'DR. ' || IFNULL(D.LastName, '') || ', ' || "
                       "IFNULL(D.FirstName, '') || ' ' || IFNULL(D.MiddleName, '') END AS DoctorName "
                       "FROM %5 V JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum %6"
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                       "LEFT JOIN %7 H ON H.IDNum = V.IDNum "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = %2 "
                       "WHERE V.IDNum = ?")
            .arg(kPersonal, doctorColumn, doctorAlias, complaintAlias, visit, kPersonalJoins, history),
        {idNum});
    return withAge(d, std::move(rs), QStringLiteral("BirthDate"));
}

// The patient of a hospital number with the account of the latest admission or visit.
RowSet patientInfoByHospitalNo(Database &d, const Params &args)
{
    RowSet rs = d.query(
        QStringLiteral("SELECT %1, "
                       "IFNULL((SELECT CASE WHEN IFNULL(L.AccountNum, '') IN ('', M.HospNum) THEN 'PERSONAL' "
                       "        ELSE IFNULL(C.Company, '') END "
                       "        FROM (SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbPatient WHERE HospNum = M.HospNum "
                       "              UNION ALL SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbOutPatient WHERE HospNum = M.HospNum) L "
                       "        LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = L.AccountNum "
                       "        ORDER BY L.AdmDate DESC LIMIT 1), 'PERSONAL') AS Account "
                       "FROM PATIENT_DATA..tbMaster M %2 WHERE M.HospNum = ?")
            .arg(kPersonal, kPersonalJoins),
        {arg(args, 0)});
    return withAge(d, std::move(rs), QStringLiteral("BirthDate"));
}

// A new hospital number, drawn from the counter of tbAdmLastNumber: the next number not yet in
// the patient master, six digits wide. Returned as the output value "@HospNum". Runs inside the
// caller's transaction (or its own), so the draw and the caller's writes land together.
RowSet getNewHospNum(Database &d, const Params &)
{
    const auto text = [](qint64 n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); };
    Transaction tx(d);
    const qint64 next = drawNumber(d, Counter::stored(QStringLiteral("PATIENT_DATA..tbAdmLastNumber"),
                                                      QStringLiteral("HospNum")),
                                   [&](qint64 n) {
                                       return d.scalar(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                                                       {text(n)})
                                           .isValid();
                                   });
    const QString hospNum = text(next);
    if (hospNum.size() > 8)
        throw DbError(QStringLiteral("The hospital numbers are used up."));
    tx.commit();
    return RowSet::fromRows({QStringLiteral("@HospNum")}, {{hospNum}});
}

// The department registration of an admission or visit. Arguments: hospital number, admission
// number, department number, status, account, doctor, patient class ("I"/"O"), remarks (not
// kept), user. The admission's registration under that department number is updated; without
// one a new registration is recorded, registered now by the user.
RowSet saveKVPatient(Database &d, const Params &args)
{
    const QString hospNum = arg(args, 0), idNum = arg(args, 1), kvNum = arg(args, 2), status = arg(args, 3),
                  account = arg(args, 4), doctor = arg(args, 5), type = arg(args, 6), user = arg(args, 8);
    if (hospNum.isEmpty() || idNum.isEmpty() || kvNum.isEmpty())
        throw DbError(QStringLiteral("KVSavetbKVPatient: the hospital, admission and department numbers are required."));
    Transaction tx(d);
    const int updated =
        d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbKVPatient SET HospNum = ?, AccountNum = ?, DoctorID = ?, "
                                 "PatientType = ?, RecordStatus = ? WHERE IDNum = ? AND CorvaneNum = ?"),
                  {hospNum, account, doctor, type, status, idNum, kvNum});
    if (updated == 0)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, AccountNum, "
                                 "DoctorID, PatientType, RecordStatus, DateRegistered, RegisteredBy) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                  {kvNum, hospNum, idNum, account, doctor, type, status, user});
    tx.commit();
    return {};
}

} // namespace

void registerRegistrationProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_adm_GetNewHospNum"), getNewHospNum);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVSavetbKVPatient"), saveKVPatient);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch"), masterPatientSearch);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_ValidateLastName"), validateLastName);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), computeOldAccounts);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_AOPD_SearchSimilarRecords"), searchSimilarRecords);
    d.registerProcedure(QStringLiteral("HEMODIALYSIS..sp_Adm_LoadPatient"), loadPatient);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVGetPatientInfo_ByIDNo"), patientInfoByIdNo);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVGetPatientInfo_by_HospitalNo"), patientInfoByHospitalNo);
}

} // namespace db
