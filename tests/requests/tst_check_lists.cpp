// The department check-lists' ticks and unticks (checks, remarks, price, basket row) and the
// chart's removal of a basket row, which unticks its line wherever the row came from.

#include "chart/ChartTestSupport.h"
#include "chart/PickListTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestTab.h"
#include "db/Database.h"
#include "requests/ExamCheckList.h"
#include "requests/RequestWindows.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using namespace picklist_testing;
using chart::basket::Column;

namespace {

const QString kHospA = QStringLiteral("000101");
const QString kIdA = QStringLiteral("2026-001201"); // room class C

// Each World opens the default patient's chart with the check-list windows installed. It records
// every remarks request in asked and returns answer to each one. If answer is reset to an empty
// optional, the dialog gives no answer (see noAnswerNoRow).
struct World {
    Fixture f;
    QPointer<chart::frmFinal> chart;
    QList<chart::RemarksRequest> asked;
    // aTickWritesTheRow expects this answer's "FASTING" in basket column 8, its "0", "1", "2" in
    // columns 12 to 14 and "PRE-OP WORK-UP" in column 17.
    std::optional<chart::RemarksAnswers> answer =
        chart::RemarksAnswers{"Y", "FASTING", "PRE-OP WORK-UP", "0", "1", "2", true, true};

    World(const QString &hosp = kHospA, const QString &id = kIdA)
    {
        // The request windows are installed before the chart opens; window() later finds each
        // ExamCheckList among the chart's children by its object name.
        requests::installRequestWindows(*f.app);
        chart = chart_testing::openChart(f, hosp, id);
        // The remarks dialog answers as scripted, and records what it was asked.
        f.app->hooks().set(chart::hooks::AskRemarks, [this](chart::frmFinal &, const chart::RemarksRequest &q) {
            asked << q;
            return answer;
        });
        // Messages raised while the chart opens are dropped, so each test's checks on f.ui see
        // only what its own clicks caused.
        f.ui.clear();
    }
    // chart is a QPointer: if the chart is already gone it reads as null, and deleting null does
    // nothing.
    ~World() { delete chart; }

    requests::ExamCheckList &window(const QString &form) { return *chart->findChild<requests::ExamCheckList *>(form); }
    // Row 0 of the basket is its header; basket rows start at 1, and an empty basket still has
    // Rows() == 2.
    ui::FlexGrid &basket() { return *chart->mshflexOrders; }
};

// The list reports a click on a line without changing its tick (the keys moving onto it).
void reclick(ui::CheckList &list, const QString &code)
{
    // setCurrentRow moves the current line without ticking it, and the emitted click then runs the
    // list's check on a line whose tick is unchanged.
    list.setCurrentRow(indexOf(list, code));
    emit list.click();
}

void removeRow(chart::frmFinal &chart, int row)
{
    // Removal goes through the chart's Delete button on the current row, the same path the
    // basket's double click takes in removingARowUnticksItsLine.
    chart.mshflexOrders->setRow(row);
    QTest::mouseClick(chart.cmdDelete, Qt::LeftButton);
}

} // namespace

class TestCheckLists : public QObject {
    Q_OBJECT
private slots:
    // There is one data row per department check-list window. The expected amount keeps the
    // leading space the basket stores, and audiometry has neither an amount nor a stat.
    void aTickWritesTheRow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dept");   // the department asked of the dialog and written
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount"); // for room class C
        QTest::addColumn<QString>("stat");
        QTest::newRow("CT scan") << "frmCTfile" << "12" << "CT" << "Ct chest plain" << " 1700" << "Y";
        QTest::newRow("audiometry: no price, no stat") << "frmAudio" << "AU01" << "AU" << "Pure tone audiometry" << ""
                                                       << "";
        // The expected name is exactly 45 characters: the examination's longer name cut at that
        // length.
        QTest::newRow("heart station, a long name cut to 45")
            << "frmHeart" << "HS003" << "HS" << "24-hour holter monitoring with full disclosur" << " 4900" << "Y";
        QTest::newRow("nuclear medicine") << "frmNuclear" << "NU01" << "NU" << "Myocardial perfusion scan" << " 24000"
                                          << "Y";
        QTest::newRow("physical therapy") << "frmPTFile" << "PT01" << "PT" << "Initial evaluation" << " 600" << "Y";
        // The pulmonary line is ticked on frmRTfile, but PA is both the department asked of the
        // dialog and the one written to column 1.
        QTest::newRow("pulmonary: the dialog is asked for PA") << "frmRTfile" << "PA01" << "PA"
                                                               << "Pulmonary function test" << " 1700" << "Y";
        QTest::newRow("neurology") << "frmNeuRoExams" << "NE01" << "NE" << "Electroencephalogram" << " 2700" << "Y";
    }
    void aTickWritesTheRow()
    {
        QFETCH(QString, form);
        QFETCH(QString, code);
        QFETCH(QString, dept);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, stat);
        World w;
        ui::CheckList &list = *w.window(form).list;
        // A cleared row left by an earlier removal holds nothing the new row inherits.
        w.basket().setTextMatrix(1, Column::Amount, " 999");
        click(list, code);
        QVERIFY(w.f.ui.messages.isEmpty());
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(w.asked[0].DeptID, dept);
        QCOMPARE(w.asked[0].ExamID, QString());
        QVERIFY(!w.asked[0].specimenEnabled);
        const int index = indexOf(list, code);
        // These are the expected values of columns 1 to 17. Columns 9 to 11 hold the list's object
        // name, the raw list line and its index; that is what lets a later removal find the line
        // to untick.
        const QStringList expected = {dept,    code,      name,   "1",   amount, "",  stat, "FASTING",
                                      list.objectName(), list.line(index), QString::number(index), "0", "1", "2", "1",
                                      "",      "PRE-OP WORK-UP"};
        // Rows() of 2 means the header plus the one new row: the tick fills the empty first row
        // instead of appending.
        QCOMPARE(w.basket().Rows(), 2);
        for (int col = 1; col < 18; ++col)
            QCOMPARE(w.basket().TextMatrix(1, col), expected[col - 1]);
        QVERIFY(ticked(list, code));

        // Another examination of the list goes below; unticking takes out only its own row.
        const QString other = chart::ReadPickListLine(list.line(index == 0 ? 1 : 0)).code;
        click(list, other);
        // The second tick appends below the first, in tick order.
        QCOMPARE(basketCodes(w.basket()), (QStringList{code, other}));
        click(list, code);
        QCOMPARE(basketCodes(w.basket()), QStringList{other});
        // The only row is emptied: the basket is empty again, with nothing left in any cell.
        click(list, other);
        QVERIFY(chart::BasketIsEmpty(w.basket()));
        QCOMPARE(w.basket().Rows(), 2);
        for (int col = 1; col < 18; ++col)
            QCOMPARE(w.basket().TextMatrix(1, col), QString());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("code");
        // An answer of 0 scripts nothing (see the if in refusals), so the pending case just shows
        // its message.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("requested");
        QTest::newRow("pending: unticked, no dialog")
            << "frmCTfile" << "CT01" << 0
            << "The same exam had been requested at...12/14/2026 07:20:00 AM   and it is Pending..." << false;
        QTest::newRow("processed today, not repeated")
            << "frmRTfile" << "PA01" << int(ui::Answer::No)
            << "This Request has been PROCCESSED TODAY AT 12/14/2026 08:05:00 AM! Do you wish to REPEAT it ?" << false;
        QTest::newRow("processed today, repeated")
            << "frmRTfile" << "PA01" << int(ui::Answer::Yes)
            << "This Request has been PROCCESSED TODAY AT 12/14/2026 08:05:00 AM! Do you wish to REPEAT it ?" << true;
    }
    void refusals()
    {
        QFETCH(QString, form);
        QFETCH(QString, code);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(bool, requested);
        // This patient already has the pending and processed requests whose messages the rows
        // expect.
        World w("000103", "2026-001203");
        if (answer)
            w.f.ui.answer(ui::Answer(answer));
        ui::CheckList &list = *w.window(form).list;
        click(list, code);
        QCOMPARE(w.f.ui.texts(), QStringList{text});
        // The expected title "Message " keeps its trailing space.
        QCOMPARE(w.f.ui.last().title, QString("Message "));
        // The line stays ticked, the dialog is asked once and the code reaches the basket only
        // when the repeat question is answered Yes.
        QCOMPARE(ticked(list, code), requested);
        QCOMPARE(w.asked.size(), requested ? 1 : 0);
        QCOMPARE(basketCodes(w.basket()), requested ? QStringList{code} : QStringList());
    }

    void aTickedLineIsCheckedAgain()
    {
        World w;
        ui::CheckList &list = *w.window("frmCTfile").list;
        click(list, "12");
        // Moving onto the ticked line: its row is there, so nothing is asked or added.
        reclick(list, "12");
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(basketCodes(w.basket()), QStringList{"12"});
        QVERIFY(ticked(list, "12"));
        // Once a request of it is pending, the check refuses it: unticked and out of the basket.
        w.f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, "
                         "RequestDate, RecordStatus) VALUES ('CT-1', ?, 'CT', '12', '2026-12-14 10:00:00', '')",
                         {kIdA});
        reclick(list, "12");
        QVERIFY(!ticked(list, "12"));
        QVERIFY(chart::BasketIsEmpty(w.basket()));
        // asked stays at 1: the refusal comes before any remarks dialog.
        QCOMPARE(w.asked.size(), 1);
    }

    void noAnswerNoRow()
    {
        World w;
        // With no answer, the tick is undone and no row is written.
        w.answer.reset();
        ui::CheckList &list = *w.window("frmNuclear").list;
        click(list, "NU02");
        QVERIFY(!ticked(list, "NU02"));
        QVERIFY(chart::BasketIsEmpty(w.basket()));
    }

    void removingARowUnticksItsLine_data()
    {
        // An empty form means the list is one of the chart's own, found by its object name in the
        // list column.
        QTest::addColumn<QString>("form"); // empty: the chart's own list
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::newRow("a check-list, hidden") << "frmPTFile" << "lstListPT" << "PT02";
        QTest::newRow("the neurology check-list") << "frmNeuRoExams" << "lstListNeuro" << "NE02";
        QTest::newRow("the chart's x-ray list") << "" << "lstListXray" << "X001";
        QTest::newRow("the chart's laboratory list") << "" << "lstListLaboratory" << "L004";
    }
    void removingARowUnticksItsLine()
    {
        QFETCH(QString, form);
        QFETCH(QString, list);
        QFETCH(QString, code);
        World w;
        ui::CheckList &source =
            form.isEmpty() ? *w.chart->findChild<ui::CheckList *>(list) : *w.window(form).list;
        ui::CheckList &ct = *w.window("frmCTfile").list;
        click(ct, "12");
        click(source, code);
        QCOMPARE(basketCodes(w.basket()), (QStringList{"12", code}));
        // Row 2's List column holds the source list's object name, which removal uses to find the
        // list to untick.
        QCOMPARE(w.basket().TextMatrix(2, Column::List), list);

        // Removing row 2 unticks only its source line; the CT tick behind row 1 is untouched.
        removeRow(*w.chart, 2);
        QVERIFY(!ticked(source, code));
        QVERIFY(ticked(ct, "12"));
        QCOMPARE(basketCodes(w.basket()), QStringList{"12"});

        // The only row, by double click: its line unticked, the basket empty.
        w.basket().setRow(1);
        // The double click is the second removal path; on the only row it unticks the CT line and
        // blanks every cell.
        emit w.basket().dblClick();
        QVERIFY(!ticked(ct, "12"));
        QVERIFY(chart::BasketIsEmpty(w.basket()));
        for (int col = 1; col < 18; ++col)
            QCOMPARE(w.basket().TextMatrix(1, col), QString());
    }

    void removingARowLeavesOtherListsAlone()
    {
        World w;
        ui::CheckList &ct = *w.window("frmCTfile").list;
        click(ct, "12");
        click(ct, "CT02");
        // A typed row names no list; a row whose line its list no longer holds touches nothing.
        chart::BasketRow typed;
        typed.dept = "MI";
        typed.code = "MRI1";
        chart::AddBasketRow(w.basket(), typed);
        // Appending "x" makes row 2's stored line match no line in ct. The row is still removed,
        // but CT02 keeps its tick.
        w.basket().setTextMatrix(2, Column::ListLine, ct.line(indexOf(ct, "CT02")) + "x");
        // Row 3 is removed first so that row 2 keeps its number for the second removal.
        removeRow(*w.chart, 3);
        removeRow(*w.chart, 2);
        QVERIFY(ticked(ct, "12"));
        QVERIFY(ticked(ct, "CT02"));
        QCOMPARE(basketCodes(w.basket()), QStringList{"12"});
    }

    void closeKeepsTheTicks_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("the Close button") << false;
        QTest::newRow("the title bar's close box") << true;
    }
    void closeKeepsTheTicks()
    {
        QFETCH(bool, closeBox);
        World w;
        requests::ExamCheckList &ne = w.window("frmNeuRoExams");
        ui::CheckList &others = *w.chart->lstListOthers;
        // Looks for the last line of the chart's other-departments list whose code is NE; that
        // line is ticked and copied into the neurology window's deptBox.
        int line = -1;
        for (int i = 0; i < others.count(); ++i)
            if (chart::OtherDepartmentCode(others.line(i)) == "NE")
                line = i;
        others.setTicked(line, true);
        ne.deptBox->setText(others.line(line));
        ne.show();
        click(*ne.list, "NE01");
        // Both close paths hide the window rather than destroy it. Each one unticks the
        // other-departments line but keeps NE01's tick and its basket row.
        if (closeBox)
            ne.close();
        else
            QTest::mouseClick(ne.cmdClose, Qt::LeftButton);
        QVERIFY(ne.isHidden());
        QVERIFY(!others.isTicked(line));
        QVERIFY(ticked(*ne.list, "NE01"));
        QCOMPARE(basketCodes(w.basket()), QStringList{"NE01"});
    }

    void leavingTheChartUnloadsTheCheckLists()
    {
        World w;
        click(*w.window("frmHeart").list, "HS004");
        // UnloadCheckLists is a callable member, so it is checked before the call.
        QVERIFY(w.chart->UnloadCheckLists);
        w.chart->UnloadCheckLists(*w.chart);
        // After unloading, no check-list windows remain under the chart.
        QVERIFY(w.chart->findChildren<requests::ExamCheckList *>().isEmpty());
        // Its row still in the basket, the row goes without a list to untick.
        removeRow(*w.chart, 1);
        QVERIFY(chart::BasketIsEmpty(w.basket()));
    }
};

QTEST_MAIN(TestCheckLists)
#include "tst_check_lists.moc"
