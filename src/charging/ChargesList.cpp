/*
 * Lays out the list of the charges a department entered for a patient and fills it from
 * ChargesEntered, using the app's department code. Redraw stays off while the columns are sized
 * and the rows bound; a guard turns it back on at every exit, a thrown read included.
 */
#include "charging/ChargesList.h"

#include "charging/ChargeLookups.h"
#include "shell/AppState.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QWidget>

#include <cmath>

namespace charging {

namespace {
const QString kListFormat = QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");
} // namespace

void ShowChargesEntered(shell::AppState &app, ui::FlexGrid *list, QWidget *message, const QString &hospNum,
                        const QString &idNum)
{
    list->Clear();
    list->setRedraw(false);
    list->setRows(2);
    list->setFormatString(kListFormat);
    list->setCols(8);
    // Widths follow the grid's width in twips: at 15000, column 1 is 1000, column 2 1153, column 3
    // 7500, column 4 750, column 5 2060 (or 0), column 6 2160.
    const int w = ui::toTwips(list->width());
    list->setColWidth(0, 1);
    list->setColWidth(1, w / 15);
    list->setColWidth(2, w / 13);
    list->setColWidth(3, int(std::lrint(list->ColWidth(1) * 7.5)));
    list->setColWidth(4, w / 20);
    list->setColWidth(5, app.IsShowAmount ? list->ColWidth(1) * 2 + 60 : 0);
    list->setColWidth(6, list->ColWidth(1) * 2 + 160);
    list->setColWidth(7, 2000);

    // Restores redraw even when ChargesEntered throws.
    struct Redraw {
        ui::FlexGrid *list;
        ~Redraw() { list->setRedraw(true); }
    } redraw{list};
    db::RowSet rows = ChargesEntered(app, hospNum, idNum, app.DepartmentCode);
    std::vector<QVariantList> read = rows.readAll();
    if (read.empty()) {
        list->setEnabled(false);
        message->show();
        message->raise();
        // Two rows again: the header and one blank row under the message.
        list->setRows(2);
    } else {
        db::RowSet bound = db::RowSet::fromRows(rows.columns(), std::move(read));
        list->bind(bound);
        ui::widenColumnsToValues(list); // no date, code or amount is cut
        message->hide();
        list->setEnabled(true);
    }
}

} // namespace charging
