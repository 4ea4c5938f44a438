// Demo discharge notices beyond those of the look-ups: a notice no longer in force (the patient
// was discharged and billed), which the department's notice list leaves out; the discharge
// orders behind the look-ups' notices (final 'F', printed 'P'), an order whose processing sheet
// has been forwarded ('Y'), and vacant rooms for room transfers.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoDischarge(Database &d)
{
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                             "NoticeDate, OrderedDate, DischargeNurse, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("2026-001205"), QStringLiteral("000105"), QStringLiteral("X401"), QStringLiteral("C"),
               QStringLiteral("2026-12-12 09:00:00"), QStringLiteral("2026-12-12 08:30:00"),
               QStringLiteral("ABAD, LIZA M."), QStringLiteral("DISCHARGED. NOTICE CLOSED BY BILLING.")});

    // The orders behind the look-ups' notices. 2026-001206 (printed) still has a pending request
    // to the department, so its discharge waits for that request.
    const char *orders[][7] = {
        // IDNum, bill up to, operation date, procedures, medical fees, final diagnosis, patient name
        {"2026-001204", "2026-12-14 00:00:00", "", "", "DR. SANTOS, JOSE    5,000.00",
         "STABLE ANGINA PECTORIS", "DIZON ,TERESITA LOPEZ"},
        {"2026-001206", "2026-12-15 00:00:00", "2026-12-13 08:00:00", "CORONARY ANGIOGRAM",
         "DR. REYES, ANTONIO    15,000.00\nDR. OCAMPO, RAMON    8,000.00", "CORONARY ARTERY DISEASE",
         "FERNANDEZ ,CORAZON NATIVIDAD"},
    };
    for (const auto &o : orders)
        d.execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET BillUpTo = ?, OperationDate = ?, "
                                 "Procedures = ?, MedicalFees = ?, FinalDiagnosis = ?, PatientName = ?, "
                                 "PatientType = 'I', UserID = 'ADMIN' WHERE IDNum = ?"),
                  {QString::fromLatin1(o[1]), *o[2] ? QVariant(QString::fromLatin1(o[2])) : QVariant(),
                   QString::fromLatin1(o[3]), QString::fromLatin1(o[4]),
                   QString::fromLatin1(o[5]), QString::fromLatin1(o[6]), QString::fromLatin1(o[0])});
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                             "NoticeDate, OrderedDate, DischargeNurse, Remarks, BillUpTo, MedicalFees, FinalDiagnosis, "
                             "PatientName, PatientType, UserID) VALUES (?, ?, ?, 'Y', ?, ?, ?, ?, ?, ?, ?, ?, 'I', ?)"),
              {QStringLiteral("2026-001203"), QStringLiteral("000103"), QStringLiteral("ICU1"),
               QStringLiteral("2026-12-14 07:00:00"), QStringLiteral("2026-12-14 06:30:00"),
               QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("FOR TRANSFER TO WARD BEFORE DISCHARGE."),
               QStringLiteral("2026-12-14 00:00:00"), QStringLiteral("DR. REYES, ANTONIO    12,000.00"),
               QStringLiteral("ACUTE MYOCARDIAL INFARCTION"), QStringLiteral("CASTILLO ,ERNESTO GOMEZ"),
               QStringLiteral("NURSE1")});

    // Vacant rooms a patient may be transferred to.
    const char *rooms[][4] = {{"W103", "A", "1500.00", "2F"}, {"S202", "B", "2800.00", "3F"},
                              {"P303", "C", "4500.00", "4F"}};
    for (const auto &r : rooms)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                                 "VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3])});
}

} // namespace db
