// The one guard around a user's action: what a failure shows, that the action's transaction is
// rolled back before the message, and that nothing escapes.

#include "db/Database.h"
#include "support/Fixture.h"
#include "ui/ActionGuard.h"

#include <QTest>

#include <stdexcept>

using namespace testing_support;

namespace {
struct Odd {}; // an exception of no known kind
} // namespace

// Lets ui::Icon be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ui::Icon)

class TestActionGuard : public QObject {
    Q_OBJECT
private slots:
    void aFailureIsToldWithTheFailureText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<ui::Icon>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("yourDepartment");
        // kind picks what the action throws. An empty title leaves the notice's title unset, so
        // the shown title must be "Notification".
        QTest::newRow("database error, the default notice")
            << "db" << "no such table: tbStationLogs" << ui::Icon::Information << "" << false;
        QTest::newRow("busy database, its sentence as it is")
            << "db" << "Another workstation is saving. Please try again." << ui::Icon::Information << "" << false;
        QTest::newRow("other error, critical") << "std" << "bad allocation" << ui::Icon::Critical << "Message" << false;
        QTest::newRow("your IT department, Warning")
            << "db" << "disk I/O error" << ui::Icon::Critical << "Warning" << true;
        // Odd carries no text, so the expected message starts with "Unexpected error." and not
        // with anything from the exception.
        QTest::newRow("an exception of no known kind") << "odd" << "Unexpected error." << ui::Icon::Information << ""
                                                       << false;
    }
    void aFailureIsToldWithTheFailureText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, description);
        QFETCH(ui::Icon, icon);
        QFETCH(QString, title);
        QFETCH(bool, yourDepartment);
        ScriptedUi ui;
        ui::FailureNotice notice{.icon = icon, .yourDepartment = yourDepartment};
        if (!title.isEmpty())
            notice.title = title;
        // Set only if the action ran past its throw; every branch above throws, so it must stay
        // false.
        bool after = false;
        const bool done = ui::guardAction(ui, notice, [&] {
            if (kind == "db")
                throw db::DbError(description);
            if (kind == "std")
                throw std::runtime_error(description.toStdString());
            throw Odd{};
            after = true;
        });
        QVERIFY(!done);
        QVERIFY(!after);
        QCOMPARE(ui.messages.size(), 1);
        // For example, the IT department row expects "disk I/O error\n\nPlease notify your IT
        // department.", and the other rows expect "the IT department".
        QCOMPARE(ui.last().text,
                 description + "\n\n" +
                     (yourDepartment ? "Please notify your IT department." : "Please notify the IT department."));
        // RecordedMessage keeps the title as shown, which falls back to "Notification" when none
        // was given.
        QCOMPARE(ui.last().title, title.isEmpty() ? QString("Notification") : title);
        QCOMPARE(ui.last().icon, icon);
        QCOMPARE(ui.last().buttons, ui::Buttons::OK);
    }

    void aCompletedActionShowsNothing()
    {
        ScriptedUi ui;
        int runs = 0;
        bool cleaned = false;
        // A completed action makes guardAction return true and leaves the clean-up unrun.
        QVERIFY(ui::guardAction(ui, {.cleanUp = [&] { cleaned = true; }}, [&] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(!cleaned);
        QVERIFY(ui.messages.isEmpty());
    }

    // The clean-up runs before the message, and a failing clean-up does not hide the message.
    void theCleanUpRunsBeforeTheMessage_data()
    {
        QTest::addColumn<bool>("cleanUpFails");
        QTest::newRow("clean-up succeeds") << false;
        QTest::newRow("clean-up fails too") << true;
    }
    void theCleanUpRunsBeforeTheMessage()
    {
        QFETCH(bool, cleanUpFails);
        ScriptedUi ui;
        // -1 means the clean-up never ran; 0 afterwards means it ran before any message was
        // recorded.
        qsizetype messagesAtCleanUp = -1;
        const auto cleanUp = [&] {
            messagesAtCleanUp = ui.messages.size();
            if (cleanUpFails)
                throw db::DbError("again");
        };
        ui::guardAction(ui, {.cleanUp = cleanUp}, [] { throw db::DbError("database is locked"); });
        QCOMPARE(messagesAtCleanUp, 0);
        // Exactly one message, built from the action's error; the clean-up's own "again" is not
        // shown.
        QCOMPARE(ui.texts(), QStringList{ui::Ui::failureText("database is locked")});
    }

    // What the action wrote in its transaction is gone, and the database is free while the
    // message is up: another station can write then.
    void theActionsTransactionIsRolledBackBeforeTheMessage()
    {
        Fixture f;
        const auto logs = [&f] { return f.db().scalar("SELECT COUNT(*) FROM STATION..tbStationLogs").toInt(); };
        const int before = logs();
        // The message override first runs whileShown, so code can act at the moment the failure is
        // on screen.
        struct WritingUi : ScriptedUi {
            std::function<void()> whileShown;
            ui::Answer message(const QString &text, ui::Buttons b, ui::Icon i, const QString &t,
                               ui::DefaultButton d) override
            {
                whileShown();
                return ScriptedUi::message(text, b, i, t, d);
            }
        } ui;
        int otherStationWrote = -1;
        ui.whileShown = [&] {
            // A separate connection to the same database file, playing another station.
            auto other = db::Database::open(f.dbPath(), false);
            // The test expects 1 here, which this write can only return if the first connection's
            // transaction has already ended.
            otherStationWrote = other->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('other')");
        };
        const bool done = ui::guardAction(ui, [&f] {
            db::Database &d = f.db();
            db::Transaction tx(d);
            d.execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('half')");
            // The missing table makes this throw, so commit is skipped and tx is left uncommitted;
            // the 'half' row must then be gone.
            d.execute("INSERT INTO STATION..tbNoSuchTable (Remarks) VALUES ('x')");
            tx.commit();
        });
        QVERIFY(!done);
        QCOMPARE(otherStationWrote, 1);
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.last().text.endsWith("\n\nPlease notify the IT department."));
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'half'").toInt(), 0);
        // The count grows by exactly one: the other station's row, not 'half'.
        QCOMPARE(logs(), before + 1);
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(TestActionGuard)
#include "tst_action_guard.moc"
