/*
 * Reads posted examinations from stored procedures. One procedure, kPosted, runs in two modes:
 * with an empty slip and "0" it lists every posted examination, and with a slip and "1" it returns
 * that slip's rows for staging. StageLabSlip turns those rows into LabFormRow records and hands
 * them to StageLabFormRows. RadiologyExamsWithResults chooses its procedure by department code.
 */
#include "chart/requests/PostedExams.h"

#include "chart/requests/RequestSend.h"
#include "db/Database.h"
#include "ui/Formats.h"

namespace chart {

namespace {

const QString kPosted = QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted");

} // namespace

std::vector<QVariantList> PostedLabExams(db::Database &d, const QString &idNum, const QString &department)
{
    // The empty slip and the mode "0" select the full list rather than one slip.
    return d.call(kPosted, {idNum, department, QString(), QStringLiteral("0")}).readAll();
}

std::optional<StagedLabSlip> StageLabSlip(db::Database &d, const LabSlipStaging &s)
{
    db::RowSet rs = d.call(kPosted, {s.idNum, s.department, s.slip.trimmed(), QStringLiteral("1")});
    std::vector<LabFormRow> rows;
    StagedLabSlip staged;
    while (rs.next()) {
        // The type and the transplant and dialysis IDs are taken from the first row only, while
        // the section is overwritten on every row, so the last row's section is kept.
        if (rows.empty()) {
            staged.type = rs.text(QStringLiteral("Type"));
            staged.transplantID = rs.text(QStringLiteral("TRANSPLANT"));
            staged.dialysisID = rs.text(QStringLiteral("DIALYSIS"));
        }
        staged.section = rs.text(QStringLiteral("Section"));
        // Each staged row carries the staging's doctor code, not a value from the result, and its
        // charge date is parsed from text.
        rows.push_back({rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Specimen")), staged.section,
                        rs.text(QStringLiteral("NURSE")), rs.text(QStringLiteral("Type")),
                        rs.text(QStringLiteral("REQUESTNUM")), s.doctorCode,
                        ui::fmt::parseDateTime(rs.text(QStringLiteral("CHARGE DATE")))});
    }
    // The row set is dropped before StageLabFormRows uses the same Database.
    rs = db::RowSet();
    // A slip with no posted rows stages nothing, leaving the employee's earlier rows untouched.
    if (rows.empty())
        return std::nullopt;
    StageLabFormRows(d, s.employee, s.account, rows);
    return staged;
}

std::optional<RadiologyExamList> RadiologyExamsWithResults(db::Database &d, const QString &department,
                                                            const QString &hospNum)
{
    static const struct {
        const char *department, *procedure;
    } lists[] = {{"XR", "Nurse_GetXray"}, {"US", "Nurse_GetUltra"}, {"CT", "Nurse_GetCT"}};
    for (const auto &l : lists) {
        // The comparison is exact and case-sensitive: "xr" matches none of the entries and yields
        // nullopt.
        if (department != QLatin1String(l.department))
            continue;
        db::RowSet rs = d.call(QString::fromLatin1(l.procedure), {hospNum});
        RadiologyExamList list;
        // The columns are taken as the procedure returns them, not fixed here.
        list.columns = rs.columns();
        list.rows = rs.readAll();
        return list;
    }
    return std::nullopt;
}

} // namespace chart
