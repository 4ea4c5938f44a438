#pragma once
// Civil status, as a patient record holds it and as every window and printout shows it. The
// registration list offers the statuses in a fixed order and its save stores the position
// ("0" to "5"); older records hold the name, in any case ("MARRIED", "Widowed", "WIDOW/ER").
// Every reader shows the list's name for either, and a save keeps a stored value that already
// means the status chosen. The database's functions civil_status_name(x) and
// civil_status_position(x) give the same answers to SQL (reports, the registration's loads).

#include <QString>
#include <QStringList>

namespace db {

// "Child", "Single", "Married", "Widow", "Separated", "Divorced": the list, in its order.
const QStringList &civilStatusNames();

// The list position a stored value stands for, -1 when it stands for none (empty or unknown).
int civilStatusPosition(const QString &stored);

// The list's name of a stored value; an unknown value as it is stored (trimmed), "" for none.
QString civilStatusName(const QString &stored);

// What a save stores for the status at list position `position` over the `stored` value: the
// stored value itself when it means that status already, otherwise the position as text.
QString civilStatusToStore(const QString &stored, int position);

// The server's CREATE FUNCTION statements of civil_status_name and civil_status_position, built
// from the same list (the file's connection registers them as C++ functions).
QStringList civilStatusServerFunctions();

} // namespace db
