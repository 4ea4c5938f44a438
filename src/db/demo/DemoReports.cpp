// Demo rows behind the department's reports: this month's procedures of the department's
// logbook, one patient with a package case.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoReports(Database &d)
{
    // Mrs. Fernandez's catheterization package (one case) and Mr. Gonzales's angiography today.
    const char *logbook[][12] = {
        {"2026-001206", "000106", "KV0000108", "KV", "KV008", "CORONARY ANGIOGRAM PACKAGE", "1", "62000", "ACP1", "X",
         "2026-12-13 10:00:00", "ADMIN"},
        {"2026-001206", "000106", "KV0000108", "KV", "KV006", "TEMPORARY PACEMAKER INSERTION", "1", "17000", "ACP1",
         "X", "2026-12-13 10:00:00", "ADMIN"},
        {"2871B", "000107", "KV0000106", "KV", "KV002", "CORONARY ANGIOGRAPHY", "1", "28000", "", "X",
         "2026-12-14 09:40:00", "ADMIN"},
        {"2026-001205", "000105", "KV0000090", "KV", "KV004", "PTCA, SINGLE VESSEL", "1", "102000", "", "X",
         "2026-11-28 15:30:00", "ADMIN"},
    };
    for (const auto &r : logbook) {
        Params p;
        for (const char *cell : r)
            p << QString::fromUtf8(cell);
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  p);
    }
}

} // namespace db
