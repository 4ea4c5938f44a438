/*
 * Tests sign-in through the current-user component and its login dialog, over a copy of the demo
 * database. LoginWorld builds the component with no one signed in. Its script() registers a
 * handler that types each id and password pair into the dialog and presses Enter, then cancels if
 * the dialog is still open. ShowMain then runs the sign-in, and each test reads Connected,
 * EmployeeCode or the other values afterwards. Other tests drive frmLogin directly with a counting
 * check, read the stored password, damage the database file or point at a missing one.
 */
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Anvelo/frmLogin.h"
#include "db/demo/DemoData.h"
#include "support/Fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// A current-user component over a copy of the demo database, not yet signed in.
struct LoginWorld {
    // Built on demo data, with no one signed in and settings not loaded, so ShowMain starts from a
    // blank sign-in.
    Fixture f{{.demoData = true, .signIn = false, .loadSettings = false}};
    std::unique_ptr<Anvelo::clsCurrentuser> user;

    LoginWorld()
    {
        db::Settings s = f.app->settings();
        user = std::make_unique<Anvelo::clsCurrentuser>(f.app->componentEnv());
        // Only employees of the KV department may sign in; an employee of another department is
        // refused even with the right password.
        user->PasswordDeptCode = "KV";
        user->UseConnection(db::Database::open(f.dbPath(), false));
    }

    // Script the login dialog to try each (id, password) in turn, then cancel.
    void script(QList<QPair<QString, QString>> tries)
    {
        // tries is captured by copy because the handler runs later, when ShowMain opens the
        // dialog.
        f.ui.onDialog("frmLogin", [tries](QDialog &d) {
            for (const auto &[id, pw] : tries) {
                // A successful sign-in or the third refusal closes the dialog, so any later pairs
                // are skipped. For example, the fourth and correct password in "three refusals" is
                // never typed.
                if (!d.isVisible())
                    return;
                auto *idBox = d.findChild<QLineEdit *>("txtEmployeeID");
                auto *pwBox = d.findChild<QLineEdit *>("txtPassword");
                // Each box is cleared first so the previous try's text is not appended to.
                idBox->clear();
                QTest::keyClicks(idBox, id);
                pwBox->clear();
                QTest::keyClicks(pwBox, pw);
                QTest::keyClick(pwBox, Qt::Key_Return);
            }
            // If the dialog is still open after the last pair, or no pairs were given, Cancel ends
            // the sign-in.
            if (d.isVisible())
                d.findChild<QPushButton *>("cmdCancel")->click();
        });
    }
};

} // namespace

class TestCurrentUser : public QObject {
    Q_OBJECT
private slots:
    void login_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("employee");
        QTest::newRow("right password") << QStringList{"ADMIN"} << QStringList{"corvane"} << true << "ADMIN";
        // The id is matched without regard to case and reported in upper case. The password is
        // case-sensitive: the right password in capitals is refused.
        QTest::newRow("typed in lower case") << QStringList{"nurse1"} << QStringList{"nurse"} << true << "NURSE1";
        QTest::newRow("wrong then right") << QStringList{"ADMIN", "ADMIN"} << QStringList{"x", "corvane"} << true
                                          << "ADMIN";
        QTest::newRow("wrong password") << QStringList{"ADMIN"} << QStringList{"CORVANE"} << false << "";
        QTest::newRow("three refusals") << QStringList{"ADMIN", "ADMIN", "ADMIN", "ADMIN"}
                                        << QStringList{"a", "b", "c", "corvane"} << false << "";
        QTest::newRow("other department's employee") << QStringList{"LAB01"} << QStringList{"lab"} << false << "";
        QTest::newRow("unknown employee") << QStringList{"NOBODY"} << QStringList{"corvane"} << false << "";
        // Quote characters in the id are taken as plain text and match no employee.
        QTest::newRow("apostrophe in the id") << QStringList{"A' OR '1'='1"} << QStringList{"x"} << false << "";
        QTest::newRow("cancel") << QStringList{} << QStringList{} << false << "";
    }
    void login()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, passwords);
        QFETCH(bool, connected);
        QFETCH(QString, employee);
        LoginWorld w;
        QList<QPair<QString, QString>> tries;
        // ids and passwords are paired by position, so both lists of a row must have the same
        // length.
        for (int i = 0; i < ids.size(); ++i)
            tries << qMakePair(ids[i], passwords[i]);
        w.script(tries);
        w.user->ShowMain();
        QCOMPARE(w.user->Connected(), connected);
        QCOMPARE(w.user->EmployeeCode(), employee);
    }

    void signedInEmployeeValues()
    {
        LoginWorld w;
        w.script({{"ADMIN", "corvane"}});
        w.user->ShowMain();
        QVERIFY(w.user->Connected());
        QCOMPARE(w.user->EmployeeName(), QString("MARIA R. SANTOS"));
        QCOMPARE(w.user->Initial(), QString("MRS"));
        QCOMPARE(w.user->EmployeeCode(), QString("ADMIN"));
        QVERIFY(w.user->hasConnection());
    }

    void eachEnterIsOneTry_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("one") << 1 << "Invalid employee ID or password. 2 attempt(s) left." << true;
        QTest::newRow("two") << 2 << "Invalid employee ID or password. 1 attempt(s) left." << true;
        // After the third refusal the dialog closes, and the status keeps the text of the second
        // refusal.
        QTest::newRow("three end the sign-in") << 3 << "Invalid employee ID or password. 1 attempt(s) left." << false;
    }
    void eachEnterIsOneTry()
    {
        QFETCH(int, refusals);
        QFETCH(QString, status);
        QFETCH(bool, stillOpen);
        int checks = 0;
        // The check counts its calls and always refuses, so each Enter is one counted attempt even
        // with the id box left empty.
        Anvelo::frmLogin d("KV", [&checks](const QString &, const QString &) {
            ++checks;
            return false;
        });
        d.show();
        auto *pwBox = d.findChild<QLineEdit *>("txtPassword");
        for (int i = 0; i < refusals; ++i) {
            QTest::keyClicks(pwBox, "wrong");
            QTest::keyClick(pwBox, Qt::Key_Return);
        }
        QCOMPARE(checks, refusals);
        QCOMPARE(d.Attempts(), refusals);
        QCOMPARE(d.findChild<QLabel *>("lblStatus")->text(), status);
        QCOMPARE(d.isVisible(), stillOpen);
    }

    void passwordIsStoredOnlyAsHash()
    {
        Fixture f;
        db::RowSet rs = f.db().query("SELECT Password FROM PASSWORD..tbpasswordmain WHERE EmployeeID = 'ADMIN'");
        QVERIFY(rs.next());
        const QString stored = rs.text("Password");
        // The stored value is an Argon2id hash string and does not contain the plain password.
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(!stored.contains("corvane"));
    }

    // A file damaged where the sign-in never reads: the right password is taken, then the file
    // check refuses it with the damage named, and the connection is let go.
    void damagedFileIsRefusedAtSignIn()
    {
        LoginWorld w;
        if (w.f.onServer())
            QSKIP("a server checks its own files");
        {
            db::Database &d = w.user->sqlconnection();
            db::Transaction tx(d);
            // 400 rows of 300 characters grow the file, so blocks exist beyond what the sign-in
            // reads.
            for (int i = 0; i < 400; ++i)
                d.execute("INSERT INTO STATION..tbNurseErrLog (ModuleName, ErrMessage) VALUES ('x', ?)",
                          {QString(300, QChar('A' + i % 26))});
            tx.commit();
            // The checkpoint copies the write-ahead log into the main file and truncates the log,
            // so the bytes overwritten below are the ones the file check sees.
            d.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        QFile file(w.f.dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // One 4096-byte block, three blocks before the end of the file, is overwritten.
        file.seek((file.size() / 4096 - 3) * 4096);
        file.write(QByteArray(4096, char(0x5a)));
        file.close();
        w.script({{"ADMIN", "corvane"}});
        w.user->ShowMain();
        // Once the damage is found, the sign-in is refused and the connection is released as well;
        // LastError holds the same text as the one message shown.
        QVERIFY(!w.user->Connected());
        QVERIFY(!w.user->hasConnection());
        QCOMPARE(w.f.ui.messages.size(), 1);
        QVERIFY(w.f.ui.last().text.contains("is damaged"));
        QCOMPARE(w.user->LastError(), w.f.ui.last().text);
    }

    void missingDatabaseFileIsNamedAndNotConnected()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        components::ComponentEnv env{f.ui, f.app->settings()};
        // The database path points into a directory that does not exist.
        env.settings.databasePath = f.dir.filePath("nowhere/hospital.db");
        Anvelo::clsCurrentuser user(env);
        user.PasswordDeptCode = "KV";
        user.ShowMain();
        QVERIFY(!user.Connected());
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("nowhere/hospital.db"));
        // The missing file is reported before any login dialog opens.
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }
};

QTEST_MAIN(TestCurrentUser)
#include "tst_currentuser.moc"
