// Demo data of the chart's nurses' notes and diet dialogs: the diets' standing remarks, notes by
// two users on Mrs. Dizon's admission (2026-001204) and the diet order on record for it.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoNotes(Database &d)
{
    // Standing remarks per diet, written with UPDATE, so only diets already in tbCoDiet change.
    // The remark text is read as UTF-8.
    const char *remarks[][2] = {{"D01", "2 g sodium, low cholesterol"},
                                {"D02", "Six small feedings, no added sugar"},
                                {"D03", "Nothing by mouth after 12 midnight"},
                                {"D04", "Soft, low residue"},
                                {"D05", "Clear fluids only, 150 ml per hour"}};
    for (const auto &r : remarks)
        d.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoDiet SET Remarks = ? WHERE DietID = ?"),
                  {QString::fromUtf8(r[1]), QString::fromLatin1(r[0])});

    // Each note holds its time, shift label, text and user. All three notes go to admission
    // 2026-001204 under department KV.
    const char *notes[][4] = {
        {"2026-12-12 07:15:00", "6AM-2PM", "Received patient awake, on O2 at 2 lpm. No chest pain.", "ADMIN"},
        {"2026-12-12 16:40:00", "2PM-10PM", "Referred to Dr. on duty for BP 150/90; given captopril 25 mg SL.", "SUP01"},
        {"2026-12-13 02:10:00", "10PM-6AM", "Slept well. Groin site dry, distal pulses full.", "ADMIN"},
    };
    for (const auto &n : notes)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID, "
                                 "DepartmentCode) VALUES ('2026-001204', ?, ?, ?, ?, 'KV')"),
                  {QString::fromLatin1(n[0]), QString::fromLatin1(n[1]), QString::fromUtf8(n[2]),
                   QString::fromLatin1(n[3])});

    // The diet order on record: diet D04, with its standing remark extended by "no coffee",
    // ordered at 08:00 on 12/12/26.
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDiet (IDNum, HospNum, DietID, TransDate, Remarks, UserName, "
                             "ExtraMeal) VALUES ('2026-001204', '000104', 'D04', '2026-12-12 08:00:00', "
                             "'Soft, low residue; no coffee', 'MARIA R. SANTOS', '')"));
    // The same remark is copied onto the admission itself, so the two texts are identical.
    // Changing one of them in the demo means changing the other as well.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'Soft, low residue; no coffee' "
                             "WHERE IDNum = '2026-001204'"));
}

} // namespace db
