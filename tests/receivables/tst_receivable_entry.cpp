// Keying late charges into the receivable window: the editor's keys, the item (other revenue,
// package), the quantity with the oxygen reading, the unit price and the amount, where the
// editor goes next, and a failure during entry. Enter on the department, the stock item, the
// doctor's fee and the declined oxygen reading are tested with the other entry windows
// (tst_entry_windows).

#include "assessments/PsiReadingDialog.h"
#include "receivables/ReceivableTestSupport.h"
#include "receivables/frmRecievable.h"
#include "shell/AppState.h"
#include "support/EntryDriver.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using receivables::frmRecievable;

namespace {

// Drives the receivable window through the Entry helper: each test puts a department and
// pipe-separated rows into the grid (column 1 department, 2 item, 3 description, 4 quantity, 5
// unit price, 6 amount), places the editor on a cell, types or presses a key, and then checks the
// cells, the last message and the editor's position as "row,col". Messages, dialogs and answers go
// through the fixture's ui recorder, so answers and dialog handlers must be queued before the step
// that triggers them. Each data-driven slot pairs a _data table with a body that fetches its
// columns in the same order.
const QString kInPatient = QStringLiteral("2026-001205"); // room X401, class "D"
const QString kVisit = QStringLiteral("2880B");          // OPD class "B"

using Entry = receivables_testing::ReceivableEntry;

} // namespace

class TestReceivableEntry : public QObject {
    Q_OBJECT
private slots:
    // Each case names the department put on row 1, the starting cell, the key and the cell
    // expected afterwards. KV rows stop at the quantity, while the MD row also reaches column 5,
    // as the two End cases show.
    void keys_data()
    {
        QTest::addColumn<QString>("department"); // accepted first on row 1
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("where");
        // Home and End skip column 3, the description: from column 4 Home lands on 2, and from
        // column 2 End lands on 4.
        QTest::newRow("Home from the quantity passes the description") << "KV" << 1 << 4 << int(Qt::Key_Home) << "1,2";
        QTest::newRow("Home from the quantity, doctor's fee") << "MD" << 1 << 4 << int(Qt::Key_Home) << "1,2";
        QTest::newRow("End from the item passes the description") << "KV" << 1 << 2 << int(Qt::Key_End) << "1,4";
        QTest::newRow("End from the quantity of a fee reaches its price") << "MD" << 1 << 4 << int(Qt::Key_End) << "1,5";
        QTest::newRow("End from the quantity: no column after it") << "KV" << 1 << 4 << int(Qt::Key_End) << "1,4";
        QTest::newRow("Home on column 1 stays") << "KV" << 1 << 1 << int(Qt::Key_Home) << "1,1";
        QTest::newRow("Up on row 1 stays") << "KV" << 1 << 2 << int(Qt::Key_Up) << "1,2";
        QTest::newRow("Up") << "KV" << 2 << 1 << int(Qt::Key_Up) << "1,1";
        QTest::newRow("Down on the last row stays") << "KV" << 2 << 2 << int(Qt::Key_Down) << "2,2";
        QTest::newRow("Down") << "KV" << 1 << 4 << int(Qt::Key_Down) << "2,4";
        QTest::newRow("Left does nothing") << "KV" << 1 << 4 << int(Qt::Key_Left) << "1,4";
    }
    void keys()
    {
        QFETCH(QString, department);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, where);
        Entry e;
        e.department(1, department);
        // Row 1 is complete in the case's department, and row 2 is a KV row with no quantity or
        // amounts, so row 2 is the last row for Down.
        e.row(1, department + QStringLiteral("|X1|AN ITEM|1|100|100"));
        e.row(2, QStringLiteral("KV|X2|ANOTHER|||"));
        e.at(row, col);
        // The text is typed but not entered, so the check below can tell a reload from the cell
        // apart from a key that leaves the editor alone.
        e.w->txtEntry->setText(QStringLiteral("TYPED"));
        QTest::keyClick(e.w->txtEntry, Qt::Key(key));
        QCOMPARE(e.where(), where);
        // A move (or a stay) reloads the editor from the cell; Left leaves the typed text.
        const int r = where.section(QLatin1Char(','), 0, 0).toInt(), c = where.section(QLatin1Char(','), 1).toInt();
        // For "1,4" the editor must now hold the row-1 quantity "1", while after Left it still
        // holds TYPED.
        QCOMPARE(e.w->txtEntry->text(), key == Qt::Key_Left ? QStringLiteral("TYPED") : e.grid().TextMatrix(r, c));
        QVERIFY(e.f.ui.messages.isEmpty());
    }

    // A package item, KCPTCA01 under KC, fills the hidden package-items list with its items.
    // Changing row 1's department afterwards clears that list along with the item and description
    // cells, leaving only the new department.
    void changingAPackagesDepartmentTakesItsItems()
    {
        Entry e;
        e.department(1, QStringLiteral("KC"));
        e.at(1, 2);
        e.enter(QStringLiteral("KCPTCA01"));
        QCOMPARE(e.packageItems(), QStringLiteral("SUP001,MED001"));
        // It is queued before the department change, so any question the change asks is answered
        // Yes.
        e.f.ui.answer(ui::Answer::Yes);
        e.department(1, QStringLiteral("KV"));
        QCOMPARE(e.packageItems(), QString());
        QCOMPARE(e.cells(1, {1, 2, 3}), QStringLiteral("KV||"));
    }

    // Room P301 carries class C, so HS002 is priced from its RateC: 3600, and quantity 1 gives an
    // amount of 3600. An empty room gives no rate letter; the zero price is then kept only while
    // amounts are shown, otherwise the whole row is cleared and the editor goes back to column 1.
    void otherRevenue_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<QString>("pick"); // "" closes the list, "-" no list expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // kPricedColumns
        QTest::addColumn<QString>("where");
        QTest::newRow("class C: RateC") << "P301" << true << "-" << ""
                                        << "HS|HS002|2D ECHOCARDIOGRAPHY WITH DOPPLER|1|3600|3600|||3600"
                                        << "1,4";
        QTest::newRow("no rate letter, amounts shown: zero price kept")
            << "" << true << "-" << "" << "HS|HS002|2D ECHOCARDIOGRAPHY WITH DOPPLER|1||0|||" << "1,4";
        QTest::newRow("no rate letter, amounts hidden: the row emptied")
            << "" << false << "-" << kZeroPriceMessage << "||||||||" << "1,1";
        // Text that is not a code opens the search list. Closing it with no pick keeps only the
        // department and leaves the editor on the item cell.
        QTest::newRow("the list closed without a pick")
            << "P301" << true << "" << "Sorry, no items built yet for this revenue." << "HS||||||||" << "1,2";
    }
    void otherRevenue()
    {
        QFETCH(QString, room);
        QFETCH(bool, showAmount);
        QFETCH(QString, pick);
        QFETCH(QString, message);
        QFETCH(QString, row);
        QFETCH(QString, where);
        // The in-patient admission is opened with the case's amount visibility, and the room typed
        // next decides the rate letter.
        Entry e(kInPatient, showAmount);
        e.w->txtRoom->setText(room);
        e.department(1, QStringLiteral("HS"));
        bool listed = false;
        // The handler is registered before Enter, so the search dialog, if it opens, is recorded
        // and answered from pick.
        e.f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            listed = true;
            pickFromList(pick)(d);
        });
        e.at(1, 2);
        // An exact code is entered when no list is expected; any other text opens the list.
        e.enter(pick == QLatin1String("-") ? QStringLiteral("HS002") : QStringLiteral("ECHO"));
        QCOMPARE(listed, pick != QLatin1String("-"));
        QCOMPARE(e.lastMessage(), message);
        QCOMPARE(e.cells(1, kPricedColumns), row);
        QCOMPARE(e.where(), where);
    }

    // Quantity times the listed price is written to column 6 (2 x 150 = 300), and the editor moves
    // to the next row's first column. Zero, or text that is not a number, keeps the old quantity
    // and amount and leaves the editor on the quantity.
    void quantity_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 4 and 6
        QTest::addColumn<QString>("where");
        QTest::newRow("2 at 150: the next row") << "HS|HS001|ECG|1|150|150" << "2" << "" << "2|300" << "2,1";
        QTest::newRow("zero") << "HS|HS001|ECG|1|150|150" << "0" << "Quantity should be greater than zero(0)!"
                              << "1|150" << "1,4";
        QTest::newRow("no number") << "HS|HS001|ECG|1|150|150" << "/" << "Quantity should be greater than zero(0)!"
                                   << "1|150" << "1,4";
        // With the price cell empty, entry fails with "Type mismatch" under the posting-error
        // title; the quantity stays 1 and the amount stays empty.
        QTest::newRow("no price yet: a failure, nothing written")
            << "HS|HS001|ECG|1||" << "2" << QStringLiteral("Type mismatch") << "1|" << "1,4";
    }
    void quantity()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        Entry e;
        e.department(1, QStringLiteral("HS"));
        e.row(1, row);
        e.at(1, 4);
        e.enter(typed);
        // Only the message's first line is compared with the case.
        QCOMPARE(e.lastMessage().section(QLatin1Char('\n'), 0, 0), message);
        if (message == QLatin1String("Type mismatch"))
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Error While Posting Charges"));
        QCOMPARE(e.cells(1, {4, 6}), after);
        QCOMPARE(e.where(), where);
    }

    // The MD row lists 100 in column 10. A price under it is refused, and both the price and the
    // editor go back to 100 with the amount still 200. A price of 120 is taken instead, giving 2 x
    // 120 = 240 and an empty editor on the next row.
    void unitPrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 5 and 6, the editor
        QTest::addColumn<QString>("where");
        QTest::newRow("below the listed price")
            << "90" << "Unit Price should be greater >= 100" << "100|200|100" << "1,5";
        QTest::newRow("above it") << "120" << "" << "120|240|" << "2,1";
    }
    void unitPrice()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        Entry e;
        e.department(1, QStringLiteral("MD"));
        e.row(1, QStringLiteral("MD|1004|NAVARRO ,ELENA|2|100|200||||100"));
        e.at(1, 5);
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        // Columns 5 and 6 and the editor's text are joined so that all three are checked in one
        // comparison.
        QCOMPARE(e.cells(1, {5, 6}) + QLatin1Char('|') + e.w->txtEntry->text(), after);
        QCOMPARE(e.where(), where);
    }

    // Amounts are checked against quantity times price. With price 0, the price is taken as amount
    // / quantity (50 / 2 = 25). An amount of 99.999 against 2 x 50 = 100 is accepted and stored as
    // typed. Amounts of 80 (under 100) and 0 are refused with the cells unchanged and the editor
    // kept on the amount.
    void amount_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 5 and 6
        QTest::addColumn<QString>("where");
        QTest::newRow("no price: derived from the amount") << "HS|HS001|ECG|2|0|0" << "50" << "" << "25|50" << "2,1";
        QTest::newRow("rounds to quantity x price") << "HS|HS001|ECG|2|50|100" << "99.999" << "" << "50|99.999"
                                                    << "2,1";
        QTest::newRow("below quantity x price")
            << "HS|HS001|ECG|2|50|100" << "80"
            << "Total Amount should be greater than or equal to QTY * Unit Price!" << "50|100" << "1,6";
        QTest::newRow("zero") << "HS|HS001|ECG|2|50|100" << "0" << "Amount should be greater than zero(0)!" << "50|100"
                              << "1,6";
        // With the quantity empty there is nothing to divide by, so the quantity message appears
        // and columns 5 and 6 keep 0.
        QTest::newRow("no quantity: nothing to divide by")
            << "HS|HS001|ECG||0|0" << "50" << "Quantity should be greater than zero(0)!" << "0|0" << "1,6";
    }
    void amount()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        Entry e(kInPatient, true, true);
        e.department(1, QStringLiteral("HS"));
        e.row(1, row);
        e.at(1, 6);
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        QCOMPARE(e.cells(1, {5, 6}), after);
        QCOMPARE(e.where(), where);
        // After the total-amount refusal the editor holds 100, which is quantity times price, not
        // the 80 that was typed.
        if (message.startsWith(QLatin1String("Total")))
            QCOMPARE(e.w->txtEntry->text(), QStringLiteral("100"));
    }

    // The dialog is given an initial reading of 1000 and the case's last reading, so 1000 - 750 =
    // 250 is used. Type 1 bills 250 x 40 = 10000, and type 2 bills per hundred, 2.5 x 40 = 100;
    // for 60 it bills a single unit of 40. Columns 11 to 14 take a reading flag, the initial
    // reading, the last reading and the tank.
    void oxygen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("close"); // "save", "exit", "icon"
        QTest::addColumn<QString>("last");  // the last reading typed, from 1000
        QTest::addColumn<QString>("after"); // columns 4, 6, 11 to 14
        QTest::newRow("type 1, 250 at 40") << 1 << "save" << "750" << "250|10000|1|1000|750|9";
        QTest::newRow("per hundred, 250") << 2 << "save" << "750" << "250|100|1|1000|750|9";
        QTest::newRow("type 1, 60") << 1 << "save" << "940" << "60|2400|1|1000|940|9";
        QTest::newRow("per hundred, 60: one unit") << 2 << "save" << "940" << "60|40|1|1000|940|9";
        // Exit and the icon close without saving: the quantity and amount stay 1 and 40 and the
        // readings are emptied. Only the icon under type 1 leaves the reading flag at 1.
        QTest::newRow("Exit") << 1 << "exit" << "" << "1|40|0|||";
        QTest::newRow("the icon, type 1: still a reading row") << 1 << "icon" << "" << "1|40|1|||";
        QTest::newRow("the icon, per hundred: no reading row") << 2 << "icon" << "" << "1|40|0|||";
    }
    void oxygen()
    {
        QFETCH(int, type);
        QFETCH(QString, close);
        QFETCH(QString, last);
        QFETCH(QString, after);
        Entry e;
        // The computation type is set before the row is entered, so it decides how this reading is
        // billed.
        e.f.app->PSIOxygenComputationType = qint16(type);
        e.department(1, QStringLiteral("OX"));
        e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40||||40|0|5|5|5"));
        // Yes answers the PSI question raised when the quantity is entered; that question's
        // default is its second button.
        e.f.ui.answer(ui::Answer::Yes);
        QString shown;
        // The dialog shows the row's code and description, each with a leading blank, and the tank
        // is looked up before the readings are typed.
        e.f.ui.onDialog(QStringLiteral("frmPSIReading"), [&](QDialog &d) {
            auto &reading = static_cast<assessments::frmPSIReading &>(d);
            shown = reading.lblCode->text() + QLatin1Char('/') + reading.lblDescription->text();
            reading.txtTank->setText(QStringLiteral("9"));
            reading.LookUpTank();
            reading.txtInitialReading->setText(QStringLiteral("1000"));
            reading.txtLastReading->setText(last);
            if (close == QLatin1String("save"))
                reading.lblExit_Click(1);
            else if (close == QLatin1String("exit"))
                reading.lblExit_Click(0);
            else
                reading.imgLegend_Click();
        });
        e.at(1, 4);
        // The typed 7 is never kept: a saved reading replaces it with the amount used, and closing
        // without saving leaves the quantity at 1.
        e.enter(QStringLiteral("7"));
        QCOMPARE(e.f.ui.messages.first().text, QStringLiteral("Is this a PSI Oxygen?"));
        QCOMPARE(e.f.ui.messages.first().defaultButton, ui::DefaultButton::Second);
        QCOMPARE(shown, QStringLiteral(" OX001/ OXYGEN PER 100 PSI"));
        QCOMPARE(e.cells(1, {4, 6, 11, 12, 13, 14}), after);
        // Every way of closing the dialog moves the editor to the next row.
        QCOMPARE(e.where(), QStringLiteral("2,1"));
    }

    void packageItemsOfARowEmptiedByTheZeroPrice()
    {
        // Amounts hidden, a package item for a patient without a rate letter: the row is emptied
        // and the items its package brought go too.
        Entry e(kInPatient, false);
        // An empty room gives no rate letter, so the package item gets a zero price.
        e.w->txtRoom->clear();
        e.department(1, QStringLiteral("KC"));
        e.at(1, 2);
        e.enter(QStringLiteral("KCDES01"));
        QCOMPARE(e.lastMessage(), kZeroPriceMessage);
        QCOMPARE(e.packageItems(), QString());
        QCOMPARE(e.cells(1, {1, 2}), QStringLiteral("|"));
    }
};

QTEST_MAIN(TestReceivableEntry)
#include "tst_receivable_entry.moc"
