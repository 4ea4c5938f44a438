/*
 * Tests the main menu window shell::mdiCorvaneMenu over the fixture's signed-in program. Checks
 * cover the captions, visibility and enabled state of its menus and toolbar, and that each item
 * runs the hook registered for it. Other checks cover refusal messages when an access right is
 * removed, and reports reached through the frmReport date prompt that open as report viewers in
 * the MDI work area. Dialogs are answered by callbacks registered with the fixture's ui before an
 * action is triggered, since the prompt appears while the trigger runs. Report output is judged
 * from the plain text of the rendered report and from its parameter values.
 */
#include "db/Database.h"
#include "shell/MainWindowHooks.h"
#include "shell/ReportRunner.h"
#include "shell/frmReportViewer.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/DateRoads.h"
#include "support/Fixture.h"
#include "ui/DateBox.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

using namespace testing_support;

namespace {

// The main window over the fixture's signed-in program; viewers open in its work area.
struct Main {
    // Members are built in declaration order, so the fixture and its app exist before the window
    // that takes *f.app.
    Fixture f;
    shell::mdiCorvaneMenu w{*f.app};
    Main()
    {
        // Reports open their viewers in the app's MdiArea, which is this window's, and viewers()
        // reads it back from there.
        f.app->MdiArea = w.MdiArea;
        // The server date comes from the fixture's clock, which the date prompt rows treat as
        // today.
        f.app->ServerDate = f.now;
        w.show(); // viewers load when shown in its work area
    }

    // Returns null when no QAction has that object name, so callers check it before use.
    QAction *action(const QString &name) { return w.findChild<QAction *>(name); }
    // The date prompt answers with this range (View), or is closed when the range is empty.
    void answerDates(const QDate &from, const QDate &to)
    {
        // from and to are captured by value because the callback runs later, when the prompt is
        // shown, after this method has returned.
        f.ui.onDialog("frmReport", [from, to](QDialog &d) {
            if (from.isNull()) {
                d.findChild<QPushButton *>("cmdOption_1")->click();
                return;
            }
            d.findChild<QDateEdit *>("dtpFrom")->setDate(from);
            d.findChild<QDateEdit *>("dtpTo")->setDate(to);
            d.findChild<QPushButton *>("cmdOption_0")->click();
        });
    }
    // Only subwindows holding a frmReportViewer are listed; qobject_cast gives null for any other
    // widget, so those are skipped.
    QList<shell::frmReportViewer *> viewers() const
    {
        QList<shell::frmReportViewer *> list;
        for (QMdiSubWindow *s : w.MdiArea->subWindowList())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(s->widget()))
                list << v;
        return list;
    }
    // The values are stored as given, blanks included, so tests can see how the actions treat
    // padded numbers.
    void selectPatient(const QString &idNum, const QString &hospNum)
    {
        f.app->SelectedIDNum = idNum;
        f.app->SelectedHospNum = hospNum;
    }
    // The rights string gets a trailing bar so that a right at its end can match too: removing
    // "18" from "1|18|20" gives "1|18|20|" and then "1|20|".
    void withoutRight(const QString &right)
    {
        const QString rights = f.db().scalar("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = 'ADMIN'").toString();
        f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'ADMIN'",
                       {QString(rights + "|").replace("|" + right + "|", "|")});
    }
};

// Tests search this text with contains, so numbers must appear exactly as the report formats them.
QString text(const ui::report::ReportDocument &r) { return r.rendered()->toPlainText(); }

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void itemsHaveTheirCaptionsAndStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        // The item's object name is used both as the row tag and as the name looked up.
        auto row = [](const char *n, const char *c, bool v, bool e) { QTest::newRow(n) << n << c << v << e; };
        row("mnuFile", "&File", true, true);
        row("mnuOpen", "&Open", false, true);
        row("mnuChargeSlip", "Charge Slip Setting", false, true);
        row("mnuRegister", "Corvane Registration", true, true);
        row("mnuAdmission", "For Admission Requests", true, true);
        row("mnuReprintNHI", "Reprint NHI Census Report", true, true);
        row("mnuRequestForm", "Reprint Request Form", true, true);
        row("mnuResultEntry", "Result Entry", true, true);
        row("mnuUser", "User Settings", true, true);
        row("mnuReports", "R&eports", true, true);
        row("mnuAudit", "Audit Report", false, false);
        row("mnuKVCensus", "Corvane Census Report", true, true);
        row("mnuMonthly", "Monthly Report", false, false);
        row("mnuPhilhealth", "PhilHealth LogBook", false, false);
        row("mnuScheduleofoperations", "Schedule of Operations", false, false);
        row("mnuStat", "Statistical Report", false, false);
        row("mnuDetailed", "Income Report (Detailed)", true, true);
        row("mnuSummary", "Income Report (Summary)", true, true);
        row("mnuLedger", "Patient's Ledger", true, false);
        row("mnuORMandatory", "OR Mandatory Report", false, false);
        row("mnuAssessment", "&Assessment Entry", false, false);
        row("mnuInquiry", "&Inquiry", false, true);
        row("mnuNHI", "NHI Census Charging", true, true);
        row("mnuDischargeNoticeStatus", "Patient Discharge Notice Status", false, true);
        row("mnuInfo", "Personal Info", false, false);
        row("mnuPrintRegistration", "Print Registration Form", true, true);
        row("mnuRS", "Request Status", true, false);
        row("mnuMaintenance", "Maintenance", true, true);
        row("mnuInterpretation", "Build Interpretation", true, true);
        // The caption keeps its trailing space, and the comparison is exact.
        row("mnuschedule", "Operation &Schedule ", false, false);
        row("mnuRecvbles", "&Receivable Update", true, true);
        row("mnuWindow", "&Window", false, true);
        row("mnuExit", "&Exit", false, true);
        row("mnuExitApps", "Exit Application", true, true);
        row("mnuListDischargeNotice", "&List Discharge Notices", true, true);
        row("mnuMinorPackage", "Minor Packages", false, true);
        // Two distinct actions carry the same caption, so they are told apart by object name.
        row("mnuConsignedItems", "Package Items", true, true);
        row("mnuEquipment", "Package Items", true, true);
    }
    void itemsHaveTheirCaptionsAndStates()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        Main m;
        QAction *a = m.action(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->isVisible(), visible);
        if (visible) // a hidden action cannot be triggered: Qt reports it disabled
            QCOMPARE(a->isEnabled(), enabled);
        else
            QVERIFY(!a->isEnabled());
    }

    void menuBarAndShortcut()
    {
        Main m;
        QStringList shown;
        for (QAction *a : m.w.menuBar()->actions())
            if (a->isVisible())
                shown << a->text();
        // Only the visible top-level menus count, in the order the menu bar holds them.
        QCOMPARE(shown, (QStringList{"&File", "R&eports", "Maintenance", "&Receivable Update", "&List Discharge Notices"}));
        QCOMPARE(m.w.mnuAdmission->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        // The hidden menus the worklist and charging entry pop up.
        QCOMPARE(m.w.mnuInquiry()->objectName(), QString("mnuInquiry"));
        // Only the visible entries of the hidden Inquiry menu are listed, in their order.
        QStringList inquiry;
        for (QAction *a : m.w.mnuInquiry()->actions())
            if (a->isVisible())
                inquiry << a->text();
        QCOMPARE(inquiry, (QStringList{"NHI Census Charging", "Print Registration Form", "Request Status"}));
        // The minor package menu must hold exactly these two actions, in this order.
        QCOMPARE(m.w.mnuMinorPackage()->actions(), (QList<QAction *>{m.w.mnuConsignedItems, m.w.mnuEquipment}));
    }

    void toolbarButtons()
    {
        Main m;
        QStringList captions, tips;
        QList<bool> enabled;
        // Toolbar buttons are looked up by key, not by caption.
        for (const char *key : {"Open", "Report", "Exit", "Operation", "Build"}) {
            QAction *b = m.w.Toolbar1Button(key);
            QVERIFY(b);
            captions << b->text();
            tips << b->toolTip();
            enabled << b->isEnabled();
        }
        // The Exit caption carries trailing spaces that its tooltip lacks, and Operation is the
        // only disabled button of the five.
        QCOMPARE(captions, (QStringList{"Patient List", "View Reports", "Exit Application    ", "Clinical Operation",
                                        "Build OR Packages"}));
        QCOMPARE(tips, (QStringList{"Patient List", "View Reports", "Exit Application", "Clinical Operation",
                                    "Build OR Packages"}));
        QCOMPARE(enabled, (QList<bool>{true, true, true, false, true}));
        QStringList entries;
        for (const char *key : {"Month", "Statistics", "Stockcard"})
            entries << m.w.Toolbar1ButtonMenu(key)->text();
        QCOMPARE(entries, (QStringList{"Monthly Report", "Statistical Report", "OR Stockcard"}));
        // Patient List must be the toolbar's first action.
        QCOMPARE(m.w.Toolbar1->actions().indexOf(m.w.Toolbar1Button("Open")), 0);
    }

    void buttonsWithoutActionDoNothing()
    {
        Main m;
        int opened = 0;
        // Counts calls to the worklist hook, which only the Open button and the Open menu item
        // should reach.
        m.f.app->hooks().set(shell::hooks::OpenWorklist, [&](shell::mdiCorvaneMenu &) { ++opened; });
        // Triggering these buttons and entries must show nothing, open nothing and call no hook.
        for (const char *key : {"Report", "Operation", "Build"})
            m.w.Toolbar1Button(key)->trigger();
        for (const char *key : {"Statistics", "Stockcard"})
            m.w.Toolbar1ButtonMenu(key)->trigger();
        QCOMPARE(opened, 0);
        QVERIFY(m.f.ui.messages.isEmpty());
        QVERIFY(m.f.ui.dialogsShown.isEmpty());
        m.w.Toolbar1Button("Open")->trigger();
        m.w.mnuOpen->trigger();
        // Open from the toolbar and from the menu each call the hook once.
        QCOMPARE(opened, 2);
    }

    void itemsOpenTheirWindows()
    {
        Main m;
        QStringList opened;
        // Each hook captures the shared list by reference and its own name by value, so it records
        // that name when called.
        auto hook = [&](const char *name) { return [&opened, name](shell::mdiCorvaneMenu &) { opened << name; }; };
        m.f.app->hooks().set(shell::hooks::OpenRegistration, hook("frmSearch"));
        m.f.app->hooks().set(shell::hooks::OpenAdmissionRequests, hook("frmListERAdmission"));
        m.f.app->hooks().set(shell::hooks::OpenCensusReprintList, hook("frmRequestCensusCharging"));
        m.f.app->hooks().set(shell::hooks::OpenRequestFormReprintList, hook("frmRequestReprint"));
        m.f.app->hooks().set(shell::hooks::OpenInterpretationBuilder, hook("frmInterpretBuild"));
        m.f.app->hooks().set(shell::hooks::OpenPersonalInfo, hook("frmInfo"));
        m.f.app->hooks().set(shell::hooks::LoadConsignedItems, hook("LoadConsignedItems"));
        m.f.app->hooks().set(shell::hooks::LoadEquipmentItems, hook("LoadEquipmentItems"));
        // The result entry hook also receives a status and a mode, recorded after the window name.
        m.f.app->hooks().set(shell::hooks::OpenResultEntry,
                             [&](shell::mdiCorvaneMenu &, const QString &status, const QString &mode) {
                                 opened << "frmPatientIndex " + status + " " + mode;
                             });
        for (QAction *a : {m.w.mnuRegister, m.w.mnuAdmission, m.w.mnuReprintNHI, m.w.mnuRequestForm,
                           m.w.mnuResultEntry, m.w.mnuInterpretation, m.w.mnuInfo, m.w.mnuConsignedItems,
                           m.w.mnuEquipment}) {
            // Some of these items start disabled, and Qt ignores trigger() on a disabled action,
            // so each is enabled first.
            a->setEnabled(true);
            a->trigger();
        }
        // Entries appear in the order the actions were triggered, each once.
        QCOMPARE(opened, (QStringList{"frmSearch", "frmListERAdmission", "frmRequestCensusCharging",
                                      "frmRequestReprint", "frmPatientIndex X RESULT", "frmInterpretBuild", "frmInfo",
                                      "LoadConsignedItems", "LoadEquipmentItems"}));
        // User Settings opens the access code dialog rather than a hook.
        m.w.mnuUser->trigger();
        QCOMPARE(m.f.ui.dialogsShown, QStringList{"frmAccessCode"});
    }

    void refusedRights_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Each row names the item, the right removed, the exact refusal text and the box title;
        // only the summary income row uses the title Notification.
        QTest::newRow("detailed income") << "mnuDetailed" << "18"
                                         << "Sorry, you don't have access right to view Detailed Income Report!" << "Message";
        QTest::newRow("summary income") << "mnuSummary" << "21"
                                        << "Sorry, you don't have access right to view Summary Income Report!" << "Notification";
        QTest::newRow("receivables") << "mnuRecvbles" << "13" << "Sorry, you don't have access right for Receivable Entry!"
                                     << "Message";
        QTest::newRow("user settings") << "mnuUser" << "20" << "Sorry, you don't have access right to User Settings!"
                                       << "Message";
    }
    void refusedRights()
    {
        QFETCH(QString, item);
        QFETCH(QString, right);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Main m;
        // The right is removed before the item is triggered, so the refusal path is taken.
        m.withoutRight(right);
        int opened = 0;
        // The receivables hook must not run when its right is missing.
        m.f.app->hooks().set(shell::hooks::OpenReceivableUpdate, [&](shell::mdiCorvaneMenu &) { ++opened; });
        // The ledger item is enabled first, so the test can show a refusal leaves it enabled.
        m.w.mnuLedger->setEnabled(true);
        m.action(item)->trigger();
        QCOMPARE(m.f.ui.texts(), QStringList{message});
        QCOMPARE(m.f.ui.last().title, title);
        QCOMPARE(m.f.ui.last().icon, ui::Icon::Information);
        // A refused report never reaches its date prompt.
        QVERIFY(m.f.ui.dialogsShown.isEmpty()); // no date prompt
        QVERIFY(m.viewers().isEmpty());
        QCOMPARE(opened, 0);
        QVERIFY(m.w.mnuLedger->isEnabled());
    }

    void receivableUpdateWithTheRight()
    {
        Main m;
        for (QAction *a : {m.w.mnuInfo, m.w.mnuLedger, m.w.mnuRS})
            a->setEnabled(true);
        int opened = 0;
        // The hook checks, at the moment it is called, that the three items were disabled before
        // the receivables window opens.
        m.f.app->hooks().set(shell::hooks::OpenReceivableUpdate, [&](shell::mdiCorvaneMenu &w) {
            ++opened;
            QVERIFY(!w.mnuInfo->isEnabled() && !w.mnuLedger->isEnabled() && !w.mnuRS->isEnabled());
        });
        m.w.mnuRecvbles->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(m.f.ui.messages.isEmpty());
    }

    void closingTheDatePromptPrintsNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("census") << "mnuKVCensus";
        QTest::newRow("detailed income") << "mnuDetailed";
        QTest::newRow("summary income") << "mnuSummary";
        // The monthly report entry of the toolbar is reached by its object name.
        QTest::newRow("monthly") << "Toolbar1_Month";
        QTest::newRow("audit") << "mnuAudit";
    }
    void closingTheDatePromptPrintsNothing()
    {
        QFETCH(QString, item);
        Main m;
        // A null range makes the prompt callback press cmdOption_1 instead of View.
        m.answerDates({}, {});
        QAction *a = m.action(item);
        a->setEnabled(true);
        a->trigger();
        QCOMPARE(m.f.ui.dialogsShown, QStringList{"frmReport"});
        QVERIFY(m.f.ui.messages.isEmpty());
        QVERIFY(m.viewers().isEmpty());
        // No report is kept on the app when the prompt is closed.
        QVERIFY(!m.f.app->CurrentReport);
    }

    void reportsPrintTheirRows_data()
    {
        QTest::addColumn<QString>("item");
        // An empty prompt means the item opens its report without the date prompt, so no caption
        // is read.
        QTest::addColumn<QString>("prompt"); // empty: no date prompt
        QTest::addColumn<QString>("caption");
        // values lists every report parameter in order; the test also expects nothing after the
        // last one.
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("notPrinted");
        // The range as the prompt passes it to reports, as MM/dd/yyyy strings.
        const QVariantList range{"12/01/2026", "12/14/2026"};
        QTest::newRow("census") << "mnuKVCensus" << "Enter Report Date for Corvane Census Report"
                                << "Corvane Census Report" << range
                                << QStringList{"CORVANE CENSUS REPORT", "Registered from 12/01/2026 to 12/14/2026",
                                               "Registered on 12/02/2026", "ESPIRITU, ROGELIO", "GONZALES, MANUEL",
                                               "TOTAL: 4 patient(s)"}
                                << QStringList{"DIZON"}; // revoked
        QTest::newRow("detailed income")
            << "mnuDetailed" << "Enter Report Date for Income Report" << "Income Report (Detailed)"
            << (range + QVariantList{"KV", true})
            << QStringList{"CORVANE", "CORONARY ANGIOGRAM PACKAGE", "-192,000.00", "HEART STATION", "380.00",
                           "GRAND TOTAL: 6 line(s)", "122,880.00"}
            << QStringList{"HS0004410"}; // a heart station line not on the department's slips
        QTest::newRow("summary income")
            << "mnuSummary" << "Enter Report Date for Income Report" << "Income Report (Summary)"
            << (range + QVariantList{"KV", true})
            << QStringList{"INCOME REPORT (SUMMARY)", "CORVANE", "314,500.00", "192,000.00", "122,500.00", "122,880.00"}
            << QStringList{"LABORATORY"};
        QTest::newRow("monthly") << "Toolbar1_Month" << "Enter Report Date for Monthly Report" << "Monthly Report" << range
                                 << QStringList{"DECEMBER 2026", "CORONARY ANGIOGRAM PACKAGE", "152,000.00"}
                                 << QStringList{"PTCA, SINGLE VESSEL"}; // November
        QTest::newRow("audit") << "mnuAudit" << "Enter Report Date for Audit Report" << "Audit Report"
                               << (range + QVariantList{"ST. CORVANE MEDICAL CENTER",
                                                        "1200 Riverside Avenue, Marikina City", "CORVANE AUDIT REPORT"})
                               << QStringList{"CORVANE AUDIT REPORT", "REVOKE REGISTRATION: 1003", "TOTAL: 1 entries"}
                               << QStringList{"ADMIT X-RAY"}; // another station's log
        // The ledger's parameters come from the app's selected patient fields set in the test,
        // with the padded numbers trimmed.
        QTest::newRow("ledger") << "mnuLedger" << "" << "Patient Ledger"
                                << QVariantList{"ST. CORVANE MEDICAL CENTER", "1200 Riverside Avenue, Marikina City", "",
                                                "PATIENT'S CORVANE LEDGER", "AQUINO, BENIGNO S.", "12 Sampaguita St.",
                                                "000101", "", "2026-001201", "000101", "12/08/2026", "", "P301",
                                                "000101", "2026-001201", "KV"}
                                << QStringList{"PATIENT'S CORVANE LEDGER", "AQUINO, BENIGNO S.", "KV0000101",
                                               "94,500.00", "TOTAL: 2 line(s)"}
                                << QStringList{"HS0004410"};
        // Request status has an empty window title and is the only row whose viewer shows the
        // group tree.
        QTest::newRow("request status") << "mnuRS" << "" << "" << QVariantList{"2026-001201"}
                                        << QStringList{"LABORATORY", "COMPLETE BLOOD COUNT (CBC)", "PENDING",
                                                       "PROCESSED", "TROPONIN I"}
                                        << QStringList{"FERNANDEZ"};
        // Discharge notice status takes a single empty parameter.
        QTest::newRow("discharge notice status")
            << "mnuDischargeNoticeStatus" << "" << "Patient Discharge Notice Status" << QVariantList{""}
            << QStringList{"NOT CLEARED", "DIZON, TERESITA", "FERNANDEZ, CORAZON", "TOTAL: 2 notice(s)"}
            << QStringList{};
    }
    void reportsPrintTheirRows()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(QString, caption);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);
        Main m;
        // Numbers padded with blanks must reach the reports trimmed.
        m.selectPatient(" 2026-001201 ", "000101 ");
        m.f.app->SelectedPatientName = "AQUINO, BENIGNO S.";
        m.f.app->PatientCompleteAddress = "12 Sampaguita St.";
        m.f.app->AccountNumber = "000101";
        m.f.app->AdmissionDate = "12/08/2026";
        m.f.app->RoomID = "P301";
        // Adds one log row for each of two stations: the KV row must be printed by the audit
        // report and the XR row must not.
        for (const char *station : {"KV", "XR"})
            m.f.db().execute("INSERT INTO STATION..tbStationLogs (Idnum, TransDate, Remarks, UserID, HostName, StationID) "
                             "VALUES ('2026-001204', '2026-12-12 09:20:00', ?, 'SUP01', 'CATHLAB-PC1', ?)",
                             {QString(station) == "KV" ? "REVOKE REGISTRATION: 1003" : "ADMIT X-RAY", station});
        QString promptCaption;
        // Only FROM is set before View, so TO keeps the value the prompt opens with, which is the
        // end of each expected range.
        m.f.ui.onDialog("frmReport", [&](QDialog &d) {
            promptCaption = d.windowTitle();
            d.findChild<QDateEdit *>("dtpFrom")->setDate(QDate(2026, 12, 1));
            d.findChild<QPushButton *>("cmdOption_0")->click();
        });
        QAction *a = m.action(item);
        a->setEnabled(true);
        a->trigger();
        // A report that runs shows no message box.
        QCOMPARE(m.f.ui.texts(), QStringList{});
        QCOMPARE(promptCaption, prompt);
        const QList<shell::frmReportViewer *> viewers = m.viewers();
        QCOMPARE(viewers.size(), 1);
        QCOMPARE(viewers.first()->windowTitle(), caption);
        // isVisibleTo the viewer checks the tree's own state, independent of whether the viewer is
        // on screen.
        QCOMPARE(viewers.first()->view()->groupTree()->isVisibleTo(viewers.first()), item == "mnuRS");
        const auto report = viewers.first()->view()->report();
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(report->parameterValue(i).value_or(QVariant("<none>")), values[i]);
        // The index one past the last expected value must hold nothing, so a report with extra
        // parameters fails.
        QVERIFY(!report->parameterValue(int(values.size())).has_value());
        const QString t = text(*report);
        for (const QString &s : printed)
            QVERIFY2(t.contains(s), qPrintable(s + " missing from:\n" + t));
        for (const QString &s : notPrinted)
            QVERIFY2(!t.contains(s), qPrintable(s));
    }

    // Dates typed whole into the date prompt of each report are the report's range; a date the
    // prompt cannot take is refused by name, and nothing runs.
    // Dates typed whole into the date prompt, by every road to its boxes, are the report's range;
    // one a box cannot take is refused by the box's name and kept as typed, and nothing runs
    // until the date typed after the refusal is one it takes.
    void typedDatesAreTheReportsRange_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("road"); // to each box typed into
        QTest::addColumn<QString>("from"); // typed; nothing typed when empty
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("retyped"); // typed into the box refused, then View again
        QTest::addColumn<QString>("dateFrom"); // the report's range; none when nothing runs
        QTest::addColumn<QString>("dateTo");
        QTest::addColumn<QString>("message");
        // Each of the five prompt items gets four rows: FROM only, both dates, digits without
        // separators, and TO one day past the server date.
        struct Item { const char *name, *item; };
        // The server's date is 12/14/2026, the latest date of every prompt.
        for (const Item &i : {Item{"detailed income", "mnuDetailed"}, Item{"summary income", "mnuSummary"},
                              Item{"census", "mnuKVCensus"}, Item{"monthly", "Toolbar1_Month"},
                              Item{"audit", "mnuAudit"}}) {
            QTest::addRow("%s: FROM typed", i.name) << i.item << "Tab" << "12/01/2026" << "" << "" << "12/01/2026"
                                                    << "12/14/2026" << "";
            // A one-digit day is taken and printed zero-padded, so 11/3 becomes 11/03.
            QTest::addRow("%s: both typed", i.name) << i.item << "Tab" << "11/3/2026" << "12/10/2026" << ""
                                                    << "11/03/2026" << "12/10/2026" << "";
            // Digits typed without separators fill the sections in order, so 12152025 becomes
            // 12/15/2025.
            QTest::addRow("%s: without separators", i.name) << i.item << "Tab" << "12152025" << "01052026" << ""
                                                            << "12/15/2025" << "01/05/2026" << "";
            QTest::addRow("%s: TO the day after today", i.name)
                << i.item << "Tab" << "12/01/2026" << "12/15/2026" << "" << "" << ""
                << "The report date 12/15/2026 in TO is later than 12/14/2026.";
        }
        // As they were seen: "12/02/0000" and the report run to 12/02/2026; 02/03/2026 after Tab.
        QTest::newRow("TO after today, after Tab") << "mnuDetailed" << "Tab" << "12/01/2026" << "12/20/2026" << ""
                                                   << "" << "" << "The report date 12/20/2026 in TO is later than 12/14/2026.";
        QTest::newRow("no such day in FROM") << "mnuDetailed" << "Tab" << "02/30/2026" << "" << "" << "" << ""
                                             << "02/30/2026 in FROM is not a valid date.";
        // A two-digit year is refused, and the message quotes the text as typed.
        QTest::newRow("TO cut short") << "mnuKVCensus" << "Tab" << "" << "12/01/20" << "" << "" << ""
                                      << "12/01/20 in TO is not a valid date.";
        // FROM later than TO yields a message naming both dates rather than one box.
        QTest::newRow("FROM after TO") << "mnuDetailed" << "Tab" << "12/10/2026" << "12/01/2026" << "" << "" << ""
                                       << "Invalid dates! FROM 12/10/2026 is later than TO 12/01/2026.";
        // The same checks repeat with focus reaching each box by Shift+Tab or by a click on its
        // month, day or year section.
        for (const QString road : {"Shift+Tab", "click month", "click day", "click year"}) {
            QTest::addRow("both typed, %s", qPrintable(road)) << "mnuDetailed" << road << "11/30/2026" << "12/9/2026"
                                                              << "" << "11/30/2026" << "12/09/2026" << "";
            QTest::addRow("TO after today, %s", qPrintable(road))
                << "mnuSummary" << road << "12/01/2026" << "12/20/2026" << "" << "" << ""
                << "The report date 12/20/2026 in TO is later than 12/14/2026.";
        }
        // After the refusal, a valid TO typed into the still-focused box and a second View run the
        // report; the refusal message stays the only one.
        QTest::newRow("TO after today, then a date") << "mnuDetailed" << "Tab" << "12/01/2026" << "12/20/2026"
                                                     << "12/12/2026" << "12/01/2026" << "12/12/2026"
                                                     << "The report date 12/20/2026 in TO is later than 12/14/2026.";
        // Only FROM is retyped, so TO stays at the prompt's starting value.
        QTest::newRow("no such day, then a date") << "mnuKVCensus" << "click day" << "02/30/2026" << ""
                                                  << "2/28/2026" << "02/28/2026" << "12/14/2026"
                                                  << "02/30/2026 in FROM is not a valid date.";
    }
    void typedDatesAreTheReportsRange()
    {
        QFETCH(QString, item);
        QFETCH(QString, road);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, retyped);
        QFETCH(QString, dateFrom);
        QFETCH(QString, dateTo);
        QFETCH(QString, message);
        ui::typeWholeDates();
        Main m;
        bool stayedOpen = false;
        QString kept; // the refused box's text, all selected, when the refusal is shown
        m.f.ui.onDialog("frmReport", [&](QDialog &d) {
            // The dialog is made active and awaited because QApplication::focusWidget, read below,
            // is null while no window is active.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // FROM is handled before TO, and an empty entry leaves that box untouched.
            for (const auto &[name, typed] : {std::pair{"dtpFrom", from}, std::pair{"dtpTo", to}}) {
                if (typed.isEmpty())
                    continue;
                auto *box = d.findChild<QDateEdit *>(name);
                QVERIFY(reachDateBox(box, road));
                QTest::keyClicks(box, typed);
            }
            auto *view = d.findChild<QPushButton *>("cmdOption_0");
            QTest::mouseClick(view, Qt::LeftButton);
            // When View leaves the dialog open with focus on a date box, its text is kept only if
            // it is wholly selected; otherwise kept stays empty.
            if (auto *box = qobject_cast<QDateEdit *>(QApplication::focusWidget()); box && d.isVisible()) {
                auto *line = box->findChild<QLineEdit *>();
                kept = line->selectedText() == line->text() ? line->text() : QString();
            }
            if (!retyped.isEmpty()) {
                // The retyped text goes to whatever holds focus, expected to be the refused box.
                QTest::keyClicks(QApplication::focusWidget(), retyped);
                QTest::mouseClick(view, Qt::LeftButton);
            }
            // A dialog still shown after View means nothing ran; it is then closed with
            // cmdOption_1 so that trigger() can return.
            stayedOpen = d.isVisible();
            if (stayedOpen)
                d.findChild<QPushButton *>("cmdOption_1")->click();
        });
        QAction *a = m.action(item);
        a->setEnabled(true);
        a->trigger();
        QCOMPARE(m.f.ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty() && !message.startsWith("Invalid dates!"))
            QVERIFY2(message.contains(kept.isEmpty() ? "<none>" : kept), qPrintable(kept));
        // The prompt stays open exactly in the rows where no range is expected.
        QCOMPARE(stayedOpen, dateFrom.isEmpty());
        const QList<shell::frmReportViewer *> viewers = m.viewers();
        QCOMPARE(viewers.size(), dateFrom.isEmpty() ? 0 : 1);
        if (dateFrom.isEmpty())
            return;
        const auto report = viewers.first()->view()->report();
        // The first two parameters hold the range as zero-padded strings.
        QCOMPARE(report->parameterValue(0).value_or(QVariant()), QVariant(dateFrom));
        QCOMPARE(report->parameterValue(1).value_or(QVariant()), QVariant(dateTo));
        const QString printed = text(*report);
        QVERIFY2(printed.contains(dateFrom) && printed.contains(dateTo), qPrintable(printed));
    }

    void incomeWithoutAmounts()
    {
        Main m;
        // With amounts turned off, the detailed report still lists its lines but prints none of
        // their amounts.
        m.f.app->IsShowAmount = false;
        m.answerDates(QDate(2026, 12, 1), QDate(2026, 12, 14));
        m.w.mnuDetailed->trigger();
        const QString t = text(*m.viewers().first()->view()->report());
        QVERIFY(t.contains("CORONARY ANGIOGRAM PACKAGE"));
        QVERIFY2(!t.contains("62,000.00") && !t.contains("122,880.00"), qPrintable(t));
    }

    void registrationFormNeedsAPatientAndShowsInTheModalViewer()
    {
        Main m;
        // A number made only of blanks counts as no patient selected.
        m.selectPatient("  ", "");
        m.w.mnuPrintRegistration->trigger();
        QCOMPARE(m.f.ui.texts(), QStringList{"Please select patient."});
        QCOMPARE(m.f.ui.last().title, QString("Notification"));

        m.f.ui.clear();
        m.selectPatient("2026-001201", "000101");
        QString caption, printed;
        m.f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &d) {
            caption = d.windowTitle();
            // The report is read inside the callback, while the viewer dialog is open, and the
            // dialog is then closed so trigger() returns.
            printed = text(*m.f.app->CurrentReport);
            QCOMPARE(*m.f.app->CurrentReport->parameterValue(0), QVariant("2026-001201"));
            d.close();
        });
        m.w.mnuPrintRegistration->trigger();
        QVERIFY(m.f.ui.messages.isEmpty());
        QCOMPARE(caption, QString("Print Registration Form"));
        QVERIFY2(printed.contains("CORVANE REGISTRATION FORM") && printed.contains("AQUINO, BENIGNO") &&
                     printed.contains("DR. ANTONIO REYES"),
                 qPrintable(printed));
    }

    void countPatientPackages_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<int>("count");
        // The patient has one package spread over two logbook lines, and the count is of packages.
        QTest::newRow("one package, two lines") << "2026-001206" << QStringList{} << 1;
        // Blanks around the number are ignored.
        QTest::newRow("number with blanks") << " 2026-001206 " << QStringList{} << 1;
        QTest::newRow("no package") << "2026-001201" << QStringList{} << 0;
        QTest::newRow("two packages")
            << "2026-001206"
            << QStringList{"INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, ItemID, PackageID, RecordStatus) "
                           "VALUES ('2026-001206', 'KV009', 'ACP2', 'X')"}
            << 2;
        QTest::newRow("revoked package")
            << "2026-001206" << QStringList{"UPDATE CLINICAL_AREA..tbCorvaneLogbook SET RecordStatus = 'R' WHERE IDNum = '2026-001206'"}
            << 0;
    }
    void countPatientPackages()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, setup);
        QFETCH(int, count);
        Main m;
        for (const QString &sql : setup)
            m.f.db().execute(sql);
        m.selectPatient(idNum, "");
        QCOMPARE(m.w.CountPatientPackages(), count);
    }

    void nhiCensusCharging_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("extraPackage");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("pickers");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no patient") << " " << "" << QStringList{"Please select patient."} << 0 << false;
        QTest::newRow("no case") << "2026-001201" << "" << QStringList{"No corvane case record for this patient."} << 0
                                 << false;
        // A second package makes the action call the package picker hook instead of printing.
        QTest::newRow("two cases: the case picker") << "2026-001206" << "ACP2" << QStringList{} << 1 << false;
        QTest::newRow("one case: printed at once") << "2026-001206" << "" << QStringList{} << 0 << true;
    }
    void nhiCensusCharging()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, extraPackage);
        QFETCH(QStringList, messages);
        QFETCH(int, pickers);
        QFETCH(bool, printed);
        // A stand-in census charging report with its seven sub-reports, in a folder of its own.
        QTemporaryDir folder;
        auto write = [&](const QString &name, const QString &content) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        };
        // The seven sub-report names, some with numbered suffixes, all point at the same file
        // Sub.rpt.
        const QStringList subs = {"AddtionalSupplies.rpt", "AddtionalSupplies.rpt - 02", "AddtionalSupplies.rpt - 01",
                                  "NHICensussUBrEPORT.rpt", "AddtionalSupplies.rpt - 01 - 01",
                                  "AddtionalSupplies.rpt - 01 - 02", "AddtionalSupplies.rpt - 01 - 03"};
        // Main and sub-reports share one body: three text parameters, a query keyed on IDNum and
        // one column.
        const QString body = "[parameters]\nIDNum = text\nHospNum = text\nOther = text\n[query]\n"
                             "sql = SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE IDNum = :IDNum\n"
                             "[columns]\nIDNum = Adm. No. | 20 | text\n";
        QString main = "[report]\ntitle = CENSUS\n" + body;
        for (const QString &s : subs)
            main += "[subreport]\nname = " + s + "\nfile = Sub.rpt\n";
        write("NHICensusCharging.rpt", main);
        write("Sub.rpt", "[report]\ntitle = SUB\n" + body);
        const QByteArray before = qgetenv("CORVANE_REPORTS_DIR");
        // Reports are read from the folder named by CORVANE_REPORTS_DIR, and the scope guard
        // restores the previous value however the test leaves the function, including a failed
        // check's early return.
        qputenv("CORVANE_REPORTS_DIR", folder.path().toUtf8());
        auto restore = qScopeGuard([&] { qputenv("CORVANE_REPORTS_DIR", before); });

        // The window is built only after the variable points at the temporary folder.
        Main m;
        if (!extraPackage.isEmpty())
            m.f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, ItemID, PackageID, RecordStatus) "
                             "VALUES (?, 'KV009', ?, 'X')",
                             {idNum, extraPackage});
        m.selectPatient(idNum, "000106");
        int picked = 0;
        // Counts calls to the multi-package picker.
        m.f.app->hooks().set(shell::hooks::ShowMultiPackageSelection, [&](shell::mdiCorvaneMenu &) { ++picked; });
        m.w.mnuNHI->trigger();
        QCOMPARE(m.f.ui.texts(), messages);
        QCOMPARE(picked, pickers);
        QCOMPARE(m.viewers().size(), printed ? 1 : 0);
        if (printed) {
            QCOMPARE(m.viewers().first()->windowTitle(), QString("NHI Census Charging"));
            auto report = m.viewers().first()->view()->report();
            // The main report and each sub-report must receive the id, the hospital number and an
            // empty third value.
            const QVariantList values{idNum, "000106", ""};
            // The empty name stands for the main report, followed by each sub-report.
            for (const QString &s : QStringList{""} + subs) {
                ui::report::ReportDocument &r = s.isEmpty() ? *report : report->subreport(s);
                for (int i = 0; i < 3; ++i)
                    QCOMPARE(*r.parameterValue(i), values[i]);
            }
            QVERIFY(text(*report).contains("2026-001206"));
        }
    }

    void reportErrorIsShownWithTheNotice()
    {
        Main m;
        const QByteArray before = qgetenv("CORVANE_REPORTS_DIR");
        // An empty temporary folder holds no report file, so the discharge notice status report
        // fails to load.
        QTemporaryDir empty;
        qputenv("CORVANE_REPORTS_DIR", empty.path().toUtf8());
        auto restore = qScopeGuard([&] { qputenv("CORVANE_REPORTS_DIR", before); });
        m.w.mnuDischargeNoticeStatus->trigger();
        QCOMPARE(m.f.ui.messages.size(), 1);
        // The error text is followed by a fixed line asking the user to notify the IT department.
        QVERIFY(m.f.ui.last().text.endsWith("\n\nPlease notify the IT department."));
        QCOMPARE(m.f.ui.last().title, QString("Notification"));
        QCOMPARE(m.f.ui.last().icon, ui::Icon::Information);
    }

    void exitAsksFromTheToolbarOnly_data()
    {
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("no") << ui::Answer::No;
        QTest::newRow("yes") << ui::Answer::Yes;
    }
    void exitAsksFromTheToolbarOnly()
    {
        QFETCH(ui::Answer, answer);
        Main m;
        m.w.show();
        // The preset answer is given to the next question box shown.
        m.f.ui.answer(answer);
        m.w.Toolbar1Button("Exit")->trigger();
        QCOMPARE(m.f.ui.texts(), QStringList{"Are you sure you want to close Corvane?"});
        QCOMPARE(m.f.ui.last().title, QString("Confirmation"));
        QCOMPARE(m.f.ui.last().icon, ui::Icon::Question);
        QCOMPARE(m.f.ui.last().buttons, ui::Buttons::YesNo);
        // The window stays shown only when the answer is No.
        QCOMPARE(m.w.isVisible(), answer == ui::Answer::No);
    }

    void closingTheMainWindowAsksNothing()
    {
        Main m;
        m.w.show();
        // Closing the window directly succeeds and asks nothing.
        QVERIFY(m.w.close());
        QVERIFY(m.f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
