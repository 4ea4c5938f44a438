// Procedures of charging entry: the list of the charges the department has entered for a patient.
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

#include <cmath>

namespace db {

namespace {

bool isOutPatientVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

// The department's charge slips: "C", the slip's number, "Ã" (the references its charge slip
// counter gives out; a return or cancellation is posted under the slip it takes back).
// The condition on a reference column, written with the functions both back ends know; it binds
// the first letter, then the last.
QString chargeSlipCondition(const QString &column)
{
    return QStringLiteral("(SUBSTR(%1, 1, 1) = ? AND SUBSTR(%1, 2, 1) BETWEEN '0' AND '9' "
                          "AND SUBSTR(%1, LENGTH(%1), 1) = ?)")
        .arg(column);
}
const QString kSlipFirst = QStringLiteral("C");
const QString kSlipLast = QStringLiteral("\u00C3");

// The stored time as the lists show it, "mm/dd/yyyy hh:mm:ss AM/PM"; other text as it is.
QString listedTime(const QString &stored)
{
    const QDateTime when = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : stored;
}

// The lines billed or issued to an admission or visit under the department's charge slips, in
// the order they were posted: service lines of the bill (a credit with a negative quantity and
// amount) and stock lines of the stock card (a return carries its own minus sign). Arguments:
// hospital number, admission or visit number, posting department. Columns: RevenueID, ItemID,
// Description, Quantity, Amount (two decimals), RefNum, TransDate ("mm/dd/yyyy hh:mm:ss AM/PM"),
// UserID, LocationID (the store of a stock line, empty for a service). The posting department
// is taken as the callers pass it: the "C…Ã" slips are this department's own.
RowSet listAllKVCharges(Database &d, const Params &args)
{
    const QString hospNum = args.value(0).toString().trimmed();
    const QString idNum = args.value(1).toString().trimmed();
    // The bill table is chosen from two fixed names, never from the argument's text.
    const bool visit = isOutPatientVisit(idNum);
    const QString bill = visit ? QStringLiteral("BILLING..tbBillOPDailyOut") : QStringLiteral("BILLING..tbBillDailyBill");
    // Both conditions take the admission number, then the hospital number.
    const QString billOfPatient =
        visit ? QStringLiteral("B.IDNum = ? AND B.HospNum = ?")
              : QStringLiteral("B.IDNum = ? AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P "
                               "WHERE P.IDNum = B.IDNum AND P.HospNum = ?)");
    RowSet rs = d.query(
        QStringLiteral(
            "SELECT RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID, LocationID FROM ("
            "SELECT B.RevenueID AS RevenueID, B.ItemID AS ItemID, "
            "CASE WHEN TRIM(IFNULL(B.ItemID, '')) = '' THEN IFNULL(R.ItemName, '') "
            "ELSE COALESCE(O.OtherRevenue, CASE WHEN B.RevenueID = 'MD' THEN TRIM(IFNULL(D.LastName, '')) || ', ' || "
            "TRIM(IFNULL(D.FirstName, '')) END, '') END AS Description, "
            "CASE WHEN B.DrCr = 'C' THEN -IFNULL(B.Quantity, 0) ELSE IFNULL(B.Quantity, 0) END AS Quantity, "
            "CASE WHEN B.DrCr = 'C' THEN -IFNULL(B.Amount, 0) ELSE IFNULL(B.Amount, 0) END AS Amount, "
            "B.Refnum AS RefNum, B.TransDate AS TransDate, IFNULL(B.UserID, '') AS UserID, '' AS LocationID, "
            "B.LineID AS Seq, 0 AS Kind FROM %1 B "
            "LEFT OUTER JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = B.RevenueID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = B.RevenueID AND O.OtherRevenueID = B.ItemID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON B.RevenueID = 'MD' AND D.DoctorID = B.ItemID "
            "WHERE %2 AND %3 "
            "UNION ALL "
            "SELECT IFNULL((SELECT MIN(C.RevenueID) FROM BUILD_FILE..tbCoRevenueCode C WHERE C.LocationID = S.LocationID), ''), "
            "S.ItemID, TRIM(IFNULL(M.ItemName, '') || ' ' || IFNULL(M.Description, '')), IFNULL(S.Quantity, 0), "
            "IFNULL(S.Amount, 0), S.RefNum, S.TransDate, IFNULL(S.UserID, ''), IFNULL(S.LocationID, ''), "
            "S.SequenceNumber, 1 FROM INVENTORY..tbInvStockcard S "
            "LEFT OUTER JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
            "WHERE S.IDNum = ? AND S.HospNum = ? AND %4) AS Lines "
            "ORDER BY TransDate, RefNum, Kind, Seq")
            .arg(bill, billOfPatient, chargeSlipCondition(QStringLiteral("B.Refnum")),
                 chargeSlipCondition(QStringLiteral("S.RefNum"))),
        {idNum, hospNum, kSlipFirst, kSlipLast, idNum, hospNum, kSlipFirst, kSlipLast});
    const QStringList columns = {QStringLiteral("RevenueID"),   QStringLiteral("ItemID"),   QStringLiteral("Description"),
                                 QStringLiteral("Quantity"),    QStringLiteral("Amount"),   QStringLiteral("RefNum"),
                                 QStringLiteral("TransDate"),   QStringLiteral("UserID"),   QStringLiteral("LocationID")};
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        for (int i = 0; i < int(columns.size()); ++i)
            row << rs.value(i);
        // An amount of whole centavos shows them ("1234.50"); one stored with more digits (a
        // fractional quantity's price) shows every digit, so that a revoke credits what was charged.
        const double amount = rs.value(4).toDouble();
        const bool wholeCentavos = std::round(amount * 100) / 100 == amount;
        row[4] = amount == 0      ? QStringLiteral("0.00")
                 : wholeCentavos ? QString::number(amount, 'f', 2)
                                 : numberText(amount);
        row[6] = listedTime(rs.value(6).toString());
        rows.push_back(std::move(row));
    }
    return RowSet::fromRows(columns, std::move(rows));
}

} // namespace

void registerChargingProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..List_All_KVCharges"), listAllKVCharges);
}

} // namespace db
