#include "db/Counter.h"

namespace db {

namespace {

// One step of a counter: the stored counter advanced by one and its new value, in one statement,
// so no other station can read the value between the read and the write.
qint64 advanceStored(Database &d, const Counter &c)
{
    // The server steps and returns it in one round trip.
    if (d.backend() == Backend::PostgreSQL) {
        RowSet rs = d.query(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 RETURNING %2").arg(c.table, c.column));
        if (!rs.next())
            throw CounterMissing(QStringLiteral("The number counter %1 (%2) has no row.").arg(c.table, c.column));
        return rs.value(0).toLongLong();
    }
    // The update takes the write lock, so the read after it inside the same transaction sees
    // this station's step and no other. (Not one UPDATE ... RETURNING in the file: SQLite builds
    // a temporary table for the returned row, whose memory the allocator gave back to the system
    // on every draw, about 1 ms each.)
    if (d.execute(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1").arg(c.table, c.column)) == 0)
        throw CounterMissing(QStringLiteral("The number counter %1 (%2) has no row.").arg(c.table, c.column));
    return d.scalar(QStringLiteral("SELECT %2 FROM %1").arg(c.table, c.column)).toLongLong();
}

// One more than the largest number of the column. Safe against other stations because it runs
// under the transaction's write lock (on the server the program's writer lock, taken when the
// transaction begins), so no other draw reads the same largest number before this one commits.
qint64 largestPlusOne(Database &d, const Counter &c)
{
    return d.scalar(QStringLiteral("SELECT COALESCE(MAX(leading_integer(%2)), 0) + 1 FROM %1").arg(c.table, c.column))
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
