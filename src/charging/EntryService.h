#pragma once
// A service of a department without stock entered on a row of an entry grid, as the receivable
// window and the cash assessment both enter it: the code search limited to the row's department,
// the same service refused on another row, the package's items loaded by the window, the
// patient's class read afresh and the rate of the patient's letter (A to H; any other leaves the
// price as it was).

#include <QString>

#include <functional>

class QLineEdit;

namespace shell { class AppState; }
namespace ui { class EntryGrid; }

namespace charging {

// True when columns 2 to 6 are set: code, name, quantity "1", the rate, the amount; false after
// "Sorry, no items built yet for this revenue." or `twiceText` (title "Notification"). Before the
// code and name are written, `loadPackage` gets the service's code: the row still holds the
// service entered before.
bool EnterService(shell::AppState &app, ui::EntryGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                  const QString &room, const QString &twiceText,
                  const std::function<void(const QString &code)> &loadPackage);

} // namespace charging
