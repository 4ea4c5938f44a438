/*
 * Reads an admission's released examination results. Laboratory results come from the lab result
 * table. X-ray, ultrasound and CT results come from the shared radiology exam table, joined to the
 * interpretation table for that kind. ShownDateTime formats the stored date-times to the minute on
 * both paths. An unknown kind gives the radiology field names with no rows.
 */
#include "components/Brisune/clsResults.h"

#include "db/Database.h"

#include <QDateTime>

namespace Brisune {

namespace {

// Every laboratory result of the admission, one row each, by release time: the request, the
// release time as the radiology lists show it, the examination, its section and the charge slip.
db::RowSet laboratoryResults(db::Database &connection, const QString &idNum)
{
    // Left joins keep a result whose exam or section has no catalogue entry, with NULL names.
    // Request and result ID order the results within the same release time.
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT R.RequestNum, R.ResultDate, R.LabExamID, E.Description, S.Description, R.Reference "
                       "FROM LABORATORY..tbLabResult R "
                       "LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID "
                       "LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.LabSectionID = E.LabSectionID "
                       "WHERE R.IDNum = ? ORDER BY R.ResultDate, R.RequestNum, R.ResultID"),
        {idNum.trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.value(0), clsResults::ShownDateTime(rs.value(1)), rs.value(2), rs.value(3), rs.value(4),
                        rs.value(5)});
    return db::RowSet::fromRows({QStringLiteral("REQUESTNUM"), QStringLiteral("Resultdate"), QStringLiteral("LabExamID"),
                                 QStringLiteral("LabExam"), QStringLiteral("SectionName"), QStringLiteral("Reference")},
                                std::move(rows));
}

} // namespace

// Parses the first 19 characters as "yyyy-MM-dd HH:mm:ss" and shows "MM/dd/yyyy hh:mm AP", which
// drops the seconds: 14:05:30 shows as 02:05 PM. Text that fails to parse is returned trimmed
// rather than NULL.
QVariant clsResults::ShownDateTime(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString().trimmed();
    const QDateTime when = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : text;
}

db::RowSet clsResults::GetResults(db::Database &connection, const QString &idNum, const QString &kind)
{
    const QStringList fields = {QStringLiteral("TRANS. NO"),     QStringLiteral("EXAM. NAME"),
                                QStringLiteral("TRANS. DATE"),   QStringLiteral("RESULT DATE"),
                                QStringLiteral("DR. LASTNAME"),  QStringLiteral("DR. FIRSTNAME"),
                                QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")};
    // Laboratory has its own columns instead of the radiology fields above.
    if (kind.trimmed() == QLatin1String(Laboratory))
        return laboratoryResults(connection, idNum);
    QString results;
    // The kind only chooses which fixed interpretation table name goes into the SQL text; the kind
    // itself is bound as a value.
    if (kind.trimmed() == QLatin1String(Xray))
        results = QStringLiteral("RADIOLOGY..tbXRResult");
    else if (kind.trimmed() == QLatin1String(Ultrasound))
        results = QStringLiteral("RADIOLOGY..tbUlResult");
    else if (kind.trimmed() == QLatin1String(CTScan))
        results = QStringLiteral("RADIOLOGY..tbCTResult");
    else
        return db::RowSet::fromRows(fields, {});
    // Only exams with a result date are listed. A missing doctor or interpretation row leaves
    // those fields NULL. E.Kind must equal the same trimmed kind text.
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT E.RequestNum, E.Description, E.RequestDate, E.ResultDate, D.LastName, D.FirstName, "
                       "D.MiddleName, R.Interpretation FROM RADIOLOGY..tbRadioExam E "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = E.RadiologistID "
                       "LEFT JOIN ") +
            results +
            QStringLiteral(" R ON R.RequestNum = E.RequestNum "
                           "WHERE E.IDNum = ? AND E.Kind = ? AND E.ResultDate IS NOT NULL "
                           "ORDER BY E.RequestDate, E.RequestNum"),
        {idNum.trimmed(), kind.trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.value(0), rs.value(1), ShownDateTime(rs.value(2)), ShownDateTime(rs.value(3)), rs.value(4),
                        rs.value(5), rs.value(6), rs.value(7)});
    return db::RowSet::fromRows(fields, std::move(rows));
}

} // namespace Brisune
