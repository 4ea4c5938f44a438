/*
 * Builds the demo database inside one transaction. seedDemo first writes the hospital row and
 * settings, the users with hashed passwords, the code tables and the patients. It then calls each
 * seedDemo* function of the other demo files in a fixed order, calls moveDemoDays, and commits.
 * Later seeders update rows made earlier: the admissions, visits and patient masters from
 * seedPatients are changed in place by the chart seeders, so the calls must stay in this order.
 * createDemoDatabaseIfAbsent is the entry point; it runs seedDemo through Database::create only
 * when the file has no content yet.
 */
#include "db/demo/DemoData.h"

#include "db/Database.h"
#include "db/Passwords.h"
#include "db/Settings.h"

#include <QFileInfo>

namespace db {

namespace {

// Writes one TBHOSPITALINFO row. The first five columns are bound and the other eighteen are
// literal 0/1 values in the SQL text, matched to the column list by position, so adding or moving
// a column means editing both lists. As written, the laboratory is the only department with direct
// charging on: IsLBDirectCharging is 1, while the XR, US, CT and HS flags are 0.
void seedHospital(Database &d)
{
    d.execute(QStringLiteral(
        "INSERT INTO PATIENT_DATA..TBHOSPITALINFO (Company, Address1, PhoneNum, MTSServerName, clientname, Bygeneric, "
        "IsNursePrint, IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, IsCTDirectCharging, "
        "IsHSDirectCharging, IsShowAmount, IsPrintChargeSlip, IsAllowSupervisorCodeForCancellationOfCharges, "
        "IsAllowClinicalAssessmentWithoutValidation, IsAllowEntryOfReasonForCancellation, PSIOxygenComputationType, "
        "isstat, AllowZeroOnHand, IsCompanyPrice, HighAlert, IsAllowOPDShowLabSpecimen) "
        "VALUES (?, ?, ?, ?, ?, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0)"),
        {QStringLiteral("ST. CORVANE MEDICAL CENTER"), QStringLiteral("1200 Riverside Avenue, Marikina City"),
         QStringLiteral("(02) 8941-2200"), QStringLiteral("CORVANE-MTS"), QStringLiteral("SCMC")});
    d.execute(QStringLiteral("INSERT INTO STATION..tbNursing_Settings (ShowPrecautions, ValidateUnusedMedClearance, "
                             "NoRequestingAfterFinalNotice) VALUES (1, 0, 0)"));
    // Each pair becomes one tbNurseSetup row with status '1'. Several values are codes the other
    // seeders also use. KVHospitalMedsRev 'PH' and KVHospitalSuppliesRev 'CS' match the
    // InventoryType of the stock card rows in seedDemoCharging, and CorvaneMainRevenueID 'KV'
    // matches the RevenueID of the department's own request.
    const QList<QPair<QString, QString>> setup = {
        {QStringLiteral("CorvaneMainRevenueID"), QStringLiteral("KV")},
        {QStringLiteral("RegulatedDrugsClassID"), QStringLiteral("S2")},
        {QStringLiteral("KVRegularDrugsPostCharge"), QStringLiteral("1")},
        {QStringLiteral("KVByPassPersonalPostCharge"), QStringLiteral("0")},
        {QStringLiteral("KVPackageAdjustmentRev"), QStringLiteral("KA")},
        {QStringLiteral("KVEquipmentRev"), QStringLiteral("KE")},
        {QStringLiteral("KVConsignedMedicinesRev"), QStringLiteral("KM")},
        {QStringLiteral("KVConsignedSuppliesRev"), QStringLiteral("KS")},
        {QStringLiteral("KVNHIMedicinesRev"), QStringLiteral("NM")},
        {QStringLiteral("KVNHISuppliesRev"), QStringLiteral("NS")},
        {QStringLiteral("KVHospitalMedsRev"), QStringLiteral("PH")},
        {QStringLiteral("KVHospitalSuppliesRev"), QStringLiteral("CS")},
        {QStringLiteral("KVConsignedPackagesRevenueID"), QStringLiteral("KC")},
    };
    // Rows are inserted in list order, one statement per pair.
    for (const auto &[field, value] : setup)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                  {field, value});
}

// Each user gets three rows: the main password row, one department row, and one rights row. The
// stored Password is the hash of the scrambled text, never the plain text listed here. The text is
// scrambled with settings.scrambleKey and settings.scrambleSeed, and the result is hashed at
// settings.minimumPasswordHashCost.
void seedUsers(Database &d, const Settings &settings)
{
    // Every field is a plain C string converted with fromLatin1, so the text must stay within
    // Latin-1.
    struct User {
        const char *id, *last, *first, *middle, *initial, *password, *dept, *rights;
    };
    // The first two users take their id and password from kDemoAdmin and kDemoNurse rather than
    // from literals. Each rights string lists numbers, each one preceded by a '|'; for example,
    // the nurse's is "|1|2".
    const User users[] = {
        {kDemoAdmin.id, "SANTOS", "MARIA", "REYES", "MRS", kDemoAdmin.password, "KV",
         "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22"},
        {kDemoNurse.id, "DELA CRUZ", "JUAN", "PEREZ", "JPD", kDemoNurse.password, "KV", "|1|2"},
        {"SUP01", "VILLANUEVA", "ROSARIO", "LIM", "RLV", "super", "KV", "|1|2|3|9|22"},
        {"LAB01", "GARCIA", "PEDRO", "SY", "PSG", "lab", "LB", "|1"},
    };
    for (const User &u : users) {
        // Hashing runs once per user at the configured cost, so a higher minimum cost makes
        // seeding slower in proportion to the number of users.
        const QString hash = hashPassword(Scramble(settings.scrambleKey, QString::fromLatin1(u.password),
                                                   settings.scrambleSeed),
                                          settings.minimumPasswordHashCost);
        d.execute(QStringLiteral("INSERT INTO PASSWORD..tbpasswordmain (EmployeeID, LastName, FirstName, MiddleName, "
                                 "Initial, Password, OriginalDepartment, Active) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                  {QString::fromLatin1(u.id), QString::fromLatin1(u.last), QString::fromLatin1(u.first),
                   QString::fromLatin1(u.middle), QString::fromLatin1(u.initial), hash, QString::fromLatin1(u.dept)});
        // Each user gets exactly one department row, and it holds the same code as
        // OriginalDepartment.
        d.execute(QStringLiteral("INSERT INTO PASSWORD..tbpassworddepartment (EmployeeID, DepartmentCode) VALUES (?, ?)"),
                  {QString::fromLatin1(u.id), QString::fromLatin1(u.dept)});
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
                  {QString::fromLatin1(u.id), QString::fromLatin1(u.rights)});
    }
}

// The doctor IDs 1001 to 1005 are the ones that the admissions, the visits and the chart seeders
// bind as attending, admitting and second doctors. An empty S2Number is stored as an empty string,
// not as NULL.
void seedCodes(Database &d)
{
    const char *doctors[][6] = {
        {"1001", "REYES", "ANTONIO", "CRUZ", "CARDIOLOGY", "S2-11223"},
        {"1002", "TAN", "GRACE", "LIM", "CARDIOLOGY", ""},
        {"1003", "MENDOZA", "CARLOS", "DIAZ", "INTERNAL MEDICINE", "S2-44556"},
        {"1004", "NAVARRO", "ELENA", "SORIANO", "ANESTHESIOLOGY", ""},
        {"1005", "OCAMPO", "RAMON", "BAUTISTA", "CARDIOTHORACIC SURGERY", "S2-77889"},
    };
    for (const auto &r : doctors)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
                                 "Specialty, S2Number, Status) VALUES (?, ?, ?, ?, ?, ?, 'A')"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3]), QString::fromLatin1(r[4]), QString::fromLatin1(r[5])});
    // Defines room classes A to H. Each room below must name one of these in RoomClassID.
    const char *classes[][2] = {{"A", "WARD"}, {"B", "SEMI-PRIVATE"}, {"C", "PRIVATE"}, {"D", "SUITE"},
                                {"E", "ICU"},  {"F", "SPECIAL"},      {"G", "ISOLATION"}, {"H", "EXECUTIVE"}};
    for (const auto &r : classes)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoomClass (RoomClassID, Description) VALUES (?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
    // RoomRate is bound as a string such as "1500.00", not as a number. StationID values such as
    // "2F" are the station codes that other seeders use, for example the ward's request in
    // seedDemoCharging.
    const char *rooms[][4] = {{"W101", "A", "1500.00", "2F"}, {"W102", "A", "1500.00", "2F"},
                              {"S201", "B", "2800.00", "3F"}, {"P301", "C", "4500.00", "4F"},
                              {"P302", "C", "4500.00", "4F"}, {"X401", "D", "8000.00", "5F"},
                              {"ICU1", "E", "9500.00", "ICU"}, {"CCU2", "E", "9500.00", "CCU"}};
    for (const auto &r : rooms)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                                 "VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3])});
    // The company AccountNum values C001 to C003 are used as the account of some admissions and
    // visits. The others use the patient's own HospNum as AccountNum.
    const char *companies[][2] = {{"C001", "PHILAM LIFE HEALTHCARE"}, {"C002", "MAXICARE HEALTHCARE CORP."},
                                  {"C003", "MERALCO EMPLOYEES PLAN"}};
    for (const auto &r : companies)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES (?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
    // ZipCode is the key that the patients' zip column refers to. Each patient's zip here is one
    // of these four towns.
    const char *towns[][3] = {{"1800", "MARIKINA CITY", "METRO MANILA"}, {"1100", "QUEZON CITY", "METRO MANILA"},
                              {"1870", "ANTIPOLO CITY", "RIZAL"}, {"1600", "PASIG CITY", "METRO MANILA"}};
    for (const auto &r : towns)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
}

void seedPatients(Database &d)
{
    // HospNum, last, first, middle, sex, birth date, street, barangay, zip, civil status, blood type
    const char *patients[][11] = {
        {"000101", "AQUINO", "BENIGNO", "SIMEON", "M", "1950-02-08", "12 Sampaguita St.", "Concepcion Uno", "1800", "MARRIED", "O+"},
        {"000102", "BAUTISTA", "LORNA", "DIAZ", "F", "1962-07-19", "45 Molave St.", "Sto. Nino", "1800", "WIDOWED", "A+"},
        {"000103", "CASTILLO", "ERNESTO", "GOMEZ", "M", "1958-11-30", "7 Kamagong Rd.", "Project 4", "1100", "MARRIED", "B+"},
        {"000104", "DIZON", "TERESITA", "LOPEZ", "F", "1970-04-02", "88 Narra Ave.", "San Roque", "1870", "SINGLE", "AB+"},
        {"000105", "ESPIRITU", "ROGELIO", "MANALO", "M", "1945-12-25", "3 Ilang-Ilang St.", "Kapitolyo", "1600", "MARRIED", "O-"},
        {"000106", "FERNANDEZ", "CORAZON", "NATIVIDAD", "F", "1955-09-14", "21 Dama de Noche", "Malanday", "1800", "MARRIED", "A-"},
        {"000107", "GONZALES", "MANUEL", "OLIVEROS", "M", "1967-01-11", "9 Acacia Lane", "Cubao", "1100", "SINGLE", "B-"},
        {"000108", "HERNANDEZ", "ROSALINDA", "PASCUAL", "F", "1949-06-06", "102 Mabini St.", "Dela Paz", "1870", "WIDOWED", "O+"},
        {"000109", "O'BRIEN", "PATRICK", "QUINTO", "M", "1961-03-17", "5 Rizal Ave.", "Ugong", "1600", "MARRIED", "A+"},
        {"000110", "JACINTO", "AMELIA", "RAMOS", "F", "1975-08-21", "66 Luna St.", "Parang", "1800", "MARRIED", "AB-"},
    };
    // Each patient writes a tbMaster row and a tbMaster2 row. CardNumber is "CARD-" followed by
    // HospNum, for example "CARD-000101". SeniorCitizen compares the birth date string with a
    // fixed cutoff string. This works because yyyy-MM-dd strings sort in date order: 000103 sorts
    // before the cutoff and gets 1, while 000102 does not and gets 0.
    for (const auto &p : patients) {
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                                 "BirthDate, HouseStreet, Barangay, ZipCode, CivilStatus, BloodType, CardNumber, "
                                 "SeniorCitizen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), QString::fromLatin1(p[2]),
                   QString::fromLatin1(p[3]), QString::fromLatin1(p[4]), QString::fromLatin1(p[5]),
                   QString::fromLatin1(p[6]), QString::fromLatin1(p[7]), QString::fromLatin1(p[8]),
                   QString::fromLatin1(p[9]), QString::fromLatin1(p[10]),
                   QStringLiteral("CARD-") + QString::fromLatin1(p[0]),
                   QString::fromLatin1(p[5]) < QLatin1String("1961-12-14") ? 1 : 0});
        // Philhealth is "0" only for a HospNum ending in '2'. Among 000101 to 000110 that is only
        // 000102, because 000110 ends in '0'. The literal 'FIL' and 'RC' values match the
        // nationality and religion codes from seedChartCodes. The family columns are left for
        // seedFamilies to fill in.
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Birthplace, Nationalityid, Religionid, "
                                 "ContactName, ContactRelation, Philhealth) VALUES (?, 'MANILA', 'FIL', 'RC', '', '', ?)"),
                  {QString::fromLatin1(p[0]), QString::fromLatin1(p[0]).endsWith(QLatin1Char('2')) ? QStringLiteral("0")
                                                                                                   : QStringLiteral("1")});
    }
    // In-patient admissions: IDNum, HospNum, admitted, discharged, billed, room, account, doctor, KV charge flag
    const char *admissions[][9] = {
        {"2026-001201", "000101", "2026-12-08 09:15:00", "", "", "P301", "000101", "1001", "1"},
        {"2026-001202", "000102", "2026-12-09 14:40:00", "", "", "W101", "C001", "1002", "1"},
        {"2026-001203", "000103", "2026-12-10 07:05:00", "", "", "ICU1", "000103", "1001", "0"},
        {"2026-001204", "000104", "2026-12-11 22:30:00", "", "", "S201", "C002", "1003", "1"},
        {"2026-001205", "000105", "2026-12-01 10:00:00", "2026-12-12 15:00:00", "2026-12-12 16:00:00", "X401", "000105", "1005", "1"},
        {"2026-001206", "000106", "2026-12-12 11:20:00", "", "", "CCU2", "C003", "1001", "1"},
    };
    for (const auto &a : admissions) {
        // orNull turns an empty cell into NULL, so only 2026-001205 gets a DcrDate and a
        // BillingDate. By contrast, the run helper in the chart seeder stores "" as an empty
        // string and uses nullptr for NULL.
        auto orNull = [](const char *s) { return *s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
        // a[7] is bound twice, so the attending doctor is also recorded as the admitting doctor.
        // seedAdmissions later overwrites AdmittingDr with the values in its own list.
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, "
                                 "RoomID, AccountNum, AttendingDr1, AdmittingDr, AdmissionType, Age) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'REGULAR', '')"),
                  {QString::fromLatin1(a[0]), QString::fromLatin1(a[1]), QString::fromLatin1(a[2]), orNull(a[3]),
                   orNull(a[4]), QString::fromLatin1(a[5]), QString::fromLatin1(a[6]), QString::fromLatin1(a[7]),
                   QString::fromLatin1(a[7])});
        // OkeyKV is a[8] converted with toInt, so "0" gives 0 for 2026-001203 and every other
        // admission gets 1. Membership starts as 'NHI' for all six. seedAdmissions then replaces
        // it, setting it to NULL for 2026-001203.
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyKV, transplantID, dialysisID, "
                                 "Membership) VALUES (?, ?, '0', '0', 'NHI')"),
                  {QString::fromLatin1(a[0]), QString::fromLatin1(a[8]).toInt()});
    }
    // Out-patient visits: IDNum, HospNum, visit date, account, doctor, OPD class
    const char *visits[][6] = {
        {"2871B", "000107", "2026-12-14 08:10:00", "000107", "1002", "A"},
        {"2872B", "000108", "2026-12-14 08:45:00", "C001", "1001", "B"},
        {"2873B", "000109", "2026-12-13 16:30:00", "000109", "1003", "A"},
        {"2874B", "000110", "2026-12-14 09:05:00", "C002", "1002", "C"},
    };
    // Visits get no discharge date column at all. DoctorID2 and DoctorID3 and the visit histories
    // are added later by seedVisits.
    for (const auto &v : visits)
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, "
                                 "DoctorID1, OPDClass) VALUES (?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::fromLatin1(v[2]),
                   QString::fromLatin1(v[3]), QString::fromLatin1(v[4]), QString::fromLatin1(v[5])});
}

} // namespace

// The order matters wherever two seeders touch the same row. seedPatients must run before
// seedDemoChart, whose updates otherwise match nothing. seedDemoChart must run before
// seedDemoChartTabs, because both write the tbPatientHistory row of 2026-001204.
// seedDemoControlPanel, with the confirmed pacemaker in OR 1, runs before seedDemoChartTabs, whose
// rows are the operations besides it.
void seedDemo(Database &d, const Settings &settings)
{
    // All of the seeders below write inside this single transaction, which is committed only after
    // the day shift.
    Transaction tx(d);
    seedHospital(d);
    seedUsers(d, settings);
    seedCodes(d);
    seedPatients(d);
    seedDemoLookups(d);
    seedDemoPrices(d);
    seedSignin(d);
    seedDemoChart(d);
    seedDemoControlPanel(d);
    seedDemoWorklist(d);
    seedDemoReports(d);
    seedDemoClinicalSummary(d);
    seedDemoDischarge(d);
    seedDemoRegistration(d);
    seedDemoChartTabs(d);
    seedDemoNotes(d);
    seedDemoAdmissionRequests(d);
    seedDemoInterpretations(d);
    seedDemoRequests(d);
    seedDemoCharging(d);
    seedDemoResults(d);
    seedDemoRadiologyResults(d);
    seedDemoDepartmentResults(d);
    seedDemoReceivables(d);
    seedDemoAssessments(d);
    seedDemoLabResults(d);
    seedDemoHeartResults(d);
    seedDemoPharmacy(d);
    seedDemoTranscriptions(d);
    seedDemoFreeRequests(d);
    seedDemoCentralSupply(d);
    seedDemoChargeRevoke(d);
    seedDemoChargePanels(d);
    seedDemoRequestStatus(d);
    seedDemoClinicalAssessments(d);
    seedDemoIncomingRequests(d);
    seedDemoReprintLists(d);
    seedDemoPostedExams(d);
    // The offset is the number of days from demoDay() to the server's current date, narrowed from
    // qint64 to int. It is positive when the server date is later, and zero when the two dates are
    // the same day. The call runs after every seeder, so the rows written by each one exist when
    // the shift is applied.
    moveDemoDays(d, int(demoDay().daysTo(d.serverNow().date())));
    tx.commit();
}

// QFileInfo reports size 0 for a missing file, so a missing file and an empty file are both
// treated as absent.
void createDemoDatabaseIfAbsent(const QString &path, const Settings &settings)
{
    // An empty file counts as absent; several starting at once fill it once.
    if (QFileInfo(path).size() > 0)
        return;
    // The lambda captures settings by reference and passes it on to seedDemo, which hands it to
    // seedUsers for the password scrambling and hashing.
    Database::create(path, [&settings](Database &d) { seedDemo(d, settings); });
}

} // namespace db
