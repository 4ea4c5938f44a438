#pragma once
// In-house component Farvique.clsDrug: the members its callers use, on our database. Its member
// object Drug finds stock items and posts stock-card entries, through the connection the
// component was handed, so a posting inside a caller's transaction is rolled back with it.

#include "components/Component.h"

#include <QString>
#include <QVariant>

namespace db {
class Database;
class RowSet;
} // namespace db

namespace Farvique {

// The stock item a search found and the stock card.
class DrugItem {
public:
    explicit DrugItem(db::Database *&connection) : m_db(connection) {}

    // True when the item (code trimmed) is carried by the location; the members below then
    // describe it, StockOnHand being the location's stock. A failing read raises db::DbError.
    bool SearchDrug(const QString &itemCode, const QString &location);
    // True when the item (code trimmed) exists in the item master, at any location; StockOnHand
    // is then its stock in every location together.
    bool SearchDrug(const QString &itemCode);
    QString DrugCode;
    QString DrugName;
    QString Description;
    bool Status = false; // true: the item is inactive
    struct Prices {
        double SellingPriceIn = 0;
        double SellingPriceOut = 0;
        double StockOnHand = 0;
    } Invent;

    // The generic names (INVENTORY..tbInvGeneric).
    class GenericNames {
    public:
        explicit GenericNames(DrugItem &owner) : m_owner(owner) {}
        // True when the code (trimmed) is a generic name's code; GenericName and
        // ClassificationName then describe it, and the drug's own members describe the generic
        // as a whole: DrugCode the code, DrugName the generic name, no description, active,
        // the lowest prices of its active items and their stock in every location together.
        // A failing read raises db::DbError.
        bool Search(const QString &code);
        QString GenericName;
        QString ClassificationName;

    private:
        DrugItem &m_owner;
    } Generic{*this};

    // Posts one stock-card entry, one row of INVENTORY..tbInvStockcard, from the arguments in
    // the order the callers pass them; an argument a caller omits is an invalid QVariant.
    //  1 hospital number, 2 admission number, 3 item code, 4 date-time "mm/dd/yyyy hh:mm:ss AM/PM",
    //  5 reference, 6 quantity (negative for a return), 7 0, 8 amount (negative for a return),
    //  9 user ID, 10 "", 11 requesting doctor's code or "", 12 location, 13 "", 14 room, 15 1,
    //  16 and 17 the inventory kind "CS" or "PH", 19 "D" on a return, 22 patient type, 26 0;
    //  18, 20, 21, 23 to 25 omitted.
    // The row has an empty PackageID and a new SequenceNumber. Returns true; a failing write
    // raises db::DbError.
    bool AppendStockCard(const QVariant &hospNum, const QVariant &idNum, const QVariant &itemCode,
                         const QVariant &transDate, const QVariant &refNum, const QVariant &quantity,
                         const QVariant &arg7, const QVariant &amount, const QVariant &userId, const QVariant &arg10,
                         const QVariant &doctorCode, const QVariant &location, const QVariant &arg13,
                         const QVariant &room, const QVariant &arg15, const QVariant &inventoryKind,
                         const QVariant &stockKind, const QVariant &arg18, const QVariant &drCr,
                         const QVariant &arg20, const QVariant &arg21, const QVariant &patientType,
                         const QVariant &arg23, const QVariant &arg24, const QVariant &arg25, const QVariant &arg26);

private:
    db::Database &database();
    // Reads the first row of a search into the members; false when there is none.
    bool describe(db::RowSet &rs);
    db::Database *&m_db;
};

class clsDrug : public components::Component {
public:
    static constexpr const char *ProgId = "Farvique.clsDrug";
    explicit clsDrug(components::ComponentEnv &env) : Drug(m_db), m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // Keeps the connection for later calls; true when it can be used.
    bool InitConnect(db::Database &connection) { m_db = &connection; return true; }
    db::Database *connection() const { return m_db; }

private:
    db::Database *m_db = nullptr;

public:
    DrugItem Drug;

protected:
    components::ComponentEnv &m_env;
};

} // namespace Farvique
