#pragma once
// The one database connection of the program and everything that runs on it.
//
// SQL is written with the hospital's table names (STATION..tbNurseSetup,
// PATIENT_DATA.dbo.tbMaster); the layer maps them to the embedded database's
// table names. Values always go in as bound parameters.

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// Every failing database call raises this, carrying the driver's text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

class Statement;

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
    void buildIndex();

    std::shared_ptr<Statement> m_statement;
    bool m_onRow = false;
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased column name -> position
    std::vector<QVariantList> m_rows;
    qsizetype m_pos = -1;
    bool m_live = false;
};

using Params = QVariantList;
class Database;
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
    // Opens (and creates when `create` is true) the database file, sets WAL mode and the busy
    // timeout, loads the schema and brings an older file up to date. Raises DbError with a
    // message naming the file when it is missing, unreadable or not a Corvane database.
    static std::unique_ptr<Database> open(const QString &path, bool create);
    // Same, with an explicit list of migrations (tests use their own).
    static std::unique_ptr<Database> open(const QString &path, bool create,
                                          const std::vector<Migration> &migrations);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const { return m_path; }
    QString connectionName() const { return m_name; }
    QSqlDatabase handle() const;

    RowSet query(const QString &sql, const Params &params = {});
    int execute(const QString &sql, const Params &params = {});
    // First row's first column, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const Params &params = {});
    QVariant lastInsertId() const { return m_lastInsertId; }

    // Runs a stored procedure by its hospital name ("STATION..sp_X" or "Station..sp_X").
    RowSet call(const QString &name, const Params &args = {});
    void registerProcedure(const QString &name, Procedure fn);
    bool hasProcedure(const QString &name) const;

    QDateTime serverNow() const;
    void setClock(Clock clock);

    // Called with the text and values of every statement before it runs, procedures' own
    // included (tests and benchmarks count and replay them); none by default.
    using StatementObserver = std::function<void(const QString &sql, const Params &params)>;
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }

    int schemaVersion();

    // Maps "DB..table" and "DB.dbo.table" in SQL text to the embedded table names.
    static QString mapNames(const QString &sql);
    static QString tableName(const QString &db, const QString &table);

    static int currentSchemaVersion();
    static const std::vector<Migration> &migrations();

private:
    friend class Transaction;
    friend class Statement;
    Database() = default;
    // A prepared statement with the values bound, ready to step; taken from the cache when one
    // for the same text is free.
    std::shared_ptr<Statement> prepare(const QString &sql, const Params &params);
    void initialise(bool fresh, const std::vector<Migration> &migrations);
    void applySchemaFiles(bool addMissingColumns);
    void addMissingColumns(const QString &table, const QString &columnList);
    static QString procedureKey(const QString &name);

    QString m_path;
    QString m_name;
    QHash<QString, QString> m_mappedSql;
    void *m_sqlite = nullptr;                         // the connection's sqlite3 handle
    QMultiHash<QString, void *> m_freeStatements;     // prepared, reset, ready for reuse
    std::vector<std::weak_ptr<Statement>> m_liveStatements;
    QHash<QString, Procedure> m_procedures;
    Clock m_clock;
    StatementObserver m_observer;
    int m_txDepth = 0;
    QVariant m_lastInsertId;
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
