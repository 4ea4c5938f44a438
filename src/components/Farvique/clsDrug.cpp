/*
 * DrugItem's searches fill its public members with one stock item or one generic name, and
 * AppendStockCard inserts one stock-card row. Every call goes through database(), which reads the
 * owner's connection pointer by reference. A connection set later through InitConnect is therefore
 * picked up, and a call before one is set raises db::DbError. The two SearchDrug forms differ only
 * in where the stock on hand comes from, and both hand their row to describe. A generic search
 * writes into the owner's members too, replacing the result of any earlier drug search.
 */
#include "components/Farvique/clsDrug.h"

#include "db/Database.h"
#include "ui/Formats.h"

namespace Farvique {

namespace {

// A value the caller passed, or NULL for an omitted one.
QVariant orNull(const QVariant &v) { return v.isValid() ? v : QVariant(); }

} // namespace

// m_db refers to the owning component's pointer, so it is checked again on every call rather than
// once at construction.
db::Database &DrugItem::database()
{
    if (!m_db)
        throw db::DbError(QStringLiteral("The drug component has no database connection."));
    return *m_db;
}

// The inner JOIN on the location means an item with no on-hand row at that location is not found,
// even when it is in the item master.
bool DrugItem::SearchDrug(const QString &itemCode, const QString &location)
{
    db::RowSet rs = database().query(
        QStringLiteral("SELECT M.ItemID, IFNULL(M.ItemName, ''), IFNULL(M.Description, ''), IFNULL(M.Status, 'A'), "
                       "IFNULL(M.SellingPriceIn, 0), IFNULL(M.SellingPriceOut, 0), IFNULL(H.OnHand, 0) "
                       "FROM INVENTORY..tbInvMaster M "
                       "JOIN INVENTORY..tbInvOnHand H ON H.ItemID = M.ItemID AND H.LocationID = ? "
                       "WHERE M.ItemID = ?"),
        {location.trimmed(), itemCode.trimmed()});
    return describe(rs);
}

// The subquery sums every location's on-hand rows and gives 0 when there are none, so an item
// found here needs no stock row at all.
bool DrugItem::SearchDrug(const QString &itemCode)
{
    db::RowSet rs = database().query(
        QStringLiteral("SELECT M.ItemID, IFNULL(M.ItemName, ''), IFNULL(M.Description, ''), IFNULL(M.Status, 'A'), "
                       "IFNULL(M.SellingPriceIn, 0), IFNULL(M.SellingPriceOut, 0), "
                       "(SELECT IFNULL(SUM(H.OnHand), 0) FROM INVENTORY..tbInvOnHand H WHERE H.ItemID = M.ItemID) "
                       "FROM INVENTORY..tbInvMaster M WHERE M.ItemID = ?"),
        {itemCode.trimmed()});
    return describe(rs);
}

bool DrugItem::describe(db::RowSet &rs)
{
    // Only the first row is read. When there is none, the members keep whatever an earlier search
    // put there.
    if (!rs.next())
        return false;
    DrugCode = rs.value(0).toString();
    DrugName = rs.value(1).toString();
    Description = rs.value(2).toString();
    // The query reads a NULL status as 'A', so a missing status counts as active; any other value,
    // after trimming, marks the item inactive.
    Status = rs.value(3).toString().trimmed() != QLatin1String("A");
    Invent.SellingPriceIn = rs.value(4).toDouble();
    Invent.SellingPriceOut = rs.value(5).toDouble();
    Invent.StockOnHand = rs.value(6).toDouble();
    return true;
}

// Prices are the lowest among the generic's active items and stock is summed over them. A generic
// with no active items is still found, with 0 for all three.
bool DrugItem::GenericNames::Search(const QString &code)
{
    db::RowSet rs = m_owner.database().query(
        QStringLiteral("SELECT G.GenericID, IFNULL(G.GenericName, ''), IFNULL(G.ClassificationName, ''), "
                       "(SELECT IFNULL(MIN(M.SellingPriceIn), 0) FROM INVENTORY..tbInvMaster M "
                       " WHERE M.GenericName = G.GenericName AND IFNULL(M.Status, 'A') = 'A'), "
                       "(SELECT IFNULL(MIN(M.SellingPriceOut), 0) FROM INVENTORY..tbInvMaster M "
                       " WHERE M.GenericName = G.GenericName AND IFNULL(M.Status, 'A') = 'A'), "
                       "(SELECT IFNULL(SUM(H.OnHand), 0) FROM INVENTORY..tbInvOnHand H JOIN INVENTORY..tbInvMaster M "
                       " ON M.ItemID = H.ItemID WHERE M.GenericName = G.GenericName AND IFNULL(M.Status, 'A') = 'A') "
                       "FROM INVENTORY..tbInvGeneric G WHERE G.GenericID = ?"),
        {code.trimmed()});
    if (!rs.next())
        return false;
    GenericName = rs.value(1).toString();
    ClassificationName = rs.value(2).toString();
    // The owner's members are overwritten so callers can read a generic like a drug.
    m_owner.DrugCode = rs.value(0).toString();
    m_owner.DrugName = GenericName;
    m_owner.Description.clear();
    m_owner.Status = false;
    // The brace order follows Prices: SellingPriceIn, SellingPriceOut, StockOnHand.
    m_owner.Invent = {rs.value(3).toDouble(), rs.value(4).toDouble(), rs.value(5).toDouble()};
    return true;
}

// The unnamed parameters keep the callers' argument positions but are not stored.
bool DrugItem::AppendStockCard(const QVariant &hospNum, const QVariant &idNum, const QVariant &itemCode,
                               const QVariant &transDate, const QVariant &refNum, const QVariant &quantity,
                               const QVariant &, const QVariant &amount, const QVariant &userId, const QVariant &,
                               const QVariant &doctorCode, const QVariant &location, const QVariant &,
                               const QVariant &room, const QVariant &, const QVariant &inventoryKind,
                               const QVariant &, const QVariant &, const QVariant &drCr, const QVariant &,
                               const QVariant &, const QVariant &patientType, const QVariant &, const QVariant &,
                               const QVariant &, const QVariant &)
{
    // The time is kept as the database keeps times; a text that is no date-time as it is.
    const QDateTime when = ui::fmt::parseDateTime(transDate.toString().trimmed());
    // A text parseDateTime can read is stored as "yyyy-MM-dd HH:mm:ss". Any other text is stored
    // as given, and an omitted date as NULL.
    const QVariant stored = when.isValid() ? QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                           : orNull(transDate);
    database().execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, "
                       "Amount, UserID, RequestDocID, LocationID, RoomID, InventoryType, DrCr, PatientType, PackageID) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {orNull(hospNum), orNull(idNum), orNull(itemCode), stored, orNull(refNum), quantity.toDouble(),
         amount.toDouble(), orNull(userId), orNull(doctorCode), orNull(location), orNull(room), orNull(inventoryKind),
         orNull(drCr), orNull(patientType)});
    // There is no false path; a failure surfaces only as the exception from execute.
    return true;
}

} // namespace Farvique
