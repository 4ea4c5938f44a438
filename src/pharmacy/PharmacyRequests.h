#pragma once
// Pharmacy requests without widgets: the look-ups of item entry (company account and price, the
// high-alert and refrigerated tags, the antibiotic class, the unadministered-medicines check)
// and the save: its checks in order, the requesting doctor, the approval loop and every complete
// row written in one transaction as a pending request addressed to the pharmacy.

#include "chart/frame/ChartHandOver.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;
namespace db { class Database; }
namespace shell { class AppState; }

namespace pharmacy {

// One grid row of the pharmacy request window.
struct RequestRow {
    QString code, description, dosage, quantity, amount, remarks;
    QString generic; // "1" a generic request, "0" a drug
    QString stat;    // "Y" or "N"
};

// Code, dosage, quantity and amount are not empty (blanks count).
bool IsComplete(const RequestRow &row);

// The admission is billed to an account other than the patient's own; false for an out-patient
// visit (no admission row).
bool IsCompanyAccount(db::Database &d, const QString &idNum);
// The item has an antibiotic class.
bool IsAntibiotic(db::Database &d, const QString &code);
// The company price of the item; none when it has no company price.
std::optional<double> CompanyPrice(db::Database &d, const QString &code);
// The warning of a high-alert or refrigerated item; empty when it is neither.
QString HighAlertText(db::Database &d, const QString &code);
// With the setting ValidateUnusedMedClearance on: the admission's medicines record brought up to
// date, then true (after telling the user) when medicines of that item requested before are not
// all administered. False with the setting off.
bool CheckUnadministeredMedicines(shell::AppState &app, const QString &idNum, const QString &code);

// The save's checks in order (closed account, pharmacy clearance, discharge notice, an empty
// first row, a filled row without dosage or quantity), each telling the user why; nullopt when
// all pass, else the failed check.
enum class SaveRefusal { AccountClosed, Cleared, DischargeNotice, NoItems, NoDosage, NoQuantity };
std::optional<SaveRefusal> CheckBeforeSave(shell::AppState &app, const chart::ChartPatient &patient,
                                           const std::vector<RequestRow> &rows);

// The checks, the requesting doctor, the approval loop, then the write; true when the rows were
// written. A failure of the write rolls it all back and is told as "Error While Saving Pharmacy
// Requests  " and the error. The supervisor's bypass approval is used up by a save that wrote.
// `refusal`, when given, receives the check that refused the save.
bool SavePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                          const std::vector<RequestRow> &rows, QWidget *parent = nullptr,
                          std::optional<SaveRefusal> *refusal = nullptr);

// The write alone, in one transaction: every complete row one pending request of the nursing
// communication file under one server time, approved by ValidatedUserID, and, while a
// supervisor is signed in, its cash-basis bypass note. Errors rise to the caller.
void WritePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                           const std::vector<RequestRow> &rows);

} // namespace pharmacy
