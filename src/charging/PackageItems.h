#pragma once
// The stock items of the packages entered in an entry grid, as a window keeps them beside the
// grid (its hidden package-items grid): the rules work on rows without widgets; the window reads
// its grid into rows and shows them back with the three grid helpers at the end. Used by the
// receivable update and the cash assessment, each with its own grid.
//
// The rows are the grid's data rows from row 1, each with the texts of its columns 1 to 7
// (PackageItemColumn). A grid without items holds one blank row. A failing read raises
// db::DbError to the caller.

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ui { class FlexGrid; }

namespace charging {

// The columns of a package-items grid (column 0 is its fixed column).
enum PackageItemColumn {
    PkgRevenueID = 1,
    PkgSummaryCode,
    PkgItemID,
    PkgQuantity,
    PkgAmount,
    PkgLocationID,
    PkgPackageID,
    PkgLastColumn = PkgPackageID
};

// One text per column 1 to 7: row[PkgItemID - 1] is the item code.
using PackageItemRow = QStringList;
using PackageItemRows = std::vector<PackageItemRow>;

// The rows of a grid that holds no item: one blank row.
PackageItemRows emptyPackageItems();

// True when the revenue code (trimmed) is a package department (Ispackage 1).
bool IsPackageRevenue(db::Database &d, const QString &revenueCode);

// When the revenue code is a package department: appends the items of the package named by the
// item code (trimmed) that come from a store, in their listed order; the first goes into row 1
// when its revenue code is blank. Other codes add nothing.
void Check_If_Package(db::Database &d, const QString &revenueCode, const QString &itemCode, PackageItemRows &rows);

// When the revenue code is a package department: drops every row of the package (trimmed codes
// compared); a grid left without rows keeps one blank row. Other codes remove nothing.
void Remove_PackageItems(db::Database &d, const QString &revenueCode, const QString &packageCode,
                         PackageItemRows &rows);

// The rows of the packages in `packages` (trimmed codes): the items a save posts with the package
// rows it posts. Each row once, however often its package was entered; blank rows never.
PackageItemRows RowsOfPackages(const PackageItemRows &rows, const QStringList &packages);

// ---- the hidden grid that holds the rows

// Lays out a hidden package-items grid, or empties it: 8 columns, the header and one blank row.
void setUpPackageItemsGrid(ui::FlexGrid &grid);
// The data rows of a package-items grid.
PackageItemRows readPackageItems(const ui::FlexGrid &grid);
// Shows the rows in the grid, one blank row at least.
void showPackageItems(ui::FlexGrid &grid, PackageItemRows rows);

} // namespace charging
