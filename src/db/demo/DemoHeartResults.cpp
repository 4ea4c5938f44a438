// Demo data of the chart's heart station results: Mr. Aquino's admission (2026-001201) has an
// echocardiogram (A), a carotid duplex scan (C), an ECG (I) and a cardiac package of an
// echocardiogram, a hemodynamic study (J) and a treadmill test (T, without a report). The
// admission 2026-001203 has none.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

// Every exam belongs to admission 2026-001201 and hospital number 000101, with the same attending
// doctor and cardiologist written into the SQL.
void seedDemoHeartResults(Database &d)
{
    // The form is the letter of the result form, and package names the request of the package an
    // exam belongs to.
    struct Exam {
        const char *request, *name, *done, *read, *form, *package;
    };
    // HS-0007104 is the package's own row. It has no form letter and no package. Its three
    // members, HS-0007105 to HS-0007107, point back to it through package.
    const Exam exams[] = {
        {"HS-0007101", "2D ECHO, ADULT", "2026-12-10 10:00:00", "2026-12-10 14:00:00", "A", nullptr},
        {"HS-0007102", "CAROTID DUPLEX SCAN", "2026-12-11 09:00:00", "2026-12-11 12:30:00", "C", nullptr},
        {"HS-0007103", "ECG, 12 LEADS", "2026-12-11 07:00:00", "2026-12-11 08:00:00", "I", nullptr},
        {"HS-0007104", "CARDIAC PACKAGE", "2026-12-12 08:00:00", "2026-12-12 16:00:00", "", nullptr},
        {"HS-0007105", "2D ECHO, ADULT", "2026-12-12 08:30:00", "2026-12-12 15:00:00", "A", "HS-0007104"},
        {"HS-0007106", "HEMODYNAMIC STUDY", "2026-12-12 09:30:00", "2026-12-12 15:30:00", "J", "HS-0007104"},
        {"HS-0007107", "TREADMILL STRESS TEST", "2026-12-12 10:30:00", "2026-12-12 16:00:00", "T", "HS-0007104"},
    };
    // A null pointer becomes an empty QVariant, so the stand-alone exams carry no package request
    // number.
    auto value = [](const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
    for (const Exam &e : exams)
        d.execute(QStringLiteral("INSERT INTO STATION..tbHrtExam (RequestNum, IDNum, HospNum, ExamName, TransDate, "
                                 "ResultDate, FormType, AttendingDoctor, Cardiologist, PackageRequestNum) "
                                 "VALUES (?, '2026-001201', '000101', ?, ?, ?, ?, 'DR. RAMON SANTOS', "
                                 "'DR. ELENA CRUZ', ?)"),
                  {value(e.request), value(e.name), value(e.done), value(e.read), value(e.form), value(e.package)});

    const char *findings[][3] = {
        {"HS-0007101", "Left ventricle", "Normal size, ejection fraction 62%"},
        {"HS-0007101", "Valves", "Mild mitral regurgitation"},
        {"HS-0007102", "Right carotid", "Intima-media thickness 0.9 mm, no plaque"},
        {"HS-0007102", "Left carotid", "Small calcified plaque at the bulb, less than 30% stenosis"},
        {"HS-0007103", "Rhythm", "Sinus rhythm, 78/min"},
        {"HS-0007105", "Left ventricle", "Ejection fraction 60%"},
        {"HS-0007106", "Pressures", "Aortic 128/76, pulmonary artery 28/12 mmHg"},
    };
    // Seq counts across all findings and does not restart per request. The seven rows get 1 to 7,
    // so HS-0007102's two findings are 3 and 4. The treadmill test has no finding.
    int seq = 0;
    for (const auto &f : findings)
        d.execute(QStringLiteral("INSERT INTO STATION..tbHrtFinding (RequestNum, Seq, Item, Finding) VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(f[0]), ++seq, QString::fromLatin1(f[1]), QString::fromLatin1(f[2])});

    // The ECG measurements of HS-0007103 are stored as text, including the rates, intervals,
    // pressure and weight.
    d.execute(QStringLiteral("INSERT INTO STATION..tbHrtECGResult (RequestNum, rhythm, atrial, ventric, pwave, pr_inter, "
                             "qrs, st_seg, twave, qt_inter, interpret, ExamTime, ResidentID, bp, WT) VALUES "
                             "('HS-0007103', 'SINUS', '78', '78', 'NORMAL', '0.16', '0.08', 'ISOELECTRIC', 'UPRIGHT', "
                             "'0.38', 'NORMAL ECG', '07:10 AM', 'R-015', '120/80', '68')"));
    // This pulmonary row is attached to the ECG request HS-0007103, not to a request of its own.
    d.execute(QStringLiteral("INSERT INTO STATION..tbHrtPulmoResult (RequestNum, Transtime, Height, result) VALUES "
                             "('HS-0007103', '07:40 AM', '168', 'NORMAL SPIROMETRY')"));
}

} // namespace db
