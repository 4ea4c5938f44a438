#include "db/PagedQuery.h"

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

// The statement of the next page. The condition "after the last row" is written out key by key
// (k1 > v1 OR (k1 = v1 AND (k2 > v2 OR ...))), led by k1 >= v1 so that an index on the keys
// starts at the right place; a NULL value (first in the order) is compared with IS NULL and
// IS NOT NULL. A descending key (never NULL) compares with < and <= instead. Only the keys' text and fixed words make up the statement.
QString PagedQuery::pageSql(Params &params, int rows) const
{
    // The best plan of a page depends on the values searched for and the page's place.
    QString sql = (m_planKept ? QString() : QLatin1String(kPlanEachRun)) + QStringLiteral("SELECT ") + m_select;
    for (int i = 0; i < m_keys.size(); ++i)
        sql += QStringLiteral(", ") + m_keys[i] + QStringLiteral(" AS corvane_key_") + QString::number(i);
    sql += QStringLiteral(" FROM ") + m_from;
    QStringList conditions;
    params = m_params;
    if (!m_where.trimmed().isEmpty())
        conditions << QLatin1Char('(') + m_where + QLatin1Char(')');
    if (!m_segments.empty()) {
        conditions << QLatin1Char('(') + m_segmentCondition + QLatin1Char(')');
        params += m_segments[m_segment];
    }
    if (!m_last.isEmpty()) {
        QString after;
        Params afterParams;
        for (qsizetype i = m_keys.size() - 1; i >= 0; --i) {
            const QString &key = m_keys[i];
            const bool null = m_last[i].isNull();
            const QString after1 = m_descending[i] ? QStringLiteral(" < ?") : QStringLiteral(" > ?");
            QString greater = null ? key + QStringLiteral(" IS NOT NULL") : key + after1;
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
        if (!m_last[0].isNull()) {
            conditions << m_keys[0] + (m_descending[0] ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"));
            params << m_last[0];
        }
        conditions << after;
        params += afterParams;
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QStringList order;
    // A descending key is never NULL: it takes each back end's own NULL order, which its indexes
    // serve.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        order << m_keys[i] + (m_descending[i] ? QStringLiteral(" DESC") : QStringLiteral(" NULLS FIRST"));
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?");
    params << rows;
    return sql;
}

void PagedQuery::setSegments(QString condition, std::vector<Params> values)
{
    m_segmentCondition = std::move(condition);
    m_segments = std::move(values);
    m_segment = 0;
}

std::vector<QVariantList> PagedQuery::next(int rows)
{
    std::vector<QVariantList> out;
    if (m_atEnd || rows <= 0)
        return out;
    // A segment that ends before the page is full is followed by the next one in the same page.
    while (!m_atEnd && int(out.size()) < rows) {
        const int wanted = rows - int(out.size());
        Params params;
        const QString sql = pageSql(params, wanted);
        std::vector<QVariantList> page;
        {
            RowSet rs = m_db.query(sql, params);
            const int keys = int(m_keys.size());
            const int shown = int(rs.columns().size()) - keys;
            if (m_columns.isEmpty())
                m_columns = rs.columns().mid(0, shown);
            page = rs.readAll(); // read to its end: the statement is done before this returns
            if (!page.empty()) {
                QVariantList &last = page.back();
                m_last = last.mid(shown);
            }
            for (QVariantList &row : page)
                row.resize(shown);
        }
        const bool segmentEnded = int(page.size()) < wanted;
        out.insert(out.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
        if (!segmentEnded)
            break;
        if (m_segment + 1 < m_segments.size()) {
            ++m_segment;
            m_last.clear();
        } else {
            m_atEnd = true;
        }
    }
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
