#include "components/Calvento/clsPatientSearch.h"

#include "ui/Formats.h"

#include <algorithm>

namespace Calvento {

namespace {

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
    int years = to.year() - from.year();
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day()))
        --years;
    return QString::number(std::max(0, years));
}

bool flag(const db::RowSet &rs, const QString &column)
{
    const QVariant v = rs.value(column);
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toInt() != 0;
}

} // namespace

QString PatientMasterInfo::CompleteName() const
{
    return LastName + QStringLiteral(", ") + FirstName + QStringLiteral(" ") + MiddleName;
}

clsPatientSearch::clsPatientSearch(components::ComponentEnv &env) : m_env(env), m_class(*this) {}

bool clsPatientSearch::InitConnection(QString &mtsServerName, db::Database &connection)
{
    Q_UNUSED(mtsServerName);
    m_db = &connection;
    try {
        m_db->scalar(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMaster WHERE 0"));
    } catch (const db::DbError &) {
        m_db = nullptr;
        return false;
    }
    return true;
}

db::Database &clsPatientSearch::connection()
{
    if (!m_db)
        throw db::DbError(QStringLiteral("The patient search has no connection."));
    return *m_db;
}

bool clsPatientSearch::loadPatient(const QString &hospNum, PatientMasterInfo &out)
{
    db::RowSet rs = connection().query(
        QStringLiteral("SELECT M.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, M.CivilStatus, M.BirthDate, "
                       "M.BloodType, M.CardNumber, M.HouseStreet, M.Barangay, M.ZipCode, "
                       "IFNULL(A.Town, '') AS Town, IFNULL(A.Province, '') AS Province, "
                       "IFNULL(M2.Birthplace, '') AS Birthplace, IFNULL(M2.Nationalityid, '') AS NationalityID, "
                       "IFNULL(N.Nationality, '') AS Nationality, IFNULL(M2.Religionid, '') AS ReligionID, "
                       "IFNULL(R.Religion, '') AS Religion, IFNULL(M2.Spouse, '') AS Spouse, "
                       "IFNULL(M2.Father, '') AS Father, IFNULL(M2.Mother, '') AS Mother "
                       "FROM PATIENT_DATA..tbMaster M LEFT JOIN BUILD_FILE..tbCoAddress A ON A.ZipCode = M.ZipCode "
                       "LEFT JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = M.HospNum "
                       "LEFT JOIN BUILD_FILE..tbCoNationality N ON N.NationalityID = M2.Nationalityid "
                       "LEFT JOIN BUILD_FILE..tbCoReligion R ON R.ReligionID = M2.Religionid "
                       "WHERE M.HospNum = ?"),
        {hospNum});
    if (!rs.next())
        return false;
    PatientMasterInfo p;
    p.HospNum = rs.text(QStringLiteral("HospNum"));
    p.LastName = rs.text(QStringLiteral("LastName"));
    p.FirstName = rs.text(QStringLiteral("FirstName"));
    p.MiddleName = rs.text(QStringLiteral("MiddleName"));
    p.Sex = rs.text(QStringLiteral("Sex"));
    p.CivilStatus = rs.text(QStringLiteral("CivilStatus"));
    p.BloodType = rs.text(QStringLiteral("BloodType"));
    p.CardNumber = rs.text(QStringLiteral("CardNumber"));
    p.BirthDate = dateOf(rs, QStringLiteral("BirthDate"));
    p.Address.HouseStreet = rs.text(QStringLiteral("HouseStreet"));
    p.Address.Barangay = rs.text(QStringLiteral("Barangay"));
    p.Address.ZipCode = rs.text(QStringLiteral("ZipCode"));
    p.Address.Town = rs.text(QStringLiteral("Town"));
    p.Address.Province = rs.text(QStringLiteral("Province"));
    p.Address.CompleteAddress =
        join({p.Address.HouseStreet, p.Address.Barangay, p.Address.Town, p.Address.Province}, QStringLiteral(", "));
    p.BirthPlace = rs.text(QStringLiteral("Birthplace"));
    p.Nationality = {rs.text(QStringLiteral("NationalityID")), rs.text(QStringLiteral("Nationality"))};
    p.Religion = {rs.text(QStringLiteral("ReligionID")), rs.text(QStringLiteral("Religion"))};
    p.Spouse.SpouseName = rs.text(QStringLiteral("Spouse"));
    p.Father.FatherName = rs.text(QStringLiteral("Father"));
    p.Mother.MotherName = rs.text(QStringLiteral("Mother"));

    // The master's account is the one of the patient's latest admission or visit.
    db::RowSet acc = connection().query(
        QStringLiteral("SELECT V.AccountNum, IFNULL(C.Company, '') AS Company FROM ("
                       "SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbPatient WHERE HospNum = ? "
                       "UNION ALL SELECT AccountNum, AdmDate FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?) V "
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                       "ORDER BY V.AdmDate DESC LIMIT 1"),
        {hospNum, hospNum});
    if (acc.next()) {
        p.Account.AccountNumber = acc.text(QStringLiteral("AccountNum"));
        p.Account.Company = acc.text(QStringLiteral("Company"));
    }
    p.Age = ageOn(p.BirthDate, QDateTime());
    out = p;
    return true;
}

bool clsPatientSearch::ValidatePatient(const QString &hospNum)
{
    PatientMasterInfo p;
    if (!loadPatient(hospNum, p))
        return false;
    m_patient = p;
    return true;
}

bool clsPatientSearch::loadVisit(const QString &idNum, bool outPatient, Visit &out)
{
    const QString sql = outPatient
        ? QStringLiteral("SELECT V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, V.BillingDate, 'OPD' AS RoomID, "
                         "'A' AS RoomClassID, '' AS RoomRate, '' AS StationID, V.AccountNum, "
                         "IFNULL(C.Company, '') AS Company, V.DoctorID1 AS Doctor1, IFNULL(V.DoctorID2, '') AS Doctor2, "
                         "IFNULL(V.DoctorID3, '') AS Doctor3, '' AS AdmDoctor, V.Age, "
                         "IFNULL(H.ChiefComplaints, '') AS ChiefComplaints, IFNULL(H.HowAdmittedID, '') AS HowAdmittedID, "
                         "IFNULL(HA.Description, '') AS HowAdmitted, IFNULL(H.Diagnosis1, '') AS Diagnosis1, "
                         "'' AS AdmittingDiagnosis, '' AS AdmittingImpression, '' AS FinalDiagnosis, '' AS Procedures, "
                         "NULL AS Height, NULL AS Weight, "
                         "NULL AS OkeyLab, NULL AS OkeyXray, NULL AS OkeyUltra, NULL AS OkeyPH, NULL AS OkeyCS, "
                         "NULL AS OkeyCT, NULL AS OkeyPT, NULL AS OkeyHS, NULL AS OkeyRTS, NULL AS OkeyNU "
                         "FROM PATIENT_DATA..tbOutPatient V "
                         "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                         "LEFT JOIN PATIENT_DATA..tbOutpatientHistory H ON H.IDNum = V.IDNum "
                         "LEFT JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = H.HowAdmittedID "
                         "WHERE V.IDNum = ?")
        : QStringLiteral("SELECT V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, V.BillingDate, V.RoomID, "
                         "IFNULL(R.RoomClassID, '') AS RoomClassID, IFNULL(R.RoomRate, '') AS RoomRate, "
                         "IFNULL(R.StationID, '') AS StationID, V.AccountNum, "
                         "IFNULL(C.Company, '') AS Company, V.AttendingDr1 AS Doctor1, V.AttendingDr2 AS Doctor2, "
                         "'' AS Doctor3, V.AdmittingDr AS AdmDoctor, V.Age, "
                         "IFNULL(H.ChiefComplaints, '') AS ChiefComplaints, IFNULL(H.HowAdmittedID, '') AS HowAdmittedID, "
                         "IFNULL(HA.Description, '') AS HowAdmitted, '' AS Diagnosis1, "
                         "IFNULL(H.AdmittingDiagnosis, '') AS AdmittingDiagnosis, "
                         "IFNULL(H.AdmittingImpression, '') AS AdmittingImpression, "
                         "IFNULL(H.FinalDiagnosis, '') AS FinalDiagnosis, IFNULL(H.Procedures, '') AS Procedures, "
                         "H.Height, H.Weight, "
                         "F.OkeyLab, F.OkeyXray, F.OkeyUltra, F.OkeyPH, F.OkeyCS, F.OkeyCT, F.OkeyPT, F.OkeyHS, "
                         "F.OkeyRTS, F.OkeyNU "
                         "FROM PATIENT_DATA..tbPatient V LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = V.RoomID "
                         "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum "
                         "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = V.IDNum "
                         "LEFT JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = H.HowAdmittedID "
                         "LEFT JOIN PATIENT_DATA..tbPatient2 F ON F.IDNum = V.IDNum "
                         "WHERE V.IDNum = ?");
    db::RowSet rs = connection().query(sql, {idNum});
    if (!rs.next())
        return false;
    Visit v;
    v.IDNumber = rs.text(QStringLiteral("IDNum"));
    v.HospitalNumber = rs.text(QStringLiteral("HospNum"));
    v.AdmissionDate = dateOf(rs, QStringLiteral("AdmDate"));
    v.DischargeDate = dateOf(rs, QStringLiteral("DcrDate"));
    v.BillingDate = dateOf(rs, QStringLiteral("BillingDate"));
    v.Room.RoomID = rs.text(QStringLiteral("RoomID"));
    v.Room.RoomClassID = rs.text(QStringLiteral("RoomClassID"));
    v.Room.RoomRate = rs.text(QStringLiteral("RoomRate"));
    v.Room.STATION.StationID = rs.text(QStringLiteral("StationID"));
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
    const QString d1 = rs.text(QStringLiteral("Doctor1"));
    const QString d2 = rs.text(QStringLiteral("Doctor2"));
    const QString d3 = rs.text(QStringLiteral("Doctor3"));
    const QString da = rs.text(QStringLiteral("AdmDoctor"));
    auto doctor = [this](const QString &code) {
        Doctor d;
        d.Code = code;
        if (code.isEmpty())
            return d;
        db::RowSet r = connection().query(QStringLiteral("SELECT LastName, FirstName, MiddleName "
                                                         "FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
                                          {code});
        if (r.next())
            d.CompleteName = r.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
                             r.text(QStringLiteral("FirstName")) + QStringLiteral(" ") +
                             r.text(QStringLiteral("MiddleName"));
        return d;
    };
    v.AttendingDoctor1 = doctor(d1);
    v.AttendingDoctor2 = doctor(d2);
    v.AdmittingDoctor = doctor(da);
    if (outPatient) {
        v.Doctor1 = v.AttendingDoctor1;
        v.Doctor2 = v.AttendingDoctor2;
        v.Doctor3 = doctor(d3);
    }
    if (loadPatient(v.HospitalNumber, v.Patient)) {
        // The visit's patient carries the visit's own account and the age on the visit's date.
        v.Patient.Account = v.Account;
        v.Patient.Age = ageOn(v.Patient.BirthDate, v.AdmissionDate);
    }
    if (v.Age.trimmed().isEmpty())
        v.Age = v.Patient.Age;
    out = v;
    return true;
}

bool clsPatientSearch::ValidateAdmission(const QString &idNum)
{
    Visit v;
    if (!loadVisit(idNum, false, v))
        return false;
    m_admission = v;
    m_admissionId = idNum;
    return true;
}

bool clsPatientSearch::RefreshAdmission()
{
    return !m_admissionId.isEmpty() && loadVisit(m_admissionId, false, m_admission);
}

bool OutPatientVisit::OpenOutPatient(const QString &hospNum, const QString &idNum)
{
    Visit v;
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
    p.Account = m_visit.Account;
    p.Age = ageOn(p.BirthDate, m_visit.AdmissionDate);
    m_visit.Patient = p;
    return true;
}

bool OutPatientVisit::Refresh() { return !m_idNum.isEmpty() && m_owner.loadVisit(m_idNum, true, m_visit); }

bool clsPatientSearch::DischargePatient(const QString &idNum, const QString &dischargeDateTime,
                                        const QString &resultCode, const QString &dispositionCode,
                                        const QString &userCode, const QString &room, const QString &doctorCode)
{
    m_dischargeError.clear();
    const QString id = idNum.trimmed();
    const QDateTime when = ui::fmt::parseDateTime(dischargeDateTime.trimmed());
    if (!when.isValid()) {
        m_dischargeError = QStringLiteral("Invalid discharge date: ") + dischargeDateTime;
        return false;
    }
    db::Database &d = connection();
    db::Transaction tx(d);
    // An admission, or else an out-patient visit of that number.
    QString table = QStringLiteral("PATIENT_DATA..tbPatient");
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
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The table name is one of the two above, never input.
    d.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET DcrDate = ? WHERE IDNum = ?"), {stamp, id});
    d.execute(QStringLiteral("INSERT OR REPLACE INTO PATIENT_DATA..tbPatientDischarge (IDNum, DcrDate, ResultID, "
                             "DispositionID, UserID, RoomID, DoctorID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {id, stamp, resultCode, dispositionCode, userCode, room.trimmed(), doctorCode});
    tx.commit();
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
    return m_owner.connection().call(procedure, args);
}

} // namespace Calvento

namespace components {
void registerCalvento(ComponentRegistry &r)
{
    r.add(QString::fromLatin1(Calvento::clsPatientSearch::ProgId),
          [](ComponentEnv &env) { return std::make_unique<Calvento::clsPatientSearch>(env); });
}
} // namespace components
