// Keying charges into the charging window: Enter on the department, the item (stock,
// other-revenue, nurse and consigned packages), the quantity and the unit price, where the
// editor goes next, Up and Down, and a failure during entry. The doctor's fee is tested with the
// other entry windows (tst_entry_windows).

#include "charging/ChargingTestSupport.h"
#include "shell/AppState.h"
#include "support/EntryDriver.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;
using charging_testing::writeRow;

namespace {

using Entry = charging_testing::ChargeEntry;

} // namespace

// Each slot builds an Entry, which holds the fixture f and the window w. at(row, col) places the
// editor and enter(text) types text and presses Enter. where() reports the editor's cell as
// "row,col" and cells(row, columns) joins the chosen cells with bars. f.ui records each message,
// queues answers through answer() and hooks dialogs by object name through onDialog().
class TestItemEntry : public QObject {
    Q_OBJECT
private slots:
    void department_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("row");   // columns 1, 3 and 4 after Enter
        QTest::addColumn<QString>("where"); // the editor's cell after Enter
        // A listed department moves the editor to 1,2, the item code; "KV||" means only column 1
        // was written.
        QTest::newRow("listed department") << "KV" << "" << "" << "KV||" << "1,2";
        // Lower case typed through the keyboard still matches, since the editor upper-cases it on
        // the way in.
        QTest::newRow("lower case as the keyboard gives it") << "kv" << "" << "" << "KV||" << "1,2";
        // An unknown code leaves the department empty and keeps the editor on 1,1.
        QTest::newRow("unknown code") << "ZZ" << "Revenue code does not exist." << "" << "||" << "1,1";
        QTest::newRow("code not listed for the patient")
            << "LB" << "Department code does not exist! Please refer to the list of department codes."
            << "Notification!" << "||" << "1,1";
        // KA also writes its description and a quantity of 1, then skips straight to the unit
        // price.
        QTest::newRow("package adjustment goes to the unit price")
            << "KA" << "" << "" << "KA|CORVANE PACKAGE ADJUSTMENT|1" << "1,5";
    }
    void department()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, row);
        QFETCH(QString, where);
        Entry e;
        // This list decides what counts as listed: LB is not in it and draws the department
        // message, while ZZ draws the revenue-code message.
        e.w->ListDepartments({{"KV", "CORVANE"}, {"KA", "CORVANE PACKAGE ADJUSTMENT"}, {"MD", "DOCTOR'S FEE"}});
        // at() loads the cell's text into the editor, so the editor is cleared before typing.
        e.at(1, 1);
        // Typed through the keyboard: upper-cased as it goes in.
        e.w->txtEntry->clear();
        QTest::keyClicks(e.w->txtEntry, typed);
        QTest::keyClick(e.w->txtEntry, Qt::Key_Return);
        QCOMPARE(e.lastMessage(), message);
        if (!title.isEmpty())
            QCOMPARE(e.f.ui.last().title, title);
        QCOMPARE(e.cells(1, {1, 3, 4}), row);
        QCOMPARE(e.where(), where);
    }

    void emptyDepartmentOpensThePicker()
    {
        Entry e;
        QString caption;
        // The hook notes the picker's caption and cancels it in the user's place.
        e.f.ui.onDialog(QStringLiteral("frmSearchCodes"), [&](QDialog &d) {
            caption = d.windowTitle();
            d.reject();
        });
        e.at(1, 1);
        // Enter on an empty department opens the picker rather than a message, and cancelling it
        // leaves the cell empty with the editor on 1,1.
        e.enter(QString());
        QCOMPARE(caption, QStringLiteral("Revenue Codes"));
        QVERIFY(e.f.ui.messages.isEmpty());
        QCOMPARE(e.grid().TextMatrix(1, 1), QString());
        QCOMPARE(e.where(), QStringLiteral("1,1"));
    }

    void changingTheDepartment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QString>("row");
        // Typing KV again on a KV row asks nothing and keeps the row whole.
        QTest::newRow("the same department asks nothing") << "KV" << 0 << "KV|KV002|CORONARY ANGIOGRAPHY|1";
        QTest::newRow("another department, Yes clears the row") << "HS" << int(ui::Answer::Yes) << "HS|||";
        QTest::newRow("another department, No keeps it")
            << "HS" << int(ui::Answer::No) << "KV|KV002|CORONARY ANGIOGRAPHY|1";
    }
    void changingTheDepartment()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, row);
        Entry e;
        // The row also carries columns 8 and 10, so the Yes case shows the clearing reaches past
        // column 6.
        writeRow(*e.w, 1, QStringLiteral("KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000"), {"8=11210-KV", "10=28000"});
        e.at(1, 1);
        // The answer is queued before Enter, ready for the Yes/No box the change raises; with 0 no
        // box is expected.
        if (answer)
            e.f.ui.answer(ui::Answer(answer));
        e.enter(typed);
        if (answer) {
            QCOMPARE(e.f.ui.messages.size(), 1);
            QCOMPARE(e.f.ui.last().text, QStringLiteral("This will remove CORONARY ANGIOGRAPHY.\r\n\r\n"
                                                        "Are you sure you want to continue?"));
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Confirmation"));
            QCOMPARE(e.f.ui.last().buttons, ui::Buttons::YesNo);
        } else {
            QVERIFY(e.f.ui.messages.isEmpty());
        }
        QCOMPARE(e.cells(1, {1, 2, 3, 4}), row);
        // Yes writes the new department and empties every column from 5 to 18, including the
        // columns 8 and 10 set above.
        if (answer == int(ui::Answer::Yes))
            for (int c = 5; c <= 18; ++c)
                QCOMPARE(e.grid().TextMatrix(1, c), QString());
        // Whatever the answer, the editor is on the department cell for the next key.
        QVERIFY(e.w->txtEntry->isVisible());
        // After No the editor stays on the department cell.
        if (answer == int(ui::Answer::No))
            QCOMPARE(e.where(), QStringLiteral("1,1"));
    }

    void secondConsignedPackageRefusedAtTheDepartment()
    {
        Entry e;
        writeRow(*e.w, 1, QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000"));
        writeRow(*e.w, 2, QStringLiteral("|||||"));
        e.at(2, 1);
        // With row 1 already a consigned package, KC on row 2 is refused and row 2's department
        // stays empty.
        e.enter(QStringLiteral("KC"));
        QCOMPARE(e.lastMessage(), QStringLiteral("Sorry, you may only enter one consigned package per transaction."));
        QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(e.grid().TextMatrix(2, 1), QString());
    }

    void stockItem_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick"); // from the drug list; "" closes it
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("otherRow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // columns 1 to 8 and 10
        // Department alone: nine fields for columns 1 to 8 and 10, all empty after the first.
        const QString untouched = QStringLiteral("PH||||||||");
        // Code 0 opens the drug list with nothing typed. The picked item comes in with quantity 1,
        // amount 1 × 350 = 350, and 350 again in column 10.
        QTest::newRow("code 0 opens the list, in-patient price")
            << "PH" << "0" << "MED001" << "2026-001202" << "" << ""
            << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|350|350|PH01|11210-PH|350";
        // The same item costs 320 on visit 2871B, against 350 on admission 2026-001202.
        QTest::newRow("OPD cash visit's price") << "PH" << "HEP" << "MED001" << "2871B" << "" << ""
                                        << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|320|320|PH01|11210-PH|320";
        QTest::newRow("list closed without a pick") << "PH" << "0" << "" << "2026-001202" << "" << "" << untouched;
        QTest::newRow("a number not carried") << "PH" << "123" << "" << "2026-001202" << "" << "Code does not exist."
                                              << untouched;
        // Picking an inactive item is refused with an exclamation icon and leaves the row as it
        // was.
        QTest::newRow("inactive item") << "KS" << "RAD" << "SUP008" << "2026-001202" << ""
                                       << "Record is inactive. Please check build file of items." << "KS||||||||";
        // MED001 already under PH on row 1 refuses MED001 under PH on row 2.
        QTest::newRow("the same item on another row") << "PH" << "0" << "MED001" << "2026-001202"
                                                      << "PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|350|350"
                                                      << "Can't charge the same item." << untouched;
        // MED003 already under KM on row 1 does not stop MED003 under PH on row 2.
        QTest::newRow("the same item under another department")
            << "PH" << "0" << "MED003" << "2026-001202" << "KM|MED003|IOHEXOL 350 CONTRAST MEDIUM, 100 ML BOTTLE|1|2450|2450" << ""
            << "PH|MED003|IOHEXOL 350 CONTRAST MEDIUM, 100 ML BOTTLE|1|2450|2450|PH01|11210-PH|2450";
    }
    void stockItem()
    {
        QFETCH(QString, department);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, idNum);
        QFETCH(QString, otherRow);
        QFETCH(QString, message);
        QFETCH(QString, row);
        // The ID number decides which stay is opened, and with it the price class (compare
        // priceClassOnActivation).
        Entry e(idNum);
        writeRow(*e.w, 1, department + QStringLiteral("|||||"));
        // Without another row the typed row is row 1; with one, that row takes row 1 and typing
        // moves to row 2.
        int target = 1;
        if (!otherRow.isEmpty()) {
            writeRow(*e.w, 1, otherRow);
            writeRow(*e.w, 2, department + QStringLiteral("|||||"));
            target = 2;
        }
        QString searched;
        e.f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &d) {
            // The text the list opened with is noted, then the search box is cleared before the
            // pick or the close.
            searched = d.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text();
            d.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->clear();
            pickFromList(pick)(d);
        });
        e.at(target, 2);
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        // kPricedColumns yields columns 1 to 8 and 10, the layout of every "row" in this data.
        QCOMPARE(e.cells(target, kPricedColumns), row);
        if (message == QLatin1String("Code does not exist."))
            QCOMPARE(searched, QString()); // a number is searched directly
        if (message.startsWith(QLatin1String("Record is inactive")))
            QCOMPARE(e.f.ui.last().icon, ui::Icon::Exclamation);
    }

    void replacingAStockItemAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("code");
        // Yes swaps in MED007 and No keeps MED001; either way the quantity 2 already in column 4
        // stays.
        QTest::newRow("Yes replaces") << int(ui::Answer::Yes) << "MED007";
        QTest::newRow("No keeps") << int(ui::Answer::No) << "MED001";
    }
    void replacingAStockItemAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, code);
        Entry e;
        writeRow(*e.w, 1, QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|2|350|700"));
        e.f.ui.onDialog(QStringLiteral("frmListDrugs"), pickFromList(QStringLiteral("MED007")));
        // Queued before Enter for the replace question, which comes after MED007 is picked from
        // the list.
        e.f.ui.answer(ui::Answer(answer));
        e.at(1, 2);
        e.enter(QStringLiteral("LIDO"));
        QCOMPARE(e.lastMessage(), QStringLiteral("Do you really want to replace HEPARIN 5,000 IU/ML, 5 ML VIAL with "
                                                 "LIDOCAINE 2% 20 ML VIAL?"));
        QCOMPARE(e.grid().TextMatrix(1, 2), code);
        // The quantity typed before stays.
        QCOMPARE(e.grid().TextMatrix(1, 4), QStringLiteral("2"));
    }

    void otherRevenueItem_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("rateOption");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("row"); // columns 1 to 8 and 10
        // The room's class picks the rate each row names: W101 gives 18000, P301 21000, G701 22000
        // and H801 25000. NONE falls back to W101's 18000, and column 10 keeps the rate's price.
        QTest::newRow("ward, rate A") << "W101" << 0 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000||11210-KV|18000";
        QTest::newRow("private, rate C") << "P301" << 0 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|21000|21000||11210-KV|21000";
        QTest::newRow("isolation, rate G") << "G701" << 0 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|22000|22000||11210-KV|22000";
        QTest::newRow("executive, rate H") << "H801" << 0 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|25000|25000||11210-KV|25000";
        QTest::newRow("no room class, rate A") << "NONE" << 0 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000||11210-KV|18000";
        // A quantity of 3 already in column 4 stays, so the amount becomes 3 × 18000 = 54000.
        QTest::newRow("quantity typed before stays") << "W101" << 0 << "3" << "KV|KV001|LEFT HEART CATHETERIZATION|3|18000|54000||11210-KV|18000";
        // Over time and on call raise the unit price to 23400 (1.3 × 18000) and 27000 (1.5 ×
        // 18000), while column 10 keeps 18000.
        QTest::newRow("over time") << "W101" << 1 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|23400|23400||11210-KV|18000";
        QTest::newRow("on call") << "W101" << 2 << "" << "KV|KV001|LEFT HEART CATHETERIZATION|1|27000|27000||11210-KV|18000";
    }
    void otherRevenueItem()
    {
        QFETCH(QString, room);
        QFETCH(int, rateOption);
        QFETCH(QString, quantity);
        QFETCH(QString, row);
        Entry e(QStringLiteral("2026-001202"), room);
        // Rooms of classes G and H are added here only, for the isolation and executive rows.
        e.f.db().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                                        "VALUES ('G701', 'G', '6000.00', '7F'), ('H801', 'H', '12000.00', '8F')"));
        // The rate option is set before the item is typed, so the looked-up price already carries
        // it.
        e.w->Option1[size_t(rateOption)]->setChecked(true);
        // Any quantity from the data lands in column 4; the other cells after the department stay
        // empty.
        writeRow(*e.w, 1, QStringLiteral("KV|||") + quantity + QStringLiteral("||"));
        e.at(1, 2);
        e.enter(QStringLiteral("KV001"));
        QVERIFY(e.f.ui.messages.isEmpty());
        QCOMPARE(e.cells(1, kPricedColumns), row);
        // A complete row: the editor goes to the quantity.
        QCOMPARE(e.where(), QStringLiteral("1,4"));
    }

    void otherRevenueRefusals_data()
    {
        QTest::addColumn<QStringList>("rows"); // the last row is typed into
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick"); // "-": no list expected, "": closed
        QTest::addColumn<QString>("message");
        // ZZZ matches no HS item, so no list opens and the message is shown instead.
        QTest::newRow("nothing matches") << QStringList{"HS|||||"} << "2026-001202" << "ZZZ" << "-"
                                         << "Sorry, no items built yet for this revenue.";
        // Typing nothing opens the list, and closing it without a pick gives no message.
        QTest::newRow("list cancelled") << QStringList{"HS|||||"} << "2026-001202" << "" << "" << "";
        QTest::newRow("the same item")
            << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350", "HS|||||"} << "2026-001202" << "HS001" << "-"
            << "Can't charge the same item!";
        // A KE row already holding KE001 refuses a second equipment package.
        QTest::newRow("second equipment package")
            << QStringList{"KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000", "KE|||||"} << "2026-001202" << "KE002"
            << "-" << "Sorry, you may only enter one equipment with included items per transaction.";
        // KV008, a nurse package, is refused beside an ordinary HS row.
        QTest::newRow("nurse package beside a regular item")
            << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350", "KV|||||"} << "2026-001202" << "KV008" << "-"
            << "There are existing items on the grid. Please don't mix package with regular items.";
        // On admission 2026-001201 the same package counts as charged before, which refuses it.
        QTest::newRow("nurse package charged before") << QStringList{"KV|||||"} << "2026-001201" << "KV008" << "-"
                                                      << "The same package was previously charged. Please "
                                                         "double-check list of charges.";
    }
    void otherRevenueRefusals()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, idNum);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, message);
        Entry e(idNum, QStringLiteral("P301"));
        for (int r = 0; r < rows.size(); ++r)
            writeRow(*e.w, r + 1, rows[r]);
        // Data rows start at grid row 1, so the number of rows is also the last row's number.
        const int last = int(rows.size());
        // Columns 1 to 6 are taken before Enter, to prove that each refusal leaves them unchanged.
        const QString before = e.cells(last, {1, 2, 3, 4, 5, 6});
        bool listed = false;
        e.f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            listed = true;
            pickFromList(pick)(d);
        });
        e.at(last, 2);
        e.enter(typed);
        // The list is expected to open exactly for the rows whose pick is not "-".
        QCOMPARE(listed, pick != QLatin1String("-"));
        QCOMPARE(e.lastMessage(), message);
        if (!message.isEmpty())
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(e.cells(last, {1, 2, 3, 4, 5, 6}), before);
        // Each refusal leaves the editor on the typed row's item code.
        QCOMPARE(e.where(), QStringLiteral("%1,2").arg(last));
    }

    void itemPostedTodayAsks()
    {
        Entry e(QStringLiteral("2026-001201"), QStringLiteral("P301"));
        writeRow(*e.w, 1, QStringLiteral("KV|||||"));
        // No to the posted-today question leaves the row with its department only.
        e.f.ui.answer(ui::Answer::No);
        e.at(1, 2);
        e.enter(QStringLiteral("KV002"));
        // The message goes on with a time after this prefix, so only the prefix is compared.
        QVERIFY(e.lastMessage().startsWith(QStringLiteral("This Item has been POSTED TODAY AT ")));
        QCOMPARE(e.cells(1, {1, 2, 3}), QStringLiteral("KV||"));
    }

    void nursePackageLoads()
    {
        Entry e;
        writeRow(*e.w, 1, QStringLiteral("KV|||||"));
        // The grid's top is noted first, because loading the package pushes the grid down under a
        // heading.
        const int gridTop = e.grid().y();
        e.at(1, 2);
        e.enter(QStringLiteral("KV008"));
        QVERIFY(e.f.ui.messages.isEmpty());
        // The package's four components and an empty row below.
        QCOMPARE(e.grid().Rows(), 6);
        // Row 1 holds KV002 under KV and row 4 holds MED001 under PH, each with KV008 in column
        // 15.
        QCOMPARE(e.cells(1, {1, 2, 15}), QStringLiteral("KV|KV002|KV008"));
        QCOMPARE(e.cells(4, {1, 2, 15}), QStringLiteral("PH|MED001|KV008"));
        // After loading, the editor is hidden and the current column is 1.
        QVERIFY(!e.w->txtEntry->isVisible());
        QCOMPARE(e.w->lblPackageName->text(), QStringLiteral("CORONARY ANGIOGRAM PACKAGE"));
        QVERIFY(e.w->Shape2->isVisible());
        // The grid moves down by exactly the heading label's height.
        QCOMPARE(e.grid().y(), gridTop + e.w->lblPackageName->height());
        QCOMPARE(e.grid().Col(), 1);
        // The package total, 55,000.00, goes to the gross box.
        QCOMPARE(e.w->txtGross->text(), QStringLiteral("55,000.00"));
        // The grid set-up takes the heading away again.
        e.w->InitEntryGrid();
        QVERIFY(e.w->Shape2->isHidden());
        QCOMPARE(e.grid().y(), gridTop);
    }

    void consignedPackage_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("amounts shown") << true << "" << 5;
        // The zero-price check reads the first component's price, which is not zero.
        QTest::newRow("amounts hidden") << false << "" << 5;
    }
    void consignedPackage()
    {
        QFETCH(bool, showAmount);
        QFETCH(QString, message);
        QFETCH(int, rows);
        Entry e(QStringLiteral("2026-001202"), QStringLiteral("W101"), showAmount);
        writeRow(*e.w, 1, QStringLiteral("KC|||||"));
        e.at(1, 2);
        e.enter(QStringLiteral("KV012"));
        QCOMPARE(e.lastMessage(), message);
        // Five grid rows and no message, whether amounts are shown or hidden.
        QCOMPARE(e.grid().Rows(), rows);
        // No nurse item links the consigned package: its rows carry no package code.
        QCOMPARE(e.cells(1, {1, 2, 15}), QStringLiteral("KS|SUP005|"));
        QCOMPARE(e.cells(3, {1, 2}), QStringLiteral("KM|MED003"));
        QCOMPARE(e.w->lblPackageName->text(), QStringLiteral("CONSIGNED DRUG-ELUTING STENT PACKAGE"));
    }

    void consignedPackageRefusalReachesTheZeroPriceCheck()
    {
        // A regular row already complete: refused, then the typed row (no price) is cleared as
        // priced at zero while amounts are hidden.
        Entry e(QStringLiteral("2026-001202"), QStringLiteral("W101"), false);
        writeRow(*e.w, 1, QStringLiteral("HS|HS001|ECG, 12 LEADS|1|350|350"));
        writeRow(*e.w, 2, QStringLiteral("KC|||||"));
        e.at(2, 2);
        e.enter(QStringLiteral("KV012"));
        // Two messages in order: the refusal for mixing with the complete row 1, then the
        // zero-price notice for the emptied typed row.
        QCOMPARE(e.f.ui.messages.size(), 2);
        QCOMPARE(e.f.ui.messages[0].text,
                 QStringLiteral("There are existing items on the grid. Please don't mix package with regular items."));
        QCOMPARE(e.f.ui.messages[1].text, QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                                         "Please contact EDP for further assistance."));
        // Row 2's department and code are cleared, and the editor goes back to its department
        // cell.
        QCOMPARE(e.cells(2, {1, 2}), QStringLiteral("|"));
        QCOMPARE(e.where(), QStringLiteral("2,1"));
    }

    void zeroPrice_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("where");
        // With amounts hidden, a price of 0 is refused in a critical "Message" box and the row is
        // cleared back to column 1.
        QTest::newRow("amounts hidden: refused and cleared") << false << "|||" << "1,1";
        // Shown: the row stays incomplete, so the editor goes on to the quantity.
        QTest::newRow("amounts shown: kept") << true << "KV|KV013|CATH LAB USE, RATE TO FOLLOW|0" << "1,4";
    }
    void zeroPrice()
    {
        QFETCH(bool, showAmount);
        QFETCH(QString, row);
        QFETCH(QString, where);
        Entry e(QStringLiteral("2026-001202"), QStringLiteral("W101"), showAmount);
        writeRow(*e.w, 1, QStringLiteral("KV|||||"));
        e.at(1, 2);
        e.enter(QStringLiteral("KV013"));
        // Columns 1, 2, 3 and 5; in the kept case the unit price stays 0.
        QCOMPARE(e.cells(1, {1, 2, 3, 5}), row);
        QCOMPARE(e.where(), where);
        if (!showAmount) {
            QCOMPARE(e.f.ui.last().icon, ui::Icon::Critical);
            QCOMPARE(e.f.ui.last().title, QStringLiteral("Message"));
        }
    }

    void quantity_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("editor"); // the editor's text after Enter
        QTest::addColumn<QString>("cells");  // columns 4 and 6
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("rows");
        const QString service = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
        // Cells 14 to 17 go to columns 15 to 18: KV008, 55000, 2 and MED001. The quantity is 2 at
        // 150.5, giving an amount of 301.
        const QString component = QStringLiteral("PH|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|2|150.5|301|PH01|||301|||||KV008|55000|2|MED001");
        const QString zero = QStringLiteral("KV|KV013|CATH LAB USE, RATE TO FOLLOW|1|0|0");
        const QString notAbove = QStringLiteral("Quantity should be greater than zero(0)!");
        // Zero, empty and text without a leading number are refused. The editor keeps what was
        // typed, the cells keep 1 and 18000, and the editor stays on 1,4.
        QTest::newRow("zero") << service << "0" << notAbove << "0" << "1|18000" << "1,4" << 2;
        QTest::newRow("empty") << service << "" << notAbove << "" << "1|18000" << "1,4" << 2;
        QTest::newRow("no leading number") << service << "A2" << notAbove << "A2" << "1|18000" << "1,4" << 2;
        // "2X" is read by its leading number: 2 × 18000 = 36000, a new row 2 is added, and the
        // editor goes to its empty department cell.
        QTest::newRow("leading number: the cell holds it") << service << "2X" << "" << "" << "2|36000" << "2,1" << 3;
        QTest::newRow("complete last row: a new row") << service << "2" << "" << "" << "2|36000" << "2,1" << 3;
        // The zero-price row stays incomplete after the quantity (2 × 0 = 0), so no row is added
        // and the editor returns to column 1, showing KV.
        QTest::newRow("incomplete last row: its column 1") << zero << "2" << "" << "KV" << "2|0" << "1,1" << 2;
        // 3 is refused and the editor shows the cell's 2 again; 2 is accepted and the editor moves
        // to the next component's item code at 2,2.
        QTest::newRow("component above its included quantity")
            << component << "3" << "Please charge additional items separately." << "2" << "2|301" << "1,4" << 4;
        QTest::newRow("component at its included quantity: the next component")
            << component << "2" << "" << "MED001" << "2|301" << "2,2" << 4;
    }
    void quantity()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, editor);
        QFETCH(QString, cells);
        QFETCH(QString, where);
        QFETCH(int, rows);
        Entry e;
        // On the cell first, so that no row is added by leaving another one.
        e.at(1, 4);
        writeRow(*e.w, 1, row);
        // A row carrying KV008 stands for a loaded package: it is written to rows 1 and 2, with an
        // empty row 3 below, making four grid rows.
        if (row.contains(QLatin1String("KV008"))) {
            // A loaded package: two components and the empty row the loader adds.
            writeRow(*e.w, 2, row);
            writeRow(*e.w, 3, QStringLiteral("|||||"));
        }
        e.enter(typed);
        QCOMPARE(e.lastMessage(), message);
        QCOMPARE(e.w->txtEntry->text(), editor);
        QCOMPARE(e.cells(1, {4, 6}), cells);
        QCOMPARE(e.where(), where);
        QCOMPARE(e.grid().Rows(), rows);
    }

    void consignedQuantityOpensTheMarkUp_data()
    {
        QTest::addColumn<QString>("row");
        // Each consigned kind opens the mark-up box after its quantity: the KM medicine, the KS
        // supply and the KC package.
        QTest::newRow("consigned medicine") << "KM|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|1|350|350|KVMED";
        QTest::newRow("consigned supply") << "KS|SUP004|PTCA BALLOON CATHETER 3.0 X 15 MM|1|18500|18500|KVSUP";
        QTest::newRow("consigned package") << "KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000";
    }
    void consignedQuantityOpensTheMarkUp()
    {
        QFETCH(QString, row);
        Entry e;
        writeRow(*e.w, 1, row);
        e.at(1, 4);
        e.enter(QStringLiteral("2"));
        // The box opens for row 1 with the grid and editor disabled, waiting for a factor as
        // markUp in tst_charging_window shows.
        QVERIFY(e.w->pctMarkup->isVisible());
        QVERIFY(!e.w->mshflexEntry->isEnabled());
        QVERIFY(!e.w->txtEntry->isEnabled());
        QCOMPARE(e.w->MarkUpRow, 1);
        // The row was completed all the same.
        QCOMPARE(e.grid().Rows(), 3);
    }

    void unitPriceOfADoctorsFee()
    {
        Entry e;
        writeRow(*e.w, 1, QStringLiteral("MD|1001|REYES ,ANTONIO|1|35000|35000"));
        e.at(1, 4);
        // A doctor's fee opens the unit price after the quantity, so the editor goes to 1,5.
        e.enter(QStringLiteral("2"));
        QCOMPARE(e.where(), QStringLiteral("1,5"));
        e.enter(QStringLiteral("1500.5"));
        // The typed 1500.5 replaces 35000, giving an amount of 2 × 1500.5 = 3001, which the gross
        // box shows as 3,001.00.
        QCOMPARE(e.cells(1, {4, 5, 6}), QStringLiteral("2|1500.5|3001"));
        QCOMPARE(e.where(), QStringLiteral("2,1"));
        QCOMPARE(e.w->txtGross->text(), QStringLiteral("3,001.00"));
    }

    void packageAdjustmentToItsPrice()
    {
        Entry e;
        e.at(1, 1);
        // KA goes straight to the unit price.
        e.enter(QStringLiteral("KA"));
        QCOMPARE(e.where(), QStringLiteral("1,5"));
        // 2500 becomes the amount at quantity 1, and a new row 2 is added.
        e.enter(QStringLiteral("2500"));
        QCOMPARE(e.cells(1, {1, 3, 4, 5, 6}), QStringLiteral("KA|CORVANE PACKAGE ADJUSTMENT|1|2500|2500"));
        QCOMPARE(e.grid().Rows(), 3);
        QCOMPARE(e.where(), QStringLiteral("2,1"));
    }

    void upAndDown_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("allowPriceEdit");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("where");
        const QString a = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
        const QString b = QStringLiteral("HS|HS001|ECG, 12 LEADS|1|350|350");
        // Up and Down keep the column; Up stops at row 1 and Down at the last row.
        QTest::newRow("up") << QStringList{a, b} << 2 << 4 << false << int(Qt::Key_Up) << "1,4";
        QTest::newRow("down") << QStringList{a, b} << 1 << 2 << false << int(Qt::Key_Down) << "2,2";
        QTest::newRow("up on row 1") << QStringList{a, b} << 1 << 2 << false << int(Qt::Key_Up) << "1,2";
        QTest::newRow("down on the last row") << QStringList{a, b} << 2 << 2 << false << int(Qt::Key_Down) << "2,2";
        const QString md1 = QStringLiteral("MD|1001|REYES ,ANTONIO|1|35000|35000");
        const QString md2 = QStringLiteral("MD|1003|MENDOZA ,CARLOS|1|3000|3000");
        // Without price editing, Down does not leave the unit price; with it, the editor moves to
        // 2,5.
        QTest::newRow("unit price, no price editing") << QStringList{md1, md2} << 1 << 5 << false << int(Qt::Key_Down)
                                                      << "1,5";
        QTest::newRow("unit price, price editing") << QStringList{md1, md2} << 1 << 5 << true << int(Qt::Key_Down)
                                                   << "2,5";
        // Down into a row without a department is refused unless the editor is on the department
        // column.
        QTest::newRow("into a row without department") << QStringList{a, "|||||"} << 1 << 2 << false
                                                       << int(Qt::Key_Down) << "1,2";
        QTest::newRow("department column into a row without one")
            << QStringList{a, "|||||"} << 1 << 1 << false << int(Qt::Key_Down) << "2,1";
        // Down into a row without a description works from the item code but not from the
        // quantity.
        QTest::newRow("into a row without description") << QStringList{a, "HS|||||"} << 1 << 4 << false
                                                        << int(Qt::Key_Down) << "1,4";
        QTest::newRow("item code into a row without description")
            << QStringList{a, "HS|||||"} << 1 << 2 << false << int(Qt::Key_Down) << "2,2";
        // Left and Right leave the editor where it was.
        QTest::newRow("left stays") << QStringList{a, b} << 1 << 4 << false << int(Qt::Key_Left) << "1,4";
        QTest::newRow("right stays") << QStringList{a, b} << 1 << 2 << false << int(Qt::Key_Right) << "1,2";
    }
    void upAndDown()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, allowPriceEdit);
        QFETCH(int, key);
        QFETCH(QString, where);
        Entry e;
        e.f.app->AllowPriceEdit = allowPriceEdit;
        for (int r = 0; r < rows.size(); ++r)
            writeRow(*e.w, r + 1, rows[r]);
        e.at(row, col);
        QTest::keyClick(e.w->txtEntry, Qt::Key(key));
        QCOMPARE(e.where(), where);
        QVERIFY(e.w->txtEntry->isVisible());
        // Wherever the editor ends, it shows that cell's text.
        QCOMPARE(e.w->txtEntry->text(), e.grid().TextMatrix(e.grid().Row(), e.grid().Col()));
    }

    void otherRows_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("consigned");
        QTest::addColumn<bool>("equipment");
        const QString kc = QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000");
        const QString ke = QStringLiteral("KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000");
        QTest::newRow("empty grid") << QStringList{"|||||"} << 1 << false << false;
        // Row 3 itself holds neither package, but the KC and KE rows above count, since only the
        // given row is left out.
        QTest::newRow("the row itself does not count") << QStringList{kc, ke} << 3 << true << true;
        QTest::newRow("only the given row") << QStringList{kc} << 1 << false << false;
        // A KC department without an item code is not a consigned package.
        QTest::newRow("consigned department without a code") << QStringList{"KC|||||", "|||||"} << 2 << false << false;
        // KE002 under HS counts as an equipment package while KE009 under KE does not, so in these
        // rows the item code decides, not the department.
        QTest::newRow("equipment package under another department")
            << QStringList{"HS|KE002|TEMPORARY PACEMAKER GENERATOR USE|1|3500|3500", "|||||"} << 2 << false << true;
        QTest::newRow("equipment item that is no package") << QStringList{"KE|KE009|OTHER|1|100|100", "|||||"} << 2
                                                           << false << false;
    }
    void otherRows()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(bool, consigned);
        QFETCH(bool, equipment);
        Entry e;
        for (int r = 0; r < rows.size(); ++r)
            writeRow(*e.w, r + 1, rows[r]);
        QCOMPARE(e.w->HasOtherConsignedPackage(row), consigned);
        QCOMPARE(e.w->HasOtherEquipmentPackage(row), equipment);
    }

    void aFailureIsToldAndTheGridKept()
    {
        Entry e;
        // With the app's CodeSearch reset, looking up HS001 fails. The failure is told in one
        // message, and the window stays open with HS kept in column 1.
        e.f.app->CodeSearch.reset();
        writeRow(*e.w, 1, QStringLiteral("HS|||||"));
        e.at(1, 2);
        e.enter(QStringLiteral("HS001"));
        QCOMPARE(e.f.ui.messages.size(), 1);
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.grid().TextMatrix(1, 1), QStringLiteral("HS"));
        // Entry goes on once the failure is over.
        e.at(1, 1);
        // Entry then continues as usual, with a department moving the editor to the item code.
        e.enter(QStringLiteral("KV"));
        QCOMPARE(e.where(), QStringLiteral("1,2"));
    }

    void aWholeRowFromTheKeyboard()
    {
        Entry e;
        e.at(1, 1);
        // Three Enters fill a whole HS row: unit price 3200 and amount 2 × 3200 = 6400. With price
        // editing off the editor skips the unit price and goes to the new row 2, numbered " 2",
        // and the stat frame is enabled.
        e.enter(QStringLiteral("HS"));
        e.enter(QStringLiteral("HS002"));
        e.enter(QStringLiteral("2"));
        QCOMPARE(e.cells(1, kPricedColumns),
                 QStringLiteral("HS|HS002|2D ECHOCARDIOGRAPHY WITH DOPPLER|2|3200|6400|||3200"));
        QCOMPARE(e.where(), QStringLiteral("2,1"));
        QCOMPARE(e.grid().TextMatrix(2, 0), QStringLiteral(" 2"));
        QCOMPARE(e.w->txtGross->text(), QStringLiteral("6,400.00"));
        QVERIFY(e.w->fraStat->isEnabled());
    }
};

// QTEST_MAIN supplies main and runs each private slot in turn, feeding each _data slot's rows to
// its namesake.
QTEST_MAIN(TestItemEntry)
#include "tst_item_entry.moc"
