// Item entry the receivable window and the cash assessment window do alike, each row naming its
// window ("receivable" or "cash"): a stock item looked up in the location's list and priced by
// the patient's class, the same medicine or supply refused on a second row, and an oxygen row
// that is no PSI oxygen taking any quantity.

#include "assessments/EntryTestScripts.h"
#include "receivables/ReceivableTestSupport.h"
#include "shell/AppState.h"
#include "support/EntryDriver.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QTest>

using namespace testing_support;

namespace {

const QString kInPatient = QStringLiteral("2026-001205"); // room X401, class "D"

// Runs `test` on the entry of the window named, opened for the patient.
template <class Test> void onEntry(const QString &window, const QString &idNum, Test test)
{
    if (window == QLatin1String("cash")) {
        assessment_testing::CashEntry e(idNum);
        test(e);
    } else {
        receivables_testing::ReceivableEntry e(idNum);
        test(e);
    }
}

} // namespace

class TestEntryWindows : public QObject {
    Q_OBJECT
private slots:
    void stockItem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("opdClass"); // the visit's class set first, or ""
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick"); // from the location's list; "-": no list expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // kPricedColumns; its department accepted first
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("rows"); // the grid's rows after, or 0
        const QString cash = QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|%1|%1|PH01|11410-PH|%1");
        QTest::newRow("cash: in-patient: price in") << "cash" << kInPatient << "" << "HEP" << "MED001" << ""
                                                    << cash.arg(350) << "1,4" << 3;
        QTest::newRow("cash: visit of class A: price out") << "cash" << "2871B" << "" << "HEP" << "MED001" << ""
                                                           << cash.arg(320) << "1,4" << 3;
        QTest::newRow("cash: visit of class C: price in") << "cash" << "2874B" << "" << "0" << "MED001" << ""
                                                          << cash.arg(350) << "1,4" << 3;
        QTest::newRow("cash: a number is looked up at once") << "cash" << kInPatient << "" << "9999" << "-"
                                                             << "Code does not exist!" << "PH||||||||" << "1,2" << 2;
        QTest::newRow("cash: the list closed without a pick") << "cash" << kInPatient << "" << "HEP" << ""
                                                              << "Code does not exist!" << "PH||||||||" << "1,2" << 2;
        QTest::newRow("cash: inactive") << "cash" << kInPatient << "" << "RAD" << "SUP008"
                                        << "Record is inactive. Please enter an active item." << "KS||||||||" << "1,2"
                                        << 2;
        const QString receivable = QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|%1|%1|PH01|11230-PH|%1");
        const QString visit = QStringLiteral("2880B");
        QTest::newRow("receivable: in-patient: price in") << "receivable" << kInPatient << "" << "HEP" << "MED001" << ""
                                                          << receivable.arg(350) << "1,4" << 0;
        QTest::newRow("receivable: visit classed OPD cash: price out")
            << "receivable" << visit << "A" << "HEP" << "MED001" << "" << receivable.arg(320) << "1,4" << 0;
        QTest::newRow("receivable: visit of another class: price in")
            << "receivable" << visit << "B" << "" << "MED001" << "" << receivable.arg(350) << "1,4" << 0;
        QTest::newRow("receivable: a number is looked up at once")
            << "receivable" << kInPatient << "" << "9999" << "-" << "Code does not exist." << "PH||||||||" << "1,2" << 0;
        QTest::newRow("receivable: the list closed without a pick")
            << "receivable" << kInPatient << "" << "HEP" << "" << "Code does not exist." << "PH||||||||" << "1,2" << 0;
        QTest::newRow("receivable: inactive") << "receivable" << kInPatient << "" << "RAD" << "SUP008"
                                              << "Record is inactive. Please check build file of items."
                                              << "KS||||||||" << "1,2" << 0;
    }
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
            if (!opdClass.isEmpty())
                e.f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDClass = ? WHERE IDNum = ?"),
                                 {opdClass, idNum});
            bool listed = false;
            e.f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &d) {
                listed = true;
                pickFromList(pick)(d);
            });
            e.item(1, row.section(QLatin1Char('|'), 0, 0), typed);
            QCOMPARE(listed, pick != QLatin1String("-"));
            QCOMPARE(e.lastMessage(), message);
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

    void sameStockItemTwice_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("accepted"); // the department accepted on row 1 first
        QTest::addColumn<QString>("second"); // row 2 before the item is typed
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // row 2, columns 2 to 6
        QTest::newRow("cash") << "cash" << false << "PH||TYPED BEFORE|||" << "Can't charge the same Medicine/Supply!"
                              << "||||";
        QTest::newRow("receivable") << "receivable" << true << "PH|MED002|TYPED BEFORE|3|780|2340"
                                    << "Can't charge the same item." << "MED002||3|780|2340";
    }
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
            e.at(2, 2);
            e.enter(QStringLiteral("HEP"));
            QCOMPARE(e.lastMessage(), message);
            QCOMPARE(e.cells(2, {2, 3, 4, 5, 6}), after);
            QCOMPARE(e.where(), QStringLiteral("2,2"));
        });
    }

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
            e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40||||40|1|1800|1500|7"));
            e.f.ui.answer(ui::Answer::No);
            e.at(1, 4);
            e.enter(QStringLiteral("0"));
            QVERIFY(e.f.ui.dialogsShown.isEmpty());
            QCOMPARE(e.cells(1, {4, 6, 11, 12, 13, 14}), QStringLiteral("0|0|0|||"));
            QVERIFY(!e.grid().CompleteRow(1));
        });
    }
};

QTEST_MAIN(TestEntryWindows)
#include "tst_entry_windows.moc"
