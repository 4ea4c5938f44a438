#pragma once
// The look-ups of the charging entry window, without widgets: whether a department keeps stock,
// the patient's price class, the charges the department has entered for the patient, the
// components of a package and the mark-ups of consigned items. A failing read raises
// db::DbError to the caller.

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shell { class AppState; }

namespace charging {

// True when the department (trimmed) has an inventory location: RevenueLocationID becomes it.
// A department without one, or unknown, gives false and leaves RevenueLocationID as it was.
bool Check_LocationID(shell::AppState &app, const QString &department);

// The price class letter of the window's patient: "O" for a visit (the trimmed number ends in
// "B") classed OPD cash "A", "I" for every other patient (the class is not read for an admission).
QString PriceClass(shell::AppState &app, const QString &idNum);

// The charges entered for the patient under the department's charge slips (STATION..List_All_KVCharges
// with the hospital number, admission number and posting department as given): department, item
// code, description, quantity, amount, charge slip, date and time, user, location of a stock line.
// The rows are read before the call returns.
db::RowSet ChargesEntered(shell::AppState &app, const QString &hospNum, const QString &idNum,
                          const QString &department);

// One component of a package as the package loader reads it, every value text, trimmed.
struct PackageComponent {
    QString code, department, description, quantity, unitPrice, location;
};

// The components of a package (CLINICAL_AREA..KVGet_ADMPackage_Items with the trimmed package
// code, 12 and the price class letter), in the order the package was built; read before the
// call returns. Empty when the package has none.
std::vector<PackageComponent> PackageComponents(shell::AppState &app, const QString &packageCode,
                                                const QString &priceClass);

// The mark-ups of consigned items: MarkUpID, MarkUpName and MarkUp (the factor as text, at most
// 10 characters), by MarkUpID; read before the call returns.
db::RowSet MarkUps(shell::AppState &app);

} // namespace charging
