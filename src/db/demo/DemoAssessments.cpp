// The cash assessment's demo: the generic names of the pharmacy's drugs and the dosages the code
// search offers. The cash-basis patients, stores, packages and the other departments are the
// charging demo's; the oxygen department ("OX") and its item are the receivables demo's. The
// AR codes the cash assessment posts under (station "ERM", kind 1) for the departments without one.
// The assessment numbers (next KV1001; credit memos next OR101) and Mr. Castillo's assessments:
// a pending line, one the cashier has given, one revoked and two paid under an official receipt,
// one of them already on a pending credit memo.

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

    d.execute(QStringLiteral("UPDATE STATION..tbKVChargeSlip SET AssessNum = 1001"));
    d.execute(QStringLiteral("INSERT INTO BILLING..tbAssessmentNum (AssessmentNum, CMAdvisenum) VALUES (1, 101)"));
    const char *lines[][8] = {
        // assessment, date, department, item, quantity, amount, status, approving user
        {"KV997", "2026-12-10 09:15:00", "KV", "KV001", "1", "18000", "OR-558120", "ADMIN"},
        {"KV997", "2026-12-10 09:15:00", "KV", "KV002", "1", "25000", "OR-558120", "ADMIN"},
        {"KV998", "2026-12-11 14:40:00", "KV", "KV004", "1", "95000", "REVOKED", "ADMIN"},
        {"KV999", "2026-12-12 08:05:00", "KV", "KV002", "1", "25000", "Given", "ADMIN"},
        {"KV1000", "2026-12-13 10:30:00", "KV", "KV001", "1", "18000", "PENDING", "ADMIN"},
    };
    for (const auto &l : lines)
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessment (HospNum, IDNum, PatientName, TransDate, ItemID, "
                                 "Quantity, AssessNum, Amount, UserID, RevenueID, DoctorID, DoctorName, Status) "
                                 "VALUES ('000103', '2026-001203', 'CASTILLO, ERNESTO GOMEZ', ?, ?, ?, ?, ?, ?, ?, '', '', ?)"),
                  {QString::fromLatin1(l[1]), QString::fromLatin1(l[3]), QString::fromLatin1(l[4]).toDouble(),
                   QString::fromLatin1(l[0]), QString::fromLatin1(l[5]).toDouble(), QString::fromLatin1(l[7]),
                   QString::fromLatin1(l[2]), QString::fromLatin1(l[6])});
    // The pending credit memo names the line it credits.
    d.execute(QStringLiteral("INSERT INTO BILLING..tbCashCMAdvise (ItemID, CMNumber, ORNumber, PatientName, RevenueID, "
                             "UnitPrice, Quantity, Amount, UserID, TransDate, Status, AssessLineID) SELECT 'KV002', "
                             "'OR100', 'OR-558120', 'CASTILLO, ERNESTO GOMEZ', 'KV', 25000, 1, 25000, 'ADMIN', "
                             "'2026-12-11 11:00:00', 'P', LineID FROM STATION..tbKVAssessment "
                             "WHERE AssessNum = 'KV997' AND ItemID = 'KV002'"));
}

} // namespace db
