// Demo data of the chart's laboratory results: Mr. Aquino's admission (2026-001201) has results
// from 12/10/26 to 12/13/26 in three sections: two cholesterol results on one day, a troponin
// without a normal value, and no result on 12/11/26. The admission 2026-001203 has none.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoLabResults(Database &d)
{
    // These are the section codes used by the exams' LabSectionID. The results below fall under
    // HEM (L001), CHE (L004, L010, L011) and IMM (L008).
    const char *sections[][2] = {{"HEM", "HEMATOLOGY"}, {"CHE", "BLOOD CHEMISTRY"}, {"IMM", "SEROLOGY"},
                                 {"MIC", "MICBIOLOGY"}, {"COA", "COAGULATION"}};
    for (const auto &s : sections)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSection (LabSectionID, Description) VALUES (?, ?)"),
                  {QString::fromLatin1(s[0]), QString::fromLatin1(s[1])});
    const char *normals[][2] = {{"L001", "12.0 - 16.0 g/dL"},
                                {"L004", "below 5.2 mmol/L"},
                                {"L010", "0.6 - 1.2 mg/dL"},
                                {"L011", "3.9 - 7.8 mmol/L"}};
    for (const auto &n : normals)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabNormalValue (LabExamID, NormalValue) VALUES (?, ?)"),
                  {QString::fromLatin1(n[0]), QString::fromLatin1(n[1])});

    struct Result {
        const char *request, *exam, *released, *reference;
        double value;
    };
    // Rows that share a request number are one request with one release time and one reference.
    // For example, LB-0030102 covers L004 and L010. The value is bound as a double, so 0.04 goes
    // in as a number, not as text.
    const Result results[] = {
        {"LB-0030101", "L001", "2026-12-10 07:40:00", "CS-0004501", 13.5},
        {"LB-0030102", "L004", "2026-12-10 08:10:00", "CS-0004502", 5.1},
        {"LB-0030102", "L010", "2026-12-10 08:10:00", "CS-0004502", 0.9},
        {"LB-0030103", "L004", "2026-12-10 16:30:00", "CS-0004503", 6.2},
        {"LB-0030104", "L001", "2026-12-12 07:55:00", "CS-0004504", 12.8},
        {"LB-0030104", "L008", "2026-12-12 07:55:00", "CS-0004504", 0.04},
        {"LB-0030105", "L010", "2026-12-12 09:20:00", "CS-0004505", 1.1},
        {"LB-0030106", "L011", "2026-12-13 06:00:00", "CS-0004506", 6.4},
        {"LB-0030107", "L011", "2026-12-13 18:00:00", "CS-0004507", 7.9},
    };
    // IDNum and HospNum are fixed in the statement, so every result belongs to admission
    // 2026-001201, hospital number 000101.
    for (const Result &r : results)
        d.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IDNum, HospNum, RequestNum, LabExamID, "
                                 "ResultDate, Result, Reference) VALUES ('2026-001201', '000101', ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r.request), QString::fromLatin1(r.exam), QString::fromLatin1(r.released),
                   r.value, QString::fromLatin1(r.reference)});
}

} // namespace db
