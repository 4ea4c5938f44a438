// Programs sharing one database: one signed in through the login dialog (and the file check it
// starts), which later saves the control panel and runs the create-database command on its
// database, saves charge slips while other programs start, save and end. No reference is drawn
// twice and every confirmed slip is there afterwards, with all its lines.

#include "charging/ChargeSave.h"
#include "charging/ChargingTestSupport.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Admin.h"
#include "db/Settings.h"
#include "shell/AppState.h"
#include "shell/frmControlPanel.h"
#include "support/CopyStation.h"
#include "support/Fixture.h"
#include "support/ScriptedUi.h"
#include "support/SignIn.h"
#include "support/Together.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>

using namespace testing_support;

namespace {

// The program's own mark on the slips it saves.
const QString kTag = QUuid::createUuid().toString(QUuid::Id128).left(12);

// One slip of two lines described "SHARED <program> <turn>", through charging's save; once it is
// confirmed, its reference and description are added to the program's list in `folder`.
void saveSlip(shell::AppState &app, int turn, const QDir &folder)
{
    charging::ChargeSlipEntry e = charging_testing::slipEntry(QStringLiteral("000102"), QStringLiteral("2026-001202"));
    e.serverDate = QDateTime::currentDateTime();
    const QString description = QStringLiteral("SHARED %1 %2").arg(kTag).arg(turn);
    const charging::ChargeLine l = charging_testing::completeLine(
        QStringLiteral("KV"), QStringLiteral("KV00%1").arg(1 + turn % 8), description, QStringLiteral("100"));
    e.lines = {l, l};
    const QString reference = charging::SaveChargeSlip(app, e);
    QFile list(folder.filePath(QStringLiteral("confirmed-") + kTag));
    if (!list.open(QIODevice::Append) || list.write((reference + QLatin1Char('|') + description + '\n').toUtf8()) < 0)
        qFatal("the confirmed slips cannot be listed");
}

// Every slip the programs confirmed: reference and description.
QList<QStringList> confirmedSlips(const QDir &folder)
{
    QList<QStringList> out;
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("confirmed-*")}, QDir::Files)) {
        QFile list(file.absoluteFilePath());
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.isEmpty())
                out << QString::fromUtf8(line).split(QLatin1Char('|'));
    }
    return out;
}

void touch(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("%s cannot be written", qPrintable(file));
}

// The program signed in through the login dialog: a slip a round, each round ended when the
// file "round-<n>" is there; before the second round's slip it saves the control panel, before
// the third it runs the create-database command on its database.
// args: --signed-in <database> <folder> <rounds>
int signedInProgram(const QStringList &args)
{
    const QString location = args.value(2);
    const QDir folder(args.value(3));
    const int rounds = args.value(4).toInt();
    ScriptedUi ui;
    db::Settings settings;
    settings.databasePath = location; // a file, or a server database's URL
    shell::AppState app(ui, settings);
    app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
    app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    logInAs(ui, QStringLiteral("ADMIN"), QStringLiteral("corvane"));
    app.CurrentUser->ShowMain();
    if (!app.CurrentUser->Connected()) {
        fprintf(stderr, "the sign-in failed: %s\n", qPrintable(app.CurrentUser->LastError()));
        return 3;
    }
    app.DepartmentCode = QStringLiteral("KV");
    app.Parameters.LoadParameters(app.db());
    ui.onDialog(QStringLiteral("frmTransaction_UserValidation"),
                [](QDialog &d) { signIn(d, QStringLiteral("ADMIN"), QStringLiteral("corvane")); });
    for (int round = 0; round < rounds; ++round) {
        try {
            if (round == 1) {
                shell::frmControlPanel panel(app);
                panel.show();
                auto *save = panel.findChild<QPushButton *>(QStringLiteral("cmdSave"));
                save->click(); // Edit
                save->click();
            } else if (round == 2 &&
                       db::runAdminCommand({QStringLiteral("corvane"), QStringLiteral("--create-database"),
                                            QStringLiteral("--database-file"), location}) != 0) {
                return 4;
            }
            saveSlip(app, round, folder);
        } catch (const db::DbError &error) {
            fprintf(stderr, "round %d failed: %s\n", round, qPrintable(error.text()));
            return 2;
        }
        touch(folder.filePath(QStringLiteral("saved-%1").arg(round)));
        waitForStart(folder.filePath(QStringLiteral("round-%1").arg(round)));
    }
    return 0;
}

// A program that starts with the others, saves its slips and ends.
// args: --station <database> <count> <start file>
int stationProgram(const QStringList &args)
{
    CopyStation station(args.value(2), {.parameters = true});
    const QDir folder = QFileInfo(args.value(4)).dir();
    return saveTimes(args.value(4), args.value(3).toInt(),
                     [&station, &folder](int i) { saveSlip(station.app(), i, folder); });
}

// Waits until `file` is there; false when the program ended or two minutes passed first.
bool waitForFile(const QString &file, QProcess &program)
{
    for (int waited = 0; !QFile::exists(file); waited += 10) {
        if (program.waitForFinished(10) || waited > 120000)
            return QFile::exists(file);
    }
    return true;
}

} // namespace

class TestSharedDatabase : public QObject {
    Q_OBJECT
private slots:
    void signedInProgramAndOthersSaveTogether()
    {
        // No connection of this process stays open on the database while the programs work: its
        // locks would hide another program's losing them.
        QTemporaryDir dir;
        QString location, serverName;
        if (testServer().isEmpty()) {
            location = dir.filePath(QStringLiteral("shared.db"));
            QVERIFY(QFile::copy(templateDatabase(true), location));
            QFile::setPermissions(location, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            location = newServerDatabase(true, &serverName);
        }
        int first = 0;
        {
            auto d = db::Database::open(location, false);
            if (d->backend() == db::Backend::SQLite)
                QCOMPARE(d->scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
            first = d->scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt();
        }

        const int rounds = 3, stations = 2, each = 2;
        QProcess signedIn;
        signedIn.setProcessChannelMode(QProcess::ForwardedChannels);
        signedIn.start(QCoreApplication::applicationFilePath(),
                       {"--signed-in", location, dir.path(), QString::number(rounds)});
        QVERIFY(signedIn.waitForStarted());
        for (int round = 0; round < rounds; ++round) {
            QVERIFY2(waitForFile(dir.filePath(QStringLiteral("saved-%1").arg(round)), signedIn),
                     qPrintable(QStringLiteral("round %1 of the signed-in program").arg(round)));
            QCOMPARE(runTogether({"--station", location, QString::number(each)}, stations,
                                 dir.filePath(QStringLiteral("start-%1").arg(round))),
                     QString());
            touch(dir.filePath(QStringLiteral("round-%1").arg(round)));
        }
        QVERIFY(signedIn.waitForFinished(120000));
        QCOMPARE(signedIn.exitStatus(), QProcess::NormalExit);
        QCOMPARE(signedIn.exitCode(), 0);

        // Each confirmed slip under a reference of its own, and in the database with both its lines.
        const QList<QStringList> confirmed = confirmedSlips(QDir(dir.path()));
        const int slips = rounds + rounds * stations * each;
        QCOMPARE(confirmed.size(), slips);
        QSet<QString> references;
        for (const QStringList &slip : confirmed)
            references.insert(slip.value(0));
        QCOMPARE(references.size(), slips);
        try {
            auto d = db::Database::open(location, false);
            QCOMPARE(d->scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(), first + slips);
            for (const QStringList &slip : confirmed)
                QVERIFY2(d->scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE ReferenceNum = ? AND "
                                   "Description = ?",
                                   {slip.value(0), slip.value(1)})
                                 .toInt() == 2,
                         qPrintable(slip.join(QStringLiteral(" "))));
            QCOMPARE(d->scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE Description LIKE 'SHARED %'")
                         .toInt(),
                     2 * slips);
        } catch (const db::DbError &e) {
            QFAIL(qPrintable(e.text())); // a damaged file
        }
        QCOMPARE(db::Database::checkFile(location), QString());
        if (!serverName.isEmpty())
            dropServerDatabase(serverName);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--signed-in"))
        return signedInProgram(args);
    if (args.value(1) == QLatin1String("--station"))
        return stationProgram(args);
    TestSharedDatabase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shared_database.moc"
