/*
 * Keeps the stock items of the packages entered in an entry grid as rows of seven texts, apart
 * from any widget. Check_If_Package adds a package's items from the package-items table and
 * Remove_PackageItems drops them by package code. Both first ask IsPackageRevenue and leave the
 * rows unchanged for any other revenue code. RowsOfPackages picks the rows a save posts. The last
 * three functions lay out the hidden grid, read it into rows and show rows back in it.
 */
#include "charging/PackageItems.h"

#include "ui/FlexGrid.h"

#include <algorithm>

namespace charging {

namespace {

// Seven data columns, numbered 1 to 7 in the grid and held at indexes 0 to 6 of a row.
constexpr int kColumns = PkgLastColumn;

PackageItemRow blankRow() { return PackageItemRow(kColumns); }

// Takes a grid column number, counted from 1. A row too short for the column gives an empty text
// instead of reading past its end: column 7 (PkgPackageID) of a five-text row gives "".
QString cell(const PackageItemRow &row, int col) { return col - 1 < row.size() ? row[col - 1] : QString(); }

} // namespace

PackageItemRows emptyPackageItems() { return {blankRow()}; }

bool IsPackageRevenue(db::Database &d, const QString &revenueCode)
{
    db::RowSet rs = d.query(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ? AND Ispackage = 1"),
                            {revenueCode.trimmed()});
    // True when the query finds at least one matching revenue row.
    return rs.next();
}

void Check_If_Package(db::Database &d, const QString &revenueCode, const QString &itemCode, PackageItemRows &rows)
{
    if (!IsPackageRevenue(d, revenueCode))
        return;
    // The selected columns follow the PackageItemColumn order, so value(i) lands in column i + 1.
    // Items without a location are skipped, and ORDER BY ID keeps the package's listed order.
    db::RowSet items = d.query(
        QStringLiteral("SELECT RevenueID, SummaryCode, ItemID, Quantity, IFNULL(Amount, 0) AS Amount, LocationID, PackageID "
                       "FROM BUILD_FILE..tbCoPackageItems WHERE PackageID = ? AND IFNULL(LocationID, '') <> '' "
                       "ORDER BY ID"),
        {itemCode.trimmed()});
    // Makes sure there is a front row to test below.
    if (rows.empty())
        rows.push_back(blankRow());
    while (items.next()) {
        PackageItemRow row;
        for (int i = 0; i < kColumns; ++i)
            row << items.value(i).toString();
        // Only a blank front row, with no revenue code, is overwritten, and only by the first
        // item. After that the front row holds a code, so every later item is appended.
        if (cell(rows.front(), PkgRevenueID).isEmpty())
            rows.front() = row;
        else
            rows.push_back(row);
    }
}

void Remove_PackageItems(db::Database &d, const QString &revenueCode, const QString &packageCode, PackageItemRows &rows)
{
    if (!IsPackageRevenue(d, revenueCode))
        return;
    const QString package = packageCode.trimmed();
    for (auto it = rows.begin(); it != rows.end();) {
        // Both codes are trimmed, so " P01" and "P01 " match.
        if (cell(*it, PkgPackageID).trimmed() != package) {
            ++it;
        } else if (rows.size() > 1) {
            // erase returns the next row, so the iterator is not advanced here.
            it = rows.erase(it);
        } else {
            // The grid's only row stays, blank.
            *it = blankRow();
            // The only row has been blanked; nothing is left to scan.
            break;
        }
    }
}

PackageItemRows RowsOfPackages(const PackageItemRows &rows, const QStringList &packages)
{
    QStringList wanted;
    for (const QString &p : packages)
        if (!p.trimmed().isEmpty())
            wanted << p.trimmed();
    PackageItemRows kept;
    for (const PackageItemRow &row : rows) {
        // Skips blank rows (no item code) and rows whose trimmed package code is not among the
        // wanted codes. Blank entries in `packages` were left out above.
        if (cell(row, PkgItemID).trimmed().isEmpty() || !wanted.contains(cell(row, PkgPackageID).trimmed()))
            continue;
        // A package entered again over its own row brought its items a second time.
        if (std::find(kept.begin(), kept.end(), row) == kept.end())
            kept.push_back(row);
    }
    return kept;
}

void setUpPackageItemsGrid(ui::FlexGrid &grid)
{
    // The fixed column 0 plus the seven data columns.
    grid.setCols(kColumns + 1);
    // Header row 0 and a single data row 1.
    grid.setRows(2);
    // Clears row 1 when the grid is reused.
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setTextMatrix(1, c, QString());
    grid.hide();
}

PackageItemRows readPackageItems(const ui::FlexGrid &grid)
{
    PackageItemRows rows;
    // Every row below the fixed rows, including a blank one, becomes a row.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        PackageItemRow row;
        for (int c = PkgRevenueID; c <= PkgLastColumn; ++c)
            row << grid.TextMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

void showPackageItems(ui::FlexGrid &grid, PackageItemRows rows)
{
    if (rows.empty())
        rows = emptyPackageItems();
    // Fills from column 1, leaving the fixed column 0 alone.
    grid.fill(std::vector<QStringList>(rows.begin(), rows.end()), PkgRevenueID);
}

} // namespace charging
