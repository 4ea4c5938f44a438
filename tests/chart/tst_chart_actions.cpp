// The chart's action panel: rights, the billing gate in its order with its refusals, and what
// the charge, assessment and request windows receive.

#include "chart/ChartTestSupport.h"
#include "chart/frame/ChartHooks.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Refusal texts are compared whole against the single message the panel shows, so every space and
// stop must match exactly; these three are shared by several rows of the gate table, while one-off
// texts are written inline in their rows.
const QString kCashCorvane = "The patient's account has been placed under cash basis for ( Corvane Charges ) by the "
                             "Billing Officer. Please advice the patient/watcher to see the Billing staff immediately "
                             "for further instructions.";
const QString kClearedCorvane = "Patient is already cleared by (Corvane Department). If you have charges to make, "
                                "notify the Billing staff immediately for further instructions.";
const QString kClosed = "The patient's account has already been closed . If you have charges to make, notify the "
                        "Billing staff immediately for further instructions.";

// Every window the panel opens, recorded by name.
struct Opened {
    // Each recorder appends its window's name here in call order, so a row can check that exactly
    // the one expected window opened and nothing else did.
    QStringList names;
    // The fill handed to each charge or assessment window, in the same order as names, so a test
    // can compare a first and a second opening.
    QList<chart::EntryWindowFill> fills;
    // The patient handed to each central supply or pharmacy entry window, in call order.
    QList<chart::ChartPatient> patients;
    // Replaces six window hooks on the registry with recorders, so the panel's calls land in these
    // lists instead of opening windows; it runs after the chart is open and before the action, and
    // the lambdas capture this, so the Opened must outlive every call the chart makes through
    // those hooks.
    void attach(shell::HookRegistry &hooks)
    {
        // Builds a recorder for the hooks that take an EntryWindowFill, binding the window name it
        // records; name points at a string literal, so keeping the pointer in the lambda is fine.
        auto fill = [this](const char *name) {
            return [this, name](chart::frmFinal &, const chart::EntryWindowFill &f) {
                names << name;
                fills << f;
            };
        };
        // The same for the request hooks that take a ChartPatient: the name goes to names and the
        // patient to patients.
        auto request = [this](const char *name) {
            return [this, name](chart::frmFinal &, const chart::ChartPatient &p) {
                names << name;
                patients << p;
            };
        };
        hooks.set(chart::hooks::ShowChargingEntry, fill("frmCharge"));
        hooks.set(chart::hooks::ShowCashAssessment, fill("frmCashAssessment"));
        hooks.set(chart::hooks::ShowClinicalAssessment, fill("frmAssessmentClinical"));
        hooks.set(chart::hooks::ShowCSREntry, request("frmCSREntry"));
        hooks.set(chart::hooks::ShowPHEntry, request("frmPHEntry"));
        // The pharmacy request hook receives only the chart, so only its name is recorded; neither
        // fills nor patients grows for it.
        hooks.set(chart::hooks::ShowPharmacyRequest, [this](chart::frmFinal &) { names << "frmPharmacyRequest"; });
    }
};

// Values up to 9 are button indexes passed straight to cmdNextPatient_Click; 106 and 107 lie
// outside that range and make gate press F6 or F7 on the id box instead.
enum Action { Button1 = 1, Button2 = 2, Button5 = 5, Button7 = 7, KeyF6 = 106, KeyF7 = 107 };

} // namespace

// Drives the chart's action panel by direct click calls, mouse clicks and function keys, with the
// window hooks recorded by Opened, and checks either the one message shown or the one window
// opened.
class TestChartActions : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a patient, SQL to run after the chart has loaded, the action, and either the
    // expected message with its icon or, with an empty message and icon 0, the single window
    // expected to open.
    void gate_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("opened");
        // The icons are stored as ints so that a row's value compares directly with
        // int(f.ui.last().icon) in gate.
        const int info = int(ui::Icon::Information), excl = int(ui::Icon::Exclamation);

        QTest::newRow("charging: cash basis for the department")
            << "000103" << "2026-001203" << QStringList{} << int(Button5) << kCashCorvane << excl << "";
        QTest::newRow("charging: already cleared")
            << "000106" << "2026-001206" << QStringList{} << int(Button5) << kClearedCorvane << info << "";
        // A billing date and a department flag of 0 add the closed and cash-basis conditions to a
        // patient already cleared; the cleared message still comes out, so the cleared test is
        // made before the other two.
        QTest::newRow("charging: cleared comes before closed and cash basis")
            << "000106" << "2026-001206"
            << QStringList{"UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-14 09:00:00' WHERE IDNum = "
                           "'2026-001206'",
                           "UPDATE PATIENT_DATA..tbPatient2 SET OkeyKV = 0 WHERE IDNum = '2026-001206'"}
            << int(Button5) << kClearedCorvane << info << "";
        QTest::newRow("charging: closed account")
            << "000105" << "2026-001205" << QStringList{} << int(Button5) << kClosed << excl << "";
        // A visit numbered with a trailing B and classed OPD cash is refused charging and pointed
        // to the cash assessment entry instead.
        QTest::newRow("charging: visit classed OPD cash")
            << "000107" << "2871B" << QStringList{} << int(Button5)
            << "The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry Option to "
               "enter charges."
            << excl << "";
        QTest::newRow("charging: open account") << "000101" << "2026-001201" << QStringList{} << int(Button5) << ""
                                                << 0 << "frmCharge";
        // With the admission-details row deleted there is no flag to read, and the charging entry
        // still opens, so a missing row counts as charged.
        QTest::newRow("charging: no admission-details row passes the cash test")
            << "000101" << "2026-001201"
            << QStringList{"DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2026-001201'"} << int(Button5) << ""
            << 0 << "frmCharge";
        // Cash assessment is the reverse gate: an account that is charged, not on cash basis, is
        // refused and sent back to the charging entry.
        QTest::newRow("cash assessment: account charged by the department")
            << "000101" << "2026-001201" << QStringList{} << int(Button7)
            << "The patient's account has not been placed under cash basis \r\n for (Corvane Charges ). Please use "
               "the Charging Entry to enter charges."
            << excl << "";
        QTest::newRow("cash assessment: visit classed B")
            << "000108" << "2872B" << QStringList{} << int(Button7)
            << "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Chargig Entry to enter "
               "charges."
            << excl << "";
        QTest::newRow("cash assessment: cash basis admission")
            << "000103" << "2026-001203" << QStringList{} << int(Button7) << "" << 0 << "frmCashAssessment";
        QTest::newRow("cash assessment: visit classed OPD cash")
            << "000107" << "2871B" << QStringList{} << int(Button7) << "" << 0 << "frmCashAssessment";
        // A central supply clearance row, used by two rows to show that the button and F7 reach
        // the same cleared test but end the message with five and with one full stop.
        const QString csCleared =
            "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) VALUES "
            "('2026-001201', 'CS', '2026-12-14 08:00:00', 'CS01')";
        QTest::newRow("central supply button: cleared, five full stops")
            << "000101" << "2026-001201" << QStringList{csCleared} << int(Button2)
            << "Patient is already cleared by (Central Supply Department). If you have requests to make, notify the "
               "Billing staff immediately for further instructions....."
            << info << "";
        QTest::newRow("F7: cleared, one full stop")
            << "000101" << "2026-001201" << QStringList{csCleared} << int(KeyF7)
            << "Patient is already cleared by (Central Supply Department). If you have requests to make, notify the "
               "Billing staff immediately for further instructions."
            << info << "";
        // F7 with the central supply flag set to 0 gives the cash-basis refusal for central
        // supply, in the same form as the charging refusal.
        QTest::newRow("F7: central supply on cash basis")
            << "000101" << "2026-001201"
            << QStringList{"UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = '2026-001201'"}
            << int(KeyF7)
            << "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
               "Officer. Please advice the patient/watcher to see the Billing staff immediately for further "
               "instructions."
            << excl << "";
        // F6 on a visit classed OPD cash is refused with the pharmacy cash-basis text, not a
        // separate OPD message.
        QTest::newRow("F6: visit classed OPD cash")
            << "000107" << "2871B" << QStringList{} << int(KeyF6)
            << "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing "
               "Officer. Please advice the patient/watcher to see the Billing staff immediately for further "
               "instructions."
            << excl << "";
        QTest::newRow("F6: visit classed B opens the pharmacy entry")
            << "000108" << "2872B" << QStringList{} << int(KeyF6) << "" << 0 << "frmPHEntry";
        QTest::newRow("pharmacy button: closed visit")
            << "000109" << "2873B" << QStringList{} << int(Button1)
            << "The patient's account has already been closed . If you have charges to make, notify the Billing "
               "staff immediately for further instructions."
            << excl << "";
        QTest::newRow("central supply button: closed admission")
            << "000105" << "2026-001205" << QStringList{} << int(Button2) << kClosed << excl << "";
        // An open admission passes the gate and reaches the central supply entry hook, recorded
        // under its window name.
        QTest::newRow("central supply button: open, hands over to the supply road")
            << "000101" << "2026-001201" << QStringList{} << int(Button2) << "" << 0 << "frmCSREntry";
    }
    // Runs one gate row: opens the chart, changes the data, hooks the windows, performs the action
    // and checks that the outcome is exactly one message or exactly one window.
    void gate()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, setup);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, opened);
        Fixture f;
        // The patient type a list of the other kind left: the gate goes by the chart's own number.
        f.app->PatientType = idNum.endsWith('B') ? "I" : "O";
        // openChart loads the chart before the setup rows run, so these rows change the outcome
        // only because the gate reads the data when the action fires, which the cleared and
        // cash-basis rows rely on.
        auto chart = openChart(f, hospNum, idNum);
        for (const QString &sql : setup)
            f.db().execute(sql);
        Opened o;
        o.attach(f.app->hooks());
        // Drops the messages the load itself produced, so the checks below see only those raised
        // by the action.
        f.ui.clear();
        // The two key actions go to txtId as real key presses; every other action value is handed
        // to cmdNextPatient_Click as the button index.
        if (action == KeyF6 || action == KeyF7)
            QTest::keyClick(chart->txtId, action == KeyF6 ? Qt::Key_F6 : Qt::Key_F7);
        else
            chart->cmdNextPatient_Click(action);
        // An empty expected message means no message at all and exactly one window; the
        // one-element list fails if a window opened twice or a second window opened.
        if (message.isEmpty()) {
            QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join(" / ")));
            QCOMPARE(o.names, QStringList{opened});
        } else {
            // Otherwise exactly one message text, titled Message with the row's icon, and no
            // window may have opened.
            QCOMPARE(f.ui.texts(), QStringList{message});
            QCOMPARE(f.ui.last().title, QString("Message"));
            QCOMPARE(int(f.ui.last().icon), icon);
            QVERIFY(o.names.isEmpty());
        }
        delete chart;
    }

    // The index is the position in cmdNextPatient; each button refuses with its own wording,
    // commas included.
    void buttonsNeedTheirRights_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("pharmacy") << 1 << "Sorry you don't have access right to Request Medicines!";
        QTest::newRow("central supply") << 2 << "Sorry you don't have access right to Request Central Supplies!";
        QTest::newRow("charging") << 5 << "Sorry, you don't have access right to Charging Entry!";
        QTest::newRow("cash assessment") << 7 << "Sorry you don't have access right for Assessment Entry!";
    }
    void buttonsNeedTheirRights()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        Fixture f;
        // Gives the ADMIN user only the rights in this list, which opens none of the four buttons
        // tested here.
        f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|10|11' WHERE EmployeeID = 'ADMIN'");
        f.app->PatientType = "I";
        auto chart = openChart(f, "000103", "2026-001203");
        Opened o;
        o.attach(f.app->hooks());
        f.ui.clear();
        // A real mouse click on the button, unlike gate's direct call, so the rights check is
        // reached through the button's own wiring.
        QTest::mouseClick(chart->cmdNextPatient[index], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{message});
        QCOMPARE(f.ui.last().title, QString("Message"));
        QVERIFY(o.names.isEmpty());
        delete chart;
    }

    // The charging window gets every department once, the posting code, its caption and the
    // chart's sixteen header boxes; opening it again sends the same list, not a longer one.
    void chargingEntryReceivesTheHeaderAndDepartments()
    {
        // Checks the fill the charging window gets: every department, the posting code, the
        // caption and the header boxes copied from the chart.
        Fixture f;
        f.app->PatientType = "I";
        auto chart = openChart(f, "000101", "2026-001201");
        Opened o;
        o.attach(f.app->hooks());
        // Clicking twice is what shows the department list is built afresh for each opening rather
        // than appended to the previous one.
        QTest::mouseClick(chart->cmdNextPatient[5], Qt::LeftButton);
        QTest::mouseClick(chart->cmdNextPatient[5], Qt::LeftButton);
        QCOMPARE(o.fills.size(), 2);
        // The expected count is read from the revenue-code table, so the check follows whatever
        // the fixture holds.
        const int departments = f.db().scalar("SELECT count(*) FROM BUILD_FILE..tbCoRevenueCode").toInt();
        QCOMPARE(o.fills[0].departments.size(), departments);
        QCOMPARE(o.fills[1].departments.size(), departments);
        // The first department in the list is central supply, code CS.
        QCOMPARE(o.fills[0].departments.first().RevenueID, QString("CS"));
        QCOMPARE(o.fills[0].departments.first().ItemName, QString("CENTRAL SUPPLY"));
        QCOMPARE(o.fills[0].lblDeptCode, QString("KV"));
        QCOMPARE(o.fills[0].caption, QString("CHARGING ENTRY"));
        const chart::PatientHeader &h = o.fills[0].header;
        QCOMPARE(h.txtPatient, chart->txtPatient->text());
        QCOMPARE(h.txtId, QString("2026-001201"));
        QCOMPARE(h.txtPno, QString("000101"));
        QCOMPARE(h.txtRoom, chart->txtRoom->text());
        QCOMPARE(h.txtDiagnosis, chart->txtDiagnosis->text());
        QCOMPARE(h.txtAdiet, chart->txtAdiet->text());
        QCOMPARE(h.txtDateAdmitted, chart->txtDateAdmitted->text());
        QVERIFY(f.ui.messages.isEmpty());
        delete chart;
    }

    // With the setting off, only the departments on cash basis for this admission are offered;
    // with it on, all five clinical departments are, in code order.
    void clinicalAssessmentDepartments_data()
    {
        QTest::addColumn<bool>("withoutValidation");
        QTest::addColumn<QStringList>("departments");
        QTest::newRow("setting off: the departments on cash basis") << false << QStringList{"LB"};
        QTest::newRow("setting on: every clinical department") << true << QStringList{"CT", "HS", "LB", "US", "XR"};
    }
    // Opens the clinical assessment with and without the hospital setting and compares the
    // department codes it receives, in order.
    void clinicalAssessmentDepartments()
    {
        QFETCH(bool, withoutValidation);
        QFETCH(QStringList, departments);
        Fixture f;
        // The chart reads the hospital settings anew when it sets its request tab up.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsAllowClinicalAssessmentWithoutValidation = ?",
                       {int(withoutValidation)});
        // A rights list holding only 10, so the clinical assessment button is used without a right
        // of its own.
        f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|10' WHERE EmployeeID = 'ADMIN'");
        auto chart = openChart(f, "000104", "2026-001204");
        Opened o;
        o.attach(f.app->hooks());
        chart->cmdNextPatient_Click(9); // no right, no gate
        QCOMPARE(o.names, QStringList{"frmAssessmentClinical"});
        QStringList codes;
        // Only the codes are compared, in the order they were received.
        for (const auto &d : o.fills[0].departments)
            codes << d.RevenueID;
        QCOMPARE(codes, departments);
        QVERIFY(o.fills[0].caption.isEmpty()); // left as designed
        QCOMPARE(o.fills[0].header.txtId, QString("2026-001204"));
        QVERIFY(f.ui.messages.isEmpty());
        delete chart;
    }

    // The patient's-own-medicines note is shown and the chooser still opens.
    void pharmacyNotesOwnMedicines()
    {
        // The patient's-own-medicines note is an information message, not a refusal: the pharmacy
        // request window is still recorded after it.
        Fixture f;
        f.app->PatientType = "I";
        auto chart = openChart(f, "000102", "2026-001202");
        Opened o;
        o.attach(f.app->hooks());
        f.ui.clear();
        chart->cmdNextPatient_Click(1);
        QCOMPARE(f.ui.texts(), QStringList{"Records indicate that this Patient is under patients medicine."});
        QCOMPARE(o.names, QStringList{"frmPharmacyRequest"});
        delete chart;
    }

    // The closed test of the pharmacy button reads the chart patient's own admission, even when
    // another window has since loaded a billed admission into the shared patient search.
    void pharmacyClosedTestReadsTheChartPatient()
    {
        // The chart must read its own admission when it runs the closed test of the pharmacy
        // button, not the shared search object.
        Fixture f;
        f.app->PatientType = "I";
        auto chart = openChart(f, "000101", "2026-001201");
        // Loads a billed admission into the app-wide search object after the chart has opened; if
        // the test read that object, the button would be refused.
        f.app->PatientSearch->ValidateAdmission("2026-001205"); // billed
        Opened o;
        o.attach(f.app->hooks());
        f.ui.clear();
        chart->cmdNextPatient_Click(1);
        // No message means the closed test did not take the billed admission loaded above.
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(o.names, QStringList{"frmPharmacyRequest"});
        delete chart;
    }

    // The supply road hands the chart's three boxes over and reloads the request status after.
    void supplyRoadReloadsTheRequestStatus()
    {
        // F7 on an open admission hands the chart's patient to the central supply entry and then
        // reloads the request status.
        Fixture f;
        f.app->PatientType = "I";
        auto chart = openChart(f, "000101", "2026-001201");
        QStringList steps;
        // Replaces the status loader with a recorder, so the reload shows up as a step in the same
        // list as the entry call.
        chart->RequestStatusLoader = [&](chart::frmFinal &) { steps << "status"; };
        // Set directly rather than through Opened, so both steps land in one list and their order
        // can be compared.
        f.app->hooks().set(chart::hooks::ShowCSREntry, [&](chart::frmFinal &, const chart::ChartPatient &p) {
            steps << "csr " + p.txtId + " " + p.txtPno + " " + p.txtPatient;
        });
        QTest::keyClick(chart->txtId, Qt::Key_F7);
        // The entry call must come before the status reload; the reload reads what the entry
        // window may have changed.
        QCOMPARE(steps, (QStringList{"csr 2026-001201 000101 " + chart->txtPatient->text(), "status"}));
        delete chart;
    }
};

// Creates the application object and runs every private slot above, each data-driven slot once per
// row.
QTEST_MAIN(TestChartActions)
#include "tst_chart_actions.moc"
