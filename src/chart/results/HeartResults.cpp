/*
 * Turns a heart station form letter into the report files to print and the values each one is
 * given, lists a package's examinations from the database, and writes the ECG or pulmonary report
 * row from a result search. HeartReports and HeartReportValues work on the letter alone, while
 * HeartPackageExams and WriteHeartReportRow call database procedures on the database they are
 * given. None of the functions keeps state between calls.
 */
#include "chart/results/HeartResults.h"

#include "db/Database.h"

namespace chart {

std::vector<HeartReport> HeartReports(const QString &letter)
{
    // One table entry per letter; file2 and caption2 are null when the letter has a single report.
    struct Letter {
        char letter;
        const char *file, *caption, *file2, *caption2;
    };
    // C and F give the same pair of reports, and H and M the same single one.
    static const Letter letters[] = {
        {'A', "Exam_2DEcho_Adult.rpt", "Echocardiographic Report", nullptr, nullptr},
        {'B', "AbdominalAorta2.rpt", "Abdominal Aorta Examination", nullptr, nullptr},
        {'C', "Carotid.rpt", "Carotid Examination", "Carotid2.rpt", "Carotid Examination"},
        {'D', "ArterialLower.rpt", "Arterial Lower Evaluation", "ArterialLower2.rpt", "Arterial Duplex Scan"},
        {'E', "ArterialUpper.rpt", "Arterial Evaluation", "ArterialUpper2.rpt", "Arterial Duplex Scan"},
        {'F', "Carotid.rpt", "Carotid Examination", "Carotid2.rpt", "Carotid Examination"},
        {'G', "RenalArtery.rpt", "Renal Artery Duplex Scan", nullptr, nullptr},
        {'H', "Transcranial.rpt", "Transcranial Ultrasonography", nullptr, nullptr},
        {'I', "ResultECG.rpt", "ECG Examination", nullptr, nullptr},
        {'J', "Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory", nullptr, nullptr},
        {'K', "VenousUpper.rpt", "Venous Upper Examination", nullptr, nullptr},
        {'L', "VenousLower.rpt", "VenousLower", nullptr, nullptr},
        {'M', "Transcranial.rpt", "Transcranial Ultrasonography", nullptr, nullptr},
    };
    std::vector<HeartReport> reports;
    // An empty or longer string, such as "CA", matches no entry and yields no reports.
    if (letter.size() != 1)
        return reports;
    // Every entry is checked, and each letter is in the table once, so at most two reports result:
    // "D" gives ArterialLower.rpt, then ArterialLower2.rpt.
    for (const Letter &l : letters) {
        if (letter.at(0) != QLatin1Char(l.letter))
            continue;
        reports.push_back({QString::fromLatin1(l.file), QString::fromLatin1(l.caption)});
        if (l.file2)
            reports.push_back({QString::fromLatin1(l.file2), QString::fromLatin1(l.caption2)});
    }
    return reports;
}

QVariantList HeartReportValues(const QString &letter, const QString &requestNum, const HeartPrintContext &c,
                               bool fromPackage)
{
    const QString r = requestNum;
    const QString none;
    // The echo report has the request number first and last when it comes from a package, and
    // second and last when it comes from a list row. Empty strings fill the places it is given no
    // value.
    if (letter == QLatin1String("A")) {
        if (fromPackage)
            return {r, c.patient, c.patientAddress, c.age, c.sex, c.room, c.attendingDoctor, none, none,
                    c.cardiologist, r};
        return {c.hospitalAddress, r, c.patient, c.patientAddress, c.age, c.sex, c.attendingDoctor, none, none,
                none, none, c.room, none, none, r};
    }
    if (letter == QLatin1String("J"))
        return {r, c.patient, c.attendingDoctor, c.cardiologist};
    // For "C", "X" or any other letter, only the request number is passed.
    return {r};
}

std::vector<HeartPackageExam> HeartPackageExams(db::Database &db, const QString &idNum, const QString &requestNum)
{
    // Both keys are trimmed before the call, and each returned row becomes one examination.
    db::RowSet rs = db.call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"),
                            {idNum.trimmed(), requestNum.trimmed()});
    std::vector<HeartPackageExam> exams;
    while (rs.next())
        exams.push_back({rs.text(QStringLiteral("FormType")).trimmed(), rs.text(QStringLiteral("REQUESTNUM")).trimmed()});
    return exams;
}

bool WriteHeartReportRow(db::Database &db, const QString &letter, const QString &requestNum,
                         const HeartRowContext &c)
{
    const QString kind = letter.trimmed();
    // Letters are compared after trimming, so " E" writes an ECG row while "e" writes nothing.
    if (kind != QLatin1String("E") && kind != QLatin1String("R"))
        return false;
    // The search row is read whole before the write.
    QVariantList found;
    QStringList names;
    {
        // The block closes the search's row set before the write call is made. With no matching
        // row, nothing is written.
        db::RowSet rs = db.call(QStringLiteral("sp_hrtsearchresult"), {kind, requestNum.trimmed()});
        if (!rs.next())
            return false;
        names = rs.columns();
        for (int i = 0; i < names.size(); ++i)
            found << rs.value(i);
    }
    // A field value is passed with one blank after it, as the report rows have always held them.
    auto field = [&](const char *name) {
        // Column names match without regard to case. A value "Sinus" becomes "Sinus ", and a
        // column the search lacks becomes a single blank.
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return found.value(i).toString() + QLatin1Char(' ');
        return QStringLiteral(" ");
    };
    if (kind == QLatin1String("E")) {
        // The ECG row takes 21 values, the chart's and the search row's mixed in the order the
        // procedure takes them.
        db.call(QStringLiteral("Nurse_addecg_rep"),
                {field("rhythm"), field("atrial"), field("ventric"), field("pwave"), field("pr_inter"), field("qrs"),
                 field("st_seg"), field("twave"), field("qt_inter"), field("interpret"), c.patient, c.idNum, c.age,
                 c.resultDate, field("ExamTime"), c.room, c.attendingDoctor, c.cardiologist, field("ResidentID"),
                 field("bp"), field("WT")});
    } else {
        // The pulmonary row takes 12 values, with c.column10 passed third.
        db.call(QStringLiteral("Nurse_addpulmo_rep"),
                {c.patient, c.age, c.column10, c.room, c.sex, c.attendingDoctor, field("Transtime"), field("Height"),
                 c.resultDate, field("result"), c.cardiologist, c.idNum});
    }
    // True once the write call returns; its result is not checked.
    return true;
}

} // namespace chart
