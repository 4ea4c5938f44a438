/*
 * Reads and writes the chart's patient records through db::Database. LoadPatientProfile gathers
 * the first allergy row, the first profile row and, for an admission, the first history row into a
 * PatientProfile. Each save function opens a db::Transaction, runs its stored procedures or
 * update, and commits last. A throw from any statement skips the commit and reaches the caller.
 */
#include "chart/frame/PatientRecord.h"

#include "db/Database.h"

namespace chart {

QString PatientProfile::text(const QString &column) const
{
    // Keys were lower-cased when inserted, so "PEskin" and "peskin" find the same column.
    const auto it = texts.constFind(column.toLower());
    if (it == texts.constEnd())
        throw db::DbError(QStringLiteral("The patient profile has no column %1.").arg(column));
    return *it;
}

PatientProfile LoadPatientProfile(db::Database &d, const QString &hospNum, const QString &idNum, bool inPatient)
{
    PatientProfile p;
    // Allergies are looked up by hospital number alone, so they belong to the patient rather than
    // the admission; only the first row is read.
    db::RowSet allergy = d.query(QStringLiteral("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others "
                                                "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
                                 {hospNum});
    if (allergy.next()) {
        p.hasAllergies = true;
        for (int i = 0; i < 5; ++i)
            p.allergies[size_t(i)] = allergy.text(QStringLiteral("AllergyID%1").arg(i + 1));
        p.allergyOthers = allergy.text(QStringLiteral("Others"));
    }
    db::RowSet profile =
        d.query(QStringLiteral("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"), {hospNum, idNum});
    if (profile.next()) {
        p.hasProfile = true;
        for (int i = 0; i < 4; ++i) {
            p.pastHistory[size_t(i)] = profile.text(QStringLiteral("PH%1").arg(i + 1));
            p.familyHistory[size_t(i)] = profile.text(QStringLiteral("FH%1").arg(i + 1));
        }
        for (int i = 0; i < 3; ++i)
            p.personalHistory[size_t(i)] = profile.text(QStringLiteral("PSH%1").arg(i + 1));
        for (const QString &column : profile.columns())
            p.texts.insert(column.toLower(), profile.text(column));
    }
    // The history record is read only for an in-patient, looked up by the trimmed ID. IFNULL turns
    // missing texts into empty strings.
    if (inPatient) {
        db::RowSet history = d.query(QStringLiteral("SELECT IFNULL(BriefHistory, '') AS BriefHistory, "
                                                    "IFNULL(PhysicalExamination, '') AS PhysicalExamination "
                                                    "FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"),
                                     {idNum.trimmed()});
        if (history.next()) {
            p.hasHistory = true;
            p.briefHistory = history.text(QStringLiteral("BriefHistory"));
            p.physicalExamination = history.text(QStringLiteral("PhysicalExamination"));
        }
    }
    return p;
}

void SavePatientProfile(db::Database &d, const PatientProfileEntry &e)
{
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_Save_Allergy"),
           {e.hospNum, e.allergies[0], e.allergies[1], e.allergies[2], e.allergies[3], e.allergies[4], e.allergyOthers});
    d.call(QStringLiteral("STATION..Nurse_Save_Profile"),
           {e.hospNum, e.idNum, e.briefHistory, e.skin, e.headNeck, e.thorax, e.abdomen, e.extremeties, e.lympNodes,
            e.genitalia, e.rectal, e.neurological, e.pastHistory[0], e.pastHistory[1], e.pastHistory[2],
            e.pastHistory[3], e.personalHistory[0], e.personalHistory[1], e.personalHistory[2], e.familyHistory[0],
            e.familyHistory[1], e.familyHistory[2], e.familyHistory[3], e.updatedOn, e.user, e.familyOthers,
            e.otherExamination});
    // Runs only for an in-patient; these texts are trimmed, unlike those passed to the procedures.
    if (e.inPatient)
        d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmittingDiagnosis = ?, "
                                 "ChiefComplaints = ?, BriefHistory = ?, PhysicalExamination = ? WHERE IDNum = ?"),
                  {e.admittingDiagnosis.trimmed(), e.chiefComplaints.trimmed(), e.briefHistory.trimmed(),
                   e.otherExamination.trimmed(), e.idNum});
    // The commit comes after every statement, so the two procedure calls and the history update
    // are committed together.
    tx.commit();
}

void SaveVitalSigns(db::Database &d, const QString &idNum, const QString &takenOn, const QString &bloodPressure,
                    const QString &temperature, const QString &pulseRate, const QString &respiratoryRate,
                    const QString &user)
{
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
           {idNum, takenOn, bloodPressure, temperature, pulseRate, respiratoryRate, user});
    tx.commit();
}

bool DietOnRecord(db::Database &d, const QString &idNum, QString &dietCode, QString &remarks)
{
    db::RowSet rs = d.query(QStringLiteral("SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 "
                                           "WHERE IDNum = ?"),
                            {idNum.trimmed()});
    // With no row, the outputs are left as the caller passed them.
    if (!rs.next())
        return false;
    dietCode = rs.text(QStringLiteral("DietID"));
    remarks = rs.text(QStringLiteral("DietRemarks"));
    return true;
}

void AppendDiet(db::Database &d, const QString &idNum, const QString &hospNum, const QString &dietCode,
                const QString &postedOn, const QString &remarks, const QString &postedBy, const QString &extraMeal)
{
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_AppendDiet"), {idNum, hospNum, dietCode, postedOn, remarks, postedBy, extraMeal});
    tx.commit();
}

void UpdatePatientHistory(db::Database &d, const QString &idNum, const QString &dietCode, const QString &diagnosis,
                          const QString &chiefComplaints)
{
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"), {idNum, dietCode, diagnosis, chiefComplaints});
    tx.commit();
}

} // namespace chart
