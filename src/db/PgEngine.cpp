// The server back end: a PostgreSQL database shared by every station of the department. The
// hospital's databases are its schemas (STATION..tbX is station.tbX). The connection is opened
// through Qt's PostgreSQL driver; statements run on its libpq handle, prepared once per text
// and given their values as bound parameters.

#include "db/CivilStatus.h"
#include "db/Dialect.h"
#include "db/Engine.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <libpq-fe.h>

namespace db {

namespace {

// Type oids of the values the program reads.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700, kText = 25;

// Every write transaction of the program takes this lock first: one writer at a time, as on
// the embedded file, so that what a save reads (a last number, a row it then changes) is still
// so when it writes.
constexpr long long kWriterLock = 0x436f7276616e65; // "Corvane"

// The functions the program's SQL uses that PostgreSQL lacks, with the file's meaning: dates
// are stored as texts "yyyy-MM-dd HH:mm:ss.zzz"; GETDATE() is the server clock, or the clock a
// test fixed (corvane.now). date() is corvane_date() on the server, where date('...') would be
// a conversion to its date type.
const char *const kFunctions[] = {
    R"(CREATE OR REPLACE FUNCTION getdate() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('corvane.now', true), ''),
                  to_char(statement_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS')) $$)",
    R"(CREATE OR REPLACE FUNCTION corvane_time(x text) RETURNS timestamp LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN x ~ '^\s*\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2}(\.\d*)?)?)?\s*$' THEN x::timestamp
              WHEN lower(x) = 'now' THEN getdate()::timestamp END $$)",
    R"(CREATE OR REPLACE FUNCTION corvane_date(x text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(corvane_time(x), 'YYYY-MM-DD') $$)",
    R"(CREATE OR REPLACE FUNCTION corvane_date(x text, modifier text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(corvane_time(x) + modifier::interval, 'YYYY-MM-DD') $$)",
    R"(CREATE OR REPLACE FUNCTION datetime(x text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(corvane_time(x), 'YYYY-MM-DD HH24:MI:SS') $$)",
    R"(CREATE OR REPLACE FUNCTION datetime(x text, modifier text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(corvane_time(x) + modifier::interval, 'YYYY-MM-DD HH24:MI:SS') $$)",
    R"(CREATE OR REPLACE FUNCTION strftime(fmt text, x text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN fmt = '%w' THEN extract(dow FROM corvane_time(x))::int::text
              ELSE to_char(corvane_time(x),
                           replace(replace(replace(replace(replace(replace(fmt, '%Y', 'YYYY'), '%m', 'MM'),
                                   '%d', 'DD'), '%H', 'HH24'), '%M', 'MI'), '%S', 'SS')) END $$)",
    R"(CREATE OR REPLACE FUNCTION instr(s text, part text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT strpos(s, part)::bigint $$)",
    R"(CREATE OR REPLACE FUNCTION leading_integer(x text) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT COALESCE(substring(x FROM '^\s*([-+]?\d{1,18})')::bigint, 0) $$)",
};

// Installed by setUpSession as the connection's notice processor, so server notices are dropped
// rather than printed by libpq.
void ignoreNotice(void *, const char *) {}

// A whole PGresult that has already been fetched, walked row by row. The statement owns the result
// and frees it once in its destructor; copying is deleted so it cannot be freed twice.
class PgStatement : public Statement {
public:
    // `fields` are the result's columns the program sees, in order.
    PgStatement(PGresult *result, QStringList names, std::vector<int> fields)
        : m_result(result), m_names(std::move(names)), m_fields(std::move(fields))
    {
        // m_types is indexed by the program's column position, parallel to m_fields, not by the
        // result's field number.
        m_rows = PQntuples(result);
        for (int field : m_fields)
            m_types.push_back(PQftype(result, field));
    }
    ~PgStatement() override { PQclear(m_result); }
    PgStatement(const PgStatement &) = delete;
    PgStatement &operator=(const PgStatement &) = delete;

    // m_row starts at -1. With 2 rows: the first step gives row 0 (true), the second gives row 1
    // (true), the third sets m_row to 2 and returns false, and later steps stay false.
    bool step() override
    {
        if (m_row + 1 < m_rows) {
            ++m_row;
            return true;
        }
        m_row = m_rows;
        return false;
    }

    // `i` counts only the columns the program sees. m_fields maps it to the result's field,
    // skipping a hidden rowid.
    QVariant column(int i) const override
    {
        const int field = m_fields[size_t(i)];
        if (PQgetisnull(m_result, m_row, field))
            return QVariant();
        const char *raw = PQgetvalue(m_result, m_row, field);
        const int length = PQgetlength(m_result, m_row, field);
        switch (m_types[i]) {
        // Results are in text form, so a boolean arrives as 't' or 'f'; it becomes the integer 1
        // or 0.
        case kBool: return QVariant(qlonglong(raw[0] == 't' ? 1 : 0));
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: return QVariant(QByteArray::fromRawData(raw, length).toLongLong());
        case kFloat4:
        case kFloat8: return QVariant(QByteArray::fromRawData(raw, length).toDouble());
        // Whole numerics stay integers: "12" gives 12. Otherwise the value becomes a double:
        // "12.50" fails toLongLong and gives 12.5.
        case kNumeric: {
            const QByteArray text = QByteArray::fromRawData(raw, length);
            bool whole = false;
            const qlonglong n = text.toLongLong(&whole);
            return whole ? QVariant(n) : QVariant(text.toDouble());
        }
        // In text form bytea comes escaped. PQunescapeBytea decodes it into memory that libpq
        // allocated, so the bytes are copied out before PQfreemem.
        case kBytea: {
            size_t size = 0;
            unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(raw), &size);
            QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(size));
            PQfreemem(bytes);
            return QVariant(out);
        }
        // Text, dates and every other type are handed on as UTF-8 strings.
        default: return QVariant(QString::fromUtf8(raw, length));
        }
    }
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int i) const override { return m_names[i]; }

private:
    PGresult *m_result;
    QStringList m_names;
    std::vector<int> m_fields;
    std::vector<Oid> m_types;
    int m_rows = 0;
    int m_row = -1;
};

// Cache entry per original SQL text. `name` is the server-side prepared statement; `spellings`
// maps the server's lower-case column names back to the program's spelling.
struct Prepared {
    QByteArray name;
    int parameters = 0;
    QHash<QString, QString> spellings;
    // Planned at every run (kPlanEachRun): sent with its text and parameter types each time, as
    // the unnamed statement, which the server plans for the values given.
    bool planEachRun = false;
    // text and types are filled only for planEachRun statements, which are sent again on each run.
    QByteArray text;
    std::vector<Oid> types;
};

class PgEngine : public Engine {
public:
    ~PgEngine() override
    {
        // m_name is empty when connect never registered a connection. The inner scope destroys the
        // QSqlDatabase handle before removeDatabase, which Qt expects of a connection it removes.
        if (!m_name.isEmpty()) {
            {
                QSqlDatabase con = QSqlDatabase::database(m_name, false);
                if (con.isOpen())
                    con.close();
            }
            QSqlDatabase::removeDatabase(m_name);
        }
    }

    void connect(const QString &url)
    {
        const QUrl u(url);
        const QUrlQuery q(u);
        m_host = q.hasQueryItem(QStringLiteral("host")) ? q.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                                                         : u.host(QUrl::FullyDecoded);
        if (m_host.isEmpty())
            m_host = QStringLiteral("localhost");
        m_port = q.hasQueryItem(QStringLiteral("port")) ? q.queryItemValue(QStringLiteral("port")).toInt() : u.port(5432);
        // The path "/ward" gives the database name "ward".
        m_database = u.path(QUrl::FullyDecoded).mid(1);
        m_user = q.hasQueryItem(QStringLiteral("user")) ? q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded)
                                                         : u.userName(QUrl::FullyDecoded);

        // A fresh UUID keeps each engine's Qt connection name distinct from any other's.
        m_name = QStringLiteral("corvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        if (!con.isValid())
            throw DbError(QStringLiteral("The PostgreSQL driver of Qt is not installed, so the database server %1 "
                                         "cannot be used.").arg(server()));
        con.setHostName(m_host);
        con.setPort(m_port);
        con.setDatabaseName(m_database);
        con.setUserName(m_user);
        con.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=Corvane"));
        if (!con.open())
            throw DbError(connectionFailure(con.lastError().databaseText()));
        // Qt's driver exposes its libpq handle as a pointer inside a QVariant. The connection
        // stays owned by Qt and is closed in the destructor.
        m_conn = *static_cast<PGconn *const *>(con.driver()->handle().data());
        setUpSession();
    }

    Backend backend() const override { return Backend::PostgreSQL; }
    QString displayName() const override { return QStringLiteral("%1 on %2").arg(m_database, server()); }
    QString unusable(const QString &why) const override
    {
        return QStringLiteral("The database %1 on the server %2 is not a usable Corvane database: %3")
            .arg(m_database, server(), why);
    }

    // The statement runs at once and its whole result is wrapped. A column's name comes from the
    // statement's spellings, then the schema's, then the server's folded name; rowid is dropped
    // only when the statement did not spell it.
    std::shared_ptr<Statement> prepare(const QString &sql, const Params &params) override
    {
        PGresult *result = run(sql, params);
        const Prepared &p = m_prepared[sql];
        QStringList names;
        std::vector<int> fields;
        const int n = PQnfields(result);
        for (int i = 0; i < n; ++i) {
            const QString folded = QString::fromUtf8(PQfname(result, i));
            QString name = p.spellings.value(folded);
            if (name.isEmpty()) {
                // The row number shows only when asked for, as in the file (SELECT * leaves it out).
                if (folded == QLatin1String("rowid"))
                    continue;
                name = schemaSpellings().value(folded, folded);
            }
            names << name;
            fields.push_back(i);
        }
        return std::make_shared<PgStatement>(result, names, std::move(fields));
    }

    // PQcmdTuples is empty for commands without a row count, and that empty text gives 0.
    int execute(const QString &sql, const Params &params) override
    {
        PGresult *result = run(sql, params);
        const int changed = QByteArray(PQcmdTuples(result)).toInt();
        PQclear(result);
        return changed;
    }

    // The clock is synced before BEGIN and the writer lock is taken right after it. An advisory
    // transaction lock is released by the server at COMMIT or ROLLBACK. If the lock fails, for
    // example on lock_timeout, which check reports as busy, the transaction is rolled back before
    // the error goes on.
    void begin() override
    {
        ensureConnected();
        syncClock();
        PGresult *result = PQexecParams(m_conn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
        check(result, QStringLiteral("BEGIN"));
        PQclear(result);
        m_inTransaction = true;
        const QByteArray key = QByteArray::number(kWriterLock);
        const char *values[] = {key.constData()};
        result = PQexecParams(m_conn, "SELECT pg_advisory_xact_lock($1::bigint)", 1, nullptr, values, nullptr,
                              nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            try {
                check(result, QStringLiteral("BEGIN"));
            } catch (...) {
                rollback();
                throw;
            }
        }
        PQclear(result);
    }

    void commit() override
    {
        PGresult *result = PQexec(m_conn, "COMMIT");
        // The tag is read before the result is freed. A transaction already in error answers
        // COMMIT with status OK but the tag "ROLLBACK".
        const QByteArray tag = PQresultStatus(result) == PGRES_COMMAND_OK ? QByteArray(PQcmdStatus(result)) : QByteArray();
        check(result, QStringLiteral("COMMIT"));
        PQclear(result);
        m_inTransaction = false;
        // A transaction that met an error ends in a rollback whatever the commit says.
        if (tag != "COMMIT")
            throw DbError(QStringLiteral("The save could not be completed; nothing of it was stored."));
    }

    void rollback() override
    {
        // The flags are reset before the status test, so a dropped connection still leaves the
        // engine outside any transaction with the clock unsent.
        m_inTransaction = false;
        m_clockSent.clear(); // settings made in the transaction are undone with it
        if (PQstatus(m_conn) != CONNECTION_OK)
            return;
        PQclear(PQexec(m_conn, "ROLLBACK"));
    }

    // A setting made after the savepoint is undone with it, so the clock must be sent again.
    void rolledBackToSavepoint() override { m_clockSent.clear(); }

    void setBusyTimeout(int ms) override
    {
        // The value is kept so that setUpSession applies it again after a reconnect. lock_timeout
        // takes milliseconds and is set for the session.
        m_busyTimeout = ms;
        const QByteArray value = QByteArray::number(ms);
        const char *values[] = {value.constData()};
        PQclear(PQexecParams(m_conn, "SELECT set_config('lock_timeout', $1, false)", 1, nullptr, values, nullptr,
                             nullptr, 0));
    }

    void setClock(const Clock &clock) override
    {
        m_clock = clock;
        // Clearing m_clockSent makes the next statement send the new clock. Without a clock,
        // corvane.now is set empty, and getdate() then falls back to the server's time through
        // NULLIF.
        m_clockSent.clear();
        if (!m_clock)
            setSetting("corvane.now", QByteArray());
    }

    QDateTime serverNow() override
    {
        if (m_clock)
            return m_clock();
        // GETDATE() returns "yyyy-MM-dd HH:mm:ss.zzz" text, which is parsed with the same pattern.
        auto st = prepare(QStringLiteral("SELECT GETDATE()"), {});
        st->step();
        return QDateTime::fromString(st->column(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }

    int tableCount(const QString &name) override
    {
        // An empty name counts the tables of every user schema. A given name is lower-cased, as
        // the server folds unquoted names, and looked up in the current schema only.
        auto st = name.isEmpty()
                      ? prepare(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname NOT IN "
                                               "('pg_catalog', 'information_schema')"), {})
                      : prepare(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = "
                                               "current_schema() AND tablename = ?"), {name.toLower()});
        return st->step() ? st->column(0).toInt() : 0;
    }

    void startUsing(bool) override {}

    void defineFunctions() override
    {
        // Schema names are lower-cased to match the server's folding. IF NOT EXISTS and CREATE OR
        // REPLACE let this run again on a database that already has them.
        for (const QString &db : dialect::hospitalDatabases())
            execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + db.toLower(), {});
        for (const char *f : kFunctions)
            execute(QString::fromUtf8(f), {});
        for (const QString &f : civilStatusServerFunctions())
            execute(f, {});
    }

    std::vector<QStringList> tableColumns(const QString &table) override
    {
        // Each row holds the column name, its formatted type and its default expression. An
        // unknown table makes to_regclass NULL, so the result is empty. attnum > 0 leaves out
        // system columns.
        return columnsOf(QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), "
                                        "pg_get_expr(d.adbin, d.adrelid) FROM pg_catalog.pg_attribute a "
                                        "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                                        "WHERE a.attrelid = to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped "
                                        "ORDER BY a.attnum"),
                         table);
    }
    std::vector<QStringList> probeColumns(const QString &columnList) override
    {
        // A probe left behind, for instance by an error between create and drop, is removed first.
        // The column list is typed by the server through a temporary table.
        execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.corvane_probe"), {});
        execute(QStringLiteral("CREATE TEMP TABLE corvane_probe ") + columnList, {});
        auto out = tableColumns(QStringLiteral("pg_temp.corvane_probe"));
        execute(QStringLiteral("DROP TABLE pg_temp.corvane_probe"), {});
        return out;
    }
    QString schemaStatement(const QString &statement) const override
    {
        return QString::fromUtf8(dialect::toServer(dialect::schemaToServer(statement)).text);
    }

    void openingDone() override {}

    // The identity columns are collected first, inside their own scope, so their statement is
    // released before the updates run.
    void continueRowCounters() override
    {
        std::vector<QStringList> identities;
        {
            auto st = prepare(QStringLiteral("SELECT table_schema || '.' || table_name, column_name FROM "
                                             "information_schema.columns WHERE is_identity = 'YES' AND "
                                             "table_schema NOT IN ('pg_catalog', 'information_schema')"),
                              {});
            while (st->step())
                identities.push_back({st->column(0).toString(), st->column(1).toString()});
        }
        // Names from the server's catalogue, never from input.
        for (const QStringList &c : identities)
            execute(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE(MAX(%2), 0) + 1, false) FROM %1")
                        .arg(c[0], c[1]),
                    {c[0], c[1]});
    }

private:
    QString server() const
    {
        // A host starting with '/' is a socket directory for libpq, shown as "/run/postgresql
        // (port 5432)"; any other host is shown as "db1:5432".
        return m_host.startsWith(QLatin1Char('/')) ? QStringLiteral("%1 (port %2)").arg(m_host).arg(m_port)
                                                   : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
    }

    QString connectionFailure(const QString &driverText) const
    {
        const QString text = driverText.trimmed();
        QString cause;
        // The cause is picked from words in the driver's message. Only its first line is shown
        // after it.
        if (text.contains(QLatin1String("does not exist")) && text.contains(QLatin1String("database")))
            cause = QStringLiteral("the server has no database named %1").arg(m_database);
        else if (text.contains(QLatin1String("authentication failed")) || text.contains(QLatin1String("no password")) ||
                 text.contains(QLatin1String("role")) || text.contains(QLatin1String("pg_hba.conf")))
            cause = QStringLiteral("the server refused the login of user %1").arg(m_user);
        else
            cause = QStringLiteral("the server cannot be reached");
        return QStringLiteral("The database server %1 cannot be used: %2.\n(%3)")
            .arg(server(), cause, text.section(QLatin1Char('\n'), 0, 0).trimmed());
    }

    // Runs after each connect and each reset. A new server session has none of the earlier
    // settings or prepared statements, so the cache and the clock sent are cleared.
    void setUpSession()
    {
        PQsetNoticeProcessor(m_conn, ignoreNotice, nullptr);
        PQclear(PQexec(m_conn, "SET client_min_messages = warning"));
        PQclear(PQexec(m_conn, "SET search_path = public"));
        // Numbers come as text: a double in its shortest exact form (the server's default),
        // whatever the server or database is set to; at 0 a total of 12,000,001,234,567.89
        // would come as 12000001234567.9.
        PQclear(PQexec(m_conn, "SET extra_float_digits = 1"));
        // The program reads a screen of rows at a time along its indexes: starting parallel
        // workers costs more than such a read (tens of milliseconds on a busy server).
        PQclear(PQexec(m_conn, "SET max_parallel_workers_per_gather = 0"));
        setBusyTimeout(m_busyTimeout);
        m_prepared.clear();
        m_clockSent.clear();
    }

    // Outside a transaction a connection the server dropped is opened again; inside one the
    // save fails as a whole.
    void ensureConnected()
    {
        // Inside a transaction its work is already lost with the session, so no reset is tried.
        if (PQstatus(m_conn) == CONNECTION_OK)
            return;
        if (!m_inTransaction) {
            PQreset(m_conn);
            if (PQstatus(m_conn) == CONNECTION_OK) {
                setUpSession();
                return;
            }
        }
        throw lost(QString::fromUtf8(PQerrorMessage(m_conn)));
    }

    DbError lost(const QString &why) const
    {
        return DbError(QStringLiteral("The connection to the database server %1 was lost; nothing of this action "
                                      "was saved. (%2)").arg(server(), why.section(QLatin1Char('\n'), 0, 0).trimmed()),
                       DbError::Kind::ConnectionLost);
    }

    // Raises the error of a failed result (and frees it).
    void check(PGresult *result, const QString &sql)
    {
        // A null result also fails here; its message then comes from the connection.
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return;
        const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        // The server's one-line message, as the file gives it ("relation ... does not exist"),
        // without the severity and the statement's text.
        const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const QString message =
            QString::fromUtf8(primary ? primary : result ? PQresultErrorMessage(result) : PQerrorMessage(m_conn)).trimmed();
        PQclear(result);
        // SQLSTATE class 08 and 57P01–57P03 are connection or shutdown failures. 55P03, 40001 and
        // 40P01 are lock timeout, serialization failure and deadlock, reported as busy.
        if (PQstatus(m_conn) != CONNECTION_OK || state.startsWith("08") || state == "57P01" || state == "57P02" ||
            state == "57P03")
            throw lost(message);
        if (state == "55P03" || state == "40001" || state == "40P01")
            throw DbError::busy();
        Q_UNUSED(sql);
        throw DbError(message);
    }

    // is_local false makes the setting last for the session, not just the transaction.
    void setSetting(const char *name, const QByteArray &value)
    {
        const char *values[] = {name, value.constData()};
        check(PQexecParams(m_conn, "SELECT set_config($1, $2, false)", 2, nullptr, values, nullptr, nullptr, 0),
              QString());
    }

    void syncClock()
    {
        if (!m_clock)
            return;
        const QDateTime clock = m_clock();
        // A clock that cannot be read gives a GETDATE() that is no date, as on the file.
        const QByteArray now = clock.isValid() ? clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8()
                                               : QByteArray("no date");
        // Nothing is sent when the clock text equals what was sent last, so an unchanged clock
        // costs no extra statement.
        if (now == m_clockSent)
            return;
        PGresult *result;
        const char *values[] = {"corvane.now", now.constData()};
        result = PQexecParams(m_conn, "SELECT set_config($1, $2, false)", 2, nullptr, values, nullptr, nullptr, 0);
        check(result, QString());
        PQclear(result);
        m_clockSent = now;
    }

    // Prepared once per original text. The parameter count is checked against the translation
    // before anything is sent.
    Prepared &prepared(const QString &sql, int given)
    {
        auto it = m_prepared.find(sql);
        if (it != m_prepared.end())
            return it.value();
        const dialect::ServerStatement translated = dialect::toServer(sql);
        if (translated.parameters != given)
            throw DbError(QStringLiteral("Parameter count mismatch: the statement takes %1 values, %2 were given")
                              .arg(translated.parameters).arg(given));
        Prepared p;
        // Names run c1, c2, … and are never reused in the engine's life, even after a reconnect
        // clears the cache.
        p.name = "c" + QByteArray::number(++m_counter);
        p.parameters = translated.parameters;
        p.spellings = translated.spellings;
        // A value whose type the statement leaves open ("? IS NULL") is taken as text.
        std::vector<Oid> types(size_t(std::max(1, p.parameters)), 0);
        // Each retry fixes one parameter, so parameters + 1 attempts are enough when every one of
        // them is open.
        for (int attempt = 0; attempt <= p.parameters; ++attempt) {
            PGresult *result = PQprepare(m_conn, p.name.constData(), translated.text.constData(), p.parameters,
                                         types.data());
            if (PQresultStatus(result) == PGRES_COMMAND_OK) {
                PQclear(result);
                // A planEachRun statement is still prepared once, which settles its types. It is
                // then run each time as the unnamed statement with that text and those types.
                p.planEachRun = sql.startsWith(QLatin1String(kPlanEachRun));
                if (p.planEachRun) {
                    p.text = translated.text;
                    p.types = types;
                }
                return m_prepared.insert(sql, p).value();
            }
            const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
            const QByteArray message = PQresultErrorMessage(result);
            const qsizetype at = message.indexOf("parameter $");
            if (state == "42P18" && at >= 0) {
                // The message "...parameter $3 ..." gives "3" after the 11 characters of
                // "parameter $".
                const int index = message.mid(at + 11).split(' ').first().toInt();
                // Only a slot still untyped is set to text. A repeat error on that slot goes to
                // check, which throws.
                if (index >= 1 && index <= p.parameters && types[size_t(index - 1)] == 0) {
                    types[size_t(index - 1)] = kText;
                    PQclear(result);
                    continue;
                }
            }
            check(result, sql);
        }
        throw DbError(QStringLiteral("The statement could not be prepared: %1").arg(sql));
    }

    PGresult *run(const QString &sql, const Params &params)
    {
        ensureConnected();
        syncClock();
        const Prepared &p = prepared(sql, int(params.size()));
        // storage keeps each value's bytes alive until the statement has run. A null entry in
        // values is sent as SQL NULL.
        std::vector<QByteArray> storage(size_t(params.size()));
        std::vector<const char *> values(size_t(params.size()), nullptr);
        std::vector<int> lengths(size_t(params.size()), 0);
        std::vector<int> formats(size_t(params.size()), 0);
        for (qsizetype i = 0; i < params.size(); ++i) {
            const QVariant &v = params[i];
            if (!v.isValid() || v.isNull())
                continue;
            QByteArray &text = storage[size_t(i)];
            switch (v.typeId()) {
            case QMetaType::Bool: text = v.toBool() ? "1" : "0"; break;
            case QMetaType::Double:
            // 17 significant digits give back the same double when the server parses it.
            case QMetaType::Float: text = QByteArray::number(v.toDouble(), 'g', 17); break;
            case QMetaType::QDateTime:
                // An invalid date-time is sent as NULL.
                if (!v.toDateTime().isValid())
                    continue;
                text = v.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
                break;
            case QMetaType::QDate: text = v.toDate().toString(Qt::ISODate).toUtf8(); break;
            case QMetaType::QTime: text = v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8(); break;
            case QMetaType::QByteArray:
                text = v.toByteArray();
                // Format 1 sends the bytes as binary, so they are not read as text.
                formats[size_t(i)] = 1;
                break;
            default: text = v.toString().toUtf8(); break;
            }
            values[size_t(i)] = text.constData();
            lengths[size_t(i)] = int(text.size());
        }
        for (int attempt = 0;; ++attempt) {
            PGresult *result =
                p.planEachRun ? PQexecParams(m_conn, p.text.constData(), int(params.size()), p.types.data(),
                                             values.data(), lengths.data(), formats.data(), 0)
                              : PQexecPrepared(m_conn, p.name.constData(), int(params.size()), values.data(),
                                               lengths.data(), formats.data(), 0);
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
                return result;
            // A table the statement reads changed its columns since it was prepared.
            const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
            // Only the first failure is retried, and only outside a transaction, where a failed
            // statement does not abort a transaction: the stale prepared statement is dropped and
            // the text is prepared again.
            if (attempt == 0 && state == "0A000" && !m_inTransaction &&
                QByteArray(PQresultErrorMessage(result)).contains("cached plan")) {
                PQclear(result);
                PQclear(PQexec(m_conn, ("DEALLOCATE " + p.name).constData()));
                // The text is copied before the cache entry is removed, so the new run uses a
                // string of its own.
                const QString key = sql;
                m_prepared.remove(key);
                return run(key, params);
            }
            // check throws, so the loop ends in a return or an exception.
            check(result, sql);
        }
    }

    std::vector<QStringList> columnsOf(const QString &sql, const QString &table)
    {
        std::vector<QStringList> out;
        auto st = prepare(sql, {table});
        while (st->step())
            out.push_back({st->column(0).toString(), st->column(1).toString(), st->column(2).toString()});
        return out;
    }

    QString m_name;
    QString m_host;
    int m_port = 5432;
    QString m_database;
    QString m_user;
    // Borrowed from Qt's connection, which owns and closes it.
    PGconn *m_conn = nullptr;
    QHash<QString, Prepared> m_prepared;
    // Numbers the prepared statements' names.
    int m_counter = 0;
    bool m_inTransaction = false;
    // lock_timeout in milliseconds, applied again on each session.
    int m_busyTimeout = 10000;
    Clock m_clock;
    // Clock text last sent to the session; empty when none is sent or it was undone.
    QByteArray m_clockSent;
};

} // namespace

std::unique_ptr<Engine> openServerEngine(const QString &url)
{
    auto engine = std::make_unique<PgEngine>();
    // connect throws DbError on failure, and the engine is then destroyed with it.
    engine->connect(url);
    return engine;
}

} // namespace db
