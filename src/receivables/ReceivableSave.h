#pragma once
// The receivable update's save without widgets: the complete rows of the entry grid posted as
// late charges of the window's patient under one new charge slip reference, with the
// admission's late-charges flag, the oxygen readings and the unused items of the packages
// entered, all in one transaction on the program's connection. A failure anywhere rolls the
// whole save back, the counter included.

#include "charging/ChargeSave.h"
#include "charging/PackageItems.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace shell { class AppState; }

namespace receivables {

// What one save posts: the window's own patient (its header), the approving user, the server
// time of the save, the entry grid's data rows in their order (columns 1 to 15; only complete
// rows are posted) and the rows of the hidden package-items grid.
struct ReceivableSlip {
    QString hospNum, idNum, room;
    QString userId;
    QDateTime serverDate;
    std::vector<charging::ChargeLine> lines;
    charging::PackageItemRows packageItems;
};

// True when some row carries a package code (column 15 not blank).
bool HasPackageRows(const std::vector<charging::ChargeLine> &lines);

// True when the slip has something to post: an admission or visit number and a complete row.
bool HasChargesToPost(const ReceivableSlip &slip);

// Posts the complete rows under a new reference, all or nothing, and returns the reference; ""
// when there is nothing to post (nothing drawn, nothing written). A stock row goes to the stock
// card (its row tagged with the row's package code) and the slip's print lines, any other row
// through the station's charging procedure (which writes its slip line too); each sets the
// admission's (or visit's) late-charges flag to 0; an oxygen row priced by a reading records the
// reading; when a row came from a package, the package-items grid's items of the packages this
// save posts (by a complete row's code or package code) are recorded as unused, each once. Raises
// db::CounterMissing when the counter has no row and db::DbError when a write fails; either way
// nothing remains.
QString SaveReceivableSlip(shell::AppState &app, const ReceivableSlip &slip);

} // namespace receivables
