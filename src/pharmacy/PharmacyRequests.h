#pragma once
// Pharmacy requests without widgets: the look-ups of item entry (company account and price, the
// high-alert and refrigerated tags, the antibiotic class, the unadministered-medicines check)
// and the save: its checks in order, the requesting doctor, the approval loop and every complete
// row written in one transaction as a pending request addressed to the pharmacy. Central supply
// requests are saved the same way with their own RequestKind.

#include "chart/frame/ChartHandOver.h"
#include "ui/ActionGuard.h"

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

// ---- What sets one department's requests apart in the save: the department addressed, the
// texts of its refusals and of its failure, and whether a row needs a dosage.
struct RequestKind {
    QString department;       // "PH", "CS"
    QString clearedBy;        // the department as the clearance refusal names it
    QString noItems;          // the refusal of an empty first row
    bool needsDosage = true;  // a row is complete with a dosage only, and is refused without one
    QString approvalQuestion; // asked when the approval was refused or cancelled
    ui::FailureNotice failure;
};
// The pharmacy's ("PH") and central supply's ("CS").
const RequestKind &PharmacyKind();
const RequestKind &CentralSupplyKind();

// The amount of a request row: its quantity times its unit price, written as the cell takes it;
// no amount while the row has no quantity. Every step that writes a row's quantity or unit price
// writes this amount with it. `refusal` is the entry's limit message (ui::beyondBill) when the
// quantity or the amount is beyond what a bill holds or shows; the row then takes neither.
struct RowAmount {
    QString amount;
    QString refusal;
};
RowAmount RequestAmount(const QString &quantity, const QString &unitPrice);

// Code, quantity and amount, and the dosage where the kind needs one, are not empty (blanks count).
bool IsComplete(const RequestRow &row, bool needsDosage = true);

// The stay is billed to an account other than the patient's own. An out-patient visit is read
// only with `visits` (its own record); without, it has no admission row and gives false.
bool IsCompanyAccount(db::Database &d, const QString &idNum, bool visits = false);
// The item has an antibiotic class.
bool IsAntibiotic(db::Database &d, const QString &code);
// The company price of the item under the price code ("20" the pharmacy's, "21" central
// supply's); none when it has no company price.
std::optional<double> CompanyPrice(db::Database &d, const QString &code,
                                   const QString &priceCode = QStringLiteral("20"));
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
                                           const std::vector<RequestRow> &rows,
                                           const RequestKind &kind = PharmacyKind());

// The checks, the requesting doctor, the approval loop, then the write; true when the rows were
// written. A failure of the write rolls it all back and is told as "Error While Saving Pharmacy
// Requests  " and the error. The supervisor's bypass approval is used up by a save that wrote.
// `refusal`, when given, receives the check that refused the save.
bool SavePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                          const std::vector<RequestRow> &rows, QWidget *parent = nullptr,
                          std::optional<SaveRefusal> *refusal = nullptr);
// The same for the kind's department, told with the kind's texts.
bool SaveRequests(shell::AppState &app, const chart::ChartPatient &patient, const std::vector<RequestRow> &rows,
                  const RequestKind &kind, QWidget *parent = nullptr, std::optional<SaveRefusal> *refusal = nullptr);

// The write alone, in one transaction: every complete row one pending request of the nursing
// communication file under one server time, approved by ValidatedUserID, and, while a
// supervisor is signed in, its cash-basis bypass note. Errors rise to the caller.
void WritePharmacyRequests(shell::AppState &app, const chart::ChartPatient &patient,
                           const std::vector<RequestRow> &rows, const RequestKind &kind = PharmacyKind());

} // namespace pharmacy
