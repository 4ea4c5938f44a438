#pragma once
// The locks the database file's connections hold, as another process sees them.

#include <QString>

namespace testing_support {

// What is missing of the locks an open connection of this process holds on the database file
// at `path` in WAL mode: "" when the process holds its shared lock on the file and its lock on
// the shared-memory file beside it (-shm), otherwise which of them another process finds gone.
QString missingConnectionLocks(const QString &path);

} // namespace testing_support
