#pragma once
// Where the SQL of the two back ends differs, in one place.
//
// The program writes one SQL for both: the hospital's names ("STATION..tbNurseSetup"), `?`
// for values, IFNULL, LIKE matching letters of either case, GETDATE(), and the date functions
// date(), datetime() and strftime() on stored date texts, instr(), lpad() and leading_integer()
// (the whole number a text starts with, 0 for none). Each back end
// gets its own text from it here; the functions a back end lacks are defined by its engine.

#include "db/Database.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace db::dialect {

// The hospital's databases: STATION, PATIENT_DATA, ...
const QStringList &hospitalDatabases();

// "DB..table" and "DB.dbo.table" as the back end names them: STATION_tbX in the file,
// station.tbX (schema station) on the server.
QString mapNames(const QString &sql, Backend backend);

// A statement as the file takes it: names mapped, leading_integer(column) as the file's own
// CAST(column AS INTEGER), which it equals there.
QString toFile(const QString &sql);

// A statement as PostgreSQL takes it: names mapped, `?` as $1, $2 ..., IFNULL as COALESCE
// (IFNULL(a, 'text') reads a as text, as the file gives either), LIKE as ILIKE (the file's
// LIKE ignores the case of letters), date(...) as corvane_date(...), a cast AS REAL (8 bytes in
// the file, 4 on the server) as AS DOUBLE PRECISION, DROP INDEX of a schema file's index in its
// table's schema.
struct ServerStatement {
    QByteArray text;
    int parameters = 0;
    // Identifiers of the statement by their lower-case form, to give result columns the
    // spelling the statement (or the schema) has: the server folds unquoted names.
    QHash<QString, QString> spellings;
};
ServerStatement toServer(const QString &sql);

// A CREATE TABLE of the schema files with the server's column types (BIGINT, DOUBLE
// PRECISION, identity keys) and, where no integer key stands for it, a rowid column numbering
// the rows as the file does; an index's columns sorting NULL first, as the file's do; a CREATE
// VIEW IF NOT EXISTS as CREATE OR REPLACE VIEW (the server lacks the former); a table the file
// stores by its key (WITHOUT ROWID) as an ordinary table with its rowid column; other statements
// go through toServer.
QString schemaToServer(const QString &statement);

// "INSERT ... ON CONFLICT (keys) DO UPDATE": the row of `columns` (values bound in that order)
// inserted, or the row with the same key given those values; both back ends take it. Names
// are the program's constants, never input.
QString upsert(const QString &table, const QStringList &columns, const QStringList &keys);
// "INSERT ... ON CONFLICT DO NOTHING": the row inserted unless one with its key exists.
QString insertUnlessPresent(const QString &table, const QStringList &columns);

// The spelling of every identifier of the schema files, by its lower-case form.
void addSpellings(QHash<QString, QString> &into, const QString &text);

} // namespace db::dialect
