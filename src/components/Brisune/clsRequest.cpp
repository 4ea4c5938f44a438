#include "components/Brisune/clsRequest.h"

#include "db/Database.h"

namespace Brisune {

db::RowSet clsRequest::GetRequests(db::Database &connection, const QString &idNum, const QString &kind)
{
    if (kind.trimmed() != QLatin1String(VitalSigns))
        return db::RowSet::fromRows({}, {});
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT TransDate, BloodPressure, Temperature, RespiratoryRate, PulseRate, UserID "
                       "FROM STATION..tbNurseVitalSigns WHERE IDNum = ? ORDER BY TransDate, ReadingID"),
        {idNum.trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next()) {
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

} // namespace Brisune
