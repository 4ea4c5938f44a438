#pragma once
// The database administrator's commands of the program (corvane --create-database, optionally
// filled from a database file, and corvane --set-password): run without a window, they report
// on the standard streams.

#include <QStringList>

namespace db {
class Database;
struct Settings;

// Copies every row of the program's tables from one database into another that has the
// schema and no rows yet (a file into a server database): in one transaction, in the order
// the rows were entered; the server's row counters continue after the copied rows.
void copyRows(Database &from, Database &to);

// The program's tables a database file stores in the order of their key (WITHOUT ROWID, so
// without a rowid), by their hospital names, in schema order.
QStringList keyOrderedTables();

// Stores the hash of a new sign-in password of `employee` (scrambled with the settings' key, as
// the sign-in dialog sends it); false when there is no such user.
bool setPassword(Database &d, const QString &employee, const QString &password, const Settings &settings);

// Runs the command named in `arguments` (the program's arguments); returns the exit code,
// or -1 when the arguments name no such command.
int runAdminCommand(const QStringList &arguments);

} // namespace db
