/*
 * Answers the chart's nursing-activity queries for one admission. GetRequests trims the kind and
 * the admission number, then calls either readVitalSigns or readRequests with a status filter.
 * readRequests joins each request to its result dates from the four departments and formats the
 * date-times for display. Both return in-memory row sets with fixed display column names. An
 * unknown kind gives an empty set without querying.
 */
#include "components/Brisune/clsRequest.h"

#include "db/Database.h"
#include "ui/Formats.h"

namespace Brisune {

namespace {

// The requests of an admission with the result each one has, if any: the radiology reading, the
// heart station's, the laboratory's first released value or rehabilitation medicine's. The
// result tables are read for the admission only; `where` picks the kind.
db::RowSet readRequests(db::Database &connection, const QString &idNum, const QString &where)
{
    // Every result subquery is limited to the admission, so the admission number is bound five
    // times, once per placeholder. Laboratory and rehabilitation results are grouped to their
    // earliest date, so a request with several released values still gives one row from those
    // joins. The result date takes the first department that has one, in the order radiology,
    // heart, laboratory, rehabilitation. Only radiology and heart supply a reader. The radiologist
    // shows as "Last, First", or as the raw ID when the name cannot be built. The `where` text
    // follows AND and may refer to X, H, L and P.
    db::RowSet rs = connection.query(
        QStringLiteral(
            "SELECT C.Description, C.Quantity, C.RevenueID, C.RequestDate, C.ItemID, C.RequestBy, C.ProcessDate, "
            "C.ProcessBy, COALESCE(X.ResultDate, H.ResultDate, L.ResultDate, P.ResultDate) AS ResultDate, "
            "CASE WHEN X.ResultDate IS NOT NULL THEN IFNULL(X.RadiologistID, '') "
            "WHEN H.ResultDate IS NOT NULL THEN IFNULL(H.Cardiologist, '') ELSE '' END AS ResultBy, "
            "C.Remarks, C.RequestNum "
            "FROM STATION..tbNurseCommunicationFile C "
            "LEFT JOIN (SELECT E.RequestNum, E.ResultDate, "
            "           IFNULL(D.LastName || ', ' || D.FirstName, E.RadiologistID) AS RadiologistID "
            "           FROM RADIOLOGY..tbRadioExam E LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = E.RadiologistID "
            "           WHERE E.IDNum = ? AND E.ResultDate IS NOT NULL) X ON X.RequestNum = C.RequestNum "
            "LEFT JOIN (SELECT RequestNum, ResultDate, Cardiologist FROM STATION..tbHrtExam "
            "           WHERE IDNum = ? AND ResultDate IS NOT NULL) H ON H.RequestNum = C.RequestNum "
            "LEFT JOIN (SELECT RequestNum, MIN(ResultDate) AS ResultDate FROM LABORATORY..tbLabResult "
            "           WHERE IDNum = ? AND ResultDate IS NOT NULL GROUP BY RequestNum) L ON L.RequestNum = C.RequestNum "
            "LEFT JOIN (SELECT RequestNum, MIN(ResultDate) AS ResultDate FROM STATION..tbPTResult "
            "           WHERE IDNum = ? AND ResultDate IS NOT NULL GROUP BY RequestNum) P ON P.RequestNum = C.RequestNum "
            "WHERE C.IDNum = ? AND ") +
            where + QStringLiteral(" ORDER BY C.RequestDate, C.RequestNum"),
        {idNum, idNum, idNum, idNum, idNum});
    // NULL dates stay NULL instead of becoming formatted empty text.
    const auto when = [](const QVariant &v) { return v.isNull() ? v : QVariant(ui::fmt::dateTimeText(v.toString())); };
    std::vector<QVariantList> rows;
    // Columns are read by position, so this order must match the SELECT list and the field names
    // below.
    while (rs.next())
        rows.push_back({rs.value(0), rs.value(1), rs.value(2), when(rs.value(3)), rs.value(4), rs.value(5),
                        when(rs.value(6)), rs.value(7), when(rs.value(8)), rs.value(9), rs.value(10), rs.value(11)});
    return db::RowSet::fromRows({QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("Qty"), QStringLiteral("DEPT"),
                                 QStringLiteral("Request Date/Time"), QStringLiteral("Code"),
                                 QStringLiteral("REQUESTED BY"), QStringLiteral("PROCESS DATE/TIME"),
                                 QStringLiteral("PROCESSED BY"), QStringLiteral("RESULT DATE/TIME"),
                                 QStringLiteral("RESULT BY"), QStringLiteral("Remarks"), QStringLiteral("Request #")},
                                std::move(rows));
}

// Readings taken at the same time keep their entry order through ReadingID.
db::RowSet readVitalSigns(db::Database &connection, const QString &idNum)
{
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT TransDate, BloodPressure, Temperature, RespiratoryRate, PulseRate, UserID "
                       "FROM STATION..tbNurseVitalSigns WHERE IDNum = ? ORDER BY TransDate, ReadingID"),
        {idNum});
    std::vector<QVariantList> rows;
    while (rs.next()) {
        // Only the first 19 characters are parsed, so trailing fractions are ignored; text that
        // still fails to parse is shown as stored.
        const QDateTime when = QDateTime::fromString(rs.text(QStringLiteral("TransDate")).left(19),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        rows.push_back({when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : rs.text(QStringLiteral("TransDate")),
                        rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5)});
    }
    return db::RowSet::fromRows({QStringLiteral("DATE / TIME"), QStringLiteral("BLOOD PRESSURE"),
                                 QStringLiteral("Temperature"), QStringLiteral("RESPIRATORY RATE"),
                                 QStringLiteral("PULSE RATE"), QStringLiteral("ENCODER")},
                                std::move(rows));
}

} // namespace

db::RowSet clsRequest::GetRequests(db::Database &connection, const QString &idNum, const QString &kind)
{
    // Both values are trimmed here, so " 4" and "4 " both select vital signs.
    const QString k = kind.trimmed();
    const QString id = idNum.trimmed();
    if (k == QLatin1String(VitalSigns))
        return readVitalSigns(connection, id);
    // Pending means no record status at all, NULL or empty.
    if (k == QLatin1String(Pending))
        return readRequests(connection, id, QStringLiteral("IFNULL(C.RecordStatus, '') = ''"));
    if (k == QLatin1String(Processed))
        return readRequests(connection, id, QStringLiteral("C.RecordStatus = 'X'"));
    // These are processed requests for which at least one of the four departments has a result
    // date.
    if (k == QLatin1String(WithResults))
        return readRequests(connection, id,
                            QStringLiteral("C.RecordStatus = 'X' AND COALESCE(X.ResultDate, H.ResultDate, L.ResultDate, "
                                           "P.ResultDate) IS NOT NULL"));
    // No columns and no rows; the database is not touched.
    return db::RowSet::fromRows({}, {});
}

} // namespace Brisune
