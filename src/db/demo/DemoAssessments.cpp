// The cash assessment's demo: the generic names of the pharmacy's drugs and the dosages the code
// search offers. The cash-basis patients, stores, packages and the other departments are the
// charging demo's; the oxygen department ("OX") and its item are the receivables demo's. The
// AR codes the cash assessment posts under (station "ERM", kind 1) for the departments without one.

#include "db/Database.h"
#include "db/Dialect.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoAssessments(Database &d)
{
    // Generic names by a numeric code, as the by-generic drug list offers them.
    const char *generics[][3] = {
        {"1001", "HEPARIN SODIUM", "ANTICOAGULANT"},
        {"1002", "GLYCERYL TRINITRATE", "ANTIANGINAL"},
        {"1003", "CLOPIDOGREL", "ANTIPLATELET"},
        {"1004", "MORPHINE", "OPIOID ANALGESIC"},
    };
    for (const auto &g : generics)
        d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationName) "
                                 "VALUES (?, ?, ?)"),
                  {QString::fromLatin1(g[0]), QString::fromLatin1(g[1]), QString::fromLatin1(g[2])});

    const char *dosages[][3] = {
        {"OD", "ONCE A DAY", "1"}, {"BID", "TWICE A DAY", "2"}, {"TID", "THREE TIMES A DAY", "3"},
        {"QID", "FOUR TIMES A DAY", "4"}, {"PRN", "AS NEEDED", "1"},
    };
    for (const auto &s : dosages)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2])});

    for (const char *revenue : {"LB", "XR", "US", "CT", "HS", "OR", "OX"})
        d.execute(dialect::insertUnlessPresent(QStringLiteral("STATION..tbNurseARCodes"),
                                               {QStringLiteral("RevenueID"), QStringLiteral("StationID"),
                                                QStringLiteral("Kind"), QStringLiteral("ARCode")}),
                  {QString::fromLatin1(revenue), QStringLiteral("ERM"), QStringLiteral("1"),
                   QStringLiteral("11410-%1").arg(QString::fromLatin1(revenue))});
}

} // namespace db
