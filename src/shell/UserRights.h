#pragma once
// User rights: numeric codes kept per employee as one text, each code preceded by "|".

#include <QString>
#include <QVariantList>

#include <vector>

namespace db { class Database; }

namespace shell {

class AppState;

// The station's settings right: it opens the user-rights editor, and the control panel's Edit
// and Save need it (Save of the approving user).
inline QString settingsRight() { return QStringLiteral("20"); }
// The refusals of a user without it.
inline QString userSettingsRefusal() { return QStringLiteral("Sorry, you don't have access right to User Settings!"); }
inline QString controlPanelRefusal() { return QStringLiteral("Sorry, you don't have access right to edit the Control Panel!"); }

// Whether the stored rights text holds the code: every element after the first "|" is compared,
// trimmed, with the trimmed code. The text before the first bar never counts, and a text of one
// character or less holds no right.
bool RightsTextHas(const QString &rights, const QString &rightCode);

// The stored rights text of an employee; empty when there is none. Errors rise to the caller.
QString StoredUserRights(AppState &app, const QString &employeeId);

// Whether the employee (the logged-in user when the ID is blank) holds the right.
// A failing database call raises db::DbError.
bool HasUserRight(AppState &app, const QString &rightCode, const QString &employeeId = QString());

// ---- the rights editor's data

struct RightEntry {
    QString code, description;
};
// The rights the editor lists: the active rows of the rights table, in the table's order.
std::vector<RightEntry> RightsList(db::Database &d);
// The department's users whose code or name matches the typed text: code, name, position.
std::vector<QVariantList> SearchRightsUsers(db::Database &d, const QString &departmentCode, const QString &typed);
// Stores the employee's rights text and records in the station log who (the logged-in user)
// gave whom which rights, in one transaction. A failing write raises db::DbError.
void SaveUserRights(AppState &app, const QString &employeeId, const QString &rights);

// ---- the access code of the editor's gate, kept as a hash in the database

// True when the typed code (any letter case, blanks around ignored) is the access code.
bool IsRightsAccessCode(db::Database &d, const QString &typed);
// Replaces the access code (stored only as its hash) and records the change, without the code,
// in the station log, in one transaction.
void ChangeRightsAccessCode(AppState &app, const QString &code);

} // namespace shell
