#pragma once
// The department's patient lists, read in pages (see PagedQuery): the worklist of department
// registrations, the hospital's in-patient and out-patient list the registration search starts
// from, and the patient master search. The windows show the first page at once and append the
// rest; the stored procedures of the same names read every page.
//
// The worklist and the hospital list give the same eight columns: hospital number, admission
// (or visit) number, patient name ("LAST, FIRST MIDDLE"), the admission, discharge and billing
// date-times as stored (NULL when there is none), the cash-basis flag ("1"/"0") and the
// cash-basis legend text. Both are ordered by the patient's last, first and middle name.

#include "db/PagedQuery.h"

#include <memory>

namespace db {

// Up to this many matching registrations (or open admissions), a list is read starting from
// them; above it, from the patient names in their index order, which finds the first screen
// among many matches without sorting them all.
inline constexpr int kFewListRows = 8000;
// Up to this many patients whose names start with what was typed, a reprint list is read
// starting from them (their rows sorted, about half a microsecond a patient on a file); above
// it, a name's start is common enough that the list's own order finds the first screen soon.
inline constexpr int kFewNamedPatients = 40000;

// Whether SELECT 1 FROM `from` WHERE `where` finds at most `few` rows (the count stops after
// few + 1). `from` and `where` come from code; `params` are the condition's values.
bool hasAtMost(Database &d, const QString &from, const QString &where, const Params &params, int few);

// The worklist: active department registrations; a criterion (the first non-empty of last
// name prefix, hospital number, admission number) also finds those discharged from the
// department, never the revoked ones. `fewRows`: see kFewListRows.
std::unique_ptr<PagedQuery> worklistPages(Database &d, const QString &lastName, const QString &hospNum,
                                          const QString &idNum, int fewRows = kFewListRows);

// The hospital's list: in-patient admissions, or out-patient visits. Without a criterion, those
// not yet discharged; with one, every admission or visit it matches.
std::unique_ptr<PagedQuery> hospitalListPages(Database &d, bool outPatients, const QString &lastName,
                                              const QString &hospNum, const QString &idNum,
                                              int fewRows = kFewListRows);

// The receivable patient search: the same admissions or visits as the hospital list (billed
// ones or not; the search shows which are billed and which on cash basis, and the pick refuses
// an invoiced account).
std::unique_ptr<PagedQuery> receivablePatientPages(Database &d, bool outPatients, const QString &lastName,
                                                   const QString &hospNum, const QString &idNum);

// Patients of the master matching the name prefixes (the last name required), the gender, the
// hospital number (when given) and the dotted birth date prefix "yyyy[.mm[.dd]]" (when given).
// Columns: last, first and middle name, hospital number, birth date as stored ("" when none),
// an empty age column (the age is the caller's to compute on its date) and the address.
std::unique_ptr<PagedQuery> masterSearchPages(Database &d, const QString &lastName, const QString &firstName,
                                              const QString &middleName, const QString &sex, const QString &hospNum,
                                              const QString &birth);

// Result entry's patient search: the registrations (of the status given; "" any) of admissions and
// visits with department exams (not revoked), by the first non-empty of: hospital number,
// admission number, the start of the last name (letter case aside), the day of a request
// ("mm/dd/yyyy"; with a number or name it only filters). An admission registered twice is listed
// once. Columns: hospital number, admission number, name, admission date ("mm/dd/yyyy hh:mm:ss
// AP"), sex, civil status, birth date ("mm/dd/yyyy"), age on the server's date, room; ordered by
// the last name in capitals, then the last, first and middle name as stored and the admission
// number. `fewRows`: see kFewListRows.
std::unique_ptr<PagedQuery> resultListPages(Database &d, const QString &lastName, const QString &hospNum,
                                            const QString &idNum, const QString &dateText, const QString &status,
                                            int fewRows = kFewListRows);

// The reprint lists searched by a last name's start (`key` as typed, letter case aside), in the
// order and with the columns of their procedures' search by type "C": the department's cases
// (CLINICAL_AREA..KVSearchCases) and the processed requests addressed to `revenueId`
// (CLINICAL_AREA..KVSearchRequest). The key must not be empty. A list starts from the
// department's rows when there are at most `fewRows` of them, else from the patients whose names
// start with the key when there are at most `fewNamed`, else from the names in the list's order
// (the cases) or the department's requests newest first (the requests).
std::unique_ptr<PagedQuery> reprintCaseNamePages(Database &d, const QString &key, int fewRows = kFewListRows,
                                                 int fewNamed = kFewNamedPatients);
std::unique_ptr<PagedQuery> reprintRequestNamePages(Database &d, const QString &key, const QString &revenueId,
                                                    int fewRows = kFewListRows, int fewNamed = kFewNamedPatients);

} // namespace db
