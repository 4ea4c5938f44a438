// The receivable window's View Packages: the admission package picker over its grids.

#include "receivables/frmRecievable.h"

#include "receivables/frmListPackage.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/Ui.h"

namespace receivables {

void frmRecievable::ViewPackages()
{
    frmListPackage picker(m_app, this);
    picker.SourceGrid = mshflexEntry;
    picker.PackageGrid = mshflexPackageItems;
    m_app.ui().exec(picker);
    ui::EntryGrid &grid = *mshflexEntry;
    grid.setRowCol(grid.Rows() - 1, 1);
    grid.EnterCell();
}

} // namespace receivables
