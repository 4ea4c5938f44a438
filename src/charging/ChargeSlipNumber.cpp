#include "charging/ChargeSlipNumber.h"

#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"

namespace charging {

namespace {

const QString kCounterTable = QStringLiteral("STATION..tbKVChargeSlip");
const QString kCounterColumn = QStringLiteral("ChargeSlip");

} // namespace

QString ChargeSlipReference(qint64 number)
{
    return QStringLiteral("C") + QString::number(number) + QChar(0x00C3);
}

QString DrawChargeSlipReference(shell::AppState &app)
{
    // The counter holds the next number to give out; the draw advances it and returns the new
    // value, so the number used is the one before.
    const qint64 next = db::drawNumber(app.db(), db::Counter::stored(kCounterTable, kCounterColumn),
                                       [&app](qint64 n) { return shell::IsRefnumUsed(app, ChargeSlipReference(n - 1)); });
    const QString reference = ChargeSlipReference(next - 1);
    // A slip's lines are its own: none may stand under a number given out again.
    for (const QString &table : {QStringLiteral("STATION..tbKVChargePrint"), QStringLiteral("STATION..tbKVChargeSlipLines")})
        app.db().execute(QStringLiteral("DELETE FROM %1 WHERE ChargeSlipNo = ?").arg(table), {reference});
    return reference;
}

QString NoChargeSlipCounterText(const QString &department)
{
    return QStringLiteral("No chargeslip sequence number set for Station ") + department.trimmed() +
           QStringLiteral(".");
}

std::optional<qint64> NextChargeSlipNumber(shell::AppState &app)
{
    const QVariant next = app.db().scalar(QStringLiteral("SELECT COALESCE(ChargeSlip, 0) FROM STATION..tbKVChargeSlip"));
    if (!next.isValid())
        return std::nullopt;
    return next.toLongLong();
}

qint64 SetNextChargeSlipNumber(shell::AppState &app, qint64 number)
{
    db::Database &d = app.db();
    // The write first: it takes the write lock, so no save draws a number between the test and
    // the write, and a missing row is known before anything is tested.
    db::Transaction tx(d);
    if (d.execute(QStringLiteral("UPDATE STATION..tbKVChargeSlip SET ChargeSlip = ?"), {number}) == 0)
        throw db::CounterMissing(QStringLiteral("The number counter %1 (%2) has no row.").arg(kCounterTable, kCounterColumn));
    qint64 free = number;
    while (shell::IsRefnumUsed(app, ChargeSlipReference(free)))
        ++free;
    if (free != number)
        d.execute(QStringLiteral("UPDATE STATION..tbKVChargeSlip SET ChargeSlip = ?"), {free});
    tx.commit();
    return free;
}

} // namespace charging
