/*
 * Builds the benchmark hospital database once per generator version, patient count and active
 * step, and reuses it by file name afterwards; derived copies add a benchmark's own rows and are
 * rebuilt when older than the base. Every build goes through buildFile, which writes into a
 * .partial file and renames it into place only after the build callback has returned and the log
 * is checkpointed. hospNum and admissionNum map any integer onto numbers the generator writes,
 * using the same modulo as its SQL. onBackend can move a file's rows into a PostgreSQL database on
 * a server named by the environment, stamped so it is recopied only when the file changes.
 */
#include "support/BigDatabase.h"

#include "db/Admin.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>
#include <algorithm>
#include <cmath>

namespace bench_support {

namespace {
// Bump when the generated content or the form of its tables changes, so an old file is rebuilt
// (and files of other builds are left alone).
constexpr int kGeneratorVersion = 6;

// One admission or visit in `step` is actively registered.
int activeStep(const Hospital &h)
{
    // Rounds the inverse of the share to a whole step, never below one; the 1e-9 floor keeps a
    // zero share from dividing by zero. Example: share 1/30 gives 30, share 0.4 gives 2.5, rounded
    // to 3, and any share above two thirds gives 1.
    return std::max(1, int(std::lround(1.0 / std::max(h.activeShare, 1e-9))));
}

QString folder()
{
    const QString dir = qEnvironmentVariable("CORVANE_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

// Writes a database through `build` into a partial file, then puts it in place.
void buildFile(const QString &path, const QString &copyOf, const std::function<void(db::Database &)> &build)
{
    // The build never writes under `path` itself, so the existence checks in bigDatabase and
    // derivedDatabase only see files whose build ran to its end.
    const QString partial = path + QStringLiteral(".partial");
    // A build that failed leaves its log beside it: it must never be replayed onto a new copy.
    for (const QString &f : {partial, partial + QStringLiteral("-wal"), partial + QStringLiteral("-shm")})
        QFile::remove(f);
    if (!copyOf.isEmpty()) {
        QFile::copy(copyOf, partial);
        QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        // The file is created only when there is no source to copy; the scope closes the
        // connection before the files are moved.
        auto d = db::Database::open(partial, copyOf.isEmpty());
        build(*d);
        // No statistics, as a hospital's file has none: the program never analyses it.
        d->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // The old file goes with its log and shared memory: a log left beside the new file would be
    // replayed onto it and damage it.
    for (const QString &f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"),
                             partial + QStringLiteral("-wal"), partial + QStringLiteral("-shm")})
        QFile::remove(f);
    // Done after the removals, since QFile::rename does not replace an existing file.
    QFile::rename(partial, path);
}

} // namespace

Hospital hospital()
{
    Hospital h;
    // `ok` is reused for both reads; an override applies only when its text parses and is in
    // range, else the Hospital default stays.
    bool ok = false;
    const int patients = qEnvironmentVariableIntValue("CORVANE_BENCH_PATIENTS", &ok);
    if (ok && patients > 0)
        h.patients = patients;
    const double share = qEnvironmentVariable("CORVANE_BENCH_ACTIVE_SHARE").toDouble(&ok);
    if (ok && share > 0 && share <= 1)
        h.activeShare = share;
    return h;
}

Hospital withActive(Hospital h, int active)
{
    // Picks the share that brings activeRegistrations back to `active`. Example: 100,000 patients
    // and 1,000 active give 1,000 / 300,000, a step of 300, and 300,000 / 300 = 1,000.
    h.activeShare = double(active) / (double(h.patients) * kAdmissionsPerPatient);
    return h;
}

int activeRegistrations(const Hospital &h) { return h.patients * kAdmissionsPerPatient / activeStep(h); }

// Wraps `i` onto the generated patients and pads it to seven digits, as the generator's
// printf('B%07d', i) does. Example: with 100,000 patients, i = 100,005 gives B0000005.
QString hospNum(int i, const Hospital &h) { return QStringLiteral("B%1").arg(i % h.patients, 7, 10, QLatin1Char('0')); }

QString admissionNum(int i, const Hospital &h)
{
    // Every third admission number is an in-patient admission; the rest end in "B".
    const int n = i % (h.patients * kAdmissionsPerPatient);
    // Rounds down to a multiple of kAdmissionsPerPatient, the numbers the generator gave to
    // in-patient admissions. Example: i = 7 gives 6, so G00000006, the admission of patient
    // B0000002.
    return QStringLiteral("G%1").arg(n - n % kAdmissionsPerPatient, 8, 10, QLatin1Char('0'));
}

QString bigDatabase(const Hospital &h)
{
    // The name carries the step rather than the share, so shares that round to the same step use
    // one file.
    const QString path = QDir(folder()).filePath(
        QStringLiteral("corvane-bench-v%1-p%2-a%3.db").arg(kGeneratorVersion).arg(h.patients).arg(activeStep(h)));
    // Existence is enough here: buildFile puts a file under this name only once its build has
    // finished.
    if (QFileInfo::exists(path))
        return path;
    buildFile(path, QString(), [&h](db::Database &d) {
        db::Settings settings;
        settings.minimumPasswordHashCost = true;
        db::seedDemo(d, settings);
        db::Transaction tx(d);
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
            "HouseStreet, Barangay, ZipCode, CivilStatus, BloodType, CardNumber, SeniorCitizen) "
            "SELECT printf('B%07d', i), 'LAST' || (i % 9973), 'FIRST' || (i % 613), 'MID' || (i % 97), "
            "CASE i % 2 WHEN 0 THEN 'M' ELSE 'F' END, date('1940-01-01', '+' || (i % 25000) || ' days'), "
            "(i % 500) || ' Main St.', 'Barangay ' || (i % 120), '1800', 'MARRIED', 'O+', 'CARD' || i, 0 FROM n"),
            {h.patients});
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Birthplace, Nationalityid, Religionid, Philhealth) "
            "SELECT printf('B%07d', i), 'MANILA', 'FIL', 'RC', CASE i % 3 WHEN 0 THEN '0' ELSE '1' END FROM n"),
            {h.patients});
        const int visits = h.patients * kAdmissionsPerPatient;
        // Of the numbers 0 to visits - 1, those divisible by 3 become admissions of patient (i /
        // 3) % patients, so patient k has G(3k) here and G(3k+1)B and G(3k+2)B as visits. As i is
        // a multiple of 3, i % 10 = 0 means i % 30 = 0: one admission in ten has no discharge
        // date.
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, RoomID, AccountNum, "
            "AttendingDr1, AdmittingDr, AdmissionType) "
            "SELECT printf('G%08d', i), printf('B%07d', (i / 3) % ?), datetime('2020-01-01', '+' || (i % 2500) || ' days'), "
            "CASE WHEN i % 10 = 0 THEN NULL ELSE datetime('2020-01-05', '+' || (i % 2500) || ' days') END, NULL, "
            "CASE i % 4 WHEN 0 THEN 'W101' WHEN 1 THEN 'P301' WHEN 2 THEN 'S201' ELSE 'ICU1' END, "
            "printf('B%07d', (i / 3) % ?), '1001', '1001', 'REGULAR' FROM n WHERE i % 3 = 0"),
            {visits, h.patients, h.patients});
        // substr drops the leading G and the rest is taken as a number, so admissions whose number
        // divides by 7 get OkeyKV 0.
        d.execute(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyKV, transplantID, dialysisID, Membership) "
            "SELECT IDNum, CASE WHEN substr(IDNum, 2) % 7 = 0 THEN 0 ELSE 1 END, '0', '0', 'NHI' "
            "FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE 'G%'"));
        d.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, DoctorID1, OPDClass) "
            "SELECT printf('G%08dB', i), printf('B%07d', (i / 3) % ?), datetime('2020-01-01', '+' || (i % 2500) || ' days'), "
            "datetime('2020-01-01', '+' || (i % 2500) || ' days'), printf('B%07d', (i / 3) % ?), '1002', "
            "CASE i % 2 WHEN 0 THEN 'A' ELSE 'B' END FROM n WHERE i % 3 <> 0"),
            {visits, h.patients, h.patients});
        // Every admission and visit registered in the department, one in `step` still active.
        const int step = activeStep(h);
        // @TABLE is spliced in as text because a table name cannot be bound. The parameters are
        // the prefix, the patient type and then the step three times. With step 30, rows numbered
        // 30, 60 and 90 stay active, and 60 and 120 also get the deposit note.
        const QString registrations = QStringLiteral(
            "INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, PatientType, RecordStatus, "
            "DateRegistered, DateDischarged, CashBasisNote) "
            "SELECT printf('%s%08d', ?, rowid), HospNum, IDNum, ?, CASE WHEN rowid % ? = 0 THEN 'X' ELSE 'D' END, AdmDate, "
            "CASE WHEN rowid % ? = 0 THEN NULL ELSE AdmDate END, "
            "CASE WHEN rowid % (2 * ?) = 0 THEN 'PAY THE DEPOSIT FIRST.' END FROM @TABLE WHERE IDNum LIKE 'G%'");
        d.execute(QString(registrations).replace(QStringLiteral("@TABLE"), QStringLiteral("PATIENT_DATA..tbPatient")),
                  {QStringLiteral("I"), QStringLiteral("I"), step, step, step});
        d.execute(QString(registrations).replace(QStringLiteral("@TABLE"), QStringLiteral("PATIENT_DATA..tbOutPatient")),
                  {QStringLiteral("O"), QStringLiteral("O"), step, step, step});
        // The demo hospital's own worklist is discharged: the active registrations are the
        // generated ones, as many as the share says.
        d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbKVPatient SET RecordStatus = 'D' WHERE RecordStatus = 'X' "
                                 "AND IDNum NOT LIKE 'G%'"));
        tx.commit();
    });
    return path;
}

QString derivedDatabase(const QString &fileName, const std::function<void(db::Database &)> &fill, const Hospital &h)
{
    // Asking for the base first may build it, which leaves it newer than any derived copy and so
    // forces that copy's rebuild below.
    const QString base = bigDatabase(h);
    const QFileInfo baseInfo(base);
    const QString path = baseInfo.absolutePath() + QLatin1Char('/') + baseInfo.completeBaseName() + QLatin1Char('-') + fileName;
    // The copy is reused only when it is not older than the base; otherwise it is rebuilt from a
    // fresh copy of the base.
    if (QFileInfo::exists(path) && QFileInfo(path).lastModified() >= baseInfo.lastModified())
        return path;
    buildFile(path, base, [&fill](db::Database &d) {
        db::Transaction tx(d);
        fill(d);
        tx.commit();
    });
    return path;
}

double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // VmHWM is the peak resident size in kB. The function returns 0 when the file cannot be read
    // or the line is missing. Example: 524288 kB gives 512.
    static const QRegularExpression hwm(QStringLiteral(R"(VmHWM:\s+(\d+)\s+kB)"));
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

} // namespace bench_support

namespace bench_support {

QString onBackend(const QString &file)
{
    const QString server = qEnvironmentVariable("CORVANE_BENCH_SERVER");
    if (server.isEmpty())
        return file;
    QString name = QStringLiteral("bench_") + QFileInfo(file).completeBaseName().toLower();
    // The name is spliced unquoted into DROP and CREATE DATABASE, so anything other than lowercase
    // letters, digits and underscores becomes an underscore. Example:
    // corvane-bench-v6-p100000-a30.db gives bench_corvane_bench_v6_p100000_a30.
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    QUrl url(server);
    url.setPath(QLatin1Char('/') + name);
    const QString location = url.toString();
    const QString stamp = QFileInfo(file).lastModified().toString(Qt::ISODateWithMs);
    try {
        auto d = db::Database::open(location, false);
        // Any DbError, such as a database or meta table that does not exist yet, falls through to
        // a rebuild.
        if (d->scalar(QStringLiteral("SELECT value FROM corvane_meta WHERE key = 'bench_source'")).toString() == stamp)
            return location;
    } catch (const db::DbError &) {
    }
    {
        const QUrlQuery q(url);
        // The drop and create run from the postgres database, since PostgreSQL will not drop the
        // database a session is connected to; FORCE ends any other sessions on it.
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-maintenance"));
        con.setHostName(q.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded));
        con.setPort(q.queryItemValue(QStringLiteral("port")).toInt());
        con.setUserName(q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded));
        con.setDatabaseName(QStringLiteral("postgres"));
        if (!con.open())
            throw std::runtime_error("bench server: " + con.lastError().text().toStdString());
        QSqlQuery query(con);
        if (!query.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name)) ||
            !query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
            throw std::runtime_error("bench server: " + query.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-maintenance"));
    auto source = db::Database::open(file, false);
    auto d = db::Database::create(location, [&](db::Database &fresh) {
        db::copyRows(*source, fresh);
        fresh.execute(QStringLiteral("INSERT INTO corvane_meta (key, value) VALUES ('bench_source', ?)"), {stamp});
    });
    // As the server's autovacuum leaves a settled database: statistics, and the visibility map
    // that lets an index be read without its table.
    d->execute(QStringLiteral("VACUUM ANALYZE"));
    return location;
}

} // namespace bench_support
