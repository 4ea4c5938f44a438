#pragma once
// The department's charge slip numbers, one counter for every window that saves a slip:
// charging entry, the receivable update and the sequence number dialog. The counter row of
// STATION..tbKVChargeSlip holds the next number; a slip's reference is "C", the number, "Ã".
// A number whose reference already stands on a bill line or the stock card is never given out.

#include <QString>

#include <optional>

namespace shell { class AppState; }

namespace charging {

// The charge slip reference of a number: "C", the number, "Ã".
QString ChargeSlipReference(qint64 number);

// Draws the next free charge slip reference: the counter's number is used and the counter
// advanced in one statement; a reference already on a bill line or the stock card is skipped,
// and lines left under the reference drawn (a slip never printed) are dropped. Runs in the
// caller's transaction. Raises db::CounterMissing when the counter has no row.
QString DrawChargeSlipReference(shell::AppState &app);

// What a save tells the user when the counter has no row.
QString NoChargeSlipCounterText(const QString &department);

// The number the next slip will take; none when the counter has no row.
std::optional<qint64> NextChargeSlipNumber(shell::AppState &app);

// Sets the next number to the first one at or above `number` whose reference is free, testing
// and writing in one transaction, and returns it. Raises db::CounterMissing when the counter has
// no row (nothing written).
qint64 SetNextChargeSlipNumber(shell::AppState &app, qint64 number);

} // namespace charging
