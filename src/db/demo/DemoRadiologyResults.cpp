// Demo data of the chart's radiology results: Mr. Aquino's admission (2026-001201) has three
// read x-rays, two ultrasounds (one read without a written result) and a CT scan; a request
// not read yet is not listed. The admission 2026-001203 has none.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

// Inserts one radiologist, seven requests for a single admission, and result rows for five of
// them, joined to the requests by RequestNum.
void seedDemoRadiologyResults(Database &d)
{
    // A radiologist without a middle name.
    d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
                             "Specialty, Status) VALUES ('2001', 'VILLANUEVA', 'ISABEL', NULL, 'RADIOLOGY', 'A')"));

    // Kind "1", "2" and "3" pair with tbXRResult, tbUlResult and tbCTResult below. `read` and
    // `doctor` are null pointers for a request not read yet.
    struct Exam {
        const char *request, *kind, *code, *description, *requested, *read, *doctor;
    };
    // XR-0020104 has no read time or doctor, so both columns are NULL. US-0010102 has both but
    // gets no result row below.
    const Exam exams[] = {
        {"XR-0020101", "1", "X001", "CHEST PA", "2026-12-10 08:15:00", "2026-12-10 11:40:00", "2001"},
        {"XR-0020102", "1", "X002", "CHEST AP PORTABLE", "2026-12-11 07:30:00", "2026-12-11 10:05:00", "1003"},
        {"XR-0020103", "1", "X001", "CHEST PA", "2026-12-13 09:00:00", "2026-12-13 13:20:00", "2001"},
        {"XR-0020104", "1", "X001", "CHEST PA", "2026-12-14 08:00:00", nullptr, nullptr},
        {"US-0010101", "2", "U001", "2D ECHO WITH DOPPLER", "2026-12-10 09:30:00", "2026-12-10 15:00:00", "1002"},
        {"US-0010102", "2", "U002", "WHOLE ABDOMEN ULTRASOUND", "2026-12-12 10:00:00", "2026-12-12 14:30:00", "2001"},
        {"CT-0005101", "3", "C001", "CT SCAN, CHEST WITH CONTRAST", "2026-12-11 13:00:00", "2026-12-12 09:45:00",
         "2001"},
    };
    // A null pointer becomes NULL and any other string a Latin-1 QString, so an empty remarks
    // entry is stored as '' rather than NULL.
    auto value = [](const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
    for (const Exam &e : exams)
        d.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioExam (RequestNum, Kind, IDNum, HospNum, ItemCode, "
                                 "Description, RequestDate, ResultDate, RadiologistID) "
                                 "VALUES (?, ?, '2026-001201', '000101', ?, ?, ?, ?, ?)"),
                  {value(e.request), value(e.kind), value(e.code), value(e.description), value(e.requested),
                   value(e.read), value(e.doctor)});

    // `table` names the target. All three result tables take the same column list, so a single
    // statement template serves every row.
    struct Result {
        const char *table, *request, *code, *interpretation, *film, *control, *remarks, *radCode;
    };
    const Result results[] = {
        {"RADIOLOGY..tbXRResult", "XR-0020101", "X001",
         "Mild cardiomegaly. No active lung infiltrates. Costophrenic angles are sharp.", "F-26-1187", "C-0451",
         "Compared with no prior study.", "R2001"},
        {"RADIOLOGY..tbXRResult", "XR-0020102", "X002", "Pulmonary congestion. Patient's lines in place.", "F-26-1203",
         "C-0467", "", "R1003"},
        {"RADIOLOGY..tbXRResult", "XR-0020103", "X001", "Interval clearing of the congestion.", "F-26-1241", "C-0502",
         "Follow-up of 12/11/2026.", "R2001"},
        {"RADIOLOGY..tbUlResult", "US-0010101", "U001",
         "Concentric left ventricular hypertrophy. Ejection fraction 52%. No regional wall motion abnormality.",
         "U-26-0311", "C-0455", "", "R1002"},
        {"RADIOLOGY..tbCTResult", "CT-0005101", "C001", "No pulmonary embolism. Small right pleural effusion.",
         "T-26-0098", "C-0470", "With contrast.", "R2001"},
    };
    // The table name is concatenated into the SQL because placeholders bind only values. The phone
    // number, second radiologist and empty Radiologist4 are fixed for every row, and Radiologist3
    // is NULL.
    for (const Result &r : results)
        d.execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(r.table) +
                      QStringLiteral(" (RequestNum, ItemCode, Interpretation, XrayNum, TelNum, ControlNum, "
                                     "Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4) "
                                     "VALUES (?, ?, ?, ?, '555-0142', ?, 'DR. LUISA TAN', ?, ?, NULL, '')"),
                  {value(r.request), value(r.code), value(r.interpretation), value(r.film), value(r.control),
                   value(r.remarks), value(r.radCode)});
}

} // namespace db
