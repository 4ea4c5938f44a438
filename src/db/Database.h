#pragma once
// The one database connection of the program and everything that runs on it.
//
// The database is either the embedded SQLite file or a database on a PostgreSQL server; SQL is
// written once, with the hospital's table names (STATION..tbNurseSetup,
// PATIENT_DATA.dbo.tbMaster), and the layer maps it to the back end (db/Dialect.h). Values
// always go in as bound parameters.

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

enum class Backend { SQLite, PostgreSQL };

// Every failing database call raises this, carrying the driver's text, or for a write lock
// held by another workstation and for a lost server connection a sentence for the user.
class DbError : public std::runtime_error {
public:
    enum class Kind { Failure, Busy, ConnectionLost };
    explicit DbError(const QString &text, Kind kind = Kind::Failure);
    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    // Another workstation held the database longer than the busy timeout; nothing was written.
    static DbError busy();

private:
    QString m_text;
    Kind m_kind;
};

class Statement;
class Engine;

// The column names of a row set and their positions, by exact and by lower-cased name. Built
// once per statement text and shared by every read of it: a wide row costs its values, not
// its names.
struct ColumnIndex {
    explicit ColumnIndex(QStringList names);
    int find(const QString &column) const;

    QStringList names;
    QHash<QString, int> exact;
    QHash<QString, int> lower;
};

// A forward-only row set: call next() before reading the first row.
// Backed either by a live statement (rows fetched as they are read) or by rows
// a stored procedure produced.
class RowSet {
public:
    RowSet() = default;
    static RowSet fromStatement(std::shared_ptr<Statement> statement);
    static RowSet fromRows(QStringList columns, std::vector<QVariantList> rows);

    bool next();
    // Field of the current row by column name (case-insensitive). Unknown names raise DbError.
    QVariant value(const QString &column) const;
    QVariant value(int index) const;
    bool has(const QString &column) const;
    // Text of a field: NULL gives "".
    QString text(const QString &column) const { return value(column).toString(); }
    bool isNull(const QString &column) const { return value(column).isNull(); }
    QStringList columns() const;
    // Reads all remaining rows; for lists and procedure results.
    std::vector<QVariantList> readAll();

private:
    int columnIndex(const QString &column) const;

    std::shared_ptr<Statement> m_statement;
    bool m_onRow = false;
    bool m_stepped = false;
    std::shared_ptr<const ColumnIndex> m_columns;
    std::vector<QVariantList> m_rows;
    qsizetype m_pos = -1;
    bool m_live = false;
};

using Params = QVariantList;
class Database;

// A statement starting with this comment is planned for its values at every run on a server,
// never from a plan kept for the statement: a search whose best plan depends on what was typed
// (a name's start held by one patient or by every other one). The file ignores it.
inline constexpr char kPlanEachRun[] = "/* plan each run */ ";
// A stored procedure of the embedded database: receives the call's arguments in order.
using Procedure = std::function<RowSet(Database &, const Params &)>;
using Clock = std::function<QDateTime()>;

struct Migration {
    int version;
    QString description;
    std::function<void(Database &)> apply;
};

class Database {
public:
    // Opens a database: `location` is a file path, or a server database as a URL
    // "postgresql://host:port/database?user=name" (Settings::location builds it; the password
    // comes from the PostgreSQL password file or the server's own authentication, never from
    // the URL). A file is created when `create` is true and it does not exist; the schema is
    // loaded and an older database brought up to date. Raises DbError with a message naming
    // the file or the server and what is wrong.
    static std::unique_ptr<Database> open(const QString &location, bool create);
    // Same, with an explicit list of migrations (tests use their own).
    static std::unique_ptr<Database> open(const QString &location, bool create,
                                          const std::vector<Migration> &migrations);
    // Opens the database, creating it when absent or empty; `fill` runs when this call made
    // the schema, before any other process can use it (several may start at once).
    static std::unique_ptr<Database> create(const QString &location,
                                            const std::function<void(Database &)> &fill);
    static bool isServerLocation(const QString &location);
    // Checks every page of a database file on a connection of its own (a server database
    // checks itself): "" when sound, else the message naming the file. It only reads, so it
    // may run on another thread while the program works; setting `cancel` ends it early with
    // "". Opening checks the file itself only before it writes (an older database brought up
    // to date); the sign-in runs this check while the user types.
    static QString checkFile(const QString &location, const std::atomic<bool> *cancel = nullptr);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The location it was opened with (the file's absolute path, or the server URL).
    QString path() const { return m_path; }
    // What the status bar and messages name: the file name, or "database on host".
    QString displayName() const;
    Backend backend() const;

    RowSet query(const QString &sql, const Params &params = {});
    int execute(const QString &sql, const Params &params = {});
    // First row's first column, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const Params &params = {});
    // How long a write waits for another workstation's before it fails with DbError::busy().
    void setBusyTimeout(int milliseconds);

    // Runs a stored procedure by its hospital name ("STATION..sp_X" or "Station..sp_X").
    RowSet call(const QString &name, const Params &args = {});
    void registerProcedure(const QString &name, Procedure fn);
    bool hasProcedure(const QString &name) const;

    // The server's clock (the machine's for the file), or the clock set by setClock.
    QDateTime serverNow() const;
    void setClock(Clock clock);

    // Called with the text and values of every statement before it runs, procedures' own
    // included (tests and benchmarks count and replay them); none by default.
    using StatementObserver = std::function<void(const QString &sql, const Params &params)>;
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }

    int schemaVersion();

    // Maps "DB..table" and "DB.dbo.table" in SQL text to the embedded file's table names.
    static QString mapNames(const QString &sql);

    static int currentSchemaVersion();
    // The program's tables by their hospital names ("STATION..tbNurseSetup"), in schema order.
    static QStringList schemaTables();
    // After rows were written with their own numbers (a copy): new rows are numbered after them.
    void continueRowCounters();
    static const std::vector<Migration> &migrations();

private:
    friend class Transaction;
    friend class Statement;
    Database();
    static std::unique_ptr<Database> open(const QString &location, bool create,
                                          const std::vector<Migration> &migrations,
                                          const std::function<void(Database &)> &fill);
    // Makes the schema of a new database, or brings an older one up to date.
    bool initialise(const std::vector<Migration> &migrations, bool mayCreate);
    void applySchemaFiles(bool addMissingColumns);
    void addMissingColumns(const QString &table, const QString &columnList);
    static QString procedureKey(const QString &name);

    QString m_path;
    std::unique_ptr<Engine> m_engine;
    QHash<QString, Procedure> m_procedures;
    StatementObserver m_observer;
    int m_txDepth = 0;
};

// RAII transaction: rolls back unless committed. Nests through savepoints, so a procedure
// that writes several rows can open one inside its caller's.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    int m_level;
    bool m_done = false;
};

} // namespace db
