/*
 * Runs the chart's own database look-ups and turns their rows into the plain values and department
 * lists the chart passes on. Every identifier goes in as a bound value or a call parameter and is
 * never spliced into the SQL text.
 */
#include "chart/frame/ChartLoad.h"

#include "db/Database.h"

namespace chart {

namespace {
// Reads every row in order into RevenueID / ItemName pairs; an empty set gives an empty list.
QList<DepartmentRow> departments(db::RowSet rs)
{
    QList<DepartmentRow> out;
    while (rs.next())
        out.append({rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName"))});
    return out;
}
} // namespace

QString PatientDiet(db::Database &d, const QString &idNum)
{
    db::RowSet diet =
        d.query(QStringLiteral("SELECT tbCoDiet.Diet, tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                               "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                               "WHERE tbpatient2.Idnum = ?"),
                {idNum});
    // Only the first row is read. Because of the left outer join, a patient whose DietID has no
    // match in tbCoDiet still returns a row.
    return diet.next() ? diet.text(QStringLiteral("Diet")) : QString();
}

bool PatientPhilhealth(db::Database &d, const QString &hospNum, QString &flag)
{
    // IFNULL turns a missing flag into '0', so false only means the hospital number has no
    // tbMaster2 row, and then flag is left unchanged.
    db::RowSet rs = d.query(QStringLiteral("SELECT IFNULL(Philhealth, '0') AS Philhealth FROM "
                                           "PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"),
                            {hospNum.trimmed()});
    if (!rs.next())
        return false;
    flag = rs.text(QStringLiteral("Philhealth"));
    return true;
}

QList<DepartmentRow> ChargingDepartments(db::Database &d)
{
    // The procedure takes one value, passed here as an empty string.
    return departments(d.call(QStringLiteral("STATION..sp_KV_ChargingCodes"), {QString()}));
}

QList<DepartmentRow> ClinicalAssessmentDepartments(db::Database &d, const QString &idNum, bool withoutValidation)
{
    // withoutValidation is sent as 1 or 0.
    return departments(d.call(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                              {idNum.trimmed(), withoutValidation ? 1 : 0}));
}

void LoadPostedMedicines(db::Database &d, const QString &idNum)
{
    // Any result set the call returns is dropped here.
    d.call(QStringLiteral("STATION..Nurse_GetPostedMedicines"), {idNum});
}

} // namespace chart
