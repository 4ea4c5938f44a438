// Procedures of the chart's heart station results: the list of an admission, the examinations
// of a package, the ECG and pulmonary result search and their report rows.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i)
{
    const QString text = args.value(i).toString();
    return text.isNull() ? QStringLiteral("") : text;
}

// The examinations and packages of the admission (not the examinations inside a package), by
// transaction date.
RowSet nurseGetHrt(Database &d, const Params &args)
{
    RowSet rs = d.query(QStringLiteral("SELECT RequestNum, ExamName, TransDate, ResultDate, FormType, AttendingDoctor, "
                                       "Cardiologist FROM STATION..tbHrtExam "
                                       "WHERE IDNum = ? AND PackageRequestNum IS NULL ORDER BY TransDate, RequestNum"),
                        {arg(args, 0).trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5), rs.value(6)});
    return RowSet::fromRows({QStringLiteral("Request No."), QStringLiteral("EXAMINATION NAME"),
                             QStringLiteral("TRANS. DATE"), QStringLiteral("RESULT DATE"), QStringLiteral("Form"),
                             QStringLiteral("ATTN. DOCTOR"), QStringLiteral("CARDIOLOGIST")},
                            std::move(rows));
}

// The examinations of a package of the admission: REQUESTNUM and FormType, in request order.
RowSet packageExams(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT RequestNum AS REQUESTNUM, FormType FROM STATION..tbHrtExam "
                                  "WHERE IDNum = ? AND PackageRequestNum = ? ORDER BY RequestNum"),
                   {arg(args, 0).trimmed(), arg(args, 1).trimmed()});
}

// The measured values of a request: "E" an ECG, "R" a pulmonary function test.
RowSet hrtSearchResult(Database &d, const Params &args)
{
    const QString kind = arg(args, 0).trimmed();
    if (kind == QLatin1String("E"))
        return d.query(QStringLiteral("SELECT * FROM STATION..tbHrtECGResult WHERE RequestNum = ?"),
                       {arg(args, 1).trimmed()});
    if (kind == QLatin1String("R"))
        return d.query(QStringLiteral("SELECT * FROM STATION..tbHrtPulmoResult WHERE RequestNum = ?"),
                       {arg(args, 1).trimmed()});
    return RowSet::fromRows({}, {});
}

RowSet addEcgReport(Database &d, const Params &args)
{
    QVariantList v;
    for (int i = 0; i < 21; ++i)
        v << arg(args, i);
    d.execute(QStringLiteral("INSERT INTO STATION..tbHrtECGReport (Rhythm, Atrial, Ventric, PWave, PRInter, QRS, "
                             "STSeg, TWave, QTInter, Interpret, PatientName, IDNum, Age, ResultDate, ExamTime, Room, "
                             "AttendingDoctor, Cardiologist, ResidentID, BP, WT) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              v);
    return {};
}

RowSet addPulmoReport(Database &d, const Params &args)
{
    QVariantList v;
    for (int i = 0; i < 12; ++i)
        v << arg(args, i);
    d.execute(QStringLiteral("INSERT INTO STATION..tbHrtPulmoReport (PatientName, Age, Extra, Room, Sex, "
                             "AttendingDoctor, TransTime, Height, ResultDate, Result, Cardiologist, IDNum) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              v);
    return {};
}

} // namespace

void registerHeartResultProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetHrt"), nurseGetHrt);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"), packageExams);
    d.registerProcedure(QStringLiteral("sp_hrtsearchresult"), hrtSearchResult);
    d.registerProcedure(QStringLiteral("Nurse_addecg_rep"), addEcgReport);
    d.registerProcedure(QStringLiteral("Nurse_addpulmo_rep"), addPulmoReport);
}

} // namespace db
