/*
 * Reads what the chart's request tab shows: the examination pick lists, the department check-lists
 * and the station's report list. examLines runs one query per examination source and keeps only
 * the active rows. For the chart's own three lists it also keeps only the common rows. Each kept
 * row becomes a line through LaboratoryLine for "LB" or ExamLine otherwise. ReadRequestTabLines
 * fills the laboratory, x-ray and ultrasound lists, then the other departments from OtherExams,
 * then one check-list per CheckListSources entry.
 */
#include "chart/requests/RequestLists.h"

#include "chart/requests/PickListLine.h"
#include "db/Database.h"

namespace chart {

namespace {

// Compares the field's trimmed text, so a padded "A " still matches "A".
bool is(const db::RowSet &rs, const char *field, const char *value)
{
    return rs.text(QString::fromLatin1(field)).trimmed() == QLatin1String(value);
}

// The active (and, for the chart's own lists, common) examinations of a source as lines.
QStringList examLines(db::Database &d, const QString &source, const QString &department, bool commonOnly)
{
    const bool laboratory = department == QLatin1String("LB");
    // The source's name comes from the fixed lists of this file, never from input.
    QString sql = QStringLiteral("SELECT Status, Description, Code");
    // Common is selected only when it is tested; the `commonOnly &&` below keeps it from being
    // read otherwise.
    if (commonOnly)
        sql += QStringLiteral(", Common");
    // Only the laboratory source is asked for a section code, which its lines carry in place of
    // the department.
    if (laboratory)
        sql += QStringLiteral(", sectioncode");
    db::RowSet rs = d.query(sql + QStringLiteral(" FROM ") + source);
    QStringList lines;
    while (rs.next()) {
        if (!is(rs, "Status", "A") || (commonOnly && !is(rs, "Common", "Y")))
            continue;
        const QString description = rs.text(QStringLiteral("Description"));
        const QString code = rs.text(QStringLiteral("Code"));
        lines << (laboratory ? LaboratoryLine(description, rs.text(QStringLiteral("sectioncode")), code)
                             : ExamLine(description, department, code));
    }
    return lines;
}

} // namespace

const std::vector<CheckListSource> &CheckListSources()
{
    static const std::vector<CheckListSource> sources = {
        {"lstListPT", "PT", "STATION..PTExams"},         {"lstListCT", "CT", "STATION..CTExams"},
        {"lstListRTS", "PA", "STATION..RTSExams"},       {"lstListAudio", "AU", "STATION..AudioExams"},
        {"lstListHS", "HS", "STATION..HSExams"},         {"lstListNuclear", "NU", "STATION..NuclearExams"},
        {"lstListNeuro", "NE", "STATION..NeuroExams"},
    };
    return sources;
}

RequestTabLines ReadRequestTabLines(db::Database &d, const QString &mainRevenueID)
{
    RequestTabLines out;
    out.laboratory = examLines(d, QStringLiteral("STATION..LaboratoryExams"), QStringLiteral("LB"), true);
    out.xray = examLines(d, QStringLiteral("STATION..XrayExams"), QStringLiteral("XR"), true);
    out.ultra = examLines(d, QStringLiteral("STATION..UltraExams"), QStringLiteral("US"), true);
    {
        db::RowSet rs = d.query(QStringLiteral("SELECT RevenueID, ItemName FROM STATION..OtherExams"));
        while (rs.next()) {
            const QString revenue = rs.text(QStringLiteral("RevenueID"));
            // Both sides are trimmed, so "LB " and "LB" count as the same revenue and that row is
            // left out.
            if (revenue.trimmed() != mainRevenueID.trimmed())
                out.others << OtherDepartmentLine(rs.text(QStringLiteral("ItemName")), revenue);
        }
    }
    // The check-lists keep every active row, common or not, keyed by the list's name.
    for (const CheckListSource &s : CheckListSources())
        out.checkLists.insert(QString::fromLatin1(s.list),
                              examLines(d, QString::fromLatin1(s.source), QString::fromLatin1(s.department), false));
    return out;
}

std::vector<QVariantList> ReadStationReports(db::Database &d)
{
    // The empty literal fills the second column, so each row holds type, blank and name; only
    // RecordStatus 1 rows are read.
    db::RowSet rs = d.query(QStringLiteral("Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList "
                                           "Where RecordStatus=1 Order By ReportName"));
    return rs.readAll();
}

} // namespace chart
