// The drug component and the plain drug list: finding a stock item at a location, posting one
// stock-card row through the connection handed in (so the caller's transaction covers it), and
// the modal pick list that leaves its pick in the entry box; the stock on hand at a location or
// everywhere, the generic names, and the pharmacy's and the generic names' pick lists.

#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;

namespace {

// Bundles a Fixture with a clsDrug built on that fixture's component environment. f is declared
// first, so it is constructed before drug. The constructor then passes the fixture's connection to
// InitConnect, so every test starts with the drug already connected.
struct DrugFixture {
    Fixture f;
    Farvique::clsDrug drug{f.app->componentEnv()};
    DrugFixture() { drug.InitConnect(f.db()); }
};

// Counts the stock-card rows that carry one reference number, passed as a bound parameter. Tests
// use it to see how many rows AppendStockCard posted and whether a rollback removed them.
int stockCardRows(Fixture &f, const QString &ref)
{
    return f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"), {ref}).toInt();
}

} // namespace

class TestDrug : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an item code and a location with the expected outcome. The padded code shows
    // that SearchDrug trims its input. MED002 at KVMED is an existing item that location does not
    // carry, and it must fail just like an unknown code.
    void searchDrug_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("priceIn");
        QTest::addColumn<double>("priceOut");
        QTest::newRow("carried by the location") << "MED001" << "PH01" << true << "HEPARIN" << 350.0 << 320.0;
        QTest::newRow("code trimmed") << " SUP001 " << "CS01" << true << "INTRODUCER SHEATH" << 1850.0 << 1850.0;
        QTest::newRow("not carried there") << "MED002" << "KVMED" << false << "" << 0.0 << 0.0;
        QTest::newRow("unknown item") << "ZZZ999" << "PH01" << false << "" << 0.0 << 0.0;
    }
    void searchDrug()
    {
        QFETCH(QString, code);
        QFETCH(QString, location);
        QFETCH(bool, found);
        QFETCH(QString, name);
        QFETCH(double, priceIn);
        QFETCH(double, priceOut);
        DrugFixture d;
        // The return value alone decides the case. On a miss the members are left unchecked,
        // because nothing is promised about them.
        QCOMPARE(d.drug.Drug.SearchDrug(code, location), found);
        if (!found)
            return;
        // The stored code is compared with the trimmed input, so " SUP001 " must come back as
        // "SUP001".
        QCOMPARE(d.drug.Drug.DrugCode, code.trimmed());
        QCOMPARE(d.drug.Drug.DrugName, name);
        // Status false stands for an active item; the next test covers an inactive one.
        QVERIFY(!d.drug.Drug.Status);
        QCOMPARE(d.drug.Drug.Invent.SellingPriceIn, priceIn);
        QCOMPARE(d.drug.Drug.Invent.SellingPriceOut, priceOut);
    }

    void inactiveItemIsFoundWithItsStatus()
    {
        DrugFixture d;
        // MED004 is marked inactive straight in the master table before the search. SearchDrug
        // must still return true, and only the Status flag turns true.
        d.f.db().execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Status = 'I' WHERE ItemID = 'MED004'"));
        QString location = QStringLiteral("PH01");
        QVERIFY(d.drug.Drug.SearchDrug(QStringLiteral("MED004"), location));
        QVERIFY(d.drug.Drug.Status);
    }

    void stockOnHand_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("location"); // "*": the search without a location
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<double>("stock");
        QTest::newRow("at the pharmacy") << "MED001" << "PH01" << true << false << 240.0;
        QTest::newRow("at the consigned cabinet") << "MED001" << "KVMED" << true << false << 20.0;
        // The location-less total is the sum of the two rows above: 240 at PH01 plus 20 at KVMED
        // gives 260.
        QTest::newRow("anywhere: every location together") << "MED001" << "*" << true << false << 260.0;
        // An inactive item is still found by the search without a location, with Status set and
        // its stock of 2 reported.
        QTest::newRow("anywhere, an inactive item") << "SUP008" << "*" << true << true << 2.0;
        QTest::newRow("anywhere, stocked at one location") << "MED002" << "*" << true << false << 85.0;
        QTest::newRow("anywhere, unknown") << "ZZZ999" << "*" << false << false << 0.0;
    }
    void stockOnHand()
    {
        QFETCH(QString, code);
        QFETCH(QString, location);
        QFETCH(bool, found);
        QFETCH(bool, inactive);
        QFETCH(double, stock);
        DrugFixture d;
        // "*" picks the one-argument SearchDrug overload; any other value is passed through as the
        // location.
        const bool anywhere = location == QLatin1String("*");
        QCOMPARE(anywhere ? d.drug.Drug.SearchDrug(code) : d.drug.Drug.SearchDrug(code, location), found);
        if (!found)
            return;
        QCOMPARE(d.drug.Drug.Status, inactive);
        QCOMPARE(d.drug.Drug.Invent.StockOnHand, stock);
    }

    void genericSearch()
    {
        DrugFixture d;
        // An item code is not a generic code, so searching the generic by MED001 finds nothing.
        QVERIFY(!d.drug.Drug.Generic.Search(QStringLiteral("MED001")));
        // The generic code is typed with blanks and still found, so the search trims it.
        QVERIFY(d.drug.Drug.Generic.Search(QStringLiteral(" 1001 ")));
        QCOMPARE(d.drug.Drug.Generic.GenericName, QStringLiteral("HEPARIN SODIUM"));
        QCOMPARE(d.drug.Drug.Generic.ClassificationName, QStringLiteral("ANTICOAGULANT"));
        // The drug's members describe the generic: its items' stock and their lowest prices.
        QCOMPARE(d.drug.Drug.DrugName, QStringLiteral("HEPARIN SODIUM"));
        QVERIFY(!d.drug.Drug.Status);
        // These are the same figures that stockOnHand expects for MED001 everywhere (260) and that
        // searchDrug expects for its pharmacy prices (350 and 320).
        QCOMPARE(d.drug.Drug.Invent.StockOnHand, 260.0);
        QCOMPARE(d.drug.Drug.Invent.SellingPriceIn, 350.0);
        QCOMPARE(d.drug.Drug.Invent.SellingPriceOut, 320.0);
    }

    void appendStockCardWritesOneRow()
    {
        DrugFixture d;
        // A reference number used only by this test, so the counts and the sum below see only the
        // rows posted here.
        const QString ref = QStringLiteral("C5000\u00C3");
        // The call takes its values by position, and the query below checks which column each one
        // lands in. Each {} passes a default-constructed value.
        QVERIFY(d.drug.Drug.AppendStockCard("000101", "2026-001201", "MED001", "12/14/2026 02:05:09 PM", ref, 2.0, 0,
                                            700.0, "ADMIN", "", "1001", "KVMED", "", "P301", 1, "PH", "PH", {}, {},
                                            {}, {}, "I", {}, {}, {}, 0));
        db::RowSet rs = d.f.db().query(
            QStringLiteral("SELECT HospNum, IDNum, ItemID, TransDate, Quantity, Amount, UserID, RequestDocID, LocationID, "
                           "RoomID, InventoryType, DrCr, PatientType, PackageID, SequenceNumber "
                           "FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"),
            {ref});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("IDNum"), QStringLiteral("2026-001201"));
        QCOMPARE(rs.text("ItemID"), QStringLiteral("MED001"));
        // The 12-hour time text is stored in 24-hour form: 02:05:09 PM becomes 14:05:09.
        QCOMPARE(rs.text("TransDate"), QStringLiteral("2026-12-14 14:05:09"));
        QCOMPARE(rs.value("Quantity").toDouble(), 2.0);
        QCOMPARE(rs.value("Amount").toDouble(), 700.0);
        QCOMPARE(rs.text("RequestDocID"), QStringLiteral("1001"));
        QCOMPARE(rs.text("LocationID"), QStringLiteral("KVMED"));
        QCOMPARE(rs.text("InventoryType"), QStringLiteral("PH"));
        // DrCr, left as {} in position 19, is stored as NULL rather than as empty text.
        QVERIFY(rs.isNull("DrCr"));
        QCOMPARE(rs.text("PatientType"), QStringLiteral("I"));
        QCOMPARE(rs.text("PackageID"), QString());
        // Only a positive sequence number is required, not a fixed value.
        QVERIFY(rs.value("SequenceNumber").toInt() > 0);
        // Exactly one row was posted for the reference.
        QVERIFY(!rs.next());

        // A return: negative quantity and amount, "D" in position 19.
        d.drug.Drug.AppendStockCard("000101", "2026-001201", "MED001", "12/14/2026 03:00:00 PM", ref, -2.0, 0, -700.0,
                                    "SUP01", "", "", "KVMED", "", "P301", 1, "PH", "PH", {}, "D", {}, {}, "I", {}, {},
                                    {}, 0);
        // The return nets the issue out: 2 plus -2 gives a quantity sum of 0 across the two rows.
        QCOMPARE(stockCardRows(d.f, ref), 2);
        QCOMPARE(d.f.db().scalar(QStringLiteral("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"),
                                 {ref}).toDouble(), 0.0);
    }

    void appendStockCardIsRolledBackWithTheCaller()
    {
        DrugFixture d;
        const QString ref = QStringLiteral("C5001\u00C3");
        {
            // The transaction runs on the same connection the drug was given. The row is visible
            // inside this scope. When tx is destroyed without a commit the row is gone, so
            // AppendStockCard writes within the caller's transaction rather than committing on its
            // own.
            db::Transaction tx(d.f.db());
            d.drug.Drug.AppendStockCard("000101", "2026-001201", "SUP001", "12/14/2026 10:00:00 AM", ref, 1.0, 0, 1850.0,
                                        "ADMIN", "", "", "KVSUP", "", "P301", 1, "CS", "CS", {}, {}, {}, {}, "I", {}, {},
                                        {}, 0);
            QCOMPARE(stockCardRows(d.f, ref), 1);
        }
        QCOMPARE(stockCardRows(d.f, ref), 0);
    }

    void showList_data()
    {
        // The columns are the text typed into the box, the code to pick (empty means close without
        // a pick), the box text expected afterwards, and the search text the dialog is expected to
        // open with.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("searchShown");
        QTest::newRow("a pick") << "hep" << "MED001" << "MED001" << "hep";
        // Closing without a pick empties the box: "NITRO" was typed, yet the box ends up blank.
        QTest::newRow("closed without a pick") << "NITRO" << "" << "" << "NITRO";
    }
    void showList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, boxAfter);
        QFETCH(QString, searchShown);
        Fixture f;
        Galmoret::clsListDrugs list(f.app->componentEnv());
        list.InitConnection(f.db());
        QString seen;
        int rowsShown = -1;
        // When the list dialog opens, the handler first records the search text it arrived with.
        // It then clears that text so the grid lists every item, counts the rows, and finally
        // picks the code or rejects the dialog.
        f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &dialog) {
            seen = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text();
            dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->clear();
            rowsShown = dialog.findChild<QTableWidget *>(QStringLiteral("grdList"))->rowCount();
            auto *picker = static_cast<Dernival::frmCodeSearchList *>(&dialog);
            // The dialog is rejected both when no pick is asked and when pickCode returns false,
            // so a code missing from the grid behaves like a plain close.
            if (pick.isEmpty() || !picker->pickCode(pick))
                dialog.reject();
        });
        QLineEdit box;
        box.setText(typed);
        QString location = QStringLiteral("PH01");
        // ShowList returns only after the handler has closed the dialog, so the box and the
        // captured values are final by the checks below.
        list.ShowList(&box, false, location);
        QCOMPARE(box.text(), boxAfter);
        // The typed text is carried into the dialog's search box unchanged.
        QCOMPARE(seen, searchShown);
        QCOMPARE(rowsShown, 7); // the pharmacy's seven items, once the search is cleared
    }

    void otherLists_data()
    {
        // Each row names which of the three lists to open, the code to pick and the row count
        // expected after the search is cleared.
        QTest::addColumn<QString>("list"); // "text": by a search text at a location; "pharmacy"; "generic"
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("rows");      // the rows the list offers once its search is cleared
        QTest::newRow("search text at central supply") << "text" << "SUP003" << 7;
        QTest::newRow("search text, closed") << "text" << "" << 7;
        QTest::newRow("the pharmacy's items") << "pharmacy" << "MED004" << 7;
        QTest::newRow("the generic names") << "generic" << "1003" << 4;
        QTest::newRow("the generic names, closed") << "generic" << "" << 4;
    }
    void otherLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, pick);
        QFETCH(int, rows);
        Fixture f;
        int rowsShown = -1;
        f.ui.onDialog(QStringLiteral("frmListDrugs"), [&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->clear();
            rowsShown = dialog.findChild<QTableWidget *>(QStringLiteral("grdList"))->rowCount();
            if (pick.isEmpty() || !static_cast<Dernival::frmCodeSearchList *>(&dialog)->pickCode(pick))
                dialog.reject();
        });
        QLineEdit box;
        box.setText(QStringLiteral("X"));
        QString picked;
        if (list == QLatin1String("generic")) {
            Halvesto::clsListGeneric generic(f.app->componentEnv());
            generic.InitConnection(f.db());
            picked = generic.ShowList(&box, false);
        } else {
            Galmoret::clsListDrugs plain(f.app->componentEnv());
            plain.InitConnection(f.db());
            // The text form takes a search text and a location instead of a box, so the box keeps
            // "X" and is not checked afterwards.
            picked = list == QLatin1String("text") ? plain.ShowList(QStringLiteral("GUIDE"), false, QStringLiteral("CS01"))
                                                   : plain.ShowList(&box, false);
        }
        // ShowList returns the picked code, or an empty string when the dialog is closed without a
        // pick.
        QCOMPARE(picked, pick);
        QCOMPARE(rowsShown, rows);
        // Both box-based lists also write their pick into the box, including the empty result of a
        // close.
        if (list != QLatin1String("text"))
            QCOMPARE(box.text(), pick);
    }
};

QTEST_MAIN(TestDrug)
#include "tst_drug.moc"
