// The chart's "Other Departments" list and its three search buttons: the right and billing gate
// of each department on the chart's own patient, and what the check-list windows and the free
// request entry window hold when they are shown (played by scripts that record it and close).

#include "chart/ChartTestSupport.h"
#include "chart/requests/PickListLine.h"
#include "db/Database.h"
#include "requests/ExamCheckList.h"
#include "requests/RequestWindows.h"
#include "requests/frmRequest.h"
#include "ui/CheckList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Patient A: an in-patient admission, every department charged, nothing cleared.
const QString kHospA = QStringLiteral("000101");
const QString kIdA = QStringLiteral("2026-001201");
// Every row that applies this SQL expects an access-right refusal, both from the list and from the
// search buttons.
const QString kNoRight = QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|2|3' WHERE EmployeeID = 'ADMIN'");
// Each Others line is a department name, these 100 blanks, then its code (see line() below).
// Captions and refusals for a department without a window keep the blanks after the name, so
// expected strings are built with this constant.
const QString kBlanks(100, QLatin1Char(' '));

// What a shown window held when it was shown.
struct Shown {
    QString window;     // objectName
    QString caption;
    QString deptBox;    // a check-list's department box, frmRequest's txtDept
    QString department; // frmRequest's Department as its activation read it
    // Read through anyTicked() while the window is still open, so it is true if any line was
    // ticked at that moment, not only the clicked one.
    bool lineTicked = false;
};

// Builds a fresh chart for one test row. It installs the request windows, runs the optional SQL,
// opens the chart on the given patient, then scripts every check-list form and frmRequest to
// record a Shown and close. The SQL runs before openChart, so the chart loads the changed rows.
// The final clear drops any messages raised while opening, so each test sees only the messages
// from its own click.
struct World {
    Fixture f;
    QPointer<chart::frmFinal> chart;
    QList<Shown> shown;

    World(const QString &hosp, const QString &id, const QString &setUp = QString())
    {
        requests::installRequestWindows(*f.app);
        // An empty setUp runs nothing, and the chart loads the fixture data unchanged.
        if (!setUp.isEmpty())
            f.db().execute(setUp);
        chart = chart_testing::openChart(f, hosp, id);
        // One handler per check-list form, each capturing its form by value. Pressing cmdClose
        // ends the modal run, so click() returns and the test can read the list afterwards.
        for (const requests::CheckListForm &form : requests::CheckListForms())
            f.ui.onDialog(QString::fromLatin1(form.form), [this, form](QDialog &d) {
                auto &w = static_cast<requests::ExamCheckList &>(d);
                shown << Shown{w.objectName(), w.windowTitle(), w.deptBox->text(), QString(), anyTicked()};
                QTest::mouseClick(w.cmdClose, Qt::LeftButton);
            });
        // The department is read through ActiveDepartment(), as the window's activation saw it.
        // The handler then presses cmdOption[1] to close the window.
        f.ui.onDialog(QStringLiteral("frmRequest"), [this](QDialog &d) {
            auto &w = static_cast<requests::frmRequest &>(d);
            shown << Shown{w.objectName(), w.windowTitle(), w.txtDept->text(), w.ActiveDepartment(), anyTicked()};
            QTest::mouseClick(w.cmdOption[1], Qt::LeftButton);
        });
        f.ui.clear();
    }
    // QPointer is null if the chart was already destroyed, and deleting null does nothing.
    ~World() { delete chart; }

    ui::CheckList &others() { return *chart->lstListOthers; }
    // Matches on the code that OtherDepartmentCode parses out of each line's text, not on the row
    // position. Returns -1 when no line has that code.
    int lineOf(const QString &code)
    {
        for (int i = 0; i < others().count(); ++i)
            if (chart::OtherDepartmentCode(others().line(i)) == code)
                return i;
        return -1;
    }
    bool anyTicked()
    {
        for (int i = 0; i < others().count(); ++i)
            if (others().isTicked(i))
                return true;
        return false;
    }
    // Ticks or unticks the department's line as a user's click does.
    void click(const QString &code)
    {
        const int i = lineOf(code);
        QVERIFY2(i >= 0, qPrintable(code));
        others().setCurrentRow(i);
        others().setTicked(i, !others().isTicked(i));
        emit others().click();
    }
    bool ticked(const QString &code) { return others().isTicked(lineOf(code)); }
    // Searches only direct children of the chart by objectName, and returns null when there is
    // none.
    requests::ExamCheckList *checkList(const QString &form)
    {
        return chart->findChild<requests::ExamCheckList *>(form, Qt::FindDirectChildrenOnly);
    }
};

} // namespace

// Each private slot is a test, fed by the _data slot of the same name. Every row builds its own
// World, so no state carries over between rows.
class TestOtherDepartments : public QObject {
    Q_OBJECT
private slots:
    // For check-list windows the box holds the whole list line and the department is empty,
    // because only the frmRequest handler fills Shown.department. For frmRequest both columns hold
    // the bare code.
    void aTickOpensTheDepartmentsWindow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");        // the department box or txtDept when shown
        QTest::addColumn<QString>("department"); // frmRequest's Department at its activation

        // For example, line("CT-SCAN", "CT") gives "CT-SCAN", 100 blanks, then "CT": 7 + 100 + 2 =
        // 109 characters.
        const auto line = [](const char *name, const char *code) {
            return QString::fromLatin1(name) + kBlanks + QString::fromLatin1(code);
        };
        QTest::newRow("PT") << "PT" << "" << "frmPTFile" << "PTExaminations" << line("PHYSICAL THERAPY", "PT") << "";
        QTest::newRow("CT") << "CT" << "" << "frmCTfile" << "CT Scan Examinations" << line("CT-SCAN", "CT") << "";
        QTest::newRow("PA") << "PA" << "" << "frmRTfile" << "Pulmonary Examinations" << line("PULMONARY", "PA") << "";
        QTest::newRow("AU") << "AU" << "" << "frmAudio" << "Audiometry Examinations" << line("AUDIOMETRY", "AU") << "";
        QTest::newRow("NU") << "NU" << "" << "frmNuclear" << "Nuclear Medicine Examinations"
                            << line("NUCLEAR MEDICINE", "NU") << "";
        QTest::newRow("HS") << "HS" << "" << "frmHeart" << "Heart Station Examinations" << line("HEART STATION", "HS")
                            << "";
        // Setting all six Okey flags to zero still opens the neurology window, so none of these
        // cash-basis flags gates NE.
        QTest::newRow("NE, whatever the flags")
            << "NE"
            << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyPT = 0, OkeyCT = 0, OkeyRTS = 0, OkeyAU = 0, OkeyNU = 0, "
               "OkeyHS = 0 WHERE IDNum = '2026-001201'"
            << "frmNeuRoExams" << "Neurology Examinations" << line("NEUROLOGY", "NE") << "";
        // MI and WC have no check-list form, so they go to frmRequest with the code in both
        // txtDept and Department.
        QTest::newRow("MI") << "MI" << "" << "frmRequest" << "MRI Request Entry" << "MI" << "MI";
        QTest::newRow("WC") << "WC" << "" << "frmRequest" << "Centre for Women Request Entry" << "WC" << "WC";
        // With no dedicated caption, frmRequest is titled with the list's name text, blanks
        // included, and no " Request Entry" suffix.
        QTest::newRow("a department without a window: its name and blanks as caption")
            << "DU" << "" << "frmRequest" << QString("DIALYSIS UNIT" + kBlanks) << "DU" << "DU";
    }
    void aTickOpensTheDepartmentsWindow()
    {
        QFETCH(QString, code);
        QFETCH(QString, setUp);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, box);
        QFETCH(QString, department);
        World w(kHospA, kIdA, setUp);
        w.click(code);
        // No message of any kind may appear on the success path.
        QCOMPARE(w.f.ui.texts(), QStringList());
        QCOMPARE(w.shown.size(), 1);
        const Shown &s = w.shown.first();
        QCOMPARE(s.window, window);
        QCOMPARE(s.caption, caption);
        QCOMPARE(s.deptBox, box);
        QCOMPARE(s.department, department);
        // Ticked while the window is open, unticked once it has closed.
        QVERIFY(s.lineTicked);
        QVERIFY(!w.ticked(code));
        QVERIFY(!w.anyTicked());
        // Opening and closing a window neither adds nor removes lines from the list.
        QCOMPARE(w.others().count(), 10);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("staysTicked");
        // The rows show that the right, clearance and cash-basis refusals come after a
        // check-list's box is loaded, while a closed account refuses before any box is written.
        QTest::addColumn<QString>("boxOf"); // the check-list loaded with the line in its box ("" none)

        // Access and clearance refusals use Information, while closed accounts and cash basis use
        // Exclamation.
        const int info = int(ui::Icon::Information), excl = int(ui::Icon::Exclamation);
        const QString cleared = " Department). If you have requests to make, notify the Billing staff immediately "
                                "for further instructions.";
        const QString closed = "The patient's account has already been closed . If you have charges to make, notify "
                               "the Billing staff immediately for further instructions.";
        QTest::newRow("no right, CT: its window loaded, hidden")
            << kHospA << kIdA << kNoRight << "CT" << "Sorry you don't have access right to Request Exams!" << info
            << false << "frmCTfile";
        QTest::newRow("no right, MRI") << kHospA << kIdA << kNoRight << "MI"
                                       << "Sorry you don't have access right to Request Exams!" << info << false << "";
        // The name "CT-Scan " is followed by cleared, which starts with a blank, so the message
        // carries two spaces before "Department)".
        QTest::newRow("cleared by CT: two blanks")
            << "000104" << "2026-001204" << "" << "CT" << "Patient is already cleared by (CT-Scan " + cleared << info
            << false << "frmCTfile";
        // The clearance row marks DU as cleared for patient A. The message then uses the list's
        // name text with its 100 blanks.
        QTest::newRow("cleared by a department without a window: its name and blanks")
            << kHospA << kIdA
            << "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate) "
               "VALUES ('2026-001201', 'DU', '2026-12-14 08:00:00')"
            << "DU" << "Patient is already cleared by (DIALYSIS UNIT" + kBlanks + cleared << info << false << "";
        // Only the closed-account refusals leave the line ticked. Every other refusal unticks it.
        QTest::newRow("closed account: stays ticked")
            << "000105" << "2026-001205" << "" << "PT" << closed << excl << true << "";
        QTest::newRow("closed visit, department without a window")
            << "000109" << "2873B" << "" << "DU" << closed << excl << true << "";
        // Patient 000102's audiometry cash basis is worded for Credit & Collection, unlike the
        // Billing Officer text in the CT row below.
        QTest::newRow("audiometry on cash basis: Credit & Collection")
            << "000102" << "2026-001202" << "" << "AU"
            << "The patient's account has been placed under cash basis for ( Audiometry Charges ) by the Credit & "
               "Collection Officer. Please refer to Credit & Collection Department for further instructions."
            << excl << false << "frmAudio";
        QTest::newRow("CT on cash basis")
            << kHospA << kIdA << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyCT = 0 WHERE IDNum = '2026-001201'" << "CT"
            << "The patient's account has been placed under cash basis for ( CT-SCAN Charges ) by the Billing Officer. "
               "Please advice the patient/watcher to see the Billing staff immediately for further instructions."
            << excl << false << "frmCTfile";
    }
    // Each refusal must raise exactly one box titled "Message" with the row's icon, and show no
    // window. Every check-list form must still exist as a hidden child of the chart. Only the form
    // named in boxOf may hold the clicked line's full text; all others stay empty.
    void refusals()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, setUp);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, staysTicked);
        QFETCH(QString, boxOf);
        World w(hosp, id, setUp);
        w.click(code);
        QCOMPARE(w.f.ui.texts(), QStringList{text});
        QCOMPARE(w.f.ui.last().title, QString("Message"));
        QCOMPARE(int(w.f.ui.last().icon), icon);
        QCOMPARE(w.ticked(code), staysTicked);
        QVERIFY(w.shown.isEmpty());
        for (const requests::CheckListForm &form : requests::CheckListForms()) {
            requests::ExamCheckList *list = w.checkList(form.form);
            QVERIFY(list && list->isHidden());
            // The expected text is read from the list itself, so it includes the 100 blanks.
            QCOMPARE(list->deptBox->text(), boxOf == form.form ? w.others().line(w.lineOf(code)) : QString());
        }
    }

    // Unticking runs the same gates but never opens a window. Only the access-right refusal writes
    // the HS line into frmHeart's box.
    void anUntickRunsOnlyTheChecks_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boxWritten");
        QTest::newRow("passes: nothing happens") << kHospA << kIdA << "" << "" << false;
        QTest::newRow("no right: told, box written") << kHospA << kIdA << kNoRight
                                                     << "Sorry you don't have access right to Request Exams!" << true;
        QTest::newRow("closed: told")
            << "000105" << "2026-001205" << ""
            << "The patient's account has already been closed . If you have charges to make, notify the Billing "
               "staff immediately for further instructions."
            << false;
    }
    void anUntickRunsOnlyTheChecks()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, setUp);
        QFETCH(QString, text);
        QFETCH(bool, boxWritten);
        World w(hosp, id, setUp);
        // A line left ticked (as a closed account leaves it), then unticked by the user.
        w.others().setTicked(w.lineOf("HS"), true);
        // The line starts ticked, so this click unticks it.
        w.click("HS");
        QCOMPARE(w.f.ui.texts(), text.isEmpty() ? QStringList() : QStringList{text});
        QVERIFY(w.shown.isEmpty());
        QVERIFY(!w.ticked("HS"));
        // Only whether the box is empty is compared, not its text.
        QCOMPARE(w.checkList("frmHeart")->deptBox->text().isEmpty(), !boxWritten);
    }

    // A cash-basis state loaded for the admission must not carry over to the visit opened next in
    // the same chart.
    void aVisitAfterAnAdmissionOnCashBasis()
    {
        // Mrs. Bautista's admission is on cash basis for audiometry; the visit opened after it
        // in the same chart is not.
        World w("000102", "2026-001202");
        // Reopening reloads the chart on the visit. The messages raised by that reload are cleared
        // before the click, so only the click's messages are checked.
        w.chart->OpenPatient("000108", "2872B");
        QVERIFY(chart_testing::waitLoaded(*w.chart));
        w.f.ui.clear();
        w.click("AU");
        QCOMPARE(w.f.ui.texts(), QStringList());
        QCOMPARE(w.shown.size(), 1);
        QCOMPARE(w.shown.first().window, QString("frmAudio"));
    }

    // A row with empty text expects frmRequest with the given caption and department code. Any
    // other row expects exactly that refusal.
    void searchButtons_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");    // the refusal; "" opens frmRequest
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("department");

        const int info = int(ui::Icon::Information), excl = int(ui::Icon::Exclamation), none = int(ui::Icon::None);
        QTest::newRow("laboratory") << kHospA << kIdA << "" << "cmdLabMore" << "" << none << "Laboratory Request Entry"
                                    << "LB";
        QTest::newRow("x-ray") << kHospA << kIdA << "" << "cmdXrayMore" << "" << none << "Xray Request Entry" << "XR";
        QTest::newRow("ultrasound") << kHospA << kIdA << "" << "cmdUltraMore" << "" << none << "Ultrasound Request Entry"
                                    << "US";
        // The lab access text says "Laboratory Exams!" and differs from the list's "Request
        // Exams!" message.
        QTest::newRow("laboratory, no right: no comma")
            << kHospA << kIdA << kNoRight << "cmdLabMore" << "Sorry you don't have access right to Request Laboratory Exams!"
            << info << "" << "";
        // The button handlers end their cleared and closed texts with five dots, where the list's
        // texts end with one.
        QTest::newRow("x-ray cleared: five dots")
            << kHospA << kIdA
            << "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate) "
               "VALUES ('2026-001201', 'XR', '2026-12-14 08:00:00')"
            << "cmdXrayMore"
            << "Patient is already cleared by (Xray Department). If you have requests to make, notify the Billing staff "
               "immediately for further instructions....."
            << info << "" << "";
        QTest::newRow("laboratory, closed account: five dots")
            << "000105" << "2026-001205" << "" << "cmdLabMore"
            << "The patient's account has already been closed . If you have charges to make, notify the Billing staff "
               "immediately for further instructions....."
            << excl << "" << "";
        QTest::newRow("ultrasound on cash basis")
            << kHospA << kIdA << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyUltra = 0 WHERE IDNum = '2026-001201'"
            << "cmdUltraMore"
            << "The patient's account has been placed under cash basis for ( Ultrasound Charges ) by the Billing "
               "Officer. Please advice the patient/watcher to see the Billing staff immediately for further instructions."
            << excl << "" << "";
        // A visit id reaches frmRequest even from the lab button, with no cash-basis refusal.
        QTest::newRow("a visit is not on cash basis") << "000108" << "2872B" << "" << "cmdLabMore" << "" << none
                                                      << "Laboratory Request Entry" << "LB";
    }
    void searchButtons()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, setUp);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        QFETCH(QString, department);
        World w(hosp, id, setUp);
        // The handler's own gate, also where the chart has disabled the button for cash basis.
        QPushButton *b = w.chart->findChild<QPushButton *>(button);
        // QPushButton::click() does nothing on a disabled button, so the button is enabled first
        // to reach the handler.
        b->setEnabled(true);
        b->click();
        if (text.isEmpty()) {
            QCOMPARE(w.f.ui.texts(), QStringList());
            QCOMPARE(w.shown.size(), 1);
            QCOMPARE(w.shown.first().window, QString("frmRequest"));
            QCOMPARE(w.shown.first().caption, caption);
            QCOMPARE(w.shown.first().deptBox, department);
            QCOMPARE(w.shown.first().department, department);
        } else {
            QCOMPARE(w.f.ui.texts(), QStringList{text});
            QCOMPARE(w.f.ui.last().title, QString("Message"));
            QCOMPARE(int(w.f.ui.last().icon), icon);
            QVERIFY(w.shown.isEmpty());
        }
        // The search buttons never tick a line of the Others list.
        QVERIFY(!w.anyTicked());
    }
};

// QTEST_MAIN creates the application object and runs every private slot, each one once per row of
// its _data slot.
QTEST_MAIN(TestOtherDepartments)
#include "tst_other_departments.moc"
