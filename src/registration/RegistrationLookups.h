#pragma once
// The registration dialog's code look-ups that the code search component does not cover:
// address by zip code, religion, company/HMO and nationality. Each answers true with the
// record when the code exists or the user picks one from the list of close matches; false
// when nothing matches or the list is closed without a pick.

#include "db/Database.h"
#include "db/PagedQuery.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace shell { class AppState; }

namespace registration {

struct AddressRecord { QString ResultCode, Town, Province; };
struct ReligionRecord { QString ResultCode, Religion; };
struct CompanyRecord { QString AccountNumber, CompanyName; };
struct NationalityRecord { QString ResultCode, Nationality; };

bool SearchAddress(shell::AppState &app, const QString &key, AddressRecord &out);
bool SearchReligion(shell::AppState &app, const QString &key, ReligionRecord &out);
bool SearchCompany(shell::AppState &app, const QString &key, CompanyRecord &out);
bool SearchNationality(shell::AppState &app, const QString &key, NationalityRecord &out);

// The patient of an admission (patient type "I") or out-patient visit ("O") with its account,
// doctor, complaint and registration date, as the registration dialog shows them.
db::RowSet PatientInfoByIDNo(db::Database &d, const QString &patientType, const QString &hospNum, const QString &idNum);
// The patient of a hospital number with the account of the latest admission or visit.
db::RowSet PatientInfoByHospitalNo(db::Database &d, const QString &hospNum);

// The department worklist: registrations matching the three search boxes, in pages (see
// db/PatientLists.h).
std::unique_ptr<db::PagedQuery> WorklistPages(db::Database &d, const QString &name, const QString &hospNum,
                                              const QString &idNum);
// The hospital patient list: admissions (in-patients) or out-patient visits matching the boxes,
// in pages.
std::unique_ptr<db::PagedQuery> HospitalPatientPages(db::Database &d, bool inPatients, const QString &name,
                                                     const QString &hospNum, const QString &idNum);
// The department's admission requests as their list shows them.
db::RowSet AdmissionRequests(db::Database &d);
// The admission's department cases: the package's name (as the revenue `revenueID` names it)
// and the reference number of each, in one read.
std::vector<std::pair<QString, QString>> PatientCases(db::Database &d, const QString &revenueID, const QString &idNum);

// ---- the master search
// The master patient index search (as Patient_Data..sp_Adm_MasterPatientSearch finds them), in
// pages: name prefixes, gender, hospital number and the dotted birth date prefix.
std::unique_ptr<db::PagedQuery> MasterSearchPages(db::Database &d, const QString &last, const QString &first,
                                                  const QString &middle, const QString &sex, const QString &hospNum,
                                                  const QString &birth);
// The surname check, through the patient search component when there is one.
bool IsKnownLastName(shell::AppState &app, const QString &name);
// The patient has an admission (or out-patient visit) not yet discharged.
bool HasOpenAdmission(db::Database &d, const QString &hospNum);
bool HasOpenVisit(db::Database &d, const QString &hospNum);
// The patient's unpaid balance of earlier accounts as text; "" when nothing is owed.
QString UnpaidOldAccounts(db::Database &d, const QString &hospNum);
// The personal details a pick fills into the registration dialog.
db::RowSet PatientDetails(db::Database &d, const QString &hospNum);
// The patient has a hospital card.
bool HasHospitalCard(db::Database &d, const QString &hospNum);

} // namespace registration
