#include "components/Brisune/clsResults.h"

#include "db/Database.h"

#include <QDateTime>

namespace Brisune {

namespace {

// A stored date-time as the list shows it; the stored text when it is not one.
QVariant shown(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString().trimmed();
    const QDateTime when = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : text;
}

} // namespace

db::RowSet clsResults::GetResults(db::Database &connection, const QString &idNum, const QString &kind)
{
    const QStringList fields = {QStringLiteral("TRANS. NO"),     QStringLiteral("EXAM. NAME"),
                                QStringLiteral("TRANS. DATE"),   QStringLiteral("RESULT DATE"),
                                QStringLiteral("DR. LASTNAME"),  QStringLiteral("DR. FIRSTNAME"),
                                QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")};
    QString results;
    if (kind.trimmed() == QLatin1String(Xray))
        results = QStringLiteral("RADIOLOGY..tbXRResult");
    else if (kind.trimmed() == QLatin1String(Ultrasound))
        results = QStringLiteral("RADIOLOGY..tbUlResult");
    else if (kind.trimmed() == QLatin1String(CTScan))
        results = QStringLiteral("RADIOLOGY..tbCTResult");
    else
        return db::RowSet::fromRows(fields, {});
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
        rows.push_back({rs.value(0), rs.value(1), shown(rs.value(2)), shown(rs.value(3)), rs.value(4), rs.value(5),
                        rs.value(6), rs.value(7)});
    return db::RowSet::fromRows(fields, std::move(rows));
}

} // namespace Brisune
