#pragma once
// What the save benchmarks set up alike: a database of their own derived from the large
// hospital with the department's counter row, a program signed in at department KV on it, and
// the fifty rows of a slip (half stock items, half services); the program's main.

#include "support/BigDatabase.h"
#include "support/Program.h"
#include "support/Run.h"

#include "charging/ChargeSave.h"
#include "db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_support {

// The large hospital in `fileName`, with KV's counter row holding `chargeSlip` and `assessNum`.
inline QString counterDatabase(const QString &fileName, int chargeSlip, int assessNum)
{
    return derivedDatabase(fileName, [chargeSlip, assessNum](db::Database &d) {
        d.execute(QStringLiteral("DELETE FROM STATION..tbKVChargeSlip"));
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVChargeSlip (StationID, ChargeSlip, AssessNum) "
                                 "VALUES ('KV', ?, ?)"),
                  {chargeSlip, assessNum});
    });
}

// Fifty complete rows at 250: even ones stock items of PH (MED001 to MED007, location PH01),
// odd ones services of KV (KV001 to KV008).
inline std::vector<charging::ChargeLine> fiftyChargeLines()
{
    std::vector<charging::ChargeLine> lines;
    for (int i = 0; i < 50; ++i) {
        charging::ChargeLine l;
        const bool stock = i % 2 == 0;
        l.department = stock ? QStringLiteral("PH") : QStringLiteral("KV");
        l.itemCode = stock ? QStringLiteral("MED%1").arg(1 + i % 7, 3, 10, QLatin1Char('0'))
                           : QStringLiteral("KV%1").arg(1 + i % 8, 3, 10, QLatin1Char('0'));
        l.description = QStringLiteral("ITEM %1").arg(i);
        l.quantity = QStringLiteral("1");
        l.unitPrice = l.amount = QStringLiteral("250");
        l.location = stock ? QStringLiteral("PH01") : QString();
        l.complete = true;
        lines.push_back(l);
    }
    return lines;
}

} // namespace bench_support
