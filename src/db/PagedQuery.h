#pragma once
// A list read page by page in the order of its sort keys. Each page is one statement read to
// its end: it continues after the key values of the last row read ("keyset" paging), so no read
// stays open between pages, a page costs the rows it returns (when an index gives the order),
// and rows other stations add or remove meanwhile never shift a page.
//
// The keys are SQL expressions of the query's own tables, in sort order; together they tell
// every row apart (end with the primary key). NULL sorts before every value. A key written with
// " DESC" at its end is read from its highest value down; it must never be NULL (wrap a column
// that may be in IFNULL). The SQL is plain: it runs on either back end.

#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace db {

class PagedQuery {
public:
    // SELECT `columns` FROM `from` WHERE `where` (empty: every row), ordered by `keys`.
    PagedQuery(Database &d, QString columns, QString from, QString where, Params params, QStringList keys);

    // The next `rows` rows, fewer (or none) at the end.
    std::vector<QVariantList> next(int rows);
    // The rest, in pages.
    std::vector<QVariantList> readAll();
    bool atEnd() const { return m_atEnd; }
    // The names of the selected columns (known after the first page).
    QStringList columns() const { return m_columns; }
    // Applied to every row read, in order, before it is handed on: it may change the row's values
    // (a date as the list shows it) or drop the row (false). Set before the first page.
    using RowFilter = std::function<bool(QVariantList &row)>;
    void setRowFilter(RowFilter filter) { m_filter = std::move(filter); }
    // A page is planned for its values at every run on a server (kPlanEachRun), unless its
    // statement is only ever run for values that share one best plan: then the server keeps a
    // plan and saves the planning. Set before the first page.
    void setPlanKept(bool kept) { m_planKept = kept; }
    // The list read as segments, one after the other: each is the rows that also meet `condition`
    // with one entry of `values` for its placeholders. The segments must follow each other in the
    // keys' order (disjoint ranges of the first key, in ascending order), so that together they
    // are the list in its order. Set before the first page.
    void setSegments(QString condition, std::vector<Params> values);

private:
    QString pageSql(Params &params, int rows) const;

    Database &m_db;
    QString m_select, m_from, m_where;
    Params m_params;
    QStringList m_keys;       // the keys' expressions, without " DESC"
    QList<bool> m_descending; // per key: read from its highest value down
    QVariantList m_last; // the key values of the last row read; empty before the first page
    QStringList m_columns;
    RowFilter m_filter;
    bool m_atEnd = false;
    bool m_planKept = false;
    QString m_segmentCondition;
    std::vector<Params> m_segments;
    size_t m_segment = 0; // the segment being read
};

} // namespace db
