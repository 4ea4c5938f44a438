// The pharmacy request window and its chooser: item entry by code (defaults, prices by visit and
// company account, the refusals), dosage, quantity and STAT steps, Delete, Save through the
// window, and the chooser's two refusals. Dialogs are played by scripts.

#include "chart/ChartTestSupport.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "db/Database.h"
#include "pharmacy/PharmacyWindows.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmPharmacyRequest.h"
#include "shell/frmMessage.h"
#include "pharmacy/MedicineEntry.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

struct Window : MedicineEntry<pharmacy::frmPHEntry> {
    explicit Window(const QString &idNum = QStringLiteral("2026-001201"), const QString &settings = QString())
        : MedicineEntry(settings)
    {
        // An id ending in 'B' is taken as a visit and gets patient type "O"; any other id gets
        // "I". For example, "2872B" gives "O" and "2026-001201" gives "I". The type is set before
        // the window is built, so the window never sees the previous test's type.
        f.app->PatientType = idNum.endsWith('B') ? QStringLiteral("O") : QStringLiteral("I");
        // Only the id changes between tests. The hospital number and name are fixed, so every
        // window opens for the same charted patient.
        w = std::make_unique<pharmacy::frmPHEntry>(*f.app, chart::ChartPatient{idNum, QStringLiteral("000101"),
                                                                               QStringLiteral("AQUINO, JOSE")});
        w->show();
    }
};

} // namespace

class PharmacyEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Each expected string is columns 1 to 9 of grid row 1 joined by '|'. The columns are code,
    // name, dosage, quantity, amount, remarks, generic flag, unit price and STAT. For an
    // in-patient, MED004 gets PRN, quantity 1, unit price 45, and amount 1 × 45 = 45.
    void newDrugRowTakesDefaultsAndVisitPrice_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected"); // columns 1 to 9
        QTest::newRow("in-patient: selling price in")
            << "2026-001201" << "" << "MED004" << "MED004|CLOPIDOGREL 75 MG TABLET|PRN|1|45|PRN/REPLACEMENT|0|45|N";
        // The same drug on a visit is priced from the other selling price. This gives 40 in both
        // the amount and unit-price columns instead of the in-patient 45.
        QTest::newRow("B visit: selling price out")
            << "2872B" << "" << "MED004" << "MED004|CLOPIDOGREL 75 MG TABLET|PRN|1|40|PRN/REPLACEMENT|0|40|N";
        // With IsCompanyPrice on, a company account takes MED001's company price, 330, as the unit
        // price. lookUps in the save tests confirms that price. The amount is 1 × 330.
        QTest::newRow("company account: the company price is the unit price, the amount its own")
            << "2026-001202" << "IsCompanyPrice = 1" << "MED001"
            << "MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|PRN|1|330|PRN/REPLACEMENT|0|330|N";
        // MED002 has no company price (CompanyPrice returns an empty optional). The company
        // account therefore falls back to the item's own selling price, 780.
        QTest::newRow("company account, no company price: the item's own selling price")
            << "2026-001202" << "IsCompanyPrice = 1" << "MED002"
            << "MED002|NITROGLYCERIN 5 MG/ML, 10 ML AMPULE|PRN|1|780|PRN/REPLACEMENT|0|780|N";
        // A generic at its selling price, no amount before its quantity.
        QTest::newRow("by generic: a generic code") << "2026-001201" << "Bygeneric = 1" << "1003"
                                                    << "1003|CLOPIDOGREL(ANTIPLATELET)|||||1|45|N";
        // With Bygeneric on, a code that is not a generic is still found as a drug. It gets the
        // drug defaults and generic flag 0, not the generic's empty dosage and quantity.
        QTest::newRow("by generic: a drug code falls back to the drug")
            << "2026-001201" << "Bygeneric = 1" << "20012" << "20012|CEFTRIAXONE 1 G VIAL|PRN|1|420|PRN/REPLACEMENT|0|420|N";
        // Typing a name instead of a code must resolve to generic 1003. It must give exactly the
        // row that typing 1003 gives, including the empty amount and unit price 45.
        QTest::newRow("by generic: a name picks a generic, priced like a typed one")
            << "2026-001201" << "Bygeneric = 1" << "CLOPIDOGREL" << "1003|CLOPIDOGREL(ANTIPLATELET)|||||1|45|N";
    }
    void newDrugRowTakesDefaultsAndVisitPrice()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, settings);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // Each case gets its own window and fixture, so a row from one case can never leak into
        // the next.
        Window e(idNum, settings);
        e.enter(code);
        QCOMPARE(e.row(1), expected);
        QVERIFY(e.f.ui.texts().isEmpty());
        // A found item moves the cursor on to column 3 for the dosage step.
        QCOMPARE(e.w->mshflexEntry->Col(), 3); // on to the dosage
    }

    // Each refusal must show exactly one message, leave row 1 empty and keep the cursor on the
    // code column.
    void refusedItems_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << "" << "99999" << "Code does not exist!";
        QTest::newRow("inactive") << "" << "20008" << "Item is inactive. Please check build file of items.";
        // With AllowZeroOnHand = 1 the stock test runs, and 20009 is refused for having no stock.
        // Without the setting the same code is accepted, as the next test shows.
        QTest::newRow("no stock, stock tests on")
            << "AllowZeroOnHand = 1" << "20009"
            << "There is no stock left for ADENOSINE. The system can't process the specified item.";
    }
    void refusedItems()
    {
        QFETCH(QString, settings);
        QFETCH(QString, code);
        QFETCH(QString, message);
        Window e(QStringLiteral("2026-001201"), settings);
        e.enter(code);
        QCOMPARE(e.f.ui.texts(), QStringList{message});
        // Eight separators with nothing between them means all nine columns of row 1 were left or
        // made empty.
        QCOMPARE(e.row(1), QString("||||||||"));
        QCOMPARE(e.w->mshflexEntry->Col(), 1);
    }

    // Default settings, so no stock test runs and the out-of-stock item fills row 1 with no
    // message.
    void outOfStockAcceptedWithStockTestsOff()
    {
        Window e;
        e.enter("20009");
        QCOMPARE(e.cell(1, 1), QString("20009"));
        QVERIFY(e.f.ui.texts().isEmpty());
    }

    // Row 1 is completed with PRN and quantity 2 before MED004 is typed again on row 2. This way
    // the duplicate is found among rows already entered.
    void sameDrugTwiceIsRefusedAndTheRowRemoved()
    {
        Window e;
        e.enter("MED004");
        e.enter("PRN");
        e.enter("2");
        e.at(2, 1);
        e.enter("MED004");
        QCOMPARE(e.f.ui.last().text, QString("Can't request the same medicine! Please check previous requests."));
        QCOMPARE(e.dataRows(), 2); // the last row is emptied, not removed
        QCOMPARE(e.row(2), QString("||||||||"));
        QCOMPARE(e.cell(1, 1), QString("MED004"));
    }

    // The message form's script records the label text, checks that option 0 is hidden, and clicks
    // option 1. After that click the item must still be entered. 20010 is the item whose
    // high-alert text names both tags.
    void highAlertWarningThroughTheMessageForm()
    {
        Window e(QStringLiteral("2026-001201"), QStringLiteral("HighAlert = 1"));
        QString shown;
        e.f.ui.onDialog(QStringLiteral("frmMessage"), [&](QDialog &d) {
            auto &m = static_cast<shell::frmMessage &>(d);
            shown = m.lblMessage()->text();
            QVERIFY(!m.cmdOption(0)->isVisible());
            m.cmdOption(1)->click();
        });
        e.enter("20010");
        QCOMPARE(shown, QString("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!"));
        QCOMPARE(e.cell(1, 1), QString("20010"));
    }

    // Patient 2026-001204 has earlier requested medicines not yet given. The setting is changed in
    // the table, and LoadHospitalSettings is what brings the new value into the app before the
    // entry is made.
    void unadministeredMedicinesRefuseTheItem()
    {
        Window e(QStringLiteral("2026-001204"), QStringLiteral("Bygeneric = 1"));
        e.f.db().execute("UPDATE STATION..tbNursing_Settings SET ValidateUnusedMedClearance = 1");
        e.f.app->LoadHospitalSettings();
        e.enter("20012");
        QVERIFY(e.f.ui.last().text.startsWith("Please administer previously requested medicines"));
        QCOMPARE(e.row(1), QString("||||||||"));
    }

    // Row 1 starts from MED004's PRN defaults: quantity 1 and unit price 45. A whole number 3
    // gives amount 3 × 45 = 135 and moves on to column 6. A refused 2.5 or 0 keeps quantity 1 and
    // amount 45, and the cursor stays on column 4.
    void quantityStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::newRow("whole number") << "3" << "" << "3" << "135";
        QTest::newRow("not whole") << "2.5" << "You are only allowed to enter whole number for quantity." << "1" << "45";
        QTest::newRow("zero") << "0" << "Quantity should be greater than zero(0)!" << "1" << "45";
    }
    void quantityStep()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        Window e;
        e.enter("MED004");
        e.enter("PRN");
        // After the dosage is entered, the cursor must stand on the quantity column before the
        // typed value is sent.
        QCOMPARE(e.w->mshflexEntry->Col(), 4);
        e.enter(typed);
        QCOMPARE(e.f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(e.cell(1, 4), quantity);
        QCOMPARE(e.cell(1, 5), amount);
        // Remarks are column 5's neighbour. An accepted quantity skips to 6, and a refused one
        // keeps the cursor on 4 for another try.
        QCOMPARE(e.w->mshflexEntry->Col(), message.isEmpty() ? 6 : 4);
    }

    // The stock test must read the stock of the row being edited, not of the item looked up last.
    // 100 on row 1 (MED005) exceeds its 40 and is refused, with the remaining stock in the text
    // and the cell cleared. 100 on row 2 (MED004) is within 1500 and kept.
    void stockTestsUseTheRowsOwnItem()
    {
        // Morphine has 40 in stock, clopidogrel 1500; the last item looked up is clopidogrel.
        Window e(QStringLiteral("2026-001201"), QStringLiteral("AllowZeroOnHand = 1"));
        e.enter("MED005");
        e.at(2, 1);
        e.enter("MED004");
        e.at(1, 4);
        e.enter("100");
        QCOMPARE(e.f.ui.last().text, QString("Stock is not enough for the quantity entered. Remaining stock is: 40"));
        QCOMPARE(e.cell(1, 4), QString());
        e.at(2, 4);
        e.enter("100");
        QCOMPARE(e.cell(2, 4), QString("100"));
    }

    // TID sets quantity 3 and clears the PRN/REPLACEMENT remark that the item's defaults had put
    // in column 6. Re-entering the dosage with an unknown code is refused and leaves TID in place.
    void dosageSetsQuantityAndRemarks()
    {
        Window e;
        e.enter("MED004");
        e.enter("TID");
        QCOMPARE(e.cell(1, 3), QString("TID"));
        QCOMPARE(e.cell(1, 4), QString("3"));
        QCOMPARE(e.cell(1, 6), QString());
        e.at(1, 3);
        e.enter("ZZZ");
        QCOMPARE(e.f.ui.last().text, QString("Dosage code does not exist!"));
        QCOMPARE(e.cell(1, 3), QString("TID"));
    }

    // A lower-case "y" is stored as "Y". An invalid "X" is refused with one message and leaves the
    // default "N".
    void statFlag_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("refused");
        QTest::newRow("y") << "y" << "Y" << false;
        QTest::newRow("N") << "N" << "N" << false;
        QTest::newRow("X") << "X" << "N" << true;
    }
    void statFlag()
    {
        QFETCH(QString, typed);
        QFETCH(QString, flag);
        QFETCH(bool, refused);
        Window e;
        e.enter("MED004");
        e.at(1, 9);
        e.enter(typed);
        QCOMPARE(e.cell(1, 9), flag);
        QCOMPARE(e.f.ui.texts(), refused ? QStringList{"Invalid entry! Please enter <Y> STAT and <N> Non STAT."}
                                         : QStringList());
        // An accepted flag completes row 1, so a second row is added and the cursor moves to its
        // code column.
        if (!refused) { // on to column 1 of the next row, added for the complete row
            QCOMPARE(e.dataRows(), 2);
            QCOMPARE(e.w->mshflexEntry->Row(), 2);
            QCOMPARE(e.w->mshflexEntry->Col(), 1);
        }
    }

    void deleteAsksAndRenumbers_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    // F3 on the entry box asks before deleting row 1. Yes removes it, so MED001 moves up and
    // RowCounter drops by one. No leaves the grid as it was. Either way column 0 must still number
    // the rows 1 to n.
    void deleteAsksAndRenumbers()
    {
        QFETCH(bool, yes);
        Window e;
        e.enter("MED004");
        e.at(2, 1);
        e.enter("MED001");
        e.at(1, 1);
        // The answer is queued before the key press, because the question is asked during the key
        // handling.
        e.f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        const int counter = e.w->mshflexEntry->RowCounter;
        QTest::keyClick(e.w->txtEntry, Qt::Key_F3);
        QCOMPARE(e.f.ui.last().text, QString("Are you sure to delete the request?"));
        QCOMPARE(e.cell(1, 1), yes ? QString("MED001") : QString("MED004"));
        QCOMPARE(e.w->mshflexEntry->RowCounter, yes ? counter - 1 : counter);
        for (int r = 1; r <= e.dataRows(); ++r)
            QCOMPARE(e.cell(r, 0), QString::number(r));
    }

    // On a fresh window there are no entries, so the delete option refuses with one message
    // instead of asking.
    void deleteOnAnEmptyRowSaysSo()
    {
        Window e;
        e.w->cmdMedOption_Click(2);
        QCOMPARE(e.f.ui.texts(), QStringList{"Row cannot be deleted because there are no entries yet."});
    }

    // A supervisor id set before the window is built must be cleared by building it. The later
    // save therefore writes no bypass notes even though row 2 is STAT.
    void saveThroughTheWindowSendsTheRowsStatFlag()
    {
        Window e;
        e.f.app->SupervisorID = QStringLiteral("SUP-EARLIER");
        // The first window is destroyed and a new one is built after SupervisorID is set, so the
        // clearing happens in the constructor under test.
        e.w.reset();
        e.w = std::make_unique<pharmacy::frmPHEntry>(*e.f.app, chart::ChartPatient{"2026-001201", "000101", "AQUINO, JOSE"});
        QCOMPARE(e.f.app->SupervisorID, QString()); // an approval from before the window does not count
        e.enter("MED004");
        e.at(2, 1);
        e.enter("MED001");
        e.at(2, 9);
        e.enter("Y");
        // These steps repeat the save tests' setup: the admission is loaded, NURSE1's approval is
        // queued and the doctor prompt is rejected. They must be in place before option 0 starts
        // the save.
        e.f.app->PatientSearch->ValidateAdmission("2026-001201");
        approveAs(e.f, "NURSE1", "nurse");
        e.f.ui.onDialog("frmRequestingDoctor", [](QDialog &d) { d.reject(); });
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.w->result(), int(QDialog::Accepted));
        // Row 1 keeps its default "N" and row 2 sends the "Y" typed into its STAT column, in grid
        // order.
        db::RowSet rs = e.f.db().query("SELECT ItemID, Stat FROM STATION..tbNurseCommunicationFile "
                                       "WHERE RevenueID = 'PH' ORDER BY RequestNum");
        QStringList sent;
        while (rs.next())
            sent << rs.text("ItemID") + ":" + rs.text("Stat");
        QCOMPARE(sent, (QStringList{"MED004:N", "MED001:Y"}));
        QCOMPARE(e.f.db().scalar("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo").toInt(), 0);
    }

    // The three refusals are a closed account, OkeyPH set to 0 for this admission, and the cash
    // visit 2871B. The open admission and open visit must open the entry window. An empty title
    // means the title is not checked.
    void chooserRefusesOrOpens_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("billed admission")
            << "2026-001205" << ""
            << "The patient's account has already been closed . If you have charges to make, notify the Billing "
               "staff immediately for further instructions....."
            << "";
        QTest::newRow("cash basis for the pharmacy")
            << "2026-001201" << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '2026-001201'"
            << "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing "
               "Officer. Please advice the patient/watcher to see the Billing staff immediately for further "
               "instructions."
            << "Message";
        QTest::newRow("OPD cash visit") << "2871B" << "" << "The patient's account has been placed under cash basis "
                                                            "for ( Pharmacy Charges ) by the Billing Officer. Please "
                                                            "advice the patient/watcher to see the Billing staff "
                                                            "immediately for further instructions."
                                        << "Message";
        QTest::newRow("open admission") << "2026-001201" << "" << "" << "";
        QTest::newRow("open visit") << "2872B" << "" << "" << "";
    }
    void chooserRefusesOrOpens()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, prepare);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Fixture f;
        if (!prepare.isEmpty())
            f.db().execute(prepare);
        // Another patient's admission is loaded first. The outcome must then come from the id the
        // chooser is given, not from whatever admission is current.
        f.app->PatientSearch->ValidateAdmission("2026-001202"); // another patient's admission loaded before
        // Each id is paired with its own hospital number: 2871B with 000107, 2872B with 000108,
        // and every other id with 000101.
        const QString hospNum = idNum == "2871B" ? "000107" : idNum == "2872B" ? "000108" : "000101";
        pharmacy::frmPharmacyRequest chooser(*f.app, {idNum, hospNum, "PATIENT"});
        // Button 0 must be both hidden and disabled, so it can never start a request.
        QVERIFY(!chooser.cmdRequest[0]->isVisibleTo(&chooser));
        QVERIFY(!chooser.cmdRequest[0]->isEnabled());
        int opened = 0;
        f.ui.onDialog("frmPHEntry", [&](QDialog &d) {
            ++opened;
            d.reject();
        });
        chooser.cmdRequest_Click(1);
        // The second click must repeat the checks. A refusal gives two messages and an open
        // account opens the window twice.
        chooser.cmdRequest_Click(1); // each click checks again
        QCOMPARE(opened, message.isEmpty() ? 2 : 0);
        if (!message.isEmpty()) {
            // Exactly two messages, one per click, and nothing else shown before them.
            QCOMPARE(f.ui.messages.size(), 2);
            QCOMPARE(f.ui.last().text, message);
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            if (!title.isEmpty())
                QCOMPARE(f.ui.last().title, title);
        }
    }

    // F6 opens the request window for the chart's patient; "&Pharmacy" opens the chooser, whose
    // "Charge Request Entry" opens the request window over it.
    void chartRoadsReachTheWindows()
    {
        Fixture f;
        f.app->PatientType = "I";
        // The pharmacy windows are installed into the app before the chart opens, so F6 and the
        // Pharmacy command have windows to open.
        pharmacy::installPharmacyWindows(*f.app);
        auto chart = chart_testing::openChart(f, "000101", "2026-001201");
        QStringList patients;
        f.ui.onDialog("frmPHEntry", [&](QDialog &d) {
            auto &entry = static_cast<pharmacy::frmPHEntry &>(d);
            patients << entry.patient().txtId + " " + entry.patient().txtPno;
            d.reject();
        });
        // The chooser's script clicks button 1 and then button 2. Only one request window is
        // recorded, from button 1's click.
        f.ui.onDialog("frmPharmacyRequest", [](QDialog &d) {
            auto &chooser = static_cast<pharmacy::frmPharmacyRequest &>(d);
            chooser.cmdRequest[1]->click();
            chooser.cmdRequest[2]->click();
        });
        QTest::keyClick(chart->txtId, Qt::Key_F6);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmPHEntry"});
        f.ui.dialogsShown.clear();
        // cmdNextPatient_Click(1) is the chart's "&Pharmacy" road; it must show the chooser and
        // then the request window over it.
        chart->cmdNextPatient_Click(1);
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmPharmacyRequest", "frmPHEntry"}));
        // Both roads must open the window for the charted patient's id and hospital number.
        QCOMPARE(patients, (QStringList{"2026-001201 000101", "2026-001201 000101"}));
        QVERIFY(f.ui.texts().isEmpty());
        // The chart returned by openChart is deleted by the test itself at the end.
        delete chart;
    }
};

QTEST_MAIN(PharmacyEntryTest)
#include "tst_pharmacy_entry.moc"
