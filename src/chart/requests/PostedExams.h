#pragma once
// A patient's examinations already done, without widgets: the admission's posted laboratory
// examinations as their list shows them, a posted slip's laboratory request form staged again for
// the logged-in employee in the form a send stages it, and the radiology examinations with their
// written results.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace db { class Database; }

namespace chart {

// The admission's posted laboratory examinations that the department requested, every slip's,
// in the list's twelve columns: code, description, charge slip, charge date and time, section,
// type (stat flag), specimen, dialysis, transplant, request number, nurse, charging nurse.
std::vector<QVariantList> PostedLabExams(db::Database &d, const QString &idNum, const QString &department);

// One slip to stage again, with the chart patient's own account and attending doctor.
struct LabSlipStaging {
    QString idNum, department, slip;
    QString employee; // the logged-in employee: owner of the staged rows
    QString account, doctorCode;
};
// What the print takes of the staged slip.
struct StagedLabSlip {
    QString type;                     // the first row's stat flag, as read
    QString section;                  // the last row's section
    QString transplantID, dialysisID; // the first row's codes
};
// Stages one row per examination of the slip, each with its own stat flag, its nurse and its
// charge time, replacing the employee's earlier rows, in one transaction (a failure leaves the
// earlier rows and none of the slip's). Nothing when the slip has no posted examination.
std::optional<StagedLabSlip> StageLabSlip(db::Database &d, const LabSlipStaging &staging);

// The patient's examinations with a written result of one radiology department ("XR", "US" or
// "CT"), the latest first: code, examination, request number, requested, resulted, film number,
// radiologist, interpretation. None for any other department.
struct RadiologyExamList {
    QStringList columns;
    std::vector<QVariantList> rows;
};
std::optional<RadiologyExamList> RadiologyExamsWithResults(db::Database &d, const QString &department,
                                                            const QString &hospNum);

} // namespace chart
