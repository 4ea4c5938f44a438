#pragma once
// The stock movements of the charging window's item panels, without widgets: the items used
// under a consigned package or included in an equipment package are taken from stock under the
// save's charge slip reference, at no amount and without the patient's numbers.

#include <QString>

#include <vector>

namespace shell { class AppState; }

namespace charging {

// "CS" when the inventory location is a central-supply one ("C"), else "PH".
QString StockKind(shell::AppState &app, const QString &location);

// One complete panel row: item code (column 2), quantity as typed (4), inventory location (7).
struct PanelItem {
    QString itemCode, quantity, location;
};

// One stock-card movement per item, in order, all at the server time read once here, through
// the drug component on the program's connection (inside the caller's transaction).
void PostPanelStock(shell::AppState &app, const std::vector<PanelItem> &items, const QString &reference,
                    const QString &userId, const QString &room, const QString &patientType);

} // namespace charging
