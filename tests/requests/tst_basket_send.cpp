// Sending the chart's order basket: the send itself without a window (what lands in the log
// book, the stat rows, the bypass notes and the direct charges, in one transaction), and Save on
// the chart with the approval, the requesting doctor, the room check and the laboratory request
// form played by scripts.

#include "chart/ChartTestSupport.h"
#include "chart/PickListTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/RequestRevoke.h"
#include "chart/requests/RequestSend.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "requests/IncomingRequests.h"
#include "requests/RequestWindows.h"
#include "requests/frmRemarks.h"
#include "shell/ExamLookups.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

const QString kHosp = QStringLiteral("000101");
const QString kId = QStringLiteral("2026-001201");

// Builds a laboratory basket row with quantity 1, amount 450, AM pick-up on and fixed remarks and
// reason. Only the code, name, section and stat vary, so tests can tell rows apart and check which
// row's stat and section the form keeps.
chart::BasketRow labRow(const QString &code, const QString &name, const QString &section, const QString &stat)
{
    chart::BasketRow r;
    r.dept = "LB";
    r.code = code;
    r.description = name;
    r.qty = "1";
    r.amount = "450";
    r.section = section;
    r.stat = stat;
    r.remarks = "FASTING";
    r.specimen = "0";
    r.amPickUp = "1";
    r.reason = "PRE-OP";
    return r;
}

// Builds a non-laboratory row that is never stat, has no section and amount 650. Its description
// is "EXAM " plus the code, so code X001 reads "EXAM X001".
chart::BasketRow otherRow(const QString &dept, const QString &code)
{
    chart::BasketRow r;
    r.dept = dept;
    r.code = code;
    r.description = "EXAM " + code;
    r.qty = "1";
    r.amount = "650";
    r.stat = "N";
    r.specimen = "0";
    r.amPickUp = "0";
    return r;
}

// Builds an in-patient send header from station KV, approved by NURSE1 unless another approver is
// passed. It is stamped with the fixture's server time and has only the laboratory switch charged
// at once. Tests that need other switches change or clear `charging` after the call.
chart::SendHeader header(Fixture &f, const QString &approver = QStringLiteral("NURSE1"))
{
    chart::SendHeader h;
    h.hospNum = kHosp;
    h.idNum = kId;
    h.patientType = "I";
    h.approver = approver;
    h.doctorCode = "1004";
    h.doctorName = "NAVARRO ,ELENA";
    h.transplantID = "0";
    h.dialysisID = "0";
    h.station = "KV";
    h.serverTime = f.now;
    h.charging.laboratory = true;
    return h;
}

// Reads the single value of a query as an int, so every COUNT(*) check in this file goes through
// one call.
int count(Fixture &f, const QString &sql, const QVariantList &params = {})
{
    return f.db().scalar(sql, params).toInt();
}

// The communication-file rows the chart has sent (the demo's own are numbered below 0060000).
int sentRequests(Fixture &f)
{
    // The pattern carries no department prefix, so laboratory, x-ray and therapy sends all count
    // together.
    return count(f, "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RequestNum LIKE '%-006%'");
}

// Makes the n-th statement whose text contains `marker` fail, as a full disk would.
void failNth(Fixture &f, const QString &marker, int n)
{
    // The counter sits behind a shared pointer so it keeps counting across every call of the
    // stored observer. It only moves on statements that contain the marker. With n = 3 and three
    // laboratory rows, the first two log-book inserts pass and the third throws. Later matches
    // push the count past n and pass again, until the test clears the observer.
    auto seen = std::make_shared<int>(0);
    f.db().setStatementObserver([marker, n, seen](const QString &sql, const db::Params &) {
        if (sql.contains(marker) && ++*seen == n)
            throw db::DbError(QStringLiteral("disk I/O error"));
    });
}

// The send's switch of a department: on only for the row's own department when it is charged at once.
bool chartedAtOnce(const QString &dept, const QString &switchDept, bool chargedAtOnce)
{
    // For a pharmacy row charged at once, no switch name equals "PH", so all three switches stay
    // off. For an x-ray row, only the XR call returns true.
    return chargedAtOnce && dept == switchDept;
}

// The request numbers a list holds in a column.
QStringList requestNumsOf(db::RowSet rs, const QString &column)
{
    // The rows are read until the set runs out, and each value is trimmed, so `contains` compares
    // bare request numbers. The caller's RowSet is consumed, since it is taken by value.
    QStringList out;
    while (rs.next())
        out << rs.text(column).trimmed();
    return out;
}

// Opens the test patient's chart with the request windows installed. The caller owns the returned
// chart and deletes it. The QPointer turns into null if the chart is destroyed while it opens.
chart::frmFinal *openChart(Fixture &f)
{
    requests::installRequestWindows(*f.app);
    // The requesting-doctor prompt looks the doctor up through the code search.
    f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
    // The search runs on the fixture's database, so the typed doctor code is found among the test
    // data.
    f.app->CodeSearch->Connection = &f.db();
    QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHosp, kId);
    return c.data();
}

void fillBasket(chart::frmFinal &c, const std::vector<chart::BasketRow> &rows)
{
    // Rows are added in the given order, so the first row passed becomes the first basket row and
    // draws the first request number.
    for (const chart::BasketRow &r : rows)
        chart::AddBasketRow(*c.mshflexOrders, r);
}

// The requesting doctor picked by code.
void pickDoctor(Fixture &f, std::function<void()> whileAsked = {})
{
    // Only registers a handler; it runs when Save later shows the doctor prompt. `whileAsked` runs
    // first, while the dialog is open, so a test can observe the chart in the middle of a send.
    // Return is pressed after typing the code so the look-up runs before the option button
    // confirms it.
    f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [whileAsked](QDialog &d) {
        if (whileAsked)
            whileAsked();
        auto *code = d.findChild<QLineEdit *>("txtRequestingDoctor(1)");
        QTest::keyClicks(code, "1004");
        QTest::keyClick(code, Qt::Key_Return);
        d.findChild<QPushButton *>("cmdOption")->click();
    });
}

// Returns the first top-level window whose title matches exactly, or null when there is none.
QWidget *topLevelTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowTitle() == title)
            return w;
    return nullptr;
}

} // namespace

// Each test function builds its own Fixture, so database rows, counters and program-wide values
// start fresh. The only state that can outlive a test is a report window, which cleanup closes.
class TestBasketSend : public QObject {
    Q_OBJECT
private slots:
    // Each chart sends its own patient's transplant and dialysis codes: a second chart loading
    // another patient moves the program-wide values, yet the first chart's remarks dialog stores,
    // its basket and log book carry and its laboratory request form prints the first patient's
    // own. An out-patient visit has no record: "0" for both ("Non_Transplant", "None").
    void eachChartSendsItsOwnPatientsCodes_data()
    {
        // `codes` is the chart patient's expected "transplant|dialysis" pair. The test checks that
        // the other patient's stored pair differs, so a leak from the other chart would show.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("otherHosp");
        QTest::addColumn<QString>("otherId");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("transplantText");
        QTest::addColumn<QString>("dialysisText");
        QTest::addColumn<QString>("patientType");
        QTest::newRow("admission beside a transplant patient") << "000101" << kId << "000102" << "2026-001202" << "0|0"
                                                               << "Non_Transplant" << "None" << "In-Patient";
        QTest::newRow("transplant patient beside another admission")
            << "000102" << "2026-001202" << "000101" << kId << "1|2" << "Transplant" << "Post-Dialysis" << "In-Patient";
        QTest::newRow("visit beside a transplant patient") << "000107" << "2871B" << "000102" << "2026-001202" << "0|0"
                                                           << "Non_Transplant" << "None" << "Out-Patient";
    }
    void eachChartSendsItsOwnPatientsCodes()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, otherHosp);
        QFETCH(QString, otherId);
        QFETCH(QString, codes);
        QFETCH(QString, transplantText);
        QFETCH(QString, dialysisText);
        QFETCH(QString, patientType);
        // This repeats the setup of the openChart helper, but opens the patient given by the data
        // row instead of the fixed one.
        Fixture f;
        requests::installRequestWindows(*f.app);
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        // IFNULL turns each missing field into '0', so a record with empty codes reads "0|0". A
        // patient without a record gives no row at all.
        const QString stored = "SELECT IFNULL(transplantID, '0') || '|' || IFNULL(dialysisID, '0') "
                               "FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?";
        const QString otherCodes = f.db().scalar(stored, {otherId}).toString();
        // The other chart is opened second so that the program-wide codes are left holding the
        // other patient's values before the first chart sends.
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, hospNum, idNum);
        QPointer<chart::frmFinal> other = chart_testing::openChart(f, otherHosp, otherId);
        // This proves the program-wide values now hold the other patient's pair, so the checks
        // below can only pass if the first chart uses its own.
        QCOMPARE(f.app->TransplantID + "|" + f.app->DialysisID, otherCodes);
        QVERIFY(otherCodes != codes);
        // Picking a laboratory exam opens the remarks dialog, and this handler confirms it with
        // Command1.
        f.ui.onDialog("frmRemarks", [](QDialog &d) {
            QTest::mouseClick(static_cast<requests::frmRemarks &>(d).Command1, Qt::LeftButton);
        });
        picklist_testing::click(*c->lstListLaboratory, "L004");
        const ui::FlexGrid &basket = *c->mshflexOrders;
        // The picked exam is read from grid row 1, together with the transplant and dialysis
        // columns it carries.
        QCOMPARE(basket.TextMatrix(1, chart::basket::Code), QString("L004"));
        QCOMPARE(basket.TextMatrix(1, chart::basket::Transplant) + "|" + basket.TextMatrix(1, chart::basket::Dialysis),
                 codes);
        approveAs(f, "NURSE1", "nurse");
        pickDoctor(f);
        c->cmdSave->click();
        // On failure, the texts of any messages shown are printed.
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        QCOMPARE(sentRequests(f), 1);
        QCOMPARE(f.db().scalar("SELECT TransplantID || '|' || DialysisID FROM STATION..tbNurseLogBook "
                               "WHERE IDNum = ? AND ItemID = 'L004' AND RequestNum LIKE '%-006%'",
                               {idNum})
                     .toString(),
                 codes);
        // Report parameters are read by position: 3 is the id, 12 and 13 the transplant and
        // dialysis texts, and 15 the patient type. This is the order formValuesInTheirOrder
        // checks.
        QVERIFY(f.app->CurrentReport);
        QCOMPARE(f.app->CurrentReport->parameterValue(3)->toString(), idNum);
        QCOMPARE(f.app->CurrentReport->parameterValue(12)->toString(), transplantText);
        QCOMPARE(f.app->CurrentReport->parameterValue(13)->toString(), dialysisText);
        QCOMPARE(f.app->CurrentReport->parameterValue(15)->toString(), patientType);
        // The remarks dialog stored the chart patient's own codes on its own record only (a
        // visit has none).
        QCOMPARE(f.db().scalar(stored, {idNum}).toString(), idNum.endsWith('B') ? QString() : codes);
        // The other patient's stored pair is unchanged, so the remarks dialog wrote only to the
        // chart patient's record.
        QCOMPARE(f.db().scalar(stored, {otherId}).toString(), otherCodes);
        // The second chart is deleted before the first, in reverse order of opening.
        delete other;
        delete c;
    }

    // Runs after each test function and each of its data rows. It closes a laboratory request form
    // left open by a send, so a later check of topLevelTitled cannot see a stale window.
    void cleanup()
    {
        if (QWidget *viewer = topLevelTitled("LABORATORY REQUEST FORM"))
            delete viewer;
    }

    // ---- the send without a window

    void laboratoryRowsAreLoggedStagedAndChargedAtOnce()
    {
        Fixture f;
        const auto rows = {labRow("L003", "LIPID PROFILE", "CHE", "N"), labRow("L012", "BLEEDING TIME", "HEM", "Y")};
        QStringList calls;
        // Every statement text is recorded so the test can count the stat inserts and the counter
        // updates the send makes.
        f.db().setStatementObserver([&calls](const QString &sql, const db::Params &) { calls << sql; });
        const chart::SendResult sent = chart::SendBasket(f.db(), header(f), rows);
        // The observer is cleared before the checks, so the queries below are not recorded.
        f.db().setStatementObserver({});

        // The two rows draw consecutive numbers in basket order. The laboratory request number is
        // the first one, and a single reference number, 7001, covers the whole send.
        QCOMPARE(sent.requestNums, (std::vector<QString>{"LB-0060001", "LB-0060002"}));
        QVERIFY(sent.laboratory);
        QCOMPARE(sent.labRequestNum, QString("LB-0060001"));
        QCOMPARE(sent.referenceNum, QString("7001"));
        // Pending requests with their log-book rows, sent by the approver.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RequestNum IN "
                          "('LB-0060001', 'LB-0060002') AND RecordStatus = '' AND RequestBy = 'NURSE1' "
                          "AND StationID = 'KV' AND ReferenceNum = '7001' AND IDNum = ?",
                       {kId}),
                 2);
        db::RowSet log = f.db().query("SELECT * FROM STATION..tbNurseLogBook WHERE RequestNum = 'LB-0060002'");
        QVERIFY(log.next());
        // The log-book date is the header's server time, written to the second.
        QCOMPARE(log.text("TransDate"), QString("2026-12-14 10:00:00"));
        QCOMPARE(log.text("Stat"), QString("Y"));
        QCOMPARE(log.text("SectionID"), QString("HEM"));
        QCOMPARE(log.value("AMPickUp").toInt(), 1);
        QCOMPARE(log.value("PortableMachine").toInt(), 0); // an empty cell is sent as 0
        QCOMPARE(log.text("DoctorName"), QString("NAVARRO ,ELENA"));
        QCOMPARE(log.text("Reason"), QString("PRE-OP"));
        // Assigning an empty RowSet drops the open result before the counts below run.
        log = db::RowSet();
        // Stat rows under the approver, charged in the approver's name, once.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = 'NURSE1' "
                          "AND ReferenceNum = '7001'"),
                 2);
        QCOMPARE(count(f, "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RevenueID = 'LB' AND UserID = 'NURSE1' "
                          "AND Refnum IN ('LB-0060001', 'LB-0060002') AND Amount = 450"),
                 2);
        // Each laboratory row is staged, including the one whose stat is "N", while the reference
        // counter moves once per send, not once per row.
        QCOMPARE(calls.filter("INSERT INTO STATION..tbNurse_StatRequest").size(), 2);
        QCOMPARE(calls.filter("tbNurseRequestCounter SET ReferenceNum").size(), 1);
        // No supervisor: no note.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"), 0);
    }

    // A revoked request counts as neither pending nor processed in every check that asks: the
    // pending and processed-today gates every request entry passes (the chart's send-requests tab,
    // the check-lists, the free request entry, the pharmacy and supplies entries), and the
    // incoming requests' list, the patient's items to process and the requests flag of the main
    // window. Its send charged it at once (a bill line under the request's number) or not; it
    // is revoked while pending (the status tab), or once processed (the charging panel).
    void revokedRequestIsNeitherPendingNorProcessed_data()
    {
        // Each data row names the row's department and code, says whether its department's switch
        // charges it at once, and says whether it is processed before the revoke.
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("chargedAtOnce");
        QTest::addColumn<bool>("processedFirst");
        QTest::newRow("lipid profile charged at once") << "LB" << "L003" << true << false;
        QTest::newRow("lipid profile not charged at once") << "LB" << "L003" << false << false;
        QTest::newRow("x-ray charged at once") << "XR" << "X001" << true << false;
        QTest::newRow("ultrasound charged at once") << "US" << "U001" << true << false;
        QTest::newRow("pharmacy") << "PH" << "MED001" << false << false;
        QTest::newRow("department's own, pending") << "KV" << "KV003" << false << false;
        QTest::newRow("department's own, processed then revoked for charging") << "KV" << "KV003" << false << true;
    }
    void revokedRequestIsNeitherPendingNorProcessed()
    {
        QFETCH(QString, dept);
        QFETCH(QString, code);
        QFETCH(bool, chargedAtOnce);
        QFETCH(bool, processedFirst);
        Fixture f;
        // The pending check builds its question from this head and tail, so both are set before it
        // is asked.
        f.app->ExamPendingMsgHead = "The same exam had been requested at...";
        f.app->ExamPendingMsgTail = "   and it is Pending...";
        chart::SendHeader h = header(f);
        // Clearing the charging flags drops the laboratory default from header(), so only the
        // row's own department can be charged at once.
        h.charging = {};
        h.charging.laboratory = chartedAtOnce(dept, "LB", chargedAtOnce);
        h.charging.xray = chartedAtOnce(dept, "XR", chargedAtOnce);
        h.charging.ultrasound = chartedAtOnce(dept, "US", chargedAtOnce);
        // Laboratory rows carry a section and stat; the other departments use the plain row.
        chart::BasketRow row = dept == "LB" ? labRow(code, "LIPID PROFILE", "CHE", "N") : otherRow(dept, code);
        const chart::SendResult sent = chart::SendBasket(f.db(), h, {row});
        QCOMPARE(sent.requestNums.size(), size_t(1));
        const QString requestNum = sent.requestNums.front();
        // A bill line under the request's number exists exactly when its switch was on. For the
        // pharmacy row it is 0, and for the x-ray row charged at once it is 1.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE Refnum = ?", {requestNum}),
                 chargedAtOnce ? 1 : 0);

        // Asked again while pending, the request is found.
        QVERIFY(shell::CheckExamPending(*f.app, kId, code, dept));
        f.ui.clear();
        // The processed path marks the request done as ADMIN and then revokes it through the
        // stored procedure for charging. The pending path revokes it through the chart, under the
        // supervisor's id and a reason.
        if (processedFirst) {
            QVERIFY(requests::MarkRequestProcessed(*f.app, requestNum, "ADMIN", f.now, false));
            f.db().call("STATION..sp_Nurse_Revoke_Request", {requestNum, "SUP01", "WRONG PATIENT", "FORCHARGING"});
        } else {
            QVERIFY(chart::RevokePendingRequest(*f.app, requestNum, "SUP01", "WRONG PATIENT").revoked);
        }
        // Both paths leave the request with record status "R".
        QCOMPARE(f.db().scalar("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                               {requestNum})
                     .toString(),
                 QString("R"));

        // Asked again after the revoke: neither pending nor processed today, and no question.
        f.ui.answer(ui::Answer::No);
        QVERIFY(!shell::CheckExamPending(*f.app, kId, code, dept));
        QVERIFY(!shell::CheckRequestProcessedToday(*f.app, kId, code, dept));
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        // Not among the requests the department is to process.
        QVERIFY(!requestNumsOf(requests::ProcessingItems(*f.app, kId), "RequestNum").contains(requestNum));
        QVERIFY(!requestNumsOf(requests::CommunicationList(*f.app), "RequestNum").contains(requestNum));
    }

    void directChargingFollowsEachSwitch_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("xrayOn");
        QTest::addColumn<int>("billLines");
        QTest::addColumn<int>("departmentCharges");
        // The therapy row has the x-ray switch on, yet gets no bill line and no department charge,
        // since no switch applies to its department.
        QTest::newRow("x-ray off: log book only") << "XR" << false << 0 << 0;
        QTest::newRow("x-ray on") << "XR" << true << 1 << 1;
        QTest::newRow("physical therapy: never charged") << "PT" << true << 0 << 0;
    }
    void directChargingFollowsEachSwitch()
    {
        QFETCH(QString, dept);
        QFETCH(bool, xrayOn);
        QFETCH(int, billLines);
        QFETCH(int, departmentCharges);
        Fixture f;
        chart::SendHeader h = header(f);
        h.charging.xray = xrayOn;
        // The same code is used for the x-ray and therapy rows; only the department decides the
        // charging.
        const chart::SendResult sent = chart::SendBasket(f.db(), h, {otherRow(dept, "X001")});
        // Without a laboratory row the send is not a laboratory send and draws no reference
        // number.
        QVERIFY(!sent.laboratory);
        QVERIFY(sent.referenceNum.isEmpty());
        QCOMPARE(sentRequests(f), 1);
        QCOMPARE(count(f, "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE Refnum = ? AND UserID = 'NURSE1'",
                       {sent.requestNums[0]}),
                 billLines);
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurse_DepartmentCharging WHERE UserID = 'NURSE1'"),
                 departmentCharges);
    }

    void supervisorNotesNameEachRowsOwnRequest()
    {
        Fixture f;
        chart::SendHeader h = header(f);
        // The spaces around the supervisor id are trimmed before it is stored. The trailing space
        // of the remarks stays, and the fixed note text is appended after it.
        h.supervisorID = " SUP01 ";
        h.validationRemarks = "Allowed ";
        // The same exam twice: each note names its own request. A row of three (typed in the
        // free request entry) is noted with its quantity and the amount of the three.
        chart::BasketRow three = otherRow("XR", "X001");
        three.qty = "3";
        three.amount = "1950";
        const chart::SendResult sent = chart::SendBasket(
            f.db(), h, {otherRow("XR", "X001"), three, labRow("L003", "LIPID PROFILE", "CHE", "N")});
        // Ordering by ID returns the notes in the order they were written, which is matched
        // against the order of the request numbers.
        db::RowSet notes = f.db().query("SELECT RequestNum, SupervisorID, Quantity, Amount, Remarks, TransDate "
                                        "FROM STATION..tbBillAdjustInfo ORDER BY ID");
        // Each entry is the expected quantity and amount for the row at that position. The
        // three-exam row is noted as "3|1950", not split into three.
        const QStringList noted = {"1|650", "3|1950", "1|450"};
        for (int i = 0; i < int(sent.requestNums.size()); ++i) {
            const QString &requestNum = sent.requestNums[size_t(i)];
            QVERIFY(notes.next());
            QCOMPARE(notes.text("RequestNum"), requestNum);
            QCOMPARE(notes.text("SupervisorID"), QString("SUP01"));
            QCOMPARE(QString::number(notes.value("Quantity").toDouble()) + "|" +
                         QString::number(notes.value("Amount").toDouble()),
                     noted.value(i));
            QCOMPARE(notes.text("Remarks"), QString("Allowed Note: By pass Cash Basis Condition For STAT Request."));
            // The server's time, to the second.
            QCOMPARE(notes.text("TransDate"), f.now.toString("yyyy-MM-dd HH:mm:ss"));
        }
        QVERIFY(!notes.next());
        // The two x-ray rows draw consecutive numbers, which shows each note above names its own
        // request even though the exam is the same.
        QCOMPARE(sent.requestNums[0], QString("XR-0060001"));
        QCOMPARE(sent.requestNums[1], QString("XR-0060002"));
    }

    void aFailingRowLeavesNothingOfTheSend()
    {
        Fixture f;
        // The approver's staging rows of an earlier send stay when this one fails.
        chart::SendBasket(f.db(), header(f), {labRow("L003", "LIPID PROFILE", "CHE", "N")});
        const int before = sentRequests(f);
        // The third log-book insert fails after the first two rows of the same send were already
        // logged.
        failNth(f, "INSERT INTO STATION..tbNurseLogBook", 3);
        bool failed = false;
        try {
            chart::SendBasket(f.db(), header(f),
                              {labRow("L001", "CBC", "HEM", "N"), labRow("L004", "CHOLESTEROL", "CHE", "N"),
                               labRow("L005", "TRIGLYCERIDES", "CHE", "N")});
        } catch (const db::DbError &) {
            failed = true;
        }
        f.db().setStatementObserver({});
        QVERIFY(failed);
        QCOMPARE(sentRequests(f), before);
        // Only the earlier send's stat row is left, so the failed send's two staged rows were
        // undone with it.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = 'NURSE1'"), 1);
        // The numbers drawn went back with the rows.
        QCOMPARE(chart::SendBasket(f.db(), header(f), {otherRow("PT", "P001")}).requestNums[0], QString("PT-0060002"));
    }

    void formLookUpFindsTheApproversRows_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::newRow("laboratory charged at once: by reference") << true;
        QTest::newRow("not charged: the approver's rows without a reference") << false;
    }
    void formLookUpFindsTheApproversRows()
    {
        QFETCH(bool, charging);
        Fixture f;
        // An older form of the logged-in employee, replaced by this one.
        f.db().execute("INSERT INTO LABORATORY..tbLabRequestForm (ExamID, UserID) VALUES ('L999', 'ADMIN')");
        chart::SendHeader h = header(f, "NURSE1");
        h.charging.laboratory = charging;
        const chart::SendResult sent = chart::SendBasket(
            f.db(), h, {labRow("L003", "LIPID PROFILE", "CHE", "N"), labRow("L012", "BLEEDING TIME", "HEM", "Y")});
        // A reference number is drawn only when the laboratory is charged at once. Otherwise the
        // look-up has to find the approver's rows without one.
        QCOMPARE(sent.referenceNum.isEmpty(), !charging);
        // The look-up runs under the approver, NURSE1, while ADMIN is the logged-in user who takes
        // the staged rows over.
        chart::LabFormStaging s{kId, "NURSE1", sent.referenceNum, "ADMIN", "ACC-1", "1004", f.now};
        const std::optional<chart::LabFormLast> last = chart::StageLabRequestForm(f.db(), s);
        QVERIFY(last);
        // The returned stat and section are those of the last row, BLEEDING TIME, which has "Y"
        // and "HEM".
        QCOMPARE(last->stat, QString("Y"));
        QCOMPARE(last->section, QString("HEM"));
        // Both staged rows are rewritten to the logged-in user as user, owner and nurse, with
        // source NS and the given account.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm WHERE UserID = 'ADMIN' AND OwnerID = 'ADMIN' "
                          "AND NurseID = 'ADMIN' AND Source = 'NS' AND AccountNum = 'ACC-1'"),
                 2);
        // Under the logged-in user the look-up finds nothing: nothing staged changes.
        s.lookupUser = "ADMIN";
        QVERIFY(!chart::StageLabRequestForm(f.db(), s));
        // Two rows under ADMIN means the older L999 row is gone and the second staging changed
        // nothing.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm WHERE UserID = 'ADMIN'"), 2);
    }

    void formValuesInTheirOrder_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("accommodation");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("patientType");
        QTest::newRow("admission, stat") << "2026-001201" << "Y" << "WARD" << "STAT" << "In-Patient";
        // The visit's id keeps its trailing space, yet it is still read as an out-patient and
        // passed through unchanged. For a visit the accommodation is OPD/HEMODIALYSIS even though
        // "WARD" is passed.
        QTest::newRow("visit, routine") << "2026-000501B " << "N" << "OPD/HEMODIALYSIS" << "ROUTINE" << "Out-Patient";
    }
    void formValuesInTheirOrder()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, stat);
        QFETCH(QString, accommodation);
        QFETCH(QString, priority);
        QFETCH(QString, patientType);
        chart::LabFormPatient p{"ADDR", "PHONE", "000101", idNum, "NAME", "54", "M", "401", "Transplant",
                                "Post-Dialysis", "DOC", "ADMIN", "7001"};
        const QVariantList v = chart::LabRequestFormValues(p, "WARD", {stat, "HEM"});
        // Stat "Y" gives STAT and "N" gives ROUTINE at position 11, and position 10 stays empty.
        const QStringList expected = {"ADDR", "PHONE", "000101", idNum, "NAME", "54", "M", "401", accommodation,
                                      "7001", "", priority, "Transplant", "Post-Dialysis", "DOC", patientType, "ADMIN",
                                      "HEM"};
        QCOMPARE(v.size(), 18);
        for (int i = 0; i < 18; ++i)
            QCOMPARE(v[i].toString(), expected[i]);
        // Code "1" gives "Transplant" and " 2" is trimmed to "Post-Dialysis". An unknown code such
        // as "7" returns the second argument unchanged.
        QCOMPARE(chart::TransplantText("1", "x"), QString("Transplant"));
        QCOMPARE(chart::DialysisText(" 2", "x"), QString("Post-Dialysis"));
        QCOMPARE(chart::DialysisText("7", "kept"), QString("kept"));
    }

    // ---- Save on the chart

    void emptyBasketOnlySaysSo()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        f.ui.clear();
        // Save with an empty basket only shows the notification and opens no dialog.
        c->cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"No data to be saved!"});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(f.ui.dialogsShown.isEmpty());
        delete c;
    }

    void movedPatientIsRefusedBeforeTheApproval()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        // Room 305 belongs to station 2F, not the chart's KV. The patient's move is caught before
        // any approval dialog, the basket is emptied and nothing is sent.
        f.db().execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                       "VALUES ('305', 'C', '1500', '2F')");
        f.db().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = '305' WHERE IDNum = ?", {kId});
        fillBasket(*c, {labRow("L003", "LIPID PROFILE", "CHE", "N")});
        f.ui.clear();
        c->cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"Patient is transfered to room 305  -2F"});
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        QCOMPARE(sentRequests(f), 0);
        delete c;
    }

    void declinedApprovalSendsNothing()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        int statusLoads = 0;
        // The status loader is wrapped to count its calls while still running the original one.
        auto loader = c->RequestStatusLoader;
        c->RequestStatusLoader = [&](chart::frmFinal &chart) {
            ++statusLoads;
            if (loader)
                loader(chart);
        };
        fillBasket(*c, {labRow("L003", "LIPID PROFILE", "CHE", "N")});
        // Each rejected approval asks the question. The first "Yes" opens the approval again, and
        // the second rejection followed by "No" gives up. That makes two dialogs, two questions
        // and a single status reload, and the basket ends up empty with Save still enabled.
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        f.ui.clear();
        f.ui.answer(ui::Answer::Yes); // ask again
        f.ui.answer(ui::Answer::No);  // then give up
        c->cmdSave->click();
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmTransaction_UserValidation", "frmTransaction_UserValidation"}));
        const QString question = "Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?";
        QCOMPARE(f.ui.texts(), (QStringList{question, question}));
        QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(sentRequests(f), 0);
        QCOMPARE(statusLoads, 1);
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        QVERIFY(c->cmdSave->isEnabled());
        delete c;
    }

    void sendShowsTheFormWhoeverApproved()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        fillBasket(*c, {labRow("L003", "LIPID PROFILE", "CHE", "N"), labRow("L012", "BLEEDING TIME", "HEM", "Y")});
        // The approver differs from the logged-in user, yet the form is still produced, and
        // parameter 16 carries the logged-in ADMIN.
        approveAs(f, "NURSE1", "nurse"); // the logged-in user is ADMIN
        bool saveDisabled = false;
        // The chart's Save state is recorded while the doctor prompt is open, to prove Save is
        // disabled during the send and enabled again after it.
        pickDoctor(f, [&] { saveDisabled = !c->cmdSave->isEnabled(); });
        f.ui.clear();
        c->cmdSave->click();
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.texts().join("; ")));
        QVERIFY(saveDisabled);
        QVERIFY(c->cmdSave->isEnabled());
        QCOMPARE(sentRequests(f), 2);
        QCOMPARE(f.app->LabRequestNum, QString("LB-0060001"));
        QCOMPARE(f.app->ReferenceNum, QString("7001"));
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));

        QVERIFY(f.app->CurrentReport);
        ui::report::ReportDocument &report = *f.app->CurrentReport;
        QCOMPARE(report.parameterValue(9)->toString(), QString("7001"));
        // STAT and HEM come from the last basket row, the stat bleeding-time exam.
        QCOMPARE(report.parameterValue(11)->toString(), QString("STAT"));
        QCOMPARE(report.parameterValue(14)->toString(), QString("NAVARRO ,ELENA"));
        QCOMPARE(report.parameterValue(16)->toString(), QString("ADMIN"));
        QCOMPARE(report.parameterValue(17)->toString(), QString("HEM"));
        // The rendered form lists both exams of the send under its title.
        const QString text = report.render(f.db(), f.now).toPlainText();
        QVERIFY(text.contains("LABORATORY REQUEST FORM"));
        QVERIFY(text.contains("LIPID PROFILE"));
        QVERIFY(text.contains("BLEEDING TIME"));
        QVERIFY(topLevelTitled("LABORATORY REQUEST FORM"));
        delete c;
    }

    void failedSendSaysSoAndEmptiesTheBasket()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        fillBasket(*c, {labRow("L001", "CBC", "HEM", "N"), labRow("L004", "CHOLESTEROL", "CHE", "N"),
                        labRow("L005", "TRIGLYCERIDES", "CHE", "N")});
        approveAs(f, "NURSE1", "nurse");
        pickDoctor(f);
        // The third row's log-book insert fails, so the whole send rolls back. One error message
        // is shown, no report is produced, and the basket is still emptied.
        failNth(f, "INSERT INTO STATION..tbNurseLogBook", 3);
        f.ui.clear();
        c->cmdSave->click();
        f.db().setStatementObserver({});
        QCOMPARE(f.ui.texts(), QStringList{"Error While Saving Request  disk I/O error"});
        QCOMPARE(f.ui.last().title, QString("Corvane")); // the program's title
        QCOMPARE(sentRequests(f), 0);
        QVERIFY(!f.app->CurrentReport);
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        delete c;
    }

    void formFailureAfterTheCommitKeepsTheRequests()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        fillBasket(*c, {labRow("L003", "LIPID PROFILE", "CHE", "N")});
        approveAs(f, "NURSE1", "nurse");
        pickDoctor(f);
        // The form is staged after the requests are committed, so its failure keeps the sent
        // request and reports both facts in one message.
        failNth(f, "INSERT INTO LABORATORY..tbLabRequestForm", 1);
        f.ui.clear();
        c->cmdSave->click();
        f.db().setStatementObserver({});
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.startsWith("The request(s) were sent, but the laboratory request form could not be "
                                            "produced."));
        QVERIFY(f.ui.last().text.endsWith("disk I/O error"));
        QCOMPARE(sentRequests(f), 1);
        delete c;
    }

    void exitSendsUnsentRowsThroughSave()
    {
        Fixture f;
        chart::frmFinal *c = openChart(f);
        fillBasket(*c, {labRow("L003", "LIPID PROFILE", "CHE", "N")});
        // The second tab is selected before Exit. The message dialog's first option then sends the
        // unsent row through the same approval and doctor prompts as Save.
        c->tabSSTab1->setCurrentIndex(1);
        f.ui.onDialog("frmMessage", [](QDialog &d) { d.findChild<QPushButton *>("cmdOption(0)")->click(); });
        approveAs(f, "NURSE1", "nurse");
        pickDoctor(f);
        // Answering "No" keeps the chart open, so cmdExit_Click returns false after the send.
        f.ui.answer(ui::Answer::No); // stay in the chart
        QVERIFY(!c->cmdExit_Click());
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmMessage", "frmTransaction_UserValidation", "frmRequestingDoctor"}));
        QCOMPARE(sentRequests(f), 1);
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        delete c;
    }

    void supervisorSignInOfAnotherChartWritesNoNote()
    {
        Fixture f;
        // A revoke elsewhere left a supervisor signed in.
        f.app->SupervisorID = "SUP01";
        chart::frmFinal *c = openChart(f);
        QVERIFY(f.app->SupervisorID.isEmpty());
        fillBasket(*c, {otherRow("XR", "X001")});
        approveAs(f, "NURSE1", "nurse");
        pickDoctor(f);
        c->cmdSave->click();
        QCOMPARE(sentRequests(f), 1);
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"), 0);

        // Signed in on this chart: the next send has its note, the one after it none.
        for (int send = 0; send < 2; ++send) {
            if (send == 0)
                f.app->SupervisorID = "SUP01";
            fillBasket(*c, {otherRow("US", "U001")});
            c->cmdSave->click();
            QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbBillAdjustInfo WHERE SupervisorID = 'SUP01'"), 1);
            QVERIFY(f.app->SupervisorID.isEmpty());
        }
        delete c;
    }
};

// QTEST_MAIN creates the application and runs every private slot. Each `_data` slot feeds its test
// one row at a time, and cleanup runs after each of them.
QTEST_MAIN(TestBasketSend)
#include "tst_basket_send.moc"
