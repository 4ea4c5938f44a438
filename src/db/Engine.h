#pragma once
// The two back ends behind db::Database: the embedded SQLite file and a PostgreSQL server.
// Only src/db sees this header; everything above works through Database.

#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

namespace db {

// One statement being read: a prepared SQLite statement stepping through its rows, or the
// rows a server sent back.
class Statement {
public:
    virtual ~Statement() = default;
    // Steps to the next row: true on a row, false when done; an error raises DbError.
    virtual bool step() = 0;
    virtual QVariant column(int i) const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    // The names with their positions; by default built from columnName on every call.
    virtual std::shared_ptr<const ColumnIndex> columns() const;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual Backend backend() const = 0;
    virtual QString displayName() const = 0;
    // "The file X is not a usable Corvane database: why" or the same for a server database.
    virtual QString unusable(const QString &why) const = 0;

    // A statement with its values bound, ready to step; SQL is the program's, not yet mapped.
    virtual std::shared_ptr<Statement> prepare(const QString &sql, const Params &params) = 0;
    // Runs a statement to its end and returns the number of rows it changed.
    virtual int execute(const QString &sql, const Params &params) = 0;

    // The outer transaction, one writer at a time on both back ends: what a transaction reads
    // stays as it read it until it commits.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void rolledBackToSavepoint() {}

    virtual void setBusyTimeout(int ms) = 0;
    // GETDATE() of the SQL follows the program's clock when one is set (tests fix it).
    virtual void setClock(const Clock &clock) = 0;
    virtual QDateTime serverNow() = 0;

    // Tables of the database: all (empty name) or the one named (unmapped, e.g. corvane_meta).
    virtual int tableCount(const QString &name) = 0;
    // After the checks that write nothing: the file's journal mode and cache.
    virtual void startUsing(bool fresh) = 0;
    // Reads every page of the file and checks it: "" when sound, else the message naming the
    // file. Stops early, finding nothing, once `cancel` is set. A server checks its own.
    virtual QString integrityProblem(const std::atomic<bool> *cancel) { (void)cancel; return QString(); }
    // Defines the SQL functions the back end lacks (see db/Dialect.h), within the schema's
    // transaction.
    virtual void defineFunctions() = 0;
    // Columns of a table as (name, declared type, default), for bringing an older database up
    // to date; the table name is mapped. `probeColumns` is a CREATE TABLE column list.
    virtual std::vector<QStringList> tableColumns(const QString &table) = 0;
    virtual std::vector<QStringList> probeColumns(const QString &columnList) = 0;
    virtual QString schemaStatement(const QString &statement) const = 0;
    virtual void continueRowCounters() {}
    // Several processes may create one database at once: the first holds the others off
    // until its schema and data are in.
    virtual void openingDone() = 0;
};

// The spelling of the schema files' names by their lower-case form, for result columns that a
// statement does not spell itself (SELECT *).
const QHash<QString, QString> &schemaSpellings();

std::unique_ptr<Engine> openFileEngine(const QString &path, bool create);
std::unique_ptr<Engine> openServerEngine(const QString &url);

} // namespace db
