#include "registration/RegistrationActions.h"

#include "db/Database.h"

namespace registration {

bool RevokeRegistration(db::Database &d, const QString &idNum, const QString &approvedBy)
{
    return d.execute(QStringLiteral("UPDATE Clinical_Area..tbKVPatient SET DateDischarged = NULL, RecordStatus = 'R', "
                                    "RevokedBy = ?, DateRevoked = GETDATE() WHERE IDNum = ? AND IFNULL(RecordStatus, '') <> 'R'"),
                     {approvedBy, idNum.trimmed()}) > 0;
}

bool DischargeRegistration(db::Database &d, const QString &caseNumber, const QString &idNum, const QString &approvedBy)
{
    // The registration is found by its admission and department numbers together, and only
    // while it is still active.
    return d.execute(QStringLiteral("UPDATE CLINICAL_AREA..TBKVPATIENT SET RecordStatus = 'D', DateDischarged = GETDATE(), "
                                    "DischargedBy = ? WHERE CorvaneNum = ? AND IDNum = ? AND RecordStatus = 'X'"),
                     {approvedBy, caseNumber, idNum}) > 0;
}

void TagForAdmission(db::Database &d, const QString &hospNum, const QString &idNum, const QString &approvedBy)
{
    d.call(QStringLiteral("PATIENT_DATA..sp_ER_Save_Admitting_Communication"), {hospNum, idNum, approvedBy});
}

bool LatestAdmissionRequestStatus(db::Database &d, const QString &visit, QString &status)
{
    // The latest request of the visit decides.
    db::RowSet rs = d.query(
        QStringLiteral("SELECT IFNULL(RecordStatus, '') AS Status FROM Patient_data..tbER_Admitting_Communication "
                       "WHERE OPDIDNum = ? ORDER BY RequestDate DESC, RequestID DESC LIMIT 1"),
        {visit});
    if (!rs.next())
        return false;
    status = rs.text(QStringLiteral("Status")).trimmed();
    return true;
}

bool RevokeAdmissionRequest(db::Database &d, const QString &visit)
{
    // Only requests still pending change; one the admitting office has acted on stays.
    return d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'R' "
                                    "WHERE OPDIDNum = ? AND IFNULL(RecordStatus, '') = ''"),
                     {visit}) > 0;
}

} // namespace registration
