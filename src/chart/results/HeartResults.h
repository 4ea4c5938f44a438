#pragma once
// Heart station results of the chart, without widgets: the report files of a form letter, the
// values each report is given, the examinations of a package, and the report rows an ECG or a
// pulmonary result is written to for printing.

#include <QString>
#include <QVariantList>

#include <vector>

namespace db { class Database; }

namespace chart {

struct HeartReport {
    QString file;     // in the reports folder
    QString caption;  // of the report viewer
};

// The reports of a form letter, in printing order: none, one, or a pair. Letters are compared
// exactly (" C" and "c" have none); N and T have none.
std::vector<HeartReport> HeartReports(const QString &letter);

// What the reports print of the chart and of the clicked row.
struct HeartPrintContext {
    QString hospitalAddress, patient, patientAddress, age, sex, room, attendingDoctor, cardiologist;
};

// The values a report of the letter is given for request R: the echo report ("A") 15 values
// from a list row and 11 from a package, the hemodynamic report ("J") 4, any other report R.
QVariantList HeartReportValues(const QString &letter, const QString &requestNum, const HeartPrintContext &c,
                               bool fromPackage);

// The examinations of a heart station package: each one's trimmed form letter and request
// number, in the order the package procedure gives them.
struct HeartPackageExam {
    QString formType, requestNum;
};
std::vector<HeartPackageExam> HeartPackageExams(db::Database &db, const QString &idNum, const QString &requestNum);

// What the ECG and pulmonary report rows take from the chart and the row.
struct HeartRowContext {
    QString patient, idNum, age, sex, room, attendingDoctor, cardiologist;
    QString resultDate;  // column 4 of the row
    QString column10;    // a column the list does not have: always empty
};

// Writes the report row of letter "E" (ECG) or "R" (pulmonary) for the request when the result
// search finds it; any other letter writes nothing. True when a row was written.
bool WriteHeartReportRow(db::Database &db, const QString &letter, const QString &requestNum,
                         const HeartRowContext &c);

} // namespace chart
