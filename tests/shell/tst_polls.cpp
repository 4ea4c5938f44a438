/*
 * Tests, against the fixture's database, how the main window polls for pending requests and
 * discharge notices, and how it reacts to what it finds. Each test builds a Main, which holds the
 * fixture and the window, and changes rows with SQL. It calls the poll and timer slots directly,
 * or clicks controls, and then checks widget visibility, timer state, messages and the error log.
 * Hooks from the fixture's app replace the windows a click would open and record how they were
 * called.
 */
#include "db/Database.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/agent/Agent.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testing_support;

namespace {

// The main window over the fixture's signed-in program, the character loaded from the media.
struct Main {
    // Declared before w because members are built in declaration order, so f.app already exists
    // when the window is constructed from it.
    Fixture f;
    shell::mdiCorvaneMenu w{*f.app};
    // Shown: the character is drawn inside it.
    Main()
    {
        // The window is shown before the character loads so that the character's visibility checks
        // in the tests reflect the window being on screen.
        w.show();
        QVERIFY(w.Agent1->Load("merlin", testing_support::mediaFile("merlin.acs")));
    }

    // Reads the colour the blink timer last set on the request button, as an integer property.
    qint32 buttonColour() const { return w.cmdRequests->property("backColour").toInt(); }
    // Counts error-log rows for one source, so a test can tell whether a repeated failure was
    // logged once or each time.
    int errorLogRows(const QString &source)
    {
        // The source is passed as a bound parameter, so the source strings, which contain spaces
        // and parentheses, need no quoting.
        return f.db().scalar("SELECT count(*) FROM STATION..tbNurseErrLog WHERE ErrSource = ?", {source}).toInt();
    }
};

// Marks every request row of revenue code KV with status X, which leaves the department with no
// pending requests.
const char *kNoPendingForKV = "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RevenueID = 'KV'";
// Gives every KV clearance row a clear date and user, which leaves no notice uncleared by the
// department.
const char *kKVClearsAll =
    "UPDATE STATION..tbNurseDischargeClearance SET ClearDate = '2026-12-14 09:50:00', UserID = 'ADMIN' "
    "WHERE DepartmentCode = 'KV'";

} // namespace

// Each private slot is run by QTest as a test; a slot named with _data supplies rows to the slot
// of the same name.
class TestPolls : public QObject {
    Q_OBJECT
private slots:
    void requestPollShowsTheButtonOnlyForPendingRequests_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("shown");
        QTest::newRow("pending for the main revenue code") << QStringList{} << true;
        // Marking this one request still leaves other KV requests pending, so the button must
        // still show.
        QTest::newRow("only a status left NULL")
            << QStringList{"UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = 'KV-0007701'"}
            << true;
        // The laboratory's pending requests are not the department's.
        QTest::newRow("pending only for other departments") << QStringList{kNoPendingForKV} << false;
    }
    void requestPollShowsTheButtonOnlyForPendingRequests()
    {
        QFETCH(QStringList, setup);
        QFETCH(bool, shown);
        Main m;
        for (const QString &sql : setup)
            m.f.db().execute(sql);
        m.w.RequestPoll();
        // isHidden is used rather than isVisible because it reflects the window's own hide and
        // show calls.
        QCOMPARE(!m.w.cmdRequests->isHidden(), shown);
        QCOMPARE(m.w.tmrButton->isActive(), shown);
        // The request timer must be running after a poll, whatever the poll found, with a period
        // of 10000 ms.
        QVERIFY(m.w.tmrRequests->isActive()); // switched on again after the poll
        QCOMPARE(m.w.tmrRequests->interval(), 10000);
    }

    void lastRequestProcessedHidesTheButtonAtTheNextPoll()
    {
        Main m;
        m.w.RequestPoll();
        QVERIFY(!m.w.cmdRequests->isHidden());
        m.f.db().execute(kNoPendingForKV);
        m.w.RequestPoll();
        QVERIFY(m.w.cmdRequests->isHidden());
        // The blink timer is not stopped when the button hides; its ticks then only advance the
        // step.
        QVERIFY(m.w.tmrButton->isActive()); // keeps running without effect
    }

    void buttonBlinksThroughTwelveColours()
    {
        Main m;
        // Before any poll the button has its initial colour; the first blink replaces it.
        QCOMPARE(m.buttonColour(), 0x4000); // dark green until it first blinks
        m.w.RequestPoll();
        QCOMPARE(m.w.tmrButton->interval(), 50);
        // The twelve values mirror each other (cycle[i] equals cycle[11-i]), so the colour fades
        // one way and back.
        const QList<qint32> cycle = {0xC0FFFF, 0x80FFFF, 0xFFFF, 0xC0C0, 0x8080, 0x4040,
                                     0x4040,   0x8080,   0xC0C0, 0xFFFF, 0x80FFFF, 0xC0FFFF};
        // Two rounds check that BlinkStep wraps from 11 back to 0 and that the cycle then repeats.
        for (int round = 0; round < 2; ++round)
            for (int step = 0; step < 12; ++step) {
                QCOMPARE(m.w.BlinkStep, step);
                m.w.tmrButton_Timer();
                QCOMPARE(m.buttonColour(), cycle[step]);
            }
        // Hidden: the steps go on, the colour stays.
        m.w.cmdRequests->hide();
        m.w.tmrButton_Timer();
        // After the two full rounds BlinkStep is back at 0; this tick moves it to 1, while the
        // colour stays at cycle[11], the last one set.
        QCOMPARE(m.w.BlinkStep, 1);
        QCOMPARE(m.buttonColour(), cycle[11]);
    }

    void clickWithNoneLeftSaysSoAndHides()
    {
        Main m;
        m.w.RequestPoll();
        // Pending rows disappear between the poll that showed the button and the click, so the
        // click must recheck the table.
        m.f.db().execute(kNoPendingForKV); // processed elsewhere meanwhile
        int opened = 0;
        // The counter proves that the communication file is not opened when the click finds
        // nothing pending.
        m.f.app->hooks().set(shell::hooks::OpenCommunicationFile, [&](shell::mdiCorvaneMenu &) { ++opened; });
        m.w.cmdRequests->click();
        QCOMPARE(opened, 0);
        QCOMPARE(m.f.ui.texts(), QStringList{"No pending requests."});
        QCOMPARE(m.f.ui.last().title, QString("Notification"));
        QCOMPARE(m.f.ui.last().icon, ui::Icon::Information);
        QVERIFY(m.w.cmdRequests->isHidden());
        QVERIFY(m.w.tmrRequests->isActive());
    }

    void clickWithPendingOpensTheCommunicationFileThenPolls()
    {
        Main m;
        m.w.RequestPoll();
        m.f.app->hooks().set(shell::hooks::OpenCommunicationFile,
                             [&](shell::mdiCorvaneMenu &) { m.f.db().execute(kNoPendingForKV); });
        m.w.cmdRequests->click();
        QVERIFY(m.f.ui.messages.isEmpty());
        QVERIFY(m.w.cmdRequests->isHidden()); // the poll after it found none
    }

    void failingPollIsLoggedOnceAndKeepsPolling_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("source");
        QTest::newRow("request poll") << "STATION..tbNurseCommunicationFile" << "RequestPoll (fn)";
        QTest::newRow("notice poll") << "STATION..tbNurseDischargeNotice" << "NoticePoll (fn)";
    }
    void failingPollIsLoggedOnceAndKeepsPolling()
    {
        QFETCH(QString, table);
        QFETCH(QString, source);
        Main m;
        // A table renamed within its hospital database ("STATION..tbGone").
        const QString hospitalDb = table.section("..", 0, 0), name = table.section("..", 1);
        const QString gone = hospitalDb + "..tbGone";
        auto rename = [&](const QString &from, const QString &to) {
            m.f.db().execute("ALTER TABLE " + from + " RENAME TO " +
                             (m.f.onServer() ? to : db::Database::mapNames(hospitalDb + ".." + to)));
        };
        rename(table, "tbGone");
        const bool requests = source.startsWith("Request");
        auto poll = [&] { requests ? m.w.RequestPoll() : m.w.NoticePoll(); };
        QTimer *timer = requests ? m.w.tmrRequests : m.w.tmrNotice;
        // Three failing polls in a row: the timer stays on after each, no message box appears and
        // the log gets one row.
        for (int i = 0; i < 3; ++i) {
            poll();
            QVERIFY(timer->isActive());
        }
        QVERIFY(m.f.ui.messages.isEmpty()); // no box every few seconds
        QCOMPARE(m.errorLogRows(source), 1);
        QVERIFY(requests ? m.w.requestPollFailing() : m.w.noticePollFailing());

        // Back to normal: the next failure is logged again.
        rename(gone, name);
        poll();
        QVERIFY(!(requests ? m.w.requestPollFailing() : m.w.noticePollFailing()));
        rename(table, "tbGone");
        poll();
        QCOMPARE(m.errorLogRows(source), 2);
    }

    void noticeCount_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<int>("count");
        QTest::newRow("demo: one not cleared by the department") << QStringList{} << 1;
        QTest::newRow("all cleared") << QStringList{kKVClearsAll} << 0;
        QTest::newRow("a new notice without any clearance row")
            << QStringList{"INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus) "
                           "VALUES ('2026-001202', '000102', 'W101', 'F')"}
            << 2;
        QTest::newRow("a notice no longer in force")
            << QStringList{"UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'C' WHERE IDNum = '2026-001204'"}
            << 0;
        QTest::newRow("cleared by another department only")
            << QStringList{"UPDATE STATION..tbNurseDischargeClearance SET DepartmentCode = 'XR' WHERE IDNum = '2026-001206'"}
            << 2;
    }
    void noticeCount()
    {
        QFETCH(QStringList, setup);
        QFETCH(int, count);
        // Only the fixture is needed here: the stored procedure is called directly, without a
        // window.
        Fixture f;
        for (const QString &sql : setup)
            f.db().execute(sql);
        // The procedure returns one row whose RecCount is the number of notices in force that the
        // KV department has not cleared; the rows below vary each of those conditions.
        db::RowSet rs = f.db().call("STATION..spKV_LoadDischargeNoticeCount", {});
        QVERIFY(rs.next());
        QCOMPARE(rs.value("RecCount").toInt(), count);
    }

    void noticesAreAnnouncedAtOnceAndEveryFifteenSeconds()
    {
        Main m;
        m.w.NoticePoll();
        QVERIFY(m.w.Agent1->isVisible());
        QVERIFY(m.w.Agent1->isSpeaking());
        QVERIFY(m.w.Agent1->isAnimating());
        QCOMPARE(m.w.Agent1->lastSpoken(), QString("You have discharge notice."));
        // The character repeats its announcement on tmrMerlin every 15000 ms, while tmrNotice
        // polls every 60000 ms.
        QVERIFY(m.w.tmrMerlin->isActive());
        QCOMPARE(m.w.tmrMerlin->interval(), 15000);
        QVERIFY(m.w.tmrNotice->isActive());
        QCOMPARE(m.w.tmrNotice->interval(), 60000);

        // Stopping the speech first shows that the next tick speaks again, not that the earlier
        // speech is still playing.
        m.w.Agent1->Stop();
        m.w.tmrMerlin_Timer();
        QVERIFY(m.w.Agent1->isSpeaking());
        QCOMPARE(m.w.Agent1->lastSpoken(), QString("You have discharge notice."));
    }

    void noNoticesStopAndHideTheCharacter()
    {
        Main m;
        m.w.NoticePoll();
        QVERIFY(m.w.Agent1->isVisible());
        m.f.db().execute(kKVClearsAll);
        m.w.NoticePoll();
        QVERIFY(!m.w.Agent1->isVisible());
        QVERIFY(!m.w.Agent1->isSpeaking());
        // Once no notice is left, the announcement timer stops but the notice poll keeps running.
        QVERIFY(!m.w.tmrMerlin->isActive());
        QVERIFY(m.w.tmrNotice->isActive());
    }

    // The character's right-click "Hide" puts it out of the way of the windows under it: the
    // announcements every fifteen seconds and the polls leave it hidden until a new notice comes.
    void hiddenCharacterWaitsForANewNotice()
    {
        Main m;
        m.w.NoticePoll();
        QVERIFY(m.w.Agent1->isVisible());
        QAction *hide = m.w.Agent1->hideAction();
        QVERIFY(m.w.Agent1->actions().contains(hide));
        QCOMPARE(m.w.Agent1->contextMenuPolicy(), Qt::ActionsContextMenu);
        hide->trigger();
        QVERIFY(!m.w.Agent1->isVisible());
        QVERIFY(!m.w.Agent1->isSpeaking());
        // Neither an announcement tick nor a poll that finds the same notices may bring the hidden
        // character back.
        m.w.tmrMerlin_Timer();
        m.w.NoticePoll();
        QVERIFY(!m.w.Agent1->isVisible());
        // Another admission's final notice.
        m.f.db().execute("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'F' WHERE IDNum = '2026-001203'");
        m.w.NoticePoll();
        QVERIFY(m.w.Agent1->isVisible());
        QVERIFY(m.w.Agent1->isSpeaking());
    }

    void clickOnTheCharacterOpensTheNoticeList_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("lists");
        QTest::addColumn<QStringList>("cleared");
        QTest::newRow("a notice selected") << "merlin" << true << 1 << QStringList{"2026-001204"};
        QTest::newRow("closed with Close") << "merlin" << false << 1 << QStringList{};
        QTest::newRow("another character") << "genie" << true << 0 << QStringList{};
    }
    void clickOnTheCharacterOpensTheNoticeList()
    {
        QFETCH(QString, character);
        QFETCH(bool, selected);
        QFETCH(int, lists);
        QFETCH(QStringList, cleared);
        Main m;
        m.w.NoticePoll();
        // Stopped so that an active timer after the click can only come from the poll that runs
        // after the list.
        m.w.tmrNotice->stop();
        int listed = 0;
        bool hiddenWhileListed = false;
        QStringList clearances;
        // The hook stands in for the list window: it records whether the character was hidden
        // while the list was open, sets the chosen notice and returns whether one was chosen.
        m.f.app->hooks().set(shell::hooks::OpenDischargeNoticeList, [&](shell::mdiCorvaneMenu &w, QString &idNum) {
            ++listed;
            hiddenWhileListed = !w.Agent1->isVisible();
            idNum = selected ? "2026-001204" : "";
            return selected;
        });
        m.f.app->hooks().set(shell::hooks::OpenDischargeClearance, [&](shell::mdiCorvaneMenu &, const QString &idNum) {
            clearances << idNum;
            // The clearance hook clears all KV notices, so a selection leaves none and the
            // following poll hides the character.
            m.f.db().execute(kKVClearsAll);
        });
        m.w.Agent1_Click(character);
        QCOMPARE(listed, lists);
        QCOMPARE(clearances, cleared);
        if (lists) {
            QVERIFY(hiddenWhileListed);
            QVERIFY(m.w.tmrNotice->isActive()); // the poll ran after the list
            QCOMPARE(m.w.Agent1->isVisible(), !selected); // still a notice unless it was cleared
        } else {
            // A click naming another character opens no list and runs no poll, so the stopped
            // timer stays off.
            QVERIFY(!m.w.tmrNotice->isActive());
        }
    }

    void menuItemOpensTheNoticeList()
    {
        Main m;
        int listed = 0;
        m.f.app->hooks().set(shell::hooks::OpenDischargeNoticeList,
                             [&](shell::mdiCorvaneMenu &, QString &) { return ++listed, false; });
        m.w.mnuListDischargeNotice->trigger();
        QCOMPARE(listed, 1);
        QCOMPARE(m.w.mnuListDischargeNotice->text(), QString("&List Discharge Notices"));
    }
};

// QTEST_MAIN provides main and runs TestPolls; the .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPolls)
#include "tst_polls.moc"
