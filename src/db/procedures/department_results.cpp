// Procedures of the chart's results of the rehabilitation medicine, nuclear medicine, pulmonary
// and neurology departments: the results of an admission, under the field names the lists read.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The admission number, trimmed. A null text is replaced by an empty one, so the query binds ''
// rather than NULL.
QString admission(const Params &args)
{
    const QString text = args.value(0).toString().trimmed();
    return text.isNull() ? QStringLiteral("") : text;
}

// The query's rows under the given field names, in the query's column order.
RowSet renamed(RowSet rs, const QStringList &fields)
{
    // Columns are copied by position. The i-th field name labels the query's i-th column, so each
    // SELECT list and its name list must keep the same order.
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        // Only as many columns are read as there are names. A SELECT with more columns loses its
        // trailing ones.
        for (int i = 0; i < fields.size(); ++i)
            row << rs.value(i);
        rows.push_back(std::move(row));
    }
    return RowSet::fromRows(fields, std::move(rows));
}

// Physical therapy results of an admission, oldest result date first, with ties broken by
// reference number. The date is shown as mm/dd/yyyy. The seven names, with their exact case and
// spacing, are the fields the list reads.
RowSet getPT(Database &d, const Params &args)
{
    return renamed(d.query(QStringLiteral("SELECT RefNum, RequestNum, ExamName, strftime('%m/%d/%Y', ResultDate), "
                                          "Result, InitialEvaluation, Endorsement FROM STATION..tbPTResult "
                                          "WHERE IDNum = ? ORDER BY ResultDate, RefNum"),
                           {admission(args)}),
                   {QStringLiteral("REF. NO"), QStringLiteral("REQ. NO"), QStringLiteral("EXAM. NAME"),
                    QStringLiteral("RESULT DATE"), QStringLiteral("result"), QStringLiteral("INITIALEVALUATION"),
                    QStringLiteral("Endorsement")});
}

// Nuclear medicine and pulmonary results share their shape; `table` is one of the two names.
RowSet readResults(Database &d, const QString &table, const Params &args)
{
    // `table` is joined into the text, not bound, so only the two fixed names below reach it. The
    // LEFT JOIN keeps a result that has no doctor, leaving the three name columns NULL. Both dates
    // are shown as mm/dd/yyyy HH:MM.
    return renamed(
        d.query(QStringLiteral("SELECT R.TransNum, R.ExamName, strftime('%m/%d/%Y %H:%M', R.TransDate), "
                               "strftime('%m/%d/%Y %H:%M', R.ResultDate), D.LastName, D.FirstName, D.MiddleName, "
                               "R.Interpretation FROM ") +
                    table +
                    QStringLiteral(" R LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.DoctorID "
                                   "WHERE R.IDNum = ? ORDER BY R.TransDate, R.TransNum"),
                {admission(args)}),
        {QStringLiteral("TRANS. NO."), QStringLiteral("EXAM. NAME"), QStringLiteral("TRANS. DATE"),
         QStringLiteral("RESULT DATE"), QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
         QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")});
}

// Nuclear medicine results through the shared reader.
RowSet getNuclear(Database &d, const Params &args)
{
    return readResults(d, QStringLiteral("STATION..tbNuclearResult"), args);
}
// Pulmonary results through the shared reader.
RowSet getPulmo(Database &d, const Params &args)
{
    return readResults(d, QStringLiteral("STATION..tbPulmoResult"), args);
}

// Neurology examinations requested for the admission, by request date and then request number,
// with seven columns mapped to seven names.
RowSet getNeuro(Database &d, const Params &args)
{
    return renamed(d.query(QStringLiteral("SELECT ExamCode, Description, strftime('%m/%d/%Y %H:%M', RequestDate), "
                                          "ChargeSlip, RequestNum, Section, FileNumber FROM STATION..tbNeuroExam "
                                          "WHERE IDNum = ? ORDER BY RequestDate, RequestNum"),
                           {admission(args)}),
                   {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Request Date/Time"),
                    QStringLiteral("Charge Slip"), QStringLiteral("Request No."), QStringLiteral("Section"),
                    QStringLiteral("File Number")});
}

} // namespace

// The four result readers, registered under the procedure names the chart's lists call.
void registerDepartmentResultProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetPT"), getPT);
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetNuclear"), getNuclear);
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetPulmo"), getPulmo);
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetNeuro"), getNeuro);
}

} // namespace db
