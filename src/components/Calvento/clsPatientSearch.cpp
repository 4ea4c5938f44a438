/*
 * Reads the patient master, in-patient admissions and out-patient visits from the hospital
 * database into the header's structs, records discharges, checks rooms and registers the
 * component. The unnamed-namespace helpers build SQL fragments whose column aliases are exactly
 * the names that patientFrom, visitFrom and doctorFrom read back, so a column and its reader must
 * change together. loadPatient and loadVisit run the composed statements, and setVisitPatient
 * attaches the master to a visit. The public Validate and Refresh methods cache what they find in
 * m_patient, m_admission and m_room. InitConnection must succeed first, because every query goes
 * through connection(), which throws while no connection is kept.
 */
#include "components/Calvento/clsPatientSearch.h"

#include "db/CivilStatus.h"
#include "db/Dialect.h"
#include "ui/Formats.h"

#include <algorithm>

namespace Calvento {

namespace {

// Turns a stored date into a QDateTime; NULL, empty text, text that reads as neither a date-time
// nor a date, and the 1/1/1900 marker all give a null QDateTime, which the header treats as "no
// date". A value that is only a date gets midnight.
QDateTime dateOf(const db::RowSet &rs, const QString &column)
{
    const QVariant v = rs.value(column);
    if (v.isNull() || v.toString().isEmpty())
        return {};
    QDateTime d = v.toDateTime();
    if (!d.isValid())
        d = QDateTime(v.toDate(), QTime(0, 0));
    // 1/1/1900 is how a missing date comes back from the hospital's tables.
    if (!d.isValid() || d.date() == QDate(1900, 1, 1))
        return {};
    return d;
}

// Trims each part and drops the blank ones before joining, so the separator never doubles: {"12
// Rizal St", "", "Town", " "} with ", " gives "12 Rizal St, Town".
QString join(const QStringList &parts, const QString &sep)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(sep);
}

// Whole years from the birth date to the day (today when the day is null); "" without a birth date.
QString ageOn(const QDateTime &birth, const QDateTime &day)
{
    if (birth.isNull())
        return QString();
    const QDate to = day.isNull() ? QDate::currentDate() : day.date();
    const QDate from = birth.date();
    // The year difference is reduced by one when the birthday has not yet come in the target year:
    // born 2000-05-20 and counted on 2020-05-19 gives 20, then 19. std::max keeps a birth date
    // after the day from giving a negative age.
    int years = to.year() - from.year();
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day()))
        --years;
    return QString::number(std::max(0, years));
}

// NULL and blank read as true, as the header's department flags require. Otherwise the value is
// read as a number: "0" gives false, "1" gives true, and text that is not a number converts to 0
// and so gives false.
bool flag(const db::RowSet &rs, const QString &column)
{
    const QVariant v = rs.value(column);
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toInt() != 0;
}

} // namespace

QString PatientMasterInfo::CompleteName() const
{
    // Nothing is trimmed, so an empty middle name leaves a trailing space.
    return LastName + QStringLiteral(", ") + FirstName + QStringLiteral(" ") + MiddleName;
}

clsPatientSearch::clsPatientSearch(components::ComponentEnv &env) : m_env(env), m_class(*this) {}

bool clsPatientSearch::InitConnection(QString &mtsServerName, db::Database &connection)
{
    // The server name is accepted for the interface only; the caller's connection is used as
    // given.
    Q_UNUSED(mtsServerName);
    m_db = &connection;
    try {
        // WHERE 1 = 0 matches no rows, so this only checks that the master table can be reached
        // through the connection. On failure the pointer is cleared, so connection() throws rather
        // than use it.
        m_db->scalar(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMaster WHERE 1 = 0"));
    } catch (const db::DbError &) {
        m_db = nullptr;
        return false;
    }
    return true;
}

// Every query goes through here; any method that reaches the database before a successful
// InitConnection raises db::DbError instead.
db::Database &clsPatientSearch::connection()
{
    if (!m_db)
        throw db::DbError(QStringLiteral("The patient search has no connection."));
    return *m_db;
}

namespace {

// The master's columns (named P_...) with its address, birthplace, nationality, religion and
// family, from the tables joined by kPatientJoins on the master M.
const QString kPatientColumns = QStringLiteral(
    "M.HospNum AS P_HospNum, M.LastName AS P_LastName, M.FirstName AS P_FirstName, M.MiddleName AS P_MiddleName, "
    "M.Sex AS P_Sex, M.CivilStatus AS P_CivilStatus, M.BirthDate AS P_BirthDate, M.BloodType AS P_BloodType, "
    "M.CardNumber AS P_CardNumber, M.HouseStreet AS P_HouseStreet, M.Barangay AS P_Barangay, M.ZipCode AS P_ZipCode, "
    "COALESCE(PA.Town, '') AS P_Town, COALESCE(PA.Province, '') AS P_Province, "
    "COALESCE(M2.Birthplace, '') AS P_Birthplace, COALESCE(M2.Nationalityid, '') AS P_NationalityID, "
    "COALESCE(PN.Nationality, '') AS P_Nationality, COALESCE(M2.Religionid, '') AS P_ReligionID, "
    "COALESCE(PR.Religion, '') AS P_Religion, COALESCE(M2.Spouse, '') AS P_Spouse, "
    "COALESCE(M2.Father, '') AS P_Father, COALESCE(M2.Mother, '') AS P_Mother");
// Every join is LEFT, so a master with no address, second-master, nationality or religion row
// still yields one row; the COALESCEs in kPatientColumns turn those gaps into "".
const QString kPatientJoins = QStringLiteral(
    " LEFT JOIN BUILD_FILE..tbCoAddress PA ON PA.ZipCode = M.ZipCode "
    "LEFT JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = M.HospNum "
    "LEFT JOIN BUILD_FILE..tbCoNationality PN ON PN.NationalityID = M2.Nationalityid "
    "LEFT JOIN BUILD_FILE..tbCoReligion PR ON PR.ReligionID = M2.Religionid");
// The account of the master's latest admission or visit, as "account|company" (NULL: none).
const QString kLatestAccount = QStringLiteral(
    "(SELECT L.AccountNum || '|' || COALESCE(C.Company, '') FROM ("
    "SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbPatient WHERE HospNum = M.HospNum "
    "UNION ALL SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbOutPatient WHERE HospNum = M.HospNum) L "
    "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = L.AccountNum ORDER BY L.AdmDate DESC LIMIT 1) "
    "AS P_LatestAccount");

// A doctor's columns (named <alias>_...), joined by doctorJoin.
QString doctorColumns(const QString &alias)
{
    // For alias "D1" this gives D1_ID, D1_Last, D1_First and D1_Middle, the names doctorFrom
    // builds from the same alias.
    return QStringLiteral("%1.DoctorID AS %1_ID, %1.LastName AS %1_Last, %1.FirstName AS %1_First, "
                          "%1.MiddleName AS %1_Middle")
        .arg(alias);
}
QString doctorJoin(const QString &alias, const QString &code)
{
    return QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2").arg(alias, code);
}

// The visit's columns, its room, company, history and department flags, and its doctors D1,
// D2, D3 (out-patient visits) or D1, D2, DA (admissions), from the visit V and visitJoins.
QString visitColumns(bool outPatient)
{
    // Both branches give the same column names, so visitFrom reads either one. Out-patient visits
    // have no room, so constants stand in, and their Okey flags are NULL, which flag() reads as
    // true. Admissions give '' for Doctor3 and Diagnosis1; out-patient visits give '' for
    // AdmDoctor and the admission-only history.
    const QString columns = outPatient
        ? QStringLiteral("V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, V.BillingDate, 'OPD' AS RoomID, "
                         "'A' AS RoomClassID, '' AS RoomRate, '' AS StationID, V.AccountNum, "
                         "COALESCE(C.Company, '') AS Company, V.DoctorID1 AS Doctor1, COALESCE(V.DoctorID2, '') AS Doctor2, "
                         "COALESCE(V.DoctorID3, '') AS Doctor3, '' AS AdmDoctor, V.Age, "
                         "COALESCE(H.ChiefComplaints, '') AS ChiefComplaints, COALESCE(H.HowAdmittedID, '') AS HowAdmittedID, "
                         "COALESCE(HA.Description, '') AS HowAdmitted, COALESCE(H.Diagnosis1, '') AS Diagnosis1, "
                         "'' AS AdmittingDiagnosis, '' AS AdmittingImpression, '' AS FinalDiagnosis, '' AS Procedures, "
                         "NULL AS Height, NULL AS Weight, "
                         "NULL AS OkeyLab, NULL AS OkeyXray, NULL AS OkeyUltra, NULL AS OkeyPH, NULL AS OkeyCS, "
                         "NULL AS OkeyCT, NULL AS OkeyPT, NULL AS OkeyHS, NULL AS OkeyRTS, NULL AS OkeyNU, NULL AS OkeyAU")
        : QStringLiteral("V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, V.BillingDate, V.RoomID, "
                         "COALESCE(R.RoomClassID, '') AS RoomClassID, COALESCE(R.RoomRate, '') AS RoomRate, "
                         "COALESCE(R.StationID, '') AS StationID, V.AccountNum, "
                         "COALESCE(C.Company, '') AS Company, V.AttendingDr1 AS Doctor1, V.AttendingDr2 AS Doctor2, "
                         "'' AS Doctor3, V.AdmittingDr AS AdmDoctor, V.Age, "
                         "COALESCE(H.ChiefComplaints, '') AS ChiefComplaints, COALESCE(H.HowAdmittedID, '') AS HowAdmittedID, "
                         "COALESCE(HA.Description, '') AS HowAdmitted, '' AS Diagnosis1, "
                         "COALESCE(H.AdmittingDiagnosis, '') AS AdmittingDiagnosis, "
                         "COALESCE(H.AdmittingImpression, '') AS AdmittingImpression, "
                         "COALESCE(H.FinalDiagnosis, '') AS FinalDiagnosis, COALESCE(H.Procedures, '') AS Procedures, "
                         "H.Height, H.Weight, "
                         "F.OkeyLab, F.OkeyXray, F.OkeyUltra, F.OkeyPH, F.OkeyCS, F.OkeyCT, F.OkeyPT, F.OkeyHS, "
                         "F.OkeyRTS, F.OkeyNU, F.OkeyAU");
    // The third doctor alias must match the third doctorJoin in visitJoins: D3 for out-patient
    // visits, DA for admissions.
    return columns + QStringLiteral(", ") + doctorColumns(QStringLiteral("D1")) + QStringLiteral(", ") +
           doctorColumns(QStringLiteral("D2")) + QStringLiteral(", ") +
           doctorColumns(outPatient ? QStringLiteral("D3") : QStringLiteral("DA"));
}
QString visitTable(bool outPatient)
{
    return outPatient ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
}
QString visitJoins(bool outPatient)
{
    // The aliases C, H, HA, R and F joined here are the ones visitColumns selects from. They are
    // all LEFT joins, so a visit missing any of them still returns its row.
    return outPatient
        ? QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                         "LEFT JOIN PATIENT_DATA..tbOutpatientHistory H ON H.IDNum = V.IDNum "
                         "LEFT JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = H.HowAdmittedID") +
              doctorJoin(QStringLiteral("D1"), QStringLiteral("V.DoctorID1")) +
              doctorJoin(QStringLiteral("D2"), QStringLiteral("V.DoctorID2")) +
              doctorJoin(QStringLiteral("D3"), QStringLiteral("V.DoctorID3"))
        : QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = V.RoomID "
                         "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                         "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = V.IDNum "
                         "LEFT JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = H.HowAdmittedID "
                         "LEFT JOIN PATIENT_DATA..tbPatient2 F ON F.IDNum = V.IDNum") +
              doctorJoin(QStringLiteral("D1"), QStringLiteral("V.AttendingDr1")) +
              doctorJoin(QStringLiteral("D2"), QStringLiteral("V.AttendingDr2")) +
              doctorJoin(QStringLiteral("DA"), QStringLiteral("V.AdmittingDr"));
}

// The master read by kPatientColumns; false when the row had no master.
bool patientFrom(const db::RowSet &rs, PatientMasterInfo &p)
{
    // P_HospNum is NULL when the LEFT JOIN to the master found nothing, which happens in loadVisit
    // and ValidatePatientAndAdmission.
    if (rs.isNull(QStringLiteral("P_HospNum")))
        return false;
    // Resetting first means no field from an earlier patient survives in a reused output struct.
    p = PatientMasterInfo();
    p.HospNum = rs.text(QStringLiteral("P_HospNum"));
    p.LastName = rs.text(QStringLiteral("P_LastName"));
    p.FirstName = rs.text(QStringLiteral("P_FirstName"));
    p.MiddleName = rs.text(QStringLiteral("P_MiddleName"));
    p.Sex = rs.text(QStringLiteral("P_Sex"));
    p.CivilStatus = db::civilStatusName(rs.text(QStringLiteral("P_CivilStatus")));
    p.BloodType = rs.text(QStringLiteral("P_BloodType"));
    p.CardNumber = rs.text(QStringLiteral("P_CardNumber"));
    p.BirthDate = dateOf(rs, QStringLiteral("P_BirthDate"));
    p.Address.HouseStreet = rs.text(QStringLiteral("P_HouseStreet"));
    p.Address.Barangay = rs.text(QStringLiteral("P_Barangay"));
    p.Address.ZipCode = rs.text(QStringLiteral("P_ZipCode"));
    p.Address.Town = rs.text(QStringLiteral("P_Town"));
    p.Address.Province = rs.text(QStringLiteral("P_Province"));
    p.Address.CompleteAddress =
        join({p.Address.HouseStreet, p.Address.Barangay, p.Address.Town, p.Address.Province}, QStringLiteral(", "));
    p.BirthPlace = rs.text(QStringLiteral("P_Birthplace"));
    p.Nationality = {rs.text(QStringLiteral("P_NationalityID")), rs.text(QStringLiteral("P_Nationality"))};
    p.Religion = {rs.text(QStringLiteral("P_ReligionID")), rs.text(QStringLiteral("P_Religion"))};
    p.Spouse.SpouseName = rs.text(QStringLiteral("P_Spouse"));
    p.Father.FatherName = rs.text(QStringLiteral("P_Father"));
    p.Mother.MotherName = rs.text(QStringLiteral("P_Mother"));
    // The master's account is the one of the patient's latest admission or visit.
    if (rs.has(QStringLiteral("P_LatestAccount"))) {
        const QString account = rs.text(QStringLiteral("P_LatestAccount"));
        const qsizetype bar = account.indexOf(QLatin1Char('|'));
        p.Account.AccountNumber = bar < 0 ? account : account.left(bar);
        p.Account.Company = bar < 0 ? QString() : account.mid(bar + 1);
    }
    // A null day means the age is counted to today. setVisitPatient later recounts it to the
    // visit's date.
    p.Age = ageOn(p.BirthDate, QDateTime());
    return true;
}

Doctor doctorFrom(const db::RowSet &rs, const QString &code, const QString &alias)
{
    Doctor d;
    d.Code = code;
    // The name is filled only when the visit holds a code and the doctor join matched; otherwise
    // the code is kept and CompleteName stays empty.
    if (!code.isEmpty() && !rs.isNull(alias + QStringLiteral("_ID")))
        d.CompleteName = rs.text(alias + QStringLiteral("_Last")) + QStringLiteral(", ") +
                         rs.text(alias + QStringLiteral("_First")) + QStringLiteral(" ") +
                         rs.text(alias + QStringLiteral("_Middle"));
    return d;
}

// The visit read by visitColumns; false when the row had no visit.
bool visitFrom(const db::RowSet &rs, bool outPatient, Visit &v)
{
    // IDNum is NULL only when the LEFT JOIN to the visit found nothing; that is the
    // admission-not-found case of ValidatePatientAndAdmission.
    if (rs.isNull(QStringLiteral("IDNum")))
        return false;
    v = Visit();
    v.IDNumber = rs.text(QStringLiteral("IDNum"));
    v.HospitalNumber = rs.text(QStringLiteral("HospNum"));
    v.AdmissionDate = dateOf(rs, QStringLiteral("AdmDate"));
    v.DischargeDate = dateOf(rs, QStringLiteral("DcrDate"));
    v.BillingDate = dateOf(rs, QStringLiteral("BillingDate"));
    v.Room.RoomID = rs.text(QStringLiteral("RoomID"));
    v.Room.RoomClassID = rs.text(QStringLiteral("RoomClassID"));
    v.Room.RoomRate = rs.text(QStringLiteral("RoomRate"));
    v.Room.STATION.StationID = rs.text(QStringLiteral("StationID"));
    // No station description is read, so the station ID is repeated as its description.
    v.Room.STATION.Description = v.Room.STATION.StationID;
    v.Account.AccountNumber = rs.text(QStringLiteral("AccountNum"));
    v.Account.Company = rs.text(QStringLiteral("Company"));
    v.Age = rs.text(QStringLiteral("Age"));
    v.History.AdmittingDiagnosis = rs.text(QStringLiteral("AdmittingDiagnosis"));
    v.History.ChiefComplaint = rs.text(QStringLiteral("ChiefComplaints"));
    v.History.AdmittingImpression = rs.text(QStringLiteral("AdmittingImpression"));
    v.History.FinalDiagnosis = rs.text(QStringLiteral("FinalDiagnosis"));
    v.History.Procedures = rs.text(QStringLiteral("Procedures"));
    v.History.Height = rs.text(QStringLiteral("Height"));
    v.History.Weight = rs.text(QStringLiteral("Weight"));
    v.HowAdmitted = {rs.text(QStringLiteral("HowAdmittedID")), rs.text(QStringLiteral("HowAdmitted"))};
    // For out-patient visits the history read into the admission fields is moved into OPDHistory,
    // then the admission fields are cleared so they stay empty for this kind.
    if (outPatient) {
        v.OPDHistory.ChiefComplaint = v.History.ChiefComplaint;
        v.OPDHistory.HowAdmitted = v.HowAdmitted;
        v.OPDHistory.Diagnosis1.Description = rs.text(QStringLiteral("Diagnosis1"));
        v.History = {};
        v.HowAdmitted = {};
    }
    v.OkeyLab = flag(rs, QStringLiteral("OkeyLab"));
    v.OkeyXray = flag(rs, QStringLiteral("OkeyXray"));
    v.OkeyUltra = flag(rs, QStringLiteral("OkeyUltra"));
    v.OkeyPH = flag(rs, QStringLiteral("OkeyPH"));
    v.OkeyCS = flag(rs, QStringLiteral("OkeyCS"));
    v.OkeyCT = flag(rs, QStringLiteral("OkeyCT"));
    v.OkeyPT = flag(rs, QStringLiteral("OkeyPT"));
    v.OkeyHS = flag(rs, QStringLiteral("OkeyHS"));
    v.OkeyRTS = flag(rs, QStringLiteral("OkeyRTS"));
    v.OkeyNU = flag(rs, QStringLiteral("OkeyNU"));
    v.OkeyAU = flag(rs, QStringLiteral("OkeyAU"));
    v.AttendingDoctor1 = doctorFrom(rs, rs.text(QStringLiteral("Doctor1")), QStringLiteral("D1"));
    v.AttendingDoctor2 = doctorFrom(rs, rs.text(QStringLiteral("Doctor2")), QStringLiteral("D2"));
    // Out-patient visits have no admitting doctor; their three doctors go to Doctor1, Doctor2 and
    // Doctor3 below, and the first two are also kept as the attending doctors.
    v.AdmittingDoctor = outPatient ? Doctor() : doctorFrom(rs, rs.text(QStringLiteral("AdmDoctor")), QStringLiteral("DA"));
    if (outPatient) {
        v.Doctor1 = v.AttendingDoctor1;
        v.Doctor2 = v.AttendingDoctor2;
        v.Doctor3 = doctorFrom(rs, rs.text(QStringLiteral("Doctor3")), QStringLiteral("D3"));
    }
    return true;
}

// The visit's patient: its own account and its age on the visit's date.
void setVisitPatient(Visit &v, const PatientMasterInfo *patient)
{
    // The visit's own account replaces the master's latest one, and the age is counted to the
    // admission date. Without a patient, v.Patient keeps its default.
    if (patient) {
        v.Patient = *patient;
        v.Patient.Account = v.Account;
        v.Patient.Age = ageOn(v.Patient.BirthDate, v.AdmissionDate);
    }
    // The age stored on the visit wins; only a blank one falls back to the patient's computed age,
    // or to "" when there is no patient.
    if (v.Age.trimmed().isEmpty())
        v.Age = v.Patient.Age;
}

} // namespace

bool clsPatientSearch::loadPatient(const QString &hospNum, PatientMasterInfo &out)
{
    // The function-local static is built once, on the first call, and reused afterwards.
    static const QString sql = QStringLiteral("SELECT ") + kPatientColumns + QStringLiteral(", ") + kLatestAccount +
                               QStringLiteral(" FROM PATIENT_DATA..tbMaster M") + kPatientJoins +
                               QStringLiteral(" WHERE M.HospNum = ?");
    db::RowSet rs = connection().query(sql, {hospNum});
    // False both when no row came back and when the row had no master.
    return rs.next() && patientFrom(rs, out);
}

bool clsPatientSearch::ValidatePatient(const QString &hospNum)
{
    PatientMasterInfo p;
    if (!loadPatient(hospNum, p))
        return false;
    // m_patient changes only on success; a failed lookup leaves the previous patient in place.
    m_patient = p;
    return true;
}

bool clsPatientSearch::loadVisit(const QString &idNum, bool outPatient, Visit &out)
{
    // One statement: the visit with its doctors and its patient.
    const auto text = [](bool outPatient) {
        return QStringLiteral("SELECT ") + visitColumns(outPatient) + QStringLiteral(", ") + kPatientColumns +
               QStringLiteral(" FROM ") + visitTable(outPatient) + QStringLiteral(" V") + visitJoins(outPatient) +
               QStringLiteral(" LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum") + kPatientJoins +
               QStringLiteral(" WHERE V.IDNum = ?");
    };
    // One cached statement for each kind, built on first use.
    static const QString admission = text(false), outPatientVisit = text(true);
    db::RowSet rs = connection().query(outPatient ? outPatientVisit : admission, {idNum});
    Visit v;
    if (!rs.next() || !visitFrom(rs, outPatient, v))
        return false;
    PatientMasterInfo patient;
    // The patient comes from the same row; when the master join found nothing, the visit keeps a
    // default patient.
    setVisitPatient(v, patientFrom(rs, patient) ? &patient : nullptr);
    // out is written only on success, so RefreshAdmission and Refresh keep their old visit when
    // the re-read fails.
    out = v;
    return true;
}

bool clsPatientSearch::ValidateAdmission(const QString &idNum)
{
    Visit v;
    if (!loadVisit(idNum, false, v))
        return false;
    m_admission = v;
    // The number is kept so that RefreshAdmission and DischargePatient can re-read this admission.
    m_admissionId = idNum;
    return true;
}

clsPatientSearch::Validated clsPatientSearch::ValidatePatientAndAdmission(const QString &hospNum, const QString &idNum)
{
    // One statement reads the patient, the admission with its doctors and, when the admission
    // is the patient's, the admission's patient too.
    static const QString sql =
        QStringLiteral("SELECT ") + visitColumns(false) + QStringLiteral(", ") + kPatientColumns + QStringLiteral(", ") +
        kLatestAccount + QStringLiteral(" FROM (SELECT 1 AS One) X LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ?") +
        kPatientJoins + QStringLiteral(" LEFT JOIN PATIENT_DATA..tbPatient V ON V.IDNum = ?") + visitJoins(false);
    // The one-row derived table X makes the statement return exactly one row even when neither the
    // master nor the admission exists, so each one's presence is read from its NULL key columns.
    // The parameters bind in the order of the placeholders: hospital number first, then admission
    // number.
    db::RowSet rs = connection().query(sql, {hospNum, idNum});
    PatientMasterInfo patient;
    Visit v;
    Validated found;
    if (rs.next()) {
        found.patient = patientFrom(rs, patient);
        found.admission = visitFrom(rs, false, v);
    }
    // The first result is dropped before loadPatient below can run a second query on the same
    // connection.
    rs = db::RowSet();
    if (found.patient)
        m_patient = patient;
    if (found.admission) {
        // When the admission belongs to a different patient, that patient is read separately for
        // the visit, while m_patient stays the requested one.
        if (found.patient && v.HospitalNumber == patient.HospNum) {
            setVisitPatient(v, &patient);
        } else {
            PatientMasterInfo other;
            setVisitPatient(v, loadPatient(v.HospitalNumber, other) ? &other : nullptr);
        }
        m_admission = v;
        m_admissionId = idNum;
    }
    return found;
}

bool clsPatientSearch::RefreshAdmission()
{
    // False when no admission has been validated yet; on failure the cached admission is
    // unchanged.
    return !m_admissionId.isEmpty() && loadVisit(m_admissionId, false, m_admission);
}

bool OutPatientVisit::OpenOutPatient(const QString &hospNum, const QString &idNum)
{
    Visit v;
    // The visit must belong to the given patient; otherwise false, and the members keep their
    // previous visit.
    if (!m_owner.loadVisit(idNum, true, v) || v.HospitalNumber != hospNum)
        return false;
    m_visit = v;
    m_hospNum = hospNum;
    m_idNum = idNum;
    return true;
}

bool OutPatientVisit::LoadPatient(const QString &hospNum)
{
    PatientMasterInfo p;
    if (!m_owner.loadPatient(hospNum, p))
        return false;
    // As in setVisitPatient, the visit's account and its admission-date age replace the master's;
    // the visit's own Age field is left untouched.
    p.Account = m_visit.Account;
    p.Age = ageOn(p.BirthDate, m_visit.AdmissionDate);
    m_visit.Patient = p;
    return true;
}

// False until OpenOutPatient has succeeded, since the number is empty until then.
bool OutPatientVisit::Refresh() { return !m_idNum.isEmpty() && m_owner.loadVisit(m_idNum, true, m_visit); }

bool clsPatientSearch::DischargePatient(const QString &idNum, const QString &dischargeDateTime,
                                        const QString &resultCode, const QString &dispositionCode,
                                        const QString &userCode, const QString &room, const QString &doctorCode)
{
    // Cleared first, so DischargeError is empty after a call that records.
    m_dischargeError.clear();
    const QString id = idNum.trimmed();
    const QDateTime when = ui::fmt::parseDateTime(dischargeDateTime.trimmed());
    if (!when.isValid()) {
        m_dischargeError = QStringLiteral("Invalid discharge date: ") + dischargeDateTime;
        return false;
    }
    db::Database &d = connection();
    // The existence check, the discharge date and the discharge record are done inside one
    // transaction and only committed at the end. The early returns leave without calling commit.
    db::Transaction tx(d);
    // An admission, or else an out-patient visit of that number.
    QString table = QStringLiteral("PATIENT_DATA..tbPatient");
    // An invalid result means no row matched, so the number is then looked up among out-patient
    // visits. IFNULL turns a NULL discharge date into '', so '' means not yet discharged.
    QVariant discharged = d.scalar(QStringLiteral("SELECT IFNULL(DcrDate, '') FROM PATIENT_DATA..tbPatient "
                                                  "WHERE IDNum = ?"),
                                   {id});
    if (!discharged.isValid()) {
        table = QStringLiteral("PATIENT_DATA..tbOutPatient");
        discharged = d.scalar(QStringLiteral("SELECT IFNULL(DcrDate, '') FROM PATIENT_DATA..tbOutPatient "
                                             "WHERE IDNum = ?"),
                              {id});
    }
    if (!discharged.isValid()) {
        m_dischargeError = QStringLiteral("Admission ") + id + QStringLiteral(" does not exist.");
        return false;
    }
    if (!discharged.toString().isEmpty()) {
        m_dischargeError = QStringLiteral("Admission ") + id + QStringLiteral(" has already been discharged.");
        return false;
    }
    // The stored form is ISO, whichever input format parseDateTime accepted.
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The table name is one of the two above, never input.
    d.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET DcrDate = ? WHERE IDNum = ?"), {stamp, id});
    // Keyed on IDNum, so a second record for the same number replaces the first. The values below
    // follow the column list's order.
    static const QString upsert = db::dialect::upsert(
        QStringLiteral("PATIENT_DATA..tbPatientDischarge"),
        QStringLiteral("IDNum DcrDate ResultID DispositionID UserID RoomID DoctorID").split(QLatin1Char(' ')),
        {QStringLiteral("IDNum")});
    d.execute(upsert,
              {id, stamp, resultCode, dispositionCode, userCode, room.trimmed(), doctorCode});
    tx.commit();
    // Keeps the cached admission in step when the discharged number is the one held.
    if (id == m_admissionId)
        RefreshAdmission();
    return true;
}

bool clsPatientSearch::ValidateRoom(const QString &roomID)
{
    db::RowSet rs = connection().query(QStringLiteral("SELECT RoomID, IFNULL(RoomClassID, '') AS RoomClassID, "
                                                      "IFNULL(RoomRate, '') AS RoomRate, IFNULL(StationID, '') AS "
                                                      "StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"),
                                       {roomID.trimmed()});
    // An unknown room returns false and leaves Room() as it was.
    if (!rs.next())
        return false;
    m_room.RoomID = rs.text(QStringLiteral("RoomID"));
    m_room.RoomClassID = rs.text(QStringLiteral("RoomClassID"));
    m_room.RoomRate = rs.text(QStringLiteral("RoomRate"));
    m_room.STATION.StationID = rs.text(QStringLiteral("StationID"));
    m_room.STATION.Description = m_room.STATION.StationID;
    return true;
}

db::RowSet clsPatientClass::ExecuteCommand(const QString &procedure, const db::Params &args)
{
    // Runs the procedure on the owner's connection, so it throws the same way when InitConnection
    // has not succeeded.
    return m_owner.connection().call(procedure, args);
}

} // namespace Calvento

namespace components {
void registerCalvento(ComponentRegistry &r)
{
    // The factory is registered under the component's ProgId; each call creates a new search bound
    // to the given environment.
    r.add(QString::fromLatin1(Calvento::clsPatientSearch::ProgId),
          [](ComponentEnv &env) { return std::make_unique<Calvento::clsPatientSearch>(env); });
}
} // namespace components
