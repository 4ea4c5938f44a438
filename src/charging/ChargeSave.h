#pragma once
// The charging window's save without widgets: the charge slip reference drawn from the
// department's counter and every complete row posted (stock card, nursing charge, print lines,
// oxygen reading, request stamp), all in one transaction on the program's connection. A failure
// anywhere rolls the whole save back, the counter included.

#include "charging/ChargeSlipNumber.h"
#include "charging/PackageList.h"
#include "db/Database.h"
#include "shell/WindowPatient.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace shell { class AppState; }

namespace charging {

// One data row of the entry grid, its cells (columns 1 to 15) as they stand.
struct ChargeLine {
    QString department, itemCode, description, quantity, unitPrice, amount, location, arCode, requestNum;
    QString oxygenFlag, startReading, endReading, tankNumber; // columns 11 to 14
    QString packageCode;                                      // column 15
    QString packageRate, packageQuantity, packageItemCode;    // columns 16 to 18
    bool complete = false;
    bool isPackageComponent() const { return !packageCode.trimmed().isEmpty(); }
    bool isStockLine() const { return !location.trimmed().isEmpty(); }
};

// What one save posts: the window's own patient, the approval and the requesting doctor, the
// server time of the save, and the grid's data rows in their order.
struct ChargeSlipEntry {
    QString hospNum, idNum, room;
    QString patientType; // "I" for an admission, "O" for an out-patient visit
    QString postingDepartment;
    QString userId;
    QString doctorCode, doctorName;
    QString rateLetter; // the rate chosen for the slip: "R", "V", "O" or ""
    QDateTime serverDate;
    std::vector<ChargeLine> lines;
};

// The steps of the panel features a row runs inside the save; an unset step does nothing. Each
// writes through the save's connection, inside its transaction.
struct ChargeSaveSteps {
    // The packages the save has billed (the window's list); the save's own list when unset.
    PackageList *billedPackages = nullptr;
    // The consigned panel's and the equipment panel's items, under the reference.
    std::function<void(const QString &reference, const QString &userId)> postConsignedItems;
    std::function<void(const QString &reference, const QString &userId)> postEquipmentItems;
};

// The one test of the kind of number for charging's bill tables, patient types and classes,
// and the closed-account test of a window's own admission.
using shell::AccountClosed;
using shell::IsVisitNumber;
using shell::PatientTypeOf;

// The price a package is billed at, as it is written: the rate (column 16) of the first package
// row, rounded to two decimals, without grouping or trailing zeros ("2.5", "0").
QString PackagePriceText(const std::vector<ChargeLine> &lines);

// The refusal for a regulated drug charged under a doctor without S2 licence, or "" when every
// stock row may be saved. Looks only at rows with a department and a location.
QString RegulatedDrugRefusal(shell::AppState &app, const ChargeSlipEntry &entry);

// What a closed account's refusal says.
QString AccountClosedText();

// Posts the complete lines under a new reference, all or nothing, and returns the reference;
// a package component also goes to the department's log book (with its replaced code), and its
// package, the first time one of its rows is posted, gets one bill line at the package price,
// a request and result master row when it has a result form, and one print line;
// "" when no line is complete (nothing drawn, nothing written). Raises db::CounterMissing when
// the counter has no row and db::DbError when a write fails; either way nothing remains.
QString SaveChargeSlip(shell::AppState &app, const ChargeSlipEntry &entry, const ChargeSaveSteps &steps = {});

// What a save says when its charges are committed but its slip could not be printed.
QString ChargesSavedSlipNotPrintedText();

// The print lines of a charge slip, in the order they were saved: ItemID, Amount, Quantity,
// RevenueID, Description; read before the call returns.
db::RowSet ChargeSlipPrintLines(shell::AppState &app, const QString &reference);

// Drops the print lines of a charge slip once it has been printed.
void DeleteChargeSlipPrintLines(shell::AppState &app, const QString &reference);

} // namespace charging
