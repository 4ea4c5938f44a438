// The chart's request tab: its set-up (lists, basket, station reports) and the ticks of the
// laboratory, x-ray and ultrasound lists, with the remarks dialog played by a script that
// records what it was asked.

#include "chart/ChartTestSupport.h"
#include "chart/PickListTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestTab.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QTest>

using namespace testing_support;
using namespace picklist_testing;
using chart::basket::Column;

namespace {

// Patient A: an admission in a class C room, with a laboratory request pending (L001) and one
// processed today (L010).
const QString kHospA = QStringLiteral("000101");
const QString kIdA = QStringLiteral("2026-001201");

// The remarks dialog as a script: records each question, gives the set answer.
struct Remarks {
    // Every question the hook receives is appended here in call order, so tests can check how many
    // were asked and each one's DeptID, ExamID and specimenEnabled after a series of clicks.
    QList<chart::RemarksRequest> asked;
    // The hook returns this value for every question. Tests may change a field between clicks,
    // such as UsePortableMachine before the x-ray tick, and that change affects only later ticks.
    // Resetting it to empty makes each tick add nothing and leave its line unticked.
    std::optional<chart::RemarksAnswers> answer =
        chart::RemarksAnswers{"Y", "FASTING", "PRE-OP WORK-UP", "3", "1", "2", true, true};
};

// Installs the AskRemarks hook, so ticks get this script's answer instead of opening a dialog. The
// lambda captures remarks by reference, so remarks must outlive every click made afterwards. Each
// test declares it beside the fixture and calls this before opening the chart.
void scriptRemarks(Fixture &f, Remarks &remarks)
{
    f.app->hooks().set(chart::hooks::AskRemarks, [&remarks](chart::frmFinal &, const chart::RemarksRequest &q) {
        remarks.asked << q;
        return remarks.answer;
    });
}

// Looks up the CheckList by object name and dereferences the result without checking it. A list
// name in test data that matches no child is therefore a null dereference, not a failed
// comparison.
ui::CheckList &listNamed(chart::frmFinal &chart, const QString &name)
{
    return *chart.findChild<ui::CheckList *>(name);
}

// Takes the first RequestTab found under the chart and dereferences it unchecked, as listNamed
// does.
chart::RequestTab &tabOf(chart::frmFinal &chart) { return *chart.findChild<chart::RequestTab *>(); }

} // namespace

class TestRequestTab : public QObject {
    Q_OBJECT
private slots:
    // Set-up must fill all four lists sorted and leave the basket at two rows: the header plus one
    // row that BasketIsEmpty accepts as empty. The first tick fills that empty row rather than
    // appending a new one.
    void setUpFillsTheListsAndEmptiesTheBasket()
    {
        Fixture f;
        // openChart hands back a guarded pointer, so QVERIFY(c) catches a chart that failed to
        // open. The chart is deleted by hand at the end of each test.
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        QVERIFY(c);
        QCOMPARE(c->lstListLaboratory->count(), 13);
        QCOMPARE(c->lstListXray->count(), 4);
        QCOMPARE(c->lstListUltra->count(), 3);
        QCOMPARE(c->lstListOthers->count(), 10);
        for (ui::CheckList *l : {c->lstListLaboratory, c->lstListXray, c->lstListUltra, c->lstListOthers}) {
            QVERIFY(l->isSortingEnabled());
            // Starts at 1 so each line is compared with the one before it, using the list lines'
            // operator<. A list with zero or one line passes without any comparison.
            for (int i = 1; i < l->count(); ++i)
                QVERIFY(l->line(i - 1) < l->line(i));
        }
        QCOMPARE(c->mshflexOrders->Rows(), 2);
        QCOMPARE(c->mshflexOrders->Cols(), 18);
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        chart::RequestTab &tab = tabOf(*c);
        // The profile grid is built with its five columns at set-up but stays hidden until a
        // profile is requested.
        QCOMPARE(tab.mshflexProfileList->Cols(), 5);
        QVERIFY(!tab.mshflexProfileList->isVisible());
        QCOMPARE(f.app->SpecimenCode, QString("0"));
        QCOMPARE(f.app->ExamPendingMsgHead, QString("The same exam had been requested at..."));
        QCOMPARE(f.app->ExamPendingMsgTail, QString("   and it is Pending..."));
        delete c;
    }

    // The expected row count is the header plus one row per active report. For example, the ten
    // demo reports plus two extras give 1 + 12 = 13 rows, and with none active the grid keeps one
    // empty row, giving 2.
    void stationReportsWithAnIconByPlace_data()
    {
        QTest::addColumn<int>("extra");   // active reports added to the demo's ten
        QTest::addColumn<bool>("none");   // every report inactive
        QTest::addColumn<int>("rows");
        QTest::newRow("the demo's ten") << 0 << false << 11;
        QTest::newRow("twelve: rows 11 and 12 have no icon") << 2 << false << 13;
        QTest::newRow("none active: disabled, one empty row") << 0 << true << 2;
    }
    void stationReportsWithAnIconByPlace()
    {
        QFETCH(int, extra);
        QFETCH(bool, none);
        QFETCH(int, rows);
        Fixture f;
        // The extras are written before the chart opens because the report grid is filled during
        // set-up. They use the same ReportType and an active RecordStatus of 1.
        for (int i = 0; i < extra; ++i)
            f.db().execute("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) "
                           "VALUES ('6', ?, 1)",
                           {QStringLiteral("Zz Extra %1").arg(i)});
        // Marks every report row inactive, including any just inserted; the only data row using
        // this has no extras.
        if (none)
            f.db().execute("UPDATE STATION..tbNurse_ReportList SET RecordStatus = 0");
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        chart::RequestTab &tab = tabOf(*c);
        ui::FlexGrid &reports = *tab.mshflexReports;
        QCOMPARE(reports.Rows(), rows);
        // The grid is disabled exactly when no report is active.
        QCOMPARE(reports.isEnabled(), !none);
        QCOMPARE(reports.TextMatrix(0, 3), QString("Report Name"));
        QCOMPARE(reports.ColWidth(2), 350);
        QCOMPARE(reports.ColWidth(3), 4800);
        if (!none) {
            QCOMPARE(reports.TextMatrix(1, 1), QString("1"));
            QCOMPARE(reports.TextMatrix(1, 3), QString("Census Report by Station"));
        }
        QCOMPARE(reports.RowHeight(1), 285); // 280 twips, to the pixel
        // Grid rows 1 to rows−1 are checked, and only rows past 10 may lack a picture. In the
        // "none" row the single empty row 1 is still expected to carry an icon.
        for (int r = 1; r < rows; ++r)
            QCOMPARE(tab.ReportIcon(r).isNull(), r > 10);
        // Rows 3 and 4 show two pictures in one; the others one picture of the list.
        QCOMPARE(tab.ReportIcon(1).toImage(), tab.imgListReports[0].toImage());
        // This is skipped when the grid has too few rows, as in the "none" case. Row 6 maps to
        // picture index 6 while row 1 maps to index 0, so the picture is not simply row−1. Row 3
        // differs from the picture at index 2 because it is a combined picture.
        if (rows > 5) {
            QVERIFY(tab.ReportIcon(3).toImage() != tab.imgListReports[2].toImage());
            QCOMPARE(tab.ReportIcon(6).toImage(), tab.imgListReports[6].toImage());
        }
        delete c;
    }

    // The report pictures are made once and shared: a second chart shows the very same ones.
    void twoChartsShareTheReportPictures()
    {
        Fixture f;
        QPointer<chart::frmFinal> first = chart_testing::openChart(f, kHospA, kIdA);
        QPointer<chart::frmFinal> second = chart_testing::openChart(f, kHospA, kIdA);
        QVERIFY(first && second && first != second);
        chart::RequestTab &a = tabOf(*first);
        chart::RequestTab &b = tabOf(*second);
        // Each chart holds eleven pictures although only the first ten report rows show one.
        QCOMPARE(a.imgListReports.size(), size_t(11));
        QCOMPARE(b.imgListReports.size(), size_t(11));
        // Equal QPixmap cache keys mean both charts hold the same pixmap data, not separately
        // built copies.
        for (size_t i = 0; i < 11; ++i)
            QCOMPARE(a.imgListReports[i].cacheKey(), b.imgListReports[i].cacheKey());
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(a.ReportIcon(r).cacheKey(), b.ReportIcon(r).cacheKey());
        // Each chart draws it: an opaque pixel of the first row's picture is on the screen.
        const QImage icon = a.ReportIcon(1).toImage();
        // (-1, -1) marks "not found". The nested loops scan row by row and stop at the first fully
        // opaque pixel, so the screen comparison below tests a pixel that must be drawn exactly.
        QPoint opaque(-1, -1);
        for (int y = 0; y < icon.height() && opaque.x() < 0; ++y)
            for (int x = 0; x < icon.width() && opaque.x() < 0; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    opaque = QPoint(x, y);
        // Without any opaque pixel the comparison against the screen would not show that the
        // picture was drawn.
        QVERIFY(opaque.x() >= 0);
        for (chart::frmFinal *c : {first.data(), second.data()}) {
            // Shows the request tab's page so its report grid is laid out and painted before
            // grab() takes the viewport.
            c->tabSSTab1->setCurrentIndex(1);
            ui::FlexGrid &reports = *tabOf(*c).mshflexReports;
            const QImage shot = reports.viewport()->grab().toImage();
            // Model row 0, column 2 is the cell of the first report, whose picture is
            // ReportIcon(1).
            const QRect cell = reports.visualRect(reports.model()->index(0, 2));
            // The icon is expected 2 px in from the cell's left edge and centred vertically. For
            // example, a 16 px icon in a cell centred at y = 40, with its opaque pixel at (3, 5),
            // is looked for at (left + 5, 40 − 8 + 5 = 37).
            const QPoint at(cell.left() + 2 + opaque.x(), cell.center().y() - icon.height() / 2 + opaque.y());
            QCOMPARE(shot.pixel(at), icon.pixel(opaque));
        }
        delete first;
        delete second;
    }

    // Each row drives one refusal path. The answer column holds an int of ui::Answer, with 0
    // meaning no scripted answer. Titles must match exactly, including the trailing space in the
    // last two rows.
    void refusals_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("setUp");   // a statement run first ("" none)
        QTest::addColumn<int>("answer");      // to a question, 0 none
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("staysTicked");

        // Overwrites ADMIN's rights string so that it lacks right 1, as the row names say.
        const QString rights = "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|2|3' WHERE EmployeeID = 'ADMIN'";
        const int info = int(ui::Icon::Information), excl = int(ui::Icon::Exclamation);
        QTest::newRow("no right 1, laboratory")
            << kHospA << kIdA << "lstListLaboratory" << "L004" << rights << 0
            << "Sorry, you don't have access right to Request Laboratory Exams!" << "Message" << info << false;
        QTest::newRow("no right 1, x-ray: no comma")
            << kHospA << kIdA << "lstListXray" << "X001" << rights << 0
            << "Sorry you don't have access right to Request Xray Exams!" << "Message" << info << false;
        // These patients' cleared or closed state comes from the fixture's data, so no set-up
        // statement is needed.
        QTest::newRow("cleared by the laboratory")
            << "000104" << "2026-001204" << "lstListLaboratory" << "L004" << "" << 0
            << "Patient is already cleared by (Laboratory Department). If you have requests to make, notify the "
               "Billing staff immediately for further instructions."
            << "Message" << info << false;
        QTest::newRow("cleared by ultrasound: five dots")
            << kHospA << kIdA << "lstListUltra" << "U001"
            << "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate) "
               "VALUES ('2026-001201', 'US', '2026-12-14 08:00:00')"
            << 0
            << "Patient is already cleared by (Ultrasound Department). If you have requests to make, notify the "
               "Billing staff immediately for further instructions....."
            << "Message" << info << false;
        // This is the only refusal after which the clicked line stays ticked.
        QTest::newRow("account closed: the line stays ticked")
            << "000105" << "2026-001205" << "lstListLaboratory" << "L004" << "" << 0
            << "The patient's account has already been closed . If you have charges to make, notify the Billing "
               "staff immediately for further instructions."
            << "Message" << excl << true;
        QTest::newRow("cash basis for x-ray")
            << kHospA << kIdA << "lstListXray" << "X001"
            << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0 WHERE IDNum = '2026-001201'" << 0
            << "The patient's account has been placed under cash basis for ( Xray Charges ) by the Billing Officer. "
               "Please advice the patient/watcher to see the Billing staff immediately for further instructions."
            << "Message" << excl << false;
        QTest::newRow("pending at the laboratory")
            << kHospA << kIdA << "lstListLaboratory" << "L001" << "" << 0
            << "The same exam had been requested at...12/14/2026 07:45:00 AM   and it is Pending..." << "Message "
            << int(ui::Icon::None) << false;
        // The scripted No answers the repeat question, so nothing is added even though a question
        // was shown.
        QTest::newRow("processed today, not repeated")
            << kHospA << kIdA << "lstListLaboratory" << "L010" << "" << int(ui::Answer::No)
            << "This Request has been PROCCESSED TODAY AT 12/14/2026 09:30:00 AM! Do you wish to REPEAT it ?"
            << "Message " << int(ui::Icon::Critical) << false;
    }
    // Every refusal must show exactly one message, ask no remarks question, and leave the basket
    // at its two rows with the empty row untouched.
    void refusals()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, setUp);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(bool, staysTicked);
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        if (!setUp.isEmpty())
            f.db().execute(setUp);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, hosp, id);
        // Messages from opening the chart are cleared first, and the scripted answer is queued
        // after the clear so it remains for the click.
        f.ui.clear();
        if (answer)
            f.ui.answer(ui::Answer(answer));
        ui::CheckList &l = listNamed(*c, list);
        click(l, code);
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, title);
        QCOMPARE(int(f.ui.last().icon), icon);
        QCOMPARE(ticked(l, code), staysTicked);
        QVERIFY(remarks.asked.isEmpty());
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        QCOMPARE(c->mshflexOrders->Rows(), 2);
        delete c;
    }

    // The first tick fills the empty basket row and the later ticks append rows. Each row's
    // columns come from the exam line, its list and the remarks answers.
    void ticksWriteOneRowEach()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        // Another window rewrote the program-wide room class: the chart's own patient's counts.
        f.app->RoomClassID = "H";
        f.ui.clear();
        const ui::FlexGrid &basket = *c->mshflexOrders;

        click(*c->lstListLaboratory, "L004");
        QVERIFY(f.ui.messages.isEmpty());
        // The count stays at 2 because the first order takes the empty row rather than adding one.
        QCOMPARE(basket.Rows(), 2);
        const int labIndex = indexOf(*c->lstListLaboratory, "L004");
        // Expected text for grid columns 1 to 17 in order; column 0 is not checked. The list's
        // object name, the line text and its index are stored so an untick can find the row again.
        const QStringList expected = {"LB", "L004", "Total cholesterol", "1", " 290", "CHE", "Y", "FASTING",
                                      "lstListLaboratory", c->lstListLaboratory->line(labIndex),
                                      QString::number(labIndex), "3", "1", "2", "1", "", "PRE-OP WORK-UP"};
        // Grid column col is checked against expected[col − 1]; for example column 1 must hold
        // "LB".
        for (int col = 1; col < 18; ++col)
            QCOMPARE(basket.TextMatrix(1, col), expected[col - 1]);
        QVERIFY(ticked(*c->lstListLaboratory, "L004"));

        // Changes the answer only for the x-ray tick that follows; the laboratory row already
        // written is not touched.
        remarks.answer->UsePortableMachine = true;
        click(*c->lstListXray, "X002");
        QCOMPARE(basket.Rows(), 3);
        QCOMPARE(basket.TextMatrix(2, Column::Dept), QString("XR"));
        QCOMPARE(basket.TextMatrix(2, Column::Amount), QString(" 750"));
        // The x-ray row has an empty section, where the laboratory row carried its specimen
        // section.
        QCOMPARE(basket.TextMatrix(2, Column::Section), QString());
        QCOMPARE(basket.TextMatrix(2, Column::List), QString("lstListXray"));
        QCOMPARE(basket.TextMatrix(2, Column::Portable), QString("1"));

        click(*c->lstListUltra, "U001");
        QCOMPARE(basket.TextMatrix(3, Column::List), QString("lstListUltra"));
        // UsePortableMachine is still true here, yet the ultrasound row leaves Portable empty, so
        // only the x-ray row takes it.
        QCOMPARE(basket.TextMatrix(3, Column::Portable), QString());

        // What the remarks dialog was asked: the laboratory exam with its specimen line, the
        // others with it disabled and their own department.
        QCOMPARE(remarks.asked.size(), 3);
        QCOMPARE(remarks.asked[0].DeptID, QString("LB"));
        QCOMPARE(remarks.asked[0].ExamID, QString("L004"));
        QVERIFY(remarks.asked[0].specimenEnabled);
        QCOMPARE(remarks.asked[1].DeptID, QString("XR"));
        QVERIFY(!remarks.asked[1].specimenEnabled);
        QCOMPARE(remarks.asked[2].DeptID, QString("US"));
        // The ultrasound question is sent with an empty ExamID even though its DeptID is set.
        QCOMPARE(remarks.asked[2].ExamID, QString());

        // Unticking takes out its own row; the others stay.
        click(*c->lstListLaboratory, "L004");
        // The remaining rows keep their order after the laboratory row is removed, and unticking
        // asks no new question.
        QCOMPARE(basketCodes(basket), (QStringList{"X002", "U001"}));
        QCOMPARE(remarks.asked.size(), 3);
        delete c;
    }

    // Amounts are kept as text with a leading space. A line without a price leaves the column
    // empty, while a zero price still gives " 0".
    void priceAndCodeOfTheLine_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amount");
        QTest::newRow("no price: the amount stays empty") << kHospA << kIdA << "lstListLaboratory" << "L012" << "";
        // The out-patient visit and a five-character code show that the full code reaches the
        // basket and CurrentExamCode.
        QTest::newRow("five-character code, out-patient class A")
            << "000107" << "2871B" << "lstListXray" << "X1001" << " 780";
        QTest::newRow("a zero price is taken") << kHospA << kIdA << "lstListLaboratory" << "L011" << " 0";
    }
    void priceAndCodeOfTheLine()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, amount);
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, hosp, id);
        click(listNamed(*c, list), code);
        QCOMPARE(c->mshflexOrders->TextMatrix(1, Column::Code), code);
        QCOMPARE(c->mshflexOrders->TextMatrix(1, Column::Amount), amount);
        // CurrentExamCode holds the code of the last ticked line.
        QCOMPARE(tabOf(*c).CurrentExamCode, code);
        delete c;
    }

    // The patient search is made to validate a different admission that is on cash basis for the
    // laboratory. This visit's tick must still reach the basket, so the cash-basis check follows
    // the chart's own patient rather than the search's last admission.
    void visitPassesTheCashBasisTest()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000107", "2871B");
        // The patient search holds an admission on cash basis for the laboratory.
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001204"));
        click(*c->lstListLaboratory, "L004");
        QCOMPARE(basketCodes(*c->mshflexOrders), QStringList{"L004"});
        delete c;
    }

    void duplicatesAreRefusedAfterThePendingCheck()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        ui::FlexGrid &basket = *c->mshflexOrders;
        // Rows of another department holding the codes.
        chart::BasketRow other;
        other.dept = "CT";
        other.code = "X001";
        chart::AddBasketRow(basket, other);
        other.code = "L001";
        chart::AddBasketRow(basket, other);
        // Clears any messages raised while opening the chart and adding these rows, so only the
        // tick's messages are counted.
        f.ui.clear();

        click(*c->lstListXray, "X001");
        QCOMPARE(f.ui.texts(), QStringList{"Examination is already in the Orders List!"});
        QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        QVERIFY(!ticked(*c->lstListXray, "X001"));

        // Pending and in the basket: only the pending message.
        f.ui.clear();
        // L001 is both pending and already in the basket. Only the pending message appears, so the
        // pending check runs first and ends the tick. The basket keeps its three rows: the header
        // plus the two added above.
        click(*c->lstListLaboratory, "L001");
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.startsWith("The same exam had been requested at..."));
        QVERIFY(!ticked(*c->lstListLaboratory, "L001"));
        QCOMPARE(basket.Rows(), 3);
        QVERIFY(remarks.asked.isEmpty());
        delete c;
    }

    void processedTodayAndRepeated()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        // The Yes is queued before the click so that it answers the processed-today question and
        // lets L010 through.
        f.ui.answer(ui::Answer::Yes);
        click(*c->lstListLaboratory, "L010");
        QCOMPARE(basketCodes(*c->mshflexOrders), QStringList{"L010"});
        delete c;
    }

    // L003 is a profile that includes L004. Ticking it removes and unticks L004 with a message,
    // and fills the hidden profile grid. Its members are then refused until the profile is
    // unticked, which empties the profile grid back to one empty row.
    void laboratoryProfiles()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        ui::FlexGrid &basket = *c->mshflexOrders;
        ui::FlexGrid &profiles = *tabOf(*c).mshflexProfileList;
        ui::CheckList &lab = *c->lstListLaboratory;
        click(lab, "L004");
        click(lab, "L002");
        f.ui.clear();

        // The profile takes the place of its member already in the basket.
        click(lab, "L003");
        QCOMPARE(f.ui.texts(),
                 QStringList{"The Exam TOTAL CHOLESTEROL in the ORDER LIST is included in this Profile(LIPID PROFILE)"});
        QCOMPARE(basketCodes(basket), (QStringList{"L002", "L003"}));
        QVERIFY(!ticked(lab, "L004"));
        QVERIFY(ticked(lab, "L003"));
        QCOMPARE(profiles.Rows(), 5);

        // A member of a requested profile is refused.
        f.ui.clear();
        // L005 is refused because it is a member of the profile now in the basket.
        click(lab, "L005");
        QCOMPARE(f.ui.texts(), QStringList{"This Exam TRIGLYCERIDES is included in this Profile(LIPID PROFILE)"});
        QVERIFY(!ticked(lab, "L005"));
        QCOMPARE(basketCodes(basket), (QStringList{"L002", "L003"}));

        // Unticking the profile forgets its members.
        click(lab, "L003");
        QCOMPARE(basketCodes(basket), QStringList{"L002"});
        QCOMPARE(profiles.Rows(), 2);
        QCOMPARE(profiles.TextMatrix(1, 1), QString());
        delete c;
    }

    // With the answer reset, the hook returns an empty optional. The question is still asked once,
    // but the line is unticked, no row is added and no profile members are recorded.
    void noRemarksAnswerRequestsNothing()
    {
        Fixture f;
        Remarks remarks;
        remarks.answer.reset();
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        click(*c->lstListLaboratory, "L003");
        QCOMPARE(remarks.asked.size(), 1);
        QVERIFY(!ticked(*c->lstListLaboratory, "L003"));
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        QCOMPARE(tabOf(*c).mshflexProfileList->TextMatrix(1, 1), QString());
        delete c;
    }

    // The view and the table are removed after the chart opens, so set-up succeeds and only the
    // tick's own queries fail. The failure must give one message and leave no tick and no basket
    // row behind.
    void aFailureUnticksTheLine()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        f.db().execute("DROP VIEW STATION..LaboratoryExams");
        f.db().execute("ALTER TABLE STATION..tbNurseCommunicationFile RENAME TO Gone");
        f.ui.clear();
        click(*c->lstListLaboratory, "L004");
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("Please notify the IT department."));
        QVERIFY(!ticked(*c->lstListLaboratory, "L004"));
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        delete c;
    }

    // Drives a real mouse click and a Space key instead of the helper. The request page is
    // selected and the item is scrolled into view so that visualItemRect lies inside the viewport.
    void aUsersClickTicks()
    {
        Fixture f;
        Remarks remarks;
        scriptRemarks(f, remarks);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, kHospA, kIdA);
        c->tabSSTab1->setCurrentIndex(0);
        ui::CheckList &lab = *c->lstListLaboratory;
        const int i = indexOf(lab, "L004");
        lab.scrollToItem(lab.item(i));
        QTest::mouseClick(lab.viewport(), Qt::LeftButton, {}, lab.visualItemRect(lab.item(i)).center());
        QVERIFY(lab.isTicked(i));
        QCOMPARE(basketCodes(*c->mshflexOrders), QStringList{"L004"});
        QTest::keyClick(&lab, Qt::Key_Space);
        QVERIFY(!lab.isTicked(i));
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        delete c;
    }
};

// Generates main(), which runs every private slot of TestRequestTab as a test.
QTEST_MAIN(TestRequestTab)
#include "tst_request_tab.moc"
