#include "db/Database.h"

#include "db/procedures/Procedures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

namespace db {

DbError::DbError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

// ---------------------------------------------------------------- Statement

// One prepared statement of the connection. A row set holds it while it reads; when the row set
// is done the statement is reset and goes back to the connection's cache for the next call
// with the same text. The connection finalizes every statement before it closes.
class Statement {
public:
    Statement(Database *owner, QString sql, sqlite3_stmt *st) : owner(owner), sql(std::move(sql)), st(st) {}
    ~Statement()
    {
        if (!st)
            return;
        if (owner && owner->m_freeStatements.size() < 256) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            owner->m_freeStatements.insert(sql, st);
        } else {
            sqlite3_finalize(st);
        }
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Steps to the next row: true on a row, false when done; an error raises DbError.
    bool step()
    {
        if (!st || finished)
            return false;
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            return true;
        finished = true;
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st); // ends the statement's read at once
            return false;
        }
        const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st)));
        sqlite3_reset(st);
        throw DbError(message);
    }

    QVariant column(int i) const
    {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                              sqlite3_column_bytes(st, i)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                       sqlite3_column_bytes(st, i)));
        default: return QVariant();
        }
    }

    Database *owner;
    QString sql;
    sqlite3_stmt *st;
    bool finished = false;
};

// ---------------------------------------------------------------- RowSet

RowSet RowSet::fromStatement(std::shared_ptr<Statement> statement)
{
    RowSet rs;
    const int n = sqlite3_column_count(statement->st);
    for (int i = 0; i < n; ++i)
        rs.m_columns << QString::fromUtf8(sqlite3_column_name(statement->st, i));
    rs.m_statement = std::move(statement);
    rs.m_live = true;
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
    if (m_live) {
        m_onRow = m_statement && m_statement->step();
        if (!m_onRow)
            m_statement.reset(); // back to the cache as soon as it is read to the end
        return m_onRow;
    }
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
        if (!m_onRow || !m_statement || !m_statement->st)
            throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        return m_statement->column(index);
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
    const int n = int(m_columns.size());
    while (next()) {
        QVariantList row;
        row.reserve(n);
        if (m_live) {
            for (int i = 0; i < n; ++i)
                row << m_statement->column(i);
        } else {
            for (int i = 0; i < n; ++i)
                row << value(i);
        }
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
    // new tables and indexes come from the schema files themselves (IF NOT EXISTS), applied
    // before these.
    static const std::vector<Migration> list = {
        {2, QStringLiteral("the patient name index gives way to the lists' wider one"),
         [](Database &d) { d.execute(QStringLiteral("DROP INDEX IF EXISTS PATIENT_DATA_tbMaster_Name")); }},
    };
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
        d->m_sqlite = h;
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
        // 16 MB of pages (the default is 2 MB): the inner pages of the big tables and their
        // indexes stay in memory, so a look-up in a hospital of a million patients reads one or
        // two pages from the file instead of five.
        d->execute(QStringLiteral("PRAGMA cache_size=-16384"));
        d->initialise(!hasMeta, migrationList);
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("The file %1 is not a usable Corvane database: %2").arg(d->m_path, e.text()));
    }
    registerBuiltinProcedures(*d);
    return d;
}

namespace {

// The statements of the schema files, in file order, and a fingerprint of them.
struct SchemaScript {
    QStringList statements;
    QString fingerprint;
};

const SchemaScript &schemaScript()
{
    static const SchemaScript script = [] {
        SchemaScript out;
        QStringList files;
        QDirIterator it(QStringLiteral(":/schema"), {QStringLiteral("*.sql")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        files.sort();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &file : files) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                throw DbError(QStringLiteral("Schema file %1 cannot be read").arg(file));
            const QByteArray text = f.readAll();
            hash.addData(text);
            out.statements << splitStatements(QString::fromUtf8(text));
        }
        out.fingerprint = QString::fromLatin1(hash.result().toHex());
        return out;
    }();
    return script;
}

} // namespace

void Database::initialise(bool fresh, const std::vector<Migration> &migrationList)
{
    int target = 1;
    for (const Migration &m : migrationList)
        target = std::max(target, m.version);
    const SchemaScript &script = schemaScript();
    if (fresh) {
        Transaction tx(*this);
        execute(QStringLiteral("CREATE TABLE corvane_meta (key TEXT PRIMARY KEY, value TEXT)"));
        execute(QStringLiteral("INSERT INTO corvane_meta (key, value) VALUES ('application', 'Corvane'), "
                               "('schema_version', ?), ('schema_fingerprint', ?)"),
                {QString::number(target), script.fingerprint});
        applySchemaFiles(false);
        tx.commit();
        return;
    }
    const int version = schemaVersion();
    if (version > target)
        throw DbError(QStringLiteral("its schema version %1 is newer than this program knows (%2)")
                          .arg(version).arg(target));
    // A file made by an older build: new tables and new columns first, then the migrations
    // that change data of the tables it already has.
    if (scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'schema_fingerprint'")).toString() !=
        script.fingerprint) {
        Transaction tx(*this);
        applySchemaFiles(true);
        execute(QStringLiteral("INSERT OR REPLACE INTO corvane_meta (key, value) VALUES ('schema_fingerprint', ?)"),
                {script.fingerprint});
        tx.commit();
    }
    applyMigrationList(*this, migrationList, version);
}

void Database::applySchemaFiles(bool addMissing)
{
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+IF\s+NOT\s+EXISTS\s+([A-Za-z_][A-Za-z0-9_.]*)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &stmt : schemaScript().statements) {
        execute(stmt);
        if (!addMissing)
            continue;
        const auto m = createTable.match(stmt);
        if (m.hasMatch())
            addMissingColumns(mapNames(m.captured(1)), stmt.mid(m.capturedEnd() - 1));
    }
}

// Adds to an existing table the columns its CREATE statement has gained since the file was
// made: the statement's column list is created as a temporary table and the two compared.
// Identifiers and defaults come from the schema files, never from input.
void Database::addMissingColumns(const QString &table, const QString &columnList)
{
    execute(QStringLiteral("DROP TABLE IF EXISTS temp.corvane_probe"));
    execute(QStringLiteral("CREATE TEMP TABLE corvane_probe ") + columnList);
    QSet<QString> have;
    {
        RowSet rs = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        while (rs.next())
            have.insert(rs.text(QStringLiteral("name")).toLower());
    }
    std::vector<QStringList> missing;
    {
        RowSet rs = query(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info('corvane_probe', 'temp')"));
        while (rs.next())
            if (!have.contains(rs.text(QStringLiteral("name")).toLower()))
                missing.push_back({rs.text(QStringLiteral("name")), rs.text(QStringLiteral("type")),
                                   rs.text(QStringLiteral("dflt_value"))});
    }
    execute(QStringLiteral("DROP TABLE temp.corvane_probe"));
    for (const QStringList &c : missing) {
        QString add = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + c[0] +
                      QLatin1Char(' ') + c[1];
        if (!c[2].isEmpty())
            add += QStringLiteral(" DEFAULT ") + c[2];
        execute(add);
    }
}

int Database::schemaVersion()
{
    return scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'schema_version'")).toInt();
}

Database::~Database()
{
    // Every statement is finalized before the connection closes; a row set still alive then
    // reads no further rows.
    for (const std::weak_ptr<Statement> &w : m_liveStatements) {
        if (auto statement = w.lock()) {
            sqlite3_finalize(statement->st);
            statement->st = nullptr;
            statement->owner = nullptr;
        }
    }
    for (void *st : std::as_const(m_freeStatements))
        sqlite3_finalize(static_cast<sqlite3_stmt *>(st));
    m_freeStatements.clear();
    {
        QSqlDatabase con = QSqlDatabase::database(m_name, false);
        if (con.isOpen())
            con.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(m_name, false); }

namespace {

void bindValue(sqlite3_stmt *st, int index, const QVariant &v)
{
    // Null values as the Qt SQLite driver binds them: empty variants and null strings are NULL.
    if (!v.isValid() || v.isNull() ||
        (v.typeId() == QMetaType::QString && v.toString().isNull()) ||
        (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull())) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(st, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, index, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        if (!d.isValid()) {
            sqlite3_bind_null(st, index);
            return;
        }
        const QByteArray t = d.toString(Qt::ISODateWithMs).toUtf8();
        sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        const QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QTime: {
        const QByteArray t = v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8();
        sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

} // namespace

std::shared_ptr<Statement> Database::prepare(const QString &sql, const Params &params)
{
    if (m_observer)
        m_observer(sql, params);
    auto mapped = m_mappedSql.constFind(sql);
    if (mapped == m_mappedSql.constEnd())
        mapped = m_mappedSql.insert(sql, mapNames(sql));
    auto *h = static_cast<sqlite3 *>(m_sqlite);
    sqlite3_stmt *st = nullptr;
    const auto cached = m_freeStatements.find(sql);
    if (cached != m_freeStatements.end()) {
        st = static_cast<sqlite3_stmt *>(cached.value());
        m_freeStatements.erase(cached);
    } else {
        const QByteArray text = mapped.value().toUtf8();
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_finalize(st);
            throw DbError(message);
        }
        if (!st) // only blanks or a comment
            throw DbError(QStringLiteral("Empty statement: %1").arg(sql));
        if (tail && QByteArray(tail).trimmed().size() > 0) {
            sqlite3_finalize(st);
            throw DbError(QStringLiteral("One statement at a time: %1").arg(sql));
        }
    }
    auto statement = std::make_shared<Statement>(this, sql, st);
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        throw DbError(QStringLiteral("Parameter count mismatch: the statement takes %1 values, %2 were given")
                          .arg(expected).arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        bindValue(st, i + 1, params[i]);
    if (m_liveStatements.size() > 64)
        std::erase_if(m_liveStatements, [](const std::weak_ptr<Statement> &w) { return w.expired(); });
    m_liveStatements.push_back(statement);
    return statement;
}

RowSet Database::query(const QString &sql, const Params &params)
{
    return RowSet::fromStatement(prepare(sql, params));
}

int Database::execute(const QString &sql, const Params &params)
{
    auto statement = prepare(sql, params);
    while (statement->step()) {
    }
    auto *h = static_cast<sqlite3 *>(m_sqlite);
    m_lastInsertId = QVariant(qlonglong(sqlite3_last_insert_rowid(h)));
    return sqlite3_changes(h);
}

QVariant Database::scalar(const QString &sql, const Params &params)
{
    auto statement = prepare(sql, params);
    return statement->step() ? statement->column(0) : QVariant();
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
