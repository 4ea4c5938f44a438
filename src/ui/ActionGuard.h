#pragma once
// The one guard around a user's action (a click, a key, a menu item, a timer's step): a failure
// of the database or of any other step ends the action and is told to the user; nothing reaches
// Qt's event loop.

#include "ui/Ui.h"

#include <QString>

#include <functional>

namespace ui {

// How a failed action is told: the client's failure text with this icon and title.
struct FailureNotice {
    Icon icon = Icon::Information;
    QString title = QStringLiteral("Notification");
    bool yourDepartment = false;       // "Please notify your IT department." instead of "the"
    std::function<void()> cleanUp = {}; // runs before the message, e.g. to hide a progress meter
    // The message instead of the failure text, made from the error's description.
    std::function<QString(const QString &description)> text = {};
};

// The notice of a step that follows a commit (a slip's print, a form): the message says first
// what was saved (`saved`), then, after an empty line, the error's description, so the user
// knows only that step failed and does not enter the work again.
FailureNotice committedFailure(const QString &saved);

// Runs the action. On a failure, the transactions the action opened have been rolled back by the
// time the message shows (they end as the action unwinds), then the error's description, two
// line breaks and the IT notice are shown through the Ui service. Returns true when the action
// ran to its end.
bool guardAction(Ui &ui, const FailureNotice &notice, const std::function<void()> &action);
// The same with the default notice: information icon, "Notification", "the IT department".
inline bool guardAction(Ui &ui, const std::function<void()> &action) { return guardAction(ui, {}, action); }

} // namespace ui
