// The embedded back end: one SQLite file in WAL mode, shared by the processes of one machine.

#include "db/CivilStatus.h"
#include "db/Dialect.h"
#include "db/Engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

class SqliteEngine;

// One prepared statement of the connection. A row set holds it while it reads; when the row set
// is done the statement is reset and goes back to the connection's cache for the next call
// with the same text. The connection finalizes every statement before it closes.
class SqliteStatement : public Statement {
public:
    SqliteStatement(SqliteEngine *owner, QString sql, sqlite3_stmt *st)
        : owner(owner), sql(std::move(sql)), st(st)
    {
    }
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool step() override;
    QVariant column(int i) const override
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
    int columnCount() const override { return st ? sqlite3_column_count(st) : 0; }
    QString columnName(int i) const override { return QString::fromUtf8(sqlite3_column_name(st, i)); }
    std::shared_ptr<const ColumnIndex> columns() const override;

    SqliteEngine *owner;
    QString sql;
    sqlite3_stmt *st;
    bool finished = false;
};

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the lock past the busy timeout.
[[noreturn]] void raise(sqlite3 *h, int rc)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw DbError::busy();
    throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
}

bool SqliteStatement::step()
{
    if (!st || finished)
        return false;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    finished = true;
    sqlite3_reset(st); // ends the statement's read at once
    if (rc == SQLITE_DONE)
        return false;
    raise(sqlite3_db_handle(st), rc);
}

// GETDATE() as the hospital's SQL has it: the server clock (fixed in tests).
void sqlGetDate(sqlite3_context *ctx, int, sqlite3_value **);

// lpad(text, width, fill), as the server has it: the text padded on the left to `width`
// characters, or cut to them.
void sqlLpad(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])));
    const int width = sqlite3_value_int(argv[1]);
    const QString fill = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[2])));
    QString out = text.left(width);
    if (!fill.isEmpty()) {
        QString pad;
        while (pad.size() + out.size() < width)
            pad += fill;
        out = pad.left(width - out.size()) + out;
    }
    const QByteArray utf8 = out.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// leading_integer(text): the whole number the text starts with, 0 when it starts with none (as
// CAST does in the file; the server's CAST refuses such a text).
void sqlLeadingInteger(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
}

// civil_status_name(text) and civil_status_position(text): a stored civil status as the list
// names it, and its list position ("" for none); NULL is "".
void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
QString argumentText(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)));
}
void sqlCivilStatusName(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    resultText(ctx, civilStatusName(argumentText(argv[0])));
}
void sqlCivilStatusPosition(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const int p = civilStatusPosition(argumentText(argv[0]));
    resultText(ctx, p < 0 ? QString() : QString::number(p));
}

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

// What is wrong with a file the program may open, read before any connection opens it, or an
// empty text. It reads the file's status and rights only: the header is read by the connection
// (see SqliteEngine::connect).
QString fileProblem(const QFileInfo &info, bool create)
{
    const QString path = info.absoluteFilePath();
    const QByteArray native = QFile::encodeName(path);
    if (!info.exists())
        return create ? QString() : QStringLiteral("The database file %1 does not exist.").arg(path);
    if (!info.isFile() || ::faccessat(AT_FDCWD, native.constData(), R_OK, AT_EACCESS) != 0)
        return QStringLiteral("The database file %1 cannot be read.").arg(path);
    if (info.size() == 0 && !create)
        return QStringLiteral("The database file %1 is empty: it holds no Corvane database.").arg(path);
    return {};
}

// What keeps the program from writing to the file and, for the write-ahead log beside it, its
// folder, or an empty text.
QString writeProblem(const QFileInfo &info)
{
    const QString path = info.absoluteFilePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) != 0)
        return QStringLiteral("The database file %1 is read-only: Corvane needs to write to it.").arg(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return QStringLiteral("The folder %1 of the database file %2 is read-only: Corvane needs to write "
                              "its journal there.")
            .arg(QDir::toNativeSeparators(info.absolutePath()), path);
    return {};
}

class SqliteEngine : public Engine {
public:
    explicit SqliteEngine(QString path) : m_path(std::move(path)) {}
    ~SqliteEngine() override;

    Backend backend() const override { return Backend::SQLite; }
    QString displayName() const override { return QFileInfo(m_path).fileName(); }
    QString unusable(const QString &why) const override
    {
        return QStringLiteral("The file %1 is not a usable Corvane database: %2").arg(m_path, why);
    }

    // No descriptor of the program but SQLite's own ever opens a database file that exists, nor
    // its -wal or -shm: closing any descriptor of a file drops every lock the process holds on
    // it, the locks of its open connections included, and another program ending would then
    // take itself for the last and remove the write-ahead log under them. SQLite's connections
    // share their descriptors within the process and keep them open while a lock is held.
    void connect(bool create)
    {
        const QByteArray native = QFile::encodeName(m_path);
        if (create) {
            // Creators in the folder go one at a time until the schema and data are in
            // (openingDone): the lock is the folder's, never the file's.
            m_creationLock = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (m_creationLock >= 0)
                ::flock(m_creationLock, LOCK_EX);
            // Created readable by the owner and group only; the journal files take the
            // database file's mode. Only a file made here is opened: a new file, which no
            // connection holds yet.
            const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
            if (fd >= 0) {
                struct stat st {};
                if (::fstat(fd, &st) == 0)
                    ::fchmod(fd, st.st_mode & 0770);
                ::close(fd);
            } else if (errno != EEXIST) {
                throw DbError(QStringLiteral("The database file %1 cannot be created: %2")
                                  .arg(m_path, QString::fromLocal8Bit(strerror(errno))));
            }
        }
        const QFileInfo info(m_path);
        const QString problem = fileProblem(info, create);
        if (!problem.isEmpty())
            throw DbError(problem);

        m_name = QStringLiteral("corvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        con.setDatabaseName(m_path);
        con.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!con.open())
            throw DbError(QStringLiteral("The database file %1 cannot be opened: %2").arg(m_path, con.lastError().text()));
        m_db = *static_cast<sqlite3 *const *>(con.driver()->handle().data());
        sqlite3_create_function(m_db, "GETDATE", 0, SQLITE_UTF8, this, sqlGetDate, nullptr, nullptr);
        sqlite3_create_function(m_db, "lpad", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlLpad, nullptr,
                                nullptr);
        sqlite3_create_function(m_db, "leading_integer", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                sqlLeadingInteger, nullptr, nullptr);
        sqlite3_create_function(m_db, "civil_status_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                sqlCivilStatusName, nullptr, nullptr);
        sqlite3_create_function(m_db, "civil_status_position", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                sqlCivilStatusPosition, nullptr, nullptr);
        // The first read checks the header: another kind of file is refused before anything is
        // written to it. Other failures are left to the reads that follow.
        if ((sqlite3_exec(m_db, "PRAGMA schema_version", nullptr, nullptr, nullptr) & 0xff) == SQLITE_NOTADB)
            throw DbError(unusable(QStringLiteral("it is not a database file.")));
        const QString readOnly = writeProblem(info);
        if (!readOnly.isEmpty())
            throw DbError(readOnly);
    }

    std::shared_ptr<Statement> prepare(const QString &sql, const Params &params) override
    {
        sqlite3_stmt *st = nullptr;
        const auto cached = m_freeStatements.find(sql);
        if (cached != m_freeStatements.end()) {
            st = cached.value();
            m_freeStatements.erase(cached);
        } else {
            auto mapped = m_mappedSql.constFind(sql);
            if (mapped == m_mappedSql.constEnd())
                mapped = m_mappedSql.insert(sql, dialect::toFile(sql).toUtf8());
            const QByteArray &text = mapped.value();
            const char *tail = nullptr;
            const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, &tail);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(st);
                raise(m_db, rc);
            }
            if (!st) // only blanks or a comment
                throw DbError(QStringLiteral("Empty statement: %1").arg(sql));
            if (tail && QByteArray(tail).trimmed().size() > 0) {
                sqlite3_finalize(st);
                throw DbError(QStringLiteral("One statement at a time: %1").arg(sql));
            }
        }
        auto statement = std::make_shared<SqliteStatement>(this, sql, st);
        const int expected = sqlite3_bind_parameter_count(st);
        if (expected != params.size())
            throw DbError(QStringLiteral("Parameter count mismatch: the statement takes %1 values, %2 were given")
                              .arg(expected).arg(params.size()));
        for (int i = 0; i < params.size(); ++i)
            bindValue(st, i + 1, params[i]);
        if (m_liveStatements.size() > 64)
            std::erase_if(m_liveStatements, [](const std::weak_ptr<SqliteStatement> &w) { return w.expired(); });
        m_liveStatements.push_back(statement);
        return statement;
    }

    int execute(const QString &sql, const Params &params) override
    {
        auto statement = prepare(sql, params);
        while (statement->step()) {
        }
        return sqlite3_changes(m_db);
    }

    void begin() override { execute(QStringLiteral("BEGIN IMMEDIATE"), {}); }
    void commit() override { execute(QStringLiteral("COMMIT"), {}); }
    void rollback() override { execute(QStringLiteral("ROLLBACK"), {}); }

    void setBusyTimeout(int ms) override { sqlite3_busy_timeout(m_db, ms); }
    void setClock(const Clock &clock) override { m_clock = clock; }
    QDateTime serverNow() override { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    int tableCount(const QString &name) override
    {
        if (name.isEmpty())
            return scalarInt(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), {});
        return scalarInt(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {name});
    }

    void startUsing(bool fresh) override
    {
        (void)fresh;
        execute(QStringLiteral("PRAGMA journal_mode=WAL"), {});
        execute(QStringLiteral("PRAGMA synchronous=NORMAL"), {});
        // 16 MB of pages (the default is 2 MB): the inner pages of the big tables and their
        // indexes stay in memory, so a look-up in a hospital of a million patients reads one or
        // two pages from the file instead of five.
        execute(QStringLiteral("PRAGMA cache_size=-16384"), {});
    }

    void defineFunctions() override {} // registered on the connection when it opens

    QString integrityProblem(const std::atomic<bool> *cancel) override
    {
        // The check reads the whole file (seconds for a million patients): a cancelled one is
        // interrupted from SQLite's progress callback.
        if (cancel)
            sqlite3_progress_handler(
                m_db, 100000,
                [](void *flag) { return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0; },
                const_cast<std::atomic<bool> *>(cancel));
        QString result;
        try {
            auto st = prepare(QStringLiteral("PRAGMA quick_check(1)"), {});
            result = st->step() ? st->column(0).toString() : QString();
        } catch (const DbError &e) {
            result = e.text();
        }
        if (cancel)
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        if (result == QLatin1String("ok") || (cancel && cancel->load()))
            return QString();
        return QStringLiteral("The database file %1 is damaged (%2). Restore it from the last backup.")
            .arg(m_path, result);
    }

    std::vector<QStringList> tableColumns(const QString &table) override
    {
        return columnsOf(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?)"), {table});
    }
    std::vector<QStringList> probeColumns(const QString &columnList) override
    {
        execute(QStringLiteral("DROP TABLE IF EXISTS temp.corvane_probe"), {});
        execute(QStringLiteral("CREATE TEMP TABLE corvane_probe ") + columnList, {});
        auto out = columnsOf(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info('corvane_probe', 'temp')"), {});
        execute(QStringLiteral("DROP TABLE temp.corvane_probe"), {});
        return out;
    }
    QString schemaStatement(const QString &statement) const override
    {
        return dialect::toFile(statement);
    }

    void openingDone() override
    {
        if (m_creationLock >= 0)
            ::close(m_creationLock);
        m_creationLock = -1;
    }

private:
    friend class SqliteStatement;

    int scalarInt(const QString &sql, const Params &params)
    {
        auto st = prepare(sql, params);
        return st->step() ? st->column(0).toInt() : 0;
    }
    std::vector<QStringList> columnsOf(const QString &sql, const Params &params)
    {
        std::vector<QStringList> out;
        auto st = prepare(sql, params);
        while (st->step())
            out.push_back({st->column(0).toString(), st->column(1).toString(), st->column(2).toString()});
        return out;
    }

    QString m_path;
    QString m_name;
    sqlite3 *m_db = nullptr;
    int m_creationLock = -1;
    Clock m_clock;
    QHash<QString, QByteArray> m_mappedSql;
    QMultiHash<QString, sqlite3_stmt *> m_freeStatements; // prepared, reset, ready for reuse
    // The column names of each prepared statement, with its count of preparations when read.
    struct KnownColumns {
        std::shared_ptr<const ColumnIndex> index;
        int prepared = 0;
    };
    QHash<sqlite3_stmt *, KnownColumns> m_columnIndexes;
    std::vector<std::weak_ptr<SqliteStatement>> m_liveStatements;
};

std::shared_ptr<const ColumnIndex> SqliteStatement::columns() const
{
    if (!owner || !st)
        return Statement::columns();
    // A prepared statement's names are read once: they change only when SQLite prepares it
    // again after a schema change, which its count of such preparations shows.
    const int prepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    SqliteEngine::KnownColumns &known = owner->m_columnIndexes[st];
    if (!known.index || known.prepared != prepared) {
        known.index = Statement::columns();
        known.prepared = prepared;
    }
    return known.index;
}

SqliteStatement::~SqliteStatement()
{
    if (!st)
        return;
    if (owner && owner->m_freeStatements.size() < 256) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        owner->m_freeStatements.insert(sql, st);
    } else {
        if (owner)
            owner->m_columnIndexes.remove(st);
        sqlite3_finalize(st);
    }
}

SqliteEngine::~SqliteEngine()
{
    // Every statement is finalized before the connection closes; a row set still alive then
    // reads no further rows.
    for (const std::weak_ptr<SqliteStatement> &w : m_liveStatements) {
        if (auto statement = w.lock()) {
            sqlite3_finalize(statement->st);
            statement->st = nullptr;
            statement->owner = nullptr;
        }
    }
    for (sqlite3_stmt *st : std::as_const(m_freeStatements))
        sqlite3_finalize(st);
    m_freeStatements.clear();
    if (!m_name.isEmpty()) {
        {
            QSqlDatabase con = QSqlDatabase::database(m_name, false);
            if (con.isOpen())
                con.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    openingDone();
}

void sqlGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    auto *engine = static_cast<SqliteEngine *>(sqlite3_user_data(ctx));
    const QByteArray text = engine->serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

std::unique_ptr<Engine> openFileEngine(const QString &path, bool create)
{
    auto engine = std::make_unique<SqliteEngine>(QFileInfo(path).absoluteFilePath());
    engine->connect(create);
    return engine;
}

} // namespace db
