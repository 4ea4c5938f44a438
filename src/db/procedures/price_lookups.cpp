// Procedures behind the price, revenue item and stock look-ups: AR codes, doctors' rates,
// stock on hand, "posted today" and "package already charged".

#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

bool isOutPatientVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

// ARCode of a revenue code for a station and kind ("1" entry, "2" revoke, "3" receivable
// update entry). No row when none is set up.
RowSet getARCodes(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT ARCode FROM STATION..tbNurseARCodes "
                                  "WHERE RevenueID = ? AND StationID = ? AND Kind = ? LIMIT 1"),
                   {arg(args, 0), arg(args, 1), arg(args, 2)});
}

// A row with ProcessDate ("MM/dd/yyyy hh:mm:ss AP", the latest) when the item or examination
// was charged to the admission under the department today (server date): a bill line, or a
// stock card issue from the department's store, or a request for it processed today. No row otherwise.
// A revoked request counts as neither: the bill line its send charged at once (under the request's
// number) is not a charge of the day once the request is revoked.
// Arguments: admission number, item code, department (revenue) code.
RowSet checkExamPosted(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0);
    const QString item = arg(args, 1);
    const QString revenue = arg(args, 2);
    const QDate today = d.serverNow().date();
    const QString from = today.toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = today.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString bill = isOutPatientVisit(idNum) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                  : QStringLiteral("BILLING..tbBillDailyBill");
    const QVariant latest = d.scalar(
        QStringLiteral("SELECT MAX(D) FROM ("
                       "SELECT B.TransDate AS D FROM %1 B WHERE B.IDNum = ? AND B.ItemID = ? AND B.RevenueID = ? "
                       "AND IFNULL(B.DrCr, 'D') = 'D' AND B.TransDate >= ? AND B.TransDate < ? "
                       "AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile R "
                       "WHERE R.RequestNum = B.Refnum AND R.RecordStatus = 'R') "
                       "UNION ALL SELECT TransDate FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                       "AND IFNULL(Quantity, 0) > 0 AND TransDate >= ? AND TransDate < ? AND LocationID = "
                       "(SELECT LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?) "
                       "UNION ALL SELECT ProcessDate FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? "
                       "AND RevenueID = ? AND ItemID = ? AND RecordStatus = 'X' AND ProcessDate >= ? "
                       "AND ProcessDate < ?) AS Dates").arg(bill),
        {idNum, item, revenue, from, to, idNum, item, from, to, revenue, idNum, revenue, item, from, to});
    const QStringList columns = {QStringLiteral("ProcessDate")};
    if (latest.isNull())
        return RowSet::fromRows(columns, {});
    const QString stored = latest.toString();
    QDateTime when = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid())
        when = QDateTime::fromString(stored.left(16), QStringLiteral("yyyy-MM-dd HH:mm"));
    const QVariant shown = when.isValid() ? QVariant(when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")))
                                          : QVariant(stored);
    return RowSet::fromRows(columns, {{shown}});
}

// A doctor's rate (Amount) for a room-class letter A..H; no row for an unknown doctor, an
// unknown letter or a rate that is not set.
RowSet getDoctorsRate(Database &d, const Params &args)
{
    static const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
                                        QStringLiteral("G"), QStringLiteral("H")};
    const QString letter = arg(args, 1).trimmed().toUpper();
    if (!letters.contains(letter))
        return RowSet::fromRows({QStringLiteral("Amount")}, {});
    // The column name comes from the fixed list above, never from the argument's text.
    return d.query(QStringLiteral("SELECT Rate%1 AS Amount FROM BUILD_FILE..tbCoDoctorRate "
                                  "WHERE DoctorID = ? AND Rate%1 IS NOT NULL").arg(letter),
                   {arg(args, 0)});
}

// The stock of an item in a store: a row with OnHand, no row when the store does not carry the
// item. Arguments: location, item code.
RowSet drugInvent(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT LocationID, ItemID, OnHand FROM INVENTORY..tbInvOnHand "
                                  "WHERE LocationID = ? AND ItemID = ?"),
                   {arg(args, 0), arg(args, 1)});
}

// The net amount (charges less credits) billed to an admission for an item under a revenue
// code: one row, Amount 0 when nothing was billed. Arguments: admission number, item code,
// revenue code.
RowSet checkPackageAlreadyCharged(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0);
    const QString table = isOutPatientVisit(idNum) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                   : QStringLiteral("BILLING..tbBillDailyBill");
    return d.query(QStringLiteral("SELECT IFNULL(SUM(CASE WHEN DrCr = 'C' THEN -IFNULL(Amount, 0) "
                                  "ELSE IFNULL(Amount, 0) END), 0) AS Amount FROM %1 "
                                  "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ?").arg(table),
                   {idNum, arg(args, 1), arg(args, 2)});
}

} // namespace

void registerPriceLookupProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Get_ARCodes"), getARCodes);
    d.registerProcedure(QStringLiteral("STATION..Nurse_CheckExam_Posted"), checkExamPosted);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), getDoctorsRate);
    d.registerProcedure(QStringLiteral("INVENTORY..Drug_Invent"), drugInvent);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVCheckPackageAlreadyCharged"), checkPackageAlreadyCharged);
}

} // namespace db
