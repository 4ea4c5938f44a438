/*
 * Validates and saves a department registration. saveRegistration refuses a bad department number
 * or birth date first, then opens a transaction, refuses a patient already active, and draws the
 * department, hospital and visit numbers whose boxes hold the marker. Writer writes the two
 * patient master tables; the visit, its history and the department registration are written
 * directly. Writer keeps references to the database and the entry, so it lives only within one
 * save. The commit comes after the last write.
 */
#include "registration/RegistrationSave.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/CivilStatus.h"
#include "db/Counter.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/Formats.h"

namespace registration {

namespace {

using Outcome = RegistrationResult::Outcome;

// The trimmed text must match MM/dd/yyyy exactly, e.g. "02/03/2001" is 3 Feb 2001. Anything else
// gives an invalid QDate.
QDate parseShownDate(const QString &text) { return QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy")); }

bool isNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// The writes of one save, with the entry's values as they are stored.
class Writer {
public:
    // Holds references only; both the database and the entry must outlive the Writer.
    Writer(db::Database &d, const RegistrationEntry &e) : m_db(d), m_e(e) {}

    void master(const QString &hospNum, bool insert)
    {
        // A birth date that fails to parse is stored as NULL.
        const QDate born = parseShownDate(m_e.birthDate);
        // The list's position, unless the record already holds that status (by name or position).
        QString civilStatus = QString::number(m_e.civilStatus);
        // A new record stores the list position as a number. An update hands the stored value and
        // the position to civilStatusToStore.
        if (!insert)
            civilStatus = db::civilStatusToStore(
                m_db.scalar(QStringLiteral("SELECT CivilStatus FROM Patient_data..tbMaster WHERE Hospnum = ?"), {hospNum})
                    .toString(),
                m_e.civilStatus);
        // The order matches both column lists: the insert prepends the hospital number, and the
        // update appends it for its WHERE.
        const QVariantList values{m_e.lastName.trimmed(),   m_e.firstName.trimmed(),
                                  m_e.middleName.trimmed(), m_e.houseStreet,
                                  m_e.barangay,             m_e.zipCode.trimmed(),
                                  born.isValid() ? QVariant(born.toString(Qt::ISODate)) : QVariant(),
                                  m_e.age,                  civilStatus,
                                  m_e.mobile,               m_e.telephone,
                                  m_e.email,                m_e.sex,
                                  m_e.occupation};
        if (insert) {
            m_db.execute(QStringLiteral("INSERT INTO Patient_data..tbMaster (Hospnum, LastName, FirstName, MiddleName, HouseStreet, "
                                        "Barangay, ZipCode, BirthDate, Age, CivilStatus, Cellnum, Telnum, Email, Sex, Occupation) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{hospNum} + values);
        } else {
            m_db.execute(QStringLiteral("UPDATE Patient_data..tbMaster SET LastName = ?, FirstName = ?, MiddleName = ?, "
                                        "HouseStreet = ?, Barangay = ?, ZipCode = ?, BirthDate = ?, Age = ?, CivilStatus = ?, "
                                        "Cellnum = ?, Telnum = ?, Email = ?, Sex = ?, Occupation = ? WHERE Hospnum = ?"),
                         values + QVariantList{hospNum});
        }
    }

    void master2(const QString &hospNum, bool insert)
    {
        // These eleven values follow the column order of both the update and the insert below.
        const QVariantList values{m_e.birthPlace,      m_e.nationalityId.trimmed(), m_e.religionId.trimmed(),
                                  m_e.spouse.trimmed(), m_e.spouseEmployer,         m_e.contactName.trimmed(),
                                  m_e.contactRelation, m_e.contactAddress,          m_e.contactNumber,
                                  m_e.father.trimmed(), m_e.mother.trimmed()};
        // A patient on file without a second master record gets one, so the typed details are kept.
        if (!insert && m_db.execute(QStringLiteral("UPDATE Patient_data..tbMaster2 SET Birthplace = ?, "
                                                   "Nationalityid = ?, Religionid = ?, Spouse = ?, SpouseEmpName = ?, "
                                                   "ContactName = ?, ContactRelation = ?, ContactAddress = ?, "
                                                   "ContactTelnum = ?, Father = ?, Mother = ? WHERE Hospnum = ?"),
                                    values + QVariantList{hospNum}) > 0)
            return;
        // Runs for a new patient, and for an existing one whose update changed no row.
        m_db.execute(QStringLiteral("INSERT INTO Patient_data..tbMaster2 (Hospnum, Birthplace, Nationalityid, Religionid, Spouse, "
                                    "SpouseEmpName, ContactName, ContactRelation, ContactAddress, ContactTelnum, Father, Mother) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{hospNum} + values);
    }

private:
    db::Database &m_db;
    const RegistrationEntry &m_e;
};

} // namespace

QString birthDateRefusal(const QString &text, const QDate &today)
{
    const QDate born = parseShownDate(text);
    // An unparsable text gets the "not a valid date" message, since no upper date is passed.
    if (!born.isValid())
        return invalidBirthDate(text);
    // A birth date equal to today is accepted.
    if (born > today)
        return QStringLiteral("Birthdate must not be greater than date today.");
    return QString();
}

QString invalidBirthDate(const QString &text, const QDate &upper)
{
    const QDate born = parseShownDate(text);
    // The "later than" wording needs both dates valid and the birth date after `upper`.
    if (born.isValid() && upper.isValid() && born > upper)
        return QStringLiteral("Invalid date. The birth date %1 is later than %2 in Date.")
            .arg(text.trimmed(), ui::fmt::date(upper));
    return QStringLiteral("Invalid date. %1 in Birth Date is not a valid date.").arg(text.trimmed());
}

bool hasSimilarPatients(db::Database &d, const QString &lastName, const QString &firstName, int age)
{
    // True when the procedure returns any row.
    return d.call(QStringLiteral("PATIENT_DATA..sp_AOPD_SearchSimilarRecords"), {lastName, firstName, age}).next();
}

RegistrationResult saveRegistration(shell::AppState &app, const RegistrationEntry &e)
{
    RegistrationResult result;
    // Each box is compared with the marker untrimmed.
    const QString marker = shell::autoNumberMarker();
    const bool newPatient = e.hospNum == marker;
    const bool newVisit = e.idNum == marker;
    const bool newCase = e.kvNum == marker;
    // A department number kept from the box must be a number.
    if (!newCase && !(e.edit && isNumeric(e.kvNum))) {
        // Trace: a kept number "15" passes only on an edit. A new registration with a kept number
        // is refused even when it is numeric.
        result.outcome = Outcome::BadDepartmentNumber;
        return result;
    }
    db::Database &d = app.db();
    // The birth date is checked against the server's date, not the station clock.
    if (!birthDateRefusal(e.birthDate, d.serverNow().date()).isEmpty()) {
        result.outcome = Outcome::BadBirthDate;
        return result;
    }

    // Without a current user, an empty user code is written.
    const QString user = app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString();
    const QString doctor = e.doctorId.trimmed();
    const QString boxIdNum = e.idNum.trimmed();
    const bool accountIsMarker = e.accountId == marker;
    // The marker is kept as it is, while a typed account is trimmed.
    const QString accountBox = accountIsMarker ? e.accountId : e.accountId.trimmed();
    // Any patient type other than "I" is handled as an out-patient.
    const bool inPatient = e.patientType == QLatin1String("I");

    // One transaction: the numbers are drawn under its write lock, so no other station draws the
    // same ones, and every row lands or none does.
    db::Transaction tx(d);
    // This runs inside the transaction, so it sees registrations saved up to that moment. It is
    // skipped for edits and new patients.
    if (!e.edit && !newPatient && shell::IsKVPatientActive(app, e.hospNum.trimmed())) {
        result.outcome = Outcome::AlreadyRegistered;
        return result;
    }
    // The department number is drawn from the counter built on the largest CorvaneNum; a kept
    // number is only trimmed.
    result.kvNum = newCase ? QString::number(db::drawNumber(
                                 d, db::Counter::largest(QStringLiteral("Clinical_Area..tbKVPatient"),
                                                         QStringLiteral("CorvaneNum"))))
                           : e.kvNum.trimmed();
    if (newPatient) {
        try {
            // A missing row or blank "@HospNum" is thrown and caught below, so it becomes
            // NoHospitalNumber with the message as `failure`.
            db::RowSet rs = d.call(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"));
            if (!rs.next() || rs.text(QStringLiteral("@HospNum")).trimmed().isEmpty())
                throw db::DbError(QStringLiteral("No hospital number was returned."));
            result.hospNum = rs.text(QStringLiteral("@HospNum")).trimmed();
        } catch (const db::DbError &error) {
            result.outcome = Outcome::NoHospitalNumber;
            result.failure = error.text();
            result.hospNum.clear();
            return result;
        }
    } else {
        result.hospNum = e.hospNum.trimmed();
    }
    QString newOpd;
    if (newVisit) {
        try {
            // Only a missing counter is turned into NoVisitNumber; other database errors rise to
            // the caller.
            newOpd = QString::number(
                db::drawNumber(d, db::Counter::stored(QStringLiteral("Patient_data..tbAdmLastNumber"), QStringLiteral("opdID"))));
        } catch (const db::CounterMissing &) {
            result.outcome = Outcome::NoVisitNumber;
            return result;
        }
    }
    // A drawn visit number gets the suffix "B", e.g. 1234 becomes "1234B".
    result.idNum = newVisit ? newOpd + QLatin1Char('B') : boxIdNum;

    Writer write(d, e);
    // An edit updates the rows of the box's ID number; a new registration inserts a visit only
    // when one was drawn.
    if (e.edit) {
        write.master(result.hospNum, false);
        write.master2(result.hospNum, false);
        // The account number and acting user go on the admission or the visit row, by patient
        // type.
        d.execute(inPatient ? QStringLiteral("UPDATE Patient_data..tbPatient SET AccountNum = ?, Userid = ? "
                                             "WHERE IDNum = ?")
                            : QStringLiteral("UPDATE Patient_data..tbOutPatient SET AccountNum = ?, Userid = ? "
                                             "WHERE IDNum = ?"),
                  {accountBox, user, boxIdNum});
        d.execute(QStringLiteral("UPDATE Clinical_Area..tbKVPatient SET DoctorID = ? WHERE IDNum = ?"), {doctor, boxIdNum});
        // An in-patient's admission is only flagged. An out-patient's visit is flagged and also
        // gets the account and doctor.
        if (inPatient)
            d.execute(QStringLiteral("UPDATE Patient_data..tbPatient SET isCorvane = 1 WHERE IDNum = ?"), {boxIdNum});
        else
            d.execute(QStringLiteral("UPDATE Patient_data..tbOutPatient SET isCorvane = 1, AccountNum = ?, "
                                     "DoctorID1 = ? WHERE IDNum = ?"),
                      {accountBox, doctor, boxIdNum});
    } else {
        // The new visit row is inserted before the master writes; an existing visit is not touched
        // on this road.
        if (newVisit)
            d.execute(QStringLiteral("INSERT INTO Patient_data..tbOutPatient (HospNum, IDNum, AdmDate, AccountNum, "
                                     "Userid, isCorvane, DoctorID1) VALUES (?, ?, GETDATE(), ?, ?, 1, ?)"),
                      {result.hospNum, result.idNum, accountBox, user, doctor});
        write.master(result.hospNum, newPatient);
        write.master2(result.hospNum, newPatient);
        // A new patient with the account marker gets the hospital number as the visit's account
        // number, e.g. "000123" becomes AccountNum "000123".
        if (newPatient && accountIsMarker)
            d.execute(QStringLiteral("UPDATE Patient_data..tbOutPatient SET AccountNum = ? WHERE IDNum = ?"),
                      {result.hospNum, result.idNum});
    }
    // The admitting diagnosis box is the visit's chief complaints on every road: the history
    // record of an existing admission or visit is updated, a new visit's is created.
    const QString history = inPatient ? QStringLiteral("Patient_data..tbPatientHistory")
                                      : QStringLiteral("Patient_data..tbOutpatientHistory");
    // execute returns the changed row count; zero means there is no history row yet, so one is
    // inserted.
    if (d.execute(QStringLiteral("UPDATE %1 SET ChiefComplaints = ? WHERE IDNum = ?").arg(history),
                  {e.chiefComplaint, result.idNum}) == 0)
        d.execute(QStringLiteral("INSERT INTO %1 (IDNum, ChiefComplaints) VALUES (?, ?)").arg(history),
                  {result.idNum, e.chiefComplaint});
    // Status "X" is sent, and the account is the hospital number when the account box held the
    // marker; the eighth argument is an empty string.
    d.call(QStringLiteral("CLINICAL_AREA..KVSavetbKVPatient"),
           {result.hospNum, result.idNum, result.kvNum, QStringLiteral("X"), accountIsMarker ? result.hospNum : accountBox,
            doctor, e.patientType, QString(), user});
    // Nothing before this line commits, so the rows of one save are committed together here.
    tx.commit();
    return result;
}

} // namespace registration
