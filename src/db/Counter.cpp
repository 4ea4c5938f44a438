#include "db/Counter.h"

namespace db {

namespace {

// One step of a counter: the stored counter advanced by one and its new value, in one statement,
// so no other station can read the value between the read and the write.
qint64 advanceStored(Database &d, const Counter &c)
{
    const QVariant next = d.scalar(
        QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 RETURNING %2").arg(c.table, c.column));
    if (!next.isValid())
        throw CounterMissing(QStringLiteral("The number counter %1 (%2) has no row.").arg(c.table, c.column));
    return next.toLongLong();
}

qint64 largestPlusOne(Database &d, const Counter &c)
{
    return d.scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(%2 AS INTEGER)), 0) + 1 FROM %1").arg(c.table, c.column))
        .toLongLong();
}

} // namespace

qint64 drawNumber(Database &d, const Counter &counter, const NumberTaken &taken)
{
    // The caller's transaction when there is one (this opens a savepoint in it); otherwise one of
    // its own. Either way the write lock is held before the counter is read.
    Transaction tx(d);
    qint64 number = 0;
    if (counter.kind == Counter::Kind::Stored) {
        do
            number = advanceStored(d, counter);
        while (taken && taken(number));
    } else {
        number = largestPlusOne(d, counter);
        while (taken && taken(number))
            ++number;
    }
    tx.commit();
    return number;
}

} // namespace db
