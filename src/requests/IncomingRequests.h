#pragma once
// The requests other stations address to the department, without widgets: the communication
// file's list, the patient check before processing, the revoke of one request, the header and
// pending items of the patient being processed, the components of a package item, and the
// marking of one request as processed. A failing database call raises db::DbError.

#include "db/Database.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace shell {
class AppState;
struct Approval;
} // namespace shell

namespace requests {

// The pending requests addressed to the department's main revenue code, read to the end
// (CLINICAL_AREA..KVRequestsCommunication): 13 columns, see the procedure.
db::RowSet CommunicationList(shell::AppState &app);

// The patient of the admission or visit number has an open department case.
bool HasOpenCase(shell::AppState &app, const QString &idNum);

// What became of a revoke.
enum class RevokeOutcome {
    Revoked,
    NoRight,    // the approving user lacks the request right "2"; nothing written
    NotPending, // processed or revoked meanwhile (or unknown); nothing written
};
// Revokes a pending request for the approving user with its reason, in one transaction that
// first tests the request is still pending (STATION..sp_Nurse_Revoke_Request).
RevokeOutcome RevokeIncomingRequest(shell::AppState &app, const QString &requestNum, const shell::Approval &approval);

// Why a request is no longer pending: who processed or revoked it and when, as the status check
// of a sent request words it; "" when it is pending or unknown.
QString NoLongerPendingText(shell::AppState &app, const QString &requestNum);

// The header of the patient being processed.
struct ProcessingPatient {
    QString hospNum, sex, birthDate, age, admissionDate, room, company;
    bool found = false; // the admission or visit was read; otherwise only hospNum is set
};
// Reads it for an admission number, or a visit number (ending in "B", trimmed): room "ER/OPD"
// and the visit account's number in place of the company. Dates as "mm/dd/yyyy"; an admission's
// patient without a birth date shows none. The patient search component's current patient is
// left as it was.
ProcessingPatient LoadProcessingPatient(shell::AppState &app, const QString &idNum);

// The patient's pending items addressed to the main revenue code, read to the end
// (Clinical_Area..GetKVForProcessing): item code, description, quantity, amount, request number,
// revenue code, requesting doctor, station, stat flag.
db::RowSet ProcessingItems(shell::AppState &app, const QString &idNum);

// The components of a package for the package panel, read to the end
// (CLINICAL_AREA..KVGet_ADMPackage_Items with the trimmed code, 12 and "I").
db::RowSet PackageComponentsOf(shell::AppState &app, const QString &packageCode);

// One row of the list being processed, as its save checks it: the cells as they stand.
struct ProcessingRow {
    QString itemCode, description, amount;
};
// The refusal of a save whose list holds a row of zero amount (a blank amount counts as zero; the
// list's amount column is not shown): "Zero amount is not allowed for processing." and, on the
// next line, the first such row's code and description, "KV007 (NAME)"; "" when every row has an
// amount.
QString ZeroAmountRefusal(const std::vector<ProcessingRow> &rows);

// Marks one request processed, in one transaction, only while it is still pending: its
// communication-file row status "X" and flagged for charging ("Y"), printed ("P") when its form
// is printed; its log-book row status "X", processed by the approver at `when` (the server clock,
// stored as "yyyy-MM-dd HH:mm:ss"). False, with nothing written, when the request was processed
// or revoked meanwhile.
bool MarkRequestProcessed(shell::AppState &app, const QString &requestNum, const QString &approverId,
                          const QDateTime &when, bool printed);

// The five values of the request form (CorvaneRequestForm.RPT): hospital name and address, the
// approver's name, the request number and "0".
QVariantList RequestFormValues(shell::AppState &app, const QString &approverName, const QString &requestNum);

} // namespace requests
