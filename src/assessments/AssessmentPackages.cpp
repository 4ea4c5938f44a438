/*
 * Posts the stock items of an assessment's packages, or their reversal, through one station
 * procedure. Both public functions share a single loop that differs only in the sign of each
 * quantity, runs in one transaction, and counts the rows it posts.
 */
#include "assessments/AssessmentPackages.h"

#include "ui/Formats.h"

namespace assessments {

using charging::PackageItemRow;
using charging::PackageItemRows;

namespace {

// The package column constants count from 1 and a row's values from 0, so column 1 reads value 0.
QString cell(const PackageItemRow &row, int col) { return row.value(col - 1); }

int post(db::Database &d, const PackagePosting &p, const PackageItemRows &rows, bool negate)
{
    const QString when = ui::fmt::dateTime(p.when);
    int posted = 0;
    db::Transaction tx(d);
    for (const PackageItemRow &row : rows) {
        // Rows without an item are skipped and left out of the returned count.
        if (cell(row, charging::PkgItemID).trimmed().isEmpty())
            continue;
        // With negate set, a quantity of "2" is posted as -2, which cancels the earlier posting of
        // 2.
        const double quantity = ui::fmt::val(cell(row, charging::PkgQuantity));
        d.call(QStringLiteral("Station..sp_KV_AssessmentEntry_PackageItems"),
               {p.hospNum, p.idNum, p.patient, when, cell(row, charging::PkgItemID), negate ? -quantity : quantity,
                p.number, 0.0, p.userId, cell(row, charging::PkgRevenueID),
                cell(row, charging::PkgPackageID)});
        ++posted;
    }
    tx.commit();
    return posted;
}

} // namespace

int Save_PackageItems(db::Database &d, const PackagePosting &posting, const PackageItemRows &rows)
{
    return post(d, posting, rows, false);
}

int Cancel_PackageItems(db::Database &d, const PackagePosting &posting, const PackageItemRows &rows)
{
    return post(d, posting, rows, true);
}

} // namespace assessments
