#pragma once
// Reading and printing one radiology result of the chart's results tab, without widgets: the
// interpretation of a request, its details for printing, and the print buffer of the user and
// admission.

#include <QString>
#include <QVariantList>

#include <optional>

namespace db { class Database; }

namespace chart {

enum class RadiologyKind { Xray, Ultrasound, CT };

// What differs between the three kinds.
struct RadiologyKindInfo {
    const char *listKind;     // the kind GetResults lists ("1", "2", "3")
    int detailKind;           // the kind of the detail procedure (1 x-ray, 3 ultrasound, 2 CT)
    const char *section;      // the report's section title
    const char *caption;      // the report viewer's caption
};
const RadiologyKindInfo &radiologyKind(RadiologyKind kind);

// The written interpretation of a request; empty when it has no result row.
QString RadiologyInterpretation(db::Database &db, RadiologyKind kind, const QString &requestNum);

// The fields of a result's details the print passes on; nulls as empty texts.
struct RadiologyDetail {
    QString xrayNum, interpretation, telNum, controlNum, radiologist2, remarks, radCode, radiologist3,
        radiologist4;
};
// The first row of the detail procedure for the request, none when it returns no row.
std::optional<RadiologyDetail> RadiologyResultDetail(db::Database &db, RadiologyKind kind, const QString &requestNum);

// Replaces the print buffer rows of the employee and admission by the row of the 24 print
// values, in one transaction: a failed fill leaves the rows of the last print.
void FillRadiologyPrintBuffer(db::Database &db, const QString &employeeCode, const QString &idNum,
                              const QVariantList &values);

} // namespace chart
