// The demo is written for one day (demoDay(), a Monday): "today's" requests, charges and
// visits carry that day's date. A demo made on another day has every date it wrote moved by the
// days between, so that "today" in the demo is the day it was made and every interval between
// its dates (ages, stays, days since a request) stays as written.

#include "db/demo/DemoData.h"

#include "db/Database.h"

#include <QHash>
#include <QRegularExpression>

namespace db {

QDate demoDay() { return QDate(2026, 12, 14); }

QString moveDatesInText(const QString &text, int days)
{
    // ISO dates ("2026-12-14", also before a time) and the station's "12/14/2026"; admission
    // numbers such as "2026-001201" are not dates and stay.
    static const QRegularExpression iso(QStringLiteral("(?<![0-9])([0-9]{4})-([0-9]{2})-([0-9]{2})(?![0-9])"));
    static const QRegularExpression us(QStringLiteral("(?<![0-9/])([0-9]{2})/([0-9]{2})/([0-9]{4})(?![0-9])"));
    if (days == 0)
        return text;
    QString out = text;
    for (const auto &[pattern, yearFirst] : {std::pair{&iso, true}, std::pair{&us, false}}) {
        QString moved;
        qsizetype last = 0;
        auto it = pattern->globalMatch(out);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QDate date = yearFirst ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                         : QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
            if (!date.isValid())
                continue;
            moved += out.mid(last, m.capturedStart() - last);
            moved += date.addDays(days).toString(yearFirst ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM/dd/yyyy"));
            last = m.capturedEnd();
        }
        moved += out.mid(last);
        out = moved;
    }
    return out;
}

void moveDemoDays(Database &d, int days)
{
    if (days == 0)
        return;
    Transaction tx(d);
    for (const QString &table : Database::schemaTables()) {
        RowSet rs = d.query(QStringLiteral("SELECT * FROM %1").arg(table));
        const QStringList columns = rs.columns();
        const std::vector<QVariantList> rows = rs.readAll();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // Each text holding a date, once: one statement per column, matching the stored
            // text, so a moved date never meets the rows of the date it moved onto.
            QHash<QString, QString> moves;
            for (const QVariantList &row : rows) {
                if (row[c].typeId() != QMetaType::QString)
                    continue;
                const QString text = row[c].toString();
                if (moves.contains(text))
                    continue;
                const QString moved = moveDatesInText(text, days);
                if (moved != text)
                    moves.insert(text, moved);
            }
            if (moves.isEmpty())
                continue;
            QString cases, in;
            Params whenThen, keys;
            for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
                cases += QStringLiteral(" WHEN ? THEN ?");
                in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                whenThen << it.key() << it.value();
                keys << it.key();
            }
            d.execute(QStringLiteral("UPDATE %1 SET %2 = CASE %2%3 END WHERE %2 IN (%4)")
                          .arg(table, columns[c], cases, in),
                      whenThen + keys);
        }
    }
    tx.commit();
}

} // namespace db
