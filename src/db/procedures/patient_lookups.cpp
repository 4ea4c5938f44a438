// Procedures behind the patient and account look-ups of the shell: clearance, cash basis,
// out-patient class, special rate, receivable update, senior citizen, unadministered medicines
// and the department's charges. Each is one indexed query.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

bool isVisitNumber(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

// A row with ClearDate when the department has a clearance record for the admission; the date
// is NULL while the clearance is still open.
RowSet checkClearedDepartment(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT IDNum, DepartmentCode, ClearDate, UserID, ClearRemarks "
                                  "FROM STATION..tbNurseDischargeClearance WHERE IDNum = ? AND DepartmentCode = ?"),
                   {arg(args, 0), arg(args, 1)});
}

// RateType: the classification letter of an out-patient visit ("A" OPD cash).
RowSet getOPDClassification(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT OPDClass AS RateType FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                   {arg(args, 0)});
}

// isSpecial of an admission (type "I") or visit (any other type): 1 or '9' for the special
// rate, 0 otherwise. No row when the admission or visit does not exist.
RowSet getPatientType(Database &d, const Params &args)
{
    const bool inPatient = arg(args, 1).trimmed() == QLatin1String("I");
    return d.query(inPatient
                       ? QStringLiteral("SELECT IFNULL(S.isSpecial, '0') AS isSpecial FROM PATIENT_DATA..tbPatient P "
                                        "LEFT JOIN PATIENT_DATA..tbPatientSpecialRate S ON S.IDNum = P.IDNum "
                                        "WHERE P.IDNum = ?")
                       : QStringLiteral("SELECT IFNULL(S.isSpecial, '0') AS isSpecial FROM PATIENT_DATA..tbOutPatient P "
                                        "LEFT JOIN PATIENT_DATA..tbPatientSpecialRate S ON S.IDNum = P.IDNum "
                                        "WHERE P.IDNum = ?"),
                   {arg(args, 0)});
}

// IsReceivableUpdate: late charges may still be added until the billing section has invoiced
// the account. No row when the admission or visit does not exist.
RowSet checkPatientForReceivableUpdate(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0);
    return d.query(isVisitNumber(idNum)
                       ? QStringLiteral("SELECT CASE WHEN I.IDNum IS NULL THEN 1 ELSE 0 END AS IsReceivableUpdate "
                                        "FROM PATIENT_DATA..tbOutPatient P "
                                        "LEFT JOIN BILLING..tbBillInvoice I ON I.IDNum = P.IDNum WHERE P.IDNum = ?")
                       : QStringLiteral("SELECT CASE WHEN I.IDNum IS NULL THEN 1 ELSE 0 END AS IsReceivableUpdate "
                                        "FROM PATIENT_DATA..tbPatient P "
                                        "LEFT JOIN BILLING..tbBillInvoice I ON I.IDNum = P.IDNum WHERE P.IDNum = ?"),
                   {idNum});
}

// A row when the patient of the admission or visit is a senior citizen.
RowSet checkPatientIsSeniorCitizen(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0);
    return d.query(isVisitNumber(idNum)
                       ? QStringLiteral("SELECT M.HospNum FROM PATIENT_DATA..tbOutPatient P "
                                        "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                                        "WHERE P.IDNum = ? AND IFNULL(M.SeniorCitizen, 0) <> 0")
                       : QStringLiteral("SELECT M.HospNum FROM PATIENT_DATA..tbPatient P "
                                        "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                                        "WHERE P.IDNum = ? AND IFNULL(M.SeniorCitizen, 0) <> 0"),
                   {idNum});
}

// Unused: how much of the item requested for the admission has not been administered yet
// (every item when the code is blank). The third argument, the requesting window's kind,
// selects nothing here.
RowSet checkNotAdministeredMeds(Database &d, const Params &args)
{
    const QString item = arg(args, 1).trimmed();
    if (item.isEmpty())
        return d.query(QStringLiteral("SELECT SUM(IFNULL(Quantity, 0) - IFNULL(Administered, 0)) AS Unused "
                                      "FROM STATION..tbNursePatientMedicines WHERE IDNum = ?"),
                       {arg(args, 0)});
    return d.query(QStringLiteral("SELECT SUM(IFNULL(Quantity, 0) - IFNULL(Administered, 0)) AS Unused "
                                  "FROM STATION..tbNursePatientMedicines WHERE IDNum = ? AND ItemID = ?"),
                   {arg(args, 0), item});
}

// Amount: the admission's active department charges (NULL when there are none).
RowSet checkForCorvaneCharges(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT SUM(Amount) AS Amount FROM CLINICAL_AREA..tbCorvaneLogbook "
                                  "WHERE IDNum = ? AND RecordStatus = 'X' AND (? = '' OR HospNum = ?)"),
                   {arg(args, 1), arg(args, 0), arg(args, 0)});
}

} // namespace

void registerPatientLookupProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"), checkClearedDepartment);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), getOPDClassification);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_PatientType"), getPatientType);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"),
                        checkPatientForReceivableUpdate);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Check_Patient_IsSeniorCitizen"),
                        checkPatientIsSeniorCitizen);
    d.registerProcedure(QStringLiteral("STATION..Check_NotAdministeredMeds"), checkNotAdministeredMeds);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..CheckForCorvaneCharges"), checkForCorvaneCharges);
}

} // namespace db
