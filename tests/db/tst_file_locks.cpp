// A database file's connections keep their locks through every road of the program that checks
// the file or opens it again: the sign-in and the file check it starts, the program's start-up,
// another connection, the administrator's commands, the control panel. Another program ending
// then never takes itself for the file's last user while this one works on it.

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Component.h"
#include "db/Admin.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmControlPanel.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/FileLocks.h"
#include "support/Fixture.h"
#include "support/SignIn.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>

#include <unistd.h>

using namespace testing_support;

namespace {

// Runs `body` with one line (the password the administrator types) on the standard input.
bool withTypedLine(const QByteArray &line, const std::function<void()> &body)
{
    // typed[0] is the pipe's read end and typed[1] its write end.
    int typed[2];
    if (::pipe(typed) != 0)
        return false;
    // The whole line is written before body runs and before anything reads, so it has to fit in
    // the pipe's buffer, or the write would block.
    const bool written = ::write(typed[1], line.constData(), size_t(line.size())) == line.size();
    ::close(typed[1]);
    // A copy of the real standard input is kept so it can be put back after body. dup2 then makes
    // descriptor 0 read from the pipe. Because the write end is already closed, a reader gets end
    // of file after the line instead of waiting.
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(typed[0], STDIN_FILENO);
    ::close(typed[0]);
    // After typed[0] is closed, descriptor 0 is the pipe's only reader. Restoring the saved
    // descriptor releases the pipe.
    body();
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    // Reading stdin may have hit end of file on the pipe. Clearing the stream's flags keeps later
    // reads of the restored input from seeing that end of file.
    std::clearerr(stdin);
    // body runs even when the line was not fully written, so the caller has to check this result.
    return written;
}

} // namespace

// Each data row runs a single road on a fresh fixture. The file's connection locks must be whole
// both before the road starts and after it ends.
class TestFileLocks : public QObject {
    Q_OBJECT
private slots:
    void everyRoadKeepsTheLocks_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("file check") << "file check";
        QTest::newRow("sign-in") << "sign-in";
        QTest::newRow("program start-up") << "start-up";
        QTest::newRow("another connection opened and closed") << "another connection";
        QTest::newRow("creation on the existing file") << "creation";
        QTest::newRow("create-database command") << "create command";
        QTest::newRow("set-password command") << "password command";
        QTest::newRow("control panel save") << "control panel";
    }
    void everyRoadKeepsTheLocks()
    {
        QFETCH(QString, road);
        Fixture f;
        if (f.onServer())
            QSKIP("a server keeps the locks of its own files");
        const QString path = f.dbPath();
        // An empty text means missingConnectionLocks found no lock lacking. The fixture's own
        // connection must hold all its locks before the road begins.
        QCOMPARE(missingConnectionLocks(path), QString());

        if (road == "file check") {
            QCOMPARE(db::Database::checkFile(path), QString());
        } else if (road == "sign-in") {
            Anvelo::clsCurrentuser user(f.app->componentEnv());
            user.PasswordDeptCode = "KV";
            logInAs(f.ui, "ADMIN", "corvane");
            // ShowMain runs after logInAs. If it fails to connect, LastError gives the reason in
            // the failure message.
            user.ShowMain();
            QVERIFY2(user.Connected(), qPrintable(user.LastError()));
        } else if (road == "start-up") {
            shell::AppState app(f.ui, f.app->settings());
            shell::mdiCorvaneMenu window(app);
            // The lock file goes in the fixture's folder, and the program folder is the one
            // holding the media file.
            window.setLockFilePath(f.dir.filePath("corvane.lock"));
            window.setProgramFolder(QFileInfo(mediaFile("merlin.acs")).absolutePath());
            logInAs(f.ui, "ADMIN", "corvane");
            QVERIFY(window.startUp(components::ComponentRegistry::standard()));
        } else if (road == "another connection") {
            QCOMPARE(db::Database::open(path, false)->schemaVersion(), db::Database::currentSchemaVersion());
        } else if (road == "creation") {
            bool filled = false;
            // The file already exists, so the fill callback must not run: creation leaves an
            // existing file's contents alone.
            db::Database::create(path, [&filled](db::Database &) { filled = true; });
            QVERIFY(!filled);
        } else if (road == "create command") {
            QCOMPARE(db::runAdminCommand({"corvane", "--create-database", "--database-file", path}), 0);
        } else if (road == "password command") {
            int code = -1;
            // The set-password command reads the new password from the typed line on standard
            // input. code starts at -1, so a body that never ran fails the check below.
            QVERIFY(withTypedLine("corvane\n", [&] {
                code = db::runAdminCommand({"corvane", "--set-password", "ADMIN", "--database-file", path});
            }));
            QCOMPARE(code, 0);
        } else if (road == "control panel") {
            shell::frmControlPanel panel(*f.app);
            panel.show();
            auto *save = panel.findChild<QPushButton *>("cmdSave");
            // The first click turns on editing and approveAs answers the approval. The second
            // click saves, and the restart note must be the only message shown.
            save->click(); // Edit
            approveAs(f, "ADMIN", "corvane");
            save->click();
            QCOMPARE(f.ui.texts(), QStringList{"Some changes may take in effect only after restarting the program."});
        }

        // After the road, every lock of the connection must still be held.
        QCOMPARE(missingConnectionLocks(path), QString());
        // The connection still writes and reads what it wrote.
        f.db().execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('after')");
        // Reading back exactly one such row shows the insert reached the same file the fixture's
        // connection reads.
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs WHERE Remarks = 'after'").toInt(), 1);
    }
};

QTEST_MAIN(TestFileLocks)
#include "tst_file_locks.moc"
