/*
 * Reads a patient's confinement periods and what one period holds, and turns the stored rows into
 * display row sets. GetConfinementPeriod merges in-patient admissions, out-patient visits and
 * history-only periods for a hospital number. GetConfinementResults reads either the medicines or
 * the examinations of one kind for an admission number. Both pass dates through shown, so a blank
 * or unreadable date becomes NULL rather than raw text.
 */
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"

#include "ui/Formats.h"

namespace Brisune {

namespace {

// A stored date as the component gives it; NULL, empty or unreadable gives NULL.
QVariant shown(const QVariant &stored, bool withTime)
{
    // Blank text counts as missing, the same as NULL.
    if (stored.isNull() || stored.toString().trimmed().isEmpty())
        return {};
    const QDateTime d = ui::fmt::parseDateTime(stored.toString().trimmed());
    // Text the parser cannot read gives NULL rather than being shown as stored.
    if (!d.isValid())
        return {};
    return withTime ? ui::fmt::dateTime(d) : ui::fmt::date(d);
}

} // namespace

db::RowSet clsConfinement::GetConfinementPeriod(db::Database &connection, const QString &hospNum,
                                                const QDateTime &admissionDate)
{
    // The admission date becomes an upper bound in the same text layout the query compares
    // against; an invalid date gives an empty string, which the query reads as no bound.
    const QString until =
        admissionDate.isValid() ? admissionDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    // Each "?" binds one value, hence the hospital number three times and the bound twice. History
    // rows count only for admission numbers found in neither live table, so a period appears once.
    // Only the first 19 characters, the seconds-precision part, are compared, so an admission in
    // the same second as the bound is kept even when the stored text carries fractions. Ties on
    // the date go to the higher admission number first.
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT IDNum, AdmDate, DcrDate, Room FROM ("
                       "SELECT IDNum, AdmDate, DcrDate, IFNULL(RoomID, '') AS Room FROM PATIENT_DATA..tbPatient "
                       "WHERE HospNum = ? "
                       "UNION ALL SELECT IDNum, AdmDate, DcrDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient "
                       "WHERE HospNum = ? "
                       "UNION ALL SELECT H.IDNum, H.AdmDate, H.DcrDate, IFNULL(H.RoomID, '') "
                       "FROM STATION..tbNurseConfinementHistory H WHERE H.HospNum = ? "
                       "AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P WHERE P.IDNum = H.IDNum) "
                       "AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient O WHERE O.IDNum = H.IDNum)) AS Stays "
                       "WHERE IFNULL(?, '') = '' OR substr(AdmDate, 1, 19) <= ? "
                       "ORDER BY AdmDate DESC, IDNum DESC"),
        {hospNum.trimmed(), hospNum.trimmed(), hospNum.trimmed(), until, until});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.text(QStringLiteral("IDNum")), shown(rs.value(QStringLiteral("AdmDate")), true),
                        shown(rs.value(QStringLiteral("DcrDate")), true), rs.text(QStringLiteral("Room"))});
    // These column names are the field names callers read by, so they must stay exactly as
    // written.
    return db::RowSet::fromRows({QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                                 QStringLiteral("Discharged Date/Time"), QStringLiteral("Room")},
                                std::move(rows));
}

db::RowSet clsConfinementResults::GetConfinementResults(db::Database &connection, const QString &idNum,
                                                        const QString &kind)
{
    std::vector<QVariantList> rows;
    // The kind is compared without trimming: " 1" is not a medicines request, and because it
    // matches no exam kind either, it gives no rows.
    if (kind == QLatin1String(Medications)) {
        db::RowSet rs = connection.query(
            QStringLiteral("SELECT TransDate, DrugName, Dosage, Quantity FROM STATION..tbNurseConfinementMedicines "
                           "WHERE IDNum = ? ORDER BY ID"),
            {idNum.trimmed()});
        while (rs.next())
            rows.push_back({shown(rs.value(QStringLiteral("TransDate")), false), rs.value(QStringLiteral("DrugName")),
                            rs.value(QStringLiteral("Dosage")), rs.value(QStringLiteral("Quantity"))});
        return db::RowSet::fromRows(
            {QStringLiteral("Transdate"), QStringLiteral("Drug Name"), QStringLiteral("Dosage"), QStringLiteral("Quantity")},
            std::move(rows));
    }
    // The three exam kinds share one table told apart by its Kind column, so the kind text itself
    // is bound as the filter.
    const bool exams = kind == QLatin1String(XrayResults) || kind == QLatin1String(UltrasoundResults) ||
                       kind == QLatin1String(CTResults);
    if (exams) {
        db::RowSet rs = connection.query(
            QStringLiteral("SELECT Examination, ExamDate, Interpretation FROM STATION..tbNurseConfinementExams "
                           "WHERE IDNum = ? AND Kind = ? ORDER BY ExamDate, ID"),
            {idNum.trimmed(), kind});
        while (rs.next())
            rows.push_back({rs.value(QStringLiteral("Examination")), shown(rs.value(QStringLiteral("ExamDate")), false),
                            rs.value(QStringLiteral("Interpretation"))});
    }
    // Unknown kinds arrive here with no rows but still carry the examination column names.
    return db::RowSet::fromRows(
        {QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")}, std::move(rows));
}

} // namespace Brisune
