// The charging window's package components: a package's components replace the typed row, and
// the grid then holds that package alone.

#include "charging/frmCharge.h"

#include "charging/ChargeLookups.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

namespace charging {

bool frmCharge::LoadPackageItems(const QString &packageCode, const QString &reference, int startRow)
{
    const std::vector<PackageComponent> components = PackageComponents(m_app, packageCode, PatientClass);
    if (components.empty()) {
        m_app.ui().info(QStringLiteral("No items built yet to the package."), QStringLiteral("Notification"));
        return false;
    }
    ui::EntryGrid &grid = *mshflexEntry;
    int row = startRow;
    for (const PackageComponent &c : components) {
        const QString amount = ui::fmt::plain(ui::fmt::val(c.unitPrice) * ui::fmt::val(c.quantity));
        const QStringList cells = {
            ui::EntryGrid::rowNumber(grid.Rows() - 1),
            c.department, c.code, c.description, c.quantity, c.unitPrice, amount, c.location,
            QString(),  // no AR code
            reference,
            amount,     // the price found at entry
            QString(), QString(), QString(), QString(),
            shell::GetNurseItemCode(m_app, packageCode.trimmed()),
            ui::fmt::plain(shell::GetKVRate(m_app, packageCode)),
            c.quantity, // included in the package
            c.code,
        };
        for (int col = 0; col < cells.size(); ++col)
            grid.setTextMatrix(row, col, cells[col]);
        grid.appendRow();
        ++row;
    }
    // A component's description may be longer than a typed one.
    ui::widenColumnsToValues(&grid);
    return true;
}

bool frmCharge::HasCompleteRow()
{
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (mshflexEntry->CompleteRow(r))
            return true;
    return false;
}

} // namespace charging
