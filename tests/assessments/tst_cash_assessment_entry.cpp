// Keying items into the cash assessment: the editor's keys, the item (service and its package
// items), the quantity with the oxygen reading and the stat/holiday question, the unit price,
// and where the editor goes next. Enter on the department, the stock item, the doctor's fee and
// the declined oxygen reading are tested with the other entry windows (tst_entry_windows).

#include "assessments/EntryTestScripts.h"
#include "assessments/PsiReadingDialog.h"
#include "assessments/frmCashAssessment.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using assessments::frmCashAssessment;

namespace {

// The cash Entry's default patient; the service test also uses it with other rooms, or none, in
// txtRoom.
const QString kInPatient = QStringLiteral("2026-001205"); // room X401, class "D"

using Entry = assessment_testing::CashEntry;

} // namespace

// Each slot builds an Entry: a cash window whose rows, cursor, typing and Enter are driven through
// the CashEntry helpers.
class TestCashAssessmentEntry : public QObject {
    Q_OBJECT
private slots:
    // The grid has two rows, and "where" is the editor's row,col after the key. Up on row 1 and
    // Down on row 2, the last, leave it where it was.
    void keys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("typedKept");
        QTest::newRow("Up on row 1 stays") << 1 << 2 << int(Qt::Key_Up) << "1,2" << false;
        QTest::newRow("Up") << 2 << 1 << int(Qt::Key_Up) << "1,1" << false;
        QTest::newRow("Down on the last row stays") << 2 << 2 << int(Qt::Key_Down) << "2,2" << false;
        QTest::newRow("Down") << 1 << 4 << int(Qt::Key_Down) << "2,4" << false;
        QTest::newRow("Left drops the typed text") << 1 << 4 << int(Qt::Key_Left) << "1,4" << false;
        QTest::newRow("Right drops the typed text") << 1 << 4 << int(Qt::Key_Right) << "1,4" << false;
        QTest::newRow("Home leaves it") << 1 << 4 << int(Qt::Key_Home) << "1,4" << true;
    }
    void keys()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, where);
        QFETCH(bool, typedKept);
        Entry e;
        e.row(1, QStringLiteral("KV|KV001|A SERVICE|1|100|100"));
        e.row(2, QStringLiteral("KV|KV002|ANOTHER|3||"));
        e.at(row, col);
        // "77" is typed but not entered before the key. If it is kept, the editor still holds it.
        // Otherwise the editor shows the cell it ends on: Down from 1,4 shows row 2's quantity
        // "3", and Left stays on 1,4 showing "1", so the 77 is dropped.
        e.w->txtEntry->setText(QStringLiteral("77"));
        QTest::keyClick(e.w->txtEntry, Qt::Key(key));
        QCOMPARE(e.where(), where);
        // The expected row and column are split out of "r,c" to read the cell the editor should
        // now show.
        const int r = where.section(QLatin1Char(','), 0, 0).toInt(), c = where.section(QLatin1Char(','), 1).toInt();
        if (typedKept)
            QVERIFY(e.w->txtEntry->text().contains(QLatin1String("77")));
        else
            QCOMPARE(e.w->txtEntry->text(), e.grid().TextMatrix(r, c));
        // No key in these cases raises a message.
        QVERIFY(e.f.ui.messages.isEmpty());
    }

    void packageItemsFollowTheirService_data()
    {
        QTest::addColumn<QString>("change"); // "department" or "service"
        QTest::newRow("another department, answered Yes") << "department";
        QTest::newRow("another service") << "service";
        QTest::newRow("the row emptied by a zero price") << "zero price";
    }
    void packageItemsFollowTheirService()
    {
        QFETCH(QString, change);
        // Amounts are hidden and the room is cleared, so KCDES01 gets no rate letter. The
        // zero-price message empties columns 1 and 2, and no package items are left for that row.
        if (change == QLatin1String("zero price")) {
            // Amounts hidden, no rate letter: the package's items go with the emptied row.
            Entry e(kInPatient, false);
            e.w->txtRoom->clear();
            e.item(1, QStringLiteral("KC"), QStringLiteral("KCDES01"));
            QCOMPARE(e.lastMessage(), kZeroPriceMessage);
            QCOMPARE(e.packageItems(), QString());
            QCOMPARE(e.cells(1, {1, 2}), QStringLiteral("|"));
            return;
        }
        Entry e;
        // KCPTCA01 brings the package items SUP001 and MED001. A new department answered Yes drops
        // them all. Entering KCDES01 over it replaces them with a list that has SUP005 and no
        // SUP001.
        e.item(1, QStringLiteral("KC"), QStringLiteral("KCPTCA01"));
        QCOMPARE(e.packageItems(), QStringLiteral("SUP001,MED001"));
        if (change == QLatin1String("department")) {
            e.f.ui.answer(ui::Answer::Yes);
            e.department(1, QStringLiteral("KV"));
            QCOMPARE(e.packageItems(), QString());
        } else {
            e.at(1, 2);
            e.enter(QStringLiteral("KCDES01"));
            QVERIFY(!e.packageItems().contains(QLatin1String("SUP001")));
            QVERIFY(e.packageItems().contains(QLatin1String("SUP005")));
        }
    }

    // The echo row repeats its price in the price, amount and last columns. Room P301 (class C)
    // gives 3600 and visit 2871B in ER/OPD (class A) gives 3200, each adding a row (3 with the
    // header). With no room there is no rate letter.
    void service_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // kPricedColumns
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("rows");
        const QString echo = QStringLiteral("HS|HS002|2D ECHOCARDIOGRAPHY WITH DOPPLER|1|%1|%1||11410-HS|%1");
        QTest::newRow("room of class C: RateC") << kInPatient << "P301" << true << "" << echo.arg(3600) << "1,4" << 3;
        QTest::newRow("visit of class A: RateA") << "2871B" << "ER/OPD" << true << "" << echo.arg(3200) << "1,4" << 3;
        // With amounts shown, the row keeps its service with an empty price and amount 0. It stays
        // at 1,4, and no row is added.
        QTest::newRow("no rate letter, amounts shown: incomplete, no new row")
            << kInPatient << "" << true << "" << "HS|HS002|2D ECHOCARDIOGRAPHY WITH DOPPLER|1||0||11410-HS|" << "1,4"
            << 2;
        QTest::newRow("no rate letter, amounts hidden: the row emptied")
            << kInPatient << "" << false << kZeroPriceMessage << "||||||||" << "1,1" << 2;
    }
    void service()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, room);
        QFETCH(bool, showAmount);
        QFETCH(QString, message);
        QFETCH(QString, row);
        QFETCH(QString, where);
        QFETCH(int, rows);
        // The second argument chooses whether amounts are shown; txtRoom decides the rate letter
        // that prices the service.
        Entry e(idNum, showAmount);
        e.w->txtRoom->setText(room);
        e.item(1, QStringLiteral("HS"), QStringLiteral("HS002"));
        QCOMPARE(e.lastMessage(), message);
        QCOMPARE(e.cells(1, kPricedColumns), row);
        QCOMPARE(e.where(), where);
        QCOMPARE(e.grid().Rows(), rows);
    }

    // pickFromList answers the code search list. An empty pick closes it without choosing. Picking
    // HS001, already on row 1, is refused as a repeat.
    void serviceRefused_data()
    {
        QTest::addColumn<QString>("pick"); // "" closes the list
        QTest::addColumn<QString>("message");
        QTest::newRow("the list closed without a pick") << "" << "Sorry, no items built yet for this revenue.";
        QTest::newRow("the same service twice") << "HS001" << "Can't charge the same Service!";
    }
    void serviceRefused()
    {
        QFETCH(QString, pick);
        QFETCH(QString, message);
        Entry e;
        e.row(1, QStringLiteral("HS|HS001|ECG, 12 LEADS|1|450|450"));
        e.row(2, QStringLiteral("HS"));
        e.f.ui.onDialog(QStringLiteral("frmCodeSearchList"), pickFromList(pick));
        e.at(2, 2);
        e.enter(QStringLiteral("ECG"));
        QCOMPARE(e.lastMessage(), message);
        // In both cases, columns 2 to 5 of row 2 are emptied and the editor goes back to row 2's
        // item code.
        QCOMPARE(e.cells(2, {2, 3, 4, 5}), QStringLiteral("|||"));
        QCOMPARE(e.where(), QStringLiteral("2,2"));
    }

    // after is the quantity and amount, then the stat flag. For example, 2 at 100 gives 200. Stat
    // Yes gives 260, that is 200 plus 30 per cent. Zero or "/" is refused: the quantity goes back
    // to 1 and the editor stays on 1,4.
    void quantity_data()
    {
        QTest::addColumn<bool>("stat");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to "Is it Stat/Holiday?"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 4 and 6, the stat flag
        QTest::addColumn<QString>("where");
        const QString row = QStringLiteral("HS|HS001|ECG|1|100|100||||100");
        QTest::newRow("2 at 100: the next row") << false << row << "2" << 0 << "" << "2|200|" << "2,1";
        QTest::newRow("stat, Yes: 30 per cent on the price")
            << true << row << "2" << int(ui::Answer::Yes) << "Is it Stat/Holiday?" << "2|260|Y" << "2,1";
        QTest::newRow("stat, No") << true << row << "2" << int(ui::Answer::No) << "Is it Stat/Holiday?" << "2|200|N"
                                  << "2,1";
        QTest::newRow("zero: the old quantity back")
            << false << row << "0" << 0 << "Quantity should be greater than Zero(0)!" << "1|100|" << "1,4";
        QTest::newRow("no number") << false << row << "/" << 0 << "Quantity should be greater than Zero(0)!" << "1|100|"
                                   << "1,4";
        // With no unit price the amount is 0 even with stat Yes. The editor ends on 1,1 instead of
        // moving to row 2.
        QTest::newRow("no unit price reads 0: the row stays incomplete")
            << true << "HS|HS002|ECHO|1||0" << "2" << int(ui::Answer::Yes) << "Is it Stat/Holiday?" << "2|0|Y" << "1,1";
    }
    void quantity()
    {
        QFETCH(bool, stat);
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        Entry e(kInPatient, true, stat);
        e.row(1, row);
        // An answer of 0 queues nothing: those cases raise no stat question.
        if (answer)
            e.f.ui.answer(ui::Answer(answer));
        e.at(1, 4);
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        // The stat question is asked with its second button as the default.
        if (stat)
            QCOMPARE(e.f.ui.last().defaultButton, ui::DefaultButton::Second);
        // AssessmentStatFlag stays empty when the window is not stat, and is "Y" or "N" after the
        // answer.
        QCOMPARE(e.cells(1, {4, 6}) + QLatin1Char('|') + e.f.app->AssessmentStatFlag, after);
        QCOMPARE(e.where(), where);
        if (message.startsWith(QLatin1String("Quantity")))
            QCOMPARE(e.w->txtEntry->text(), QStringLiteral("1"));
    }

    // Column 10 holds the build price 500. 400 is refused: the price goes back to 500, the editor
    // shows 500, and it stays on 1,5. 650 gives 2 × 650 = 1300. An OX row keeps 500 whatever is
    // typed.
    void unitPrice_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 5 and 6, the editor
        QTest::addColumn<QString>("where");
        QTest::newRow("below the build price")
            << "MD" << "400" << "Unit Price should be greater >= 500" << "500|1000|500" << "1,5";
        QTest::newRow("the build price itself") << "MD" << "500" << "" << "500|1000|" << "2,1";
        QTest::newRow("above it") << "MD" << "650" << "" << "650|1300|" << "2,1";
        QTest::newRow("an oxygen row keeps its price") << "OX" << "650" << "" << "500|1000|" << "2,1";
    }
    void unitPrice()
    {
        QFETCH(QString, department);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        Entry e(kInPatient, true);
        e.f.app->AllowPriceEdit = true; // the unit price opens on every row
        e.row(1, department + QStringLiteral("|X1|AN ITEM|2|500|1000||||500"));
        e.at(1, 5);
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        QCOMPARE(e.cells(1, {5, 6}) + QLatin1Char('|') + (message.isEmpty() ? QString() : e.w->txtEntry->text()),
                 after);
        QCOMPARE(e.where(), where);
    }

    // readings are initial/last. For 1000/750, 250 is consumed and becomes the quantity. Type 2
    // charges per hundred: 2.5 × 40 = 100. Type 1 charges per unit: 250 × 40 = 10000. Forty
    // consumed gives one unit, 40. Stat Yes gives 100 × 1.3 = 130, and after Exit 40 × 1.3 = 52.
    void oxygen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("stat");
        QTest::addColumn<int>("statAnswer");
        QTest::addColumn<QString>("close"); // "save", "exit"
        QTest::addColumn<QString>("readings"); // initial/last
        QTest::addColumn<QString>("after");    // columns 4, 6, 11 to 14
        QTest::newRow("per hundred, 250") << 2 << false << 0 << "save" << "1000/750" << "250|100|1|1000|750|9";
        QTest::newRow("type 1, 250") << 1 << false << 0 << "save" << "1000/750" << "250|10000|1|1000|750|9";
        QTest::newRow("per hundred, 40: one unit") << 2 << false << 0 << "save" << "1000/960" << "40|40|1|1000|960|9";
        QTest::newRow("Exit") << 2 << false << 0 << "exit" << "1000/750" << "1|40|0|||";
        QTest::newRow("equal readings: nothing consumed, one unit") << 2 << false << 0 << "save" << "1500/1500"
                                                                    << "1|40|0|||";
        QTest::newRow("stat No keeps the reading's amount")
            << 2 << true << int(ui::Answer::No) << "save" << "1000/750" << "250|100|1|1000|750|9";
        QTest::newRow("stat Yes adds 30 per cent to it")
            << 2 << true << int(ui::Answer::Yes) << "save" << "1000/750" << "250|130|1|1000|750|9";
        QTest::newRow("stat Yes after Exit: one unit and 30 per cent")
            << 2 << true << int(ui::Answer::Yes) << "exit" << "" << "1|52|0|||";
    }
    void oxygen()
    {
        QFETCH(int, type);
        QFETCH(bool, stat);
        QFETCH(int, statAnswer);
        QFETCH(QString, close);
        QFETCH(QString, readings);
        QFETCH(QString, after);
        Entry e(kInPatient, true, stat);
        // The computation type set on the application decides whether the reading is charged per
        // hundred or per unit.
        e.f.app->PSIOxygenComputationType = qint16(type);
        e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40||||40"));
        // The first Yes answers "Is this a PSI Oxygen?", and any stat answer is queued after it.
        // The typed "7" is then replaced by the reading.
        e.f.ui.answer(ui::Answer::Yes);
        if (statAnswer)
            e.f.ui.answer(ui::Answer(statAnswer));
        e.f.ui.onDialog(QStringLiteral("frmPSIReading"), psiReading(readings, close == QLatin1String("save")));
        e.at(1, 4);
        e.enter(QStringLiteral("7"));
        // The first message must be the PSI question, as a Confirmation with the second button as
        // the default.
        QCOMPARE(e.f.ui.messages.first().text, QStringLiteral("Is this a PSI Oxygen?"));
        QCOMPARE(e.f.ui.messages.first().title, QStringLiteral("Confirmation"));
        QCOMPARE(e.f.ui.messages.first().defaultButton, ui::DefaultButton::Second);
        QCOMPARE(e.cells(1, {4, 6, 11, 12, 13, 14}), after);
        QCOMPARE(e.where(), QStringLiteral("2,1"));
        if (stat)
            QCOMPARE(e.f.app->AssessmentStatFlag, statAnswer == int(ui::Answer::Yes) ? QStringLiteral("Y")
                                                                                     : QStringLiteral("N"));
    }

    // A reading whose amount would be beyond what a bill holds is refused and dropped, as Exit
    // leaves the row: one unit at the unit price.
    void readingBeyondABillIsDropped()
    {
        // With type 1, 250 consumed at 5,000,000,000,000 each would be 1.25e15. That is more than
        // 9,999,999,999,999.99, so the row keeps quantity 1 and its unit price as the amount.
        Entry e(kInPatient, true, false);
        e.f.app->PSIOxygenComputationType = 1;
        e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|5000000000000|5000000000000||||5000000000000"));
        e.f.ui.answer(ui::Answer::Yes);
        e.f.ui.onDialog(QStringLiteral("frmPSIReading"), psiReading(QStringLiteral("1000/750"), true));
        e.at(1, 4);
        e.enter(QStringLiteral("7"));
        QCOMPARE(e.lastMessage(), QStringLiteral("The number is too large. A quantity, price or amount may be at most "
                                                 "9,999,999,999,999.99."));
        QCOMPARE(e.cells(1, {4, 6, 11, 12, 13, 14}), QStringLiteral("1|5000000000000|0|||"));
    }

    void doctorRowGoesOnToItsPrice()
    {
        // Amounts shown: a doctor's row ends at its unit price, any other at its quantity.
        Entry e;
        // An MD row leaves its quantity for its unit price on 1,5. Only the price then moves on to
        // row 2, with amount 2 × 500 = 1000.
        e.row(1, QStringLiteral("MD|1004|NAVARRO ,ELENA|1|500|500||||500"));
        e.at(1, 4);
        e.enter(QStringLiteral("2"));
        QCOMPARE(e.where(), QStringLiteral("1,5"));
        e.enter(QStringLiteral("500"));
        QCOMPARE(e.where(), QStringLiteral("2,1"));
        QCOMPARE(e.cells(1, {4, 5, 6}), QStringLiteral("2|500|1000"));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCashAssessmentEntry)
#include "tst_cash_assessment_entry.moc"
