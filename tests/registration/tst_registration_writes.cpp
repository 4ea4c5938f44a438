// The registration save without its dialog: every column it writes, on every road, read back;
// the birth date and department number refusals; names and codes stored trimmed.

#include "db/Database.h"
#include "registration/RegistrationSave.h"
#include "shell/PatientLookups.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;
using registration::RegistrationEntry;
using registration::RegistrationResult;
using Outcome = RegistrationResult::Outcome;

namespace {

// The save compares number fields with this marker: wherever a hospital, admission, department or
// account field holds it, the save takes a fresh number instead of keeping the field's value.
const QString kMarker = shell::autoNumberMarker();

// Every box filled with a value of its own, names and codes with blanks around them.
RegistrationEntry typedEntry()
{
    // Typed as the registration boxes would hold it: birth date as month/day/year, and blanks
    // around names and codes so the stored rows can show they were trimmed.
    RegistrationEntry e;
    e.lastName = "  DELA PAZ ";
    e.firstName = " MARIO";
    e.middleName = "CRUZ ";
    e.sex = "M";
    e.birthDate = "05/10/1972";
    e.age = "54";
    e.civilStatus = 2;
    e.houseStreet = "12 MABINI ST.";
    e.barangay = "SAN ROQUE";
    e.zipCode = " 1000 ";
    e.mobile = "09171234567";
    e.telephone = "5551234";
    e.email = "mario@example.com";
    e.occupation = "DRIVER";
    e.birthPlace = "MANILA";
    e.nationalityId = " FIL";
    e.religionId = "RC ";
    e.spouse = " ANA SANTOS";
    e.spouseEmployer = "ACME CORP.";
    e.father = "PEDRO DELA PAZ ";
    e.mother = " MARIA CRUZ";
    e.contactName = " JOSE DELA PAZ ";
    e.contactRelation = "BROTHER";
    e.contactAddress = "QUEZON CITY";
    e.contactNumber = "5559876";
    e.doctorId = "1001 ";
    e.chiefComplaint = "CHEST PAIN";
    return e;
}

// Expected tbMaster row in masterRow's column order, trimmed, with the typed birth date stored
// year-first; the civil status part is replaced per case before comparing.
const QString kMasterRow = "DELA PAZ|MARIO|CRUZ|12 MABINI ST.|SAN ROQUE|1000|1972-05-10|54|2|09171234567|5551234|"
                           "mario@example.com|M|DRIVER";
// Expected tbMaster2 row in master2Row's column order, every value trimmed, e.g. " ANA SANTOS"
// stored as "ANA SANTOS".
const QString kMaster2Row = "MANILA|FIL|RC|ANA SANTOS|ACME CORP.|JOSE DELA PAZ|BROTHER|QUEZON CITY|5559876|"
                            "PEDRO DELA PAZ|MARIA CRUZ";

// The named columns of the first matching row, joined by "|" (NULL as ""); "" when no row.
QString row(db::Database &d, const QString &columns, const QString &from, const QVariantList &params)
{
    // Builds one string expression: for "A, B" the result is "IFNULL(A, '') || '|' || IFNULL(B,
    // '')", with the separator added only after the first column.
    QString joined;
    for (const QString &c : columns.split(','))
        joined += QStringLiteral("%1IFNULL(%2, '')").arg(joined.isEmpty() ? "" : " || '|' || ", c.trimmed());
    // The from text carries its own WHERE clause, so params bind to its question marks in order.
    return d.scalar("SELECT " + joined + " FROM " + from + " LIMIT 1", params).toString();
}

QString masterRow(db::Database &d, const QString &hospNum)
{
    return row(d, "LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, Age, CivilStatus, "
                  "Cellnum, Telnum, Email, Sex, Occupation",
               "PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum});
}

QString master2Row(db::Database &d, const QString &hospNum)
{
    return row(d, "Birthplace, Nationalityid, Religionid, Spouse, SpouseEmpName, ContactName, ContactRelation, "
                  "ContactAddress, ContactTelnum, Father, Mother",
               "PATIENT_DATA..tbMaster2 WHERE HospNum = ?", {hospNum});
}

QString visitRow(db::Database &d, const QString &idNum)
{
    // Numbers ending in 'B' are the outpatient numbers the save hands out (see the "%1B" check
    // below), read from tbOutPatient with doctor and admission date; any other number is read from
    // tbPatient.
    return idNum.endsWith('B')
               ? row(d, "HospNum, AccountNum, Userid, isCorvane, DoctorID1, AdmDate",
                     "PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum})
               : row(d, "HospNum, AccountNum, Userid, isCorvane", "PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum});
}

QString caseRow(db::Database &d, const QString &idNum)
{
    // Reads only the active 'X' case, which the test below expects to be exactly one per visit.
    return row(d, "CorvaneNum, HospNum, AccountNum, DoctorID, PatientType, RecordStatus, RegisteredBy",
               "CLINICAL_AREA..tbKVPatient WHERE IDNum = ? AND RecordStatus = 'X'", {idNum});
}

int count(db::Database &d, const QString &table) { return d.scalar("SELECT COUNT(*) FROM " + table).toInt(); }

// Everything a save may change, to show that a refused save changed nothing.
QString snapshot(db::Database &d)
{
    // Produces five row counts and the last-number pair, e.g. "n/n/n/n/n/opd|hosp", so any insert
    // or number bump shows up as a difference.
    QStringList parts;
    for (const char *t : {"PATIENT_DATA..tbMaster", "PATIENT_DATA..tbMaster2", "PATIENT_DATA..tbOutPatient",
                          "PATIENT_DATA..tbOutpatientHistory", "CLINICAL_AREA..tbKVPatient"})
        parts << QString::number(count(d, t));
    parts << row(d, "opdID, HospNum", "PATIENT_DATA..tbAdmLastNumber", {});
    return parts.join('/');
}

} // namespace

class TestRegistrationWrites : public QObject {
    Q_OBJECT
private slots:
    // Each road writes every column from its own box. In the expected rows {H}, {I} and {K}
    // stand for the hospital, admission and department numbers the save used, {V} for the visit
    // row and {R} for the registration's user as they were before the save.
    void everyColumnFromItsBox_data()
    {
        // "*" is swapped for the hospital number of the given admission once a fixture exists.
        QTest::addColumn<QString>("hospNum"); // "*": the admission's patient
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("kvNum");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("patientType");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("kvCase");
        // The marker in hospNum, idNum, kvNum and account asks for new numbers; with a new patient
        // the account becomes the new hospital number, hence "{H}|{H}".
        const QString m = kMarker;
        QTest::newRow("new patient") << m << m << m << m << "O" << false
                                     << "{H}|{H}|ADMIN|1|1001|2026-12-14 10:00:00.000" << "CHEST PAIN"
                                     << "{K}|{H}|{H}|1001|O|X|ADMIN";
        // The blank after the plan code must be trimmed, so C001 is expected.
        QTest::newRow("new patient, company plan") << m << m << m << "C001 " << "O" << false
                                                   << "{H}|C001|ADMIN|1|1001|2026-12-14 10:00:00.000" << "CHEST PAIN"
                                                   << "{K}|{H}|C001|1001|O|X|ADMIN";
        QTest::newRow("patient on file, new visit") << "000102" << m << m << "000102" << "O" << false
                                                    << "000102|000102|ADMIN|1|1001|2026-12-14 10:00:00.000"
                                                    << "CHEST PAIN"
                                                    << "{K}|000102|000102|1001|O|X|ADMIN";
        // "{V}" expects the admission's tbPatient row to be what it was before the save.
        QTest::newRow("admission from the patient list") << "*" << "2026-001202" << m << "C001" << "I" << false << "{V}"
                                                         << "CHEST PAIN" << "{K}|{H}|C001|1001|I|X|ADMIN";
        // An edit that keeps department number 1002 keeps its original RegisteredBy ({R}) rather
        // than taking the saving user.
        QTest::newRow("edit of an admission") << "*" << "2026-001203" << "1002" << "C001" << "I" << true
                                              << "{H}|C001|ADMIN|1" << "CHEST PAIN" << "1002|{H}|C001|1001|I|X|{R}";
        // With no department number to keep, the edit opens a new case registered by the saving
        // user.
        QTest::newRow("edit of an admission without registration") << "*" << "2026-001204" << m << "C001" << "I" << true
                                                                   << "{H}|C001|ADMIN|1" << "CHEST PAIN" << "{K}|{H}|C001|1001|I|X|ADMIN";
    }
    void everyColumnFromItsBox()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, kvNum);
        QFETCH(QString, account);
        QFETCH(QString, patientType);
        QFETCH(bool, edit);
        QFETCH(QString, visit);
        QFETCH(QString, history);
        QFETCH(QString, kvCase);
        // Each case runs twice on a fresh fixture, the second time without the patient's tbMaster2
        // row; after the first pass hospNum holds the resolved number, not "*".
        for (bool withoutSecondRecord : {false, true}) {
            Fixture f;
            db::Database &d = f.db();
            // Counters read before saving, to derive the numbers a new patient or visit should
            // get.
            const qint64 lastHosp = d.scalar("SELECT HospNum FROM PATIENT_DATA..tbAdmLastNumber").toLongLong();
            const qint64 lastOpd = d.scalar("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber").toLongLong();
            if (hospNum == "*")
                hospNum = shell::GetHospNum(*f.app, idNum);
            // A patient on file without a second master record keeps the typed details too.
            if (withoutSecondRecord)
                d.execute("DELETE FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?", {hospNum});
            // Taken before the save because {V} and {R} must match the earlier state.
            const QString visitBefore = visitRow(d, idNum);
            const QString userBefore = row(d, "RegisteredBy", "CLINICAL_AREA..tbKVPatient WHERE IDNum = ?", {idNum});

            RegistrationEntry e = typedEntry();
            e.hospNum = hospNum;
            e.idNum = idNum;
            e.kvNum = kvNum;
            e.accountId = account;
            e.patientType = patientType;
            e.edit = edit;
            // A patient on file keeps a civil status stored as the name of the status saved.
            const QString civilBefore =
                d.scalar("SELECT CivilStatus FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum}).toString();
            // A status stored as "married" in any case is expected to stay as stored; otherwise,
            // including a new patient with no row, the typed 2 is expected.
            const QString civilSaved = civilBefore.toUpper() == "MARRIED" ? civilBefore : "2";
            const RegistrationResult r = registration::saveRegistration(*f.app, e);
            QCOMPARE(r.outcome, Outcome::Saved);

            const bool newPatient = hospNum == kMarker, newVisit = idNum == kMarker;
            // A new hospital number is the counter plus one, zero-padded to six digits: 41 gives
            // "000042"; a new visit gets the counter plus one with 'B', 500 giving "501B".
            QCOMPARE(r.hospNum, newPatient ? QString("%1").arg(lastHosp + 1, 6, 10, QChar('0')) : hospNum);
            QCOMPARE(r.idNum, newVisit ? QString("%1B").arg(lastOpd + 1) : idNum);
            // Each counter advances only when its kind of number was handed out.
            QCOMPARE(d.scalar("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber").toLongLong(), lastOpd + (newVisit ? 1 : 0));
            QCOMPARE(d.scalar("SELECT HospNum FROM PATIENT_DATA..tbAdmLastNumber").toLongLong(),
                     lastHosp + (newPatient ? 1 : 0));
            // Fills the placeholders described above with the numbers the save returned and the
            // rows captured before it.
            const auto expand = [&](QString s) {
                return s.replace("{H}", r.hospNum).replace("{I}", r.idNum).replace("{K}", r.kvNum)
                    .replace("{V}", visitBefore).replace("{R}", userBefore);
            };
            QCOMPARE(masterRow(d, r.hospNum), QString(kMasterRow).replace("|54|2|", "|54|" + civilSaved + "|"));
            QCOMPARE(master2Row(d, r.hospNum), kMaster2Row);
            QCOMPARE(visitRow(d, r.idNum), expand(visit));
            // The admitting diagnosis lands in the visit's history on every road.
            QCOMPARE(row(d, "ChiefComplaints",
                         patientType == "I" ? "PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"
                                            : "PATIENT_DATA..tbOutpatientHistory WHERE IDNum = ?",
                         {r.idNum}),
                     history);
            QCOMPARE(caseRow(d, r.idNum), expand(kvCase));
            // An edit must not leave a second active case behind.
            QCOMPARE(d.scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKVPatient WHERE IDNum = ? AND RecordStatus = 'X'",
                              {r.idNum})
                         .toInt(),
                     1);
        }
    }

    // The next department number is the largest in use plus one, whatever the status.
    void departmentNumberIsTheLargestPlusOne()
    {
        Fixture f;
        // Moving the existing case to 30000 with status 'R' makes it the largest number while no
        // longer active, so 30001 proves inactive cases still count.
        f.db().execute("UPDATE CLINICAL_AREA..tbKVPatient SET CorvaneNum = '30000', RecordStatus = 'R' "
                       "WHERE IDNum = '2026-001203'");
        RegistrationEntry e = typedEntry();
        // All four fields get the marker, so this is a brand-new patient, visit and case.
        e.hospNum = e.idNum = e.kvNum = e.accountId = kMarker;
        e.patientType = "O";
        QCOMPARE(registration::saveRegistration(*f.app, e).kvNum, QString("30001"));
    }

    // A birth date that is no calendar date or lies after today is refused and nothing is saved.
    void birthDates_data()
    {
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no 30th of February") << "02/30/2026" << "Invalid date. 02/30/2026 in Birth Date is not a valid date.";
        QTest::newRow("no 13th month") << "13/45/1990" << "Invalid date. 13/45/1990 in Birth Date is not a valid date.";
        QTest::newRow("all zeros") << "00/00/0000" << "Invalid date. 00/00/0000 in Birth Date is not a valid date.";
        // The refusal quotes the typed text with its trailing blanks dropped.
        QTest::newRow("partly typed") << "05/1 /    " << "Invalid date. 05/1 / in Birth Date is not a valid date.";
        QTest::newRow("far future") << "12/31/2999" << "Birthdate must not be greater than date today.";
        QTest::newRow("tomorrow") << "12/15/2026" << "Birthdate must not be greater than date today.";
        // The fixture's own date must be accepted, as must a real leap day.
        QTest::newRow("today") << "12/14/2026" << "";
        QTest::newRow("leap day") << "02/29/2024" << "";
    }
    void birthDates()
    {
        QFETCH(QString, birthDate);
        QFETCH(QString, refusal);
        Fixture f;
        // The refusal text is checked directly against the fixture's date, then the same date goes
        // through a full save.
        QCOMPARE(registration::birthDateRefusal(birthDate, f.now.date()), refusal);
        const QString before = snapshot(f.db());
        RegistrationEntry e = typedEntry();
        e.hospNum = e.idNum = e.kvNum = e.accountId = kMarker;
        e.patientType = "O";
        e.birthDate = birthDate;
        const RegistrationResult r = registration::saveRegistration(*f.app, e);
        // A refused save must leave every counted table and both counters exactly as before.
        QCOMPARE(r.outcome, refusal.isEmpty() ? Outcome::Saved : Outcome::BadBirthDate);
        if (!refusal.isEmpty())
            QCOMPARE(snapshot(f.db()), before);
    }

    // A department number kept from the box must be a number, and only an edit keeps one.
    void keptDepartmentNumberMustBeANumber_data()
    {
        QTest::addColumn<QString>("kvNum");
        QTest::addColumn<bool>("edit");
        // A non-numeric number is refused even on an edit; a numeric one is refused when the save
        // is not an edit.
        QTest::newRow("not a number") << "12A" << true;
        QTest::newRow("kept without an edit") << "1002" << false;
    }
    void keptDepartmentNumberMustBeANumber()
    {
        QFETCH(QString, kvNum);
        QFETCH(bool, edit);
        Fixture f;
        const QString before = snapshot(f.db());
        RegistrationEntry e = typedEntry();
        // An existing admission, so only the department number decides the outcome.
        e.hospNum = shell::GetHospNum(*f.app, "2026-001203");
        e.idNum = "2026-001203";
        e.kvNum = kvNum;
        e.accountId = "C001";
        e.patientType = "I";
        e.edit = edit;
        QCOMPARE(registration::saveRegistration(*f.app, e).outcome, Outcome::BadDepartmentNumber);
        QCOMPARE(snapshot(f.db()), before);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestRegistrationWrites)

#include "tst_registration_writes.moc"
