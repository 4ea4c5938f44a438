// Procedures of the examinations already done for a patient: the laboratory examinations the
// department's requests posted to the bill, listed by the laboratory's charge slip (the reference
// number the laboratory charge gave them), and the x-ray, ultrasound and CT examinations with
// their written results.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString trimmedArg(const Params &args, int i) { return args.value(i).toString().trimmed(); }

// sp_Nurse_Get_LaboratoryExamPosted (admission, department, slip, mode): the laboratory
// examinations the department requested for the admission that were charged (a debit bill line
// under the request number, a laboratory reference number on the request) and not revoked.
// Mode "1": the rows of that slip, by request number; any other mode: every slip's rows, by slip.
// Columns: Code, Description, CHARGE SLIP, CHARGE DATE, Section, Type (the stat flag), Specimen,
// DIALYSIS, TRANSPLANT, REQUESTNUM, NURSE (who requested it), CNURSE (who posted the charge).
RowSet getLaboratoryExamPosted(Database &d, const Params &args)
{
    const QString idNum = trimmedArg(args, 0);
    const bool oneSlip = trimmedArg(args, 3) == QLatin1String("1");
    QString sql = QStringLiteral(
        "SELECT C.ItemID AS Code, IFNULL(C.Description, '') AS Description, C.ReferenceNum AS [CHARGE SLIP], "
        "B.TransDate AS [CHARGE DATE], IFNULL(L.SectionID, '') AS Section, IFNULL(L.Stat, IFNULL(C.Stat, '')) AS Type, "
        "IFNULL(L.SpecimenID, '') AS Specimen, IFNULL(L.DialysisID, '') AS DIALYSIS, "
        "IFNULL(L.TransplantID, '') AS TRANSPLANT, C.RequestNum AS REQUESTNUM, IFNULL(C.RequestBy, '') AS NURSE, "
        "IFNULL(B.UserID, '') AS CNURSE "
        "FROM STATION..tbNurseCommunicationFile C "
        "JOIN (SELECT Refnum, TransDate, UserID FROM BILLING..tbBillDailyBill "
        "      WHERE IDNum = ? AND RevenueID = 'LB' AND DrCr = 'D' "
        "      UNION ALL SELECT Refnum, TransDate, UserID FROM BILLING..tbBillOPDailyOut "
        "      WHERE IDNum = ? AND RevenueID = 'LB' AND DrCr = 'D') B ON B.Refnum = C.RequestNum "
        "LEFT JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum AND L.RevenueID = 'LB' "
        "WHERE C.IDNum = ? AND C.RevenueID = 'LB' AND C.StationID = ? AND IFNULL(C.ReferenceNum, '') <> '' "
        "AND IFNULL(C.RecordStatus, '') <> 'R' ");
    Params params{idNum, idNum, idNum, trimmedArg(args, 1)};
    if (oneSlip) {
        sql += QStringLiteral("AND C.ReferenceNum = ? ORDER BY C.RequestNum");
        params << trimmedArg(args, 2);
    } else {
        sql += QStringLiteral("ORDER BY C.ReferenceNum, B.TransDate, C.RequestNum");
    }
    return d.query(sql, params);
}

// Nurse_GetXray, Nurse_GetUltra and Nurse_GetCT (hospital number): the patient's examinations
// of that kind with a written result, the latest result first; the interpretation is the eighth
// column.
Procedure radiologyExams(const char *kind, const char *resultTable)
{
    // The kind and the table are fixed names of this file, never an argument's text.
    const QString sql =
        QStringLiteral("SELECT E.ItemCode AS [CODE], IFNULL(E.Description, '') AS [EXAMINATION], "
                       "E.RequestNum AS [REQUEST NO.], E.RequestDate AS [DATE REQUESTED], "
                       "E.ResultDate AS [DATE OF RESULT], IFNULL(R.XrayNum, '') AS [FILM NO.], "
                       "IFNULL(D.LastName || ', ' || D.FirstName, '') AS [RADIOLOGIST], "
                       "IFNULL(R.Interpretation, '') AS [INTERPRETATION] "
                       "FROM RADIOLOGY..tbRadioExam E JOIN %1 R ON R.RequestNum = E.RequestNum "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = E.RadiologistID "
                       "WHERE E.HospNum = ? AND E.Kind = '%2' AND E.ResultDate IS NOT NULL "
                       "ORDER BY E.ResultDate DESC, E.RequestNum")
            .arg(QString::fromLatin1(resultTable), QString::fromLatin1(kind));
    return [sql](Database &d, const Params &args) { return d.query(sql, {trimmedArg(args, 0)}); };
}

} // namespace

void registerPostedExamProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"), getLaboratoryExamPosted);
    d.registerProcedure(QStringLiteral("Nurse_GetXray"), radiologyExams("1", "RADIOLOGY..tbXRResult"));
    d.registerProcedure(QStringLiteral("Nurse_GetUltra"), radiologyExams("2", "RADIOLOGY..tbUlResult"));
    d.registerProcedure(QStringLiteral("Nurse_GetCT"), radiologyExams("3", "RADIOLOGY..tbCTResult"));
}

} // namespace db
