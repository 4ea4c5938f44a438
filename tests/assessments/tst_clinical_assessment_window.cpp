// The clinical assessment window: opened by the chart's "Clinical Assessment" (its opening
// state, one patient's rows kept for the same admission only, the department list never
// doubled, Exit closing at once), the apostrophe kept out of the editor, the list's buttons and
// the steps the save and list reach, and the row's remarks and specimen. The entry grid's rules
// it shares with the cash window are tested with both windows.

#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "db/Database.h"
#include "support/ChartRoads.h"
#include "support/DesignedFonts.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using namespace assessment_testing;
using assessments::frmAssessmentClinical;

namespace {

// The clinical assessment window of the chart's "Clinical Assessment", with every clinical
// department allowed.
struct Roads : ChartRoads<frmAssessmentClinical> {
    Roads() : ChartRoads(chart::frmFinal::ClinicalAssessment)
    {
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsAllowClinicalAssessmentWithoutValidation = 1");
    }
};

// A window of its own, over a few clinical departments.
struct ClinicalWindow : Window<frmAssessmentClinical> {
    ClinicalWindow() : Window({"LB", "XR", "US", "MD"}) {}
};

} // namespace

class TestClinicalAssessmentWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    void openedByTheChart()
    {
        Roads r;
        r.f.app->ChargeSlipTaken = true;
        QPointer<frmAssessmentClinical> w = r.open("000104", "2026-001204");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow()); // a dialog beside the chart, not a child of the work area
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w->windowTitle(), QStringLiteral("Assessment Entry For Clinical Department"));
        QVERIFY(!r.f.app->ChargeSlipTaken);
        QCOMPARE(w->txtId->text(), r.chart->txtId->text());
        QCOMPARE(w->txtPatient->text(), r.chart->txtPatient->text());
        QCOMPARE(w->lblDeptCode->text(), QStringLiteral("KV"));
        QCOMPARE(departmentsOf(*w), (QStringList{"CT", "HS", "LB", "US", "XR"}));

        ui::EntryGrid &grid = *w->mshflexEntry;
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 17);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral(" Item   Description    "));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid.RowCounter, 1);
        QCOMPARE(grid.Col(), 1);
        QVERIFY(grid.editorShown());
        QCOMPARE(w->txtEntry->maxLength(), 3);
        QCOMPARE(w->lblMessage->text(), QStringLiteral("Type the Department Code.(See Department Codes for the list)"));
        const int amounts = r.f.app->IsShowAmount ? 1000 : 0;
        const int widths[] = {4000, 1000, amounts, amounts, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        for (int c = 3; c < 17; ++c)
            QCOMPARE(grid.ColWidth(c), widths[c - 3]);

        QCOMPARE(w->fraList->title(), QStringLiteral("List of Assessment"));
        QVERIFY(!w->mshflexList->isEnabled());
        QVERIFY(!w->cmdOption[0]->isEnabled());
        QVERIFY(!w->cmdOption[1]->isEnabled());
        QVERIFY(!w->cmdCDF->isEnabled());
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("cmdCashCM")) == nullptr);
        // Nothing of the window is cut off.
        QCOMPARE(ui::cutValues(w->mshflexEntry), QStringList());
        QCOMPARE(ui::cutValues(w->lvwDepartments), QStringList());
        QCOMPARE(cutCaptions(*w), QStringList());
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->isVisible() && child->parentWidget() == w.data())
                QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void openedAgainKeepsOnePatientsRows()
    {
        Roads r;
        QPointer<frmAssessmentClinical> w = r.open("000104", "2026-001204");
        writeRows(*w, {"LB|L001|CBC|1|100|100"});
        w->mshflexEntry->setTextMatrix(1, 16, QStringLiteral("FASTING"));

        // The same admission: the list once, the rows kept.
        QCOMPARE(r.open("000104", "2026-001204"), w);
        QCOMPARE(departmentsOf(*w), (QStringList{"CT", "HS", "LB", "US", "XR"}));
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:L001"));

        // Another patient: nothing of the first one stays, hidden columns included.
        QCOMPARE(r.open("000107", "2871B"), w);
        QCOMPARE(w->txtId->text(), QStringLiteral("2871B"));
        QCOMPARE(rowsOf(*w->mshflexEntry), QStringLiteral("1:"));
        QCOMPARE(w->mshflexEntry->TextMatrix(1, 16), QString());
        QCOMPARE(w->mshflexEntry->RowCounter, 1);

        // Exit closes at once; the next opening loads it anew.
        w->Command1[2]->click();
        QTRY_VERIFY(!w);
        QVERIFY(r.f.ui.messages.isEmpty());
        QVERIFY(r.open("000104", "2026-001204"));
    }

    void apostropheNeverArrives()
    {
        ClinicalWindow t;
        QTest::keyClicks(t.w.txtEntry, "l'b");
        QCOMPARE(t.w.txtEntry->text(), QStringLiteral("LB"));
    }

    // Save, Refresh, activation, Reprint and Revoke reach the window's steps; a click on the
    // list enables Reprint only when slips are printed.
    void buttonsReachTheSteps_data()
    {
        QTest::addColumn<bool>("printSlips");
        QTest::newRow("slips printed") << true;
        QTest::newRow("no slips") << false;
    }
    void buttonsReachTheSteps()
    {
        QFETCH(bool, printSlips);
        ClinicalWindow t;
        QStringList called;
        t.w.steps.save = [&](frmAssessmentClinical &) { called << "save"; };
        t.w.steps.loadList = [&](frmAssessmentClinical &) { called << "list"; };
        t.w.steps.reprint = [&](frmAssessmentClinical &) { called << "reprint"; };
        t.w.steps.revoke = [&](frmAssessmentClinical &) { called << "revoke"; };
        t.w.Command1[0]->click();
        t.w.Command1[3]->click();
        QCOMPARE(called, (QStringList{"save", "list"}));

        t.f.app->IsPrintChargeSlip = printSlips;
        t.w.mshflexList->setEnabled(true);
        t.w.mshflexList_Click();
        QCOMPARE(t.w.cmdOption[0]->isEnabled(), printSlips);
        QVERIFY(t.w.cmdOption[1]->isEnabled());
        called.clear();
        t.w.cmdOption[0]->click();
        t.w.cmdOption[1]->click();
        const QStringList expected = printSlips ? QStringList{"reprint", "revoke"} : QStringList{"revoke"};
        QCOMPARE(called, expected);

        // A step that fails is told and leaves the window usable.
        t.w.steps.save = [](frmAssessmentClinical &) { throw db::DbError(QStringLiteral("lost")); };
        t.w.Command1[0]->click();
        QCOMPARE(t.f.ui.messages.size(), 1);
        QVERIFY(t.w.isVisible());
    }

    void activationReadsTheList()
    {
        ClinicalWindow t;
        int loads = 0;
        t.w.steps.loadList = [&](frmAssessmentClinical &) { ++loads; };
        QApplication::setActiveWindow(&t.w);
        QTRY_VERIFY(t.w.isActiveWindow());
        QVERIFY(loads >= 1);
    }

    // A list that cannot be read is told once; the activation its message gives back does not
    // read it again, the one after does.
    void aFailingListIsNotReadInTurns()
    {
        ClinicalWindow t;
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(other.isActiveWindow());
        int loads = 0;
        t.w.steps.loadList = [&](frmAssessmentClinical &) {
            ++loads;
            throw db::DbError(QStringLiteral("lost"));
        };
        for (int i = 0; i < 3; ++i) {
            QApplication::setActiveWindow(&t.w);
            QTRY_VERIFY(t.w.isActiveWindow());
            QApplication::setActiveWindow(&other);
            QTRY_VERIFY(other.isActiveWindow());
        }
        QCOMPARE(loads, 2);
        QCOMPARE(t.f.ui.messages.size(), 2);
    }

    // The remarks dialog's answers go to the row's hidden columns, however it was closed.
    void remarksGoToTheRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("remarks");
        QTest::newRow("one specimen, Ok") << "LB|L001|CBC" << true << "1" << "A  B";
        QTest::newRow("closed: no remarks") << "LB|L001|CBC" << false << "1" << "";
        QTest::newRow("x-ray: no specimen") << "XR|X001|CHEST PA" << true << "" << "A  B";
    }
    void remarksGoToTheRow()
    {
        QFETCH(QString, row);
        QFETCH(bool, ok);
        QFETCH(QString, specimen);
        QFETCH(QString, remarks);
        ClinicalWindow t;
        writeRows(t.w, {row});
        t.w.mshflexEntry->setTextMatrix(1, 16, QStringLiteral("OLD"));
        t.f.ui.onDialog("frmClinicalAssessmentRemarks", [ok](QDialog &d) {
            auto &dialog = static_cast<assessments::frmClinicalAssessmentRemarks &>(d);
            QTest::keyClicks(dialog.txtRemarks, "A");
            QTest::keyClick(dialog.txtRemarks, Qt::Key_Return);
            QTest::keyClicks(dialog.txtRemarks, "B");
            if (ok)
                dialog.cmdOption->click();
            else
                dialog.reject();
        });
        t.w.AskRemarks(1);
        QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 15), specimen);
        QCOMPARE(t.w.mshflexEntry->TextMatrix(1, 16), remarks);
    }
};

QTEST_MAIN(TestClinicalAssessmentWindow)
#include "tst_clinical_assessment_window.moc"
