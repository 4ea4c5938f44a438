// The clinical summary's demo: earlier confinement periods of two patients and the medicines
// and examination results of their periods.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoClinicalSummary(Database &d)
{
    // AQUINO, BENIGNO (000101): the live admission 2026-001201, an earlier out-patient visit
    // with nothing recorded, and an admission of last year kept only in the history.
    // GONZALES, MANUEL (000107): today's visit 2871B and an admission in September.
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
                             "DoctorID1, OPDClass) VALUES ('2512B', '000101', '2026-06-15 09:20:00', "
                             "'2026-06-15 15:00:00', '000101', '1001', 'B')"));
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutpatientHistory (IDNum, ChiefComplaints, HowAdmittedID, "
                             "Diagnosis1) VALUES ('2512B', 'PALPITATIONS', '4', 'PAROXYSMAL ATRIAL FIBRILLATION')"));
    const char *history[][5] = {
        {"2025-000412", "000101", "2025-03-02 08:30:00", "2025-03-07 14:00:00", "W102"},
        {"2026-000301", "000107", "2026-09-10 13:45:00", "2026-09-14 10:00:00", "S201"},
    };
    for (const auto &h : history)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseConfinementHistory (IDNum, HospNum, AdmDate, DcrDate, "
                                 "RoomID) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(h[0]), QString::fromLatin1(h[1]), QString::fromLatin1(h[2]),
                   QString::fromLatin1(h[3]), QString::fromLatin1(h[4])});

    // IDNum, given on, drug, dosage, quantity (a medicine without a date was never given).
    const char *medicines[][5] = {
        {"2026-001201", "2026-12-08 10:00:00", "ASPIRIN 80 MG TABLET", "1 TAB ONCE A DAY", "5"},
        {"2026-001201", "2026-12-08 10:05:00", "CLOPIDOGREL 75 MG TABLET", "1 TAB ONCE A DAY", "5"},
        {"2026-001201", "", "ISOSORBIDE DINITRATE 5 MG SUBLINGUAL", "1 TAB AS NEEDED FOR CHEST PAIN", "3"},
        {"2026-001201", "2026-12-09 08:00:00", "ATORVASTATIN 40 MG TABLET", "1 TAB AT BEDTIME", "4"},
        {"2025-000412", "2025-03-02 09:00:00", "FUROSEMIDE 40 MG TABLET", "1 TAB TWICE A DAY", "10"},
        {"2025-000412", "2025-03-03 07:30:00", "METOPROLOL 50 MG TABLET", "1/2 TAB TWICE A DAY", "8"},
        {"2026-000301", "2026-09-10 14:30:00", "AMIODARONE 200 MG TABLET", "1 TAB THREE TIMES A DAY", "12"},
    };
    for (const auto &m : medicines)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseConfinementMedicines (IDNum, TransDate, DrugName, Dosage, "
                                 "Quantity) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(m[0]), *m[1] ? QVariant(QString::fromLatin1(m[1])) : QVariant(),
                   QString::fromLatin1(m[2]), QString::fromLatin1(m[3]), QString::fromLatin1(m[4]).toDouble()});

    // IDNum, kind ('2' x-ray, '3' ultrasound, '4' CT scan), examination, date, interpretation.
    const char *exams[][5] = {
        {"2026-001201", "2", "CHEST PA", "2026-12-08", "MILD CARDIOMEGALY. NO ACTIVE LUNG INFILTRATES."},
        {"2026-001201", "3", "2D ECHO WITH DOPPLER", "2026-12-09",
         "CONCENTRIC LEFT VENTRICULAR HYPERTROPHY, EJECTION FRACTION 52%, HYPOKINETIC INFERIOR WALL."},
        {"2025-000412", "2", "CHEST PA", "2025-03-02", "PULMONARY CONGESTION. CARDIOMEGALY."},
        {"2025-000412", "4", "CT CORONARY CALCIUM SCORE", "2025-03-05", "AGATSTON SCORE 410: SEVERE CALCIFICATION."},
        {"2026-000301", "2", "CHEST PA", "2026-09-10", "NORMAL CHEST FINDINGS."},
    };
    for (const auto &e : exams)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseConfinementExams (IDNum, Kind, Examination, ExamDate, "
                                 "Interpretation) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(e[0]), QString::fromLatin1(e[1]), QString::fromLatin1(e[2]),
                   QString::fromLatin1(e[3]), QString::fromLatin1(e[4])});
}

} // namespace db
