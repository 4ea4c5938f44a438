// Demo data behind the chart's patient header: diets, manners of admission, admitting
// diagnoses and impressions, second attending doctors, PHIC memberships, a laboratory account on
// cash basis and the family data of the patient profile. Reuses the demo patients.

#include "db/Database.h"
#include "db/demo/DemoData.h"

#include <initializer_list>

namespace db {

namespace {

// nullptr stores NULL.
void run(Database &d, const QString &sql, std::initializer_list<std::initializer_list<const char *>> rows)
{
    // Executes the same statement once per row. Each row must supply as many cells as the
    // statement has placeholders, in the same order. A nullptr cell binds a null QVariant (NULL),
    // while "" binds an empty string. For example, {"D03", nullptr, "2026-001203"} stores a NULL
    // Membership. An empty row list executes nothing.
    for (const auto &row : rows) {
        // Params is built fresh for each row, so no values carry over from one row into the next.
        Params params;
        for (const char *cell : row)
            params << (cell ? QVariant(QString::fromUtf8(cell)) : QVariant());
        d.execute(sql, params);
    }
}

// The IDs created here are used by the later updates. seedAdmissions sets diets D01 to D05, the
// history rows use the HowAdmittedID strings "1" to "4", and seedPatients' tbMaster2 rows already
// name 'FIL' and 'RC'.
void seedChartCodes(Database &d)
{
    run(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES (?, ?)"),
        {{"D01", "LOW SALT, LOW FAT DIET"},
         {"D02", "DIABETIC DIET 1800 KCAL"},
         {"D03", "NPO POST MIDNIGHT"},
         {"D04", "SOFT DIET"},
         {"D05", "CLEAR LIQUIDS"}});
    run(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoHowAdmitted (HowAdmittedID, Description) VALUES (?, ?)"),
        {{"1", "WALK-IN"}, {"2", "EMERGENCY ROOM"}, {"3", "TRANSFER FROM OTHER HOSPITAL"}, {"4", "OPD REFERRAL"}});
    run(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality) VALUES (?, ?)"),
        {{"FIL", "FILIPINO"}, {"USA", "AMERICAN"}});
    run(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES (?, ?)"),
        {{"RC", "ROMAN CATHOLIC"}, {"INC", "IGLESIA NI CRISTO"}});
}

// Only updates rows that seedPatients has already inserted into tbPatient and tbPatient2. An IDNum
// with no row matches nothing and changes nothing, without any error.
void seedAdmissions(Database &d)
{
    // Diet, PHIC membership (none for 2026-001203: NON-PHIC) and the laboratory on cash basis
    // for 2026-001204.
    run(d, QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ?, Membership = ? WHERE IDNum = ?"),
        {{"D01", "NHI", "2026-001201"},
         {"D02", "PENSIONER/RETIREE-DEPENDENT", "2026-001202"},
         {"D03", nullptr, "2026-001203"},
         {"D04", "EMPLOYED-PRIVATE", "2026-001204"},
         {"D05", "NHI", "2026-001205"},
         {"D01", "SENIOR CITIZEN", "2026-001206"}});
    // This is a separate statement because every row of run sets the same columns, and only this
    // one admission gets OkeyLab changed. The other admissions are left untouched.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IDNum = '2026-001204'"));
    // Second attending and admitting doctors.
    run(d, QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = ?, AdmittingDr = ? WHERE IDNum = ?"),
        {{"1002", "1003", "2026-001201"},
         {"1001", "1002", "2026-001202"},
         {"1005", "1003", "2026-001203"},
         {"", "1003", "2026-001204"},
         {"1004", "1005", "2026-001205"},
         {"1002", "1001", "2026-001206"}});
    // Admitting diagnosis, impression and manner of admission.
    const QString history =
        QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmittingDiagnosis = ?, AdmittingImpression = ?, "
                       "HowAdmittedID = ? WHERE IDNum = ?");
    // These three IDNums need an existing tbPatientHistory row; if there is none, the update
    // matches nothing. The other three admissions get their history rows from the insert below.
    run(d, history,
        {{"CORONARY ARTERY DISEASE, STABLE ANGINA", "R/O TRIPLE VESSEL DISEASE", "4", "2026-001201"},
         {"ACUTE ST-ELEVATION MYOCARDIAL INFARCTION, ANTERIOR WALL", "ACUTE CORONARY SYNDROME", "2", "2026-001203"},
         {"UNSTABLE ANGINA", "NSTE-ACS, TIMI 3", "1", "2026-001204"}});
    // FinalDiagnosis and Procedures are empty strings for the patients still admitted. Only
    // 2026-001205, the one admission with a discharge date, gets a final diagnosis and a
    // procedure.
    run(d, QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ChiefComplaints, AdmittingDiagnosis, "
                          "AdmittingImpression, HowAdmittedID, FinalDiagnosis, Procedures) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {{"2026-001202", "SHORTNESS OF BREATH", "CONGESTIVE HEART FAILURE, NYHA III", "ISCHEMIC CARDIOMYOPATHY", "2",
          "", ""},
         {"2026-001205", "CHEST PAIN", "CORONARY ARTERY DISEASE", "DOUBLE VESSEL DISEASE", "3",
          "CAD S/P PTCA WITH ONE STENT", "PTCA, LAD"},
         {"2026-001206", "SYNCOPE", "COMPLETE HEART BLOCK", "FOR PERMANENT PACEMAKER", "2", "", ""}});
}

// Updates the four visits inserted by seedPatients. An empty doctor cell stores an empty string
// rather than NULL.
void seedVisits(Database &d)
{
    run(d, QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID2 = ?, DoctorID3 = ? WHERE IDNum = ?"),
        {{"1001", "", "2871B"}, {"1005", "1004", "2872B"}, {"1002", "", "2873B"},
         {"1003", "", "2874B"}});
    // Only two visits already have a history row to update. The other two get theirs from the
    // insert that follows.
    run(d, QStringLiteral("UPDATE PATIENT_DATA..tbOutpatientHistory SET HowAdmittedID = ?, Diagnosis1 = ? WHERE IDNum = ?"),
        {{"1", "SUPRAVENTRICULAR TACHYCARDIA", "2871B"}, {"4", "CORONARY ARTERY DISEASE", "2872B"}});
    run(d, QStringLiteral("INSERT INTO PATIENT_DATA..tbOutpatientHistory (IDNum, ChiefComplaints, HowAdmittedID, "
                          "Diagnosis1) VALUES (?, ?, ?, ?)"),
        {{"2873B", "FOR TREADMILL STRESS TEST", "4", "ATYPICAL CHEST PAIN"},
         {"2874B", "FOR 2D ECHO", "1", "HYPERTENSIVE HEART DISEASE"}});
}

// tbMaster2 is keyed by HospNum, not IDNum, so this covers all ten patients, including those with
// no admission. Names such as O'BRIEN are bound as parameters, so the apostrophe needs no escaping
// in SQL text.
void seedFamilies(Database &d)
{
    run(d, QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET Spouse = ?, Father = ?, Mother = ? WHERE HospNum = ?"),
        {{"AQUINO, CORAZON", "AQUINO, BENIGNO SR.", "AQUINO, AURORA", "000101"},
         {"", "DIAZ, ROMEO", "DIAZ, LUZ", "000102"},
         {"CASTILLO, NENITA", "CASTILLO, PEDRO", "CASTILLO, MARIA", "000103"},
         {"", "DIZON, ARTURO", "DIZON, LETICIA", "000104"},
         {"ESPIRITU, MILAGROS", "ESPIRITU, ANDRES", "ESPIRITU, JOSEFA", "000105"},
         {"FERNANDEZ, JOSE", "NATIVIDAD, RAMON", "NATIVIDAD, CARMEN", "000106"},
         {"", "GONZALES, RICARDO", "GONZALES, LUISA", "000107"},
         {"", "PASCUAL, EMILIO", "PASCUAL, ROSA", "000108"},
         {"O'BRIEN, MARY", "O'BRIEN, SEAN", "QUINTO, LOURDES", "000109"},
         {"JACINTO, PAOLO", "RAMOS, DANILO", "RAMOS, ELVIRA", "000110"}});
}

} // namespace

// The codes come first and the updates follow. All four helpers rely on rows from seedPatients,
// which seedDemo runs before this function.
void seedDemoChart(Database &d)
{
    seedChartCodes(d);
    seedAdmissions(d);
    seedVisits(d);
    seedFamilies(d);
}

} // namespace db
