// The date boxes of the chart's windows: a date typed whole, after Tab or a click into any part of
// the box, is the date stored; one the box cannot take is refused by the box's name before
// anything is asked or stored, and the box keeps it as typed.
#include "chart/DischargeTestSupport.h"
#include "chart/discharge/frmDischargeMenu.h"
#include "chart/discharge/frmHBPS.h"
#include "chart/frame/ORScheduleTab.h"
#include "chart/notes/NursesNotesTab.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "support/DateRoads.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;

namespace {

// One window of the chart, opened on its patient, with what its save stores of the date.
struct DateWindow {
    // QPointer turns null when the chart object is destroyed, so the destructor can tell a chart
    // that is already gone from one it must still delete.
    QPointer<chart::frmFinal> chart;
    // Owns the dialog under test in the discharge and order cases. It stays empty for schedule and
    // notes, where the chart itself is the window.
    std::unique_ptr<QDialog> dialog;
    // Not owned. It points into dialog when one was made, or else at the chart, and it is the
    // widget that is shown, activated and searched for the date box.
    QWidget *window = nullptr;
    // The button whose click asks the window to store the date. Each branch picks its own.
    QPushButton *save = nullptr;
    // Reads back what the save stored, as text. The test compares it with the expected stored
    // value, or with an empty QString when the date is refused.
    std::function<QString()> stored;

    // The name picks the set-up. Any name other than "schedule", "notes" or "discharge" falls to
    // the last branch, where the name also picks the column read back. The stored lambdas capture
    // f by reference, so the Fixture must outlive this object.
    DateWindow(Fixture &f, const QString &name)
    {
        if (name == "schedule") {
            // Only the schedule case installs a code search component on the app and points it at
            // the fixture's database, and it does so before the chart is opened.
            f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
            f.app->CodeSearch->Connection = &f.db();
            chart = chart_testing::openChart(f, "000104", "2026-001204");
            // The frame test shows tab 7 hidden on a new chart, so it is made visible before it is
            // selected.
            chart->tabSSTab1->setTabVisible(7, true);
            chart->tabSSTab1->setCurrentIndex(7);
            auto *tab = chart->findChild<chart::ORScheduleTab *>();
            // The look-ups' answers.
            tab->txtOperation[0]->setText("OR001");
            tab->txtSurgeon[0]->setText("1001");
            save = tab->cmdSaveSchedule[0];
            // Takes the newest pending row of this admission, by highest ScheduleID, so the row
            // this save made is read rather than an older one.
            stored = [&f] {
                return f.db().scalar("SELECT ScheduleDate FROM SCHEDULE..tbORSchedule WHERE Status = 'P' "
                                     "AND IdNum = '2026-001204' ORDER BY ScheduleID DESC LIMIT 1").toString();
            };
        } else if (name == "notes") {
            chart = chart_testing::openChart(f, "000104", "2026-001204");
            chart->tabSSTab1->setTabVisible(4, true);
            chart->tabSSTab1->setCurrentIndex(4);
            auto *tab = chart->findChild<chart::NursesNotesTab *>();
            // This typed text is also the key that stored uses to find the saved note.
            QTest::keyClicks(tab->txtNotesEntry, "GROIN SITE DRY");
            // The approval is answered ahead of the save, so the save can proceed.
            approveAs(f, "ADMIN", "corvane");
            save = tab->cmdSaveNotes[0];
            stored = [&f] {
                return f.db().scalar("SELECT Transdate FROM STATION..tbNurseNotes WHERE Notes = 'GROIN SITE DRY'")
                    .toString();
            };
        } else if (name == "discharge") {
            // Its one pending request processed: the patient may go.
            f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2026-001206'");
            f.app->PatientType = "I";
            chart = chart_testing::openChart(f, "000106", "2026-001206");
            // The menu gets the app and the opened chart. It is held by dialog and destroyed
            // before the chart.
            auto *d = new chart::frmDischargeMenu(*f.app, *chart, chart);
            d->SSTab1->setCurrentIndex(0);
            dialog.reset(d);
            save = d->cmdOptions[0];
            // Queues a Yes for the confirmation that the save asks, so the save goes on to store.
            f.ui.answer(ui::Answer::Yes);
            stored = [&f] {
                return f.db().scalar("SELECT DcrDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '2026-001206'").toString();
            };
        } else {
            f.app->PatientType = "I";
            chart = chart_testing::openChart(f, "000101", "2026-001201");
            auto *d = new chart::frmHBPS(*f.app, *chart, chart);
            dialog.reset(d);
            d->optWithOperation[0]->click();
            QTest::keyClicks(d->txtOperation, "PTCA"); // an operation keeps its date
            save = d->Command1[1];
            f.ui.answer(ui::Answer::Yes);
            discharge_testing::approve(f);
            // "order, bill" reads BillUpTo and "order, operation" reads OperationDate. Every other
            // name ("order, ordered" in the data) reads OrderedDate.
            const QString column = name == "order, bill" ? "BillUpTo" : name == "order, operation" ? "OperationDate"
                                                                                                  : "OrderedDate";
            // The column is captured by value because it is a local of the constructor.
            stored = [&f, column] {
                return f.db().scalar(QString("SELECT %1 FROM STATION..tbNurseDischargeNotice WHERE IDNum = "
                                             "'2026-001201' ORDER BY rowid DESC LIMIT 1").arg(column)).toString();
            };
        }
        window = dialog ? static_cast<QWidget *>(dialog.get()) : chart.data();
        window->show();
        window->activateWindow();
    }
    // The dialog is destroyed before the chart. The chart is deleted only while its QPointer is
    // still set, so a chart already destroyed is not deleted again.
    ~DateWindow()
    {
        dialog.reset();
        if (chart)
            delete chart.data();
    }
};

} // namespace

class TestChartDates : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any row, so every row types into the date boxes under the same setting.
    void initTestCase() { ui::typeWholeDates(); }

    // Each Row gives six test rows: three ways of reaching the box, each once with the accepted
    // date and once with the refused one. The six Rows give thirty-six.
    void typedDateIsStoredOrRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // none when refused
        QTest::addColumn<QString>("message"); // the refusal
        // taken is typed and stored is expected back. refused is typed and message is the only
        // message expected.
        struct Row { const char *window, *box, *taken, *stored, *refused, *message; };
        const Row rows[] = {
            {"schedule", "dtpSchedule(0)", "12/16/2026", "2026-12-16 10:00:00", "12/21/2026",
             "The date 12/21/2026 in Schedule Date is later than 12/20/2026."},
            {"notes", "dtpNotes(0)", "12/13/2026", "2026-12-13 10:00:00", "12/10/2026",
             "The date 12/10/2026 in Date is earlier than 12/11/2026."},
            {"discharge", "dtpDCR(0)", "12/13/2026", "2026-12-13 00:00:00", "12/15/2026",
             "Invalid Discharged Date. The date 12/15/2026 in Discharge Date is later than 12/14/2026."},
            // Leaving a picker of the order widens its range back to the admission day (12/08).
            {"order, bill", "dtpBill", "12/20/2026", "2026-12-20 00:00:00", "12/01/2026",
             "The date 12/01/2026 in Bill Up To is earlier than 12/08/2026."},
            {"order, operation", "dtpOperation", "12/12/2026", "2026-12-12 10:00:00", "02/30/2026",
             "02/30/2026 in Operation Date is not a valid date."},
            {"order, ordered", "dtpOrder", "12/10/2026", "2026-12-10 10:00:00", "12/15/2026",
             "The date 12/15/2026 in Ordered Date is later than 12/14/2026."},
        };
        for (const Row &r : rows)
            for (const char *road : {"Tab", "click day", "click year"}) {
                // An accepted row carries an empty message, and a refused row an empty stored
                // value. The test branches on the message.
                QTest::addRow("%s, %s", r.window, road) << r.window << r.box << road << r.taken << r.stored << "";
                QTest::addRow("%s, %s, refused", r.window, road) << r.window << r.box << road << r.refused << ""
                                                                 << r.message;
            }
    }
    void typedDateIsStoredOrRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        Fixture f;
        DateWindow w(f, window);
        QTest::qWait(20); // the chart's own activation once loaded
        // Activated again after the wait, so the window under test, not the chart behind it, has
        // focus when the keys are sent.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        // Drops messages from opening the window, so the refused case can demand exactly one
        // message.
        f.ui.clear();
        auto *picker = w.window->findChild<QDateEdit *>(box);
        QVERIFY(picker);
        // Moves focus into the date box by the row's road: Tab, a click on the day, or a click on
        // the year.
        QVERIFY(reachDateBox(picker, road));
        QTest::keyClicks(picker, typed);
        QTest::mouseClick(w.save, Qt::LeftButton);
        if (message.isEmpty()) {
            QCOMPARE(w.stored(), stored);
            return;
        }
        // In the refused case, exactly the refusal text is shown, no dialog is raised, and nothing
        // is stored.
        QCOMPARE(f.ui.texts(), QStringList{message});
        QVERIFY(f.ui.dialogsShown.isEmpty()); // no approval asked
        QCOMPARE(w.stored(), QString());
        // Focus is back in the box, and its line edit has the whole typed text selected.
        QCOMPARE(QApplication::focusWidget(), picker);
        QCOMPARE(picker->findChild<QLineEdit *>()->selectedText(), typed);
    }
};

QTEST_MAIN(TestChartDates)
#include "tst_chart_dates.moc"
