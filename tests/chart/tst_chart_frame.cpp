// The chart window itself: its load and tabs, the tab switch under rights, the keys, the
// statement of account and "&Back to Patient List".

#include "chart/ChartTestSupport.h"
#include "shell/ChildWindows.h"
#include "components/Calvento/clsPatientSearch.h"
#include "shell/MainWindowHooks.h"
#include "support/WorkArea.h"
#include "ui/CheckList.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTextDocument>

#include "ui/Fit.h"
#include "ui/FlexGrid.h"

using namespace testing_support;
using chart_testing::openChart;
using chart_testing::waitLoaded;

namespace {

// Replaces ADMIN's rights string. Values are pipe-separated numbers, as in "|1|10". Each caller
// sets it before openChart.
void setAdminRights(Fixture &f, const QString &rights)
{
    f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'ADMIN'", {rights});
}

} // namespace

class TestChartFrame : public QObject {
    Q_OBJECT
private slots:

    // A chart built with no patient: eight tabs, only 0, 1, 2 and 6 visible, the tabs disabled,
    // and the header blank.
    void tabsStayDisabledUntilThePatientIsLoaded()
    {
        Fixture f;
        auto *chart = new chart::frmFinal(*f.app);
        QVERIFY(!chart->tabSSTab1->isEnabled());
        QCOMPARE(chart->tabSSTab1->count(), 8);
        for (int i : {3, 4, 5, 7})
            QVERIFY(!chart->tabSSTab1->isTabVisible(i));
        for (int i : {0, 1, 2, 6})
            QVERIFY(chart->tabSSTab1->isTabVisible(i));
        // On the second tab widget, pages 5 to 8 start hidden.
        for (int i : {5, 6, 7, 8})
            QVERIFY(!chart->tabSSTab2->isTabVisible(i));
        QCOMPARE(chart->tabSSTab1->tabText(2), QString("&View  Results"));
        QCOMPARE(chart->Timer1->interval(), 1);
        QCOMPARE(chart->txtPatient->text(), QString(" "));
        QCOMPARE(chart->txtAdiet->text(), QString());

        // OpenPatient returns before the load runs, so the tabs are still disabled and the header
        // still blank on the next lines.
        chart->OpenPatient("000101", "2026-001201");
        QVERIFY(!chart->tabSSTab1->isEnabled());
        QCOMPARE(chart->txtPatient->text(), QString(" ")); // the opener's event is not over yet
        bool enabledWhileLoading = true;
        // The hook is set after OpenPatient but before the wait, so the pending load still calls
        // it. It records whether the tabs were enabled at that point and checks that the meter was
        // visible.
        chart->RequestStatusLoader = [&](chart::frmFinal &c) {
            enabledWhileLoading = c.tabSSTab1->isEnabled();
            QVERIFY(c.pctMeter->isVisibleTo(&c));
        };
        QVERIFY(waitLoaded(*chart));
        // The tabs were disabled while the loader ran. They are enabled and the meter hidden once
        // the load ends.
        QVERIFY(!enabledWhileLoading);
        QVERIFY(chart->tabSSTab1->isEnabled());
        QVERIFY(!chart->pctMeter->isVisibleTo(chart));
        QCOMPARE(chart->tabSSTab1->currentIndex(), 0);
        QCOMPARE(chart->txtPatient->text(), QString("AQUINO ,BENIGNO SIMEON"));
        // The load must leave ReloadNeuroResults set.
        QVERIFY(f.app->ReloadNeuroResults);
        delete chart;
    }

    // The header's boxes show their values from the first letter; one too long for its box
    // carries the whole value as its tool tip.
    void headerShowsValuesFromTheirStart_data()
    {
        // Two rows: one patient whose name fits its box, and one whose name the UPDATE below makes
        // too long.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::newRow("a name that fits") << "000101" << "2026-001201";
        QTest::newRow("a long name") << "000230" << "3029B";
    }
    void headerShowsValuesFromTheirStart()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        Fixture f;
        // Lengthens the names of patient 000230 only. The first row's patient is untouched.
        f.db().execute("UPDATE PATIENT_DATA..tbMaster SET LastName = 'ALTAZAR-BALTAZAR', MiddleName = 'PASCUAL' "
                       "WHERE HospNum = '000230'");
        auto chart = openChart(f, hospNum, idNum);
        // Shown so the boxes have real widths when showsWhole measures them.
        chart->show();
        for (QLineEdit *box : chart->fraHeader->findChildren<QLineEdit *>()) {
            // Blank boxes have nothing to scroll or to show as a tip, so they are skipped.
            if (box->text().trimmed().isEmpty())
                continue;
            QCOMPARE(box->cursorPosition(), 0);
            // A value that fits has no tool tip. One that does not fit carries its trimmed text.
            QCOMPARE(box->toolTip(), ui::showsWhole(box) ? QString() : box->text().trimmed());
        }
        // Only the first row's name fits the patient box.
        QCOMPARE(ui::showsWhole(chart->txtPatient), hospNum == "000101");
        QVERIFY(chart->txtPatient->text().startsWith(hospNum == "000101" ? "AQUINO" : "ALTAZAR-BALTAZAR"));
        delete chart;
    }

    // In the work area the chart is a maximised child with its caption bar and no control box,
    // so restored it still shows its frame; the statement of account (F11) closes back to it.
    void chartFrameAndTheStatementsWayBack()
    {
        Fixture f;
        // The work area is 1200 by 800.
        WorkArea work(*f.app, {1200, 800});
        QMdiArea *area = work.area;
        QVERIFY(work.show());
        auto *worklist = new QWidget;
        // A child is opened before the chart, so the check below shows the chart becoming the
        // active sub-window over another one.
        shell::ShowChild(*f.app, worklist); // opened before the chart
        auto chart = openChart(f, "000101", "2026-001201");
        auto *sub = qobject_cast<QMdiSubWindow *>(chart->parentWidget());
        QVERIFY(sub && sub->isMaximized());
        QCOMPARE(area->activeSubWindow(), sub);
        // The chart keeps a framed caption bar, with no close, minimise or maximise buttons.
        QVERIFY(!(sub->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(sub->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

        // F11 opens the statement as its own sub-window, which becomes the active one.
        QTest::keyClick(chart->txtId, Qt::Key_F11);
        QMdiSubWindow *statement = area->activeSubWindow();
        QVERIFY(statement && statement != sub);
        QCOMPARE(statement->widget()->windowTitle(), QString("Statement Of Accounts"));
        statement->close();
        // QTRY retries until the active sub-window returns to the chart after the close, since
        // that may take further events.
        QTRY_COMPARE(area->activeSubWindow(), sub);

        sub->showNormal();
        // Once restored, the chart sits below its caption bar, so its top is greater than zero.
        QVERIFY(chart->geometry().top() > 0); // under its caption bar
    }

    void statusBarAndActionColumn()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        QStringList panels;
        // Panel texts are collected in findChildren order, and the comparison is to an exact list,
        // so that order counts.
        for (QLabel *l : chart->StatusBar1->findChildren<QLabel *>())
            panels << l->text();
        QCOMPARE(panels, (QStringList{"Shortcut Keys", "F6 - Pharmacy Request", "F7 - CSR Request", "F10 - ICD 10",
                                      "F11 - Statement of Account"}));
        QCOMPARE(chart->cmdExit->text(), QString("&Back to Patient List"));
        // Slot 8 is never set. Of slots 0 to 7, only 1, 2, 5 and 7 are visible.
        QVERIFY(chart->cmdNextPatient[8] == nullptr);
        for (int i : {1, 2, 5, 7})
            QVERIFY(chart->cmdNextPatient[i]->isVisibleTo(chart));
        for (int i : {0, 3, 4, 6})
            QVERIFY(!chart->cmdNextPatient[i]->isVisibleTo(chart));
        delete chart;
    }

    void resultsTabNeedsRight10_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("landsOn");
        QTest::addColumn<QString>("message");
        // With right 10 the switch to tab 2 holds. Without it the chart stays on tab 0 and shows
        // the message.
        QTest::newRow("with right 10") << "|1|10" << 2 << "";
        QTest::newRow("without right 10") << "|1|2|11" << 0 << "Sorry, you don't have access right to View Results!";
    }
    void resultsTabNeedsRight10()
    {
        QFETCH(QString, rights);
        QFETCH(int, landsOn);
        QFETCH(QString, message);
        Fixture f;
        setAdminRights(f, rights);
        auto chart = openChart(f, "000101", "2026-001201");
        int xrayLoads = 0;
        // Replaces the x-ray loader with a counter, so the test sees how often the results tab
        // loads.
        chart->Get_XrayResults = [&](chart::frmFinal &) { ++xrayLoads; };
        chart->tabSSTab1->setCurrentIndex(2);
        QCOMPARE(chart->tabSSTab1->currentIndex(), landsOn);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(xrayLoads, 1);
            // Loaded once per opening.
            chart->tabSSTab1->setCurrentIndex(0);
            chart->tabSSTab1->setCurrentIndex(2);
            QCOMPARE(xrayLoads, 1);
            chart->OpenPatient("000102", "2026-001202");
            QVERIFY(waitLoaded(*chart));
            chart->tabSSTab1->setCurrentIndex(2);
            QCOMPARE(xrayLoads, 2);
        } else {
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.last().text, message);
            QCOMPARE(f.ui.last().title, QString("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
            // A refused switch never calls the loader.
            QCOMPARE(xrayLoads, 0);
        }
        delete chart;
    }

    void clinicalSummaryLoadsOncePerOpening()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        int loads = 0;
        chart->Get_ClinicalSummary = [&](chart::frmFinal &) { ++loads; };
        // Visiting tab 6 twice within one opening calls the summary loader only once.
        chart->tabSSTab1->setCurrentIndex(6);
        chart->tabSSTab1->setCurrentIndex(0);
        chart->tabSSTab1->setCurrentIndex(6);
        QCOMPARE(loads, 1);
        delete chart;
    }

    void keysNeedTheirRights_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // F11's refusal uses the title "Message", while F6 and F7 use "Notification".
        QTest::newRow("F6") << int(Qt::Key_F6) << "Sorry, you don't have access right to Request Medicines!"
                            << "Notification";
        QTest::newRow("F7") << int(Qt::Key_F7)
                            << "Sorry, you don't have access right to request from Central Supplies!" << "Notification";
        QTest::newRow("F11") << int(Qt::Key_F11) << "Sorry you don't have access right to View Statement Of Account!"
                             << "Message";
    }
    void keysNeedTheirRights()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Fixture f;
        // "|2|10" lacks the rights these three keys need, though it keeps right 10 for results.
        setAdminRights(f, "|2|10");
        auto chart = openChart(f, "000101", "2026-001201");
        int launched = 0;
        // Counters stand in for the F6 and F7 launchers. F11's refusal is checked by CurrentReport
        // staying unset.
        chart->RequestPharmacyCharges = [&](chart::frmFinal &) { ++launched; };
        chart->RequestCentralSupply = [&](chart::frmFinal &) { ++launched; };
        QTest::keyClick(chart->txtId, Qt::Key(key));
        QCOMPARE(launched, 0);
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, message);
        QCOMPARE(f.ui.last().title, title);
        QVERIFY(!f.app->CurrentReport);
        delete chart;
    }

    // With the fixture's own rights, each key is sent to a different child, so the keys act from
    // any focused widget.
    void keysWithRightsLaunch()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        QStringList launched;
        chart->RequestPharmacyCharges = [&](chart::frmFinal &) { launched << "PH"; };
        chart->RequestCentralSupply = [&](chart::frmFinal &) { launched << "CS"; };
        chart->ValidateICDCode = [&](chart::frmFinal &) { launched << "ICD"; };
        QTest::keyClick(chart->lstListLaboratory, Qt::Key_F6);
        QTest::keyClick(chart->mshflexOrders, Qt::Key_F7);
        QTest::keyClick(chart->cmdExit, Qt::Key_F10);
        // The launch order must match the order the keys were pressed.
        QCOMPARE(launched, (QStringList{"PH", "CS", "ICD"}));
        QVERIFY(f.ui.messages.isEmpty());
        delete chart;
    }

    void f5ReloadsThePatient()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        // The diet is changed only after opening, so the new diet name appears only if F5 really
        // reloads.
        f.db().execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'D05' WHERE IDNum = '2026-001201'");
        QTest::keyClick(chart->txtPatient, Qt::Key_F5);
        // Right after F5 the chart is either loading or has its tabs disabled.
        QVERIFY(!chart->tabSSTab1->isEnabled() || chart->isLoading());
        QVERIFY(waitLoaded(*chart));
        QCOMPARE(chart->txtAdiet->text(), QString("CLEAR LIQUIDS"));
        delete chart;
    }

    void apostropheIsDropped()
    {
        Fixture f;
        auto chart = openChart(f, "000109", "2873B");
        chart->txtChiefComplaints->clear();
        // Apostrophes are dropped as each key is typed, and the other letters are kept.
        QTest::keyClicks(chart->txtChiefComplaints, "O'BRIEN'S");
        QCOMPARE(chart->txtChiefComplaints->text(), QString("OBRIENS"));
        delete chart;
    }

    void statementOfAccount_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("time");
        // An own account, a company account, and an out-patient visit. The time column expects a
        // different text in each row.
        QTest::newRow("own account") << "000101" << "2026-001201" << "000101" << "PERSONAL" << "12/08/2026"
                                     << "09:15:00 AM";
        QTest::newRow("company account") << "000102" << "2026-001202" << "C001" << "PHILAM LIFE HEALTHCARE"
                                         << "12/09/2026" << "02:40:00 PM";
        QTest::newRow("out-patient: its own master") << "000108" << "2872B" << "C001"
                                                     << "PHILAM LIFE HEALTHCARE" << "12/14/2026" << "12:00:00 AM";
    }
    void statementOfAccount()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, account);
        QFETCH(QString, company);
        QFETCH(QString, admitted);
        QFETCH(QString, time);
        Fixture f;
        // Two bill lines are added to this admission before opening, so the rendered statement
        // shows their amount and doctor.
        f.db().execute("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                       "Refnum, Amount, DoctorName) VALUES (?, '2026-12-09 10:00:00', 'KV', 'D', 'KV001', 1, "
                       "'KV-0000123', 45000, ''), (?, '2026-12-09 10:00:00', 'PF', 'D', '1001', 1, 'PF-1', 15000, "
                       "'REYES, ANTONIO CRUZ')",
                       {idNum, idNum});
        auto chart = openChart(f, hospNum, idNum);
        // Another window loaded another master since.
        f.app->PatientSearch->LoadPatient("000110");
        QTest::keyClick(chart->txtId, Qt::Key_F11);
        // On failure, the messages shown are printed.
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        QVERIFY(f.app->CurrentReport);
        auto &report = *f.app->CurrentReport;
        // Report parameters are listed by index. Index 3 and index 15 are only checked loosely
        // below.
        const QStringList expected = {idNum, f.app->HospitalAddress, chart->txtPatient->text(), QString(), account,
                                      company, hospNum, admitted, QString(), chart->txtRoom->text(), f.app->RoomRate,
                                      time, QString(), QString(), QString(), "SANTOS, MARIA REYES",
                                      chart->txtDoctor2->text()};
        for (int i = 0; i < expected.size(); ++i) {
            if (i == 3 || i == 15)
                continue; // address and user checked below
            QVERIFY2(report.parameterValue(i).has_value(), qPrintable(QString::number(i)));
            QCOMPARE(report.parameterValue(i)->toString(), expected[i]);
        }
        QVERIFY(!report.parameterValue(3)->toString().isEmpty());
        QVERIFY(report.parameterValue(15)->toString().contains("SANTOS"));
        // Both subreports are keyed by the admission number.
        QCOMPARE(report.subreport("HospitalBill").parameterValue(0)->toString(), idNum);
        QCOMPARE(report.subreport("MedicalFee").parameterValue(0)->toString(), idNum);
        const QString text = report.render(f.db(), f.now).toPlainText();
        QVERIFY(text.contains("STATEMENT OF ACCOUNT"));
        QVERIFY(text.contains("45,000.00"));
        QVERIFY(text.contains("REYES, ANTONIO CRUZ"));
        // The statement is also shown as a top-level window with its title.
        const QList<QWidget *> tops = QApplication::topLevelWidgets();
        QVERIFY(std::any_of(tops.begin(), tops.end(),
                            [](QWidget *w) { return w->windowTitle() == "Statement Of Accounts"; }));
        delete chart;
    }

    void backToPatientList_data()
    {
        // basketRow puts an unsent row in the basket, which brings up the send question.
        // sendAnswer picks its button, and exitAnswer answers "Do you want to exit?".
        QTest::addColumn<bool>("basketRow");
        QTest::addColumn<bool>("sendAnswer");
        QTest::addColumn<bool>("exitAnswer");
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("closed");
        QTest::newRow("empty basket, exit") << false << false << true << 0 << true;
        QTest::newRow("empty basket, stay") << false << false << false << 0 << false;
        QTest::newRow("unsent rows, send, exit") << true << true << true << 1 << true;
        QTest::newRow("unsent rows, no send, stay") << true << false << false << 0 << false;
    }
    void backToPatientList()
    {
        QFETCH(bool, basketRow);
        QFETCH(bool, sendAnswer);
        QFETCH(bool, exitAnswer);
        QFETCH(int, sends);
        QFETCH(bool, closed);
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        // One code in row 1 is enough to make the basket count as unsent.
        if (basketRow)
            chart->mshflexOrders->setTextMatrix(1, 1, "L001");
        int sent = 0, back = 0, checkLists = 0;
        // Counts sends and checks that the send runs on tab 0.
        chart->cmdSave_Click = [&](chart::frmFinal &c) {
            ++sent;
            QCOMPARE(c.tabSSTab1->currentIndex(), 0);
        };
        // Counts the shell's return to the patient list, which happens only when the chart closes.
        f.app->hooks().set(shell::hooks::BackToPatientList, [&] { ++back; });
        chart->UnloadCheckLists = [&](chart::frmFinal &) { ++checkLists; };
        f.ui.onDialog("frmMessage", [sendAnswer](QDialog &d) {
            // cmdOption(0) sends and cmdOption(1) does not.
            d.findChild<QPushButton *>(sendAnswer ? "cmdOption(0)" : "cmdOption(1)")->click();
        });
        f.ui.answer(exitAnswer ? ui::Answer::Yes : ui::Answer::No);
        // cmdExit_Click returns whether the chart closed.
        QCOMPARE(chart->cmdExit_Click(), closed);
        QCOMPARE(f.ui.dialogsShown.size(), basketRow ? 1 : 0);
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, QString("Do you want to exit?"));
        QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(sent, sends);
        QCOMPARE(back, closed ? 1 : 0);
        QCOMPARE(checkLists, closed ? 1 : 0);
        // Runs the pending deleteLater, so a closed chart nulls the QPointer. Deleting a null
        // QPointer below then does nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(chart.isNull(), closed);
        delete chart;
    }
};

QTEST_MAIN(TestChartFrame)
#include "tst_chart_frame.moc"
