#include "db/Database.h"

#include "db/procedures/Procedures.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

namespace db {

DbError::DbError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

// ---------------------------------------------------------------- RowSet

RowSet RowSet::fromQuery(QSqlQuery &&q)
{
    RowSet rs;
    rs.m_query = std::make_shared<QSqlQuery>(std::move(q));
    rs.m_live = true;
    const QSqlRecord rec = rs.m_query->record();
    for (int i = 0; i < rec.count(); ++i)
        rs.m_columns << rec.fieldName(i);
    rs.buildIndex();
    return rs;
}

RowSet RowSet::fromRows(QStringList columns, std::vector<QVariantList> rows)
{
    RowSet rs;
    rs.m_columns = std::move(columns);
    rs.m_rows = std::move(rows);
    rs.buildIndex();
    return rs;
}

void RowSet::buildIndex()
{
    m_index.clear();
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

bool RowSet::next()
{
    if (m_live)
        return m_query && m_query->next();
    if (m_pos + 1 < qsizetype(m_rows.size())) {
        ++m_pos;
        return true;
    }
    m_pos = qsizetype(m_rows.size());
    return false;
}

int RowSet::columnIndex(const QString &column) const
{
    const auto it = m_index.constFind(column.toLower());
    if (it == m_index.constEnd())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                     "requested name or ordinal: %1").arg(column));
    return it.value();
}

bool RowSet::has(const QString &column) const { return m_index.contains(column.toLower()); }

QVariant RowSet::value(const QString &column) const { return value(columnIndex(column)); }

QVariant RowSet::value(int index) const
{
    if (index < 0 || index >= m_columns.size())
        throw DbError(QStringLiteral("Column %1 is out of range").arg(index));
    if (m_live) {
        if (!m_query || !m_query->isValid())
            throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        return m_query->value(index);
    }
    if (m_pos < 0 || m_pos >= qsizetype(m_rows.size()))
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    const QVariantList &row = m_rows[size_t(m_pos)];
    return index < row.size() ? row[index] : QVariant();
}

QStringList RowSet::columns() const { return m_columns; }

std::vector<QVariantList> RowSet::readAll()
{
    std::vector<QVariantList> out;
    while (next()) {
        QVariantList row;
        row.reserve(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            row << value(i);
        out.push_back(std::move(row));
    }
    return out;
}

// ---------------------------------------------------------------- names

namespace {

const QStringList &hospitalDatabases()
{
    static const QStringList names = {
        QStringLiteral("STATION"),      QStringLiteral("PATIENT_DATA"), QStringLiteral("CLINICAL_AREA"),
        QStringLiteral("BUILD_FILE"),   QStringLiteral("BILLING"),      QStringLiteral("INVENTORY"),
        QStringLiteral("SCHEDULE"),     QStringLiteral("LABORATORY"),   QStringLiteral("RADIOLOGY"),
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("PASSWORD")};
    return names;
}

const QRegularExpression &qualifiedName()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\b([A-Za-z_]+)\s*\.\s*(?:dbo\s*)?\.\s*([A-Za-z_][A-Za-z0-9_]*))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// GETDATE() as the hospital's SQL has it: the server clock (fixed in tests). SQL uses IFNULL,
// since ISNULL is an operator in SQLite.
void sqlGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    auto *database = static_cast<Database *>(sqlite3_user_data(ctx));
    const QByteArray text = database->serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}


QStringList splitStatements(const QString &script)
{
    QStringList out;
    QString current;
    bool inQuote = false;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!inQuote && trimmed.startsWith(QLatin1String("--")))
            continue;
        for (QChar c : line) {
            if (c == QLatin1Char('\''))
                inQuote = !inQuote;
            if (c == QLatin1Char(';') && !inQuote) {
                if (!current.trimmed().isEmpty())
                    out << current.trimmed();
                current.clear();
            } else {
                current += c;
            }
        }
        current += QLatin1Char('\n');
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

} // namespace

QString Database::tableName(const QString &dbName, const QString &table)
{
    return dbName.toUpper() + QLatin1Char('_') + table;
}

QString Database::mapNames(const QString &sql)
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
        out += tableName(dbName, m.captured(2));
        last = m.capturedEnd();
    }
    out += QStringView(sql).mid(last);
    return out;
}

// ---------------------------------------------------------------- Database

namespace {
const QString kMetaTable = QStringLiteral("corvane_meta");

void applyMigrationList(Database &d, const std::vector<Migration> &list, int from)
{
    for (const Migration &m : list) {
        if (m.version <= from)
            continue;
        Transaction tx(d);
        m.apply(d);
        d.execute(QStringLiteral("UPDATE corvane_meta SET value = ? WHERE key = 'schema_version'"),
                  {QString::number(m.version)});
        tx.commit();
    }
}
} // namespace

const std::vector<Migration> &Database::migrations()
{
    // Forward migrations of existing files, oldest first. Version 1 is the first schema;
    // new tables come from the schema files themselves (CREATE TABLE IF NOT EXISTS).
    static const std::vector<Migration> list = {};
    return list;
}

int Database::currentSchemaVersion()
{
    int v = 1;
    for (const Migration &m : migrations())
        v = std::max(v, m.version);
    return v;
}

std::unique_ptr<Database> Database::open(const QString &path, bool create)
{
    return open(path, create, migrations());
}

std::unique_ptr<Database> Database::open(const QString &path, bool create,
                                         const std::vector<Migration> &migrationList)
{
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (!exists && !create)
        throw DbError(QStringLiteral("The database file %1 does not exist.").arg(info.absoluteFilePath()));
    if (exists && (!info.isFile() || !info.isReadable()))
        throw DbError(QStringLiteral("The database file %1 cannot be read.").arg(info.absoluteFilePath()));

    std::unique_ptr<Database> d(new Database());
    d->m_path = info.absoluteFilePath();
    d->m_name = QStringLiteral("corvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->m_name);
        con.setDatabaseName(d->m_path);
        con.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!con.open())
            throw DbError(QStringLiteral("The database file %1 cannot be opened: %2")
                              .arg(d->m_path, con.lastError().text()));
        sqlite3 *h = *static_cast<sqlite3 *const *>(con.driver()->handle().data());
        sqlite3_create_function(h, "GETDATE", 0, SQLITE_UTF8, d.get(), sqlGetDate, nullptr, nullptr);
    }
    try {
        // The first statement that touches the file tells a foreign file apart.
        d->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        const bool hasMeta = d->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"),
                                       {kMetaTable}).toInt() > 0;
        const int tables = d->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table'")).toInt();
        if (!hasMeta && tables > 0)
            throw DbError(QStringLiteral("not a Corvane database"));
        d->execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
        d->initialise(!hasMeta, migrationList);
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("The file %1 is not a usable Corvane database: %2").arg(d->m_path, e.text()));
    }
    registerBuiltinProcedures(*d);
    return d;
}

void Database::initialise(bool fresh, const std::vector<Migration> &migrationList)
{
    int target = 1;
    for (const Migration &m : migrationList)
        target = std::max(target, m.version);
    if (fresh) {
        Transaction tx(*this);
        execute(QStringLiteral("CREATE TABLE corvane_meta (key TEXT PRIMARY KEY, value TEXT)"));
        execute(QStringLiteral("INSERT INTO corvane_meta (key, value) VALUES ('application', 'Corvane'), "
                               "('schema_version', ?)"),
                {QString::number(target)});
        applySchemaFiles();
        tx.commit();
        return;
    }
    const int version = schemaVersion();
    if (version > target)
        throw DbError(QStringLiteral("its schema version %1 is newer than this program knows (%2)")
                          .arg(version).arg(target));
    // New tables first, then changes to the tables an older file already has.
    {
        Transaction tx(*this);
        applySchemaFiles();
        tx.commit();
    }
    applyMigrationList(*this, migrationList, version);
}

void Database::applySchemaFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/schema"), {QStringLiteral("*.sql")}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString &file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Schema file %1 cannot be read").arg(file));
        for (const QString &stmt : splitStatements(QString::fromUtf8(f.readAll())))
            execute(stmt);
    }
}

int Database::schemaVersion()
{
    return scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'schema_version'")).toInt();
}

Database::~Database()
{
    {
        QSqlDatabase con = QSqlDatabase::database(m_name, false);
        if (con.isOpen())
            con.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(m_name, false); }

QSqlQuery Database::prepare(const QString &sql, const Params &params)
{
    auto it = m_mappedSql.constFind(sql);
    if (it == m_mappedSql.constEnd())
        it = m_mappedSql.insert(sql, mapNames(sql));
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(it.value()))
        throw DbError(q.lastError().text());
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        throw DbError(q.lastError().text());
    return q;
}

RowSet Database::query(const QString &sql, const Params &params)
{
    return RowSet::fromQuery(prepare(sql, params));
}

int Database::execute(const QString &sql, const Params &params)
{
    QSqlQuery q = prepare(sql, params);
    m_lastInsertId = q.lastInsertId();
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const Params &params)
{
    QSqlQuery q = prepare(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

QString Database::procedureKey(const QString &name)
{
    // "Station..sp_X", "STATION.dbo.sp_X" and "sp_X" all name one procedure.
    QString n = name.trimmed();
    const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        n = n.mid(dot + 1);
    return n.toLower();
}

void Database::registerProcedure(const QString &name, Procedure fn)
{
    m_procedures.insert(procedureKey(name), std::move(fn));
}

bool Database::hasProcedure(const QString &name) const { return m_procedures.contains(procedureKey(name)); }

RowSet Database::call(const QString &name, const Params &args)
{
    const auto it = m_procedures.constFind(procedureKey(name));
    if (it == m_procedures.constEnd())
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    return it.value()(*this, args);
}

QDateTime Database::serverNow() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void Database::setClock(Clock clock) { m_clock = std::move(clock); }

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &d) : m_db(d), m_level(d.m_txDepth)
{
    if (m_level == 0)
        m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        m_db.execute(QStringLiteral("SAVEPOINT corvane_sp%1").arg(m_level));
    ++m_db.m_txDepth;
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_level == 0)
        m_db.execute(QStringLiteral("COMMIT"));
    else
        m_db.execute(QStringLiteral("RELEASE corvane_sp%1").arg(m_level));
    m_done = true;
    --m_db.m_txDepth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        if (m_level == 0) {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_db.execute(QStringLiteral("ROLLBACK TO corvane_sp%1").arg(m_level));
            m_db.execute(QStringLiteral("RELEASE corvane_sp%1").arg(m_level));
        }
    } catch (const DbError &) {
        // Nothing more can be done while unwinding; the connection stays usable.
    }
    --m_db.m_txDepth;
}

} // namespace db
