// The chart's patient profile tab: loading the ticks and texts, the tick limits, Edit, the save
// with its approval, the in-patient and out-patient roads, and Refresh and Exit.
#include "chart/ChartTestSupport.h"
#include "chart/frame/PatientProfileTab.h"
#include "db/Database.h"
#include "support/SignIn.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// The information text a successful save is expected to show. The save tests compare the whole
// message list against it, so any extra message box also fails them.
const QString kSaved = QStringLiteral("Patient Profile Successfully Updated!");

// Opens the chart for one admission, finds its profile tab and loads the profile, so each test
// starts from the stored ticks and texts. The default numbers name the in-patient admission whose
// allergies, nurse profile and history the fixture holds.
struct ProfileChart {
    // Held as a QPointer so the destructor can tell whether the chart window was already destroyed
    // during the test.
    QPointer<chart::frmFinal> chart;
    chart::PatientProfileTab *tab = nullptr;
    ProfileChart(Fixture &f, const QString &hospNum = "000104", const QString &idNum = "2026-001204")
    {
        chart = openChart(f, hospNum, idNum);
        tab = chart->findChild<chart::PatientProfileTab *>();
        // Loading happens once, here. A test that changes stored rows must do so before it
        // constructs ProfileChart, as storedCodesOfNoBoxTickNothing does.
        tab->LoadPatientProfile();
    }
    // Deletes the chart only while the QPointer still points at it, so a chart destroyed by the
    // code under test is not deleted a second time.
    ~ProfileChart()
    {
        if (chart)
            delete chart.data();
    }
};

// Returns the indices of the ticked boxes in ascending box order, not in the order they were
// ticked. For example, boxes 7 and 2 ticked give {2, 7}.
template <size_t N>
QList<int> ticked(const std::array<QCheckBox *, N> &boxes)
{
    QList<int> on;
    for (size_t i = 0; i < N; ++i)
        if (boxes[i]->isChecked())
            on << int(i);
    return on;
}

// Clears every box in the group. Tests call it after Edit so they set an exact set of ticks
// instead of adding to the loaded ones.
template <size_t N>
void untickAll(std::array<QCheckBox *, N> &boxes)
{
    for (QCheckBox *b : boxes)
        b->setChecked(false);
}

// Makes the approval prompt that a save raises pass under the SUP01 account. Tests call it before
// clicking Save.
void approve(Fixture &f)
{
    approveAs(f, "SUP01", "super");
}

// Reads the five stored allergy codes of a hospital number, joined by '|'; a NULL or blank code
// becomes an empty part, as in "F3|M1|||". "none" means the patient has no allergy row at all.
QString allergyCodes(Fixture &f, const QString &hospNum)
{
    db::RowSet rs = f.db().query("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5 "
                                 "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?",
                                 {hospNum});
    if (!rs.next())
        return "none";
    QStringList codes;
    for (int i = 0; i < 5; ++i)
        codes << rs.value(i).toString();
    return codes.join('|');
}

} // namespace

class TestPatientProfile : public QObject {
    Q_OBJECT
private slots:
    void anInPatientLoadsAllergiesProfileAndHistory()
    {
        Fixture f;
        ProfileChart c(f);
        QCOMPARE(ticked(c.tab->chkAllergy), (QList<int>{2, 7})); // F3, M1
        QCOMPARE(c.tab->txtAllergyOthers->toPlainText(), QStringLiteral("Latex gloves"));
        // Loaded past history codes tick boxes 3 and 11. The save test shows that past and family
        // history codes are the box index plus one.
        QCOMPARE(ticked(c.tab->chkPH), (QList<int>{3, 11}));
        QCOMPARE(ticked(c.tab->chkFH), (QList<int>{3, 4}));
        QCOMPARE(ticked(c.tab->chkPSH), (QList<int>{0}));
        QCOMPARE(c.tab->txtSkin->toPlainText(), QStringLiteral("Warm, dry"));
        QCOMPARE(c.tab->txtFMOthers->toPlainText(), QStringLiteral("Father had a stroke"));
        // The in-patient history replaces the nurse profile's brief history and other findings.
        QCOMPARE(c.tab->txtBriefHistory->toPlainText(), QStringLiteral("Exertional chest pain for two weeks, relieved by rest."));
        QVERIFY(c.tab->txtOtherPE->toPlainText().startsWith("BP 130/85"));
        // Loading alone must raise no message box, and Save stays disabled until Edit is pressed.
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!c.tab->cmdSaveprofile->isEnabled());
    }

    // A stored code that matches no box is ignored, a blank or NULL ticks nothing, and a code in
    // any of the columns still ticks its box. Here AllergyID1 'ZZ' drops F3 from box 2, M1 keeps
    // box 7, and 'O2' in AllergyID3 ticks box 11.
    void storedCodesOfNoBoxTickNothing()
    {
        Fixture f;
        f.db().execute("UPDATE PATIENT_DATA..tbMasterAllergies SET AllergyID1 = 'ZZ', AllergyID3 = 'O2', AllergyID4 = NULL "
                       "WHERE Hospnum = '000104'");
        f.db().execute("UPDATE STATION..tbNurseProfile SET PH1 = '19', PH2 = '', PH3 = '18', FH1 = NULL "
                       "WHERE IDNum = '2026-001204'");
        f.db().execute("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = NULL WHERE IDNum = '2026-001204'");
        ProfileChart c(f);
        QCOMPARE(ticked(c.tab->chkAllergy), (QList<int>{7, 11}));
        // PH1 '19' matches no box while PH3 '18' ticks box 17; the loaded ticks of boxes 3 and 11
        // are gone with the old PH1 and PH2.
        QCOMPARE(ticked(c.tab->chkPH), (QList<int>{17}));
        // Nulling FH1 removes its tick and leaves only box 4 of the loaded {3, 4}.
        QCOMPARE(ticked(c.tab->chkFH), (QList<int>{4}));
        // A NULL brief history in the in-patient history loads as empty text.
        QCOMPARE(c.tab->txtBriefHistory->toPlainText(), QString());
    }

    // Each row names a tick group by index (0 allergies, 1 past history, 2 family history), how
    // many ticks it allows, and the warning expected when one more is clicked.
    void tickLimits_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("message");
        QTest::newRow("allergies") << 0 << 5 << "Choose only Five";
        QTest::newRow("past history") << 1 << 4 << "Choose only Four";
        QTest::newRow("family history") << 2 << 4 << "Choose only Four";
    }
    void tickLimits()
    {
        QFETCH(int, group);
        QFETCH(int, limit);
        QFETCH(QString, message);
        Fixture f;
        ProfileChart c(f);
        // Copies the chosen group into one vector so a single loop serves groups whose arrays
        // differ in size.
        std::vector<QCheckBox *> boxes;
        if (group == 0)
            boxes.assign(c.tab->chkAllergy.begin(), c.tab->chkAllergy.end());
        else if (group == 1)
            boxes.assign(c.tab->chkPH.begin(), c.tab->chkPH.end());
        else
            boxes.assign(c.tab->chkFH.begin(), c.tab->chkFH.end());
        for (QCheckBox *b : boxes)
            b->setChecked(false);
        // Ticking through setChecked up to the limit must raise no warning; only the click on box
        // `limit` goes over.
        for (int i = 0; i < limit; ++i)
            boxes[size_t(i)]->setChecked(true);
        QVERIFY(f.ui.messages.isEmpty());
        // click() toggles the box as a user would, so the limit check runs. The test expects the
        // warning with only an OK button, the box unticked again, and exactly `limit` ticks left.
        boxes[size_t(limit)]->click();
        QCOMPARE(f.ui.texts(), QStringList{message});
        QCOMPARE(f.ui.last().buttons, ui::Buttons::OK);
        QVERIFY(!boxes[size_t(limit)]->isChecked());
        int on = 0;
        for (QCheckBox *b : boxes)
            on += b->isChecked();
        QCOMPARE(on, limit);
    }

    // Edit opens the profile texts for both kinds of patient, but only the in-patient row expects
    // the chart's admitting diagnosis and chief complaints boxes to open.
    void editUnlocksByPatientKind_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("admissionBoxesOpen");
        QTest::newRow("in-patient") << "000104" << "2026-001204" << true;
        QTest::newRow("out-patient") << "000107" << "2871B" << false;
    }
    void editUnlocksByPatientKind()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, admissionBoxesOpen);
        Fixture f;
        ProfileChart c(f, hospNum, idNum);
        // Before Edit the brief history is read-only.
        QVERIFY(c.tab->txtBriefHistory->isReadOnly());
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        QVERIFY(!c.tab->txtBriefHistory->isReadOnly());
        QVERIFY(!c.tab->txtOtherPE->isReadOnly());
        QVERIFY(!c.tab->txtAllergyOthers->isReadOnly());
        QCOMPARE(!c.chart->txtADMDiagnosis->isReadOnly(), admissionBoxesOpen);
        QCOMPARE(!c.chart->txtChiefComplaints->isReadOnly(), admissionBoxesOpen);
        QVERIFY(c.tab->cmdSaveprofile->isEnabled());
    }

    void saveSendsTheTickedCodesInOrder()
    {
        Fixture f;
        ProfileChart c(f);
        db::Params allergy, profile;
        f.db().registerProcedure("STATION..Nurse_Save_Allergy", [&](db::Database &, const db::Params &p) {
            allergy = p;
            return db::RowSet();
        });
        f.db().registerProcedure("STATION..Nurse_Save_Profile", [&](db::Database &, const db::Params &p) {
            profile = p;
            return db::RowSet();
        });
        // Passes the approval prompt before Save is clicked.
        approve(f);
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        untickAll(c.tab->chkAllergy);
        untickAll(c.tab->chkPH);
        // Box 8 is ticked before box 1, yet the allergy call lists F2 (box 1) before M2 (box 8),
        // because codes go in box order. The unused ones of the five code slots are empty strings.
        c.tab->chkAllergy[8]->setChecked(true);
        c.tab->chkAllergy[1]->setChecked(true);
        c.tab->chkPH[17]->setChecked(true);
        c.tab->chkPH[0]->setChecked(true);
        c.tab->txtSkin->setPlainText("Pale");
        QTest::mouseClick(c.tab->cmdSaveprofile, Qt::LeftButton);
        // Seven parameters: the hospital number, the five allergy codes, then the other-allergy
        // text, which keeps its loaded value.
        QCOMPARE(allergy.size(), 7);
        QCOMPARE(allergy.mid(0, 6), (db::Params{"000104", "F2", "M2", "", "", ""}));
        QCOMPARE(allergy.value(6).toString(), QStringLiteral("Latex gloves"));
        QCOMPARE(profile.size(), 27);
        QCOMPARE(profile.value(1).toString(), QStringLiteral("2026-001204"));
        QCOMPARE(profile.value(3).toString(), QStringLiteral("Pale"));
        // Past history fills four slots from 12: box 0 gives "1", box 17 gives "18", then blanks.
        // The untouched surgical history fills three slots from 16, with its loaded box 0 as "1".
        // Family history boxes 3 and 4 give "4" and "5" from slot 19.
        QCOMPARE(profile.mid(12, 4), (db::Params{"1", "18", "", ""}));
        QCOMPARE(profile.mid(16, 3), (db::Params{"1", "", ""}));
        QCOMPARE(profile.mid(19, 4), (db::Params{"4", "5", "", ""}));
        // Slot 23 is the save time, written month/day/year with a 12-hour clock.
        QCOMPARE(profile.value(23).toString(), QStringLiteral("12/14/2026 10:00:00 AM"));
        QCOMPARE(profile.value(24).toString(), QStringLiteral("ADMIN")); // the signed-in user, not the approver
        QCOMPARE(profile.value(25).toString(), QStringLiteral("Father had a stroke"));
        QCOMPARE(f.ui.texts(), QStringList{kSaved});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
    }

    // The in-patient save writes the allergies and the admission history, then locks the tab and
    // the chart header again.
    void anInPatientSaveStoresEverythingAndLocks()
    {
        Fixture f;
        ProfileChart c(f);
        approve(f);
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        // The diagnosis is padded with blanks; it is expected back trimmed, both in the history
        // table and in the chart header.
        c.chart->txtADMDiagnosis->setText("  UNSTABLE ANGINA, RECURRENT ");
        c.tab->txtBriefHistory->setPlainText("Recurrent chest pain.");
        c.tab->chkAllergy[0]->setChecked(true);
        QTest::mouseClick(c.tab->cmdSaveprofile, Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{kSaved});
        // Box 0 joins the loaded boxes 2 and 7, and the three are stored in box order as F1, F3,
        // M1.
        QCOMPARE(allergyCodes(f, "000104"), QStringLiteral("F1|F3|M1||"));
        db::RowSet h = f.db().query("SELECT AdmittingDiagnosis, BriefHistory FROM PATIENT_DATA..tbPatientHistory "
                                    "WHERE IDNum = '2026-001204'");
        QVERIFY(h.next());
        QCOMPARE(h.text("AdmittingDiagnosis"), QStringLiteral("UNSTABLE ANGINA, RECURRENT"));
        QCOMPARE(h.text("BriefHistory"), QStringLiteral("Recurrent chest pain."));
        QVERIFY(c.tab->txtBriefHistory->isReadOnly());
        QVERIFY(c.chart->txtADMDiagnosis->isReadOnly());
        QVERIFY(!c.tab->cmdSaveprofile->isEnabled());
        // The header was read again from the saved history.
        QCOMPARE(c.chart->txtADMDiagnosis->text(), QStringLiteral("UNSTABLE ANGINA, RECURRENT"));
        // Reloading shows the ticks come back from the stored codes, not from the widgets left as
        // they were.
        c.tab->LoadPatientProfile();
        QCOMPARE(ticked(c.tab->chkAllergy), (QList<int>{0, 2, 7}));
    }

    // For an out-patient the profile loads from the nurse profile row inserted here. The save
    // updates that row and adds nothing to the in-patient history.
    void anOutPatientSaveLeavesTheInPatientHistory()
    {
        Fixture f;
        f.db().execute("INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEOthers) "
                       "VALUES ('000107', '2871B', 'Walk-in for palpitations', 'Irregular pulse')");
        ProfileChart c(f, "000107", "2871B");
        QCOMPARE(c.tab->txtBriefHistory->toPlainText(), QStringLiteral("Walk-in for palpitations"));
        QCOMPARE(c.tab->txtOtherPE->toPlainText(), QStringLiteral("Irregular pulse"));
        // Row count taken before the save and compared after it, to show the in-patient history
        // table was not written.
        const QVariant before = f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory");
        approve(f);
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        c.tab->txtBriefHistory->setPlainText("Palpitations for a day");
        QTest::mouseClick(c.tab->cmdSaveprofile, Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{kSaved});
        QCOMPARE(f.db().scalar("SELECT BriefHistory FROM STATION..tbNurseProfile WHERE IDNum = '2871B'").toString(),
                 QStringLiteral("Palpitations for a day"));
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory"), before);
        QVERIFY(f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2871B'").toInt() == 0);
    }

    // Rejects the approval dialog and answers No to the question that follows.
    void refusingTheApprovalAndAnsweringNoWritesNothing()
    {
        Fixture f;
        ProfileChart c(f);
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        f.ui.answer(ui::Answer::No);
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        c.tab->chkAllergy[0]->setChecked(true);
        QTest::mouseClick(c.tab->cmdSaveprofile, Qt::LeftButton);
        // The single question names the failed approval and asks whether to go on. After No, the
        // stored allergies stay the loaded "F3|M1|||" and Save stays enabled for another try.
        QCOMPARE(f.ui.texts(), QStringList{"Unable to continue this transaction! \nAre you sure you want to update the "
                                           "Patient Profile?"});
        QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(allergyCodes(f, "000104"), QStringLiteral("F3|M1|||"));
        QVERIFY(c.tab->cmdSaveprofile->isEnabled());
    }

    // A trigger aborts every update of the in-patient history, so that step of the save fails
    // after the allergy and profile steps.
    void aFailingHistoryUpdateRollsEverythingBack()
    {
        Fixture f;
        ProfileChart c(f);
        f.db().execute("CREATE TRIGGER history_locked BEFORE UPDATE ON PATIENT_DATA..tbPatientHistory "
                       "BEGIN SELECT RAISE(ABORT, 'history is locked'); END");
        approve(f);
        QTest::mouseClick(c.tab->cmdUpdate, Qt::LeftButton);
        c.tab->chkAllergy[0]->setChecked(true);
        c.tab->txtSkin->setPlainText("Cyanotic");
        QTest::mouseClick(c.tab->cmdSaveprofile, Qt::LeftButton);
        // Only the error message appears, not kSaved. Its text starts with the fixed prefix and
        // carries the database's reason.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.startsWith("Error While Saving Patient Profile  "));
        QVERIFY(f.ui.last().text.contains("history is locked"));
        // The allergy and nurse-profile writes are expected to be undone along with the failed
        // history update, so the stored values match what was loaded.
        QCOMPARE(allergyCodes(f, "000104"), QStringLiteral("F3|M1|||"));
        QCOMPARE(f.db().scalar("SELECT PEskin FROM STATION..tbNurseProfile WHERE IDNum = '2026-001204'").toString(),
                 QStringLiteral("Warm, dry"));
        // After the failure Save is disabled, but the typed text stays in a box that is still
        // editable.
        QVERIFY(!c.tab->cmdSaveprofile->isEnabled());
        QCOMPARE(c.tab->txtSkin->toPlainText(), QStringLiteral("Cyanotic"));
        QVERIFY(!c.tab->txtSkin->isReadOnly());
    }

    // Refresh reloads from storage, dropping ticks and text that were never saved, and returns the
    // inner tab to its first page.
    void refreshDiscardsUnsavedEdits()
    {
        Fixture f;
        ProfileChart c(f);
        // Switching to page 1 first lets the test see Refresh move back to page 0.
        c.tab->tabPatientProfile->setCurrentIndex(1);
        c.tab->chkAllergy[0]->setChecked(true);
        c.tab->txtSkin->setPlainText("changed");
        QTest::mouseClick(c.tab->cmdProfileRefresh, Qt::LeftButton);
        QCOMPARE(ticked(c.tab->chkAllergy), (QList<int>{2, 7}));
        QCOMPARE(c.tab->txtSkin->toPlainText(), QStringLiteral("Warm, dry"));
        QCOMPARE(c.tab->tabPatientProfile->currentIndex(), 0);
    }

    // A patient box holding only a blank counts as no patient. Exit then shows no message and the
    // chart stays open.
    void exitWithoutAPatientDoesNothing()
    {
        Fixture f;
        ProfileChart c(f);
        c.chart->txtPatient->setText(" ");
        QTest::mouseClick(c.tab->cmdEXitProfile, Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        // The QPointer would be null here if Exit had destroyed the chart.
        QVERIFY(c.chart);
        QVERIFY(c.chart->isVisible());
    }
};

QTEST_MAIN(TestPatientProfile)
#include "tst_patient_profile.moc"
