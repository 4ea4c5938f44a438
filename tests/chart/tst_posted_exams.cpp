// A patient's examinations already done: the posted laboratory examinations by charge slip and a
// slip's laboratory request form staged and printed again (from the list, at once; from the
// printing dialog, in the viewer), and the radiology examinations with their interpretations.

#include "chart/ChartTestSupport.h"
#include "chart/ChartWindows.h"
#include "chart/requests/PostedExams.h"
#include "chart/requests/RequestSend.h"
#include "chart/requests/frmPrintRequestForm.h"
#include "chart/requests/frmReprintLabForm.h"
#include "chart/requests/frmXray.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/ReportRunner.h"
#include "shell/frmReportViewer.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using namespace testing_support;

namespace {

// The in-patient hospital number and admission used by most tests; kId has five posted laboratory
// requests on slips 6981 and 6994.
const QString kHosp = QStringLiteral("000106");
const QString kId = QStringLiteral("2026-001206");

// The staged form rows of the demo administrator (the logged-in employee), one column.
QStringList staged(Fixture &f, const QString &column)
{
    QStringList values;
    // Ordering by RequestNum keeps the list stable between runs. The column name is pasted into
    // the SQL text, so callers pass a literal column name.
    for (const QVariantList &r :
         f.db().query("SELECT " + column + " FROM LABORATORY..tbLabRequestForm WHERE UserID = 'ADMIN' ORDER BY RequestNum")
             .readAll())
        values << r.value(0).toString();
    return values;
}

// Takes one column of each row as text. A row shorter than the index yields an empty string,
// because QList::value returns a default value.
QStringList column(const std::vector<QVariantList> &rows, int index)
{
    QStringList values;
    for (const QVariantList &r : rows)
        values << r.value(index).toString();
    return values;
}

// Lists the PDF files in the print-to-PDF folder, sorted by name, so tests can count what a
// reprint printed.
QStringList printedFiles(Fixture &f)
{
    return QDir(f.app->settings().printToPdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// Finds an open report viewer by its exact window title, or returns nullptr. Tests use it to tell
// a reprint shown in the viewer from one printed at once.
shell::frmReportViewer *viewerTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<shell::frmReportViewer *>(w); v && v->windowTitle() == title)
            return v;
    return nullptr;
}

// Makes the n-th statement whose text contains `marker` fail, as a full disk would.
void failNth(Fixture &f, const QString &marker, int n)
{
    // The counter is shared, so every copy of the observer counts the same matches. Statements
    // without the marker are not counted, and only the nth matching statement throws; earlier and
    // later ones run. The observer stays installed until the test clears it.
    auto seen = std::make_shared<int>(0);
    f.db().setStatementObserver([marker, n, seen](const QString &sql, const db::Params &) {
        if (sql.contains(marker) && ++*seen == n)
            throw db::DbError(QStringLiteral("disk I/O error"));
    });
}

// A visit's laboratory examination posted on slip 6990.
const QStringList kVisitPosted = {
    "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, Description, "
    "Quantity, Amount, StationID, RequestDate, RequestBy, RecordStatus, Stat, ReferenceNum) VALUES ('LB-0049901', "
    "'2873B', '000109', 'LB', 'L001', 'COMPLETE BLOOD COUNT (CBC)', 1, 450, 'KV', '2026-12-13 16:45:00', 'NURSE1', "
    "'X', 'N', '6990')",
    "INSERT INTO STATION..tbNurseLogBook (RequestNum, HospNum, IDNum, ItemID, SectionID, TransDate, RevenueID, UserID, "
    "Stat, SpecimenID, TransplantID, DialysisID) VALUES ('LB-0049901', '000109', '2873B', 'L001', 'HEM', "
    "'2026-12-13 16:45:00', 'LB', 'NURSE1', 'N', '1', '0', '0')",
    "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, "
    "Amount, UserID) VALUES ('000109', '2873B', '2026-12-13 16:45:00', 'LB', 'D', 'L001', 1, 'LB-0049901', 450, "
    "'NURSE1')"};

} // namespace

class TestPostedExams : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and deletes any report viewer left open. The viewers are held
    // by QPointer, so one destroyed while another is deleted turns null, and deleting a null
    // pointer does nothing.
    void cleanup()
    {
        QList<QPointer<QWidget>> viewers;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::frmReportViewer *>(w))
                viewers << w;
        qDeleteAll(viewers);
    }

    // ---- without windows

    void postedExamsBySlip_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("requests");
        // The five requests of kId in slip order. Each later row breaks one listing rule to drop
        // one request.
        const QStringList all = {"LB-0041201", "LB-0041202", "LB-0041203", "LB-0041301", "LB-0041302"};
        QTest::newRow("every slip, slip by slip") << kId << QStringList{} << all;
        QTest::newRow("admission number with blanks") << " " + kId + " " << QStringList{} << all;
        // Status 'R' on the communication file removes the request.
        QTest::newRow("a revoked request is left out")
            << kId << QStringList{"UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R' WHERE RequestNum = 'LB-0041202'"}
            << QStringList{"LB-0041201", "LB-0041203", "LB-0041301", "LB-0041302"};
        // Only requests of the station passed to PostedLabExams ("KV") are listed.
        QTest::newRow("another station's request is left out")
            << kId << QStringList{"UPDATE STATION..tbNurseCommunicationFile SET StationID = '2F' WHERE RequestNum = 'LB-0041301'"}
            << QStringList{"LB-0041201", "LB-0041202", "LB-0041203", "LB-0041302"};
        // A request is listed only when a matching charge row exists in the daily bill.
        QTest::newRow("a request without its charge is left out")
            << kId << QStringList{"DELETE FROM BILLING..tbBillDailyBill WHERE Refnum = 'LB-0041203'"}
            << QStringList{"LB-0041201", "LB-0041202", "LB-0041301", "LB-0041302"};
        // A credit ('C') charge does not count, so the request is dropped.
        QTest::newRow("a credit is no charge")
            << kId << QStringList{"UPDATE BILLING..tbBillDailyBill SET DrCr = 'C' WHERE Refnum = 'LB-0041302'"}
            << QStringList{"LB-0041201", "LB-0041202", "LB-0041203", "LB-0041301"};
        // The visit's posting is found through the out-patient daily bill that kVisitPosted
        // inserts.
        QTest::newRow("a visit's, on its out-patient bill") << "2873B" << kVisitPosted << QStringList{"LB-0049901"};
        QTest::newRow("none posted") << "2026-001201" << QStringList{} << QStringList{};
    }
    void postedExamsBySlip()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, requests);
        Fixture f;
        for (const QString &sql : fixture)
            f.db().execute(sql);
        // "KV" is the station filter; the admission number is passed as given, blanks included.
        const std::vector<QVariantList> rows = chart::PostedLabExams(f.db(), idNum, "KV");
        // Column 9 of each row holds the request number.
        QCOMPARE(column(rows, 9), requests);
        // Only the untouched default fixture checks the full first row and the slip column.
        if (idNum == kId && fixture.isEmpty()) {
            // Code, description, slip, charge time, section, type, specimen, dialysis, transplant,
            // request, nurse, charging nurse.
            const QStringList first = {"L001", "COMPLETE BLOOD COUNT (CBC)", "6981", "2026-12-12 06:30:00", "HEM", "N",
                                       "1", "0", "0", "LB-0041201", "NURSE1", "NURSE1"};
            QCOMPARE(rows.front().size(), 12);
            for (int i = 0; i < 12; ++i)
                QCOMPARE(rows.front().value(i).toString(), first[i]);
            // Slip column: three requests on 6981, then two on 6994.
            QCOMPARE(column(rows, 2), (QStringList{"6981", "6981", "6981", "6994", "6994"}));
        }
    }

    // What a send charges at once is posted under its laboratory reference, and that slip stages
    // again with each row's own stat flag, nurse and charge time.
    void aChargedSendIsPostedUnderItsReference()
    {
        Fixture f;
        chart::SendHeader h;
        h.hospNum = "000101";
        h.idNum = "2026-001201";
        h.patientType = "I";
        h.approver = "NURSE1";
        h.doctorCode = "1004";
        h.station = "KV";
        h.serverTime = f.now;
        // Charging the laboratory at send time is what makes the sent rows count as posted.
        h.charging.laboratory = true;
        // Builds a laboratory basket row from a code, section and stat flag; the other fields are
        // fixed.
        auto row = [](const QString &code, const QString &section, const QString &stat) {
            chart::BasketRow r;
            r.dept = "LB";
            r.code = code;
            r.description = "EXAM " + code;
            r.qty = "1";
            r.amount = "450";
            r.section = section;
            r.stat = stat;
            r.specimen = "3";
            return r;
        };
        // The send is expected to return 7001 as its laboratory reference, and both rows are then
        // posted under that slip.
        const chart::SendResult sent = chart::SendBasket(f.db(), h, {row("L003", "CHE", "N"), row("L012", "HEM", "Y")});
        QCOMPARE(sent.referenceNum, QString("7001"));
        const std::vector<QVariantList> posted = chart::PostedLabExams(f.db(), "2026-001201", "KV");
        QCOMPARE(column(posted, 0), (QStringList{"L003", "L012"}));
        QCOMPARE(column(posted, 2), (QStringList{"7001", "7001"}));

        // The slip and hospital numbers are padded with blanks to show StageLabSlip trims them;
        // the staged account is "000101". The doctor passed here (1001), not the send's 1004, is
        // what gets staged.
        const std::optional<chart::StagedLabSlip> slip =
            chart::StageLabSlip(f.db(), {"2026-001201", "KV", " 7001 ", "ADMIN", " 000101 ", "1001"});
        QVERIFY(slip);
        // The returned slip reports type N and section HEM, while the staged rows keep each row's
        // own flag: N, then Y.
        QCOMPARE(slip->type, QString("N"));
        QCOMPARE(slip->section, QString("HEM"));
        QCOMPARE(staged(f, "ExamID"), (QStringList{"L003", "L012"}));
        QCOMPARE(staged(f, "RequestType"), (QStringList{"N", "Y"}));
        QCOMPARE(staged(f, "NurseID"), (QStringList{"NURSE1", "NURSE1"}));
        QCOMPARE(staged(f, "AccountNum"), (QStringList{"000101", "000101"}));
        QCOMPARE(staged(f, "DoctorID"), (QStringList{"1001", "1001"}));
        // Each staged request date is the charge time, which here is the fixture's clock.
        QCOMPARE(staged(f, "RequestDate"), QStringList(2, f.now.toString("yyyy-MM-dd HH:mm:ss")));
    }

    void aSlipWithoutPostedExamsStagesNothing_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::newRow("unknown slip") << "6982";
        QTest::newRow("no slip") << "";
        QTest::newRow("another admission's slip") << "6990";
    }
    void aSlipWithoutPostedExamsStagesNothing()
    {
        QFETCH(QString, slip);
        Fixture f;
        for (const QString &sql : kVisitPosted)
            f.db().execute(sql);
        // A row already staged for ADMIN, which must survive when StageLabSlip stages nothing.
        f.db().execute("INSERT INTO LABORATORY..tbLabRequestForm (ExamID, UserID) VALUES ('L999', 'ADMIN')");
        // Slip 6990 is posted under visit 2873B, not kId, so for this admission it counts as no
        // slip. An empty slip or an unknown one also gives an empty optional.
        QVERIFY(!chart::StageLabSlip(f.db(), {kId, "KV", slip, "ADMIN", "C003", "1001"}));
        QCOMPARE(staged(f, "ExamID"), QStringList{"L999"});
    }

    void radiologyExamsWithResults_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QStringList>("requests");
        // X-ray requests are listed latest first; column 2 holds the request number.
        QTest::newRow("x-ray, latest result first")
            << "XR" << "000101" << true << QStringList{"XR-0020103", "XR-0020102", "XR-0020101"};
        QTest::newRow("hospital number with blanks")
            << "XR" << " 000101 " << true << QStringList{"XR-0020103", "XR-0020102", "XR-0020101"};
        // An ultrasound exam that was read but has no written result is left out.
        QTest::newRow("ultrasound: read without a written result is left out")
            << "US" << "000101" << true << QStringList{"US-0010101"};
        QTest::newRow("CT") << "CT" << "000101" << true << QStringList{"CT-0005101"};
        QTest::newRow("no CT for the patient") << "CT" << kHosp << true << QStringList{};
        // No list at all, rather than an empty one, for a blank department or one that is not
        // radiology.
        QTest::newRow("no department") << "" << "000101" << false << QStringList{};
        QTest::newRow("not a radiology department") << "LB" << "000101" << false << QStringList{};
    }
    void radiologyExamsWithResults()
    {
        QFETCH(QString, department);
        QFETCH(QString, hospNum);
        QFETCH(bool, listed);
        QFETCH(QStringList, requests);
        Fixture f;
        const std::optional<chart::RadiologyExamList> list = chart::RadiologyExamsWithResults(f.db(), department, hospNum);
        QCOMPARE(bool(list), listed);
        if (!list)
            return;
        // Eight columns, with the interpretation last.
        QCOMPARE(list->columns.size(), 8);
        QCOMPARE(list->columns.at(7), QString("INTERPRETATION"));
        QCOMPARE(column(list->rows, 2), requests);
        // The oldest x-ray, last in the list, carries this interpretation text.
        if (department == "XR")
            QCOMPARE(list->rows.back().value(7).toString(),
                     QString("Mild cardiomegaly. No active lung infiltrates. Costophrenic angles are sharp."));
    }

    // ---- the posted laboratory exams list

    void listOfPostedExams()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
        chart::frmReprintLabForm w(*f.app, *c);
        QCOMPARE(w.windowTitle(), QString("List of Posted Laboratory Exams"));
        ui::FlexGrid &g = *w.mshflexLabList;
        QVERIFY(g.isEnabled());
        // A heading row plus the five posted requests of kId, across 13 columns.
        QCOMPARE(g.Rows(), 6);
        QCOMPARE(g.Cols(), 13);
        QCOMPARE(g.TextMatrix(0, chart::frmReprintLabForm::ColSlip), QString("CHARGE SLIP"));
        QCOMPARE(g.TextMatrix(0, chart::frmReprintLabForm::ColChargeNurse), QString("CNURSE"));
        QCOMPARE(g.TextMatrix(4, chart::frmReprintLabForm::ColDescription), QString("TROPONIN I"));
        QCOMPARE(g.TextMatrix(4, chart::frmReprintLabForm::ColChargeDate), QString("12/13/2026 02:10:00 PM"));
        // No grid value is reported cut.
        QCOMPARE(ui::cutValues(&g), QStringList());
        // Reprint stays disabled until a row is clicked.
        QVERIFY(!w.cmdOption[0]->isEnabled());
        g.setRowCol(4, 1);
        emit g.click();
        QVERIFY(w.cmdOption[0]->isEnabled());
        delete c;
    }

    void noPostedExamsGiveOneEmptyDisabledRow()
    {
        Fixture f;
        // This admission has no posted laboratory exams.
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        chart::frmReprintLabForm w(*f.app, *c);
        // A heading and one empty row; the grid is disabled, so no row can be picked.
        QCOMPARE(w.mshflexLabList->Rows(), 2);
        QCOMPARE(w.mshflexLabList->TextMatrix(1, chart::frmReprintLabForm::ColSlip), QString());
        QVERIFY(!w.mshflexLabList->isEnabled());
        QVERIFY(!w.cmdOption[0]->isEnabled());
        delete c;
    }

    // Reprint stages the slip of the current row for the logged-in employee, with the chart's own
    // account and attending doctor whatever patient the master search and the program-wide values
    // hold since, and prints it at once; the window stays for the next slip.
    void reprintPrintsTheSlipAtOnce()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
        const QString account = c->ChartAccountNumber();
        QVERIFY(!account.isEmpty());
        chart::frmReprintLabForm w(*f.app, *c);
        w.show();
        // A worklist pick re-points the master search and the program-wide values at another patient.
        f.app->PatientSearch->ValidatePatientAndAdmission("000102", "2026-001202");
        f.app->AttendingDoctor = "1003";
        QVERIFY(f.app->PatientSearch->PatientMaster().Account.AccountNumber != account);

        // Row 5 is on slip 6994, whose two exams L008 and L002 stage as STAT with their charge
        // time.
        w.mshflexLabList->setRowCol(5, 1);
        emit w.mshflexLabList->click();
        w.cmdOption[0]->click();
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        QCOMPARE(staged(f, "ExamID"), (QStringList{"L008", "L002"}));
        QCOMPARE(staged(f, "RequestType"), (QStringList{"Y", "Y"}));
        // The account comes from the chart and the doctor is 1001, not the 1003 set on the
        // program-wide values.
        QCOMPARE(staged(f, "AccountNum"), QStringList(2, account));
        QCOMPARE(staged(f, "DoctorID"), QStringList(2, "1001"));
        QCOMPARE(staged(f, "RequestDate"), QStringList(2, "2026-12-13 14:10:00"));
        // Exactly one PDF is printed, and no viewer opens.
        QCOMPARE(printedFiles(f).size(), 1);
        QVERIFY(printedFiles(f).first().startsWith("LabRequestForm_Reprint"));
        QVERIFY(!viewerTitled("RE-PRINT LABORATORY REQUEST FORM"));
        QVERIFY(w.isVisible());
        // What the printed form lists of the staged rows, none of it cut.
        QVariantList values;
        // Builds eighteen placeholder parameters with the user in slot 16, then renders the
        // reprint report. The test checks that it lists the staged exam descriptions and parameter
        // text without cutting any cell.
        for (int i = 0; i < 18; ++i)
            values << (i == 16 ? QString("ADMIN") : QString("VALUE %1").arg(i + 1));
        shell::OpenReport(*f.app, shell::ReportPath("LabRequestForm_Reprint.RPT"), values);
        const QString text = f.app->CurrentReport->render(f.db(), f.now).toPlainText();
        QVERIFY(text.contains("TROPONIN I") && text.contains("PROTHROMBIN TIME (PT)") && text.contains("VALUE 10"));
        QCOMPARE(ui::report::cutCells(*f.app->CurrentReport), QStringList());

        // Row 1 is picked without a click signal. Reprint still stages slip 6981, so it reads the
        // grid's current row when pressed and replaces the previous slip's staged rows with its
        // three exams.
        w.mshflexLabList->setRowCol(1, 1);
        w.cmdOption[0]->click();
        QCOMPARE(staged(f, "ExamID"), (QStringList{"L001", "L010", "L004"}));
        QCOMPARE(printedFiles(f).size(), 2);
        // The second option hides the window.
        w.cmdOption[1]->click();
        QVERIFY(!w.isVisible());
        delete c;
    }

    // The clean-up and the slip's rows are one write: a failure on any row leaves the employee's
    // earlier form as it was, nothing of the slip, and nothing printed.
    void aFailedReprintLeavesNoHalfSlip_data()
    {
        // Which of the slip's inserts into the request form fails.
        QTest::addColumn<int>("failingRow");
        QTest::newRow("first row") << 1;
        QTest::newRow("second row") << 2;
    }
    void aFailedReprintLeavesNoHalfSlip()
    {
        QFETCH(int, failingRow);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
        // The employee's earlier staged row, which must survive the failed reprint.
        f.db().execute("INSERT INTO LABORATORY..tbLabRequestForm (ExamID, UserID, RequestNum) VALUES ('L999', 'ADMIN', 'X')");
        chart::frmReprintLabForm w(*f.app, *c);
        // Row 1 is on slip 6981 with three exams, so a second insert exists to fail.
        w.mshflexLabList->setRowCol(1, 1);
        emit w.mshflexLabList->click();
        failNth(f, "INSERT INTO LABORATORY..tbLabRequestForm", failingRow);
        w.cmdOption[0]->click();
        // Cleared right after the click, so the checks that follow run without it.
        f.db().setStatementObserver({});
        QCOMPARE(f.ui.messages.size(), 1);
        // The database's reason, followed by a line asking the user to notify the IT department.
        QCOMPARE(f.ui.last().text, QString("disk I/O error\n\nPlease notify the IT department."));
        QCOMPARE(f.ui.last().title, QString("Notification"));
        // The earlier row is still staged, so the clean-up was undone with the failed insert.
        QCOMPARE(staged(f, "ExamID"), QStringList{"L999"});
        QVERIFY(printedFiles(f).isEmpty());
        delete c;
    }

    // The chart's hidden action button opens the list through its hook.
    void theChartsButtonOpensTheList()
    {
        Fixture f;
        // Installs the chart window hooks on the main menu so the chart's button can open the
        // list.
        shell::mdiCorvaneMenu main(*f.app);
        chart::installChartWindows(*f.app, main);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
        // The button is hidden, so the test calls its click handler directly.
        QVERIFY(c->cmdNextPatient[chart::frmFinal::ReprintRequestForm]->isHidden());
        int rows = 0;
        // Records the row count from inside the modal dialog, then rejects it so the call returns.
        f.ui.onDialog("frmReprintLabForm", [&](QDialog &d) {
            rows = static_cast<chart::frmReprintLabForm &>(d).mshflexLabList->Rows();
            d.reject();
        });
        c->cmdNextPatient_Click(chart::frmFinal::ReprintRequestForm);
        QCOMPARE(rows, 6);
        delete c;
    }

    // ---- the request form printing dialog

    void reprintOfTheLastSendInTheViewer_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("stats");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("dialysis");
        QTest::addColumn<QString>("accommodation");
        QTest::addColumn<QString>("patientType");
        // Template for changing the second request of slip 6994 in the nurse log book.
        const QString logBook = "UPDATE STATION..tbNurseLogBook SET %1 WHERE RequestNum = 'LB-0041301'";
        QTest::newRow("admission, STAT slip") << kHosp << kId << "6994" << QStringList{} << QStringList{"Y", "Y"}
                                              << "STAT" << "COA" << "Pre-Dialysis" << "ICU" << "In-Patient";
        // Setting LB-0041301's stat to N makes the staged flags N then Y, and the printed priority
        // ROUTINE comes from the first row.
        QTest::newRow("each row its own flag; the first row's prints")
            << kHosp << kId << " 6994 " << QStringList{logBook.arg("Stat = 'N'")} << QStringList{"N", "Y"} << "ROUTINE"
            << "COA" << "Pre-Dialysis" << "ICU" << "In-Patient";
        // A dialysis code of '7' gives "None" in the dialysis parameter.
        QTest::newRow("an unknown dialysis code keeps the text")
            << kHosp << kId << "6994" << QStringList{logBook.arg("DialysisID = '7'")} << QStringList{"Y", "Y"} << "STAT"
            << "COA" << "None" << "ICU" << "In-Patient";
        // A visit prints as Out-Patient with the OPD/HEMODIALYSIS accommodation.
        QTest::newRow("out-patient visit") << "000109" << "2873B" << "6990" << kVisitPosted << QStringList{"N"}
                                           << "ROUTINE" << "HEM" << "None" << "OPD/HEMODIALYSIS" << "Out-Patient";
    }
    void reprintOfTheLastSendInTheViewer()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, reference);
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, stats);
        QFETCH(QString, priority);
        QFETCH(QString, section);
        QFETCH(QString, dialysis);
        QFETCH(QString, accommodation);
        QFETCH(QString, patientType);
        Fixture f;
        for (const QString &sql : fixture)
            f.db().execute(sql);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, hospNum, idNum);
        // The dialog reprints the slip held in the program-wide reference number.
        f.app->ReferenceNum = reference;
        bool closed = false;
        // Clicks REPRINT inside the dialog handler and records whether the dialog closed itself.
        f.ui.onDialog("frmPrintRequestForm", [&](QDialog &d) {
            static_cast<chart::frmPrintRequestForm &>(d).cmdOption[1]->click();
            closed = !d.isVisible();
        });
        chart::frmPrintRequestForm::Show(*f.app, *c);
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        QVERIFY(closed);
        QCOMPARE(staged(f, "RequestType"), stats);
        QCOMPARE(staged(f, "AccountNum"), QStringList(stats.size(), c->ChartAccountNumber()));

        // From this dialog the reprint opens in a viewer instead of printing at once.
        QVERIFY(viewerTitled("REPRINT LABORATORY REQUEST FORM"));
        ui::report::ReportDocument &report = *f.app->CurrentReport;
        QCOMPARE(QFileInfo(report.definition().fileName).fileName(), QString("LabRequestForm.RPT"));
        // The eighteen report parameters in order: the trimmed reference in slot 9, an empty slot
        // 10, priority in 11, a fixed transplant text in 12, dialysis in 13, the doctor in 14,
        // patient type in 15, the user in 16 and the section in 17.
        const QStringList expected = {f.app->HospitalAddress, f.app->HospitalPhone, hospNum, idNum,
                                      c->txtPatient->text(), c->txtAge->text(), c->txtSex->text(), c->txtRoom->text(),
                                      accommodation, reference.trimmed(), "", priority, "Non_Transplant", dialysis,
                                      c->txtDoctor2->text(), patientType, "ADMIN", section};
        for (int i = 0; i < 18; ++i)
            QCOMPARE(report.parameterValue(i)->toString(), expected[i]);
        // The rendered form lists an exam of the reprinted slip.
        QVERIFY(report.render(f.db(), f.now).toPlainText().contains(idNum == kId ? "TROPONIN I" : "COMPLETE BLOOD COUNT"));
        delete c;
    }

    void okOrNothingToReprintOnlyCloses_data()
    {
        // Button 0 is OK and button 1 is REPRINT.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("reference");
        QTest::newRow("OK") << 0 << "6994";
        QTest::newRow("REPRINT before any send") << 1 << "";
        // 7001 has no posted exams in the default fixture, so REPRINT finds nothing to stage.
        QTest::newRow("REPRINT of a reference without posted exams") << 1 << "7001";
    }
    void okOrNothingToReprintOnlyCloses()
    {
        QFETCH(int, button);
        QFETCH(QString, reference);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
        f.db().execute("INSERT INTO LABORATORY..tbLabRequestForm (ExamID, UserID) VALUES ('L999', 'ADMIN')");
        f.app->ReferenceNum = reference;
        int writes = 0;
        // Counts every insert, delete or update by its leading keyword, so any write the dialog
        // makes shows up.
        f.db().setStatementObserver([&writes](const QString &sql, const db::Params &) {
            writes += sql.startsWith("INSERT") || sql.startsWith("DELETE") || sql.startsWith("UPDATE");
        });
        bool closed = false;
        f.ui.onDialog("frmPrintRequestForm", [&](QDialog &d) {
            auto &dialog = static_cast<chart::frmPrintRequestForm &>(d);
            // The dialog has no close button, so its own buttons are the only way out.
            QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
            dialog.cmdOption[button]->click();
            closed = !d.isVisible();
        });
        chart::frmPrintRequestForm::Show(*f.app, *c);
        f.db().setStatementObserver({});
        QVERIFY(closed);
        QVERIFY(f.ui.messages.isEmpty());
        // Nothing is written, the earlier staged row stays, and no report is opened.
        QCOMPARE(writes, 0);
        QCOMPARE(staged(f, "ExamID"), QStringList{"L999"});
        QVERIFY(!f.app->CurrentReport);
        delete c;
    }

    // ---- the radiology exam list

    void radiologyListAndInterpretation_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");
        // X-ray: clicking the last row shows its interpretation.
        QTest::newRow("x-ray: the clicked row's interpretation")
            << "XR" << kHosp << 2
            << "Cardiomegaly with pulmonary venous congestion.\r\nBlunting of the left costophrenic angle: small pleural "
               "effusion.\r\nEndotracheal tube and central line in place.";
        QTest::newRow("ultrasound") << "US" << kHosp << 2
                                    << "Dilated left ventricle with global hypokinesia. Ejection fraction 35%.\r\n"
                                       "Moderate mitral regurgitation. No pericardial effusion.";
        // A blank department gives a heading and one empty row, and clicking it shows an empty
        // text.
        QTest::newRow("no department: two empty rows, an empty text") << "" << kHosp << 2 << "";
        // With only the heading, the row clicked is row 0, and the box keeps the marker text.
        QTest::newRow("no exams: the heading only, nothing changes") << "XR" << "000103" << 1 << "as before";
    }
    void radiologyListAndInterpretation()
    {
        QFETCH(QString, department);
        QFETCH(QString, hospNum);
        QFETCH(int, rows);
        QFETCH(QString, shown);
        Fixture f;
        // frmXray takes the department and hospital number from the program-wide values, not from
        // constructor arguments.
        f.app->ExamResultsDepartment = department;
        f.app->SelectedHospNum = hospNum;
        chart::frmXray w(*f.app);
        w.show();
        QCOMPARE(w.mshflexXray->Rows(), rows);
        // Nine columns whatever the department.
        QCOMPARE(w.mshflexXray->Cols(), 9);
        QCOMPARE(ui::cutValues(w.mshflexXray), QStringList());
        // A marker text that shows whether clicking a row replaces the box's contents.
        w.txtXrayInterp->setPlainText("as before");
        w.mshflexXray->setRowCol(w.mshflexXray->Rows() - 1, 1);
        emit w.mshflexXray->click();
        // The expected text swaps CRLF for LF to match what the plain-text box returns.
        QCOMPARE(w.txtXrayInterp->toPlainText(), QString(shown).replace("\r\n", "\n"));
        QVERIFY(w.txtXrayInterp->isReadOnly());
        // Exit hides the window.
        w.cmdExit->click();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestPostedExams)
#include "tst_posted_exams.moc"
