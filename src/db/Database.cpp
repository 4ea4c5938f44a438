#include "db/Database.h"
#include "db/Admin.h"
#include "db/CivilStatus.h"

#include "db/Dialect.h"
#include "db/Engine.h"
#include "db/procedures/Procedures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace db {

DbError::DbError(const QString &text, Kind kind)
    : std::runtime_error(text.toStdString()), m_text(text), m_kind(kind)
{
}

DbError DbError::busy()
{
    return DbError(QStringLiteral("Another workstation is saving to the database at this moment, so nothing of "
                                  "this action was saved. The action can be repeated in a moment."),
                   Kind::Busy);
}

// ---------------------------------------------------------------- RowSet

ColumnIndex::ColumnIndex(QStringList columnNames) : names(std::move(columnNames))
{
    // The first of two equal names wins, as a by-name read finds the first.
    for (int i = 0; i < names.size(); ++i) {
        exact.insert(names[i], i); // overwritten below for a repeated name
        const QString key = names[i].toLower();
        if (!lower.contains(key))
            lower.insert(key, i);
    }
    for (auto it = exact.begin(); it != exact.end(); ++it)
        it.value() = lower.value(it.key().toLower());
}

int ColumnIndex::find(const QString &column) const
{
    const auto hit = exact.constFind(column);
    if (hit != exact.constEnd())
        return hit.value();
    return lower.value(column.toLower(), -1);
}

std::shared_ptr<const ColumnIndex> Statement::columns() const
{
    QStringList names;
    const int n = columnCount();
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << columnName(i);
    return std::make_shared<const ColumnIndex>(std::move(names));
}

RowSet RowSet::fromStatement(std::shared_ptr<Statement> statement)
{
    RowSet rs;
    rs.m_columns = statement->columns();
    rs.m_statement = std::move(statement);
    rs.m_live = true;
    return rs;
}

RowSet RowSet::fromRows(QStringList columns, std::vector<QVariantList> rows)
{
    RowSet rs;
    rs.m_columns = std::make_shared<const ColumnIndex>(std::move(columns));
    rs.m_rows = std::move(rows);
    return rs;
}

bool RowSet::next()
{
    if (m_live) {
        const bool first = !m_stepped;
        m_stepped = true;
        m_onRow = m_statement && m_statement->step();
        // A statement kept from before a schema change is prepared again by its first step and
        // can then have other columns.
        if (first && m_onRow)
            m_columns = m_statement->columns();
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
    const int i = m_columns ? m_columns->find(column) : -1;
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                     "requested name or ordinal: %1").arg(column));
    return i;
}

bool RowSet::has(const QString &column) const { return m_columns && m_columns->find(column) >= 0; }

QVariant RowSet::value(const QString &column) const { return value(columnIndex(column)); }

QVariant RowSet::value(int index) const
{
    if (index < 0 || !m_columns || index >= m_columns->names.size())
        throw DbError(QStringLiteral("Column %1 is out of range").arg(index));
    if (m_live) {
        if (!m_onRow || !m_statement)
            throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        return m_statement->column(index);
    }
    if (m_pos < 0 || m_pos >= qsizetype(m_rows.size()))
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    const QVariantList &row = m_rows[size_t(m_pos)];
    return index < row.size() ? row[index] : QVariant();
}

QStringList RowSet::columns() const { return m_columns ? m_columns->names : QStringList(); }

std::vector<QVariantList> RowSet::readAll()
{
    std::vector<QVariantList> out;
    const int n = m_columns ? int(m_columns->names.size()) : 0;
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

QString Database::mapNames(const QString &sql) { return dialect::mapNames(sql, Backend::SQLite); }

// ---------------------------------------------------------------- Database

namespace {
const QString kMetaTable = QStringLiteral("corvane_meta");
void storeByKey(Database &d, const QString &table);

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
        // A tank number is kept as typed ("12/5"). A file keeps any text in the column already;
        // a server table made before needs its column type changed.
        {3, QStringLiteral("the oxygen tank number becomes text"),
         [](Database &d) {
             if (d.backend() == Backend::PostgreSQL)
                 d.execute(QStringLiteral("ALTER TABLE STATION..tbNurseOxygenMonitoring ALTER COLUMN TankNumber TYPE TEXT"));
         }},
        // A file's patient master and the tables read with it by hospital or admission number
        // move to tables stored by their key; the server's tables stay as they are.
        {4, QStringLiteral("the patient tables read by key are stored in its order"),
         [](Database &d) {
             if (d.backend() != Backend::SQLite)
                 return;
             for (const QString &table : db::keyOrderedTables())
                 storeByKey(d, table);
         }},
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

std::unique_ptr<Database> Database::open(const QString &location, bool create)
{
    return open(location, create, migrations(), {});
}

std::unique_ptr<Database> Database::open(const QString &location, bool create,
                                         const std::vector<Migration> &migrationList)
{
    return open(location, create, migrationList, {});
}

std::unique_ptr<Database> Database::create(const QString &location, const std::function<void(Database &)> &fill)
{
    return open(location, true, migrations(), fill);
}

bool Database::isServerLocation(const QString &location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

Database::Database() = default;

QString Database::checkFile(const QString &location, const std::atomic<bool> *cancel)
{
    if (isServerLocation(location))
        return QString();
    try {
        return openFileEngine(location, false)->integrityProblem(cancel);
    } catch (const DbError &e) {
        return e.text();
    }
}

std::unique_ptr<Database> Database::open(const QString &location, bool create,
                                         const std::vector<Migration> &migrationList,
                                         const std::function<void(Database &)> &fill)
{
    std::unique_ptr<Database> d(new Database());
    if (isServerLocation(location)) {
        d->m_path = location;
        d->m_engine = openServerEngine(location);
    } else {
        d->m_path = QFileInfo(location).absoluteFilePath();
        d->m_engine = openFileEngine(location, create);
    }
    bool made = false;
    try {
        made = d->initialise(migrationList, create);
    } catch (const DbError &e) {
        if (e.kind() != DbError::Kind::Failure || e.text().startsWith(QLatin1String("The ")))
            throw;
        throw DbError(d->m_engine->unusable(e.text()));
    }
    registerBuiltinProcedures(*d);
    if (made && fill)
        fill(*d);
    d->m_engine->openingDone();
    return d;
}

QString Database::displayName() const { return m_engine->displayName(); }

Backend Database::backend() const { return m_engine->backend(); }

void Database::setBusyTimeout(int milliseconds) { m_engine->setBusyTimeout(milliseconds); }

namespace {

// The statements of the schema files, in file order, and a fingerprint of them.
struct SchemaScript {
    QStringList statements;
    QString fingerprint;
    QHash<QString, QString> spellings;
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
            dialect::addSpellings(out.spellings, QString::fromUtf8(text));
        }
        // The functions a database defines count as its schema: one made before a function was
        // added gets it when it is next opened.
        for (const QString &f : civilStatusServerFunctions())
            hash.addData(f.toUtf8());
        out.fingerprint = QString::fromLatin1(hash.result().toHex());
        return out;
    }();
    return script;
}

} // namespace

const QHash<QString, QString> &schemaSpellings() { return schemaScript().spellings; }

namespace {
const QRegularExpression &withoutRowid()
{
    static const QRegularExpression re(QStringLiteral(R"(\)\s*WITHOUT\s+ROWID\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QStringList tablesMade(bool keyOrderedOnly)
{
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+IF\s+NOT\s+EXISTS\s+([A-Za-z_][A-Za-z0-9_.]*)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString &stmt : schemaScript().statements) {
        const auto m = createTable.match(stmt);
        if (m.hasMatch() && (!keyOrderedOnly || withoutRowid().match(stmt).hasMatch()))
            out << m.captured(1);
    }
    return out;
}

// Stores a table of the file in the order of its key: its rows, with the columns, indexes and
// triggers the file gives it, move to a table of the same definition made WITHOUT ROWID. Runs
// inside the migration's transaction, so a failure leaves the table as it was.
void storeByKey(Database &d, const QString &table)
{
    const QString name = Database::mapNames(table);
    const QString made =
        d.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {name}).toString();
    if (made.isEmpty() || withoutRowid().match(made).hasMatch())
        return;
    QStringList dependents;
    RowSet rs = d.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', 'trigger') "
                                       "AND sql IS NOT NULL ORDER BY type, name"),
                        {name});
    while (rs.next())
        dependents << rs.text(QStringLiteral("sql"));
    // The definitions are the file's own, as SQLite keeps them; the names are the schema's.
    d.execute(QStringLiteral("CREATE TEMP TABLE corvane_rebuild AS SELECT * FROM ") + table);
    d.execute(QStringLiteral("DROP TABLE ") + table);
    d.execute(made + QStringLiteral(" WITHOUT ROWID"));
    d.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" SELECT * FROM temp.corvane_rebuild"));
    d.execute(QStringLiteral("DROP TABLE temp.corvane_rebuild"));
    for (const QString &sql : std::as_const(dependents))
        d.execute(sql);
}
} // namespace

QStringList Database::schemaTables() { return tablesMade(false); }

QStringList keyOrderedTables() { return tablesMade(true); }

void Database::continueRowCounters() { m_engine->continueRowCounters(); }

bool Database::initialise(const std::vector<Migration> &migrationList, bool mayCreate)
{
    int target = 1;
    for (const Migration &m : migrationList)
        target = std::max(target, m.version);
    const SchemaScript &script = schemaScript();
    // Nothing is written before the database is known to be ours (or empty).
    bool hasMeta = m_engine->tableCount(kMetaTable) > 0;
    if (!hasMeta) {
        if (m_engine->tableCount(QString()) > 0)
            throw DbError(QStringLiteral("not a Corvane database"));
        if (!mayCreate)
            throw DbError(QStringLiteral("it holds no Corvane database yet"));
        m_engine->startUsing(true);
        Transaction tx(*this);
        // Another station may have made it while this one waited for the write lock.
        if (m_engine->tableCount(kMetaTable) == 0) {
            m_engine->defineFunctions();
            execute(QStringLiteral("CREATE TABLE corvane_meta (key TEXT PRIMARY KEY, value TEXT)"));
            execute(QStringLiteral("INSERT INTO corvane_meta (key, value) VALUES ('application', 'Corvane'), "
                                   "('schema_version', ?), ('schema_fingerprint', ?)"),
                    {QString::number(target), script.fingerprint});
            applySchemaFiles(false);
            tx.commit();
            return true;
        }
        tx.commit();
    }
    if (scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'application'")).toString() !=
        QLatin1String("Corvane"))
        throw DbError(QStringLiteral("it belongs to another application"));
    if (!scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'schema_version'")).isValid())
        throw DbError(QStringLiteral("its version row is missing"));
    m_engine->startUsing(false);
    const int version = schemaVersion();
    if (version > target)
        throw DbError(QStringLiteral("its schema version %1 is newer than this program knows (%2)")
                          .arg(version).arg(target));
    const bool newSchema =
        scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'schema_fingerprint'")).toString() !=
        script.fingerprint;
    // A damaged file is refused before the schema is written to it.
    if (newSchema || version < target) {
        const QString problem = m_engine->integrityProblem(nullptr);
        if (!problem.isEmpty())
            throw DbError(problem);
    }
    // A database made by an older build: new tables and new columns first, then the migrations
    // that change data of the tables it already has.
    if (newSchema) {
        Transaction tx(*this);
        m_engine->defineFunctions();
        applySchemaFiles(true);
        execute(QStringLiteral("UPDATE corvane_meta SET value = ? WHERE key = 'schema_fingerprint'"),
                {script.fingerprint});
        tx.commit();
    }
    applyMigrationList(*this, migrationList, version);
    return false;
}

void Database::applySchemaFiles(bool addMissing)
{
    static const QRegularExpression createTable(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+IF\s+NOT\s+EXISTS\s+([A-Za-z_][A-Za-z0-9_.]*)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &stmt : schemaScript().statements) {
        const QString own = m_engine->schemaStatement(stmt);
        execute(own);
        if (!addMissing)
            continue;
        const auto m = createTable.match(own);
        if (m.hasMatch())
            addMissingColumns(m.captured(1), own.mid(m.capturedEnd() - 1));
    }
}

// Adds to an existing table the columns its CREATE statement has gained since the database was
// made: the statement's column list is created as a temporary table and the two compared.
// Identifiers and defaults come from the schema files, never from input.
void Database::addMissingColumns(const QString &table, const QString &columnList)
{
    QSet<QString> have;
    for (const QStringList &c : m_engine->tableColumns(table))
        have.insert(c[0].toLower());
    for (const QStringList &c : m_engine->probeColumns(columnList)) {
        // rowid is the file's own row number: every table has it.
        if (have.contains(c[0].toLower()) || c[0].compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            continue;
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

Database::~Database() = default;

namespace {

// A NUL character ends a text on the server, which keeps what comes before it, while a database
// file keeps the whole text: a text is bound without its NUL characters, on both back ends, so
// both store the same text. Returns `params` itself when no text holds one, else the copy
// made in `cleaned`.
const Params &withoutNul(const Params &params, Params &cleaned)
{
    const auto holdsNul = [](const QVariant &v) {
        return v.typeId() == QMetaType::QString && static_cast<const QString *>(v.constData())->contains(QChar());
    };
    if (std::none_of(params.cbegin(), params.cend(), holdsNul))
        return params;
    cleaned = params;
    for (QVariant &v : cleaned)
        if (holdsNul(v))
            v = v.toString().remove(QChar());
    return cleaned;
}

} // namespace

RowSet Database::query(const QString &sql, const Params &params)
{
    Params cleaned;
    const Params &bound = withoutNul(params, cleaned);
    if (m_observer)
        m_observer(sql, bound);
    return RowSet::fromStatement(m_engine->prepare(sql, bound));
}

int Database::execute(const QString &sql, const Params &params)
{
    Params cleaned;
    const Params &bound = withoutNul(params, cleaned);
    if (m_observer)
        m_observer(sql, bound);
    return m_engine->execute(sql, bound);
}

QVariant Database::scalar(const QString &sql, const Params &params)
{
    Params cleaned;
    const Params &bound = withoutNul(params, cleaned);
    if (m_observer)
        m_observer(sql, bound);
    auto statement = m_engine->prepare(sql, bound);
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

QDateTime Database::serverNow() const { return m_engine->serverNow(); }

void Database::setClock(Clock clock) { m_engine->setClock(clock); }

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &d) : m_db(d), m_level(d.m_txDepth)
{
    if (m_level == 0)
        m_db.m_engine->begin();
    else
        m_db.execute(QStringLiteral("SAVEPOINT corvane_sp%1").arg(m_level));
    ++m_db.m_txDepth;
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_level == 0) {
        // Whether the commit succeeds or not the transaction is over.
        m_done = true;
        --m_db.m_txDepth;
        try {
            m_db.m_engine->commit();
        } catch (...) {
            try {
                m_db.m_engine->rollback();
            } catch (const DbError &) {
            }
            throw;
        }
        return;
    }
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
            m_db.m_engine->rollback();
        } else {
            m_db.execute(QStringLiteral("ROLLBACK TO corvane_sp%1").arg(m_level));
            m_db.m_engine->rolledBackToSavepoint();
            m_db.execute(QStringLiteral("RELEASE corvane_sp%1").arg(m_level));
        }
    } catch (const DbError &) {
        // Nothing more can be done while unwinding; the connection stays usable.
    }
    --m_db.m_txDepth;
}

} // namespace db
