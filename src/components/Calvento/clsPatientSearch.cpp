#include "components/Calvento/clsPatientSearch.h"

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
                       "IFNULL(A.Town, '') AS Town, IFNULL(A.Province, '') AS Province "
                       "FROM PATIENT_DATA..tbMaster M LEFT JOIN BUILD_FILE..tbCoAddress A ON A.ZipCode = M.ZipCode "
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
                         "'A' AS RoomClassID, '' AS RoomRate, V.AccountNum, IFNULL(C.Company, '') AS Company, "
                         "V.DoctorID1 AS Doctor1, '' AS Doctor2, '' AS AdmDoctor, V.Age "
                         "FROM PATIENT_DATA..tbOutPatient V "
                         "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum WHERE V.IDNum = ?")
        : QStringLiteral("SELECT V.IDNum, V.HospNum, V.AdmDate, V.DcrDate, V.BillingDate, V.RoomID, "
                         "IFNULL(R.RoomClassID, '') AS RoomClassID, IFNULL(R.RoomRate, '') AS RoomRate, V.AccountNum, "
                         "IFNULL(C.Company, '') AS Company, V.AttendingDr1 AS Doctor1, V.AttendingDr2 AS Doctor2, "
                         "V.AdmittingDr AS AdmDoctor, V.Age "
                         "FROM PATIENT_DATA..tbPatient V LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = V.RoomID "
                         "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum WHERE V.IDNum = ?");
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
    v.Account.AccountNumber = rs.text(QStringLiteral("AccountNum"));
    v.Account.Company = rs.text(QStringLiteral("Company"));
    v.Age = rs.text(QStringLiteral("Age"));
    const QString d1 = rs.text(QStringLiteral("Doctor1"));
    const QString d2 = rs.text(QStringLiteral("Doctor2"));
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
    loadPatient(v.HospitalNumber, v.Patient);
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

bool OutPatientVisit::Refresh() { return !m_idNum.isEmpty() && m_owner.loadVisit(m_idNum, true, m_visit); }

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
