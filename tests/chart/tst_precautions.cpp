// The chart's precautions reminder and the precautions dialog.

#include "chart/ChartTestSupport.h"
#include "chart/precautions/frmPrecautions.h"
#include "db/Database.h"
#include "support/SignIn.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Drives a chart's precautions button and dialog against a fixture database, checking the reminder
// at load, the blink cycle and what a save writes. Each save is played by queuing the dialog's
// clicks, the confirmation answer and the supervisor sign-in on the fixture's UI before clicking
// the chart's button, since those all appear inside that one click. Results are read back from the
// history tables and the station log, and kSaved is the notice that ends a successful save.
const QString kSaved = "Successfully updated precautions for the patient.";

// The table name is spliced into the query while the ID is bound, so callers pass only the fixed
// history table names.
QString stored(Fixture &f, const QString &table, const QString &idNum)
{
    return f.db().scalar("SELECT Precautions FROM PATIENT_DATA.." + table + " WHERE IDNum = ?", {idNum}).toString();
}

// Compared before and after a save, it shows whether anything was logged.
int logRows(Fixture &f) { return f.db().scalar("SELECT count(*) FROM STATION..tbStationLogs").toInt(); }

// Plays the dialog: Edit, the new text, Save; `after` looks at the dialog once Save has run.
void editAndSave(Fixture &f, const QString &text, std::function<void(chart::frmPrecautions &)> after = {})
{
    // Runs when the dialog opens: it checks the text starts read-only, clicks the second button to
    // enter edit mode, replaces the text and clicks again to save.
    f.ui.onDialog("frmPrecautions", [text, after](QDialog &d) {
        auto &p = static_cast<chart::frmPrecautions &>(d);
        QVERIFY(p.txtPrecautions->isReadOnly());
        QTest::mouseClick(p.cmdBtn[1], Qt::LeftButton);
        QCOMPARE(p.cmdBtn[1]->text(), QString("Save"));
        QVERIFY(!p.txtPrecautions->isReadOnly());
        p.txtPrecautions->setPlainText(text);
        QTest::mouseClick(p.cmdBtn[1], Qt::LeftButton);
        if (after)
            after(p);
        // If the dialog is still open after Save, as when the save is refused, the first button
        // closes it so the chart's click can return.
        if (p.isVisible())
            QTest::mouseClick(p.cmdBtn[0], Qt::LeftButton);
    });
}

} // namespace

class TestPrecautions : public QObject {
    Q_OBJECT
private slots:
    // Whitespace-only precautions count as none, so the button shows but stays still; with the
    // setting off, nothing shows even for a chart with precautions.
    void reminderAtLoad_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("blinking");
        QTest::newRow("precautions") << true << "000101" << "2026-001201" << QStringList{} << true << true;
        QTest::newRow("visit precautions") << true << "000107" << "2871B" << QStringList{} << true << true;
        QTest::newRow("none") << true << "000104" << "2026-001204" << QStringList{} << true << false;
        QTest::newRow("blanks only")
            << true << "000104" << "2026-001204"
            << QStringList{"UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = '   ' WHERE IDNum = '2026-001204'"}
            << true << false;
        QTest::newRow("setting off") << false << "000101" << "2026-001201" << QStringList{} << false << false;
    }
    void reminderAtLoad()
    {
        QFETCH(bool, setting);
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, setup);
        QFETCH(bool, shown);
        QFETCH(bool, blinking);
        Fixture f;
        // The chart reads the nursing settings anew when it sets its request tab up.
        f.db().execute("UPDATE STATION..tbNursing_Settings SET ShowPrecautions = ?", {int(setting)});
        for (const QString &sql : setup)
            f.db().execute(sql);
        auto chart = openChart(f, hospNum, idNum);
        QCOMPARE(chart->cmdPrecautions->isVisibleTo(chart), shown);
        // The minute timer (60000 ms) runs exactly when the button is shown, and the 50 ms blink
        // timer only when there is text to warn of; both intervals are set even when idle.
        QCOMPARE(chart->tmrPrecautions->isActive(), shown);
        QCOMPARE(chart->tmrPrecautions->interval(), 60000);
        QCOMPARE(chart->tmrBlinkPrecautions->isActive(), blinking);
        QCOMPARE(chart->tmrBlinkPrecautions->interval(), 50);
        QCOMPARE(chart->cmdPrecautions->text(), QString("Precautions"));
        delete chart;
    }

    // Twelve steps a cycle, six yellow tones out and back.
    void blinkStepsThroughTheYellowTones()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        // With the timer stopped, the test advances the blink by hand, one call per step, from
        // whatever step the chart had reached.
        chart->tmrBlinkPrecautions->stop();
        const int start = chart->blinkStep();
        // The table mirrors itself: steps 5 and 6 share a colour, as do 11 and 0, so the cycle
        // goes out and back with no jump when it wraps.
        const qint32 expected[12] = {0x00C0FFFF, 0x0080FFFF, 0x0000FFFF, 0x0000C0C0, 0x00008080, 0x00004040,
                                     0x00004040, 0x00008080, 0x0000C0C0, 0x0000FFFF, 0x0080FFFF, 0x00C0FFFF};
        for (int i = 0; i < 12; ++i) {
            // Starting at step 10, for example, the steps run 10, 11, 0, …, 9, so every entry is
            // checked once and the wrap is crossed.
            const int step = (start + i) % 12;
            QCOMPARE(chart::frmFinal::PrecautionsBlinkColour(step), expected[step]);
            chart->tmrBlinkPrecautions_Timer();
            QVERIFY(chart->cmdPrecautions->styleSheet().contains(ui::vbColor(expected[step]).name()));
            QCOMPARE(chart->blinkStep(), (step + 1) % 12);
        }
        delete chart;
    }

    // A text with apostrophes is stored and logged unchanged with the approving user; the
    // button starts blinking as soon as the dialog closes.
    void savingStoresLogsAndStartsBlinking()
    {
        Fixture f;
        // Chart 000104 has no precautions, so its button is still until text is saved.
        auto chart = openChart(f, "000104", "2026-001204");
        QVERIFY(!chart->tmrBlinkPrecautions->isActive());
        const QString text = "DON'T GIVE NSAIDS. PATIENT'S WIFE IS THE CONTACT.";
        editAndSave(f, text);
        // The Yes and the sign-in are queued before the click because both appear inside the modal
        // save.
        f.ui.answer(ui::Answer::Yes);
        approveAs(f, "SUP01", "super");
        // Clears recorded messages so the last one read below belongs to this save.
        f.ui.clear();
        QTest::mouseClick(chart->cmdPrecautions, Qt::LeftButton);

        QCOMPARE(stored(f, "tbPatientHistory", "2026-001204"), text);
        // The newest row by ID is the one this save wrote, carrying the signed-in supervisor and
        // station KV.
        db::RowSet log = f.db().query("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs "
                                      "ORDER BY ID DESC LIMIT 1");
        QVERIFY(log.next());
        QCOMPARE(log.text("Idnum"), QString("2026-001204"));
        QCOMPARE(log.text("Remarks"), "UPDATE PRECAUTIONS: " + text);
        QCOMPARE(log.text("UserID"), QString("SUP01"));
        QCOMPARE(log.text("StationID"), QString("KV"));
        QCOMPARE(f.ui.texts().last(), kSaved);
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(chart->tmrBlinkPrecautions->isActive());
        delete chart;
    }

    void savingBlankStopsBlinking()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        QVERIFY(chart->tmrBlinkPrecautions->isActive());
        // One manual tick colours the button, so the empty style sheet at the end shows the blank
        // save reset it.
        chart->tmrBlinkPrecautions_Timer();
        editAndSave(f, "");
        f.ui.answer(ui::Answer::Yes);
        approveAs(f, "SUP01", "super");
        QTest::mouseClick(chart->cmdPrecautions, Qt::LeftButton);
        QCOMPARE(stored(f, "tbPatientHistory", "2026-001201"), QString());
        QVERIFY(!chart->tmrBlinkPrecautions->isActive());
        QVERIFY(chart->cmdPrecautions->styleSheet().isEmpty());
        delete chart;
    }

    void visitWritesTheOutPatientHistory()
    {
        Fixture f;
        // Visit 2872B is stored in the outpatient history table instead of the patient one.
        auto chart = openChart(f, "000108", "2872B");
        editAndSave(f, "NPO AFTER MIDNIGHT");
        f.ui.answer(ui::Answer::Yes);
        approveAs(f, "SUP01", "super");
        QTest::mouseClick(chart->cmdPrecautions, Qt::LeftButton);
        QCOMPARE(stored(f, "tbOutpatientHistory", "2872B"), QString("NPO AFTER MIDNIGHT"));
        QVERIFY(chart->tmrBlinkPrecautions->isActive());
        delete chart;
    }

    // No, a refused sign-in, or no history row: nothing is stored or logged; the first two
    // leave the dialog open in edit mode with the edited text.
    void nothingWritten_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("failureTold");
        QTest::newRow("answered No") << false << true << "2026-001204" << false;
        QTest::newRow("validation cancelled") << true << false << "2026-001204" << false;
        QTest::newRow("no history row") << true << true << "2026-001206" << true;
    }
    void nothingWritten()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, approve);
        QFETCH(QString, idNum);
        QFETCH(bool, failureTold);
        Fixture f;
        f.db().execute("UPDATE STATION..tbNursing_Settings SET ShowPrecautions = 0");
        // Removes the history row that the third case needs to be missing.
        f.db().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2026-001206'");
        auto chart = openChart(f, idNum == "2026-001204" ? "000104" : "000106", idNum);
        const int logsBefore = logRows(f);
        const QString before = stored(f, "tbPatientHistory", idNum);
        bool stayedInEditMode = false;
        // Records, just after Save, whether the dialog is still open in edit mode with the typed
        // text; the check runs for every row.
        editAndSave(f, "ISOLATION", [&](chart::frmPrecautions &p) {
            stayedInEditMode = p.isVisible() && p.cmdBtn[1]->text() == "Save" &&
                               p.txtPrecautions->toPlainText() == "ISOLATION";
        });
        f.ui.answer(confirm ? ui::Answer::Yes : ui::Answer::No);
        // Rejecting the validation dialog stands for a cancelled sign-in.
        f.ui.onDialog("frmTransaction_UserValidation", [approve](QDialog &d) {
            if (approve)
                signIn(d, "SUP01", "super");
            else
                d.reject();
        });
        f.ui.clear();
        QTest::mouseClick(chart->cmdPrecautions, Qt::LeftButton);
        QVERIFY(stayedInEditMode);
        QCOMPARE(stored(f, "tbPatientHistory", idNum), before);
        QCOMPARE(logRows(f), logsBefore);
        QVERIFY(!f.ui.texts().contains(kSaved));
        // Only the missing-row case tells the user; No and a cancelled sign-in are checked just by
        // the absence of kSaved.
        if (failureTold) {
            QVERIFY(f.ui.texts().last().contains("not saved"));
            QCOMPARE(f.ui.last().title, QString("Notification"));
        }
        delete chart;
    }
};

QTEST_MAIN(TestPrecautions)
#include "tst_precautions.moc"
