// The chart's operating-room schedule tab: the loads at every patient load, the calendar, the
// appointment details, the look-ups and the request save.
#include "chart/ChartTestSupport.h"
#include "chart/frame/ORScheduleTab.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "ui/CheckList.h"
#include "ui/Schedule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Opens the chart for one patient with the application's code search already in place, and holds
// its operating-room schedule tab. The chart window belongs to this object and is deleted with it.
struct ScheduleChart {
    QPointer<chart::frmFinal> chart;
    chart::ORScheduleTab *tab = nullptr;
    ScheduleChart(Fixture &f, const QString &hospNum = "000104", const QString &idNum = "2026-001204")
    {
        // The code search the main window creates at start-up.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        // The search is created before the chart opens and pointed at the fixture's database, so
        // the tab's procedure and doctor look-ups query the same data the tests change.
        f.app->CodeSearch->Connection = &f.db();
        chart = openChart(f, hospNum, idNum);
        // No tab is selected here: the schedule is filled at every patient load, not when the tab
        // is chosen.
        tab = chart->findChild<chart::ORScheduleTab *>();
    }
    ~ScheduleChart()
    {
        if (chart)
            delete chart.data();
    }
};

// Counts pending requests, those with Status 'P', which is what a successful Save adds.
int requests(Fixture &f)
{
    return f.db().scalar("SELECT COUNT(*) FROM SCHEDULE..tbORSchedule WHERE Status = 'P'").toInt();
}

} // namespace

class TestORScheduleTab : public QObject {
    Q_OBJECT
private slots:
    void everyPatientLoadFillsTheSchedule()
    {
        Fixture f;
        ScheduleChart c(f);
        const ui::Schedule &s = *c.tab->Schedule1;
        QCOMPARE(s.rooms(), (QStringList{"OR 1", "OR 2", "OR 3"}));
        QCOMPARE(s.dayStartTime(), QTime(7, 0));
        // The day runs 660 minutes from 07:00, which is 07:00 to 18:00, in 30-minute steps.
        QCOMPARE(s.dayLength(), 660);
        QCOMPARE(s.timeIncrement(), 30);
        QCOMPARE(int(s.appointments().size()), 3); // today's confirmed operations with a room
        QCOMPARE(s.appointments().front().roomName, QStringLiteral("OR 1"));
        QCOMPARE(s.appointments().front().startTime.time(), QTime(7, 30));
        QCOMPARE(s.appointments().front().day, QDate(2026, 12, 14));
        // The request entry is reset: this week only, the current hour.
        QCOMPARE(c.tab->dtpSchedule0->date(), QDate(2026, 12, 14));
        QCOMPARE(c.tab->dtpSchedule0->minimumDate(), QDate(2026, 12, 14));
        // Requests are limited to today through six days ahead: 12/14 to 12/20.
        QCOMPARE(c.tab->dtpSchedule0->maximumDate(), QDate(2026, 12, 20));
        // The start-time list runs hourly from 1:00 AM to 11:00 PM, 23 entries with no midnight,
        // and proposes the current hour.
        QCOMPARE(c.tab->cboStartTime->currentText(), QStringLiteral("10:00:00 AM"));
        QCOMPARE(c.tab->cboStartTime->count(), 23);
        QCOMPARE(c.tab->cboStartTime->itemText(0), QStringLiteral("1:00:00 AM"));
        QCOMPARE(c.tab->cboStartTime->itemText(22), QStringLiteral("11:00:00 PM"));

        // A second load of another patient empties the request boxes and reads again.
        c.tab->txtSurgeon[1]->setText("SOMEONE");
        // Room OR3 is deleted, so a shorter room list proves the second load read the rooms again.
        f.db().execute("DELETE FROM SCHEDULE..tbORRooms WHERE RoomID = 'OR3'");
        // Loading a different patient runs the schedule load again, with no tab click needed.
        c.chart->OpenPatient("000101", "2026-001201");
        QVERIFY(chart_testing::waitLoaded(*c.chart));
        QCOMPARE(c.tab->Schedule1->rooms(), (QStringList{"OR 1", "OR 2"}));
        QCOMPARE(c.tab->txtSurgeon[1]->text(), QString());
    }

    void emptyTablesLeaveRoomsEmptyAndTheLayoutAsItWas()
    {
        Fixture f;
        ScheduleChart c(f);
        f.db().execute("DELETE FROM SCHEDULE..tbORRooms");
        f.db().execute("DELETE FROM SCHEDULE..tbORApplication");
        // The day length is set to 480 first, so seeing 480 afterwards shows that an empty load
        // leaves the layout as it was.
        c.tab->Schedule1->setDayLength(480);
        // Called directly with both tables emptied: the room list comes out empty and no error is
        // raised.
        c.tab->LoadORRooms();
        QVERIFY(c.tab->Schedule1->rooms().isEmpty());
        QCOMPARE(c.tab->Schedule1->dayLength(), 480);
        QCOMPARE(c.tab->Schedule1->dayStartTime(), QTime(7, 0));
    }

    void aFailingScheduleReadDoesNotStopThePatientLoad()
    {
        // The same patient loaded with and without a failing room list: the header and the
        // cash-basis buttons come out the same, and the failure is logged.
        Fixture normal;
        // A baseline chart of the same patient in its own fixture, with no failure injected.
        ScheduleChart expected(normal, "000103", "2026-001203");
        Fixture f;
        // The error-log count before the load; one more row is expected afterwards.
        const int logged = f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseErrLog").toInt();
        f.db().registerProcedure("SCHEDULE..sp_List_ORRooms", [](db::Database &, const db::Params &) -> db::RowSet {
            throw db::DbError("SCHEDULE is offline");
        });
        ScheduleChart c(f, "000103", "2026-001203");
        // The user sees no message. The failure shows only as one new row in the error log.
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(c.chart->txtPatient->text(), expected.chart->txtPatient->text());
        QVERIFY(!c.chart->txtPatient->text().trimmed().isEmpty());
        // The other chart controls must come out exactly as the baseline has them.
        QCOMPARE(c.chart->cmdNextPatient[9]->isVisibleTo(c.chart), expected.chart->cmdNextPatient[9]->isVisibleTo(expected.chart));
        QCOMPARE(c.chart->lstListLaboratory->isEnabled(), expected.chart->lstListLaboratory->isEnabled());
        QCOMPARE(c.chart->lstListOthers->isEnabled(), expected.chart->lstListOthers->isEnabled());
        QVERIFY(c.chart->tabSSTab1->isEnabled());
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseErrLog").toInt(), logged + 1);
    }

    // Each row is measured against the server month, December 2026, with the server day 12/14.
    void calendarStaysInTheServerMonth_data()
    {
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("appointments");
        QTest::newRow("last month") << QDate(2026, 11, 30) << "Can't view last month's schedule!" << 3;
        // A date in an earlier year with a later month number still counts as last month, so the
        // check goes by the whole date and not just the month number.
        QTest::newRow("last year, later month") << QDate(2025, 12, 31) << "Can't view last month's schedule!" << 3;
        QTest::newRow("next month") << QDate(2027, 1, 4) << "Can't view next month's schedule!" << 3;
        // A day inside the month is accepted, and the schedule then shows that day's single
        // appointment.
        QTest::newRow("tomorrow") << QDate(2026, 12, 15) << "" << 1;
    }
    void calendarStaysInTheServerMonth()
    {
        QFETCH(QDate, clicked);
        QFETCH(QString, message);
        QFETCH(int, appointments);
        Fixture f;
        ScheduleChart c(f);
        // The handler is called directly instead of through a click.
        c.tab->MonthView1_DateClick(clicked);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(c.chart->MonthView1->selectedDate(), clicked);
        } else {
            QCOMPARE(f.ui.texts(), QStringList{message});
            QCOMPARE(f.ui.last().icon, ui::Icon::None);
            // A refused date snaps the calendar back to the server day, and today's three
            // appointments stay on the schedule.
            QCOMPARE(c.chart->MonthView1->selectedDate(), QDate(2026, 12, 14));
        }
        QCOMPARE(int(c.tab->Schedule1->appointments().size()), appointments);
    }

    // Keys typed into the month view choose no date: a day is chosen by a click.
    void theMonthViewTakesNoTypedDate()
    {
        Fixture f;
        ScheduleChart c(f);
        // The schedule tab is shown and the window activated, so the calendar is on screen and can
        // take keyboard focus.
        c.chart->tabSSTab1->setTabVisible(7, true);
        c.chart->tabSSTab1->setCurrentIndex(7);
        c.chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.chart));
        QCalendarWidget *month = c.chart->MonthView1;
        // The calendar's day grid is its item-view child, found by type. Clicking the current
        // cell, today, gives the grid focus.
        auto *days = month->findChild<QAbstractItemView *>();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
        QCOMPARE(month->selectedDate(), QDate(2026, 12, 14));
        // The keys go to whatever widget holds focus after the click.
        QTest::keyClicks(QApplication::focusWidget(), "01/20/2027");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(month->selectedDate(), QDate(2026, 12, 14));
        QVERIFY(f.ui.messages.isEmpty());
    }

    void anAppointmentShowsItsDetails()
    {
        Fixture f;
        ScheduleChart c(f);
        c.chart->tabSSTab1->setTabVisible(7, true);
        c.chart->tabSSTab1->setCurrentIndex(7);
        // Selecting the second appointment, the one in OR 2, opens the details panel.
        c.tab->Schedule1->setCurrentAppointment(1);
        QVERIFY(c.tab->pictSchedule->isVisible());
        QCOMPARE(c.tab->txtScheduleRoom2->text(), QStringLiteral("OR 2"));
        // The details show the 9:00 AM start, the 120-minute length and the day, along with the
        // procedure text.
        QCOMPARE(c.tab->txtDuration[2]->text(), QStringLiteral("9:00:00 AM"));
        QCOMPARE(c.tab->txtDuration[3]->text(), QStringLiteral("120"));
        QCOMPARE(c.tab->txtDuration[5]->text(), QStringLiteral("12/14/2026"));
        QVERIFY(c.tab->txtDuration4->toPlainText().contains("CORONARY ANGIOPLASTY"));
        // This button closes the details panel.
        QTest::mouseClick(c.tab->cmdSaveSchedule[2], Qt::LeftButton);
        QVERIFY(!c.tab->pictSchedule->isVisible());
    }

    void procedureAndDoctorLookups()
    {
        Fixture f;
        ScheduleChart c(f);
        // The list dialog is answered by picking OR102, as a user choosing from the search results
        // would.
        f.ui.onDialog("frmCodeSearchList", [](QDialog &d) {
            QVERIFY(static_cast<Dernival::frmCodeSearchList &>(d).pickCode("OR102"));
        });
        c.tab->txtOperation[1]->setText("pace");
        // Return on the procedure name runs the search with the section set to OR, then fills both
        // the code box and the full name box.
        QTest::keyClick(c.tab->txtOperation[1], Qt::Key_Return);
        QCOMPARE(f.app->CodeSearch->OtherSectionID, QStringLiteral("OR"));
        QCOMPARE(c.tab->txtOperation[0]->text(), QStringLiteral("OR102"));
        QCOMPARE(c.tab->txtOperation[1]->text(), QStringLiteral("PERMANENT PACEMAKER INSERTION"));

        // A doctor's exact code answers at once; typed letters go in upper-cased.
        c.tab->txtSurgeon[1]->clear();
        QTest::keyClicks(c.tab->txtSurgeon[1], "1001");
        QTest::keyClick(c.tab->txtSurgeon[1], Qt::Key_Return);
        QCOMPARE(c.tab->txtSurgeon[0]->text(), QStringLiteral("1001"));
        const QString name = c.tab->txtSurgeon[1]->text();
        // Only the " ," separator of the returned name is checked.
        QVERIFY(name.contains(" ,"));
        c.tab->txtAnesthesiologist[1]->clear();
        QTest::keyClicks(c.tab->txtAnesthesiologist[1], "ab");
        // Typed lower-case letters are stored upper-cased in the box.
        QCOMPARE(c.tab->txtAnesthesiologist[1]->text(), QStringLiteral("AB"));
    }

    // Either a procedure code or a surgeon code is enough to save. A start on today's date must be
    // strictly after the server clock, and a start time that cannot be read is refused with the
    // same "late" message.
    void saveChecksTheRequest_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("surgeon");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<int>("day"); // days after today
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        const QString ok = "Schedule Data Successfully Saved!", late = "Invalid Time of Operation";
        QTest::newRow("no codes") << "" << "" << QTime(10, 0) << 1 << "9:00:00 AM" << "Can't Save Incomplete Data!" << false;
        QTest::newRow("procedure only") << "OR001" << "" << QTime(10, 0) << 1 << "9:00:00 AM" << ok << true;
        QTest::newRow("surgeon only") << "" << "1001" << QTime(10, 0) << 1 << "9:00:00 AM" << ok << true;
        QTest::newRow("this hour, passed") << "OR001" << "1001" << QTime(10, 30) << 0 << "10:00:00 AM" << late << false;
        // A start equal to the server clock is refused as late, so the start must be strictly
        // later than now.
        QTest::newRow("now exactly") << "OR001" << "1001" << QTime(10, 0) << 0 << "10:00:00 AM" << late << false;
        QTest::newRow("later today") << "OR001" << "1001" << QTime(10, 0) << 0 << "11:00:00 AM" << ok << true;
        QTest::newRow("not a time") << "OR001" << "1001" << QTime(10, 0) << 1 << "noon" << late << false;
    }
    void saveChecksTheRequest()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, surgeon);
        QFETCH(QTime, clock);
        QFETCH(int, day);
        QFETCH(QString, start);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        Fixture f;
        ScheduleChart c(f);
        // The clock is set after the chart has loaded with the default time, so only the Save
        // reads this value.
        f.now = QDateTime(QDate(2026, 12, 14), clock);
        const int before = requests(f);
        c.tab->txtOperation[0]->setText(procedure);
        c.tab->txtSurgeon[0]->setText(surgeon);
        // `day` is counted from 12/14: 0 means today and 1 means tomorrow.
        c.tab->dtpSchedule0->setDate(QDate(2026, 12, 14).addDays(day));
        c.tab->cboStartTime->setCurrentText(start);
        c.tab->txtScheduleRemarks->setPlainText("NPO after midnight");
        QTest::mouseClick(c.tab->cmdSaveSchedule[0], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{message});
        // Only the late-time refusal is checked for its Critical icon and title.
        if (message == "Invalid Time of Operation") {
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        }
        QCOMPARE(requests(f), before + (saved ? 1 : 0));
        QCOMPARE(f.app->ServerDate.isValid(), true);
        if (saved) {
            // A successful save clears the procedure code and the remarks.
            QCOMPARE(c.tab->txtOperation[0]->text(), QString());
            QCOMPARE(c.tab->txtScheduleRemarks->toPlainText(), QString());
        }
    }

    void aSavedRequestSendsElevenValues()
    {
        Fixture f;
        ScheduleChart c(f);
        db::Params sent;
        // The save procedure is replaced by one that records the arguments it receives.
        f.db().registerProcedure("SCHEDULE..sp_Save_RequestORSchedule", [&](db::Database &, const db::Params &p) {
            sent = p;
            return db::RowSet();
        });
        c.tab->txtOperation[0]->setText("OR001");
        c.tab->txtOperation[1]->setText("CORONARY ANGIOPLASTY");
        c.tab->txtSurgeon[0]->setText("1001");
        c.tab->txtSurgeon[1]->setText("REYES ,JOSE");
        c.tab->dtpSchedule0->setDate(QDate(2026, 12, 16));
        c.tab->cboStartTime->setCurrentText("1:00:00 PM");
        c.tab->txtScheduleRemarks->setPlainText("Patient's own remark");
        QTest::mouseClick(c.tab->cmdSaveSchedule[0], Qt::LeftButton);
        QCOMPARE(sent.size(), 11);
        // Arguments 0 and 2 carry the same date and time, written as M/d/yyyy h:mm:ss AP.
        QCOMPARE(sent.value(0).toString(), QStringLiteral("12/16/2026 1:00:00 PM"));
        QCOMPARE(sent.value(2).toString(), sent.value(0).toString());
        // Argument 1 joins the patient's name, procedure name and surgeon name; the
        // anesthesiologist part is empty because no name was given.
        QCOMPARE(sent.value(1).toString(), "Patient Name :" + c.chart->txtPatient->text() +
                                               " Procedure :CORONARY ANGIOPLASTY Surgeon:REYES ,JOSE Anesthesiologist : ");
        QCOMPARE(sent.value(3).toString(), QStringLiteral("2026-001204"));
        QCOMPARE(sent.value(4).toString(), QStringLiteral("ADMIN"));
        QCOMPARE(sent.value(5).toString(), QStringLiteral("OR001"));
        QCOMPARE(sent.value(6).toString(), QStringLiteral("1001"));
        QCOMPARE(sent.value(7).toString(), QString());
        QCOMPARE(sent.value(8).toString(), QStringLiteral("000104"));
        QCOMPARE(sent.value(9).toString(), QStringLiteral("KV"));
        // The remark is sent with its apostrophe exactly as typed.
        QCOMPARE(sent.value(10).toString(), QStringLiteral("Patient's own remark"));
    }

    // A failing database in the tab's Save or date click is told with the failure text; the chart
    // stays up (a Save keeps what was typed), the database is left free, and the next click is
    // handled too.
    void aDatabaseFailureIsToldAndTheChartLivesOn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Save") << "save";
        QTest::newRow("date click") << "date";
    }
    void aDatabaseFailureIsToldAndTheChartLivesOn()
    {
        QFETCH(QString, action);
        Fixture f;
        ScheduleChart c(f);
        c.tab->txtOperation[0]->setText("OR001");
        c.tab->txtSurgeon[0]->setText("1001");
        c.tab->dtpSchedule0->setDate(QDate(2026, 12, 15));
        c.tab->txtScheduleRemarks->setPlainText("NPO after midnight");
        // With the table dropped, both Save and the date click reach the database and fail.
        f.db().execute("DROP TABLE SCHEDULE..tbORSchedule");
        const auto act = [&] {
            if (action == "save")
                QTest::mouseClick(c.tab->cmdSaveSchedule[0], Qt::LeftButton);
            else
                emit c.chart->MonthView1->clicked(QDate(2026, 12, 15));
        };
        // The action is run twice, to show that the second attempt is still handled after the
        // first failure.
        for (int click = 1; click <= 2; ++click) {
            f.ui.clear();
            act();
            QCOMPARE(f.ui.messages.size(), 1);
            const QString text = f.ui.last().text;
            // The database's own one-line message, which names the missing table (no statement
            // text), then the IT notice.
            const QString message = text.section("\n\n", 0, 0);
            QVERIFY2(message.contains("tbORSchedule", Qt::CaseInsensitive) && !message.contains('\n') &&
                         text == message + "\n\nPlease notify the IT department.",
                     qPrintable(text));
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
            QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        }
        // The QPointer is still non-null, so the failure did not close the chart.
        QVERIFY(c.chart);
        if (action == "save") {
            QCOMPARE(c.tab->txtOperation[0]->text(), QStringLiteral("OR001"));
            QCOMPARE(c.tab->txtScheduleRemarks->toPlainText(), QStringLiteral("NPO after midnight"));
        }
        // A second connection can still write, so the failed action left no lock or open
        // transaction behind.
        auto other = db::Database::open(f.dbPath(), false);
        QCOMPARE(other->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('next')"), 1);
    }

    void theStoredRequestKeepsItsValues()
    {
        Fixture f;
        ScheduleChart c(f);
        // Only the procedure code is typed; the stored name is expected to be the one that goes
        // with OR103.
        c.tab->txtOperation[0]->setText("OR103");
        c.tab->txtSurgeon[0]->setText("1001");
        c.tab->dtpSchedule0->setDate(QDate(2026, 12, 17));
        c.tab->cboStartTime->setCurrentText("2:00:00 PM");
        // Apostrophes in the remarks are kept unchanged in the stored row.
        c.tab->txtScheduleRemarks->setPlainText("O'Neil's consent");
        QTest::mouseClick(c.tab->cmdSaveSchedule[0], Qt::LeftButton);
        db::RowSet rs = f.db().query("SELECT * FROM SCHEDULE..tbORSchedule WHERE Status = 'P' ORDER BY ScheduleID DESC LIMIT 1");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("ScheduleDate"), QStringLiteral("2026-12-17 14:00:00"));
        QCOMPARE(rs.text("IdNum"), QStringLiteral("2026-001204"));
        QCOMPARE(rs.text("ProcedureName"), QStringLiteral("CORONARY ARTERY BYPASS GRAFT"));
        QCOMPARE(rs.text("SurgeonCode"), QStringLiteral("1001"));
        QCOMPARE(rs.text("Remarks"), QStringLiteral("O'Neil's consent"));
        QCOMPARE(rs.text("DepartmentCode"), QStringLiteral("KV"));
    }
};

// Creates the application and runs every private slot of the test class in order.
QTEST_MAIN(TestORScheduleTab)
#include "tst_or_schedule_tab.moc"
