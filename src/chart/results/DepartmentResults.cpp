/*
 * Reads one department's results for an admission. It calls that department's stored procedure
 * with the admission number and copies the named fields of each returned row, in a fixed order,
 * into a list row. The Department value indexes the sources table, so the table must follow the
 * enum's order: rehabilitation medicine, nuclear, pulmonary, neurology.
 */
#include "chart/results/DepartmentResults.h"

#include "db/Database.h"

namespace chart {

std::vector<QVariantList> DepartmentResultRows(db::Database &db, Department department, const QString &idNum)
{
    // Nuclear and pulmonary share this eight-field list. Its order fixes grid columns 1 to 8,
    // which the results tab reads back by position, with the interpretation last.
    static const QStringList readings = {QStringLiteral("TRANS. NO."),    QStringLiteral("EXAM. NAME"),
                                         QStringLiteral("TRANS. DATE"),   QStringLiteral("RESULT DATE"),
                                         QStringLiteral("DR. LASTNAME"),  QStringLiteral("DR. FIRSTNAME"),
                                         QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")};
    struct Source {
        const char *procedure;
        QStringList fields;
    };
    static const Source sources[] = {
        {"STATION..Nurse_GetPT",
         {QStringLiteral("REF. NO"), QStringLiteral("REQ. NO"), QStringLiteral("EXAM. NAME"),
          QStringLiteral("RESULT DATE"), QStringLiteral("result"), QStringLiteral("INITIALEVALUATION"),
          QStringLiteral("Endorsement")}},
        {"STATION..Nurse_GetNuclear", readings},
        {"STATION..Nurse_GetPulmo", readings},
        {"STATION..Nurse_GetNeuro",
         {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Request Date/Time"),
          QStringLiteral("Charge Slip"), QStringLiteral("Request No."), QStringLiteral("Section"),
          QStringLiteral("File Number")}},
    };
    // There is no bounds check, so department must be one of the four enum values.
    const Source &s = sources[int(department)];
    db::RowSet rs = db.call(QString::fromLatin1(s.procedure), {idNum});
    std::vector<QVariantList> rows;
    // Reads until the row set runs out; a procedure returning no rows gives an empty vector.
    while (rs.next()) {
        QVariantList row;
        for (const QString &field : s.fields)
            row << rs.text(field); // a null field reads as an empty text
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace chart
