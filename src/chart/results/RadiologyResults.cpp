/*
 * Holds the database side of one radiology result: the per-kind constants, the interpretation
 * query, the detail procedure and the refill of the print buffer. radiologyKind indexes a fixed
 * table by the enum's value, so the table's entries must stay in the enum's order. The detail
 * procedure numbers ultrasound 3 and CT 2, while the list kinds number them "2" and "3".
 */
#include "chart/results/RadiologyResults.h"

#include "db/Database.h"

namespace chart {

const RadiologyKindInfo &radiologyKind(RadiologyKind kind)
{
    static const RadiologyKindInfo kinds[] = {
        {"1", 1, "X-RAY SECTION", "Xray Result"},
        {"2", 3, "ULTRASOUND SECTION", "ULTRASOUND Result"},
        {"3", 2, "C.T. SCAN SECTION", "CTSCAN Result"},
    };
    // Indexing follows the enum order Xray 0, Ultrasound 1, CT 2. For example, CT picks the third
    // entry: list kind "3", detail kind 2.
    return kinds[int(kind)];
}

QString RadiologyInterpretation(db::Database &db, RadiologyKind kind, const QString &requestNum)
{
    QString sql;
    switch (kind) {
    case RadiologyKind::Xray:
        sql = QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbXRResult WHERE RequestNum = ?");
        break;
    case RadiologyKind::Ultrasound:
        // The join means an ultrasound result whose ItemCode matches no exam returns no row, so
        // its interpretation reads as empty.
        sql = QStringLiteral("SELECT U.Interpretation FROM RADIOLOGY..tbUlResult U "
                             "INNER JOIN BUILD_FILE..tbCoUltraExam E ON U.ItemCode = E.UltraExamID "
                             "WHERE U.RequestNum = ?");
        break;
    case RadiologyKind::CT:
        sql = QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbCTResult WHERE RequestNum = ?");
        break;
    }
    db::RowSet rs = db.query(sql, {requestNum});
    // Only the first matching result row is read.
    return rs.next() ? rs.text(QStringLiteral("Interpretation")) : QString();
}

std::optional<RadiologyDetail> RadiologyResultDetail(db::Database &db, RadiologyKind kind, const QString &requestNum)
{
    db::RowSet rs = db.call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"),
                            {requestNum, radiologyKind(kind).detailKind});
    if (!rs.next())
        return std::nullopt;
    auto f = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
    return RadiologyDetail{f("XrayNum"),  f("Interpretation"), f("TelNum"),       f("ControlNum"),  f("Radiologist2"),
                           f("Remarks"), f("RadCode"),        f("Radiologist3"), f("Radiologist4")};
}

void FillRadiologyPrintBuffer(db::Database &db, const QString &employeeCode, const QString &idNum,
                              const QVariantList &values)
{
    // The old rows are deleted before the procedure runs. When the report is opened afterwards,
    // the buffer then holds just this print's row for the user and admission.
    db::Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
               {employeeCode, idNum});
    db.call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), values);
    tx.commit();
}

} // namespace chart
