#pragma once
// The receivable update's package-item stock postings and the package item revoke, without
// widgets: the stock items of a late-charged package posted (or reversed) under a charge slip
// reference, each tagged with its package; and the unused items of a charged package taken back.
// The charge revoke itself is charging's (ChargeRevoke), run with the receivable's rules.

#include "charging/ChargeRevoke.h"
#include "charging/PackageItems.h"

#include <QDateTime>
#include <QString>

namespace shell { class AppState; }

namespace receivables {

// The patient and posting every package-items row carries.
struct PackageItemsPosting {
    QString hospNum, idNum, room;
    QString reference;
    QString userId; // the logged-in employee
    QDateTime when;
};

// One stock-card movement per row that holds an item (columns: summary code, item, quantity,
// amount, location, package), the quantity and amount negated when `reverse`; the movement just
// posted gets its package's code. One transaction (inside the caller's when there is one).
void PostPackageItemsStock(shell::AppState &app, const charging::PackageItemRows &rows,
                           const PackageItemsPosting &posting, bool reverse);

// The room of an admission (its room code) or, for an out-patient visit, "ER/OPD".
QString AdmissionRoom(shell::AppState &app, const QString &idNum);

// The marked unused items of a charged package taken back in one transaction: each stock item
// returned with its adjustment, under the admission and hospital number of its log-book row,
// and its slip's rows tagged with the package; every item's log-book
// row revoked. An item revoked meanwhile raises charging::RevokedMeanwhile: nothing stays.
void RevokeUnusedPackageItems(shell::AppState &app, const charging::UsedItems &items,
                              const charging::UsedItemsReturn &r);

} // namespace receivables
