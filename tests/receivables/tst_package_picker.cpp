// The admission package picker and its specimen prompt: the package list, a package's items with
// their ticks, stock test and specimens, Accept into the caller's entry grid with its refusals,
// and the two windows' View Packages.

#include "app/InstallWindows.h"
#include "charging/ChargingHooks.h"
#include "charging/TickMarks.h"
#include "charging/frmCharge.h"
#include "receivables/PackagePicker.h"
#include "receivables/frmListPackage.h"
#include "receivables/frmRecievable.h"
#include "receivables/SamplePrompt.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using receivables::frmListPackage;
using receivables::frmSpecimenEntry;

namespace {

// Clicks the package of the code in the picker's list.
void choose(frmListPackage &p, const QString &code)
{
    ui::FlexGrid &g = *p.mshflexPackage;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == code) {
            g.setRowCol(r, 1);
            p.mshflexPackage_Click();
            return;
        }
    QFAIL("no such package");
}

int itemRow(frmListPackage &p, const QString &code)
{
    for (int r = 1; r < p.mshflexPackageItems->Rows(); ++r)
        if (p.mshflexPackageItems->TextMatrix(r, 2) == code)
            return r;
    return -1;
}

void clickItem(frmListPackage &p, const QString &code)
{
    p.mshflexPackageItems->setRowCol(itemRow(p, code), 3);
    p.mshflexPackageItems_Click();
}

QStringList column(const ui::FlexGrid &g, int col)
{
    QStringList values;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        values << g.TextMatrix(r, col);
    return values;
}

// A picker over a receivable window's grids, as View Packages gives them.
struct Picker {
    Picker()
    {
        window = std::make_unique<receivables::frmRecievable>(*f.app);
        picker = std::make_unique<frmListPackage>(*f.app);
        picker->SourceGrid = window->mshflexEntry;
        picker->PackageGrid = window->mshflexPackageItems;
        f.ui.clear();
    }
    ui::EntryGrid &source() { return *window->mshflexEntry; }
    Fixture f;
    std::unique_ptr<receivables::frmRecievable> window;
    std::unique_ptr<frmListPackage> picker;
};

} // namespace

class TestPackagePicker : public QObject {
    Q_OBJECT
private slots:
    // One specimen is taken without the list, none leaves the choice empty, a row without its
    // specimen ID gives "47" and "NONE", several fill the list sorted by name with no choice yet.
    void specimens_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<bool>("more");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << "L001" << false << "" << "" << QStringList();
        QTest::newRow("one") << "L002" << false << "2" << "CITRATED BLOOD" << QStringList();
        QTest::newRow("without its ID") << "L010" << false << "47" << "NONE" << QStringList();
        QTest::newRow("three") << "L009" << true << "" << "" << QStringList{"SPUTUM", "URINE", "WHOLE BLOOD (EDTA)"};
    }
    void specimens()
    {
        QFETCH(QString, exam);
        QFETCH(bool, more);
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        Fixture f;
        f.app->PackageSpecimenID = QStringLiteral("OLD");
        frmSpecimenEntry d(*f.app);
        d.setItemID(exam);
        d.LoadData();
        QCOMPARE(d.Morethan1(), more);
        QCOMPARE(f.app->PackageSpecimenID, chosen);
        QCOMPARE(d.txtSpecimen->text(), text);
        QCOMPARE(!d.grdSpecimen->isHidden(), more);
        QCOMPARE(d.txtSpecimen->isReadOnly(), exam == "L002" || exam == "L010");
        if (more)
            QCOMPARE(column(*d.grdSpecimen, 1), listed);
        QCOMPARE(d.SpecimenID(), QString());
    }

    // A double click picks; emptying the box brings the list back on its first row, "..." only
    // while the box is empty.
    void pickAndListAgain()
    {
        Fixture f;
        frmSpecimenEntry d(*f.app);
        d.setItemID(QStringLiteral("L009"));
        d.LoadData();
        d.grdSpecimen->setRow(1);
        d.grdSpecimen_DblClick();
        QCOMPARE(f.app->PackageSpecimenID, QString("4"));
        QCOMPARE(d.txtSpecimen->text(), QString("URINE"));
        QVERIFY(d.grdSpecimen->isHidden());
        d.cmdSearch->click();
        QVERIFY(d.grdSpecimen->isHidden());
        d.txtSpecimen->clear();
        QVERIFY(!d.grdSpecimen->isHidden());
        QCOMPARE(d.grdSpecimen->Row(), 0);
        QCOMPARE(d.SpecimenID(), QString());
    }

    // The department's active packages by code, with their gross amounts; the list is enabled and
    // Accept waits for a package.
    void listsThePackages()
    {
        Picker p;
        QCOMPARE(column(*p.picker->mshflexPackage, 1),
                 (QStringList{"ACP1", "ACP2", "PKG-CA01", "PKG-EP01", "PKG-PT01"}));
        QCOMPARE(p.picker->mshflexPackage->TextMatrix(1, 2), QString("CARDIAC CATHETERIZATION PACKAGE"));
        QCOMPARE(p.picker->mshflexPackage->TextMatrix(1, 3), QString("85000")); // its package rate
        QCOMPARE(p.picker->mshflexPackage->TextMatrix(3, 3), QString("55000")); // its price under the department
        QCOMPARE(p.picker->mshflexPackage->TextMatrix(4, 3), QString("0"));     // neither
        QVERIFY(p.picker->mshflexPackage->isEnabled());
        QVERIFY(!p.picker->cmdOption[1]->isEnabled());
        QCOMPARE(p.picker->lblPSI->text(), QString("CORVANE PACKAGE"));
    }

    // A clicked package lists its items, all used, each line's amount from its unit price; its
    // name and gross amount head the list. A package without items disables Accept.
    void packageClick()
    {
        Picker p;
        choose(*p.picker, QStringLiteral("ACP1"));
        const ui::FlexGrid &items = *p.picker->mshflexPackageItems;
        QCOMPARE(column(items, 2), (QStringList{"KV003", "MED007", "SUP008", "L009"}));
        QCOMPARE(column(items, 8), (QStringList{"1", "1", "1", "1"}));
        QCOMPARE(items.TextMatrix(2, 5), QString("2"));
        QCOMPARE(items.TextMatrix(2, 6), QString("150"));
        QCOMPARE(items.TextMatrix(2, 7), QString("PH01"));
        QCOMPARE(items.TextMatrix(2, 1), charging::checkedMark());
        QCOMPARE(items.TextMatrix(1, 6), QString("16000")); // a service at its regular rate
        QCOMPARE(items.TextMatrix(4, 4), QString("CULTURE AND SENSITIVITY")); // a laboratory examination
        QCOMPARE(p.picker->lblInfo[1]->text(), QString("CARDIAC CATHETERIZATION PACKAGE"));
        QCOMPARE(p.picker->lblInfo[2]->text(), QString("Gross: 85000"));
        QVERIFY(p.picker->cmdOption[1]->isEnabled());
        QVERIFY(p.f.ui.messages.isEmpty()); // neither stock nor specimens are asked for by default

        choose(*p.picker, QStringLiteral("PKG-PT01"));
        QVERIFY(!p.picker->cmdOption[1]->isEnabled());
        QVERIFY(!p.picker->mshflexPackageItems->isEnabled());
    }

    // The chosen package is red and underlined from column 1 on, drawn so; every other row plain.
    void chosenPackageIsRedAndUnderlined()
    {
        Picker p;
        const ui::FlexGrid &g = *p.picker->mshflexPackage;
        const auto marked = [&g](int row) {
            QStringList out;
            for (int c = 0; c < g.Cols(); ++c) {
                const bool drawnUnderlined =
                    g.model()->index(row - 1, c).data(Qt::FontRole).value<QFont>().underline();
                out << QString("%1%2%3")
                           .arg(g.cellForeColor(row, c) == ui::vbColor(0x0000FF) ? "red" : "-")
                           .arg(g.cellUnderline(row, c) ? " underlined" : "")
                           .arg(drawnUnderlined == g.cellUnderline(row, c) ? "" : " (drawn otherwise)");
            }
            return out;
        };
        const QStringList chosen{"-", "red underlined", "red underlined", "red underlined"};
        const QStringList plain{"-", "-", "-", "-"};
        choose(*p.picker, QStringLiteral("ACP1"));
        QCOMPARE(marked(1), chosen);
        QCOMPARE(marked(2), plain);
        choose(*p.picker, QStringLiteral("ACP2"));
        QCOMPARE(marked(1), plain);
        QCOMPARE(marked(2), chosen);
    }

    // With the stock test on, an item with nothing on hand is told and un-used at loading and at
    // every click; with it off no stock is read at all.
    void stockTest_data()
    {
        QTest::addColumn<bool>("test");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void stockTest()
    {
        QFETCH(bool, test);
        Picker p;
        p.f.app->AllowZeroOnHand = test;
        QStringList stockReads;
        p.f.db().setStatementObserver([&stockReads](const QString &sql, const db::Params &) {
            if (sql.contains("tbInvOnHand", Qt::CaseInsensitive) || sql.contains("tbCoRevenueCode", Qt::CaseInsensitive))
                stockReads << sql;
        });
        choose(*p.picker, QStringLiteral("ACP1"));
        const QString noStock =
            "There is no stock left for RADIAL SHEATH 6 FR, 7 CM, OLD MODEL. The item will not be included in the request.";
        const ui::FlexGrid &items = *p.picker->mshflexPackageItems;
        const int sheath = itemRow(*p.picker, "SUP008");
        QCOMPARE(p.f.ui.texts(), test ? QStringList{noStock} : QStringList());
        QCOMPARE(items.TextMatrix(sheath, 8), test ? QString("2") : QString("1"));
        QCOMPARE(items.TextMatrix(2, 8), QString("1")); // lidocaine is on hand
        clickItem(*p.picker, "SUP008");
        QCOMPARE(items.TextMatrix(sheath, 8), QString("2"));
        QCOMPARE(items.TextMatrix(sheath, 1), charging::crossedMark());
        QCOMPARE(p.f.ui.texts().size(), test ? 2 : 0);
        p.f.db().setStatementObserver({});
        QCOMPARE(stockReads.isEmpty(), !test);
        if (test)
            QCOMPARE(p.f.ui.last().icon, ui::Icon::Critical);
    }

    // A click un-uses an item (crossed, red); a second one uses it again.
    void itemClicks()
    {
        Picker p;
        choose(*p.picker, QStringLiteral("ACP1"));
        const ui::FlexGrid &items = *p.picker->mshflexPackageItems;
        clickItem(*p.picker, "MED007");
        QCOMPARE(items.TextMatrix(2, 8), QString("2"));
        QCOMPARE(items.TextMatrix(2, 1), charging::crossedMark());
        QCOMPARE(items.cellForeColor(2, 4), ui::vbColor(0x0000FF));
        clickItem(*p.picker, "MED007");
        QCOMPARE(items.TextMatrix(2, 8), QString("1"));
        QCOMPARE(items.TextMatrix(2, 1), charging::checkedMark());
        QVERIFY(items.cellForeColor(2, 4) != ui::vbColor(0x0000FF));
    }

    // With the specimen setting on, each laboratory item gets its specimen and section; only the
    // culture's three specimens open the prompt, whose pick or Enter settles it.
    void specimensAtLoading_data()
    {
        QTest::addColumn<int>("pick"); // -1: Enter without a pick
        QTest::addColumn<QString>("specimen");
        QTest::newRow("second of three") << 1 << "4";
        QTest::newRow("enter without a pick") << -1 << "";
    }
    void specimensAtLoading()
    {
        QFETCH(int, pick);
        QFETCH(QString, specimen);
        Picker p;
        p.f.app->IsAllowOPDShowLabSpecimen = true;
        p.f.ui.onDialog(QStringLiteral("frmSpecimenEntry"), [pick](QDialog &d) {
            auto &s = static_cast<frmSpecimenEntry &>(d);
            QCOMPARE(s.ItemID(), QString("L009"));
            if (pick >= 0) {
                s.grdSpecimen->setRow(pick);
                s.grdSpecimen_DblClick();
            }
            s.cmdEnter->click();
        });
        choose(*p.picker, QStringLiteral("ACP1"));
        const ui::FlexGrid &items = *p.picker->mshflexPackageItems;
        QCOMPARE(p.f.ui.dialogsShown, QStringList{"frmSpecimenEntry"});
        QCOMPARE(items.TextMatrix(4, 9), specimen);
        QCOMPARE(items.TextMatrix(4, 10), QString("MIC"));
        QCOMPARE(items.TextMatrix(1, 9), QString()); // not a laboratory item

        p.f.ui.dialogsShown.clear();
        choose(*p.picker, QStringLiteral("PKG-EP01"));
        QVERIFY(p.f.ui.dialogsShown.isEmpty());
        QCOMPARE(column(items, 9), (QStringList{"", "2", "47", ""}));
        QCOMPARE(column(items, 10), (QStringList{"HEM", "COA", "CHE", "IMM"}));
    }

    // Accept's refusals: nothing used; the package already in the grid (column 15).
    void acceptRefused()
    {
        Picker p;
        choose(*p.picker, QStringLiteral("PKG-EP01"));
        for (const char *code : {"L001", "L002", "L010", "L008"})
            clickItem(*p.picker, code);
        p.picker->cmdOption[1]->click();
        QCOMPARE(p.f.ui.texts(), QStringList{"Please select package items!"});
        QCOMPARE(p.f.ui.last().icon, ui::Icon::Critical);

        p.source().setTextMatrix(1, 1, QStringLiteral("LB"));
        p.source().setTextMatrix(1, 15, QStringLiteral("ACP1"));
        choose(*p.picker, QStringLiteral("ACP1"));
        p.picker->cmdOption[1]->click();
        QCOMPARE(p.f.ui.last().text, QString("Package was previously added to the list of charges."));
        QCOMPARE(p.source().Rows(), 2);
        QCOMPARE(p.picker->result(), 0);
    }

    // The used items become charge rows: the first into the empty row 1, the others into new
    // rows; the unit price is the amount over the quantity; un-used items are left out.
    void acceptAppends()
    {
        Picker p;
        choose(*p.picker, QStringLiteral("ACP1"));
        clickItem(*p.picker, "SUP008");
        p.picker->cmdOption[1]->click();
        QCOMPARE(p.picker->result(), int(QDialog::Accepted));
        ui::EntryGrid &g = p.source();
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(column(g, 2), (QStringList{"KV003", "MED007", "L009"}));
        const QStringList lidocaine = {"2", "PH", "MED007", "LIDOCAINE 2% 20 ML VIAL", "2", "75", "150", "PH01",
                                       "", "", "75", "", "", "", "", "ACP1", "85000"};
        for (int c = 0; c < 17; ++c)
            QCOMPARE(g.TextMatrix(2, c), lidocaine[c]);
        QCOMPARE(g.TextMatrix(1, 0), QString("1"));
        QCOMPARE(g.TextMatrix(3, 0), QString("3"));
        QCOMPARE(g.TextMatrix(1, 5), QString("16000"));
    }

    // On a grid whose last row is an empty editing row, the first item fills that row.
    void acceptFillsTheEmptyLastRow()
    {
        Picker p;
        ui::EntryGrid &g = p.source();
        g.setTextMatrix(1, 1, QStringLiteral("KV"));
        g.setTextMatrix(1, 2, QStringLiteral("KV001"));
        g.setRows(3);
        choose(*p.picker, QStringLiteral("PKG-EP01"));
        clickItem(*p.picker, "L001");
        clickItem(*p.picker, "L008");
        p.picker->cmdOption[1]->click();
        QCOMPARE(column(g, 2), (QStringList{"KV001", "L002", "L010"}));
        QCOMPARE(g.TextMatrix(2, 0), QString("2"));
    }

    // A used item whose quantity is zero or not a number stops Accept, naming it; nothing is
    // appended and the picker stays open.
    void acceptRefusesAnItemWithoutQuantity_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::newRow("zero") << "0";
        QTest::newRow("not a number") << "ONE";
        QTest::newRow("empty") << "";
    }
    void acceptRefusesAnItemWithoutQuantity()
    {
        QFETCH(QString, quantity);
        Picker p;
        choose(*p.picker, QStringLiteral("ACP1"));
        p.picker->mshflexPackageItems->setTextMatrix(2, 5, quantity);
        p.picker->cmdOption[1]->click();
        QCOMPARE(p.f.ui.texts().size(), 1);
        QVERIFY(p.f.ui.last().text.contains("LIDOCAINE 2% 20 ML VIAL"));
        QCOMPARE(p.source().Rows(), 2);
        QCOMPARE(p.source().TextMatrix(1, 2), QString());
        QCOMPARE(p.picker->result(), 0);
    }

    // Exit and each of the three pictures close the picker without appending.
    void exits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("exit") << "cmdOption(0)";
        QTest::newRow("exit picture") << "imgLegend(1)";
        QTest::newRow("selected legend") << "imgLegend(2)";
        QTest::newRow("un-used legend") << "imgLegend(0)";
    }
    void exits()
    {
        QFETCH(QString, control);
        Picker p;
        p.picker->show();
        choose(*p.picker, QStringLiteral("ACP1"));
        p.picker->findChild<QPushButton *>(control)->click();
        QVERIFY(!p.picker->isVisible());
        QCOMPARE(p.picker->result(), int(QDialog::Rejected));
        QCOMPARE(p.source().TextMatrix(1, 2), QString());
    }

    // The receivable window's View Packages appends the accepted package and puts the editor on
    // column 1 of the last row; closed without a pick, the editor goes there all the same.
    void receivableViewPackages_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("exit") << false;
    }
    void receivableViewPackages()
    {
        QFETCH(bool, accept);
        Fixture f;
        receivables::frmRecievable w(*f.app);
        w.show();
        f.ui.onDialog(QStringLiteral("frmListPackage"), [accept](QDialog &d) {
            auto &picker = static_cast<frmListPackage &>(d);
            QVERIFY(picker.SourceGrid && picker.PackageGrid);
            choose(picker, QStringLiteral("PKG-EP01"));
            picker.cmdOption[accept ? 1 : 0]->click();
        });
        w.Command1[1]->click();
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmListPackage"});
        ui::EntryGrid &g = *w.mshflexEntry;
        const int last = accept ? 4 : 1; // the grid's last row when the picker closed
        QCOMPARE(g.TextMatrix(last, 2), accept ? QString("L008") : QString());
        QCOMPARE(g.Row(), last);
        QCOMPARE(g.Col(), 1);
        QVERIFY(w.txtEntry->isVisible());
    }

    // The charging window's View Packages opens the same picker over its own grids.
    void chargingPicker()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        app::installWindows(*f.app, main);
        charging::frmCharge w(*f.app);
        f.ui.onDialog(QStringLiteral("frmListPackage"), [&w](QDialog &d) {
            auto &picker = static_cast<frmListPackage &>(d);
            QCOMPARE(picker.SourceGrid, w.mshflexEntry);
            QCOMPARE(picker.PackageGrid, w.mshflexPackageItems);
            choose(picker, QStringLiteral("ACP1"));
            picker.cmdOption[1]->click();
        });
        f.app->hooks().call(charging::hooks::ShowPackagePicker, static_cast<QWidget &>(w), *w.mshflexEntry,
                            *w.mshflexPackageItems);
        QCOMPARE(w.mshflexEntry->TextMatrix(4, 2), QString("L009"));
        QCOMPARE(w.mshflexEntry->TextMatrix(4, 15), QString("ACP1"));
    }
};

QTEST_MAIN(TestPackagePicker)
#include "tst_package_picker.moc"
