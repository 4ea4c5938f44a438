// The request status tab: the processed, pending and resulted requests of the chart's admission
// and its assessments, rebuilt by every load; revoking a pending request by a double click.

#include "chart/ChartTestSupport.h"
#include "chart/requests/RequestStatusTab.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;

namespace {

// Finds the chart's request status tab by searching the chart's children; the result is
// dereferenced at once, so every test relies on the chart having built that tab.
chart::RequestStatusTab &tabOf(chart::frmFinal &chart) { return *chart.findChild<chart::RequestStatusTab *>(); }

// Collects the texts of one column for every data row, starting at row 1 so the header row is left
// out; a grid with a header and one empty row gives one empty string.
QStringList column(const ui::FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Reads the captions in row 0 across all columns, which is how the tests check which column layout
// a list currently has.
QStringList headers(const ui::FlexGrid &g)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(0, c);
    return out;
}

// The twelve captions of the full layout, with the first column empty. The pending list adds a
// thirteenth empty caption, and that column holds the request number read as column 12.
const QStringList kHeaders = {"",
                              "ITEM DESCRIPTION",
                              "QTY",
                              "DEPT",
                              "REQUEST DATE/TIME",
                              "Code",
                              "REQUESTED BY",
                              "PROCESS DATE/TIME",
                              "PROCESSED BY",
                              "RESULT DATE/TIME",
                              "RESULT BY",
                              "REMARKS"};

// IFNULL turns a NULL status into an empty string, so a pending request compares equal to
// QString().
QString requestStatus(Fixture &f, const QString &number)
{
    return f.db().scalar("SELECT IFNULL(RecordStatus, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                         {number}).toString();
}

// Adds a request for the given admission with fixed values: hospital number 000105, department LB,
// station KV, quantity 2, and processed by LAB01 at a fixed date. Status "X" puts the row in the
// processed list, while an empty status leaves it pending.
void insertRequest(Fixture &f, const QString &number, const QString &idNum, const QString &description,
                   const QString &status, const QString &requested)
{
    f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, "
                   "Description, Quantity, Amount, StationID, RequestDate, RequestBy, RecordStatus, ProcessBy, "
                   "ProcessDate) VALUES (?, ?, '000105', 'LB', 'L001', ?, 2, 450, 'KV', ?, 'NURSE1', ?, 'LAB01', "
                   "'2026-12-12 09:00:00')",
                   {number, idNum, description, requested, status});
}

// Signs the approval in cancellation mode with a reason.
void approveWithReason(Fixture &f, const QString &id, const QString &password, const QString &reason)
{
    // The handler runs later, when the approval dialog opens inside the double click. That is why
    // the arguments are captured by value: references to this function's parameters would dangle
    // by then.
    f.ui.onDialog("frmTransaction_UserValidation", [id, password, reason](QDialog &d) {
        QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), reason);
        signIn(d, id, password);
    });
}

} // namespace

// Each slot builds its own Fixture and chart and deletes the chart at the end. Grid index 0 is the
// processed list, 1 is pending and 2 is results.
class TestRequestStatus : public QObject {
    Q_OBJECT
private slots:
    // Mr. Aquino: two laboratory requests and three examinations read by their departments
    // processed; his own laboratory request and the CCU's scan pending.
    void listsOfAnAdmission()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // An enabled tab widget shows the load succeeded; a failed first load leaves it disabled.
        QVERIFY(c->tabSSTab1->isEnabled());
        const ui::FlexGrid &processed = *c->mshflexProcessed[0];
        QCOMPARE(headers(processed), kHeaders);
        // Five processed rows. The last two are laboratory requests whose result date (column 9)
        // is still empty.
        QCOMPARE(column(processed, 1), (QStringList{"CHEST PA", "2D ECHO WITH DOPPLER", "2D ECHOCARDIOGRAPHY WITH DOPPLER",
                                                    "TROPONIN I", "CREATININE"}));
        QCOMPARE(column(processed, 9), (QStringList{"12/10/2026 11:40:00 AM", "12/10/2026 03:00:00 PM",
                                                    "12/10/2026 02:00:00 PM", "", ""}));
        // Row 5, CREATININE, read against kHeaders: column 2 QTY, 3 DEPT, 4 REQUEST DATE/TIME, 5
        // Code, 8 PROCESSED BY.
        QCOMPARE(processed.TextMatrix(5, 2), QString("1"));
        QCOMPARE(processed.TextMatrix(5, 3), QString("LB"));
        QCOMPARE(processed.TextMatrix(5, 4), QString("12/14/2026 07:45:00 AM"));
        QCOMPARE(processed.TextMatrix(5, 5), QString("L010"));
        QCOMPARE(processed.TextMatrix(5, 8), QString("LAB01"));
        // Column 11 is REMARKS.
        QCOMPARE(processed.TextMatrix(1, 11), QString("R/O PNEUMONIA"));
        QVERIFY(processed.isEnabled());

        // The results list keeps only the three processed rows that have a result date.
        const ui::FlexGrid &results = *c->mshflexProcessed[2];
        QCOMPARE(headers(results), kHeaders);
        QCOMPARE(column(results, 1), (QStringList{"CHEST PA", "2D ECHO WITH DOPPLER", "2D ECHOCARDIOGRAPHY WITH DOPPLER"}));
        QCOMPARE(column(results, 10).size(), 3);
        QCOMPARE(results.TextMatrix(3, 10), QString("DR. ELENA CRUZ"));
        // The first row's RESULT BY must be filled, but its value is not pinned.
        QVERIFY(!results.TextMatrix(1, 10).isEmpty());

        const ui::FlexGrid &pending = *c->mshflexProcessed[1];
        // The pending list alone carries the extra thirteenth column with the request number that
        // a revoke looks up.
        QCOMPARE(pending.Cols(), 13);
        QCOMPARE(headers(pending), kHeaders + QStringList{""});
        QCOMPARE(column(pending, 1), (QStringList{"COMPLETE BLOOD COUNT (CBC)", "BONE SCAN"}));
        QCOMPARE(column(pending, 12), (QStringList{"LB-0051201", "NU-0001301"}));
        QVERIFY(pending.isEnabled());

        // No assessment: the message over the list.
        chart::RequestStatusTab &tab = tabOf(*c);
        // isHidden is used rather than isVisible because the chart is never shown here, so
        // isVisible would be false for every child.
        QVERIFY(!tab.txtMessage->isHidden());
        QCOMPARE(tab.txtMessage->text(), QString("No Assessment Entered"));
        // A header row plus one empty row.
        QCOMPARE(tab.mshflexList->Rows(), 2);
        // Deleting through the QPointer does nothing if the chart is already gone.
        delete c;
    }

    // In a chart taller and wider than the design, the lists share the page's height and width:
    // the assessment list reaches down to the page's bottom, the report list and the buttons
    // under it too, and to the page's right edge; the lists keep their order one under the
    // other and side by side, and show their request dates whole without scrolling.
    void listsUseThePagesSize()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // Larger than the design size, so stretched layouts can be told apart from fixed ones.
        c->resize(1400, 860);
        c->tabSSTab1->setCurrentIndex(1);
        c->show();
        // Waits for the window to be exposed so the layout has given real geometry before anything
        // is measured.
        QVERIFY(QTest::qWaitForWindowExposed(c));
        const QWidget *page = c->tabSSTab1->widget(1);
        // The page must be more than 100 pixels taller than 6285 − 330 twips; otherwise the
        // stretching checks below would prove nothing.
        QVERIFY(page->height() > ui::twips(6285 - 330) + 100);
        const chart::RequestStatusTab &tab = tabOf(*c);
        // Sixty twips plus one pixel of slack for rounding when twips are converted to pixels.
        const int margin = ui::twips(60) + 1;
        QVERIFY(tab.fraList->geometry().bottom() >= page->height() - margin);
        QVERIFY(tab.fraList->geometry().bottom() < page->height());
        // The assessment list must end inside its frame's height.
        QVERIFY(tab.mshflexList->geometry().bottom() < tab.fraList->height());
        // "cmdView(1)" is the Exit button, the same one the actions tests click as cmdView[1].
        auto *exit = page->findChild<QWidget *>("cmdView(1)");
        QVERIFY(exit->geometry().bottom() >= page->height() - ui::twips(120));
        QVERIFY(exit->geometry().bottom() < page->height());
        const QWidget *processed = c->mshflexProcessed[0], *pending = c->mshflexProcessed[1],
                      *results = c->mshflexProcessed[2];
        // Each list must be at least 50 pixels taller than its design height in twips, which shows
        // it grew with the page.
        QVERIFY(processed->height() > ui::twips(1755) + 50);
        QVERIFY(pending->height() > ui::twips(2055) + 50);
        // Vertical order on the left: processed list, imgRequest[3], results list, assessment
        // frame.
        QVERIFY(processed->geometry().bottom() < tab.imgRequest[3]->geometry().top());
        QVERIFY(tab.imgRequest[3]->geometry().bottom() <= results->geometry().top());
        QVERIFY(results->geometry().bottom() < tab.fraList->geometry().top());
        QVERIFY(pending->geometry().bottom() < page->findChild<QWidget *>("mshflexReports")->geometry().top());

        const QWidget *reports = page->findChild<QWidget *>("mshflexReports");
        QVERIFY(reports->geometry().right() >= page->width() - margin);
        QVERIFY(exit->geometry().right() >= page->width() - ui::twips(200));
        QVERIFY(exit->geometry().right() < page->width());
        // The cast gives the braced list a single element type, which the range-for needs to
        // deduce it.
        for (const QWidget *left : {processed, results, static_cast<const QWidget *>(tab.fraList)})
            QVERIFY(left->geometry().right() < pending->geometry().left());
        QVERIFY(tab.fraList->geometry().right() < reports->geometry().left());
        // The columns up to the request date in view.
        for (const ui::FlexGrid *list : c->mshflexProcessed) {
            int dateRight = 0;
            for (int col = 0; col <= 4; ++col)
                dateRight += ui::twips(list->ColWidth(col));
            QVERIFY2(dateRight <= list->viewport()->width(), qPrintable(list->objectName()));
        }
        delete c;
    }

    // An admission without requests: the short layout of the processed and results lists and
    // the pending list's own, one empty row each, all disabled.
    void noRequests()
    {
        Fixture f;
        // This admission has no requests.
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000105", "2026-001205");
        const QStringList shortHeaders = {"", "ITEM DESCRIPTION", "QTY", "DEPT", "DATE/TIME", "Code"};
        for (int i : {0, 2}) {
            const ui::FlexGrid &g = *c->mshflexProcessed[size_t(i)];
            QStringList trimmed;
            // Captions are trimmed because the format string pads them with spaces, as the
            // expected string below shows.
            for (const QString &h : headers(g))
                trimmed << h.trimmed();
            QCOMPARE(trimmed, shortHeaders);
            // In the format string, '|' separates columns and '<' left-aligns a caption; the
            // padding after ITEM DESCRIPTION and DATE/TIME sets those columns' widths.
            QCOMPARE(g.FormatString(), " |<ITEM DESCRIPTION" + QString(37, ' ') + "|QTY|DEPT|<DATE/TIME" +
                                           QString(21, ' ') + "|<Code");
            // Two rows: the header plus one empty row.
            QCOMPARE(g.Rows(), 2);
            QCOMPARE(column(g, 1), QStringList{""});
            QVERIFY(!g.isEnabled());
        }
        // The pending list keeps its full layout even when empty.
        const ui::FlexGrid &pending = *c->mshflexProcessed[1];
        QCOMPARE(headers(pending), kHeaders + QStringList{""});
        QCOMPARE(pending.Rows(), 2);
        QCOMPARE(column(pending, 12), QStringList{""});
        QVERIFY(!pending.isEnabled());
        // Widths: W/13 and W/5 of the list's own width.
        QList<int> widths;
        for (int col = 0; col < pending.Cols(); ++col)
            widths << pending.ColWidth(col);
        // Exact twip widths: column 0 is 1, and the request number column is 1000.
        QCOMPARE(widths, (QList<int>{1, 3001, 440, 440, 2001, 440, 1143, 2001, 1143, 2001, 1143, 3001, 1000}));
        delete c;
    }

    // A list that a run without rows disabled is enabled when a later run fills it; a first row
    // without a description is kept.
    void laterRunsFillTheLists()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000105", "2026-001205");
        // Status "X" makes these processed requests; the first and third have empty descriptions.
        insertRequest(f, "LB-0099001", "2026-001205", "", "X", "2026-12-11 08:00:00");
        insertRequest(f, "LB-0099002", "2026-001205", "FASTING BLOOD SUGAR", "X", "2026-12-11 09:00:00");
        insertRequest(f, "LB-0099003", "2026-001205", "", "X", "2026-12-11 10:00:00");
        // An empty status leaves this request pending.
        insertRequest(f, "LB-0099004", "2026-001205", "LIPID PROFILE", "", "2026-12-11 11:00:00");
        // The first load found no rows and left the list disabled.
        QVERIFY(!c->mshflexProcessed[0]->isEnabled());
        // Reloads directly, without reopening the chart.
        c->Get_RequestStatus();
        // One row per request, the first one without a description kept; the list the first run
        // left disabled is enabled now that it has rows.
        const ui::FlexGrid &processed = *c->mshflexProcessed[0];
        // Rows follow the request dates 08:00, 09:00 and 10:00, and the leading empty description
        // still gets its row.
        QCOMPARE(column(processed, 1), (QStringList{"", "FASTING BLOOD SUGAR", ""}));
        QCOMPARE(headers(processed), kHeaders);
        QVERIFY(processed.isEnabled());
        QCOMPARE(column(*c->mshflexProcessed[1], 1), QStringList{"LIPID PROFILE"});
        QVERIFY(c->mshflexProcessed[1]->isEnabled());
        delete c;
    }

    // Another patient opened into the chart: each request list shows that patient's rows, with
    // the layout, widths and current cell a chart opened for that patient alone shows.
    void listsOfTheNextPatientAsIfOpenedAlone_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("next");
        // One patient with requests and one without.
        const QStringList aquino = {"000101", "2026-001201"}, none = {"000105", "2026-001205"};
        QTest::newRow("after a patient with requests, one without") << aquino << none;
        QTest::newRow("after a patient without requests, one with") << none << aquino;
        // Reopening the same patient checks that a reload starts from a clean state rather than
        // adding to the old rows.
        QTest::newRow("the same patient again") << aquino << aquino;
    }
    void listsOfTheNextPatientAsIfOpenedAlone()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, next);
        Fixture f;
        // The shape of a list as it shows: its cells, widths, layout string and current cell.
        const auto shape = [](const ui::FlexGrid &g) {
            QStringList out{g.FormatString(), QString::number(g.Cols()), QString::number(g.Rows()),
                            QString::number(g.Row()), QString::number(g.Col())};
            for (int c = 0; c < g.Cols(); ++c)
                out << QString::number(g.ColWidth(c)) + (g.isColumnHidden(c) ? "h" : "");
            for (int r = 0; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    out << g.TextMatrix(r, c);
            return out;
        };
        // The reference chart, opened only for the second patient.
        QPointer<chart::frmFinal> alone = chart_testing::openChart(f, next[0], next[1]);
        QPointer<chart::frmFinal> reopened = chart_testing::openChart(f, first[0], first[1]);
        // Switches the already loaded chart to the second patient.
        reopened->OpenPatient(next[0], next[1]);
        // Fails the test if the second load does not finish.
        QVERIFY(chart_testing::waitLoaded(*reopened));
        for (int i : {0, 1, 2})
            QCOMPARE(shape(*reopened->mshflexProcessed[size_t(i)]), shape(*alone->mshflexProcessed[size_t(i)]));
        // The assessment list must match too.
        QCOMPARE(shape(*tabOf(*reopened).mshflexList), shape(*tabOf(*alone).mshflexList));
        delete reopened;
        delete alone;
    }

    void assessments_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<int>("amountWidth");
        // Shown amounts need a width of at least 3000; hidden amounts need exactly 0.
        QTest::newRow("amounts shown") << true << 3000;
        QTest::newRow("amounts hidden") << false << 0;
    }
    void assessments()
    {
        QFETCH(bool, showAmount);
        QFETCH(int, amountWidth);
        Fixture f;
        // The flag is set on every hospital info row before the chart opens, so the load reads the
        // new value.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsShowAmount = ?", {showAmount ? 1 : 0});
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000103", "2026-001203");
        chart::RequestStatusTab &tab = tabOf(*c);
        const ui::FlexGrid &list = *tab.mshflexList;
        QVERIFY(tab.txtMessage->isHidden());
        // Column 6 of the five assessment rows; KV997 appears twice.
        QCOMPARE(column(list, 6), (QStringList{"KV997", "KV997", "KV998", "KV999", "KV1000"}));
        // The current row is the first data row.
        QCOMPARE(list.Row(), 1);
        // With amounts shown any width from 3000 up passes; with them hidden, the next check
        // demands exactly 0.
        QVERIFY(list.ColWidth(5) >= amountWidth);
        if (amountWidth == 0)
            QCOMPARE(list.ColWidth(5), 0);
        // Column 2 is kept at width 0.
        QCOMPARE(list.ColWidth(2), 0);
        QCOMPARE(list.ColWidth(3), 1000);
        delete c;
    }

    // A first load that fails leaves every tab locked and tells why.
    void aFailedFirstLoadKeepsTheTabsLocked()
    {
        Fixture f;
        // Dropping the requests table makes the request status query fail.
        f.db().execute("DROP TABLE STATION..tbNurseCommunicationFile");
        QPointer<chart::frmFinal> c = new chart::frmFinal(*f.app);
        c->OpenPatient("000101", "2026-001201");
        // Gives the load a fixed time to run and fail, since there is no loaded state to wait for.
        QTest::qWait(200);
        QVERIFY(!c->tabSSTab1->isEnabled());
        // At least one message must tell the user why.
        QVERIFY(!f.ui.messages.isEmpty());
        delete c;
    }

    // Right "2", the confirmation, the approval with its reason: the request is revoked by the
    // approver and leaves the pending list.
    void revokeAPendingRequest()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // Forgets messages from opening the chart so only the revoke's messages are checked.
        f.ui.clear();
        // Row 1 of the pending list is LB-0051201, the CBC request.
        c->mshflexProcessed[1]->setRow(1);
        // Queues Yes for the confirmation.
        f.ui.answer(ui::Answer::Yes);
        // Armed before the double click, because the approval dialog opens during it.
        approveWithReason(f, "SUP01", "super", "DOUBLE ORDER");
        // Index 1 is the pending list.
        tabOf(*c).mshflexProcessed_DblClick(1);
        QCOMPARE(f.ui.texts(), QStringList{"Are you sure you want to revoke COMPLETE BLOOD COUNT (CBC)?"});
        QCOMPARE(f.ui.last().title, QString("Confirmation"));
        // The approval dialog opens exactly once.
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmTransaction_UserValidation"});
        db::RowSet rs = f.db().query("SELECT RecordStatus, RevokeBy, RevokeDate FROM STATION..tbNurseCommunicationFile "
                                     "WHERE RequestNum = 'LB-0051201'");
        QVERIFY(rs.next());
        // "R" marks a revoked request. RevokeBy is the approver who signed in, not the chart's
        // user.
        QCOMPARE(rs.text("RecordStatus"), QString("R"));
        QCOMPARE(rs.text("RevokeBy"), QString("SUP01"));
        QVERIFY(!rs.text("RevokeDate").isEmpty());
        // After the reload only the CCU request is left pending.
        QCOMPARE(column(*c->mshflexProcessed[1], 12), QStringList{"NU-0001301"});
        delete c;
    }

    // Refused before anything is asked: the right, another station's request, one processed
    // since the list was read. The right's refusal does not reload the lists.
    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reloaded");
        // ADMIN's rights lack 2, so this row is refused before anything is asked and, unlike the
        // other rows, does not reload the lists.
        QTest::newRow("no right 2") << "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|3' WHERE EmployeeID = 'ADMIN'"
                                    << 1 << "Sorry, you don't have access right to revoke requests." << false;
        // Pending row 2 is NU-0001301, requested from the CCU.
        QTest::newRow("another station's") << "" << 2 << "You can't revoked item(s)/exam(s) requested from station: CCU"
                                            << true;
        // The request is marked processed after the list was read. The message formats the stored
        // date 2026-12-14 09:50:00 as 12/14/2026 09:50:00 AM.
        QTest::newRow("processed meanwhile")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LAB01', "
               "ProcessDate = '2026-12-14 09:50:00' WHERE RequestNum = 'LB-0051201'"
            << 1 << "Item(s)/exam(s) requested has been processed By: LAB01 at 12/14/2026 09:50:00 AM" << true;
    }
    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, reloaded);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        // The other-station row needs no change to the data.
        if (!setup.isEmpty())
            f.db().execute(setup);
        f.ui.clear();
        int loads = 0;
        // Wraps the loader so each reload is counted while the original load still runs.
        auto load = c->RequestStatusLoader;
        c->RequestStatusLoader = [&](chart::frmFinal &chart) { ++loads; load(chart); };
        c->mshflexProcessed[1]->setRow(row);
        tabOf(*c).mshflexProcessed_DblClick(1);
        QCOMPARE(f.ui.texts(), QStringList{text});
        // Refusals use the "Message" title, unlike the "Confirmation" title of a revoke question.
        QCOMPARE(f.ui.last().title, QString("Message"));
        // No approval dialog is opened.
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QCOMPARE(loads, reloaded ? 1 : 0);
        // The CCU request stays pending in every case.
        QCOMPARE(requestStatus(f, "NU-0001301"), QString());
        delete c;
    }

    // The department processes the request while the approval is open: the revoke checks again
    // in its transaction, says who processed it, and leaves it processed.
    void processedWhileApproving()
    {
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        c->mshflexProcessed[1]->setRow(1);
        f.ui.answer(ui::Answer::Yes);
        // The update runs while the approval dialog is open, between the confirmation and the
        // revoke's own check.
        f.ui.onDialog("frmTransaction_UserValidation", [&f](QDialog &d) {
            f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LAB01', "
                           "ProcessDate = '2026-12-14 09:55:00' WHERE RequestNum = 'LB-0051201'");
            QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), "DOUBLE ORDER");
            signIn(d, "SUP01", "super");
        });
        tabOf(*c).mshflexProcessed_DblClick(1);
        // The second message comes from the check made again in the revoke's transaction.
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure you want to revoke COMPLETE BLOOD COUNT (CBC)?",
                                            "Item(s)/exam(s) requested has been processed By: LAB01 at 12/14/2026 09:55:00 AM"}));
        // The request stays processed ("X"), and no RevokeBy is written.
        QCOMPARE(requestStatus(f, "LB-0051201"), QString("X"));
        QVERIFY(f.db().scalar("SELECT RevokeBy FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'LB-0051201'")
                    .isNull());
        // The reloaded pending list no longer has LB-0051201, since it is now processed.
        QCOMPARE(column(*c->mshflexProcessed[1], 12), QStringList{"NU-0001301"});
        delete c;
    }

    // What the user answers decides; every way out reloads the lists and only an approval revokes.
    void answers_data()
    {
        QTest::addColumn<QList<int>>("answers"); // confirmation, then after each unapproved dialog
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("texts");
        const QString confirm = "Are you sure you want to revoke COMPLETE BLOOD COUNT (CBC)?";
        const QString again = "Request was not cancelled! \r\nDo you really want to cancel the request?";
        // No to the confirmation ends the revoke at once: no dialog and one message.
        QTest::newRow("no to the confirmation") << QList<int>{int(ui::Answer::No)} << 0 << QStringList{confirm};
        // Trace: Yes confirms and the first dialog is rejected; Yes to the "again" question opens
        // a second dialog, also rejected; No gives up. That makes two dialogs and two "again"
        // questions.
        QTest::newRow("approval cancelled twice, then given up")
            << QList<int>{int(ui::Answer::Yes), int(ui::Answer::Yes), int(ui::Answer::No)} << 2
            << QStringList{confirm, again, again};
    }
    void answers()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, dialogs);
        QFETCH(QStringList, texts);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        // Answers are queued in the order the questions come.
        for (int a : answers)
            f.ui.answer(ui::Answer(a));
        // Every approval dialog is rejected, so nothing is ever approved.
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        int loads = 0;
        auto load = c->RequestStatusLoader;
        c->RequestStatusLoader = [&](chart::frmFinal &chart) { ++loads; load(chart); };
        c->mshflexProcessed[1]->setRow(1);
        tabOf(*c).mshflexProcessed_DblClick(1);
        QCOMPARE(f.ui.texts(), texts);
        QCOMPARE(f.ui.dialogsShown.size(), dialogs);
        // Each path reloads exactly once.
        QCOMPARE(loads, 1);
        // LB-0051201 stays pending because nothing was approved.
        QCOMPARE(requestStatus(f, "LB-0051201"), QString());
        delete c;
    }

    // A double click on the processed or results list only reloads.
    void otherListsReload_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("processed") << 0;
        QTest::newRow("results") << 2;
    }
    void otherListsReload()
    {
        QFETCH(int, index);
        Fixture f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        f.ui.clear();
        // A new pending request added after opening shows up only if the double click reloads.
        insertRequest(f, "LB-0099005", "2026-001201", "HBA1C", "", "2026-12-14 09:00:00");
        // Index 0 or 2 is the processed or results list, not the pending one.
        tabOf(*c).mshflexProcessed_DblClick(index);
        QVERIFY(f.ui.texts().isEmpty());
        // The new request at the end of the pending list proves the reload happened.
        QCOMPARE(column(*c->mshflexProcessed[1], 12), (QStringList{"LB-0051201", "NU-0001301", "LB-0099005"}));
        QCOMPARE(requestStatus(f, "LB-0051201"), QString());
        delete c;
    }
};

QTEST_MAIN(TestRequestStatus)
#include "tst_request_status.moc"
