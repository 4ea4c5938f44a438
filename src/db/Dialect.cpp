#include "db/Dialect.h"

#include <QRegularExpression>

namespace db::dialect {

const QStringList &hospitalDatabases()
{
    static const QStringList names = {
        QStringLiteral("STATION"),      QStringLiteral("PATIENT_DATA"), QStringLiteral("CLINICAL_AREA"),
        QStringLiteral("BUILD_FILE"),   QStringLiteral("BILLING"),      QStringLiteral("INVENTORY"),
        QStringLiteral("SCHEDULE"),     QStringLiteral("LABORATORY"),   QStringLiteral("RADIOLOGY"),
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("PASSWORD")};
    return names;
}

namespace {

const QRegularExpression &qualifiedName()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\b([A-Za-z_]+)\s*\.\s*(?:dbo\s*)?\.\s*([A-Za-z_][A-Za-z0-9_]*))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Walks the SQL text outside quotes and comments: `word` gets each identifier or keyword
// (returns its replacement), `other` each character that is neither.
template <typename Word, typename Other>
QString walk(const QString &sql, Word word, Other other, bool brackets = false)
{
    QString out;
    out.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('[') && brackets) {
            // [Nurse Code]: a quoted name as the file takes it, "Nurse Code" for the server.
            const qsizetype end = sql.indexOf(QLatin1Char(']'), i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += QLatin1Char('"');
            out += QStringView(sql).mid(i + 1, stop - i - 1);
            out += QLatin1Char('"');
            i = stop + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (isWordStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            out += word(QStringView(sql).mid(i, j - i), QStringView(sql).mid(j));
            i = j;
        } else {
            out += other(c);
            ++i;
        }
    }
    return out;
}

// The end of the parenthesised list opening at `open` and its top-level commas.
qsizetype closingParen(const QString &sql, qsizetype open, QList<qsizetype> *commas)
{
    int depth = 0;
    for (qsizetype i = open; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            if (end < 0)
                return -1;
            i = end;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return i;
        } else if (c == QLatin1Char(',') && depth == 1) {
            commas->append(i);
        }
    }
    return -1;
}

bool isTextLiteral(QStringView s)
{
    s = s.trimmed();
    return s.size() >= 2 && s.front() == QLatin1Char('\'') && s.back() == QLatin1Char('\'') &&
           s.mid(1, s.size() - 2).count(QLatin1Char('\'')) % 2 == 0;
}

// IFNULL(a, b) as COALESCE(a, b). With a text for b the file gives that text where a is NULL
// and a's value as it is elsewhere, whatever a's type: the server then reads a as text.
QString rewriteIfnull(const QString &sql)
{
    static const QRegularExpression ifnull(QStringLiteral(R"(\bIFNULL\s*\()"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    qsizetype from = 0;
    while (true) {
        const auto m = ifnull.match(sql, from);
        if (!m.hasMatch())
            break;
        // Skip a match inside quoted text.
        const qsizetype quotes = QStringView(sql).left(m.capturedStart()).count(QLatin1Char('\''));
        const qsizetype open = m.capturedEnd() - 1;
        QList<qsizetype> commas;
        const qsizetype close = quotes % 2 == 0 ? closingParen(sql, open, &commas) : -1;
        if (close < 0 || commas.size() != 1) {
            from = m.capturedEnd();
            continue;
        }
        const QString first = rewriteIfnull(sql.mid(open + 1, commas[0] - open - 1));
        const QString second = rewriteIfnull(sql.mid(commas[0] + 1, close - commas[0] - 1));
        out += QStringView(sql).mid(last, m.capturedStart() - last);
        out += QStringLiteral("COALESCE(") +
               (isTextLiteral(second) ? QStringLiteral("CAST(%1 AS TEXT)").arg(first.trimmed()) : first) +
               QLatin1Char(',') + second + QLatin1Char(')');
        last = from = close + 1;
    }
    out += QStringView(sql).mid(last);
    return out;
}

// An index of the schema files is named after its table (PATIENT_DATA_tbMaster_Names) and on the
// server lives in its table's schema: DROP INDEX names it there.
QString qualifyDroppedIndex(const QString &sql)
{
    static const QRegularExpression drop(QStringLiteral(R"(^(\s*DROP\s+INDEX\s+(?:IF\s+EXISTS\s+)?)([A-Za-z_][A-Za-z0-9_]*)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = drop.match(sql);
    if (!m.hasMatch())
        return sql;
    const QString index = m.captured(2);
    for (const QString &db : hospitalDatabases())
        if (index.startsWith(db + QLatin1Char('_'), Qt::CaseInsensitive))
            return m.captured(1) + db.toLower() + QLatin1Char('.') + index;
    return sql;
}

} // namespace

QString mapNames(const QString &sql, Backend backend)
{
    QString out;
    out.reserve(sql.size());
    qsizetype last = 0;
    auto it = qualifiedName().globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString dbName = m.captured(1).toUpper();
        if (!hospitalDatabases().contains(dbName))
            continue;
        out += QStringView(sql).mid(last, m.capturedStart() - last);
        if (backend == Backend::SQLite)
            out += dbName + QLatin1Char('_') + m.captured(2);
        else
            out += dbName.toLower() + QLatin1Char('.') + m.captured(2);
        last = m.capturedEnd();
    }
    out += QStringView(sql).mid(last);
    return out;
}

QString toFile(const QString &sql)
{
    // leading_integer of a column is CAST in the file (the function is defined as that cast):
    // the built-in form lets an index on the number serve MAX() and ORDER BY, and leaves the
    // file's schema free of functions only this program defines.
    static const QRegularExpression leading(
        QStringLiteral(R"(\bleading_integer\s*\(\s*([A-Za-z_][A-Za-z0-9_.]*)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = mapNames(sql, Backend::SQLite);
    if (out.contains(QLatin1String("leading_integer"), Qt::CaseInsensitive))
        out.replace(leading, QStringLiteral("CAST(\\1 AS INTEGER)"));
    return out;
}

void addSpellings(QHash<QString, QString> &into, const QString &text)
{
    walk(
        text,
        [&into](QStringView w, QStringView) {
            const QString lower = w.toString().toLower();
            if (!into.contains(lower))
                into.insert(lower, w.toString());
            return w.toString();
        },
        [](QChar c) { return QString(c); });
}

ServerStatement toServer(const QString &sql)
{
    ServerStatement out;
    int count = 0;
    QStringView previous; // the word before, in the text walked
    const QString text = walk(
        rewriteIfnull(mapNames(qualifyDroppedIndex(sql), Backend::PostgreSQL)),
        [&out, &previous](QStringView w, QStringView rest) -> QString {
            // The file's REAL holds 8 bytes, the server's only 4 (1,234,567.89 would be
            // 1,234,567.875): CAST(... AS REAL) is a cast to its DOUBLE PRECISION.
            const bool castType = previous.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0 &&
                                  rest.trimmed().startsWith(QLatin1Char(')'));
            previous = w;
            if (castType && w.compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("DOUBLE PRECISION");
            if (w.compare(QLatin1String("IFNULL"), Qt::CaseInsensitive) == 0 &&
                rest.trimmed().startsWith(QLatin1Char('(')))
                return QStringLiteral("COALESCE");
            if (w.compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("ILIKE");
            if (w.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0 && rest.startsWith(QLatin1Char('(')))
                return QStringLiteral("corvane_date");
            const QString word = w.toString();
            const QString lower = word.toLower();
            if (!out.spellings.contains(lower))
                out.spellings.insert(lower, word);
            return word;
        },
        [&count](QChar c) { return c == QLatin1Char('?') ? QStringLiteral("$%1").arg(++count) : QString(c); },
        true);
    out.text = text.toUtf8();
    out.parameters = count;
    return out;
}

QString schemaToServer(const QString &statement)
{
    static const QList<QPair<QRegularExpression, QString>> types = {
        {QRegularExpression(QStringLiteral(R"(\bINTEGER\s+PRIMARY\s+KEY(\s+AUTOINCREMENT)?)"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")},
        {QRegularExpression(QStringLiteral(R"(\bINTEGER\b)"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("BIGINT")},
        {QRegularExpression(QStringLiteral(R"(\bREAL\b)"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("DOUBLE PRECISION")},
        {QRegularExpression(QStringLiteral(R"(\bBLOB\b)"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("BYTEA")},
    };
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+IF\s+NOT\s+EXISTS\s+[A-Za-z_][A-Za-z0-9_.]*\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression integerKey(QStringLiteral(R"(\bINTEGER\s+PRIMARY\s+KEY)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createView(QStringLiteral(R"(^(\s*)CREATE\s+VIEW\s+IF\s+NOT\s+EXISTS\b)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createIndex(
        QStringLiteral(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s+IF\s+NOT\s+EXISTS\s+[A-Za-z_][A-Za-z0-9_]*\s+ON\s+[A-Za-z_][A-Za-z0-9_.]*\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression withoutRowid(QStringLiteral(R"(\)\s*WITHOUT\s+ROWID\s*$)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QString out = statement;
    // A table the file stores in the order of its key is an ordinary table of the server.
    out.replace(withoutRowid, QStringLiteral(")"));
    // The server has no CREATE VIEW IF NOT EXISTS: its view is made anew, with the same columns.
    out.replace(createView, QStringLiteral("\\1CREATE OR REPLACE VIEW"));
    // The file sorts NULL before every value; an index of the server does so when told, and only
    // then serves an ORDER BY ... NULLS FIRST (the paged lists') in its own order.
    const auto index = createIndex.match(out);
    if (index.hasMatch()) {
        QList<qsizetype> commas;
        const qsizetype open = index.capturedEnd() - 1;
        const qsizetype end = closingParen(out, open, &commas);
        if (end > open) {
            commas.append(end);
            for (qsizetype i = commas.size() - 1; i >= 0; --i)
                out.insert(commas[i], QStringLiteral(" NULLS FIRST"));
        }
    }
    // Every table of the file has a row number, rowid, unless an integer key stands for it.
    const auto create = createTable.match(out);
    // It comes last, so that an INSERT without a column list fills the columns it names.
    const qsizetype close = out.lastIndexOf(QLatin1Char(')'));
    if (create.hasMatch() && !integerKey.match(out).hasMatch() && close > create.capturedEnd())
        out.insert(close, QStringLiteral(", rowid BIGINT GENERATED BY DEFAULT AS IDENTITY"));
    for (const auto &[re, replacement] : types)
        out.replace(re, replacement);
    return out;
}

namespace {
QString insertText(const QString &table, const QStringList &columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")),
                                                                 marks.join(QStringLiteral(", ")));
}
} // namespace

QString upsert(const QString &table, const QStringList &columns, const QStringList &keys)
{
    QStringList sets;
    for (const QString &c : columns)
        if (!keys.contains(c, Qt::CaseInsensitive))
            sets << QStringLiteral("%1 = excluded.%1").arg(c);
    return insertText(table, columns) + QStringLiteral(" ON CONFLICT (%1) DO ").arg(keys.join(QStringLiteral(", "))) +
           (sets.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + sets.join(QStringLiteral(", ")));
}

QString insertUnlessPresent(const QString &table, const QStringList &columns)
{
    return insertText(table, columns) + QStringLiteral(" ON CONFLICT DO NOTHING");
}

} // namespace db::dialect
