#pragma once
// A list read page by page in the order of its sort keys. Each page is one statement (or two, see
// setIndexKeys) read to its end: it continues after the key values of the last row read ("keyset"
// paging), so no read stays open between pages, a page costs the rows it returns (when an index
// gives the order), and rows other stations add or remove meanwhile never shift a page.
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
    // Ranges [from, to) of the first key (an ascending one): the list is the rows whose first key
    // lies in one of them, read one range after the other. They must be apart and in ascending
    // order, so that together they are the list in its order. A page that goes on inside a range
    // starts from the last row read, never again from the range's start. Set before the first
    // page.
    struct Range {
        QVariant from, to;
    };
    void setRanges(std::vector<Range> ranges);

    // The first `keys` keys are, in order, the columns the list's index holds after its equality
    // columns (1 by default: only the first key is known to be in the index's order). A page then
    // starts inside that index where the last page ended, so rows that tie on the first key are
    // not read again: by the keys compared together (a row value, which both back ends seek by)
    // where the file can seek so; otherwise it reads the rest of the last row's tie on the first
    // key (an equality on it, then the next keys compared together), then the rows after that tie
    // (a range of the first key alone, which a server's planner estimates well). Set before the
    // first page.
    void setIndexKeys(int keys) { m_indexKeys = keys; }

    // The statement sorts its rows: it starts from rows that are not in the list's order (the
    // caller found them few). A page after the first then only filters those rows by the last row
    // read, so that its plan is the first page's: a seek by the last row's keys could lead the
    // planner to another index, whose range it would walk once for every row the list starts
    // from. A server, which may still read them along an index of the first key to stop at the
    // page's end, is also given the first key's bound, so that it starts at the last row rather
    // than at the list's start. Every page costs at most what the first one did. Set before the
    // first page.
    void setSorted(bool sorted) { m_sorted = sorted; }

private:
    // What a statement reads: the start of a range; after the last row, seeking by the first key;
    // the rest of the last row's tie on the first key; the rows after that tie; a sorted list's
    // rows after the last row.
    enum class Step { Start, After, Ties, AfterTies, Filter };
    QString pageSql(Step step, Params &params, int rows) const;
    // The rows after the last row read, on keys `from`.. (k > v OR (k = v AND ...)); on a server
    // the keys compared together where `together` allows.
    QString afterLast(qsizetype from, Params &params, bool together) const;
    QString rowValue(qsizetype from, qsizetype count, const QString &op, Params &params) const;
    // The leading keys (from `from`, up to the index's) whose last values are not NULL.
    qsizetype seekable(qsizetype from) const;
    bool oneStatementSeek() const;
    std::vector<QVariantList> read(Step step, int rows);
    std::vector<QVariantList> nextPage(int rows);

    Database &m_db;
    QString m_select, m_from, m_where;
    Params m_params;
    QStringList m_keys;       // the keys' expressions, without " DESC"
    QList<bool> m_descending; // per key: read from its highest value down
    QVariantList m_last; // the key values of the last row read; empty before the first page
    QStringList m_columns;
    RowFilter m_filter;
    bool m_atEnd = false;
    bool m_sorted = false;
    int m_indexKeys = 1;
    bool m_tiesRead = false; // the last row's tie on the first key is read to its end
    std::vector<Range> m_ranges;
    size_t m_range = 0; // the range being read
};

} // namespace db
