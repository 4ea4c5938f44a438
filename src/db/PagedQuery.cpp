#include "db/PagedQuery.h"

#include <QRegularExpression>

#include <algorithm>

namespace db {

PagedQuery::PagedQuery(Database &d, QString columns, QString from, QString where, Params params, QStringList keys)
    : m_db(d), m_select(std::move(columns)), m_from(std::move(from)), m_where(std::move(where)),
      m_params(std::move(params))
{
    for (const QString &key : keys) {
        const bool descending = key.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
        m_keys << (descending ? key.chopped(5).trimmed() : key);
        m_descending << descending;
    }
}

void PagedQuery::setRanges(std::vector<Range> ranges)
{
    m_ranges = std::move(ranges);
    m_range = 0;
}

qsizetype PagedQuery::seekable(qsizetype from) const
{
    qsizetype n = 0;
    for (qsizetype i = from; i < std::min<qsizetype>(m_indexKeys, m_keys.size()); ++i) {
        if (m_descending[i] != m_descending[from] || m_last[i].isNull())
            break;
        ++n;
    }
    return n;
}

// Whether a page goes on after the last row in one statement, by a row value of the index's keys:
// on a file, where SQLite seeks by one whose first key is a column and whose keys read one way. A
// server's planner takes a row value for a further condition beside the first key's range, so
// misjudges the rows left (and may choose to read the whole range): there, the rows after the last
// row's tie are a range of the first key alone.
bool PagedQuery::oneStatementSeek() const
{
    if (m_indexKeys < 2 || m_keys.size() < 2)
        return true;
    static const QRegularExpression column(QStringLiteral("^\\w+(\\.\\w+)?$"));
    if (m_db.backend() != Backend::SQLite || !column.match(m_keys[0]).hasMatch())
        return false;
    for (qsizetype i = 1; i < std::min<qsizetype>(m_indexKeys, m_keys.size()); ++i)
        if (m_descending[i] != m_descending[0])
            return false;
    return true;
}

// The keys `from`.. compared together (a row value), `op` the comparison.
QString PagedQuery::rowValue(qsizetype from, qsizetype count, const QString &op, Params &params) const
{
    QStringList keys, marks;
    for (qsizetype i = from; i < from + count; ++i) {
        keys << m_keys[i];
        marks << QStringLiteral("?");
        params << m_last[i];
    }
    return QLatin1Char('(') + keys.join(QStringLiteral(", ")) + QLatin1Char(')') + op + QLatin1Char('(') +
           marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Written out key by key: k1 > v1 OR (k1 = v1 AND (k2 > v2 OR ...)); a NULL value (first in the
// order) is compared with IS NULL and IS NOT NULL; a descending key (never NULL) with < instead.
// A server is given the keys compared together instead where no value is NULL and the keys read
// one way (`together`): the same rows, and it plans one comparison in a fraction of the time the
// written-out one takes (milliseconds a page). The file keeps the written-out comparison, which it
// never takes for a seek of another index than the list's. A sorted list's filter keeps it on a
// server too: given the keys compared together there, the server planned the census's middle
// pages to cost several times its first.
QString PagedQuery::afterLast(qsizetype from, Params &params, bool together) const
{
    together = together && m_db.backend() == Backend::PostgreSQL && m_keys.size() - from > 1;
    for (qsizetype i = from; i < m_keys.size() && together; ++i)
        together = !m_last[i].isNull() && m_descending[i] == m_descending[from];
    if (together)
        return rowValue(from, m_keys.size() - from, m_descending[from] ? QStringLiteral(" < ") : QStringLiteral(" > "),
                        params);
    QString after;
    Params afterParams;
    for (qsizetype i = m_keys.size() - 1; i >= from; --i) {
        const QString &key = m_keys[i];
        const bool null = m_last[i].isNull();
        QString greater = null ? key + QStringLiteral(" IS NOT NULL")
                               : key + (m_descending[i] ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
        Params step;
        if (!null)
            step << m_last[i];
        if (!after.isEmpty()) {
            greater = QLatin1Char('(') + greater + QStringLiteral(" OR (") +
                      (null ? key + QStringLiteral(" IS NULL") : key + QStringLiteral(" = ?")) +
                      QStringLiteral(" AND ") + after + QStringLiteral("))");
            if (!null)
                step << m_last[i];
            step += afterParams;
        }
        after = greater;
        afterParams = step;
    }
    params += afterParams;
    return after;
}

// The statement of one step. Only the keys' text and fixed words make up the statement. After the
// last row, the keys from the one the step starts at are sought first: those of the index whose
// last values are not NULL, compared together (a row value; one alone compared by itself); the
// comparison written out key by key then leaves out what the seek could not (the keys after
// them).
QString PagedQuery::pageSql(Step step, Params &params, int rows) const
{
    // The best plan of a page depends on the values searched for and the page's place: a server
    // plans it at every run (a plan it kept for the text would be one for other values).
    QString sql = QLatin1String(kPlanEachRun) + QStringLiteral("SELECT ") + m_select;
    for (int i = 0; i < m_keys.size(); ++i)
        sql += QStringLiteral(", ") + m_keys[i] + QStringLiteral(" AS corvane_key_") + QString::number(i);
    sql += QStringLiteral(" FROM ") + m_from;
    QStringList conditions;
    params = m_params;
    if (!m_where.trimmed().isEmpty())
        conditions << QLatin1Char('(') + m_where + QLatin1Char(')');
    // Keys `from`.. after the last row: their seek, and the whole comparison when the seek is not it.
    const auto seekAfter = [&](qsizetype from) {
        const qsizetype seek = seekable(from);
        const bool exact = from + seek == m_keys.size();
        const QString op = m_descending[from] ? (exact ? QStringLiteral(" < ") : QStringLiteral(" <= "))
                                              : (exact ? QStringLiteral(" > ") : QStringLiteral(" >= "));
        if (seek == 1) {
            conditions << m_keys[from] + op + QLatin1Char('?');
            params << m_last[from];
        } else if (seek > 1) {
            conditions << rowValue(from, seek, op, params);
        }
        if (!exact)
            conditions << afterLast(from, params, true);
    };
    const bool inRange = m_range < m_ranges.size();
    switch (step) {
    case Step::Filter:
        conditions << afterLast(0, params, false);
        // A server may still read a sorted list along an index of the first key (to stop at the
        // page's end): the first key's bound lets it start at the last row, not at the list's start.
        if (m_db.backend() == Backend::PostgreSQL && !m_last[0].isNull()) {
            conditions << m_keys[0] + (m_descending[0] ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"));
            params << m_last[0];
        }
        [[fallthrough]];
    case Step::Start:
        if (inRange) {
            conditions << m_keys[0] + QStringLiteral(" >= ? AND ") + m_keys[0] + QStringLiteral(" < ?");
            params << m_ranges[m_range].from << m_ranges[m_range].to;
        }
        break;
    case Step::After:
        seekAfter(0);
        break;
    case Step::Ties:
        if (m_last[0].isNull()) {
            conditions << m_keys[0] + QStringLiteral(" IS NULL");
        } else {
            conditions << m_keys[0] + QStringLiteral(" = ?");
            params << m_last[0];
        }
        seekAfter(1);
        break;
    case Step::AfterTies:
        if (m_last[0].isNull()) {
            conditions << m_keys[0] + QStringLiteral(" IS NOT NULL");
        } else {
            conditions << m_keys[0] + (m_descending[0] ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
            params << m_last[0];
        }
        break;
    }
    if (inRange && (step == Step::After || step == Step::AfterTies)) {
        conditions << m_keys[0] + QStringLiteral(" < ?");
        params << m_ranges[m_range].to;
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QStringList order;
    // A descending key is never NULL: it takes each back end's own NULL order, which its indexes
    // serve.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        order << m_keys[i] + (m_descending[i] ? QStringLiteral(" DESC") : QStringLiteral(" NULLS FIRST"));
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    sql += QStringLiteral(" LIMIT ?");
    params << rows;
    return sql;
}

// One statement of `step`, `rows` rows at most, read to its end: the statement is done before this
// returns.
std::vector<QVariantList> PagedQuery::read(Step step, int rows)
{
    Params params;
    const QString sql = pageSql(step, params, rows);
    RowSet rs = m_db.query(sql, params);
    const int shown = int(rs.columns().size()) - int(m_keys.size());
    if (m_columns.isEmpty())
        m_columns = rs.columns().mid(0, shown);
    std::vector<QVariantList> page = rs.readAll();
    if (!page.empty())
        m_last = page.back().mid(shown);
    for (QVariantList &row : page)
        row.resize(shown);
    return page;
}

std::vector<QVariantList> PagedQuery::nextPage(int rows)
{
    std::vector<QVariantList> out;
    // A range (or the last row's tie) that ends before the page is full is followed by what comes
    // next in the same page.
    while (!m_atEnd && int(out.size()) < rows) {
        const int wanted = rows - int(out.size());
        const Step step = m_last.isEmpty()     ? Step::Start
                          : m_sorted           ? Step::Filter
                          : oneStatementSeek() ? Step::After
                          : m_tiesRead         ? Step::AfterTies
                                               : Step::Ties;
        std::vector<QVariantList> page = read(step, wanted);
        const bool full = int(page.size()) == wanted;
        out.insert(out.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
        if (full) {
            m_tiesRead = false; // the page's last row may tie with the next
            break;
        }
        if (step == Step::Ties) {
            m_tiesRead = true;
            continue;
        }
        m_last.clear();
        m_tiesRead = false;
        if (m_range + 1 < m_ranges.size())
            ++m_range;
        else
            m_atEnd = true;
    }
    return out;
}

std::vector<QVariantList> PagedQuery::next(int rows)
{
    if (m_atEnd || rows <= 0)
        return {};
    std::vector<QVariantList> out = nextPage(rows);
    if (m_filter)
        out.erase(std::remove_if(out.begin(), out.end(), [this](QVariantList &row) { return !m_filter(row); }),
                  out.end());
    return out;
}

std::vector<QVariantList> PagedQuery::readAll()
{
    std::vector<QVariantList> out;
    while (!m_atEnd) {
        std::vector<QVariantList> page = next(4096);
        out.insert(out.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    }
    return out;
}

} // namespace db
