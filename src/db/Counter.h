#pragma once
// Number draws: every number the program hands out from a counter (hospital, visit and
// department numbers, charge slips, assessments, receivables, requests) is drawn here, inside
// the transaction of the write that uses it, so two stations never get the same number and a
// save that rolls back gives its number back.

#include "db/Database.h"

#include <QString>

#include <functional>

namespace db {

// Raised when a stored counter has no row to draw from.
class CounterMissing : public DbError {
public:
    using DbError::DbError;
};

// Where a number comes from. Table and column are written with the hospital's names and come
// from code only.
struct Counter {
    enum class Kind {
        Stored,  // the last number given out is kept in a one-row counter table
        Largest, // the largest number of the column (as an integer, none counts as 0)
    };
    Kind kind = Kind::Stored;
    QString table;
    QString column;

    static Counter stored(const QString &table, const QString &column) { return {Kind::Stored, table, column}; }
    static Counter largest(const QString &table, const QString &column) { return {Kind::Largest, table, column}; }
};

// True when a drawn number is already in use elsewhere (its reference occurs in another table);
// such a number is skipped and the next one drawn.
using NumberTaken = std::function<bool(qint64)>;

// Draws the next number: one more than the stored (or largest) number, skipping the numbers
// `taken` reports; a stored counter is advanced to the number given out. Runs in the caller's
// transaction (or a transaction of its own when there is none), holding the write lock from the
// first statement on. Raises CounterMissing when a stored counter has no row.
qint64 drawNumber(Database &d, const Counter &counter, const NumberTaken &taken = {});

} // namespace db
