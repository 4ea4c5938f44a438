#pragma once
// Sending the order basket, without widgets: the room check before it, the send itself (one
// transaction: the approving user's staging rows emptied, one log-book request per basket row,
// the laboratory rows' stat rows, the cash-basis bypass notes, the departments' direct charges),
// and after the commit the laboratory request form's rows staged for the logged-in user and the
// form's 18 report values.

#include "chart/requests/OrderBasket.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace db { class Database; }

namespace chart {

// Where the patient is now, when it is not the room the chart shows.
struct RoomMove {
    QString roomID;
    QString stationID;
};
// The room check: idNum, hospNum and room as the chart's boxes hold them.
std::optional<RoomMove> CheckPatientRoom(db::Database &d, const QString &idNum, const QString &hospNum,
                                         const QString &room);
// "Patient is transfered to room 305  -2F".
QString RoomMoveText(const RoomMove &move);

// Which departments are charged as their requests are sent.
struct DirectCharging {
    bool laboratory = false, xray = false, ultrasound = false, ct = false, heartStation = false;
};

// Everything a send writes besides the basket rows.
struct SendHeader {
    QString hospNum, idNum;     // the chart's boxes, untrimmed
    QString patientType;
    QString approver;           // the approving user: written as the sender
    QString doctorCode, doctorName;
    QString transplantID, dialysisID;
    QString station;            // the department code
    QString supervisorID;       // set: every row gets a cash-basis bypass note naming it
    QString validationRemarks;  // the note's beginning
    QDateTime serverTime;
    DirectCharging charging;
};

struct SendResult {
    std::vector<QString> requestNums; // one per basket row, in order
    bool laboratory = false;          // the basket held a laboratory row
    QString labRequestNum;            // drawn only when the laboratory is charged at once
    QString referenceNum;
};

// The basket's data rows, from row 1 (none for an empty basket).
std::vector<BasketRow> BasketRows(const ui::FlexGrid &basket);

// Sends the rows in one transaction; nothing of it stays written when a step fails.
SendResult SendBasket(db::Database &d, const SendHeader &header, const std::vector<BasketRow> &rows);

// The laboratory request form of a send.
struct LabFormStaging {
    QString idNum;
    QString lookupUser;   // the user the stat rows were staged under (the approver)
    QString referenceNum; // the send's reference, empty when none was drawn
    QString employee;     // the logged-in employee: owner of the staged form rows
    QString account;      // the chart's account number
    QString doctorCode;
    QDateTime serverTime;
};
// The stat flag and section of the last row staged.
struct LabFormLast {
    QString stat, section;
};
// Stages the send's laboratory rows for the employee (replacing the employee's earlier ones) in
// one transaction; nothing when the look-up finds no row (the earlier rows then stay).
std::optional<LabFormLast> StageLabRequestForm(db::Database &d, const LabFormStaging &staging);

// One examination row of a laboratory request form.
struct LabFormRow {
    QString exam, specimen, section;
    QString nurse;       // the requesting nurse
    QString requestType; // the row's stat flag: "Y" for STAT
    QString requestNum, doctorCode;
    QDateTime requested;
};
// Replaces the employee's staged form rows by `rows`, in one transaction: a failure leaves the
// employee's earlier rows as they were and none of these.
void StageLabFormRows(db::Database &d, const QString &employee, const QString &account,
                      const std::vector<LabFormRow> &rows);

// The chart patient as the form prints it.
struct LabFormPatient {
    QString hospitalAddress, hospitalPhone;
    QString hospNum, idNum, name, age, sex, room;
    QString transplantText, dialysisText, doctorName, employee, referenceNum;
};
// The room class of the room (empty when unknown): an admission's accommodation.
QString RoomAccommodation(db::Database &d, const QString &room);
// The 18 report values of "LabRequestForm.RPT", in order.
QVariantList LabRequestFormValues(const LabFormPatient &patient, const QString &accommodation, const LabFormLast &last);
// "Non_Transplant", "Transplant"; "None", "Pre-Dialysis", "Post-Dialysis"; `current` for any
// other code.
QString TransplantText(const QString &transplantID, const QString &current);
QString DialysisText(const QString &dialysisID, const QString &current);

// The transplant and dialysis codes of one admission, as its record keeps them.
struct PatientCodes {
    QString transplantID = QStringLiteral("0");
    QString dialysisID = QStringLiteral("0");
};
// Read for a window's own admission or visit number (as the chart's number box holds it), never
// from the program-wide values another chart may have moved: a NULL code reads "0", and a number
// without a record (an out-patient visit) has "0" for both.
PatientCodes ReadPatientCodes(db::Database &d, const QString &idNum);

} // namespace chart
