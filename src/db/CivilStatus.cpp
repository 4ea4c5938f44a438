#include "db/CivilStatus.h"

#include <array>

namespace db {

namespace {

// Every stored spelling of each status besides its position: the list's name (in any case)
// and the names older records use.
struct Status {
    const char *name;
    std::array<const char *, 2> alsoStored;
};
const std::array<Status, 6> kStatuses{{
    {"Child", {}},
    {"Single", {}},
    {"Married", {}},
    {"Widow", {"WIDOWED", "WIDOW/ER"}},
    {"Separated", {}},
    {"Divorced", {}},
}};

// The upper-cased spellings of the status at `position`, its position text among them.
QStringList spellings(int position)
{
    const Status &s = kStatuses[size_t(position)];
    QStringList out{QString::number(position), QString::fromLatin1(s.name).toUpper()};
    for (const char *other : s.alsoStored)
        if (other)
            out << QString::fromLatin1(other);
    return out;
}

// CASE upper(trim(x)) WHEN <each spelling> THEN <what `value` gives for the position> ... ELSE
// `otherwise` END, for the server's functions.
template <typename Value> QString serverCase(Value value, const QString &otherwise)
{
    QString sql = QStringLiteral("CASE upper(trim(x))");
    for (int p = 0; p < int(kStatuses.size()); ++p)
        for (const QString &s : spellings(p))
            sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(s, value(p));
    return sql + QStringLiteral(" ELSE ") + otherwise + QStringLiteral(" END");
}

} // namespace

const QStringList &civilStatusNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const Status &s : kStatuses)
            out << QString::fromLatin1(s.name);
        return out;
    }();
    return names;
}

int civilStatusPosition(const QString &stored)
{
    const QString key = stored.trimmed().toUpper();
    if (key.isEmpty())
        return -1;
    for (int p = 0; p < int(kStatuses.size()); ++p)
        if (spellings(p).contains(key))
            return p;
    return -1;
}

QString civilStatusName(const QString &stored)
{
    const int p = civilStatusPosition(stored);
    return p < 0 ? stored.trimmed() : civilStatusNames()[p];
}

QString civilStatusToStore(const QString &stored, int position)
{
    return civilStatusPosition(stored) == position ? stored : QString::number(position);
}

QStringList civilStatusServerFunctions()
{
    const QString name = serverCase([](int p) { return civilStatusNames()[p]; }, QStringLiteral("COALESCE(trim(x), '')"));
    const QString position = serverCase([](int p) { return QString::number(p); }, QStringLiteral("''"));
    return {QStringLiteral("CREATE OR REPLACE FUNCTION civil_status_name(x text) RETURNS text LANGUAGE sql IMMUTABLE "
                           "AS $$ SELECT %1 $$")
                .arg(name),
            QStringLiteral("CREATE OR REPLACE FUNCTION civil_status_position(x text) RETURNS text LANGUAGE sql "
                           "IMMUTABLE AS $$ SELECT %1 $$")
                .arg(position)};
}

} // namespace db
