/*
 * Runs the command-line database administration: creating the database, which can be left empty,
 * given demo data or filled from a database file, and setting an employee's password.
 * runAdminCommand returns -1 when neither command option is present, so normal start-up can carry
 * on. Otherwise it overlays the server and file options on the stored settings, runs one command
 * and returns 0, 1 or 2. copyRows copies every schema table inside one transaction on the target.
 * setPassword scrambles and hashes the password, then updates it in its own transaction.
 */
#include "db/Admin.h"

#include "db/Database.h"
#include "db/Passwords.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"

#include <QCommandLineParser>
#include <QSettings>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

namespace db {

namespace {

// The password typed on the terminal without showing it, or one line of piped input.
QString readPassword(const QString &prompt)
{
    QTextStream out(stderr);
    // Echo is turned off only on a terminal; piped input is read as it comes.
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved {};
    if (terminal) {
        out << prompt << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        // Only ECHO is cleared, so line editing such as backspace still works while typing.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    // The saved terminal settings are put back right after the read so the shell's echo returns.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // Ends the prompt line, since the typed Enter was not echoed.
        out << Qt::endl;
    }
    return line;
}

} // namespace

void copyRows(Database &from, Database &to)
{
    // The commit is reached only after every table and the row counters are done, so an exception
    // on the way skips it.
    Transaction tx(to);
    const QStringList keyOrdered = keyOrderedTables();
    for (const QString &table : Database::schemaTables()) {
        // Rows in the file's order: a table stored by its key has no rowid and reads in key order.
        RowSet rs = from.query(QStringLiteral("SELECT * FROM %1").arg(table) +
                               (keyOrdered.contains(table) ? QString() : QStringLiteral(" ORDER BY rowid")));
        const QStringList columns = rs.columns();
        std::vector<QVariantList> rows = rs.readAll();
        // An empty table is skipped, so no INSERT with zero rows is built.
        if (rows.empty())
            continue;
        // Many rows a statement; the server takes at most 65535 values in one.
        const qsizetype perStatement = std::max<qsizetype>(1, 20000 / columns.size());
        // For example, 8 columns give 20000 / 8 = 2500 rows, or 20000 values, per INSERT. The max
        // with 1 keeps at least one row for a table wider than 20000 columns. One mark is made per
        // column.
        QStringList marks;
        for (qsizetype c = 0; c < columns.size(); ++c)
            marks << QStringLiteral("?");
        const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
        // The last chunk is shorter: 6000 rows at 2500 per statement go as 0–2500, 2500–5000 and
        // 5000–6000.
        for (size_t start = 0; start < rows.size(); start += size_t(perStatement)) {
            const size_t end = std::min(rows.size(), start + size_t(perStatement));
            QStringList values;
            Params params;
            for (size_t r = start; r < end; ++r) {
                values << row;
                // Values are appended row by row so they line up with the placeholders in order.
                params << rows[r];
            }
            // The table and column names come from the schema list and the source's own result
            // columns; only the values are bound.
            to.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                           .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                       params);
        }
    }
    // Called after every insert and before the commit, so it sees all copied rows within the same
    // transaction.
    to.continueRowCounters();
    tx.commit();
}

bool setPassword(Database &d, const QString &employee, const QString &password, const Settings &settings)
{
    // The password is trimmed before it is scrambled, so leading and trailing spaces are never
    // part of it.
    const QString hash = hashPassword(Scramble(settings.scrambleKey, password.trimmed(), settings.scrambleSeed),
                                      settings.minimumPasswordHashCost);
    Transaction tx(d);
    // The employee ID is matched case-insensitively. Zero changed rows (no such user) and more
    // than one both return false without a commit.
    if (d.execute(QStringLiteral("UPDATE PASSWORD..tbpasswordmain SET Password = ? WHERE UPPER(EmployeeID) = ?"),
                  {hash, employee.trimmed().toUpper()}) != 1)
        return false;
    tx.commit();
    return true;
}

int runAdminCommand(const QStringList &arguments)
{
    // Checked before parsing so that ordinary start-up arguments never reach parser.process, which
    // ends the program on options it does not know.
    if (!arguments.contains(QStringLiteral("--create-database")) && !arguments.contains(QStringLiteral("--set-password")))
        return -1;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Corvane database administration"));
    parser.addHelpOption();
    const QCommandLineOption create(QStringLiteral("create-database"),
                                    QStringLiteral("Create the Corvane database (schemas, version row) where the "
                                                   "settings or the options below name it."));
    const QCommandLineOption demo(QStringLiteral("demo-data"), QStringLiteral("With --create-database: fill in the "
                                                                              "demo hospital."));
    const QCommandLineOption passwordOption(QStringLiteral("set-password"),
                                         QStringLiteral("Set the sign-in password of <employee>; the password is read "
                                                        "from the terminal (or one line of standard input)."),
                                         QStringLiteral("employee"));
    const QCommandLineOption host(QStringLiteral("server-host"), QStringLiteral("PostgreSQL server host or socket folder."),
                                  QStringLiteral("host"));
    const QCommandLineOption port(QStringLiteral("server-port"), QStringLiteral("PostgreSQL server port."),
                                  QStringLiteral("port"));
    const QCommandLineOption name(QStringLiteral("server-database"), QStringLiteral("Database on the server."),
                                  QStringLiteral("name"));
    const QCommandLineOption user(QStringLiteral("server-user"), QStringLiteral("User on the server."),
                                  QStringLiteral("user"));
    const QCommandLineOption file(QStringLiteral("database-file"), QStringLiteral("A database file instead of a server."),
                                  QStringLiteral("path"));
    const QCommandLineOption fromFile(QStringLiteral("from-file"),
                                      QStringLiteral("With --create-database: copy the rows of this database file "
                                                     "(a station's data moving to the server)."),
                                      QStringLiteral("path"));
    parser.addOptions({create, demo, passwordOption, host, port, name, user, file, fromFile});
    parser.process(arguments);

    QSettings qs;
    Settings settings = Settings::load(qs);
    // Each option given on the command line replaces the loaded setting for this run only; nothing
    // is written back to QSettings.
    if (parser.isSet(host))
        settings.serverHost = parser.value(host);
    if (parser.isSet(port))
        settings.serverPort = parser.value(port).toInt();
    if (parser.isSet(name))
        settings.serverDatabase = parser.value(name);
    if (parser.isSet(user))
        settings.serverUser = parser.value(user);
    // Naming a database file clears any server database name, whether it was loaded or given.
    if (parser.isSet(file)) {
        settings.databasePath = parser.value(file);
        settings.serverDatabase.clear();
    }
    const QString location = settings.location();
    QTextStream out(stdout), err(stderr);
    // Exit code 2 marks a usage problem; 1 marks a database failure or an unknown user.
    if (location.isEmpty()) {
        err << "No database is named: give --server-database (and --server-host, --server-user) or --database-file."
            << Qt::endl;
        return 2;
    }
    try {
        if (parser.isSet(create)) {
            // made becomes true only when create runs the callback, i.e. the database is new. An
            // existing database is reported as already there, and neither the copy nor the demo
            // data is applied.
            bool made = false;
            std::unique_ptr<Database> source;
            // When both are given, --from-file wins over --demo-data.
            if (parser.isSet(fromFile))
                source = Database::open(parser.value(fromFile), false);
            auto d = Database::create(location, [&](Database &fresh) {
                made = true;
                if (source)
                    copyRows(*source, fresh);
                else if (parser.isSet(demo))
                    seedDemo(fresh, settings);
            });
            // The server plans by its statistics: rows moved in bulk are analysed at once rather
            // than when its autovacuum next comes round. The file keeps none (see ARCHITECTURE).
            if (made && source && d->backend() == Backend::PostgreSQL)
                d->execute(QStringLiteral("ANALYZE"));
            out << (made ? "Created the Corvane database " : "The Corvane database is already there: ")
                << d->displayName() << " (schema version " << d->schemaVersion() << ")"
                << (made && source ? ", with the rows of " + source->displayName() + "."
                                      : made && parser.isSet(demo) ? QStringLiteral(", with the demo data.")
                                                                   : QStringLiteral("."))
                << Qt::endl;
            return 0;
        }
        // The employee is upper-cased for the messages; setPassword compares in upper case anyway.
        const QString employee = parser.value(passwordOption).trimmed().toUpper();
        const QString password = readPassword(QStringLiteral("New password of %1: ").arg(employee));
        // A password of only spaces is refused before any database is opened.
        if (password.trimmed().isEmpty()) {
            err << "No password was given; nothing was changed." << Qt::endl;
            return 2;
        }
        auto d = Database::open(location, false);
        if (!setPassword(*d, employee, password, settings)) {
            err << "There is no user " << employee << " in " << d->displayName() << "; nothing was changed." << Qt::endl;
            return 1;
        }
        out << "The password of " << employee << " is set." << Qt::endl;
        return 0;
    } catch (const DbError &e) {
        err << e.text() << Qt::endl;
        return 1;
    }
}

} // namespace db
