// The chart's vital signs tab: the readings list, the entry keys and their questions, the save
// and the printout.
#include "chart/ChartTestSupport.h"
#include "chart/frame/VitalSignsTab.h"
#include "components/Brisune/clsRequest.h"
#include "db/Database.h"
#include "shell/frmReportViewer.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Text of the Yes/No question the tab asks for an implausible value; the Enter test compares
// against it to decide whether the question's icon, buttons and title are also checked.
const QString kQuestion = QStringLiteral("Is this Entry Correct ?");

// The chart on its vital signs tab, shown and active so that the focus can be followed.
struct VitalChart {
    // Held as a QPointer so it reads null if the chart window was already deleted, which the
    // destructor relies on.
    QPointer<chart::frmFinal> chart;
    // Found among the chart's children after opening; every test reaches the tab's boxes, grid and
    // buttons through it.
    chart::VitalSignsTab *tab = nullptr;
    VitalChart(Fixture &f, const QString &hospNum, const QString &idNum)
    {
        // The nursing request component the main window creates at start-up.
        f.app->NurseRequest = std::make_unique<Brisune::clsRequest>(f.app->componentEnv());
        // The chart is opened only after the nursing request component above is set, so that
        // component is already there while the chart loads.
        chart = openChart(f, hospNum, idNum);
        tab = chart->findChild<chart::VitalSignsTab *>();
        // Tab 3 is made visible before it is selected; selecting it is what fills the readings
        // grid, as the first test checks.
        chart->tabSSTab1->setTabVisible(3, true);
        chart->tabSSTab1->setCurrentIndex(3);
        // The focus checks need an active window; the wait's result is discarded, so a platform
        // that never activates it still runs the tests.
        chart->activateWindow();
        (void)QTest::qWaitForWindowActive(chart);
    }
    ~VitalChart()
    {
        // The chart is deleted only if it still exists; a null pointer means it was already
        // destroyed.
        if (chart)
            delete chart.data();
    }
    // Maps an index to an entry box: 0 systolic, 1 diastolic, 2 temperature, 3 respiratory rate, 4
    // pulse rate. This is the order in which Enter moves the focus, and the data table's box and
    // focus columns use these indices.
    QLineEdit *box(int i) const
    {
        QLineEdit *boxes[] = {tab->txtBloodPressure[0], tab->txtBloodPressure[1], tab->txtTemperature,
                              tab->txtRespiratoryrate, tab->txtPulserate};
        return boxes[i];
    }
};

// Counts the vital signs rows stored for one visit id. Visit 2026-001204 starts with 3, so a count
// still at 3 after a refused or failed save shows nothing was written.
int readings(Fixture &f, const QString &idNum)
{
    return f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = ?", {idNum}).toInt();
}

} // namespace

class TestVitalSigns : public QObject {
    Q_OBJECT
private slots:
    void selectingTheTabListsTheReadings()
    {
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        const ui::FlexGrid &g = *c.tab->mshflexProcessed3;
        // Four rows are the header plus the three stored readings; the seven columns include
        // column 0, which is not checked.
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.Cols(), 7);
        QCOMPARE(g.TextMatrix(0, 1).trimmed(), QStringLiteral("Date / Time"));
        // Blood pressure sits in column 2, temperature in 3 and the user in 6; row 1 holds 130/85
        // and row 3 holds 120/80.
        QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("130/85"));
        QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("120/80"));
        QCOMPARE(g.TextMatrix(3, 3), QStringLiteral("36.7"));
        QCOMPARE(g.TextMatrix(3, 4), QStringLiteral("16")); // respiratory rate
        QCOMPARE(g.TextMatrix(3, 5), QStringLiteral("76")); // pulse rate
        QCOMPARE(g.TextMatrix(3, 6), QStringLiteral("ADMIN"));
        QVERIFY(c.tab->cmdPrintVitalSigns->isEnabled());
    }

    void aPatientWithoutReadingsKeepsOneEmptyRow()
    {
        Fixture f;
        VitalChart c(f, "000101", "2026-001201");
        // With no readings, the grid keeps one blank row under the header instead of shrinking to
        // the header alone. Print stays disabled because there is nothing to print.
        QCOMPARE(c.tab->mshflexProcessed3->Rows(), 2);
        QCOMPARE(c.tab->mshflexProcessed3->TextMatrix(1, 1), QString());
        QVERIFY(!c.tab->cmdPrintVitalSigns->isEnabled());
    }

    void onlyNumbersAreTyped()
    {
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        // Typing "3a6.-5x" leaves "36.5": letters and the minus sign are dropped, while digits and
        // the decimal point are kept.
        QTest::keyClicks(c.tab->txtTemperature, "3a6.-5x");
        QCOMPARE(c.tab->txtTemperature->text(), QStringLiteral("36.5"));
    }

    // Each row types a value into one box and presses Enter. The answer is queued before the key
    // so the question receives it, and focus tells where the cursor ends. For example, a systolic
    // of 250 answered Yes moves to box 1, while the same value answered No stays on box 0.
    void enterQuestionsImplausibleValues_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("systolic");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus"); // box that has the focus afterwards; -1 the next control
        QTest::newRow("systolic 250, yes") << 0 << "" << "250" << int(ui::Answer::Yes) << kQuestion << 1;
        QTest::newRow("systolic 250, no") << 0 << "" << "250" << int(ui::Answer::No) << kQuestion << 0;
        QTest::newRow("systolic 120") << 0 << "" << "120" << 0 << "" << 1;
        // A diastolic of 90 above a systolic of 80 gets an OK-only "INVALID ENTRY!" and keeps the
        // focus. A diastolic of 80 below 120 passes silently to the temperature box.
        QTest::newRow("diastolic 90 after 80") << 1 << "80" << "90" << 0 << "INVALID ENTRY!" << 0;
        QTest::newRow("diastolic 160, no") << 1 << "180" << "160" << int(ui::Answer::No) << kQuestion << 0;
        QTest::newRow("diastolic 80 after 120") << 1 << "120" << "80" << 0 << "" << 2;
        QTest::newRow("temperature 42.5, no") << 2 << "" << "42.5" << int(ui::Answer::No) << kQuestion << 2;
        QTest::newRow("temperature 34, yes") << 2 << "" << "34" << int(ui::Answer::Yes) << kQuestion << 3;
        QTest::newRow("respiratory 101, no") << 3 << "" << "101" << int(ui::Answer::No) << kQuestion << 3;
        QTest::newRow("pulse 45, no") << 4 << "" << "45" << int(ui::Answer::No) << kQuestion << 4;
    }
    void enterQuestionsImplausibleValues()
    {
        QFETCH(int, box);
        QFETCH(QString, systolic);
        QFETCH(QString, value);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, focus);
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        // The systolic is set first because the diastolic check compares against it; an empty
        // string leaves the box blank for the other rows.
        c.box(0)->setText(systolic);
        c.box(box)->setFocus();
        c.box(box)->setText(value);
        if (answer)
            f.ui.answer(ui::Answer(answer));
        // Messages raised while the chart opened are cleared, so the comparison sees only what the
        // Enter key produced.
        f.ui.clear();
        QTest::keyClick(c.box(box), Qt::Key_Return);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
        } else {
            QCOMPARE(f.ui.texts(), QStringList{message});
            if (message == kQuestion) {
                QCOMPARE(f.ui.last().icon, ui::Icon::Question);
                QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
                QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            } else {
                QCOMPARE(f.ui.last().buttons, ui::Buttons::OK);
            }
        }
        QCOMPARE(QApplication::focusWidget(), c.box(focus));
    }

    void enterInThePulseBoxEnablesSave()
    {
        Fixture f;
        // On this visit Save starts disabled, so enabling it can only come from the Enter in the
        // pulse box.
        VitalChart c(f, "000107", "2871B"); // a visit: Save starts disabled
        QVERIFY(!c.tab->cmdSaveVitalSign->isEnabled());
        c.tab->txtPulserate->setFocus();
        c.tab->txtPulserate->setText("72");
        QTest::keyClick(c.tab->txtPulserate, Qt::Key_Return);
        QVERIFY(c.tab->cmdSaveVitalSign->isEnabled());
    }

    void saveNeedsSystolicAndTemperature_data()
    {
        QTest::addColumn<QString>("systolic");
        QTest::addColumn<QString>("temperature");
        // Each row leaves one of the two required values empty. The diastolic of 80 is set in both
        // rows, so it alone does not make a reading complete.
        QTest::newRow("no temperature") << "120" << "";
        QTest::newRow("no systolic") << "" << "36.5";
    }
    void saveNeedsSystolicAndTemperature()
    {
        QFETCH(QString, systolic);
        QFETCH(QString, temperature);
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        c.tab->txtBloodPressure[0]->setText(systolic);
        c.tab->txtBloodPressure[1]->setText("80");
        c.tab->txtTemperature->setText(temperature);
        f.ui.clear();
        QTest::mouseClick(c.tab->cmdSaveVitalSign, Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Can't Save Incomplete Vital Signs"});
        QCOMPARE(f.ui.last().buttons, ui::Buttons::OK);
        // The refusal comes before anything is written: the visit still has its 3 readings.
        QCOMPARE(readings(f, "2026-001204"), 3);
    }

    void saveStoresTheReadingAndReloads()
    {
        Fixture f;
        // The clock is fixed so the stored TransDate can be compared exactly.
        f.now = QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9));
        VitalChart c(f, "000104", "2026-001204");
        c.tab->txtBloodPressure[0]->setText("120");
        c.tab->txtTemperature->setText("36.5");
        QTest::mouseClick(c.tab->cmdSaveVitalSign, Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        // The highest ReadingID is taken as the row just written.
        db::RowSet rs = f.db().query("SELECT * FROM STATION..tbNurseVitalSigns WHERE IDNum = '2026-001204' "
                                     "ORDER BY ReadingID DESC LIMIT 1");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("TransDate"), QStringLiteral("2026-12-14 14:05:09"));
        // Only the systolic was typed, yet it is stored with its slash: "120", then "/", then an
        // empty diastolic.
        QCOMPARE(rs.text("BloodPressure"), QStringLiteral("120/"));
        QCOMPARE(rs.text("Temperature"), QStringLiteral("36.5"));
        QCOMPARE(rs.text("PulseRate"), QString());
        QCOMPARE(rs.text("RespiratoryRate"), QString());
        QCOMPARE(rs.text("UserID"), QStringLiteral("ADMIN"));
        // The grid is reloaded after the save: 4 rows become 5 and the new reading sits in row 4.
        // The entry boxes are emptied.
        QCOMPARE(c.tab->mshflexProcessed3->Rows(), 5);
        QCOMPARE(c.tab->mshflexProcessed3->TextMatrix(4, 2), QStringLiteral("120/"));
        QCOMPARE(c.tab->txtTemperature->text(), QString());
    }

    void aFailingSaveStoresNothingAndSaysWhy()
    {
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        // The save procedure is replaced by one that inserts a row and then throws. Because the
        // count stays at 3 afterwards, that partial insert must be undone along with the failed
        // save.
        f.db().registerProcedure("STATION..Nurse_UpdateVitalSigns", [](db::Database &d, const db::Params &p) {
            d.execute("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate) VALUES (?, '2026-12-14 10:00:00')",
                      {p.value(0)});
            throw db::DbError("disk full");
            return db::RowSet();
        });
        c.tab->txtBloodPressure[0]->setText("120");
        c.tab->txtTemperature->setText("36.5");
        QTest::mouseClick(c.tab->cmdSaveVitalSign, Qt::LeftButton);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("disk full"));
        QCOMPARE(readings(f, "2026-001204"), 3);
        // The typed values stay in the boxes after the failure, unlike a successful save, which
        // clears them.
        QCOMPARE(c.tab->txtTemperature->text(), QStringLiteral("36.5"));
    }

    void printShowsTheReadingsReport()
    {
        Fixture f;
        VitalChart c(f, "000104", "2026-001204");
        QTest::mouseClick(c.tab->cmdPrintVitalSigns, Qt::LeftButton);
        shell::frmReportViewer *viewer = nullptr;
        // The viewer opens as a top-level window, so it is found by scanning those windows; if
        // several match, the last one found is used.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
                viewer = v;
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Vital Signs"));
        QVERIFY(viewer->view()->report());
        // The rendered report text must carry the title, the patient's name and both stored blood
        // pressures.
        const QString text = viewer->view()->report()->rendered()->toPlainText();
        QVERIFY(text.contains("VITAL SIGNS"));
        QVERIFY(text.contains("DIZON"));
        QVERIFY(text.contains("130/85"));
        QVERIFY(text.contains("120/80"));
        // The viewer window is not parented to the chart, so the test deletes it itself.
        delete viewer;
    }
};

QTEST_MAIN(TestVitalSigns)
#include "tst_vital_signs.moc"
