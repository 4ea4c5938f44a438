/*
 * Enters a stock item on a row. Unless the editor starts with a positive number, the location's
 * list is shown first. The item must then be found at RevenueLocationID, be active and not already
 * be on the grid. The row is priced by the patient's price class.
 */
#include "charging/EntryStockItem.h"

#include "charging/ChargeLookups.h"
#include "charging/EntryDoctorFee.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

bool EnterStockItem(shell::AppState &app, ui::EntryGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                    const StockItemTexts &texts)
{
    Farvique::DrugItem &drug = requireComponent(app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    const QString location = app.RevenueLocationID;
    // A name, or a code that does not start with a positive number, shows the list before the
    // search reads the editor.
    if (ui::fmt::val(editor.text()) <= 0)
        requireComponent(app.DrugListPlain, Galmoret::clsListDrugs::ProgId).ShowList(&editor, false, location);
    if (!drug.SearchDrug(editor.text(), location)) {
        app.ui().info(texts.notFound, texts.notFoundTitle);
        return false;
    }
    // A set Status counts as inactive.
    if (drug.Status) {
        app.ui().warning(texts.inactive, texts.inactiveTitle);
        return false;
    }
    editor.setText(drug.DrugCode);
    if (grid.Check_Code(editor.text())) {
        app.ui().info(texts.twice, texts.twiceTitle);
        // Only the description is cleared; the other columns stay as they were.
        grid.setTextMatrix(row, 3, QString());
        return false;
    }
    grid.setTextMatrix(row, 2, drug.DrugCode);
    grid.setTextMatrix(row, 3, drug.DrugName + QLatin1Char(' ') + drug.Description);
    // "O" selects the out-patient selling price; every other class uses the in-patient price.
    const bool outPrice = PriceClass(app, idNum) == QLatin1String("O");
    grid.setTextMatrix(row, 5, ui::fmt::plain(outPrice ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn));
    grid.setTextMatrix(row, 4, QStringLiteral("1"));
    grid.setTextMatrix(row, 6,
                       ui::fmt::plain(ui::fmt::val(grid.TextMatrix(row, 4)) * ui::fmt::val(grid.TextMatrix(row, 5))));
    grid.setTextMatrix(row, 7, app.RevenueLocationID);
    return true;
}

} // namespace charging
