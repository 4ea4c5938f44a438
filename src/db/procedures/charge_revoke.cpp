// Procedures of a charge's revoke: the amount still charged for a line of a charge slip, the
// cancellation of a service charge, and the items used under a package, a consigned package or
// an equipment package of a slip.
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

#include <cmath>

namespace db {

namespace {

QString text(const Params &args, int i)
{
    const QString s = args.value(i).toString();
    return s.isNull() ? QStringLiteral("") : s;
}
QString trimmed(const Params &args, int i) { return text(args, i).trimmed(); }
bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

// "MM/DD/YYYY hh:mm:ss AM/PM" as the database keeps times; another text as it is.
QVariant storedTime(const QString &sent)
{
    const QDateTime when = QDateTime::fromString(sent.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    return when.isValid() ? QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(sent);
}

const QStringList kUsedItemColumns = {QStringLiteral("Line"),        QStringLiteral("RevenueID"),
                                      QStringLiteral("ItemID"),      QStringLiteral("Description"),
                                      QStringLiteral("Quantity"),    QStringLiteral("Amount"),
                                      QStringLiteral("SequenceNo")};

RowSet readAll(RowSet rs)
{
    return RowSet::fromRows(kUsedItemColumns, rs.readAll());
}

// The amount still charged for one line of a charge slip. Arguments: admission or visit number,
// item code, charge slip reference, department. Column: Amount, the line's debits less its
// credits on the bill and its issues less its returns on the stock card. No row when neither
// holds the line.
RowSet verifyKVCharges(Database &d, const Params &args)
{
    const QString idNum = trimmed(args, 0), item = trimmed(args, 1), ref = trimmed(args, 2), dept = trimmed(args, 3);
    // The bill table is one of two fixed names, chosen by the kind of number.
    const QString bill = isVisit(idNum) ? QStringLiteral("BILLING..tbBillOPDailyOut") : QStringLiteral("BILLING..tbBillDailyBill");
    RowSet rs = d.query(
        QStringLiteral("SELECT COUNT(*), IFNULL(SUM(CASE WHEN DrCr = 'C' THEN -IFNULL(Amount, 0) ELSE IFNULL(Amount, 0) END), 0) "
                       "FROM %1 WHERE IDNum = ? AND ItemID = ? AND Refnum = ? AND RevenueID = ?")
            .arg(bill),
        {idNum, item, ref, dept});
    rs.next();
    qint64 lines = rs.value(0).toLongLong();
    double amount = rs.value(1).toDouble();
    rs = d.query(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(IFNULL(Amount, 0)), 0) FROM INVENTORY..tbInvStockcard "
                                "WHERE IDNum = ? AND ItemID = ? AND RefNum = ?"),
                 {idNum, item, ref});
    rs.next();
    lines += rs.value(0).toLongLong();
    amount += rs.value(1).toDouble();
    rs = RowSet();
    if (lines == 0)
        return RowSet::fromRows({QStringLiteral("Amount")}, {});
    return RowSet::fromRows({QStringLiteral("Amount")}, {{QVariant(std::round(amount * 100.0) / 100.0)}});
}

// The cancellation of a station's service charge. Arguments (15): 1 hospital number, 2 admission
// number, 3 item code, 4 amount, 5 quantity, 6 date-time "MM/DD/YYYY hh:mm:ss AM/PM",
// 7 department, 8 user, 9 patient type, 10 "C" (cancel), 11 room, 12 charge slip reference,
// 13 AR code, 14 supervisor, 15 reason. Writes a credit line of the amount and quantity on the
// bill (in-patient or out-patient by the number) and the log book's line of the cancellation.
RowSet nurseUpdateCharging(Database &d, const Params &args)
{
    if (trimmed(args, 9) != QLatin1String("C"))
        return {};
    const QString hospNum = trimmed(args, 0), idNum = trimmed(args, 1), item = trimmed(args, 2);
    const double amount = numberArg(args, 3), quantity = numberArg(args, 4);
    const QVariant when = storedTime(text(args, 5));
    const QString dept = trimmed(args, 6), user = trimmed(args, 7), room = trimmed(args, 10);
    const QString ref = trimmed(args, 11), arCode = trimmed(args, 12);
    QString remarks = trimmed(args, 14);
    if (!trimmed(args, 13).isEmpty())
        remarks = QStringLiteral("SUPERVISOR ") + trimmed(args, 13) + (remarks.isEmpty() ? QString() : QStringLiteral(": ") + remarks);
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (HospNum, IDNum, ItemID, Amount, Quantity, TransDate, "
                             "RevenueID, RecordStatus, UserID, PatientType, DrCr, RoomID, ReferenceNum, ARCode, Remarks) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, 'C', ?, ?, 'C', ?, ?, ?, ?)"),
              {hospNum, idNum, item, amount, quantity, when, dept, user, trimmed(args, 8), room, ref, arCode, remarks});
    if (isVisit(idNum))
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, "
                                 "ItemID, Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, ARCode) "
                                 "VALUES (?, ?, ?, ?, 'C', ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {hospNum, idNum, when, dept, item, quantity, ref, ref, amount, user, room, arCode});
    else
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                 "Quantity, Refnum, Amount, UserID, RoomID, ARCode) VALUES (?, ?, ?, 'C', ?, ?, ?, ?, ?, ?, ?)"),
                  {idNum, when, dept, item, quantity, ref, amount, user, room, arCode});
    return {};
}

// The components of a package charged under a slip that are not revoked, from the department's
// log book. Arguments: admission number, charge slip reference, the package's item code.
// Columns: Line, RevenueID, ItemID, Description, Quantity, Amount, SequenceNo.
RowSet getPackageUsedItems(Database &d, const Params &args)
{
    return readAll(d.query(
        QStringLiteral("SELECT '' AS Line, L.RevenueID, L.ItemID, "
                       "COALESCE(M.ItemName, O.OtherRevenue, '') AS Description, L.Quantity, L.Amount, L.SequenceNo "
                       "FROM CLINICAL_AREA..tbCorvaneLogbook L "
                       "LEFT OUTER JOIN INVENTORY..tbInvMaster M ON M.ItemID = L.ItemID "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = L.RevenueID "
                       "AND O.OtherRevenueID = L.ItemID "
                       "WHERE L.IDNum = ? AND L.RefNum = ? AND L.PackageID = ? AND IFNULL(L.RecordStatus, '') <> 'R' "
                       "ORDER BY L.SequenceNo"),
        {trimmed(args, 0), trimmed(args, 1), trimmed(args, 2)}));
}

// The items a panel took from stock under a slip: stock-card issues without patient numbers
// or package, at the stores of the two departments the setup names for the panel.
RowSet panelItems(Database &d, const QString &ref, const QString &medicines, const QString &supplies)
{
    return readAll(d.query(
        QStringLiteral("SELECT '' AS Line, "
                       "(SELECT MIN(C.RevenueID) FROM BUILD_FILE..tbCoRevenueCode C WHERE C.LocationID = S.LocationID "
                       "AND C.RevenueID IN (SELECT value FROM STATION..tbNurseSetup WHERE Field IN (?, ?))) AS RevenueID, "
                       "S.ItemID, TRIM(IFNULL(M.ItemName, '') || ' ' || IFNULL(M.Description, '')) AS Description, "
                       "S.Quantity, IFNULL(S.Amount, 0) AS Amount, S.SequenceNumber AS SequenceNo "
                       "FROM INVENTORY..tbInvStockcard S LEFT OUTER JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
                       "WHERE S.RefNum = ? AND IFNULL(S.IDNum, '') = '' AND IFNULL(S.PackageID, '') = '' "
                       "AND S.Quantity > 0 AND EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode C "
                       "WHERE C.LocationID = S.LocationID AND C.RevenueID IN "
                       "(SELECT value FROM STATION..tbNurseSetup WHERE Field IN (?, ?))) "
                       "ORDER BY S.SequenceNumber"),
        {medicines, supplies, ref, medicines, supplies}));
}

// Argument: charge slip reference.
RowSet getUsedConsignedItems(Database &d, const Params &args)
{
    return panelItems(d, trimmed(args, 0), QStringLiteral("KVConsignedMedicinesRev"), QStringLiteral("KVConsignedSuppliesRev"));
}

RowSet getUsedEquipmentItems(Database &d, const Params &args)
{
    return panelItems(d, trimmed(args, 0), QStringLiteral("KVNHIMedicinesRev"), QStringLiteral("KVNHISuppliesRev"));
}

} // namespace

void registerChargeRevokeProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_VerifyKV_Charges"), verifyKVCharges);
    d.registerProcedure(QStringLiteral("STATION..Nurse_UpdateCharging"), nurseUpdateCharging);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..Get_PackageUsedItems"), getPackageUsedItems);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..Get_UsedConsignedItems"), getUsedConsignedItems);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..Get_UsedEquipmentItems"), getUsedEquipmentItems);
}

} // namespace db
