/*
 * Posts and reverses stock movements for the items of packages charged on a receivable, and looks
 * up an admission's room. PostPackageItemsStock appends one stock-card movement per grid row
 * through the drug component. It then finds the row it just wrote and stamps it with the package
 * code, all inside one transaction. RevokeUnusedPackageItems passes the return to
 * charging::RevokeUsedItems with patient numbers switched on, wrapped in its own transaction.
 */
#include "receivables/ReceivableRevoke.h"

#include "charging/ChargeSave.h"
#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Formats.h"

namespace receivables {

void PostPackageItemsStock(shell::AppState &app, const charging::PackageItemRows &rows,
                           const PackageItemsPosting &posting, bool reverse)
{
    using namespace charging;
    db::Database &d = app.db();
    db::Transaction tx(d);
    // The check runs after the transaction opens, so its throw leaves tx uncommitted with nothing
    // yet written.
    if (!app.DrugComponent)
        throw db::DbError(QStringLiteral("The drug component is not loaded."));
    const QString when = posting.when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const QString blank = QStringLiteral("");
    const QString patientType = PatientTypeOf(posting.idNum);
    const QVariant omitted;
    // With reverse set, both quantity and amount change sign: a row of quantity 2 and amount 150
    // posts -2 and -150.
    const double sign = reverse ? -1.0 : 1.0;
    for (const PackageItemRow &row : rows) {
        // The package columns are numbered from 1 while the row list is 0-based, hence c - 1.
        auto cell = [&row](PackageItemColumn c) { return row.value(c - 1); };
        const QString item = cell(PkgItemID);
        // A row with a blank item ID is skipped and posts nothing.
        if (item.trimmed().isEmpty())
            continue;
        const QString summary = cell(PkgSummaryCode);
        app.DrugComponent->Drug.AppendStockCard(
            posting.hospNum, posting.idNum, item, when, posting.reference, sign * ui::fmt::val(cell(PkgQuantity)), 0,
            sign * ui::fmt::val(cell(PkgAmount)), posting.userId, blank, blank, cell(PkgLocationID), blank, posting.room, 1,
            summary, summary, omitted, omitted, omitted, omitted, patientType, omitted, omitted, omitted, 0);
        // The movement just posted: the latest of the item under the reference with no package yet.
        const QVariant sequence = d.scalar(
            QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                           "AND RefNum = ? AND IFNULL(PackageID, '') = '' ORDER BY SequenceNumber DESC LIMIT 1"),
            {posting.idNum.trimmed(), item.trimmed(), posting.reference.trimmed()});
        // When no untagged movement matches (null or sequence 0), the movement stays without a
        // package code.
        if (sequence.isValid() && sequence.toLongLong() != 0)
            d.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
                      {cell(PkgPackageID).trimmed(), sequence.toLongLong()});
    }
    tx.commit();
}

QString AdmissionRoom(shell::AppState &app, const QString &idNum)
{
    // A visit number never reaches the database; an admission with no patient row gives an empty
    // room.
    if (charging::IsVisitNumber(idNum))
        return QStringLiteral("ER/OPD");
    const QVariant room =
        app.db().scalar(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum.trimmed()});
    return room.isValid() ? room.toString() : QString();
}

void RevokeUnusedPackageItems(shell::AppState &app, const charging::UsedItems &items,
                              const charging::UsedItemsReturn &r)
{
    // Every stock return carries the admission and hospital number of the row it returns.
    charging::UsedItemsReturn withNumbers = r;
    // The flag is set on a copy, so the caller's UsedItemsReturn stays unchanged.
    withNumbers.patientNumbers = true;
    db::Transaction tx(app.db());
    charging::RevokeUsedItems(app, items, withNumbers, true);
    tx.commit();
}

} // namespace receivables
