#pragma once
// The admission package picker's and its specimen prompt's reads, without widgets: the packages,
// a package's items as the picker lists them, the stock test of an item and the specimens of a
// laboratory examination. A failing read raises db::DbError to the caller.

#include <QString>
#include <QVariantList>

#include <vector>

namespace shell { class AppState; }

namespace receivables {

// The department's admission packages (STATION..sp_Get_AdmPackages 12): code, description,
// gross amount; read before the call returns.
std::vector<QVariantList> AdmPackages(shell::AppState &app);

// The items of a package (CLINICAL_AREA..KVGet_ADMPackage_Items with the trimmed code, 12 and
// "I"), ten fields each: tick, code, department, description, quantity, amount, location,
// selection flag ("1"), specimen, laboratory section. The procedure gives a component's unit
// price; the picker lists the line's amount (unit price × quantity), from which its Accept takes
// the unit price back.
std::vector<QVariantList> AdmPackageItems(shell::AppState &app, const QString &packageCode);

// True when the item's department keeps stock (RevenueLocationID becomes its store) and less
// than one is on hand there.
bool IsOutOfStock(shell::AppState &app, const QString &department, const QString &itemCode);

struct Specimen {
    QString id, name;
};
// The specimens a laboratory examination is taken on, by name: a row without its specimen ID
// gives "47", one whose specimen has no name "NONE".
std::vector<Specimen> LabSpecimens(shell::AppState &app, const QString &labExamID);

} // namespace receivables
