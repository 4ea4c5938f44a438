// Demo data of the chart's schedule, vital signs and profile tabs: operating rooms, the day
// layout, today's operations, and readings, allergies and a profile for Mrs. Dizon (2026-001204).
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

// The schedule rows and the OR procedures rely on nothing else in this file. The profile, the
// allergies and the history update rely on the patient and admission rows of 000104 and
// 2026-001204.
void seedDemoChartTabs(Database &d)
{
    // SortOrder is kept as a string and converted with toInt, so "1" becomes 1. The names "OR 2"
    // and "OR 3" are the same text that today's schedule rows store in Room.
    const char *rooms[][3] = {{"OR1", "OR 1", "1"}, {"OR2", "OR 2", "2"}, {"OR3", "OR 3", "3"}};
    for (const auto &r : rooms)
        d.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORRooms (RoomID, RoomName, SortOrder) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]).toInt()});
    // This single row sets the day's layout. DayLength 660 is an exact multiple of
    // ScheduleIncrement 30 (22 increments).
    d.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORApplication (StartTime, DayLength, ScheduleIncrement) "
                             "VALUES ('2026-12-14 07:00:00', 660, 30)"));

    // Today's operations besides the confirmed 07:30 pacemaker in OR 1.
    const char *today[][8] = {
        {"2026-12-14 09:00:00", "A26-00104", "000104", "DIZON, TERESITA L.", "CORONARY ANGIOPLASTY",
         "DR. ANTONIO GARCIA", "OR 2", "120"},
        {"2026-12-14 13:00:00", "A26-00106", "000106", "FERNANDEZ, CORAZON N.", "ELECTROPHYSIOLOGY STUDY",
         "DR. RAMON ESTRELLA", "OR 3", "90"},
    };
    // Each row binds s[0] to s[7]. The anesthesiologist, department, requester and status 'P' are
    // fixed in the SQL text. Details is built with a single three-argument arg() call, giving for
    // example "Patient Name :DIZON, TERESITA L. Procedure :CORONARY ANGIOPLASTY Surgeon:DR.
    // ANTONIO GARCIA " with a trailing space. Length comes from toInt, so "120" becomes 120 and a
    // non-numeric cell would become 0. Room stores the room's name, not its RoomID.
    for (const auto &s : today)
        d.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORSchedule (ScheduleDate, IdNum, HospNum, PatientName, "
                                 "ProcedureName, SurgeonName, AnesthesiologistName, Room, Details, DepartmentCode, "
                                 "RequestedBy, Status, Length) VALUES (?, ?, ?, ?, ?, ?, 'DR. LUISA TAN', ?, ?, 'KV', "
                                 "'ADMIN', 'P', ?)"),
                  {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2]),
                   QString::fromLatin1(s[3]), QString::fromLatin1(s[4]), QString::fromLatin1(s[5]),
                   QString::fromLatin1(s[6]),
                   QStringLiteral("Patient Name :%1 Procedure :%2 Surgeon:%3 ")
                       .arg(QString::fromLatin1(s[3]), QString::fromLatin1(s[4]), QString::fromLatin1(s[5])),
                   QString::fromLatin1(s[7]).toInt()});

    // Operating-room procedures the request picks from.
    const char *procedures[][2] = {{"OR101", "CORONARY ANGIOPLASTY"}, {"OR102", "PERMANENT PACEMAKER INSERTION"},
                                   {"OR103", "CORONARY ARTERY BYPASS GRAFT"}};
    // All three procedures go under OtherSectionID 'OR', fixed in the SQL text, and only the ID
    // and the name change from row to row.
    for (const auto &p : procedures)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue) "
                                 "VALUES ('OR', ?, ?)"),
                  {QString::fromLatin1(p[0]), QString::fromLatin1(p[1])});

    // Vital signs of Mrs. Dizon's admission.
    const char *readings[][6] = {{"2026-12-12 06:00:00", "130/85", "37.2", "82", "18", "NURSE01"},
                                 {"2026-12-13 06:00:00", "125/80", "36.9", "78", "17", "NURSE01"},
                                 {"2026-12-14 06:00:00", "120/80", "36.7", "76", "16", "ADMIN"}};
    // Every reading is bound as a string, including the temperature "37.2" and the pulse, so
    // nothing is converted to a number here. The IDNum is fixed in the SQL text and the UserID
    // varies per row.
    for (const auto &r : readings)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, "
                                 "PulseRate, RespiratoryRate, UserID) VALUES ('2026-001204', ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3]), QString::fromLatin1(r[4]), QString::fromLatin1(r[5])});

    // Only the first two allergy slots hold codes. Slots three to five are empty strings, and the
    // free-text allergy goes in Others.
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, "
                             "AllergyID4, AllergyID5, Others) VALUES ('000104', 'F3', 'M1', '', '', '', 'Latex gloves')"));
    // Every value of the profile is a literal in the SQL text, and unused history slots are empty
    // strings.
    d.execute(QStringLiteral(
        "INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, PSH3, "
        "BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, "
        "PEneurological, PEOthers, Others, TransDate, UserID) VALUES ('000104', '2026-001204', '4', '12', '', '', "
        "'4', '5', '', '', '1', '', '', 'Chest pain on exertion for two weeks.', 'Warm, dry', 'No neck vein distention', "
        "'Clear breath sounds', 'Soft, non-tender', 'No edema', 'Not palpable', 'Deferred', 'Deferred', "
        "'Conscious, coherent', 'Grade 2/6 systolic murmur', 'Father had a stroke', '2026-12-12 08:00:00', 'NURSE01')"));
    // The tbPatientHistory row for this IDNum must already exist. seedAdmissions updated its
    // diagnosis and impression earlier, and this adds its brief history and physical examination.
    // seedDemo runs seedDemoChart before this function.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = ?, PhysicalExamination = ? "
                             "WHERE IDNum = '2026-001204'"),
              {QStringLiteral("Exertional chest pain for two weeks, relieved by rest."),
               QStringLiteral("BP 130/85, regular rhythm, soft systolic murmur at the apex.")});
}

} // namespace db
