// The charging window's two item panels: opening them for a package row, keying items into
// their grids (department, item, quantity), Delete and OK, the save's refusals while a panel is
// empty, the stock movements a save posts from them, and the rows of a deleted package.

#include "charging/ChargingTestSupport.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using charging_testing::writeRow;

namespace {

// The charging window of an admission, with the components start-up gives the program, and
// one of its panels opened from a package row.
struct Panels {
    explicit Panels(const QString &idNum = QStringLiteral("2026-001202"))
    {
        // Loads the start-up components into the fixture first, then opens the charge window for
        // code 000102 and this admission number; every test in this file uses the default number.
        charging_testing::loadEntryComponents(f);
        w = charging_testing::openCharge(f, QStringLiteral("000102"), idNum);
        // The room typed here is what the save later posts as RoomID on each stock movement, W101
        // in savePostsThePanelsOnce.
        w->txtRoom->setText(QStringLiteral("W101"));
        // Drops any messages recorded while the window opened, so a test that expects no message,
        // or reads the last one, sees only what its own keys caused.
        f.ui.clear();
        // A code typed with letters opens the location's list: the typed code is picked there.
        f.ui.onDialog(QStringLiteral("frmListDrugs"), [this](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->clear();
            // When the typed code is not among the listed codes, the list is closed without a
            // choice, so the panel keeps only what was typed before.
            if (!static_cast<Dernival::frmCodeSearchList &>(d).pickCode(typed))
                d.reject();
        });
    }
    // Opens the consigned panel from a consigned package row, or the included-items panel from
    // an equipment row.
    void open(bool consigned)
    {
        // Set before the row is written and loaded, because grid() and editor() follow this flag
        // and the tests reach the panel only through them.
        this->consigned = consigned;
        if (consigned)
            writeRow(*w, 1, QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000"));
        else
            writeRow(*w, 1, QStringLiteral("KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000"));
        // The panel is loaded from the selected row of the entry grid: openingLaysTheGridOutOnce
        // selects row 2 instead and gets that row's description in the title.
        w->mshflexEntry->setRowCol(1, 1);
        if (consigned)
            w->LoadConsignedItems();
        else
            w->LoadEquipmentItems();
    }
    // Both accessors switch with the last open() call, so open(false) after open(true) turns every
    // later at(), enter() and cells() to the included-items panel.
    ui::EntryGrid &grid() { return consigned ? *w->mshConsignedItems : *w->mshEquipment; }
    QLineEdit &editor() { return consigned ? *w->txtConsigned : *w->txtEquipment; }
    // Passes through column 0 of the row before going to col, so the grid always sees a change to
    // col, even when it already stood on that cell.
    void at(int row, int col)
    {
        grid().setRowCol(row, 0);
        grid().setRowCol(row, col);
    }
    void enter(const QString &text)
    {
        // Stored before the Return key so the frmListDrugs handler set up in the constructor picks
        // this same code if the keyed text opens the list.
        typed = text;
        editor().setText(text);
        // Return commits the editor; an accepted entry moves it on, as the item test shows: column
        // 1 to 2 after a department, 2 to 4 after an item.
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    // Types a whole row: department, item, quantity.
    void type(int row, const QString &department, const QString &item, const QString &quantity)
    {
        at(row, 1);
        enter(department);
        enter(item);
        enter(quantity);
    }
    // Joins columns 1 to last with '|', so a row holding only a department reads "NM|||||||" and a
    // fully empty row "|||||||", seven separators for eight cells.
    QString cells(int row, int last = 8)
    {
        QStringList out;
        for (int c = 1; c <= last; ++c)
            out << grid().TextMatrix(row, c);
        return out.join(QLatin1Char('|'));
    }
    // An empty QString when nothing was recorded, which is what the data rows with "" as their
    // expected message compare against.
    QString lastMessage() { return f.ui.messages.isEmpty() ? QString() : f.ui.last().text; }

    // Declared before w, so the window is destroyed before the fixture it was opened with.
    Fixture f;
    std::unique_ptr<charging::frmCharge> w;
    // Starts true, so grid() and editor() point at the consigned panel until open() is called.
    bool consigned = true;
    // The code last passed to enter(), read by the frmListDrugs handler.
    QString typed;
};

} // namespace

// Each slot builds its own Panels, so no grid rows, answers or messages carry from one test or
// data row to the next.
class tst_charge_panels : public QObject {
    Q_OBJECT
private slots:
    void openingLaysTheGridOutOnce_data()
    {
        QTest::addColumn<bool>("consigned");
        QTest::addColumn<QString>("title");
        // The expected title is the package description from the entry row followed by the panel's
        // own suffix.
        QTest::newRow("consigned") << true << "CONSIGNED DRUG-ELUTING STENT PACKAGE - CONSIGNED ITEMS";
        QTest::newRow("included") << false << "IABP CONSOLE USE PACKAGE - INCLUDED ITEMS";
    }
    void openingLaysTheGridOutOnce()
    {
        QFETCH(bool, consigned);
        QFETCH(QString, title);
        Panels p;
        // Column count 2 before opening against 9 after shows the layout is applied by the first
        // load.
        QCOMPARE(p.grid().Cols(), 2); // its design layout until first opened
        p.open(consigned);
        QFrame *box = consigned ? p.w->pctConsigned : p.w->pctEquipment;
        QVERIFY(box->isVisible());
        QCOMPARE((consigned ? p.w->lblConsignedPackage : p.w->lblEquipment)->text(), title);
        QCOMPARE(p.grid().Cols(), 9);
        // One header row plus one empty data row, numbered with a leading space; deleteRenumbers
        // shows that renumbering writes the numbers without it.
        QCOMPARE(p.grid().Rows(), 2);
        QCOMPARE(p.grid().TextMatrix(1, 0), QStringLiteral(" 1"));
        QVERIFY(p.editor().isVisible());
        QCOMPARE(p.grid().Col(), 1);

        // OK hides it and keeps the rows; opened again from another row, the same rows under
        // the new title.
        p.type(1, consigned ? "KM" : "NM", consigned ? "MED003" : "MED004", "2");
        (consigned ? p.w->cmdCloseConsigned : p.w->cmdOKEquipment)->click();
        QVERIFY(box->isHidden());
        // A second package row of the same kind with another description; loading from it must
        // show the rows already keyed under the new title.
        writeRow(*p.w, 2, consigned ? QStringLiteral("KC|KV012|OTHER TITLE|1|1|1") : QStringLiteral("KE|KE002|OTHER TITLE|1|1|1"));
        p.w->mshflexEntry->setRowCol(2, 1);
        consigned ? p.w->LoadConsignedItems() : p.w->LoadEquipmentItems();
        QCOMPARE((consigned ? p.w->lblConsignedPackage : p.w->lblEquipment)->text(),
                 QStringLiteral("OTHER TITLE") + (consigned ? " - CONSIGNED ITEMS" : " - INCLUDED ITEMS"));
        QCOMPARE(p.grid().TextMatrix(1, 2), consigned ? QStringLiteral("MED003") : QStringLiteral("MED004"));
    }

    // Only the included-items panel is checked here for Escape.
    void escapeHidesTheIncludedItemsPanel()
    {
        Panels p;
        p.open(false);
        QTest::keyClick(&p.editor(), Qt::Key_Escape);
        QVERIFY(p.w->pctEquipment->isHidden());
    }

    void item_data()
    {
        QTest::addColumn<bool>("consigned");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row");
        // Refusal text of the included panel; the consigned panel refuses with consignedOnly
        // instead.
        const QString nhi = QStringLiteral("Sorry, you may only enter NHI items.");
        const QString consignedOnly = QStringLiteral("Sorry, you may only enter consigned items.");
        // Accepted rows: department, item, description, quantity 1, unit price, amount, location
        // (NHIPH, NHICS or KVMED) and a last cell equal to the price.
        QTest::newRow("NHI medicine") << false << "NM" << "MED004" << ""
                                      << "NM|MED004|CLOPIDOGREL 75 MG TABLET|1|45|45|NHIPH|45";
        QTest::newRow("NHI supply") << false << "NS" << "SUP007" << ""
                                    << "NS|SUP007|STERILE GLOVES SIZE 7.5, PAIR|1|45|45|NHICS|45";
        // XR is accepted as a department in column 1, but its item is refused with the same text
        // as a consigned department in the included panel.
        QTest::newRow("x-ray taken, its item refused") << false << "XR" << "123" << nhi << "XR|||||||";
        QTest::newRow("consigned department in the included panel") << false << "KM" << "MED003" << nhi << "KM|||||||";
        QTest::newRow("consigned medicine") << true << "KM" << "MED003" << ""
                                            << "KM|MED003|IOHEXOL 350 CONTRAST MEDIUM, 100 ML BOTTLE|1|2450|2450|KVMED|2450";
        QTest::newRow("NHI department in the consigned panel") << true << "NM" << "MED004" << consignedOnly << "NM|||||||";
        // An item code not found gives its own message instead of the panel's refusal.
        QTest::newRow("unknown item") << false << "NM" << "99999" << "Code does not exist." << "NM|||||||";
    }
    void item()
    {
        QFETCH(bool, consigned);
        QFETCH(QString, department);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, row);
        Panels p;
        p.open(consigned);
        p.at(1, 1);
        p.enter(department);
        // The department step is checked apart from the item step: it must raise no message and
        // move the editor to column 2.
        QVERIFY(p.f.ui.messages.isEmpty()); // any listed department is taken in column 1
        QCOMPARE(p.grid().Col(), 2);
        p.enter(typed);
        QCOMPARE(p.lastMessage(), message);
        QCOMPARE(p.cells(1), row);
        // Only an accepted item sends the editor to the quantity; after a refusal the row keeps
        // only its department, as the data show.
        if (message.isEmpty())
            QCOMPARE(p.grid().Col(), 4);
    }

    void nhiDepartmentWithoutLocation()
    {
        Panels p;
        // Clearing the location of the NS department before the panel opens turns the accepted NHI
        // supply of item_data into a refusal with its own text and title.
        p.f.db().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = '' WHERE RevenueID = 'NS'"));
        p.open(false);
        p.at(1, 1);
        p.enter(QStringLiteral("NS"));
        p.enter(QStringLiteral("SUP007"));
        QCOMPARE(p.lastMessage(), QStringLiteral("Sorry, you may only enter supplies and medicines."));
        QCOMPARE(p.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(p.cells(1), QStringLiteral("NS|||||||"));
    }

    void pickListClosedWithoutAChoice()
    {
        Panels p;
        p.open(false);
        p.at(1, 1);
        p.enter(QStringLiteral("NM"));
        bool listed = false;
        p.f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &d) {
            listed = true;
            d.reject();
        });
        // Letters open the list; this handler closes it without a choice, which leaves the row at
        // its department and raises no message.
        p.enter(QStringLiteral("CLOP"));
        QVERIFY(listed);
        QVERIFY(p.f.ui.messages.isEmpty());
        QCOMPARE(p.cells(1), QStringLiteral("NM|||||||"));
    }

    void sameItemTwiceRefused()
    {
        Panels p;
        p.open(false);
        p.type(1, QStringLiteral("NM"), QStringLiteral("MED004"), QStringLiteral("1"));
        // A completed last row adds a new empty row, giving a header and two data rows.
        QCOMPARE(p.grid().Rows(), 3);
        p.at(2, 1);
        p.enter(QStringLiteral("NM"));
        p.enter(QStringLiteral("MED004"));
        QCOMPARE(p.lastMessage(), QStringLiteral("You can't enter the same item."));
        QCOMPARE(p.cells(2), QStringLiteral("NM|||||||"));
        // Each check looks only at its own panel: MED004 was keyed in the included panel, so the
        // consigned check does not find it.
        QVERIFY(p.w->Check_EquipmentCode(QStringLiteral("MED004")));
        QVERIFY(!p.w->Check_ConsignedCode(QStringLiteral("MED004")));
    }

    void department_data()
    {
        QTest::addColumn<QString>("typed");
        // A nonzero value is queued as the answer to the confirmation that changing the department
        // raises.
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row");
        // Quantity 3 at unit price 45 gives the amount 135.
        const QString filled = QStringLiteral("NM|MED004|CLOPIDOGREL 75 MG TABLET|3|45|135|NHIPH|45");
        QTest::newRow("same department asks nothing") << "NM" << 0 << "" << filled;
        QTest::newRow("unknown department restored")
            << "QQ" << 0 << "Department code does not exist! Please refer to the list of department codes." << filled;
        // Moving a filled row to another department asks first, naming the item that would be
        // removed; No keeps the row as it was.
        QTest::newRow("No restores the department") << "NS" << int(ui::Answer::No)
                                                    << "This will remove CLOPIDOGREL 75 MG TABLET.\r\n\r\n"
                                                       "Are you sure you want to continue?"
                                                    << filled;
        // Yes keeps the new department and clears every other cell of the row.
        QTest::newRow("Yes empties the row") << "NS" << int(ui::Answer::Yes)
                                             << "This will remove CLOPIDOGREL 75 MG TABLET.\r\n\r\n"
                                                "Are you sure you want to continue?"
                                             << "NS|||||||";
    }
    void department()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, row);
        Panels p;
        p.open(false);
        p.type(1, QStringLiteral("NM"), QStringLiteral("MED004"), QStringLiteral("3"));
        // Clears the messages raised while typing the row, so lastMessage reflects only the
        // department change.
        p.f.ui.clear();
        p.at(1, 1);
        // Queued before the Return key because the question is asked while that key is handled.
        if (answer)
            p.f.ui.answer(ui::Answer(answer));
        p.enter(typed);
        QCOMPARE(p.lastMessage(), message);
        if (answer)
            QCOMPARE(p.f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(p.cells(1), row);
        // Whatever the answer, the editor stays on the cell for the next key.
        QVERIFY(p.editor().isVisible());
    }

    void quantity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("quantityAndAmount");
        // A refused quantity leaves the row at the quantity 1 and amount 2450 it got when the item
        // was accepted.
        QTest::newRow("zero") << "0" << "Quantity should be greater than zero(0)!" << "1|2450";
        QTest::newRow("a point") << "." << "Quantity should be greater than zero(0)!" << "1|2450";
        // A fraction is accepted: amount 2.5 × 2450 = 6125.
        QTest::newRow("a fraction") << "2.5" << "" << "2.5|6125";
    }
    void quantity()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, quantityAndAmount);
        Panels p;
        p.open(true);
        p.at(1, 1);
        p.enter(QStringLiteral("KM"));
        p.enter(QStringLiteral("MED003"));
        p.enter(typed);
        QCOMPARE(p.lastMessage(), message);
        QCOMPARE(p.grid().TextMatrix(1, 4) + "|" + p.grid().TextMatrix(1, 6), quantityAndAmount);
        if (message.isEmpty()) {
            // The complete last row gets a row below, and the editor goes to its department.
            QCOMPARE(p.grid().Rows(), 3);
            QCOMPARE(p.grid().TextMatrix(2, 0), QStringLiteral(" 2"));
            QCOMPARE(QStringLiteral("%1,%2").arg(p.grid().Row()).arg(p.grid().Col()), QStringLiteral("2,1"));
        }
    }

    // Column 5 is the unit price; the typed 1 is dropped and 2450 stays.
    void unitPriceTypedIsNotKept()
    {
        // From a consigned package row the unit price is open to the editor, but nothing typed
        // there is stored and the editor stays.
        Panels p;
        p.open(true);
        p.type(1, QStringLiteral("KM"), QStringLiteral("MED003"), QStringLiteral("1"));
        p.at(1, 5);
        QVERIFY(p.editor().isVisible());
        p.enter(QStringLiteral("1"));
        QCOMPARE(p.grid().TextMatrix(1, 5), QStringLiteral("2450"));
        QCOMPARE(p.grid().Col(), 5);
    }

    void upAndDown_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("where");
        // Row 2 has a department but no item, so Down from the quantity of row 1 keeps the cursor
        // on 1,4.
        QTest::newRow("down from the quantity into a row without item") << 4 << int(Qt::Key_Down) << "1,4";
        // From the item column the same move is allowed and lands on row 2, column 2.
        QTest::newRow("down from the item code is allowed") << 2 << int(Qt::Key_Down) << "2,2";
        QTest::newRow("up from row 1 stays") << 2 << int(Qt::Key_Up) << "1,2";
    }
    void upAndDown()
    {
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, where);
        Panels p;
        p.open(false);
        p.type(1, QStringLiteral("NM"), QStringLiteral("MED004"), QStringLiteral("1"));
        p.at(2, 1);
        // Leaves row 2 with a department and no item, the case the Down moves are checked against.
        p.enter(QStringLiteral("NS")); // a department, no item yet
        p.at(1, col);
        QTest::keyClick(&p.editor(), Qt::Key(key));
        QCOMPARE(QStringLiteral("%1,%2").arg(p.grid().Row()).arg(p.grid().Col()), where);
    }

    void deleteRenumbers()
    {
        Panels p;
        p.open(false);
        p.type(1, QStringLiteral("NM"), QStringLiteral("MED004"), QStringLiteral("1"));
        p.type(2, QStringLiteral("NS"), QStringLiteral("SUP007"), QStringLiteral("1"));
        // Two completed rows plus the empty row each completion adds, under the header.
        QCOMPARE(p.grid().Rows(), 4);
        p.at(1, 1);
        // Deleting row 1 moves SUP007 up, renumbers the rows and hides the editor.
        p.w->cmdDeleteEquipment->click();
        QCOMPARE(p.grid().Rows(), 3);
        QCOMPARE(p.grid().TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(p.grid().TextMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(p.grid().TextMatrix(1, 2), QStringLiteral("SUP007"));
        QVERIFY(p.editor().isHidden());
        // The only data row left is emptied, not removed.
        p.at(2, 1);
        p.w->cmdDeleteEquipment->click();
        p.at(1, 1);
        p.w->cmdDeleteEquipment->click();
        // After both deletions only the header and one emptied data row remain, numbered "1".
        QCOMPARE(p.grid().Rows(), 2);
        QCOMPARE(p.cells(1), QStringLiteral("|||||||"));
        QCOMPARE(p.grid().TextMatrix(1, 0), QStringLiteral("1"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("consignedItem");
        QTest::addColumn<QString>("message");
        const QString kc = QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000");
        const QString ke = QStringLiteral("KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000");
        // The repeated equipment package is refused before either panel is checked.
        QTest::newRow("duplicates first") << QStringList{kc, ke, ke} << "" << "Please double-check list for duplicate items.";
        // Next the save asks for consigned items, since the consigned panel was never filled.
        QTest::newRow("consigned panel never opened") << QStringList{kc, ke} << "" << "Please enter consigned items used.";
        // With a consigned item keyed, the refusal moves on to the empty included-items panel.
        QTest::newRow("then the included items") << QStringList{kc, ke} << "MED003"
                                                 << "Please enter items included in equipment usage.";
    }
    void saveRefusals()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, consignedItem);
        QFETCH(QString, message);
        Panels p;
        for (int r = 0; r < rows.size(); ++r)
            writeRow(*p.w, r + 1, rows[r]);
        // Closes the package rows with an empty entry row.
        writeRow(*p.w, rows.size() + 1, QStringLiteral("|||||"));
        if (!consignedItem.isEmpty()) {
            p.w->mshflexEntry->setRowCol(1, 1);
            p.open(true);
            writeRow(*p.w, 1, rows[0]);
            // Fills the consigned panel from the KC package row so that only the included panel is
            // still empty.
            p.type(1, QStringLiteral("KM"), consignedItem, QStringLiteral("1"));
        }
        p.f.ui.clear();
        // Command1[0] is the save in every test of this file.
        p.w->Command1[0]->click();
        QCOMPARE(p.lastMessage(), message);
    }

    void savePostsThePanelsOnce()
    {
        Panels p;
        charging_testing::prepareSave(p.f);
        p.open(true);
        // Consigned panel: MED003 at 2.5 and SUP004 at 1.
        p.type(1, QStringLiteral("KM"), QStringLiteral("MED003"), QStringLiteral("2.5"));
        p.type(2, QStringLiteral("KS"), QStringLiteral("SUP004"), QStringLiteral("1"));
        // A row without a quantity is not posted.
        p.at(3, 1);
        p.enter(QStringLiteral("KS"));
        p.enter(QStringLiteral("SUP008"));
        // Clears the quantity in the grid directly, passing by the editor's checks, so the save
        // meets a row with an item but no quantity.
        p.grid().setTextMatrix(3, 4, QString());
        // Opens the included panel from a KE row written to row 1; the next writes put KC back on
        // row 1, KE on row 2 and close the list with an empty row.
        p.open(false);
        writeRow(*p.w, 2, QStringLiteral("KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000"));
        writeRow(*p.w, 1, QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000"));
        writeRow(*p.w, 3, QStringLiteral("|||||"));
        p.type(1, QStringLiteral("NM"), QStringLiteral("MED004"), QStringLiteral("4"));
        p.f.ui.clear();
        // Yes is queued for the confirmation asked during the save.
        p.f.ui.answer(ui::Answer::Yes);
        p.w->Command1[0]->click();
        // The charge slip number is set by a successful save and is the RefNum under which its
        // stock movements are queried.
        const QString reference = p.w->ChargeSlipNo;
        QVERIFY(!reference.isEmpty());

        // Ordered by SequenceNumber so the comparison also checks posting order: the consigned
        // rows as keyed, then the included row.
        db::RowSet rs = p.f.db().query(
            QStringLiteral("SELECT ItemID, Quantity, Amount, LocationID, InventoryType, IFNULL(HospNum, ''), "
                           "IFNULL(IDNum, ''), UserID, RoomID FROM INVENTORY..tbInvStockcard WHERE RefNum = ? "
                           "ORDER BY SequenceNumber"),
            {reference});
        QStringList moved;
        while (rs.next()) {
            QStringList v;
            for (int i = 0; i < 9; ++i)
                v << rs.value(i).toString();
            moved << v.join(QLatin1Char('|'));
        }
        const QString user = p.f.app->ValidatedUserID;
        // Each item appears once with its quantity, amount 0, its panel location, PH or CS as
        // inventory type, no hospital or admission number, the user and the room; SUP008, which
        // has no quantity, is absent.
        QCOMPARE(moved, (QStringList{QStringLiteral("MED003|2.5|0|KVMED|PH|||%1|W101").arg(user),
                                     QStringLiteral("SUP004|1|0|KVSUP|CS|||%1|W101").arg(user),
                                     QStringLiteral("MED004|4|0|NHIPH|PH|||%1|W101").arg(user)}));
        // Both panels start again from one empty row.
        for (ui::EntryGrid *g : {p.w->mshConsignedItems, p.w->mshEquipment}) {
            QCOMPARE(g->Rows(), 2);
            QCOMPARE(g->TextMatrix(1, 2), QString());
        }
    }

    void failedSaveKeepsThePanelRows()
    {
        Panels p;
        charging_testing::prepareSave(p.f);
        p.open(true);
        p.type(1, QStringLiteral("KM"), QStringLiteral("MED003"), QStringLiteral("1"));
        // The row after the package fails to post: the whole save rolls back.
        writeRow(*p.w, 2, QStringLiteral("PH|MED004|CLOPIDOGREL 75 MG TABLET|1|45|45|PH01"));
        writeRow(*p.w, 3, QStringLiteral("|||||"));
        // Dropping this table makes the save fail after the package row; the stock card count must
        // not change, so nothing the panel rows posted is kept.
        p.f.db().execute(QStringLiteral("DROP TABLE STATION..tbKVChargePrint"));
        const QString movements = QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard");
        const int before = p.f.db().scalar(movements).toInt();
        p.f.ui.clear();
        p.f.ui.answer(ui::Answer::Yes);
        p.w->Command1[0]->click();
        // No slip number after the failure, and the consigned row is still in the panel for
        // another try.
        QVERIFY(p.w->ChargeSlipNo.isEmpty());
        QCOMPARE(p.f.db().scalar(movements).toInt(), before);
        QCOMPARE(p.grid().TextMatrix(1, 2), QStringLiteral("MED003"));
    }

    void deletedPackageTakesItsPanelRows_data()
    {
        QTest::addColumn<bool>("consigned");
        QTest::addColumn<bool>("byF3");
        QTest::newRow("consigned, Delete") << true << false;
        QTest::newRow("consigned, F3") << true << true;
        QTest::newRow("equipment, Delete") << false << false;
        QTest::newRow("equipment, F3") << false << true;
    }
    void deletedPackageTakesItsPanelRows()
    {
        QFETCH(bool, consigned);
        QFETCH(bool, byF3);
        Panels p;
        p.open(consigned);
        p.type(1, consigned ? "KM" : "NM", consigned ? "MED003" : "MED004", "1");
        // A second package row below, which takes row 1's place when the Delete button removes row
        // 1.
        writeRow(*p.w, 2, QStringLiteral("KV|KV002|CORONARY ANGIOGRAPHY|1|28000|28000"));
        p.w->mshflexEntry->setRowCol(1, 1);
        if (byF3) {
            // F3, sent from the panel's editor, clears entry row 1 in place instead of removing
            // it.
            QTest::keyClick(&p.editor(), Qt::Key_F3);
        } else {
            p.f.ui.answer(ui::Answer::Yes);
            // Command1[4] deletes the selected entry row after a Yes; KV then moves up to row 1.
            p.w->Command1[4]->click();
        }
        QCOMPARE(p.w->mshflexEntry->TextMatrix(1, 1), byF3 ? QString() : QStringLiteral("KV"));
        QCOMPARE(p.grid().TextMatrix(1, 2), QString());
        // With the package gone, its panel rows are cleared too and the panel no longer counts as
        // missing items.
        QVERIFY(consigned ? !p.w->ConsignedItemsMissing() : !p.w->EquipmentItemsMissing());
    }
};

QTEST_MAIN(tst_charge_panels)
#include "tst_charge_panels.moc"
