// Procedures of the chart's radiology results: a result's details for printing and the print
// buffer of the radiology result report.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i)
{
    const QString text = args.value(i).toString();
    return text.isNull() ? QStringLiteral("") : text;
}

// The details of one read result: request number, kind 1 x-ray, 2 CT, 3 ultrasound. No row
// when the request has no written result of that kind.
RowSet getRadiologyResults(Database &d, const Params &args)
{
    static const QString tables[] = {QStringLiteral("RADIOLOGY..tbXRResult"), QStringLiteral("RADIOLOGY..tbCTResult"),
                                     QStringLiteral("RADIOLOGY..tbUlResult")};
    const int kind = arg(args, 1).trimmed().toInt();
    if (kind < 1 || kind > 3)
        return RowSet::fromRows({}, {});
    return d.query(QStringLiteral("SELECT RequestNum, XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, "
                                  "Remarks, RadCode, Radiologist3, Radiologist4 FROM ") +
                       tables[kind - 1] + QStringLiteral(" WHERE RequestNum = ?"),
                   {arg(args, 0).trimmed()});
}

// One row of the print buffer from the 24 values of a radiology result print; the row belongs
// to the user of value 18 and the admission of value 8.
RowSet radioResultPrint(Database &d, const Params &args)
{
    QVariantList v;
    v << arg(args, 17).trimmed() << arg(args, 7).trimmed();
    for (int i = 0; i < 24; ++i)
        v << arg(args, i);
    d.execute(QStringLiteral(
                  "INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, PatientName, HospNum, AttendingDoctor, "
                  "ExamName, CivilStatus, Age, Sex, IDNum, XrayNum, Room, RequestDate, Interpretation, Radiologist, "
                  "Address, TelNum, FilmNum, ControlNum, EmployeeCode, Radiologist2, Remarks, Blank, RadCode, "
                  "Radiologist3, Radiologist4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?)"),
              v);
    return {};
}

} // namespace

void registerRadiologyResultProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), getRadiologyResults);
    d.registerProcedure(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), radioResultPrint);
}

} // namespace db
