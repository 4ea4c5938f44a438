// The charging window as the chart opens it through the installed hooks: the chart's header,
// departments and caption handed over; one patient's rows never shown under another patient;
// the right click on a package row popping up the main window's package menu.

#include "charging/frmCharge.h"
#include "support/ChartRoads.h"
#include "ui/EntryGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;

namespace {

// The charging window of the chart's "Charging Entry"; another patient's opening replaces it.
struct Roads : ChartRoads<charging::frmCharge> {
    Roads() : ChartRoads(chart::frmFinal::ChargingEntry, true) {}
};

} // namespace

class TestChargingRoads : public QObject {
    Q_OBJECT
private slots:
    void chartHandsItsPatientOver()
    {
        Roads r;
        QPointer<charging::frmCharge> w = r.open("000101", "2026-001201");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("CHARGING ENTRY"));
        QCOMPARE(w->txtId->text(), r.chart->txtId->text());
        QCOMPARE(w->txtPno->text(), r.chart->txtPno->text());
        QCOMPARE(w->txtPatient->text(), r.chart->txtPatient->text());
        QCOMPARE(w->txtRoom->text(), r.chart->txtRoom->text());
        QCOMPARE(w->lblDeptCode->text(), QStringLiteral("KV"));
        const int departments =
            r.f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoRevenueCode")).toInt();
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
        QVERIFY(w->mshflexEntry->CheckDepartment(QStringLiteral("KV")));
        // Opening it again does not double the list.
        r.chart->cmdNextPatient_Click(chart::frmFinal::ChargingEntry);
        QCOMPARE(w->lvwDepartments->topLevelItemCount(), departments);
    }

    void anotherPatientStartsAfresh()
    {
        Roads r;
        QPointer<charging::frmCharge> first = r.open("000101", "2026-001201");
        QVERIFY(first);
        ui::EntryGrid &grid = *first->mshflexEntry;
        grid.setRows(3);
        for (int row = 1; row <= 2; ++row) {
            grid.setTextMatrix(row, 1, QStringLiteral("KV"));
            grid.setTextMatrix(row, 2, QStringLiteral("KV00%1").arg(row));
        }
        first->Option1[1]->setChecked(true);

        // The same admission again keeps its rows.
        QCOMPARE(r.open("000101", "2026-001201"), first);
        QCOMPARE(first->mshflexEntry->TextMatrix(2, 2), QStringLiteral("KV002"));

        // Another admission: a window set up as on first opening, under the other header.
        QPointer<charging::frmCharge> second = r.open("000104", "2026-001204");
        QVERIFY(second);
        QVERIFY(!first);
        QCOMPARE(second->txtId->text(), QStringLiteral("2026-001204"));
        QCOMPARE(second->txtPno->text(), QStringLiteral("000104"));
        QCOMPARE(second->mshflexEntry->Rows(), 2);
        QVERIFY(!second->mshflexEntry->QualifiedRow(1));
        QCOMPARE(second->RateLetter(), QStringLiteral("R"));
        QVERIFY(second->pctMarkup->isHidden());
    }

    void insideTheMainWindow()
    {
        Roads r;
        r.f.app->MdiArea = r.main.MdiArea;
        r.main.show();
        QPointer<charging::frmCharge> first;
        r.chart = chart_testing::openChart(r.f, "000102", "2026-001202");
        r.chart->cmdNextPatient_Click(chart::frmFinal::ChargingEntry);
        first = r.main.findChild<charging::frmCharge *>();
        QVERIFY(first);
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(first->parentWidget());
        QVERIFY(sub);
        QCOMPARE(r.main.MdiArea->activeSubWindow(), sub);
        // Its activation loaded the charges list.
        QCOMPARE(first->mshflexList->TextMatrix(1, 2), QStringLiteral("HS002"));

        // Another patient: a new window in the old one's frame, in front; no frame left empty.
        r.chart->OpenPatient("000101", "2026-001201");
        QVERIFY(chart_testing::waitLoaded(*r.chart));
        r.chart->cmdNextPatient_Click(chart::frmFinal::ChargingEntry);
        QVERIFY(!first);
        const QList<charging::frmCharge *> windows = r.main.findChildren<charging::frmCharge *>();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]->txtId->text(), QStringLiteral("2026-001201"));
        QVERIFY(sub);
        QCOMPARE(sub->widget(), windows[0]);
        QTest::qWait(10);
        QCOMPARE(r.main.MdiArea->activeSubWindow(), sub.data());
        for (QMdiSubWindow *s : r.main.MdiArea->subWindowList())
            QVERIFY(s->widget());
        r.f.app->MdiArea = nullptr;
    }

    void rightClickPopsUpThePackageMenuAndItsPanel()
    {
        Roads r;
        QPointer<charging::frmCharge> w = r.open("000101", "2026-001201");
        QVERIFY(w);
        w->mshflexEntry->setTextMatrix(1, 1, QStringLiteral("KE"));
        emit w->mshflexEntry->mouseDown(Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QMenu *menu = r.main.mnuMinorPackage();
        QVERIFY(menu->isVisible());
        QVERIFY(r.main.mnuEquipment->isVisible());
        QVERIFY(!r.main.mnuConsignedItems->isVisible());
        menu->hide();
        // "Package Items" opens the included-items panel for the row.
        r.main.mnuEquipment->trigger();
        QVERIFY(w->pctEquipment->isVisible());
        QCOMPARE(w->lblEquipment->text(), QStringLiteral(" - INCLUDED ITEMS"));
        w->cmdOKEquipment->click();

        w->mshflexEntry->setTextMatrix(1, 1, QStringLiteral("KC"));
        w->mshflexEntry->setTextMatrix(1, 2, QStringLiteral("KV012"));
        w->mshflexEntry->setTextMatrix(1, 3, QStringLiteral("CONSIGNED DRUG-ELUTING STENT PACKAGE"));
        emit w->mshflexEntry->mouseDown(Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        QVERIFY(r.main.mnuConsignedItems->isVisible());
        QVERIFY(!r.main.mnuEquipment->isVisible());
        menu->hide();
        r.main.mnuConsignedItems->trigger();
        QVERIFY(w->pctConsigned->isVisible());
        QCOMPARE(w->lblConsignedPackage->text(), QStringLiteral("CONSIGNED DRUG-ELUTING STENT PACKAGE - CONSIGNED ITEMS"));
    }
};

QTEST_MAIN(TestChargingRoads)
#include "tst_charging_roads.moc"
