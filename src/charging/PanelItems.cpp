/*
 * Posts the items of the charging window's panels to the stock card through the drug component,
 * one call per item in list order. Every movement uses the same server time and the same
 * reference, user, room and patient type. StockKind picks each item's stock kind from its
 * location's inventory type.
 */
#include "charging/PanelItems.h"

#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/Formats.h"

namespace charging {

QString StockKind(shell::AppState &app, const QString &location)
{
    // Any inventory type other than "C", an empty one included, gives "PH".
    return shell::GetInventoryType(app, location) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

void PostPanelStock(shell::AppState &app, const std::vector<PanelItem> &items, const QString &reference,
                    const QString &userId, const QString &room, const QString &patientType)
{
    // An empty list returns before the component check, so it never raises the error.
    if (items.empty())
        return;
    if (!app.DrugComponent)
        throw db::DbError(QStringLiteral("The drug component is not loaded."));
    // The server time is read once, so all movements of one save carry the same time.
    const QString when = app.GetServerDate().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const QString blank = QStringLiteral("");
    const QVariant omitted;
    for (const PanelItem &item : items) {
        const QString kind = StockKind(app, item.location);
        // The stock kind goes in twice. The quantity text passes through ui::fmt::val, and every
        // argument not used here gets a blank text, a zero or the empty QVariant.
        app.DrugComponent->Drug.AppendStockCard(blank, blank, item.itemCode, when, reference,
                                                ui::fmt::val(item.quantity), 0, 0, userId, blank, blank,
                                                item.location, blank, room, 1, kind, kind, omitted, omitted, omitted,
                                                omitted, patientType, omitted, omitted, omitted, 0);
    }
}

} // namespace charging
