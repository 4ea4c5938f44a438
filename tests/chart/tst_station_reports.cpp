// The station report list of the request status tab: each report type opens its file with its
// values in order under its title; the income reports check their rights first, three types ask
// the date range, the census and the discharge list stage their day on the server first.

#include "chart/ChartTestSupport.h"
#include "chart/requests/RequestTab.h"
#include "chart/requests/StationReports.h"
#include "shell/frmReportViewer.h"
#include "support/DateRoads.h"
#include "ui/DateBox.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

using namespace testing_support;

namespace {

// Collects every top-level widget that is a report viewer, so a test can count the reports a
// double-click opened and read the one shown. Viewers left open by an earlier test would be
// counted too, which is why cleanup deletes them.
QList<shell::frmReportViewer *> viewers()
{
    QList<shell::frmReportViewer *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
            out << v;
    return out;
}

// The date prompt answers 12/01/2026 to 12/14/2026 (View), or is closed when `view` is false;
// its caption is kept.
void answerPrompt(Fixture &f, bool view, QString *caption)
{
    // Registers a handler for the dialog named frmReport. The caption is stored through the
    // pointer before anything else, so the caller's QString must outlive the double-click. If no
    // prompt appears, the caption keeps the caller's empty value, and that is what an empty prompt
    // column is compared against.
    f.ui.onDialog("frmReport", [view, caption](QDialog &d) {
        *caption = d.windowTitle();
        if (!view) {
            // cmdOption_1 closes the prompt without running. The early return keeps the dates from
            // being set.
            d.findChild<QPushButton *>("cmdOption_1")->click();
            return;
        }
        // Both dates are set before cmdOption_0 is clicked, so the report receives From 12/01/2026
        // and To 12/14/2026. These are the values that the reports_data rows for types 3, 8 and 9
        // expect.
        d.findChild<QDateEdit *>("dtpFrom")->setDate(QDate(2026, 12, 1));
        d.findChild<QDateEdit *>("dtpTo")->setDate(QDate(2026, 12, 14));
        d.findChild<QPushButton *>("cmdOption_0")->click();
    });
}

// Double-clicks the report list's row holding `type` in its type column (written as given).
void doubleClickType(chart::frmFinal &chart, const QString &type)
{
    // Row 1, column 1 of the request tab's report grid is overwritten with the text exactly as
    // given, blanks included. A type such as " 2 " therefore reaches the handler untrimmed, and no
    // real row for the type is needed.
    ui::FlexGrid &list = *chart.findChild<chart::RequestTab *>()->mshflexReports;
    list.setTextMatrix(1, 1, type);
    // Row 1 is made current before the double-click handler is called directly, with no mouse
    // event, so the handler works on the row just written.
    list.setRow(1);
    chart.findChild<chart::StationReports *>()->mshflexReports_DblClick();
}

// Used both as expected report parameter values and as text searched for in the rendered report.
const QString kHospital = QStringLiteral("ST. CORVANE MEDICAL CENTER");
const QString kAddress = QStringLiteral("1200 Riverside Avenue, Marikina City");

} // namespace

class TestStationReports : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every data row. Deleting the viewers resets viewers() to
    // empty, so each row's count starts from zero.
    void cleanup() { qDeleteAll(viewers()); }

    // The diet list's heading names the hospital's address once: the page heading's.
    void dietListNamesTheAddressOnce()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        doubleClickType(*c, "0");
        const QList<shell::frmReportViewer *> shown = viewers();
        QCOMPARE(shown.size(), 1);
        const QString text = shown.first()->view()->report()->rendered()->toPlainText();
        // The address must appear exactly once in the plain text. A count of two or more fails
        // even though the address is present.
        QCOMPARE(text.count(kAddress), 1);
        delete c;
    }

    // Holds one row per report type from 0 to 9. The values column lists the report's parameters
    // in index order. The printed column lists strings that must appear in the rendered text. The
    // groupTree column is true only for type 3.
    void reports_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("prompt"); // the date prompt's caption; none when empty
        QTest::addColumn<bool>("groupTree");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("0 diet list") << "0" << "Diet_List.Rpt" << "Diet List"
                                     << QVariantList{"000101", kAddress, "KV", "CORVANE - Diet List"} << "" << false
                                     << QStringList{"CORVANE - Diet List", "2026-001201", "LOW SALT"};
        QTest::newRow("1 census") << "1" << "CensusByStation_VDN.rpt" << "Census Report by Station"
                                  << QVariantList{"12/14/2026"} << "" << false
                                  << QStringList{"2026-001201", "2026-001203", "12/14/2026"};
        QTest::newRow("2 discharges, blanks around the type")
            << " 2 " << "NurseDischargeReport.rpt" << "Discharged List" << QVariantList{"CORVANE", kHospital, kAddress}
            << "" << false << QStringList{"DISCHARGED LIST"};
        QTest::newRow("3 requests and orders") << "3" << "List_Of_Proccess_Request_AllPatient.rpt"
                                               << "List of Request and Orders"
                                               << QVariantList{"KV", "12/01/2026", "12/14/2026", "CORVANE"}
                                               << "ENTER Report Date" << true << QStringList{"CREATININE", "COMPLETE BLOOD COUNT"};
        // The medicines and supplies rows expect an empty viewer title, and their first parameter
        // is the boolean true rather than a string.
        QTest::newRow("4 medicines") << "4" << "Posted Medicines.RPT" << "" << QVariantList{true, "2026-001201"} << ""
                                     << false << QStringList{"HEPARIN"};
        QTest::newRow("5 supplies") << "5" << "Posted Supplies.RPT" << "" << QVariantList{true, "2026-001201"} << ""
                                    << false << QStringList{"INTRODUCER SHEATH"};
        QTest::newRow("6 processed requests") << "6" << "List_Of_Proccess_Request_New.rpt" << "List of Processed Request"
                                              << QVariantList{"2026-001201", "KV"} << "" << false
                                              << QStringList{"CREATININE", "CHEST PA"};
        QTest::newRow("7 discharge notices") << "7" << "PatientDischargeNoticeStatus.RPT"
                                             << "Patient Discharge Notice Status" << QVariantList{"KV"} << "" << false
                                             << QStringList{"2026-001204"};
        // The income rows print nothing checked, so for them only the title, the prompt, the file
        // and the parameters are verified.
        QTest::newRow("8 income, detailed") << "8" << "Nurse_Station_Income_Detailed.RPT" << "Income Report (Detailed)"
                                            << QVariantList{"12/01/2026", "12/14/2026", "KV", true}
                                            << "Enter Report Date for Income Report" << false << QStringList{};
        QTest::newRow("9 income, summary") << "9" << "Nurse_Station_Income_Summary.RPT" << "Income Report (Summary)"
                                           << QVariantList{"12/01/2026", "12/14/2026", "KV", true}
                                           << "Enter Report Date for Income Report" << false << QStringList{};
    }
    void reports()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QVariantList, values);
        QFETCH(QString, prompt);
        QFETCH(bool, groupTree);
        QFETCH(QStringList, printed);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // The trailing blank is deliberate. The diet list row expects its first parameter as
        // "000101" without it.
        f.app->SelectedHospNum = "000101 ";
        // Drops the messages and dialogs recorded while the chart opened, so texts() and
        // dialogsShown count only what the double-click caused.
        f.ui.clear();
        QString caption;
        answerPrompt(f, true, &caption);
        doubleClickType(*c, type);
        QCOMPARE(f.ui.texts(), QStringList{});
        QCOMPARE(caption, prompt);
        // Only rows with a prompt caption, types 3, 8 and 9, may show a dialog, and exactly one.
        QCOMPARE(f.ui.dialogsShown.size(), prompt.isEmpty() ? 0 : 1);
        const QList<shell::frmReportViewer *> shown = viewers();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->windowTitle(), title);
        QCOMPARE(shown.first()->view()->groupTree()->isVisibleTo(shown.first()), groupTree);
        const auto report = shown.first()->view()->report();
        QCOMPARE(report->definition().fileName, file);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(report->parameterValue(i).value_or(QVariant("<none>")), values[i]);
        // The index just past the last expected value must have no value. This proves the report
        // got exactly that many parameters, e.g. 4 for the diet list.
        QVERIFY(!report->parameterValue(int(values.size())).has_value());
        const QString text = report->rendered()->toPlainText();
        for (const QString &s : printed)
            QVERIFY2(text.contains(s), qPrintable(s + " missing from:\n" + text));
        delete c;
    }

    // Dates typed whole into the date prompt of the list's reports, by every road to its boxes,
    // are the report's range; one a box cannot take is refused by the box's name, and nothing runs.
    void typedDatesAreTheRange_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("road");
        // Typed text is normalised before it reaches the report. "12/9/2026" becomes 12/09/2026,
        // and "12142026" typed without slashes becomes 12/14/2026.
        QTest::addColumn<QString>("from"); // typed
        QTest::addColumn<QString>("to");
        // The From date is parameter 1 for type 3, after the station code, and parameter 0 for the
        // income reports. This matches their value lists in reports_data, and To is always the
        // next index.
        QTest::addColumn<int>("fromAt"); // where the report has its From value; nothing runs when < 0
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("dateTo");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 requests and orders") << "3" << "Tab" << "12/01/2026" << "12/9/2026" << 1 << "12/01/2026"
                                               << "12/09/2026" << "";
        QTest::newRow("8 income, detailed") << "8" << "Tab" << "12/01/2026" << "12142026" << 0 << "12/01/2026"
                                            << "12/14/2026" << "";
        QTest::newRow("9 income, summary") << "9" << "Tab" << "11/30/2026" << "12/13/2026" << 0 << "11/30/2026"
                                           << "12/13/2026" << "";
        // Each of the four roads adds two rows. Income type 8 accepts its range, and type 3
        // refuses a TO of 12/20/2026, which is later than 12/14/2026, with one message and no
        // report.
        for (const char *road : {"Shift+Tab", "click month", "click day", "click year"}) {
            QTest::addRow("8 income, %s", road) << "8" << road << "11/30/2026" << "12/2/2026" << 0 << "11/30/2026"
                                                << "12/02/2026" << "";
            QTest::addRow("3 requests and orders, TO after today, %s", road)
                << "3" << road << "12/01/2026" << "12/20/2026" << -1 << "" << ""
                << "The report date 12/20/2026 in TO is later than 12/14/2026.";
        }
        QTest::newRow("8 income, FROM after the server's date")
            << "8" << "Tab" << "12/15/2026" << "12/14/2026" << -1 << "" << ""
            << "The report date 12/15/2026 in FROM is later than 12/14/2026.";
        // February 30 cannot be held by the box, so the refusal names the TO box and nothing runs.
        QTest::newRow("9 income, no such day") << "9" << "click month" << "12/01/2026" << "02/30/2026" << -1 << "" << ""
                                               << "02/30/2026 in TO is not a valid date.";
    }
    void typedDatesAreTheRange()
    {
        QFETCH(QString, type);
        QFETCH(QString, road);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, fromAt);
        QFETCH(QString, dateFrom);
        QFETCH(QString, dateTo);
        QFETCH(QString, message);
        // Called before the Fixture and the chart are built, ahead of every date box the prompt
        // creates.
        ui::typeWholeDates();
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        // The dialog is activated and awaited so that the key clicks reach its boxes. Each box is
        // reached by the row's road before its text is typed, From first and then To. A dialog
        // still visible after OK means the dates were refused, and it is then closed with
        // cmdOption_1 so the double-click returns.
        f.ui.onDialog("frmReport", [&](QDialog &d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            for (const auto &[name, typed] : {std::pair{"dtpFrom", from}, std::pair{"dtpTo", to}}) {
                auto *box = d.findChild<QDateEdit *>(name);
                QVERIFY(testing_support::reachDateBox(box, road));
                QTest::keyClicks(box, typed);
            }
            QTest::mouseClick(d.findChild<QPushButton *>("cmdOption_0"), Qt::LeftButton);
            if (d.isVisible())
                d.findChild<QPushButton *>("cmdOption_1")->click();
        });
        doubleClickType(*c, type);
        // A refused row expects exactly its one message, and an accepted row expects no message at
        // all.
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        const QList<shell::frmReportViewer *> shown = viewers();
        QCOMPARE(shown.size(), fromAt < 0 ? 0 : 1);
        if (fromAt >= 0) {
            const auto report = shown.first()->view()->report();
            // Compared as strings, so 12/02/2026 must not arrive as 12/2/2026 or as a QDate.
            QCOMPARE(report->parameterValue(fromAt).value_or(QVariant()), QVariant(dateFrom));
            QCOMPARE(report->parameterValue(fromAt + 1).value_or(QVariant()), QVariant(dateTo));
        }
        delete c;
    }

    // The census and the discharge list run on the server's date as read just before, each in
    // its own format, and stage the station's patients of that day.
    void censusAndDischargesOfTheServerDay()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // The clock is set after the chart opens, so both double-clicks read 12/12/2026 16:00 as
        // the server's date.
        f.now = QDateTime(QDate(2026, 12, 12), QTime(16, 0));
        doubleClickType(*c, "2");
        // The discharge list is staged with the ISO date 2026-12-12, and exactly one row for
        // patient 2026-001205 must exist.
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseDischargeList WHERE IDNum = '2026-001205' "
                               "AND DischargeDate = '2026-12-12'").toInt(), 1);
        QVERIFY(viewers().first()->view()->report()->rendered()->toPlainText().contains("2026-001205"));
        // The discharge viewer stays open, so the census is looked for among all the viewers
        // rather than only the first.
        doubleClickType(*c, "1");
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbAdmCensusByStation WHERE CensusDate = '2026-12-12' "
                               "AND StationID = 'KV' AND IDNum = '2026-001205'").toInt(), 1);
        bool census = false;
        for (shell::frmReportViewer *v : viewers())
            census = census || v->view()->report()->parameterValue(0) == QVariant("12/12/2026");
        QVERIFY(census);
        delete c;
    }

    // Refused or given up before anything runs: no right, a closed date prompt, an unknown type.
    void nothingRuns_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("prompts");
        // Each rights string keeps the other income right, so the refusal is tied to the single
        // right named in the row.
        QTest::newRow("8 without right 18") << "8" << "|1|2|21"
                                            << QStringList{"Sorry, you don't have access right to view Detailed Income Report!"}
                                            << 0;
        QTest::newRow("9 without right 21") << "9" << "|1|2|18"
                                            << QStringList{"Sorry you don't have access right to view Summary Income Report!"}
                                            << 0;
        QTest::newRow("3, prompt closed") << "3" << "" << QStringList{} << 1;
        QTest::newRow("8, prompt closed") << "8" << "" << QStringList{} << 1;
        QTest::newRow("9, prompt closed") << "9" << "" << QStringList{} << 1;
        // Type 10 matches no report, so it gives no message, no prompt and no statement.
        QTest::newRow("unknown type") << "10" << "" << QStringList{} << 0;
    }
    void nothingRuns()
    {
        QFETCH(QString, type);
        QFETCH(QString, rights);
        QFETCH(QStringList, texts);
        QFETCH(int, prompts);
        Fixture f;
        // An empty rights string leaves the fixture's rights as they are.
        if (!rights.isEmpty())
            f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'ADMIN'", {rights});
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        QString caption;
        // Any prompt that appears is closed, so rows 3, 8 and 9 count one dialog and run nothing.
        answerPrompt(f, false, &caption);
        int statements = 0;
        // Reads are allowed. Every statement not starting with SELECT, blanks trimmed and case
        // ignored, counts as something run.
        f.db().setStatementObserver([&statements](const QString &sql, const db::Params &) {
            if (!sql.trimmed().startsWith("SELECT", Qt::CaseInsensitive))
                ++statements;
        });
        doubleClickType(*c, type);
        // The observer is removed before the assertions and before the chart is deleted, so only
        // the double-click's statements are counted.
        f.db().setStatementObserver({});
        QCOMPARE(f.ui.texts(), texts);
        if (!texts.isEmpty())
            QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(f.ui.dialogsShown.size(), prompts);
        QCOMPARE(statements, 0);
        QVERIFY(viewers().isEmpty());
        delete c;
    }
};

// QTEST_MAIN creates the QApplication that viewers() needs in order to list top-level widgets.
QTEST_MAIN(TestStationReports)
#include "tst_station_reports.moc"
