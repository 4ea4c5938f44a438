#pragma once
// The two drug pick lists (by name and by generic name) share one shape: a connection handed
// in at start-up and the drugs-or-supplies switch.

#include "components/Component.h"

#include <QStringList>

#include <vector>

namespace db { class Database; }

namespace components {

class DrugList : public Component {
public:
    explicit DrugList(ComponentEnv &env) : m_env(env) {}

    bool InitConnection(db::Database &connection)
    {
        m_db = &connection;
        return true;
    }
    // False: the list offers drugs and supplies alike.
    bool DrugsORCSR = true;
    db::Database *connection() const { return m_db; }

protected:
    // Shows the pick list, modally through the Ui service, with `filter` in its search box:
    // every row is a code and the texts after it. Returns the picked code, "" without a pick.
    QString pick(const QString &caption, const QStringList &headers, std::vector<QStringList> rows,
                 const QString &filter);
    // The items the location carries: code, item, description, on hand. A failing read raises
    // db::DbError, as every read of the lists does.
    std::vector<QStringList> itemsAt(const QString &location);
    // The pharmacy's location (the stock location of revenue code "PH").
    QString pharmacyLocation();
    db::Database &database();

    ComponentEnv &m_env;

private:
    db::Database *m_db = nullptr;
};

} // namespace components
