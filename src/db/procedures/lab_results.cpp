// Procedures of the chart's laboratory results: the day range of an admission's results and
// its results with their sections and normal values, as the tabular grid lays them out.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDate>

namespace db {

namespace {

QString idNum(const Params &args) { return args.value(0).toString().trimmed(); }

QDate dayOf(const QVariant &stored) { return QDate::fromString(stored.toString().trimmed().left(10), Qt::ISODate); }

// One row: maxcol, the number of days from the first result day to the last, both counted, and
// StartDate, the first day. No row when the admission has no dated result.
RowSet labResultMaxCol(Database &d, const Params &args)
{
    RowSet rs = d.query(QStringLiteral("SELECT ResultDate FROM LABORATORY..tbLabResult WHERE IDNum = ?"), {idNum(args)});
    QDate first, last;
    while (rs.next()) {
        const QDate day = dayOf(rs.value(0));
        if (!day.isValid())
            continue;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    const QStringList fields = {QStringLiteral("maxcol"), QStringLiteral("StartDate")};
    if (!first.isValid())
        return RowSet::fromRows(fields, {});
    return RowSet::fromRows(fields, {{QVariant(int(first.daysTo(last) + 1)), QVariant(first)}});
}

// One row per result: Section, Exam, NormalValue, LabExamID, Resultdate (a date) and result,
// ordered by section and examination, then by day.
RowSet labResultNormalValues(Database &d, const Params &args)
{
    RowSet rs = d.query(
        QStringLiteral("SELECT S.Description, E.Description, N.NormalValue, R.LabExamID, R.ResultDate, R.Result "
                       "FROM LABORATORY..tbLabResult R "
                       "INNER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID "
                       "LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.LabSectionID = E.LabSectionID "
                       "LEFT JOIN BUILD_FILE..tbCoLabNormalValue N ON N.LabExamID = R.LabExamID "
                       "WHERE R.IDNum = ? ORDER BY S.Description, E.Description, R.LabExamID, R.ResultDate, "
                       "R.ResultID"),
        {idNum(args)});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.value(0), rs.value(1), rs.value(2), rs.value(3), QVariant(dayOf(rs.value(4))),
                        rs.value(5)});
    return RowSet::fromRows({QStringLiteral("Section"), QStringLiteral("Exam"), QStringLiteral("NormalValue"),
                             QStringLiteral("LabExamID"), QStringLiteral("Resultdate"), QStringLiteral("result")},
                            std::move(rows));
}

} // namespace

void registerLabResultProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), labResultMaxCol);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), labResultNormalValues);
}

} // namespace db
