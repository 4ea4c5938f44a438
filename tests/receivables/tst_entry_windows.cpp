// Item entry the entry windows do alike, each row naming its window ("receivable", "cash",
// "clinical" or "charge"): Enter on the department (listed or not, a change asked first), a stock
// item looked up in the location's list and priced by the patient's class, the same medicine or
// supply refused on a second row, the doctor's fee from the fee table or the doctor's rate, an
// oxygen row that is no PSI oxygen taking any quantity, and a quantity, price or amount typed on
// a row: held and saved as the number the row is priced with, refused beyond what a bill holds.

#include "assessments/EntryTestScripts.h"
#include "db/demo/DemoData.h"
#include "charging/ChargingTestSupport.h"
#include "receivables/ReceivableTestSupport.h"
#include "shell/AppState.h"
#include "support/EntryDriver.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <type_traits>

using namespace testing_support;

namespace {

// Most rows below enter charges for this patient, and the doctor's fee rows that expect "the rate
// of class D" rely on the class given here.
const QString kInPatient = QStringLiteral("2026-001205"); // room X401, class "D"
// The exact text every window shows when a quantity, price or amount, or the amount it makes,
// passes the bill's limit; the tests look for it verbatim in the shown messages.
const QString kBeyondBill = QStringLiteral("The number is too large. A quantity, price or amount may be at most "
                                           "9,999,999,999,999.99.");
// Shown for a nonzero number below 0.01, such as a pasted 1e-300; 0 itself is not covered by this
// message.
const QString kTooSmall =
    QStringLiteral("The number is too small. A quantity, price or amount other than 0 must be at least 0.01.");

// Runs `test` on the entry of the window named, opened for the patient (the charging window:
// the admission of room W101 unless `room` is given), amounts shown or hidden.
template <class Test>
void onEntry(const QString &window, const QString &idNum, Test test, bool showAmount = true, const QString &room = {})
{
    // Any window name other than "cash", "clinical" or "charge" falls through to the receivable
    // entry, so a misspelt name silently tests receivables.
    if (window == QLatin1String("cash")) {
        // Each entry lives only for the call of `test`, so every data row starts from a freshly
        // opened window.
        assessment_testing::CashEntry e(idNum, showAmount);
        test(e);
    } else if (window == QLatin1String("clinical")) {
        // The clinical entry takes neither `showAmount` nor `room`, so both are ignored for it.
        assessment_testing::ClinicalEntry e(idNum);
        test(e);
    } else if (window == QLatin1String("charge")) {
        // Only the charging entry uses `room`; an empty room means the admission of W101, and the
        // doctor's fee test passes S201 instead.
        charging_testing::ChargeEntry e(idNum, room.isEmpty() ? QStringLiteral("W101") : room, showAmount);
        test(e);
    } else {
        // Because `test` is a generic lambda, it is instantiated once per entry type, which is
        // what lets the tests branch with `if constexpr` on the entry's type.
        receivables_testing::ReceivableEntry e(idNum, showAmount);
        test(e);
    }
}

// A save of the window named without a printed charge slip, approved by the demo administrator
// (charging also with its components and requesting doctor ready).
void readyToSave(const QString &window, Fixture &f)
{
    // The update has no WHERE clause, so every hospital-info row stops printing a charge slip and
    // a save runs without a print step.
    f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 0");
    // Charging gets its own preparation, which also readies components and the requesting doctor;
    // every other window only needs the administrator's approval.
    if (window == QLatin1String("charge"))
        charging_testing::prepareSave(f);
    else
        approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
}

} // namespace

// Data-driven tests of item entry shared by the receivable, cash, clinical and charging windows;
// each `_data` slot lists rows and its partner runs each row through `onEntry`.
class TestEntryWindows : public QObject {
    Q_OBJECT
private slots:
    // Enter on the department column of row 1, for the cash and receivable windows, with and
    // without a row already filled.
    void department_data()
    {
        QTest::addColumn<QString>("window");
        // Pipe-separated cells written to row 1 from column 1 on; an empty string leaves the row
        // blank.
        QTest::addColumn<QString>("before"); // row 1 before
        QTest::addColumn<QString>("typed");
        // The answer queued for the removal question; 0 queues none, for rows where no question is
        // expected.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        // Cells read back pipe-joined in the order 1, 2, 3, 4 and 14, so an empty description
        // shows as "||".
        QTest::addColumn<QString>("after"); // columns 1 to 4 and 14
        // The current cell as "row,column" after Enter: "1,2" means the code was taken and the
        // cursor moved on, "1,1" means it stayed.
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("editor");
        const QString remove = QStringLiteral("This will remove CORONARY ANGIOGRAPHY.\r\n\r\n"
                                              "Are you sure you want to continue?");
        const QString notListed =
            QStringLiteral("Department code does not exist! Please refer to the list of department codes.");
        // Thirteen pipes put 7 in column 14, the field the removal must also clear on a Yes.
        const QString cashRow = QStringLiteral("KV|KV002|CORONARY ANGIOGRAPHY|1||||||||||7");
        // A listed code is taken without a message and the rest of the row starts empty.
        QTest::newRow("cash: listed") << "cash" << "" << "PH" << 0 << "" << "PH||||" << "1,2" << true;
        // An unlisted code brings the notification and restores the code typed before, with the
        // cursor left on the department.
        QTest::newRow("cash: not listed: the old code back")
            << "cash" << "KV" << "ZZ" << 0 << notListed << "KV||||" << "1,1" << true;
        // Changing a filled row's department asks first; Yes empties every checked cell, column 14
        // included, and keeps the new code.
        QTest::newRow("cash: changed, answered Yes: the row emptied")
            << "cash" << cashRow << "HS" << int(ui::Answer::Yes) << remove << "HS||||" << "1,2" << true;
        // No keeps the whole row and its old code, and the cursor stays so another code can be
        // typed.
        QTest::newRow("cash: changed, answered No: the row kept")
            << "cash" << cashRow << "HS" << int(ui::Answer::No) << remove << "KV|KV002|CORONARY ANGIOGRAPHY|1|7"
            << "1,1" << true;
        // Typing the same code again is no change, so nothing is asked and the cursor moves on.
        QTest::newRow("cash: unchanged: nothing asked")
            << "cash" << cashRow << "KV" << 0 << "" << "KV|KV002|CORONARY ANGIOGRAPHY|1|7" << "1,2" << true;
        // Without a description the question is skipped: the code is replaced, the item code and
        // quantity stay, and column 14 is empty.
        QTest::newRow("cash: no description: nothing asked")
            << "cash" << "KV|KV002||1" << "HS" << 0 << "" << "HS|KV002||1|" << "1,2" << true;
        // The receivable rows carry no column 14 value, so their expected cells end with an empty
        // field.
        const QString row = QStringLiteral("KV|KV002|CORONARY ANGIOGRAPHY|1");
        QTest::newRow("receivable: listed") << "receivable" << "" << "PH" << 0 << "" << "PH||||" << "1,2" << true;
        QTest::newRow("receivable: not listed: the old code back")
            << "receivable" << "KV" << "ZZ" << 0 << notListed << "KV||||" << "1,1" << true;
        QTest::newRow("receivable: change answered Yes empties the row")
            << "receivable" << row << "HS" << int(ui::Answer::Yes) << remove << "HS||||" << "1,2" << true;
        QTest::newRow("receivable: change answered No keeps the row")
            << "receivable" << row << "HS" << int(ui::Answer::No) << remove << "KV|KV002|CORONARY ANGIOGRAPHY|1|"
            << "1,1" << true;
        QTest::newRow("receivable: change without a description asks nothing")
            << "receivable" << "KV|KV002||1" << "HS" << 0 << "" << "HS|KV002||1|" << "1,2" << true;
    }
    // Writes the starting row, queues an answer when one is given, types the department and checks
    // message, cells, cursor and editor.
    void department()
    {
        QFETCH(QString, window);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(QString, where);
        QFETCH(bool, editor);
        onEntry(window, kInPatient, [&](auto &e) {
            e.row(1, before);
            // A zero answer queues nothing, so an unexpected question would not be answered by
            // this row.
            if (answer)
                e.f.ui.answer(ui::Answer(answer));
            e.department(1, typed);
            QCOMPARE(e.lastMessage(), message);
            // Only the not-listed message has its title checked; the removal question's title is
            // left unchecked.
            if (message.startsWith(QLatin1String("Department")))
                QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification!"));
            QCOMPARE(e.cells(1, {1, 2, 3, 4, 14}), after);
            QCOMPARE(e.where(), where);
            // Every row expects the in-cell editor still visible after Enter.
            QCOMPARE(e.w->txtEntry->isVisible(), editor);
        });
    }

    // A stock item typed in the item column, looked up in the location's drug list and priced by
    // the patient's class.
    void stockItem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum");
        // Set on the visit's tbOutPatient row before entry, so the same visit can be priced under
        // different classes.
        QTest::addColumn<QString>("opdClass"); // the visit's class set first, or ""
        QTest::addColumn<QString>("typed");
        // An empty pick closes the list without choosing, which must read as an unknown code.
        QTest::addColumn<QString>("pick"); // from the location's list; "-": no list expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // kPricedColumns; its department accepted first
        QTest::addColumn<QString>("where");
        // Only the cash rows check the row count; receivable rows give 0 and skip it.
        QTest::addColumn<int>("rows"); // the grid's rows after, or 0
        // The same price fills the three %1 fields; the cash and receivable templates differ only
        // in their eighth field.
        const QString cash = QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|%1|%1|PH01|11410-PH|%1");
        // The in-patient gets 350 and the class A visit 320 for the same item, which is what
        // "price in" and "price out" name.
        QTest::newRow("cash: in-patient: price in") << "cash" << kInPatient << "" << "HEP" << "MED001" << ""
                                                    << cash.arg(350) << "1,4" << 3;
        QTest::newRow("cash: visit of class A: price out") << "cash" << "2871B" << "" << "HEP" << "MED001" << ""
                                                           << cash.arg(320) << "1,4" << 3;
        // Typing "0" still opens the list here, and the class C visit is priced like an
        // in-patient, at 350.
        QTest::newRow("cash: visit of class C: price in") << "cash" << "2874B" << "" << "0" << "MED001" << ""
                                                          << cash.arg(350) << "1,4" << 3;
        // A text that is a number is looked up directly with no list; it fails, the department
        // stays and the cursor remains on the item column.
        QTest::newRow("cash: a number is looked up at once") << "cash" << kInPatient << "" << "9999" << "-"
                                                             << "Code does not exist!" << "PH||||||||" << "1,2" << 2;
        QTest::newRow("cash: the list closed without a pick") << "cash" << kInPatient << "" << "HEP" << ""
                                                              << "Code does not exist!" << "PH||||||||" << "1,2" << 2;
        // The department handed to the entry is the row's first field, KS, and the inactive item
        // is refused with the department kept.
        QTest::newRow("cash: inactive") << "cash" << kInPatient << "" << "RAD" << "SUP008"
                                        << "Record is inactive. Please enter an active item." << "KS||||||||" << "1,2"
                                        << 2;
        // The receivable row has the same layout as the cash row but a different eighth field.
        const QString receivable = QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|%1|%1|PH01|11230-PH|%1");
        const QString visit = QStringLiteral("2880B");
        QTest::newRow("receivable: in-patient: price in") << "receivable" << kInPatient << "" << "HEP" << "MED001" << ""
                                                          << receivable.arg(350) << "1,4" << 0;
        // Class A is set on visit 2880B first, so the out-patient price 320 applies.
        QTest::newRow("receivable: visit classed OPD cash: price out")
            << "receivable" << visit << "A" << "HEP" << "MED001" << "" << receivable.arg(320) << "1,4" << 0;
        // An empty text still opens the list; with class B set the item is priced at 350.
        QTest::newRow("receivable: visit of another class: price in")
            << "receivable" << visit << "B" << "" << "MED001" << "" << receivable.arg(350) << "1,4" << 0;
        // Receivable wording ends with "." where cash uses "!", so both forms are kept apart.
        QTest::newRow("receivable: a number is looked up at once")
            << "receivable" << kInPatient << "" << "9999" << "-" << "Code does not exist." << "PH||||||||" << "1,2"
            << 0;
        QTest::newRow("receivable: the list closed without a pick")
            << "receivable" << kInPatient << "" << "HEP" << "" << "Code does not exist." << "PH||||||||" << "1,2" << 0;
        QTest::newRow("receivable: inactive") << "receivable" << kInPatient << "" << "RAD" << "SUP008"
                                              << "Record is inactive. Please check build file of items."
                                              << "KS||||||||" << "1,2" << 0;
    }
    // Sets the visit's class when given, registers a handler for the drug list, enters the item
    // and checks the list, message, icon, cells, cursor and rows.
    void stockItem()
    {
        QFETCH(QString, window);
        QFETCH(QString, idNum);
        QFETCH(QString, opdClass);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, message);
        QFETCH(QString, row);
        QFETCH(QString, where);
        QFETCH(int, rows);
        onEntry(window, idNum, [&](auto &e) {
            // The class is written only for visits in tbOutPatient; in-patient rows leave it empty
            // and skip this.
            if (!opdClass.isEmpty())
                e.f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDClass = ? WHERE IDNum = ?"),
                                 {opdClass, idNum});
            bool listed = false;
            // The handler both records that the list appeared and passes on the row's pick.
            e.f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &d) {
                listed = true;
                pickFromList(pick)(d);
            });
            // The department is taken from the expected row's first field, so the expected row
            // also drives the input.
            e.item(1, row.section(QLatin1Char('|'), 0, 0), typed);
            // The list must appear exactly when the row names a pick, including the empty pick.
            QCOMPARE(listed, pick != QLatin1String("-"));
            QCOMPARE(e.lastMessage(), message);
            // The "Record is inactive" messages carry the exclamation icon and every other message
            // the information icon.
            if (!message.isEmpty())
                QCOMPARE(e.f.ui.last().icon, message.startsWith(QLatin1String("Record")) ? ui::Icon::Exclamation
                                                                                          : ui::Icon::Information);
            QCOMPARE(e.cells(1, kPricedColumns), row);
            QCOMPARE(e.where(), where);
            // In the cash assessment a priced row is complete: the next row is there.
            if (rows)
                QCOMPARE(e.grid().Rows(), rows);
        });
    }

    // Picking on row 2 the stock item already on row 1 must be refused.
    void sameStockItemTwice_data()
    {
        QTest::addColumn<QString>("window");
        // Only the receivable window needs its department accepted before the item can be entered.
        QTest::addColumn<bool>("accepted"); // the department accepted on row 1 first
        QTest::addColumn<QString>("second"); // row 2 before the item is typed
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // row 2, columns 2 to 6
        // Cash clears everything row 2 held before; receivable keeps the earlier code, quantity,
        // price and amount but drops the description.
        QTest::newRow("cash") << "cash" << false << "PH||TYPED BEFORE|||" << "Can't charge the same Medicine/Supply!"
                              << "||||";
        QTest::newRow("receivable") << "receivable" << true << "PH|MED002|TYPED BEFORE|3|780|2340"
                                    << "Can't charge the same item." << "MED002||3|780|2340";
    }
    // Fills row 1 with MED001, pre-fills row 2, then picks MED001 again from the list on row 2.
    void sameStockItemTwice()
    {
        QFETCH(QString, window);
        QFETCH(bool, accepted);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(QString, after);
        onEntry(window, kInPatient, [&](auto &e) {
            if (accepted)
                e.department(1, QStringLiteral("PH"));
            e.row(1, QStringLiteral("PH|MED001|HEPARIN|2|350|700"));
            e.row(2, second);
            e.f.ui.onDialog(QStringLiteral("frmListDrugs"), pickFromList(QStringLiteral("MED001")));
            // Column 2 of row 2 is the item column, where the duplicate is typed.
            e.at(2, 2);
            e.enter(QStringLiteral("HEP"));
            QCOMPARE(e.lastMessage(), message);
            QCOMPARE(e.cells(2, {2, 3, 4, 5, 6}), after);
            // After the refusal the cursor stays on row 2's item column.
            QCOMPARE(e.where(), QStringLiteral("2,2"));
        });
    }

    // The doctor's fee: taken from the fee table when the doctor has one, otherwise from a rate.
    void doctorsFee_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<QString>("doctor");
        // Whether the fee table window is expected to open for this doctor.
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // columns 1 to 8 and 10
        QTest::addColumn<QString>("where");
        // Shown only when amounts are hidden and the doctor has no fee table; the row is then
        // emptied.
        const QString noFee = QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                             "Please contact EDP for further assistance.");
        const QString reyes = QStringLiteral("MD|1001|REYES ,ANTONIO|1|35000|35000|||35000");
        // With amounts shown, doctor 1004, who has no fee table, is priced at 8000 for this class
        // D patient in cash and receivable.
        QTest::newRow("cash: no fee table, amounts shown: the rate of class D")
            << "cash" << true << "1004" << false << "" << "MD|1004|NAVARRO ,ELENA|1|8000|8000|||8000" << "1,4";
        // Doctor 1001 has a fee table; the fee taken from it is 35000, with the amount and column
        // 10 equal to it.
        QTest::newRow("cash: fee table: the picked fee") << "cash" << true << "1001" << true << "" << reyes << "1,4";
        QTest::newRow("cash: fee table, amounts hidden: the picked fee")
            << "cash" << false << "1001" << true << "" << reyes << "1,4";
        // With amounts hidden and no fee table there is nothing to price with, so all eight cells
        // are cleared and the cursor returns to the department.
        QTest::newRow("cash: amounts hidden, no fee table: the row emptied")
            << "cash" << false << "1004" << false << noFee << "||||||||" << "1,1";
        QTest::newRow("receivable: no fee table, amounts shown: the rate of class D")
            << "receivable" << true << "1004" << false << "" << "MD|1004|NAVARRO ,ELENA|1|8000|8000|||8000" << "1,4";
        QTest::newRow("receivable: fee table: the picked fee")
            << "receivable" << true << "1001" << true << "" << reyes << "1,4";
        QTest::newRow("receivable: amounts hidden, no fee table: the row emptied")
            << "receivable" << false << "1004" << false << noFee << "||||||||" << "1,1";
        // The charging window prices doctor 1004 at 6500, a different figure from the 8000 of the
        // other two windows.
        QTest::newRow("charge: no fee table, the doctor's rate")
            << "charge" << true << "1004" << false << "" << "MD|1004|NAVARRO ,ELENA|1|6500|6500|||6500" << "1,4";
        QTest::newRow("charge: a fee table, the picked fee")
            << "charge" << true << "1001" << true << "" << reyes << "1,4";
        QTest::newRow("charge: amounts hidden, the picked fee")
            << "charge" << false << "1001" << true << "" << reyes << "1,4";
        QTest::newRow("charge: amounts hidden, no fee table")
            << "charge" << false << "1004" << false << noFee << "||||||||" << "1,1";
    }
    // Puts MD on row 1, types the doctor in the item column and checks whether the fee table
    // opened, the message, icon, cells and cursor.
    void doctorsFee()
    {
        QFETCH(QString, window);
        QFETCH(bool, showAmount);
        QFETCH(QString, doctor);
        QFETCH(bool, picker);
        QFETCH(QString, message);
        QFETCH(QString, row);
        QFETCH(QString, where);
        // The charging window's admission lies in room S201; its row has the department already.
        const bool charge = window == QLatin1String("charge");
        onEntry(
            window, charge ? QStringLiteral("2026-001202") : kInPatient,
            [&](auto &e) {
                // The charging row is written directly with MD; the other windows accept MD
                // through Enter on the department.
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, charging_testing::ChargeEntry>)
                    charging_testing::writeRow(*e.w, 1, QStringLiteral("MD|||||"));
                else
                    e.department(1, QStringLiteral("MD"));
                bool picked = false;
                e.f.ui.onDialog(QStringLiteral("frmDoctorsFee"), [&](QDialog &d) {
                    picked = true;
                    // Return on the fee grid takes its current row, standing in for the user's
                    // choice.
                    QTest::keyClick(d.findChild<QTableWidget *>(QStringLiteral("mshFlexDoctorsFee")), Qt::Key_Return);
                });
                e.at(1, 2);
                e.enter(doctor);
                QCOMPARE(picked, picker);
                QCOMPARE(e.lastMessage(), message);
                if (!message.isEmpty())
                    QCOMPARE(e.f.ui.last().icon, ui::Icon::Critical);
                QCOMPARE(e.cells(1, {1, 2, 3, 4, 5, 6, 7, 8, 10}), row);
                QCOMPARE(e.where(), where);
            },
            showAmount, QStringLiteral("S201"));
    }

    // A quantity, unit price or amount typed or pasted on a row: the row is priced with the number
    // at the start of the text and the cell holds that number, so what is shown, stored and
    // printed is what was priced; a number beyond what a bill holds is refused with a message and
    // the row keeps its values.
    void numbersTypedOnARow_data()
    {
        // Numbers typed or pasted into a quantity, price or amount cell in every window.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        // 4 is the quantity column, 5 the unit price and 6 the amount.
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("after"); // columns 4 to 6
        // A 1 followed by 305 zeros, 306 digits in all, which reads as a number far beyond the
        // bill's limit.
        const QString huge = QStringLiteral("1") + QString(305, QLatin1Char('0'));
        // Each window gets a service row with quantity 1, price 450 and amount 450.
        const QMap<QString, QString> service{{"charge", "KV|KV001|LEFT HEART CATHETERIZATION|1|450|450||||450"},
                                             {"receivable", "HS|HS001|ECG|1|450|450||||450"},
                                             {"cash", "HS|HS001|ECG|1|450|450||||450"}};
        // A row with quantity 2, price 100 and amount 200 for testing the unit price column.
        const QMap<QString, QString> doctor{{"charge", "KV|KV001|LEFT HEART CATHETERIZATION|2|100|200||||100"},
                                            {"receivable", "MD|1004|NAVARRO ,ELENA|2|100|200||||100"},
                                            {"cash", "MD|1004|NAVARRO ,ELENA|2|100|200||||100"}};
        for (const char *w : {"charge", "receivable", "cash"}) {
            const QString window = QString::fromLatin1(w);
            // "2/" is read as 2, so 2 x 450 gives 900.
            QTest::addRow("%s: quantity 2/", w) << window << service[window] << 4 << "2/" << false << "2|450|900";
            // Only the number before the slash counts: "1/2" is 1, not a half, so the amount stays
            // 450.
            QTest::addRow("%s: quantity 1/2", w) << window << service[window] << 4 << "1/2" << false << "1|450|450";
            // "1.2.3" stops at the second point, giving 1.2 x 450 = 540.
            QTest::addRow("%s: quantity 1.2.3 pasted", w)
                << window << service[window] << 4 << "1.2.3" << false << "1.2|450|540";
            // Letters end the number as well: "2X" is 2, for 900.
            QTest::addRow("%s: quantity 2X pasted", w) << window << service[window] << 4 << "2X" << false << "2|450|900";
            // Refused outright; the row keeps 1|450|450.
            QTest::addRow("%s: quantity of 306 digits", w) << window << service[window] << 4 << huge << true << "1|450|450";
            // The quantity is within the limit, but 30,000,000,000 x 450 is 13,500,000,000,000,
            // beyond 9,999,999,999,999.99, so it is refused too.
            QTest::addRow("%s: quantity whose amount is beyond a bill", w)
                << window << service[window] << 4 << "30000000000" << true << "1|450|450";
            // "450/" is read as 450, so with quantity 2 the amount becomes 900.
            QTest::addRow("%s: unit price 450/", w) << window << doctor[window] << 5 << "450/" << false << "2|450|900";
            QTest::addRow("%s: unit price of 306 digits", w) << window << doctor[window] << 5 << huge << true << "2|100|200";
        }
        // Only receivable and cash take an amount typed directly into column 6.
        for (const char *w : {"receivable", "cash"}) {
            const QString window = QString::fromLatin1(w);
            // The amount 1000 is stored as typed while quantity 2 and price 450 stay.
            QTest::addRow("%s: amount 1000/", w) << window << "HS|HS001|ECG|2|450|900||||450" << 6 << "1000/" << false
                                                 << "2|450|1000";
            QTest::addRow("%s: amount of 306 digits", w)
                << window << "HS|HS001|ECG|2|450|900||||450" << 6 << huge << true << "2|450|900";
        }
        // The clinical exam row stops at column 6, with no column 10 value.
        const QString exam = QStringLiteral("XR|X001|CHEST PA|1|450|450");
        const QString clinicalDoctor = QStringLiteral("MD|1001|DR. X|2|100|200||||100");
        QTest::newRow("clinical: quantity 2/") << "clinical" << exam << 4 << "2/" << false << "2|450|900";
        QTest::newRow("clinical: quantity 1.2.3 pasted") << "clinical" << exam << 4 << "1.2.3" << false
                                                         << "1.2|450|540";
        QTest::newRow("clinical: quantity of 306 digits") << "clinical" << exam << 4 << huge << true << "1|450|450";
        QTest::newRow("clinical: unit price 450/") << "clinical" << clinicalDoctor << 5 << "450/" << false
                                                   << "2|450|900";
        QTest::newRow("clinical: unit price of 306 digits")
            << "clinical" << clinicalDoctor << 5 << huge << true << "2|100|200";
        // An oxygen row's quantity taken without a reading ("Is this a PSI Oxygen?" answered No).
        const QString oxygen = QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40||||40");
        // Every window but charging is checked with an oxygen row.
        for (const char *w : {"receivable", "cash", "clinical"}) {
            // Answered No to the PSI question, "2/" gives 2 x 40 = 80.
            QTest::addRow("%s: oxygen without a reading, 2/", w) << w << oxygen << 4 << "2/" << false << "2|40|80";
            QTest::addRow("%s: oxygen without a reading, 306 digits", w)
                << w << oxygen << 4 << huge << true << "1|40|40";
        }
    }
    // Fills row 1, clears messages, queues No, types into the column and checks for the limit
    // message and the cells.
    void numbersTypedOnARow()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, after);
        onEntry(window, kInPatient, [&](auto &e) {
            // Price edits are allowed here so the unit price column can be typed into in every
            // window.
            e.f.app->AllowPriceEdit = true;
            // The receivable window needs its department accepted before the row is written.
            if (window == QLatin1String("receivable"))
                e.department(1, row.section(QLatin1Char('|'), 0, 0));
            e.row(1, row);
            // Clearing here leaves only this entry's messages for the check that follows.
            e.f.ui.clear();
            e.f.ui.answer(ui::Answer::No); // an oxygen row: not a PSI oxygen
            e.at(1, col);
            e.enter(typed);
            // The limit message appears exactly on the refused rows, and never on the rows that
            // were taken.
            QCOMPARE(e.f.ui.texts().contains(kBeyondBill), refused);
            QCOMPARE(e.cells(1, {4, 5, 6}), after);
            // A refused number leaves the cursor on the cell typed into, for another try.
            if (refused)
                QCOMPARE(e.where(), QStringLiteral("1,%1").arg(col));
        });
    }

    // A quantity typed "2/" on a service row and a stock row, then saved: the bill line, the
    // stock card, the slip's print line or the assessment line hold the quantity and the amount
    // the row was priced with.
    void quantityStoredAsPriced_data()
    {
        // After a save, the lines stored hold the quantity and amount the grid showed, not the
        // text typed.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("stored"); // each saved line: what it is, its quantity and amount
        // Service 2 x 450 = 900 and stock 2 x 320 = 640, stored in the bill, stock card and print
        // line.
        QTest::newRow("charge") << "charge" << "2026-001202" << "KV|KV001|LEFT HEART CATHETERIZATION|1|450|450||||450"
                                << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|320|320|PH01|||320"
                                << "bill 2|900; stock card 2|640; print line 2|640";
        QTest::newRow("receivable") << "receivable" << kInPatient << "HS|HS001|ECG|1|450|450||||450"
                                    << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|320|320|PH01|||320"
                                    << "bill 2|900; stock card 2|640; print line 2|640";
        // The assessment windows store both rows in tbKVAssessment, with the service first.
        QTest::newRow("cash") << "cash" << kInPatient << "HS|HS001|ECG|1|450|450||||450"
                              << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|320|320|PH01|||320"
                              << "assessment 2|900; assessment 2|640";
        QTest::newRow("clinical") << "clinical" << kInPatient << "XR|X001|CHEST PA|1|450|450||||450"
                                  << "CS|SUP007|STERILE GLOVES SIZE 7.5, PAIR|1|320|320|CS01|||320"
                                  << "assessment 2|900; assessment 2|640";
    }
    // Prepares the save, clears earlier lines of both items, types "2/" into each quantity, saves
    // and reads back the lines stored.
    void quantityStoredAsPriced()
    {
        QFETCH(QString, window);
        QFETCH(QString, idNum);
        QFETCH(QString, service);
        QFETCH(QString, stock);
        QFETCH(QString, stored);
        onEntry(window, idNum, [&](auto &e) {
            db::Database &d = e.f.db();
            // Done before the rows are written, so the approval or charging preparation is already
            // set when Save is clicked.
            readyToSave(window, e.f);
            // Only this save's lines of the two items.
            for (const QString &item : {service.section(QLatin1Char('|'), 1, 1), stock.section(QLatin1Char('|'), 1, 1)})
                for (const char *table : {"BILLING..tbBillDailyBill", "INVENTORY..tbInvStockcard",
                                          "STATION..tbKVChargePrint", "STATION..tbKVAssessment"})
                    d.execute(QStringLiteral("DELETE FROM %1 WHERE ItemID = ?").arg(QString::fromLatin1(table)), {item});
            // Row 1 holds the service and row 2 the stock item, and the quantities start at 1 on
            // both.
            e.row(1, service);
            e.row(2, stock);
            for (int r : {1, 2}) {
                e.at(r, 4);
                // The same "2/" is typed into column 4 on both rows.
                e.enter(QStringLiteral("2/"));
            }
            // Before the save, the grid already holds 2 rather than "2/", with the priced amounts.
            QCOMPARE(e.cells(1, {4, 6}) + QLatin1Char(';') + e.cells(2, {4, 6}), QStringLiteral("2|900;2|640"));
            e.f.ui.clear();
            // Save is enabled by hand before the click, so the click always reaches the save.
            e.w->Command1[0]->setEnabled(true);
            e.w->Command1[0]->click();
            // Each line reads as its label followed by the first matching row's quantity and
            // amount.
            const auto lines = [&d](const QString &label, const QString &sql, const QString &item) {
                return label + QLatin1Char(' ') + charging_testing::firstRow(d, sql, {item});
            };
            QStringList saved;
            const QString code = service.section(QLatin1Char('|'), 1, 1);
            const QString item = stock.section(QLatin1Char('|'), 1, 1);
            // Cash and clinical post both items to the assessment table.
            if (window == QLatin1String("cash") || window == QLatin1String("clinical")) {
                for (const QString &assessed : {code, item})
                    saved << lines("assessment", "SELECT Quantity, Amount FROM STATION..tbKVAssessment WHERE ItemID = ?",
                                   assessed);
            } else {
                // The service goes to the daily bill, and the stock item to the stock card, newest
                // sequence first, and to the print line.
                saved << lines("bill", "SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE ItemID = ?", code)
                      << lines("stock card",
                               "SELECT Quantity, Amount FROM INVENTORY..tbInvStockcard WHERE ItemID = ? "
                               "ORDER BY SequenceNumber DESC",
                               item)
                      << lines("print line", "SELECT Quantity, Amount FROM STATION..tbKVChargePrint WHERE ItemID = ?",
                               item);
            }
            QCOMPARE(saved.join(QStringLiteral("; ")), stored);
        });
    }

    // An oxygen row answered No to the PSI question takes a quantity of 0 without the too-small
    // message.
    void oxygenDeclinedTakesAnyQuantity_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("accepted"); // the department accepted on row 1 first
        QTest::newRow("cash") << "cash" << false;
        QTest::newRow("receivable") << "receivable" << true;
    }
    void oxygenDeclinedTakesAnyQuantity()
    {
        QFETCH(QString, window);
        QFETCH(bool, accepted);
        onEntry(window, kInPatient, [&](auto &e) {
            if (accepted)
                e.department(1, QStringLiteral("OX"));
            // Columns 11 to 14 start filled, so clearing them can be seen.
            e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40||||40|1|1800|1500|7"));
            e.f.ui.answer(ui::Answer::No);
            e.at(1, 4);
            // 0 is exempt from the 0.01 minimum, so it is taken.
            e.enter(QStringLiteral("0"));
            // No dialog at all is shown, so the queued No goes unused.
            QVERIFY(e.f.ui.dialogsShown.isEmpty());
            // Quantity and amount become 0, column 11 shows 0, and columns 12 to 14 are emptied.
            QCOMPARE(e.cells(1, {4, 6, 11, 12, 13, 14}), QStringLiteral("0|0|0|||"));
            // A row with quantity 0 is not complete, so a save would not post it.
            QVERIFY(!e.grid().CompleteRow(1));
        });
    }
    // A unit price not above 0 (a doctor's fee of 0, a pasted "-500") would leave the row
    // incomplete, so no save would post it: every window refuses it at entry with the one check,
    // and the row keeps its price. Receivable and cash try the fee's build price first.
    void unitPriceNotAboveZeroRefused_data()
    {
        // A unit price of 0 or below is refused at entry in every window.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // columns 4 to 6
        // The general refusal, shown by charging and clinical for every case.
        const QString positive = QStringLiteral("Unit price should be greater than Zero(0)!");
        const QString least = QStringLiteral("Unit Price should be greater >= 100");
        const QString fee = QStringLiteral("MD|1004|NAVARRO ,ELENA|1|100|100||||100");
        const QString noRate = QStringLiteral("MD|1002|TAN ,GRACE|1|0|0||||0");
        for (const char *w : {"charge", "clinical", "receivable", "cash"}) {
            // Receivable and cash compare with the fee's build price of 100 first, so their
            // message names that minimum.
            const bool leastFirst = QByteArray(w) == "receivable" || QByteArray(w) == "cash";
            // Both 0 and -500 are refused and the row keeps 1|100|100.
            QTest::addRow("%s: a fee of 0", w) << w << fee << "0" << (leastFirst ? least : positive) << "1|100|100";
            QTest::addRow("%s: a pasted fee of -500", w)
                << w << fee << "-500" << (leastFirst ? least : positive) << "1|100|100";
            // The clinical window leaves a fee's amount empty until the fee is above 0.
            const bool clinical = QByteArray(w) == "clinical";
            // For a doctor whose rate is 0, every window, receivable and cash included, expects
            // the general message, and the row stays priced at 0.
            QTest::addRow("%s: 0 for a doctor without a rate", w)
                << w << (clinical ? QStringLiteral("MD|1002|TAN, GRACE|1|0|") : noRate) << "0" << positive
                << (clinical ? "1|0|" : "1|0|0");
        }
    }
    // Fills row 1, types a price into column 5 and checks the single message, its title, the
    // cells, completeness and cursor.
    void unitPriceNotAboveZeroRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        onEntry(window, kInPatient, [&](auto &e) {
            // Price edits allowed, so the price cell takes the typed value and the check runs on
            // it.
            e.f.app->AllowPriceEdit = true;
            if (window == QLatin1String("receivable"))
                e.department(1, QStringLiteral("MD"));
            e.row(1, row);
            e.f.ui.clear();
            e.at(1, 5);
            e.enter(typed);
            QCOMPARE(e.f.ui.texts(), QStringList{message});
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
            QCOMPARE(e.cells(1, {4, 5, 6}), after);
            // Rows priced at 0 from the start stay incomplete; fee rows keep 100 and stay
            // complete.
            QCOMPARE(e.grid().CompleteRow(1), !after.startsWith(QLatin1String("1|0|"))); // no fee: incomplete
            // The cursor stays on the unit price cell after the refusal.
            QCOMPARE(e.where(), QStringLiteral("1,5"));
        });
    }

    // A quantity or unit price so small that the bill would print it or its amount as 0.00 (a
    // pasted "1e-300") is refused like one too large: nothing is written to the row.
    void numbersTooSmallRefused_data()
    {
        // Numbers that round to 0.00 are refused like those too large.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("after"); // columns 4 to 6
        const QMap<QString, QString> service{{"charge", "KV|KV001|LEFT HEART CATHETERIZATION|1|450|450||||450"},
                                             {"receivable", "HS|HS001|ECG|1|450|450||||450"},
                                             {"cash", "HS|HS001|ECG|1|450|450||||450"},
                                             {"clinical", "XR|X001|CHEST PA|1|450|450||||450"}};
        // A row priced at 0, so a tiny unit price is the only price offered.
        const QString noRate = QStringLiteral("MD|1002|TAN ,GRACE|1|0|0||||0");
        for (const char *w : {"charge", "receivable", "cash", "clinical"}) {
            const QString window = QString::fromLatin1(w);
            QTest::addRow("%s: quantity 1e-300", w) << window << service[window] << 4 << "1|450|450";
            // The unit price is typed on the zero-rate row in every window, and the row stays
            // 1|0|0.
            QTest::addRow("%s: unit price 1e-300", w) << window << noRate << 5 << "1|0|0";
        }
        // Only receivable and cash take an amount directly, on a row priced at 0.
        QTest::newRow("receivable: amount 1e-300")
            << "receivable" << "HS|HS001|ECG|1|0|0||||0" << 6 << "1|0|0";
        QTest::newRow("cash: amount 1e-300") << "cash" << "HS|HS001|ECG|1|0|0||||0" << 6 << "1|0|0";
    }
    // Fills row 1, types 1e-300 into the column and checks the single message and the unchanged
    // cells.
    void numbersTooSmallRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(QString, after);
        onEntry(window, kInPatient, [&](auto &e) {
            e.f.app->AllowPriceEdit = true;
            if (window == QLatin1String("receivable"))
                e.department(1, row.section(QLatin1Char('|'), 0, 0));
            e.row(1, row);
            e.f.ui.clear();
            e.at(1, col);
            // 1e-300 is above 0 but below 0.01, and at quantity 1 x 450 it still makes an amount
            // of 0.00.
            e.enter(QStringLiteral("1e-300"));
            // The too-small message is the only one shown.
            QCOMPARE(e.f.ui.texts(), QStringList{kTooSmall});
            QCOMPARE(e.cells(1, {4, 5, 6}), after);
        });
    }

    // A step after the entry that computes a row's amount again (the stat surcharge of the
    // assessments, the mark-up of a consigned line, the rate chosen in charging, an item entered
    // over a quantity already typed) refuses an amount beyond a bill with the entry's own limit
    // message, and the row stays as it was.
    void recomputedBeyondBillRefused_data()
    {
        // Steps after entry that price the row again must also respect the bill's limit.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("after"); // columns 2 to 6
        // 22,222,222,222 x 450 is 9,999,999,999,900: within a bill until a surcharge is added.
        QTest::newRow("cash: stat surcharge") << "cash" << "stat" << "HS|HS001|ECG|1|450|450||||450"
                                              << "HS001|ECG|1|450|450";
        QTest::newRow("clinical: stat surcharge")
            << "clinical" << "stat" << "XR|X001|CHEST PA|1|450|450||||450" << "X001|CHEST PA|1|450|450";
        // A 1.25 mark-up on 9,000,000,000,000 gives 11,250,000,000,000, past the limit.
        QTest::newRow("charge: mark-up of a consigned line")
            << "charge" << "mark-up" << "KM|MED001|HEPARIN|1|9000000000000|9000000000000|KVMED"
            << "MED001|HEPARIN|1|9000000000000|9000000000000";
        // At the regular rate, 500,000,000 x 18,000 is 9,000,000,000,000, just within the limit;
        // the over-time rate pushes the amount past it.
        QTest::newRow("charge: over-time rate")
            << "charge" << "rate" << "KV|KV001|LEFT HEART CATHETERIZATION|500000000|18000|9000000000000||||18000"
            << "KV001|LEFT HEART CATHETERIZATION|500000000|18000|9000000000000";
        // Only a department and a quantity of 1,000,000,000 are on the row before the item is
        // entered; after the refusal the quantity stays and no item is taken.
        QTest::newRow("charge: an item entered over a typed quantity")
            << "charge" << "item" << "KV|||1000000000||" << "||1000000000||";
    }
    // Fills row 1, runs the step for the row's window, then checks that the limit message was
    // shown once, last, and the row kept.
    void recomputedBeyondBillRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, step);
        QFETCH(QString, row);
        QFETCH(QString, after);
        onEntry(window, kInPatient, [&](auto &e) {
            e.row(1, row);
            e.f.ui.clear();
            if (step == QLatin1String("stat")) {
                // The stat question is only asked when the stat flag is set.
                e.f.app->IsStat = true;
                e.f.ui.answer(ui::Answer::Yes); // "Is it Stat/Holiday?"
                e.at(1, 4);
                // The stat surcharge pushes this quantity past the limit, and the row keeps
                // quantity 1.
                e.enter(QStringLiteral("22222222222"));
                // The cursor stays on the quantity after the refusal.
                QCOMPARE(e.where(), QStringLiteral("1,4"));
            }
            // Only the charging entry has these steps; the assessment windows run only the stat
            // branch.
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, charging_testing::ChargeEntry>) {
                charging::frmCharge &w = *e.w;
                if (step == QLatin1String("mark-up")) {
                    // Entry is switched off and the mark-up list loaded and shown as when a
                    // consigned line is opened for a mark-up; row 1 is the line priced.
                    w.EnableEntry(false);
                    w.LoadMarkUpList();
                    w.pctMarkup->show();
                    w.MarkUpRow = 1;
                    w.grdMarkup->setRow(2); // 1.25
                    emit w.grdMarkup->dblClick();
                    QVERIFY(w.pctMarkup->isVisible()); // open for another choice
                } else if (step == QLatin1String("rate")) {
                    // Picking the over-time option recomputes the row; the refusal keeps the
                    // regular rate checked.
                    w.Option1[1]->click();
                    QVERIFY(w.Option1[0]->isChecked()); // the prices follow the regular rate still
                } else if (step == QLatin1String("item")) {
                    // Typing KV001 into the item column prices it with the quantity already there,
                    // which the limit refuses.
                    e.at(1, 2);
                    e.enter(QStringLiteral("KV001"));
                    QCOMPARE(e.where(), QStringLiteral("1,2"));
                }
            }
            // Exactly one limit message, so no step refuses twice.
            QCOMPARE(e.f.ui.texts().count(kBeyondBill), 1);
            QCOMPARE(e.f.ui.last().text, kBeyondBill); // after "Is it Stat/Holiday?" in the assessments
            // The limit message carries the title "Notification".
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
            // Cells 2 to 6 come back exactly as written.
            QCOMPARE(e.cells(1, {2, 3, 4, 5, 6}), after);
        });
    }

    // Save posts every complete row and nothing else: a filled row that is not complete (a fee
    // of 0 or -500 left on the grid) is named and the save refused, nothing drawn or written
    // and the grid kept; a grid whose one row is complete is no blank grid, and is saved.
    void aFilledRowIsSavedOrNamed_data()
    {
        // A save posts complete rows only, and refuses when a filled row is incomplete.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message"); // the refusal; "" when saved
        QTest::addColumn<QString>("stored");  // the service's and the doctor's lines: quantity|amount
        // %1 is the row number and %2 the doctor's description as the grid shows it.
        const QString refusal = QStringLiteral("Row %1 (MD 1004 %2) is not complete and would not be saved. Please "
                                               "complete its quantity, price and amount, or delete it.");
        const QMap<QString, QString> service{{"charge", "KV|KV001|LEFT HEART CATHETERIZATION|1|450|450||||450"},
                                             {"receivable", "HS|HS001|ECG|1|450|450||||450"},
                                             {"cash", "HS|HS001|ECG|1|450|450||||450"},
                                             {"clinical", "XR|X001|CHEST PA|1|450|450||||450"}};
        for (const char *w : {"charge", "receivable", "cash", "clinical"}) {
            const QString window = QString::fromLatin1(w);
            // The charging window needs the admission of patient 2026-001202; the others use the
            // in-patient.
            const QString idNum = window == QLatin1String("charge") ? QStringLiteral("2026-001202") : kInPatient;
            // The clinical window writes the description with the comma after the space, the
            // others before it.
            const QString doctor = window == QLatin1String("clinical") ? QStringLiteral("NAVARRO, ELENA")
                                                                        : QStringLiteral("NAVARRO ,ELENA");
            // The clinical window leaves a fee's amount empty until the fee is above 0.
            const bool clinical = window == QLatin1String("clinical");
            // A fee of 0 on doctor 1004, with the clinical amount left empty.
            const QString zeroFee = QStringLiteral("MD|1004|%1|1|0|%2||||0").arg(doctor, clinical ? QString() : QStringLiteral("0"));
            const QString negativeFee =
                QStringLiteral("MD|1004|%1|1|-500|%2||||0").arg(doctor, clinical ? QString() : QStringLiteral("-500"));
            // Followed by a blank row; the service row is complete but the fee row is not, so
            // nothing is saved and row 2 is named.
            QTest::addRow("%s: a fee of 0 beside a service", w)
                << window << idNum << QStringList{service[window], zeroFee, ""} << refusal.arg(2).arg(doctor)
                << "<none>; <none>";
            // Alone with a blank row, the -500 fee is named as row 1 and nothing is saved.
            QTest::addRow("%s: a fee of -500 alone", w)
                << window << idNum << QStringList{negativeFee, ""} << refusal.arg(1).arg(doctor) << "<none>; <none>";
            // With a single complete row and no other, the save posts it, and the service line
            // stores 1|450 while no doctor line is found.
            QTest::addRow("%s: the one complete row is the grid's only row", w)
                << window << idNum << QStringList{service[window]} << "" << "1|450; <none>";
        }
    }
    // Prepares the save, clears earlier lines, writes the rows onto a grid of one more row, saves
    // and checks the lines stored and the grid afterwards.
    void aFilledRowIsSavedOrNamed()
    {
        QFETCH(QString, window);
        QFETCH(QString, idNum);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        onEntry(window, idNum, [&](auto &e) {
            db::Database &d = e.f.db();
            readyToSave(window, e.f);
            // Cash and clinical post to the assessment table, the others to the daily bill.
            const bool assessment = window == QLatin1String("cash") || window == QLatin1String("clinical");
            const QString table = assessment ? QStringLiteral("STATION..tbKVAssessment")
                                             : QStringLiteral("BILLING..tbBillDailyBill");
            // When row 1 is the doctor's row there is no service; KV001 is then checked only to
            // show that nothing was stored for it.
            const QString code = rows[0].startsWith(QLatin1String("MD|")) ? QString()
                                                                          : rows[0].section(QLatin1Char('|'), 1, 1);
            const QString serviceCode = code.isEmpty() ? QStringLiteral("KV001") : code;
            // Deletes both items' earlier lines, so any line found afterwards comes from this
            // save.
            for (const QString &item : {serviceCode, QStringLiteral("1004")})
                d.execute(QStringLiteral("DELETE FROM %1 WHERE ItemID = ?").arg(table), {item});
            // One more row than listed, so the grid always ends with an empty row.
            e.grid().setRows(rows.size() + 1);
            // Rows written as "" stay blank.
            for (int r = 0; r < rows.size(); ++r)
                e.row(r + 1, rows[r]);
            e.f.ui.clear();
            e.w->Command1[0]->setEnabled(true);
            e.w->Command1[0]->click();
            const QString sql = QStringLiteral("SELECT Quantity, Amount FROM %1 WHERE ItemID = ?").arg(table);
            QCOMPARE(charging_testing::firstRow(d, sql, {serviceCode}) + QStringLiteral("; ") +
                         charging_testing::firstRow(d, sql, {QStringLiteral("1004")}),
                     stored);
            if (message.isEmpty()) {
                // After a successful save the grid is set up again, so row 1's item column is
                // empty.
                QVERIFY(e.grid().TextMatrix(1, 2).isEmpty()); // set up again for the next entry
            } else {
                QCOMPARE(e.f.ui.last().text, message);
                // After a refusal the grid keeps its row count and row 1's first three cells.
                QCOMPARE(e.grid().Rows(), rows.size() + 1); // the grid as it was
                QCOMPARE(e.cells(1, {1, 2, 3}), rows[0].section(QLatin1Char('|'), 0, 2));
            }
        });
    }
};

// QTEST_MAIN supplies the main function that creates the application and runs every slot in turn.
QTEST_MAIN(TestEntryWindows)
#include "tst_entry_windows.moc"
