#pragma once
// User rights: numeric codes kept per employee as one text, each code preceded by "|".

#include <QString>

namespace shell {

class AppState;

// Whether the stored rights text holds the code: every element after the first "|" is compared,
// trimmed, with the trimmed code. The text before the first bar never counts, and a text of one
// character or less holds no right.
bool RightsTextHas(const QString &rights, const QString &rightCode);

// The stored rights text of an employee; empty when there is none. Errors rise to the caller.
QString StoredUserRights(AppState &app, const QString &employeeId);

// Whether the employee (the logged-in user when the ID is blank) holds the right.
// A failing database call raises db::DbError.
bool HasUserRight(AppState &app, const QString &rightCode, const QString &employeeId = QString());

} // namespace shell
