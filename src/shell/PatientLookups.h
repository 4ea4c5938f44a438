#pragma once
// One-question look-ups on the patient and the account that windows ask before they let a user
// go on: clearance, cash basis, closed account, out-patient class, price letter, department
// registration and charges, confinement, precautions, regulated drugs and the doctor's licence.
// Each runs one query with bound values and returns a plain value; the few that show a message
// say so. A failing query rises to the caller as db::DbError unless said otherwise.

#include "db/Database.h"

#include <QString>

namespace shell {

class AppState;

// Raised by a check that must stop its caller when the database fails (fail closed): the user
// has already seen the failure and it has been written to the error log, so the caller stops its
// save without a message of its own.
class CheckFailed : public db::DbError {
public:
    using db::DbError::DbError;
};

// The department has cleared the admission for discharge (a clearance with a date).
bool IsDepartmentCleared(AppState &app, const QString &idNum, const QString &departmentCode);
// The admission is on cash basis for this department (its OkeyKV flag is 0 or NULL); false when
// the number is not an admission.
bool IsNotOkeyKV(AppState &app, const QString &idNum);
// When the admission or visit (the caller's own number) has been billed, says so ("Notification")
// and returns true.
bool IsAccountClosed(AppState &app, const QString &idNum);
// The classification letter of an out-patient visit ("A" OPD cash); "" when not found.
QString GetOPDClassification(AppState &app, const QString &idNum);
// The price letter for the patient: "A" when not found and for an ordinary out-patient, "F" for
// the special rate, otherwise the room's classification.
QString GetPatientRateType(AppState &app, const QString &idNum, const QString &patientType, const QString &room);
// Late charges may still be added to the account.
bool IsReceivableUpdate(AppState &app, const QString &idNum);
// Name of the admission's (type "I") or visit's (other types) package; "" when none.
QString GetAdmissionPackage(AppState &app, const QString &idNum, const QString &patientType);
// The patient uses the patient's own medicines.
bool GetPatientsMedFlag(AppState &app, const QString &idNum);
bool IsSeniorCitizen(AppState &app, const QString &idNum);
// The precautions of the admission or visit; "" when none. A database failure is shown
// ("Warning") and gives "".
QString GetPrecautions(AppState &app, const QString &idNum);
// A final or preliminary discharge notice exists.
bool HasDischargeNotice(AppState &app, const QString &idNum);
// The number of discharge notices the department has to read (the main window's poll).
int DischargeNoticeCount(AppState &app);
// The number of the admission's department cases (distinct packages of its active logbook rows).
int CountPatientPackages(AppState &app, const QString &idNum);
// Medicines requested earlier have not all been administered yet. A database failure is shown
// ("Notification"), logged, and raises CheckFailed.
bool HasNotAdministeredMeds(AppState &app, const QString &idNum, const QString &itemCode, qint16 kind);
// Hospital number of the admission or visit; "" when not found.
QString GetHospNum(AppState &app, const QString &idNum);
// The patient has a department registration that is neither discharged nor revoked.
bool IsKVPatientActive(AppState &app, const QString &hospNum);
// The admission has active department charges.
bool HasKVCharges(AppState &app, const QString &hospNum, const QString &idNum);
// The patient has an admission without discharge; says so ("Notification").
bool IsPatientConfined(AppState &app, const QString &hospNum);
// Department number of the admission's active registration, " A U T O " when none.
QString GetKVCaseNumber(AppState &app, const QString &idNum);
// The item is of the regulated-drug classification (department parameter RegulatedDrugsClassID).
// A database failure is logged, shown ("Notification") and raises CheckFailed.
bool CheckRegulatedDrug(AppState &app, const QString &itemCode);
// The doctor has a licence number for regulated drugs. A database failure is logged, shown
// ("Notification") and gives false.
bool CheckS2License(AppState &app, const QString &doctorCode);

// The text " A U T O " that stands for a department number still to be assigned.
inline QString autoNumberMarker() { return QStringLiteral(" A U T O "); }

namespace detail {
// Reads a field that may not be NULL: a NULL raises db::DbError, as the hospital's client did.
QVariant direct(const db::RowSet &rs, const QString &column);
} // namespace detail

} // namespace shell
