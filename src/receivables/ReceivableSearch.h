#pragma once
// The receivable patient search without widgets: the list of admissions or visits for the
// search boxes, and the pick that makes one of them the receivable patient. A failing read
// raises db::DbError to the caller.

#include "db/PagedQuery.h"

#include <QString>

#include <memory>

namespace shell { class AppState; }

namespace receivables {

// The list's columns from column 1: hospital number, admission (or visit) number, patient name,
// the admission, discharge and billing date-times as stored, then the cash-basis flag ("1"/"0").
enum SearchColumn {
    SearchHospNum = 1,
    SearchIDNum,
    SearchPatientName,
    SearchAdmissionDate,
    SearchDischargeDate,
    SearchBillingDate,
    SearchCashBasis
};

// PatientType := "I" for in-patients, "O" for out-patients; the admissions or visits matching
// the last name prefix, the hospital number or the admission number (the first one given), by
// name, in pages.
std::unique_ptr<db::PagedQuery> SearchReceivablePatients(shell::AppState &app, bool inPatients, const QString &lastName,
                                                         const QString &hospNum, const QString &idNum);

enum class PickResult {
    Picked,
    Invoiced, // the account was invoiced: both receivable numbers emptied
    NotFound  // the admission or visit could not be opened: the numbers stay
};

// The pick of a list row (its hospital and admission numbers untrimmed): the receivable values,
// SelectedListRow(2), the selected patient's name and address, room, dates, account number
// and company. An out-patient visit is room class "A", room "OPD".
PickResult PickReceivablePatient(shell::AppState &app, const QString &hospNum, const QString &idNum, bool inPatient,
                                 int listRow);

} // namespace receivables
