// The width rule over the demo data: every list and grid of the built windows shows each of its
// values whole (or, in a list that elides, shortened with a tool tip). No date, time or code is
// cut.

#include "assessments/frmCashAssessment.h"
#include "charging/ChargingTestSupport.h"
#include "charging/frmCharge.h"
#include "chart/ChartTestSupport.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/frame/ClinicalSummary.h"
#include "chart/requests/PickListLine.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmListERAdmission.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmSearch.h"
#include "requests/RequestWindows.h"
#include "requests/frmRemarks.h"
#include "receivables/frmRecievable.h"
#include "shell/MainWindowHooks.h"
#include "shell/frmControlPanel.h"
#include "support/ChartRoads.h"
#include "support/DesignedFonts.h"
#include "support/Fixture.h"
#include "ui/CheckList.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;

namespace {

// The cut values of every shown list of the window, as "list: heading: value".
QStringList cutIn(QWidget &window)
{
    window.show();
    QStringList cut;
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || view->inherits("QListView"))
            continue; // pick lists of one column wrap nothing and are out of the rule
        for (const QString &value : ui::cutValues(view))
            cut << view->objectName() + QStringLiteral(": ") + value;
    }
    return cut;
}

// The chart of the demo's first patient with four examinations in its basket, each with a long
// remark.
QPointer<chart::frmFinal> chartWithBasket(Fixture &f)
{
    f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsShowAmount = 1");
    requests::installRequestWindows(*f.app);
    f.ui.onDialog("frmRemarks", [](QDialog &d) {
        auto &remarks = static_cast<requests::frmRemarks &>(d);
        remarks.txtRemarks->setPlainText("AFTER BREAKFAST, PATIENT ON CLOPIDOGREL, CALL THE WARD BEFORE");
        remarks.Command1->click();
    });
    auto chart = chart_testing::openChart(f, "000101", "2026-001201");
    for (ui::CheckList *list : {chart->lstListLaboratory, chart->lstListXray, chart->lstListUltra})
        for (int i = 0; i < list->count(); ++i)
            if (QStringList{"L003", "X1001", "X003", "U002"}.contains(chart::ReadPickListLine(list->line(i)).code)) {
                list->setCurrentRow(i);
                list->setTicked(i, true);
                emit list->click();
            }
    return chart;
}

} // namespace

class TestColumnFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    void everyValueShowsWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"worklist", "patient list, in-patients", "patient list, out-patients", "master search",
                              "case picker", "admission requests", "discharge notices", "clinical summary",
                              "control panel links", "order basket", "station reports", "charging entry"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void everyValueShowsWhole()
    {
        QFETCH(QString, window);
        Fixture f;
        QStringList cut;
        if (window == "worklist") {
            registration::frmCorvanePatients w(*f.app);
            w.finishLoading();
            cut = cutIn(w);
        } else if (window.startsWith("patient list")) {
            registration::frmSearch w(*f.app);
            if (window.endsWith("out-patients")) {
                for (QRadioButton *option : w.findChildren<QRadioButton *>())
                    if (option->text() == "Out Patient")
                        option->click();
            }
            w.finishLoading();
            cut = cutIn(w);
        } else if (window == "master search") {
            registration::frmMasterSearch w(*f.app);
            w.show();
            w.txtName[0]->setText("MAGBANUA");
            w.Option1[0]->click();
            cut = cutIn(w);
        } else if (window == "case picker") {
            registration::frmCorvanePatients w(*f.app);
            f.app->SelectedHospNum = "000202";
            f.app->SelectedIDNum = "3001B";
            w.ShowMultiPackageSelection();
            cut = cutIn(w);
        } else if (window == "admission requests") {
            registration::frmListERAdmission w(*f.app);
            cut = cutIn(w);
        } else if (window == "discharge notices") {
            chart::frmDischargeNotice w(*f.app);
            cut = cutIn(w);
        } else if (window == "clinical summary") {
            auto chart = chart_testing::openChart(f, "000101", "2026-001201");
            chart->tabSSTab1->setCurrentIndex(6);
            cut = cutIn(*chart);
            delete chart;
        } else if (window == "charging entry") {
            auto w = charging_testing::openCharge(f, "000102", "2026-001202");
            cut = cutIn(*w);
        } else if (window == "order basket" || window == "station reports") {
            auto chart = chartWithBasket(f);
            chart->tabSSTab1->setCurrentIndex(window == "order basket" ? 0 : 1);
            cut = cutIn(*chart);
            delete chart;
        } else if (window == "control panel links") {
            shell::frmControlPanel w(*f.app);
            w.findChild<QTabWidget *>("tabSettings")->setCurrentIndex(1);
            cut = cutIn(w);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // The chart as large as the work area of a common screen: the basket shows each
    // examination's description whole and the clinical summary each of its lines, without
    // scrolling sideways.
    void chartShowsDescriptionsAndSummaryWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800 screen") << QSize(1276, 680);
        QTest::newRow("1600x1000 screen") << QSize(1596, 880);
    }
    void chartShowsDescriptionsAndSummaryWhole()
    {
        QFETCH(QSize, size);
        Fixture f;
        f.app->NurseConfinement = std::make_unique<Brisune::clsConfinement>(f.app->componentEnv());
        f.app->NurseConfinementResults = std::make_unique<Brisune::clsConfinementResults>(f.app->componentEnv());
        auto chart = chartWithBasket(f);
        chart->resize(size);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        ui::FlexGrid &basket = *chart->mshflexOrders;
        QCOMPARE(basket.Rows(), 5);
        const int descriptionEnd = basket.columnViewportPosition(3) + basket.columnWidth(3);
        QVERIFY2(descriptionEnd <= basket.viewport()->width(),
                 qPrintable(QStringLiteral("the descriptions end at %1 of %2").arg(descriptionEnd).arg(basket.viewport()->width())));

        chart->tabSSTab1->setCurrentIndex(6);
        chart->findChild<chart::ClinicalSummary *>()->mshflexClin->setRow(1);
        chart->cmdClinical[0]->click();
        QVERIFY(chart->rtbClinical->toPlainText().contains("Admission Number : 2026-001201"));
        QVERIFY2(chart->rtbClinical->document()->idealWidth() <= chart->rtbClinical->viewport()->width(),
                 qPrintable(QStringLiteral("the summary is %1 wide in %2").arg(chart->rtbClinical->document()->idealWidth())
                                .arg(chart->rtbClinical->viewport()->width())));
        delete chart;
    }

    // The patient headers of the chart and the entry windows show every value whole, each
    // patient of the demo in turn (the diagnosis, free text, may show its start and a tool tip).
    void headerValuesShowWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        // Each window for the demo's patients it opens for (charging refuses the billed admission
        // 2026-001205, whose account is closed).
        const struct {
            const char *window, *hospNum, *idNum;
        } rows[] = {{"chart", "000101", "2026-001201"},           {"chart", "000103", "2026-001203"},
                    {"chart", "000104", "2026-001204"},           {"chart", "000105", "2026-001205"},
                    {"chart", "000106", "2026-001206"},           {"chart", "000110", "2874B"},
                    {"charging entry", "000101", "2026-001201"},  {"charging entry", "000104", "2026-001204"},
                    {"charging entry", "000102", "2026-001202"},  {"cash assessment", "000103", "2026-001203"},
                    {"receivable update", "000101", "2026-001201"}, {"receivable update", "000105", "2026-001205"},
                    {"receivable update", "000106", "2026-001206"}, {"receivable update", "000110", "2874B"}};
        for (const auto &r : rows)
            QTest::addRow("%s, %s", r.window, r.idNum) << QString::fromLatin1(r.window) << r.hospNum << r.idNum;
    }
    void headerValuesShowWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        if (window == "cash assessment") {
            ChartRoads<assessments::frmCashAssessment> r(chart::frmFinal::CashAssessmentEntry);
            checkHeader(r, window, hospNum, idNum);
        } else {
            ChartRoads<charging::frmCharge> r(chart::frmFinal::ChargingEntry);
            checkHeader(r, window, hospNum, idNum);
        }
    }

private:
    // The header boxes of the window opened for the patient: each shows its value whole, and no
    // two overlap.
    template <class Roads>
    void checkHeader(Roads &r, const QString &window, const QString &hospNum, const QString &idNum)
    {
        r.f.db().execute("UPDATE PATIENT_DATA..tbPatient SET DcrDate = '2026-12-14 10:30:00' WHERE IDNum = ?", {idNum});
        QWidget *w = nullptr;
        // With no work area in the fixture, the receivable window is shown on its own and would
        // outlive the row's main window and program state; a later row could then find it: it
        // goes with its row.
        std::unique_ptr<receivables::frmRecievable> receivableWindow;
        if (window == "receivable update") {
            QVERIFY(!openWindowOf<receivables::frmRecievable>());
            r.f.app->hooks().call(shell::hooks::OpenReceivableUpdate, r.main);
            auto *receivable = openWindowOf<receivables::frmRecievable>().data();
            QVERIFY(receivable);
            receivableWindow.reset(receivable);
            r.f.app->ReceivableHospNum = hospNum;
            r.f.app->ReceivableIDNum = idNum;
            receivable->LoadReceivablePatient();
            w = receivable;
        } else {
            r.chart = chart_testing::openChart(r.f, hospNum, idNum);
            if (window != "chart")
                r.chart->cmdNextPatient_Click(r.button);
            w = window == "chart" ? static_cast<QWidget *>(r.chart.data()) : r.window().data();
        }
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList cut;
        QList<QLineEdit *> boxes;
        for (const char *name : {"txtPatient", "txtDoctor1", "txtDoctor2", "txtDoctor3", "txtId", "txtPno",
                                 "txtDateAdmitted", "txtDateDischarged", "txtDob", "txtRoom", "txtAge", "txtSex",
                                 "txtBloodType", "txtStatus", "txtAdiet", "txtDiagnosis"})
            for (QLineEdit *box : w->findChildren<QLineEdit *>(QString::fromLatin1(name)))
                if (box->isVisibleTo(w)) {
                    boxes << box;
                    if (box->objectName() != "txtDiagnosis" && !ui::showsWhole(box))
                        cut << QStringLiteral("%1: %2").arg(box->objectName(), box->text());
                }
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j)
                if (boxes[i]->parentWidget() == boxes[j]->parentWidget() &&
                    boxes[i]->geometry().intersects(boxes[j]->geometry()))
                    cut << QStringLiteral("%1 overlaps %2").arg(boxes[i]->objectName(), boxes[j]->objectName());
        // The department list beside it: its columns within its width, no name cut at its edge
        // (a name elided there carries a tool tip).
        if (auto *departments = w->findChild<QTreeWidget *>(QStringLiteral("lvwDepartments"))) {
            if (departments->header()->length() > departments->viewport()->width())
                cut << QStringLiteral("lvwDepartments runs past its width");
            cut << ui::cutValues(departments);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestColumnFit)
#include "tst_column_fit.moc"
