#pragma once
// The list of the charges the department has entered for a patient, as the charging entry and
// the receivable update windows show it.

#include <QString>

class QWidget;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace charging {

// Lays out `list` (the eight columns and their widths; the amount hidden unless amounts are
// shown) and fills it with the patient's charges; with none, the list is disabled and `message`
// shown over it. A failing read raises db::DbError with the list left empty.
void ShowChargesEntered(shell::AppState &app, ui::FlexGrid *list, QWidget *message, const QString &hospNum,
                        const QString &idNum);

} // namespace charging
