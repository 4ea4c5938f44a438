// The chart's new diet dialog (opened by the chart's diet button) and the missing admission
// information dialog, with the diet list they pick from.
#include "chart/ChartTestSupport.h"
#include "chart/frame/frmCheckData.h"
#include "chart/frame/frmPostDiet.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Gives each test a chart for one admission, identified by hospital number and ID number. Before
// the chart opens, it installs a code search on the app that uses the fixture's database. The
// destructor deletes the chart only if it still exists.
struct DietChart {
    // QPointer sets itself to null if the chart is destroyed elsewhere, which is what the
    // destructor's check relies on.
    QPointer<chart::frmFinal> chart;
    DietChart(Fixture &f, const QString &hospNum, const QString &idNum)
    {
        // The code search the main window creates at start-up.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        // The diet list searches the same database that the chart reads and that the tests' own
        // queries check.
        f.app->CodeSearch->Connection = &f.db();
        chart = openChart(f, hospNum, idNum);
    }
    ~DietChart()
    {
        // Skips the delete when the chart is already gone, so it is never deleted twice.
        if (chart)
            delete chart.data();
    }
};

// The diet list picks that code; an empty code closes it without a pick. The list's search text
// is kept in `filter`.
void pickDiet(Fixture &f, const QString &code, QString *filter = nullptr)
{
    // Register this before the click or key that opens the list. The handler reads the search box
    // before it picks, so `filter` holds the text the list opened with, such as "DIAB" after
    // typing "diab'".
    f.ui.onDialog("frmCodeSearchList", [code, filter](QDialog &d) {
        if (filter)
            *filter = d.findChild<QLineEdit *>("txtSearch")->text();
        // An empty code rejects the list, which lets a test show what the dialog does when nothing
        // is picked.
        if (code.isEmpty())
            d.reject();
        else
            QVERIFY(static_cast<Dernival::frmCodeSearchList &>(d).pickCode(code));
    });
}

// Counts every diet order for all patients, so tests compare the count before and after a step
// rather than checking an absolute value.
int dietOrders(Fixture &f) { return f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseDiet").toInt(); }

QString admissionDiet(Fixture &f, const QString &idNum)
{
    // IFNULL turns a NULL DietID into an empty string, so an admission without a diet compares as
    // QString().
    return f.db().scalar("SELECT IFNULL(DietID, '') FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {idNum}).toString();
}

// Records the values the diet procedure is called with, storing nothing.
void recordCalls(Fixture &f, const QString &procedure, db::Params &into)
{
    // `into` is captured by reference, so the Params must outlive the dialog's save. Each call
    // overwrites it, leaving only the last call's values. The empty RowSet means no rows come
    // back.
    f.db().registerProcedure(procedure, [&into](db::Database &, const db::Params &a) {
        into = a;
        return db::RowSet();
    });
}

} // namespace

// Each slot builds its own Fixture, chart and dialog, so no data or registered handler carries
// over from one test to the next.
class TestDietDialogs : public QObject {
    Q_OBJECT
private slots:
    // ---- new diet
    void theNewDietDialogShowsTheDietOnRecord()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        // The dialog is only constructed, never shown or executed; its constructor already fills
        // the boxes from the admission's diet (D04, SOFT DIET).
        chart::frmPostDiet dialog(*f.app, *c.chart);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Post New Diet"));
        QCOMPARE(dialog.txtOldDiet->text(), QStringLiteral("SOFT DIET"));
        QVERIFY(dialog.txtOldDiet->isReadOnly());
        QCOMPARE(dialog.txtDietCode->text(), QStringLiteral("D04"));
        QCOMPARE(dialog.txtRemarks->toPlainText(), QStringLiteral("Soft, low residue; no coffee"));
        // The new-diet box starts empty; a later test shows that Save in this state posts the
        // current diet again.
        QCOMPARE(dialog.txtNewDiet->text(), QString());
    }

    void pickingADietFillsNameCodeAndRemarks()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        chart::frmPostDiet dialog(*f.app, *c.chart);
        QString filter;
        pickDiet(f, "D02", &filter);
        // The dialog drops the apostrophe and upper-cases the letters, so "diab'" becomes "DIAB".
        QTest::keyClicks(dialog.txtNewDiet, "diab'");
        QCOMPARE(dialog.txtNewDiet->text(), QStringLiteral("DIAB"));
        // Return looks the diet up, opening the list with the box's text as its search text.
        QTest::keyClick(dialog.txtNewDiet, Qt::Key_Return);
        QCOMPARE(filter, QStringLiteral("DIAB"));
        QCOMPARE(dialog.txtNewDiet->text(), QStringLiteral("DIABETIC DIET 1800 KCAL"));
        QCOMPARE(dialog.txtDietCode->text(), QStringLiteral("D02"));
        QCOMPARE(dialog.txtRemarks->toPlainText(), QStringLiteral("Six small feedings, no added sugar"));

        // Closing the list without a pick leaves the boxes as they are.
        pickDiet(f, QString(), &filter);
        // In this dialog the search button opens the list with an empty search text, unlike
        // Return, so the filter comes back empty.
        QTest::mouseClick(dialog.cmdSearchDiet, Qt::LeftButton);
        QCOMPARE(filter, QString());
        QCOMPARE(dialog.txtDietCode->text(), QStringLiteral("D02"));
    }

    void leavingTheNewDietBoxLooksTheDietUp_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("looksUp");
        // Moving focus to the remarks or extra-meal box counts as leaving the name box and
        // triggers a lookup. Moving to the Save or Cancel button, named "Command1(0)" and
        // "Command1(1)", does not.
        QTest::newRow("to the remarks") << "txtRemarks" << true;
        QTest::newRow("to extra meal") << "chkExtraMeal" << true;
        QTest::newRow("to save") << "Command1(0)" << false;
        QTest::newRow("to cancel") << "Command1(1)" << false;
    }
    void leavingTheNewDietBoxLooksTheDietUp()
    {
        QFETCH(QString, target);
        QFETCH(bool, looksUp);
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        chart::frmPostDiet dialog(*f.app, *c.chart);
        // Qt only delivers focus-in and focus-out events to a visible, active window, so the
        // dialog must be shown and activated before setFocus can trigger a lookup.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QString filter;
        // The pick is D04, the code already on record, so the code check below holds in every row
        // whether or not the list opens.
        pickDiet(f, "D04", &filter);
        dialog.txtNewDiet->setFocus();
        QTest::keyClicks(dialog.txtNewDiet, "soft");
        // TabFocusReason makes the move look like the user tabbing out of the name box.
        dialog.findChild<QWidget *>(target)->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.ui.dialogsShown.size(), looksUp ? 1 : 0);
        QCOMPARE(dialog.txtDietCode->text(), QStringLiteral("D04"));
        if (!looksUp)
            return;
        QCOMPARE(filter, QStringLiteral("SOFT"));
        QCOMPARE(dialog.txtNewDiet->text(), QStringLiteral("SOFT DIET"));
        // Leaving the picked diet again does not ask again.
        dialog.txtNewDiet->setFocus();
        dialog.txtRemarks->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.ui.dialogsShown.size(), 1);
    }

    void saveSendsTheSevenValues_data()
    {
        QTest::addColumn<bool>("extraMeal");
        QTest::addColumn<QString>("flag");
        QTest::newRow("extra meal") << true << "Y";
        // Without an extra meal the flag is an empty string rather than "N".
        QTest::newRow("no extra meal") << false << "";
    }
    void saveSendsTheSevenValues()
    {
        QFETCH(bool, extraMeal);
        QFETCH(QString, flag);
        Fixture f;
        // A fixed clock makes the date value predictable. 13:04:05 on 14 December is sent as
        // "12/14/2026 01:04:05 PM", a 12-hour time with AM/PM.
        f.now = QDateTime(QDate(2026, 12, 14), QTime(13, 4, 5));
        DietChart c(f, "000104", "2026-001204");
        db::Params sent;
        recordCalls(f, "STATION..Nurse_AppendDiet", sent);
        chart::frmPostDiet dialog(*f.app, *c.chart);
        pickDiet(f, "D05");
        QTest::mouseClick(dialog.cmdSearchDiet, Qt::LeftButton);
        dialog.txtRemarks->setPlainText("Patient's own broth allowed");
        dialog.chkExtraMeal->setChecked(extraMeal);
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        // The values are, in order: the chart's ID box, the hospital number, the diet code, the
        // timestamp, the remarks, the user name and the extra-meal flag.
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent.value(0).toString(), c.chart->txtId->text());
        QCOMPARE(sent.value(1).toString(), QStringLiteral("000104"));
        QCOMPARE(sent.value(2).toString(), QStringLiteral("D05"));
        QCOMPARE(sent.value(3).toString(), QStringLiteral("12/14/2026 01:04:05 PM"));
        // The remarks are sent with the apostrophe replaced by a backtick.
        QCOMPARE(sent.value(4).toString(), QStringLiteral("Patient`s own broth allowed"));
        QCOMPARE(sent.value(5).toString(), QStringLiteral("MARIA R. SANTOS"));
        QCOMPARE(sent.value(6).toString(), flag);
        QCOMPARE(dialog.ExtraMeal(), flag);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The replaced procedure stored nothing, so the chart shows the picked diet's name as the
        // dialog hands it over, not a value read back from the database.
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("CLEAR LIQUIDS"));
    }

    void theDietButtonPostsAndTheChartReadsTheDietAnew()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        const int before = dietOrders(f);
        f.ui.onDialog("frmPostDiet", [&f](QDialog &d) {
            auto &dialog = static_cast<chart::frmPostDiet &>(d);
            pickDiet(f, "D02");
            QTest::mouseClick(dialog.cmdSearchDiet, Qt::LeftButton);
            dialog.chkExtraMeal->setChecked(true);
            QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        });
        // Button index 3 is the chart's diet button. It opens the dialog, and the handler above
        // fills it in and saves.
        c.chart->cmdNextPatient_Click(3);
        // The list opens from inside the diet dialog, so it is recorded second.
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmPostDiet", "frmCodeSearchList"}));
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(dietOrders(f), before + 1);
        db::RowSet rs = f.db().query("SELECT * FROM STATION..tbNurseDiet ORDER BY DietOrderID DESC LIMIT 1");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("IDNum"), QStringLiteral("2026-001204"));
        QCOMPARE(rs.text("DietID"), QStringLiteral("D02"));
        // This test does not set f.now, so the order carries the fixture's default time.
        QCOMPARE(rs.text("TransDate"), QStringLiteral("2026-12-14 10:00:00"));
        // No remarks were typed, so the picked diet's own remarks are stored.
        QCOMPARE(rs.text("Remarks"), QStringLiteral("Six small feedings, no added sugar"));
        QCOMPARE(rs.text("UserName"), QStringLiteral("MARIA R. SANTOS"));
        QCOMPARE(rs.text("ExtraMeal"), QStringLiteral("Y"));
        // The real procedure also updates the admission's diet, and the chart then reads the name
        // again from D02.
        QCOMPARE(admissionDiet(f, "2026-001204"), QStringLiteral("D02"));
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("DIABETIC DIET 1800 KCAL"));
    }

    void savingWithoutANewDietPostsTheCurrentOneAgain()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        {
            chart::frmPostDiet dialog(*f.app, *c.chart);
            QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // With no new diet in the box, Save does not open the list; it posts the current code and
        // remarks.
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QCOMPARE(f.db().scalar("SELECT DietID || '|' || Remarks FROM STATION..tbNurseDiet "
                               "ORDER BY DietOrderID DESC LIMIT 1").toString(),
                 QStringLiteral("D04|Soft, low residue; no coffee"));
        // The diet box is emptied until the chart reads the diet again.
        QCOMPARE(c.chart->txtAdiet->text(), QString());
        // Going through the chart's button makes the chart read the diet afresh, which refills its
        // box.
        f.ui.onDialog("frmPostDiet", [](QDialog &d) {
            QTest::mouseClick(static_cast<chart::frmPostDiet &>(d).Command1[0], Qt::LeftButton);
        });
        c.chart->cmdNextPatient_Click(3);
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("SOFT DIET"));
    }

    void withoutADietCodeSaveOpensTheListAndSavesNothing()
    {
        Fixture f;
        // Clearing the admission's diet makes the dialog open with no code at all.
        f.db().execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = NULL, DietRemarks = NULL "
                       "WHERE IDNum = '2026-001201'");
        DietChart c(f, "000101", "2026-001201");
        const int before = dietOrders(f);
        chart::frmPostDiet dialog(*f.app, *c.chart);
        QCOMPARE(dialog.txtDietCode->text(), QString());
        QCOMPARE(dialog.txtRemarks->toPlainText(), QString());
        pickDiet(f, "D03");
        // Save without a code opens the list instead of posting. Even though a diet is picked,
        // nothing is saved in the same click.
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmCodeSearchList"});
        QCOMPARE(dietOrders(f), before);
        QVERIFY(dialog.result() != QDialog::Accepted);
        // The pick is in the boxes; the next Save posts it.
        QCOMPARE(dialog.txtDietCode->text(), QStringLiteral("D03"));
        // The second Save finds the picked code and posts it.
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        QCOMPARE(dietOrders(f), before + 1);
        QCOMPARE(admissionDiet(f, "2026-001201"), QStringLiteral("D03"));
    }

    void aFailedDietSaveStoresNothingAndStaysOpen()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        const int before = dietOrders(f);
        f.db().registerProcedure("STATION..Nurse_AppendDiet", [](db::Database &d, const db::Params &a) {
            d.execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ? WHERE IDNum = ?", {a.value(2), a.value(0)});
            throw db::DbError("deadlock victim");
            return db::RowSet();
        });
        chart::frmPostDiet dialog(*f.app, *c.chart);
        pickDiet(f, "D01");
        QTest::mouseClick(dialog.cmdSearchDiet, Qt::LeftButton);
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        // The message is the fixed text followed by a space and the error text, which produces two
        // spaces. It uses the program's title and no icon.
        QCOMPARE(f.ui.texts(), QStringList{"Error While Saving New Diet  deadlock victim"});
        QCOMPARE(f.ui.last().title, ui::programTitle());
        QCOMPARE(f.ui.last().icon, ui::Icon::None);
        QVERIFY(dialog.result() != QDialog::Accepted);
        // The dialog stays open with the pick still in the box, so the nurse can try again.
        QCOMPARE(dialog.txtNewDiet->text(), QStringLiteral("LOW SALT, LOW FAT DIET"));
        QCOMPARE(dietOrders(f), before);
        QCOMPARE(admissionDiet(f, "2026-001204"), QStringLiteral("D04"));
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("SOFT DIET"));
    }

    void cancelWritesNothing()
    {
        Fixture f;
        DietChart c(f, "000104", "2026-001204");
        const int before = dietOrders(f);
        chart::frmPostDiet dialog(*f.app, *c.chart);
        pickDiet(f, "D01");
        QTest::mouseClick(dialog.cmdSearchDiet, Qt::LeftButton);
        // Command1[1] is Cancel, which rejects the dialog even after a diet has been picked.
        QTest::mouseClick(dialog.Command1[1], Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dietOrders(f), before);
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("SOFT DIET"));
    }

    // ---- missing admission information
    void theMissingInformationDialogLoadsTheHistory()
    {
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        chart::frmCheckData dialog(*f.app, *c.chart);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Please Enter the Missing Information"));
        // txtEntry[0] holds the admitting diagnosis and txtEntry[1] the chief complaints.
        // txtDiet[0] is the diet name and txtDiet[1] its code.
        QCOMPARE(dialog.txtEntry[0]->toPlainText(), QStringLiteral("CORONARY ARTERY DISEASE, STABLE ANGINA"));
        QCOMPARE(dialog.txtEntry[1]->toPlainText(), QStringLiteral("CHEST PAIN ON EXERTION"));
        QCOMPARE(dialog.txtDiet[0]->text(), QStringLiteral("LOW SALT, LOW FAT DIET"));
        // The code box starts empty even though the admission has D01, so the loaded name counts
        // as not yet picked.
        QCOMPARE(dialog.txtDiet[1]->text(), QString());
    }

    void aBlankDietIsRefused()
    {
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        chart::frmCheckData dialog(*f.app, *c.chart);
        dialog.txtDiet[0]->clear();
        dialog.txtDiet[1]->setText("D02");
        // A blank name is refused before any lookup, even when the code box holds a code; no list
        // opens and the stored diet stays D01.
        QTest::mouseClick(dialog.cmdOption[0], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Can't save a blank diet!"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QCOMPARE(admissionDiet(f, "2026-001201"), QStringLiteral("D01"));
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void aDietNameNotPickedOpensTheListInstead_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the name loaded from the chart
        QTest::addColumn<QString>("filter");
        QTest::newRow("loaded") << "" << "LOW SALT, LOW FAT DIET";
        QTest::newRow("typed") << "soft" << "SOFT";
        // Typing over a picked name makes it unpicked again, even though its code D02 is still in
        // the code box.
        QTest::newRow("typed over a pick") << "liquid" << "LIQUID";
    }
    void aDietNameNotPickedOpensTheListInstead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        db::Params sent;
        recordCalls(f, "STATION..Nurse_UpdatePatientHistory", sent);
        chart::frmCheckData dialog(*f.app, *c.chart);
        // Only this row needs a pick first, so the row is chosen by its data tag.
        if (QString(QTest::currentDataTag()) == QLatin1String("typed over a pick")) {
            // "..." searches with the name in the box.
            dialog.txtDiet[0]->setText("DIAB");
            pickDiet(f, "D02");
            QTest::mouseClick(dialog.cmdDiet, Qt::LeftButton);
            QCOMPARE(dialog.txtDiet[1]->text(), QStringLiteral("D02"));
        }
        if (!typed.isEmpty()) {
            dialog.txtDiet[0]->clear();
            QTest::keyClicks(dialog.txtDiet[0], typed);
        }
        // Clearing the record leaves only the list that Save opens to be counted.
        f.ui.dialogsShown.clear();
        QString shownFilter;
        // Closing the list without a pick stops the save, so the procedure is never called.
        pickDiet(f, QString(), &shownFilter);
        QTest::mouseClick(dialog.cmdOption[0], Qt::LeftButton);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmCodeSearchList"});
        QCOMPARE(shownFilter, filter);
        QVERIFY(sent.isEmpty());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void saveStoresTheHistoryAndFillsTheChart_data()
    {
        QTest::addColumn<QString>("diagnosis");
        QTest::addColumn<QString>("complaints");
        QTest::newRow("both") << "ACUTE CORONARY SYNDROME" << "CHEST HEAVINESS, DIAPHORESIS";
        // Blank diagnosis and complaints are still accepted and stored as empty values.
        QTest::newRow("blank diagnosis and complaints") << "" << "";
    }
    void saveStoresTheHistoryAndFillsTheChart()
    {
        QFETCH(QString, diagnosis);
        QFETCH(QString, complaints);
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        chart::frmCheckData dialog(*f.app, *c.chart);
        dialog.txtEntry[0]->setPlainText(diagnosis);
        dialog.txtEntry[1]->setPlainText(complaints);
        dialog.txtDiet[0]->clear();
        QTest::keyClicks(dialog.txtDiet[0], "npo");
        pickDiet(f, "D03");
        // Return looks up "NPO" and fills both the name and the code.
        QTest::keyClick(dialog.txtDiet[0], Qt::Key_Return);
        QCOMPARE(dialog.txtDiet[0]->text(), QStringLiteral("NPO POST MIDNIGHT"));
        QTest::mouseClick(dialog.cmdOption[0], Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(admissionDiet(f, "2026-001201"), QStringLiteral("D03"));
        db::RowSet rs = f.db().query("SELECT AdmittingDiagnosis, ChiefComplaints FROM PATIENT_DATA..tbPatientHistory "
                                     "WHERE IDNum = '2026-001201'");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("AdmittingDiagnosis"), diagnosis);
        QCOMPARE(rs.text("ChiefComplaints"), complaints);
        // The diagnosis fills both diagnosis boxes on the chart.
        QCOMPARE(c.chart->txtADMDiagnosis->text(), diagnosis);
        QCOMPARE(c.chart->txtDiagnosis->text(), diagnosis);
        QCOMPARE(c.chart->txtChiefComplaints->text(), complaints);
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("NPO POST MIDNIGHT"));
    }

    void anAdmissionWithoutHistoryGetsOne()
    {
        Fixture f;
        // Without a history row, saving has to create one rather than update it.
        f.db().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2026-001206'");
        DietChart c(f, "000106", "2026-001206");
        chart::frmCheckData dialog(*f.app, *c.chart);
        QCOMPARE(dialog.txtEntry[0]->toPlainText(), QString());
        dialog.txtEntry[0]->setPlainText("COMPLETE HEART BLOCK");
        dialog.txtDiet[0]->clear();
        pickDiet(f, "D04");
        // The name box was cleared, so "..." opens the list with an empty search.
        QTest::mouseClick(dialog.cmdDiet, Qt::LeftButton);
        QTest::mouseClick(dialog.cmdOption[0], Qt::LeftButton);
        QCOMPARE(f.db().scalar("SELECT AdmittingDiagnosis FROM PATIENT_DATA..tbPatientHistory "
                               "WHERE IDNum = '2026-001206'").toString(),
                 QStringLiteral("COMPLETE HEART BLOCK"));
        QCOMPARE(admissionDiet(f, "2026-001206"), QStringLiteral("D04"));
    }

    void aFailedUpdateRollsBackAndKeepsWhatWasTyped()
    {
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        f.db().registerProcedure("STATION..Nurse_UpdatePatientHistory", [](db::Database &d, const db::Params &a) {
            d.execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ? WHERE IDNum = ?", {a.value(1), a.value(0)});
            throw db::DbError("constraint failed");
            return db::RowSet();
        });
        chart::frmCheckData dialog(*f.app, *c.chart);
        dialog.txtEntry[0]->setPlainText("UNSTABLE ANGINA");
        dialog.txtDiet[0]->clear();
        pickDiet(f, "D05");
        QTest::mouseClick(dialog.cmdDiet, Qt::LeftButton);
        QTest::mouseClick(dialog.cmdOption[0], Qt::LeftButton);
        // The failure text comes from ui::Ui::failureText under the title "Notification", unlike
        // the diet dialog's own message.
        QCOMPARE(f.ui.texts(), QStringList{ui::Ui::failureText("constraint failed")});
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.txtEntry[0]->toPlainText(), QStringLiteral("UNSTABLE ANGINA"));
        QCOMPARE(dialog.txtDiet[1]->text(), QStringLiteral("D05"));
        // The chart keeps the diet name it loaded because the save never completed.
        QCOMPARE(c.chart->txtAdiet->text(), QStringLiteral("LOW SALT, LOW FAT DIET"));
        // Rolled back, and no transaction left open for another connection to wait on.
        auto other = db::Database::open(f.dbPath(), false);
        QCOMPARE(other->scalar("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2026-001201'").toString(),
                 QStringLiteral("D01"));
        // A write through a second connection is only possible once the first connection has
        // released its lock.
        other->execute("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'checked' WHERE IDNum = '2026-001201'");
    }

    void theApostropheKeyIsDiscarded()
    {
        Fixture f;
        DietChart c(f, "000101", "2026-001201");
        chart::frmCheckData dialog(*f.app, *c.chart);
        dialog.txtEntry[1]->clear();
        QTest::keyClicks(dialog.txtEntry[1], "patient's pain");
        // The apostrophe key is also dropped in the complaints box, so "patient's" becomes
        // "patients".
        QCOMPARE(dialog.txtEntry[1]->toPlainText(), QStringLiteral("patients pain"));
    }
};

// QTEST_MAIN creates the application and runs every slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDietDialogs)
#include "tst_diet_dialogs.moc"
