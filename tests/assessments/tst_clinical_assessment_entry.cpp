// Keying items into the clinical assessment: the department refused with its whole row, the item
// tried as the department's service and then in its examination list (rate letter, portable
// machine, the remarks dialog after the line), stock items with the package price by room class,
// the same service refused but the same examination allowed, the doctor's fee typed in the unit
// price, the laboratory's quantity limit, the stat surcharge once per row and the oxygen reading.

#include "assessments/EntryTestScripts.h"
#include "assessments/PsiReadingDialog.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using assessments::frmAssessmentClinical;

namespace {

const QString kInPatient = QStringLiteral("2026-001205"); // room X401, class "D"
const QString kRemarks = QStringLiteral("frmClinicalAssessmentRemarks");

// The clinical assessment window for a patient; every remarks dialog answered "FASTING".
using Entry = assessment_testing::ClinicalEntry;

const QList<int> kItem = {2, 3, 4, 5, 6, 7, 16};

} // namespace

class TestClinicalAssessmentEntry : public QObject {
    Q_OBJECT
private slots:
    // A code off the window's list empties the whole row, its number too; the editor keeps it.
    void departmentRefusedEmptiesTheRow()
    {
        Entry e;
        e.row(1, QStringLiteral("LB|L030|HBA1C|1|1000|1000"));
        e.at(1, 1);
        e.enter(QStringLiteral("ZZ"));
        QCOMPARE(e.f.ui.texts(), QStringList{"Department code does not exist!"});
        QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(e.cells(1, {0, 1, 2, 3, 4, 5, 6}), QStringLiteral("||||||"));
        QCOMPARE(e.w->txtEntry->text(), QStringLiteral("ZZ"));
    }

    // The item: the department's own service first, then its examination list; priced by the
    // rate letter (room class "D", "A" for a visit), then the remarks dialog.
    void item_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("portable"); // the answer to "Use Portable Machine?", 0 when not asked
        QTest::addColumn<QString>("row");  // columns 2 to 7 and 16
        QTest::addColumn<QString>("where");
        QTest::newRow("laboratory service first") << kInPatient << "LB" << "LB001" << 0
                                                  << "LB001|COMPLETE BLOOD COUNT|1|350|350||FASTING" << "1,4";
        QTest::newRow("no service: the laboratory list")
            << kInPatient << "LB" << "L030" << 0 << "L030|GLYCOSYLATED HEMOGLOBIN (HBA1C)|1|1000|1000||FASTING"
            << "1,4";
        QTest::newRow("a visit is priced at rate A")
            << "2874B" << "LB" << "L030" << 0 << "L030|GLYCOSYLATED HEMOGLOBIN (HBA1C)|1|850|850||FASTING" << "1,4";
        QTest::newRow("x-ray on the portable machine")
            << kInPatient << "XR" << "X030" << int(ui::Answer::Yes) << "X030|CHEST AP, BEDSIDE|1|720|720||FASTING"
            << "1,4";
        QTest::newRow("x-ray without it") << kInPatient << "XR" << "X030" << int(ui::Answer::No)
                                          << "X030|CHEST AP, BEDSIDE|1|620|620||FASTING" << "1,4";
        QTest::newRow("ultrasound list") << kInPatient << "US" << "U030" << 0
                                         << "U030|LOWER EXTREMITY VENOUS DUPLEX|1|4800|4800||FASTING" << "1,4";
        QTest::newRow("heart station service") << kInPatient << "HS" << "HS001" << 0
                                               << "HS001|ECG, 12 LEADS|1|450|450||FASTING" << "1,4";
        QTest::newRow("stock item: no remarks") << kInPatient << "CS" << "GLOVES"
                                                << 0 << "SUP007|STERILE GLOVES SIZE 7.5, PAIR|1|45|45|CS01|" << "1,4";
    }
    void item()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, department);
        QFETCH(QString, typed);
        QFETCH(int, portable);
        QFETCH(QString, row);
        QFETCH(QString, where);
        Entry e(idNum);
        e.f.ui.onDialog(QStringLiteral("frmListDrugs"), pickFromList(QStringLiteral("SUP007")));
        if (portable)
            e.f.ui.answer(ui::Answer(portable));
        e.item(1, department, typed);
        QCOMPARE(e.cells(1, kItem), row);
        QCOMPARE(e.where(), where);
        QCOMPARE(e.f.ui.dialogsShown.contains(kRemarks), department != QLatin1String("CS"));
        QCOMPARE(e.f.ui.texts(), portable ? QStringList{"Use Portable Machine?"} : QStringList());
    }

    // Nothing taken from an examination list: nothing written or said. A department without a
    // list goes on to the remarks with its item columns as they were; unpriced, the row is
    // refused and emptied.
    void nothingFound_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("remarks");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("after"); // columns 0, 1, 2 and 16
        QTest::newRow("examination list") << "LB" << false << QStringList() << "1|LB||";
        QTest::newRow("no list") << "OR" << true << QStringList{kZeroPriceMessage} << "1|||";
    }
    void nothingFound()
    {
        QFETCH(QString, department);
        QFETCH(bool, remarks);
        QFETCH(QStringList, messages);
        QFETCH(QString, after);
        Entry e;
        e.f.ui.onDialog(QStringLiteral("frmCodeSearchList"), pickFromList(QString()));
        e.item(1, department, QStringLiteral("NOSUCH"));
        QCOMPARE(e.f.ui.dialogsShown.contains(kRemarks), remarks);
        QCOMPARE(e.f.ui.texts(), messages);
        QCOMPARE(e.cells(1, {0, 1, 2, 16}), after);
        QCOMPARE(e.where(), department == QLatin1String("LB") ? QStringLiteral("1,2") : QStringLiteral("1,1"));
    }

    // A package stock code ("P" last) is priced by the class A to E of the window's own room,
    // whatever room class another window left program-wide; any other class gives no price and
    // the row is refused.
    void packagePricedByRoomClass_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("row");
        QTest::newRow("class D") << "X401" << "CLPACK1P|1| 4400|4400"; // the rate as the look-up gives it
        QTest::newRow("class F: refused") << "F601" << "|||";
    }
    void packagePricedByRoomClass()
    {
        QFETCH(QString, room);
        QFETCH(QString, row);
        Entry e;
        e.f.db().execute("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('CS01', 'CLPACK1P', 40)");
        e.f.db().execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                         "VALUES ('F601', 'F', '7000.00', '6F')");
        e.w->txtRoom->setText(room);
        e.f.app->RoomClassID = QStringLiteral("B"); // another window's patient
        e.f.ui.onDialog(QStringLiteral("frmListDrugs"), pickFromList(QStringLiteral("CLPACK1P")));
        e.item(1, QStringLiteral("CS"), QStringLiteral("PROCEDURE PACK"));
        QCOMPARE(e.cells(1, {2, 4, 5, 6}), row);
        QCOMPARE(e.f.ui.texts(), row.startsWith(QLatin1Char('|')) ? QStringList{kZeroPriceMessage} : QStringList());
    }

    // The same service cannot stand twice under a department; the same examination can.
    void sameServiceRefusedSameExamAllowed()
    {
        Entry e;
        e.item(1, QStringLiteral("LB"), QStringLiteral("LB001"));
        e.item(2, QStringLiteral("LB"), QStringLiteral("LB001"));
        QCOMPARE(e.f.ui.texts(), QStringList{"Can't charge the same service!"});
        QCOMPARE(e.cells(2, {2, 3}), QStringLiteral("|"));
        e.f.ui.clear();
        e.item(2, QStringLiteral("LB"), QStringLiteral("L030"));
        e.item(3, QStringLiteral("LB"), QStringLiteral("L030"));
        QVERIFY(e.f.ui.texts().isEmpty());
        QCOMPARE(e.cells(3, {2, 5}), QStringLiteral("L030|1000"));
    }

    // A doctor passes the item step at price "0" without remarks; his fee is typed in the unit
    // price (none above 0 refused), and only then has the row an amount and is complete.
    void doctorsFeeTypedInTheUnitPrice()
    {
        Entry e;
        e.item(1, QStringLiteral("MD"), QStringLiteral("1004"));
        QCOMPARE(e.cells(1, {2, 3, 5, 6}), QStringLiteral("1004|NAVARRO, ELENA|0|"));
        QVERIFY(e.f.ui.texts().isEmpty());
        QVERIFY(e.f.ui.dialogsShown.isEmpty());
        QCOMPARE(e.where(), QStringLiteral("1,4"));
        e.enter(QStringLiteral("2"));
        QCOMPARE(e.where(), QStringLiteral("1,5"));
        QCOMPARE(e.cells(1, {4, 6}), QStringLiteral("2|"));
        QVERIFY(!e.grid().CompleteRow(1));
        e.enter(QStringLiteral("0"));
        QCOMPARE(e.f.ui.texts(), QStringList{"Unit price should be greater than Zero(0)!"});
        QCOMPARE(e.where(), QStringLiteral("1,5"));
        QVERIFY(!e.grid().CompleteRow(1));
        e.enter(QStringLiteral("1500"));
        QCOMPARE(e.cells(1, {4, 5, 6}), QStringLiteral("2|1500|3000"));
        QVERIFY(e.grid().CompleteRow(1));
        QCOMPARE(e.where(), QStringLiteral("2,1"));
    }

    // The quantity: the laboratory's limit; elsewhere above 0. A refusal keeps the cell, and the
    // editor is back on it with the quantity it keeps.
    void quantity_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // quantity and amount
        QTest::newRow("laboratory above its limit of 1") << "LB|L030|HBA1C|1|1000|1000" << "2"
                                                         << "Quantity should be > 0 and <= 1!" << "1|1000";
        QTest::newRow("laboratory within its limit of 3") << "LB|L031|CK-MB|1|820|820" << "3" << "" << "3|2460";
        QTest::newRow("laboratory 0") << "LB|L031|CK-MB|1|820|820" << "0" << "Quantity should be > 0 and <= 3!"
                                      << "1|820";
        QTest::newRow("x-ray 0") << "XR|X030|CHEST AP|1|620|620" << "0" << "Quantity should be greater than Zero(0)!"
                                 << "1|620";
    }
    void quantity()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        Entry e;
        e.row(1, row);
        e.at(1, 4);
        e.enter(typed);
        QCOMPARE(e.f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(e.cells(1, {4, 6}), after);
        QVERIFY(e.w->txtEntry->isVisible());
        if (message.isEmpty()) {
            QCOMPARE(e.where(), QStringLiteral("2,1"));
        } else {
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
            QCOMPARE(e.where(), QStringLiteral("1,4"));
            QCOMPARE(e.w->txtEntry->text(), after.section(QLatin1Char('|'), 0, 0));
        }
    }

    // Stat/holiday adds 30 % of one unit price once per row.
    void stat_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        QTest::newRow("yes") << int(ui::Answer::Yes) << "330";
        QTest::newRow("no") << int(ui::Answer::No) << "300";
    }
    void stat()
    {
        QFETCH(int, answer);
        QFETCH(QString, amount);
        Entry e(kInPatient, true);
        e.row(1, QStringLiteral("HS|HS001|ECG|1|100|100"));
        e.f.ui.answer(ui::Answer(answer));
        e.at(1, 4);
        e.enter(QStringLiteral("3"));
        QCOMPARE(e.f.ui.texts(), QStringList{"Is it Stat/Holiday?"});
        QCOMPARE(e.f.ui.last().defaultButton, ui::DefaultButton::Second);
        QCOMPARE(e.cells(1, {4, 6}), QStringLiteral("3|") + amount);
    }

    // An oxygen row priced by its reading: per hundred consumed, below 100 (none included) one
    // unit price; the stat question works on that amount.
    void oxygen_data()
    {
        QTest::addColumn<QString>("close");    // "save" or "exit" of the reading dialog
        QTest::addColumn<QString>("readings"); // initial/last
        QTest::addColumn<int>("statAnswer");   // 0: stat off
        QTest::addColumn<QString>("after");    // columns 4, 6 and 11
        QTest::newRow("250 consumed") << "save" << "1800/1550" << 0 << "250|100|1";
        QTest::newRow("60 consumed") << "save" << "1800/1740" << 0 << "60|40|1";
        QTest::newRow("nothing consumed") << "exit" << "1800/1800" << 0 << "|40|0";
        QTest::newRow("250 consumed, stat no") << "save" << "1800/1550" << int(ui::Answer::No) << "250|100|1";
        QTest::newRow("250 consumed, stat yes") << "save" << "1800/1550" << int(ui::Answer::Yes) << "250|112|1";
        QTest::newRow("nothing consumed, stat yes") << "exit" << "1800/1800" << int(ui::Answer::Yes) << "|52|0";
    }
    void oxygen()
    {
        QFETCH(QString, close);
        QFETCH(QString, readings);
        QFETCH(int, statAnswer);
        QFETCH(QString, after);
        Entry e(kInPatient, statAnswer != 0);
        e.row(1, QStringLiteral("OX|OX001|OXYGEN PER 100 PSI|1|40|40"));
        e.f.ui.answer(ui::Answer::Yes);
        if (statAnswer)
            e.f.ui.answer(ui::Answer(statAnswer));
        e.f.ui.onDialog(QStringLiteral("frmPSIReading"), psiReading(readings, close == QLatin1String("save")));
        e.at(1, 4);
        e.enter(QStringLiteral("7"));
        QCOMPARE(e.f.ui.messages.first().text, QStringLiteral("Is this a PSI Oxygen?"));
        QCOMPARE(e.cells(1, {4, 6, 11}), after);
        QCOMPARE(e.grid().CompleteRow(1), !after.startsWith(QLatin1Char('|')));
    }
};

QTEST_MAIN(TestClinicalAssessmentEntry)
#include "tst_clinical_assessment_entry.moc"
