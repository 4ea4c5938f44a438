// One patient per chart: patient A's chart is touched (a row clicked, an edit begun, an entry
// typed, a value read), then patient B is opened into the same chart, and nothing of A may be
// shown, enabled or written there. Each trace below is one thing a user can leave behind; a tab
// or dialog built later adds its own trace to the list.

#include "chart/ChartTestSupport.h"
#include "chart/frame/ClinicalSummary.h"
#include "chart/frame/PatientProfileTab.h"
#include "chart/frame/VitalSignsTab.h"
#include "chart/notes/NursesNotesTab.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestTab.h"
#include "chart/results/DepartmentResultsTab.h"
#include "chart/results/HeartResultsTab.h"
#include "chart/results/LabResultsTab.h"
#include "chart/results/ResultsTab.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Brisune/clsResults.h"
#include "db/Database.h"
#include "support/SignIn.h"
#include "support/WorkArea.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace testing_support;

namespace {

// Patient A: an admission with confinement periods, one note of ADMIN's and the transplant and
// dialysis flags set.
const QString kHospA = QStringLiteral("000101");
// Patient A's admission. The test inserts A's note under this number and the flags on this row.
const QString kIdA = QStringLiteral("2026-001201");
// Text of A's note. noteA() must still return it after B is opened, which proves nothing overwrote
// it.
const QString kNoteA = QStringLiteral("AQUINO ambulating, tolerated diet");

// Passed to each trace's touch and check. It holds the fixture and the chart, which stays the same
// object across the switch.
struct Switch {
    Fixture &f;
    QPointer<chart::frmFinal> chart;
    // Dereferences the first child of that type, so the chart is expected to hold one.
    template <class Tab> Tab &tab() const { return *chart->findChild<Tab *>(); }
    // Selects a chart tab as a user's click does (the chart keeps some of them hidden).
    void show(int index) const
    {
        // The tab is made visible before it is selected, so hidden tabs can be reached too.
        chart->tabSSTab1->setTabVisible(index, true);
        chart->tabSSTab1->setCurrentIndex(index);
    }
    // Counts every nurse's note stored under the admission number.
    int notesOf(const QString &idNum) const
    {
        return f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {idNum}).toInt();
    }
    // A's note written by ADMIN, compared with kNoteA.
    QString noteA() const
    {
        return f.db()
            .scalar("SELECT Notes FROM STATION..tbNurseNotes WHERE IDNum = ? AND UserID = 'ADMIN'", {kIdA})
            .toString();
    }
};

// Ticks a pick-list line of the code as a user's click does.
void tick(ui::CheckList &list, const QString &code)
{
    // Finds the line whose pick-list code matches. It makes that line current, ticks it, and emits
    // the list's click, so the chart reacts as it would to a user.
    for (int i = 0; i < list.count(); ++i) {
        if (chart::ReadPickListLine(list.line(i)).code != code)
            continue;
        list.setCurrentRow(i);
        list.setTicked(i, true);
        emit list.click();
        return;
    }
    // Fails the test when no line has the code. QFAIL returns only from this function.
    QFAIL(qPrintable("no line of " + code));
}

void clickRow(ui::FlexGrid &g, int row)
{
    // row counts grid rows, with row 1 mapped to model row 0. Clicking row 1 clicks the centre of
    // model cell (0, 1).
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
}

// What a user leaves of A on the chart (touch, run on A's chart, checks that it took) and what
// must hold once B is open (check).
struct Trace {
    // Used in the row names of the data table.
    const char *name;
    // Run on A's chart. Its QVERIFYs confirm the trace took hold.
    std::function<void(Switch &)> touch;
    // Run once B is open. It checks that nothing of A remains.
    std::function<void(Switch &)> check;
};

// Built once and kept. Data rows hold indices into it, so reordering the list changes which trace
// a row names.
const std::vector<Trace> &traces()
{
    static const std::vector<Trace> list = {
        {"clinical summary: a row clicked and its summary built",
         [](Switch &s) {
             // Tab 6 is the clinical summary. Clicking row 1 enables the second option button, and
             // the double-click builds the summary text.
             s.show(6);
             auto &summary = s.tab<chart::ClinicalSummary>();
             clickRow(*summary.mshflexClin, 1);
             QVERIFY(s.chart->cmdClinicalOption[1]->isEnabled());
             QTest::mouseDClick(summary.mshflexClin->viewport(), Qt::LeftButton, {},
                                summary.mshflexClin->visualRect(summary.mshflexClin->model()->index(0, 1)).center());
             QVERIFY(s.chart->rtbClinical->toPlainText().contains("AQUINO"));
         },
         [](Switch &s) {
             auto &summary = s.tab<chart::ClinicalSummary>();
             // After the switch, the option is disabled, the remembered admission is empty, and
             // the grid's column 1 is blank in every row.
             QVERIFY(!s.chart->cmdClinicalOption[1]->isEnabled());
             QCOMPARE(summary.ClinicalAdmissionNumber, QString());
             QVERIFY(!s.chart->rtbClinical->toPlainText().contains("AQUINO"));
             for (int r = 0; r < summary.mshflexClin->Rows(); ++r)
                 QCOMPARE(summary.mshflexClin->TextMatrix(r, 1), QString());
             QVERIFY(!summary.lblClinHEad[9]->text().contains("Sampaguita"));
         }},
        {"nurses' notes: an edit approved and begun",
         [](Switch &s) {
             s.show(4);
             auto &notes = s.tab<chart::NursesNotesTab>();
             // Page 1 of the notebook holds the previous notes. The clicked row is A's note
             // inserted by the test.
             notes.SSNotebookNotes->setCurrentIndex(1);
             clickRow(*notes.mshflexPrevNotes, 1);
             approveAs(s.f, "ADMIN", "corvane");
             // After approval, the first button starts the edit and enables the update button.
             QTest::mouseClick(notes.cmdSaveNotes[1], Qt::LeftButton);
             QVERIFY(notes.cmdSaveNotes[2]->isEnabled());
             notes.txtPrevNotes->setPlainText("Changed on the wrong chart");
         },
         [](Switch &s) {
             auto &notes = s.tab<chart::NursesNotesTab>();
             // After the switch, the buttons and the previous-note box are disabled and the box is
             // empty.
             QVERIFY(!notes.cmdSaveNotes[1]->isEnabled());
             QVERIFY(!notes.cmdSaveNotes[2]->isEnabled());
             QVERIFY(!notes.txtPrevNotes->isEnabled());
             QCOMPARE(notes.txtPrevNotes->toPlainText(), QString());
             QCOMPARE(notes.lblInfo13->text(), QString());
             // Update reached anyway (a key, a script) writes nothing: no Edit was approved here.
             notes.cmdSaveNotes_Click(2);
             QCOMPARE(s.noteA(), kNoteA);
         }},
        {"nurses' notes: an entry typed, not saved",
         [](Switch &s) {
             s.show(4);
             QTest::keyClicks(s.tab<chart::NursesNotesTab>().txtNotesEntry, "Typed for AQUINO");
         },
         [](Switch &s) {
             auto &notes = s.tab<chart::NursesNotesTab>();
             QCOMPARE(notes.txtNotesEntry->toPlainText(), QString());
             // Counts B's notes before a save attempt. An unchanged count means the empty entry
             // stored nothing.
             const int before = s.notesOf(s.chart->txtId->text());
             approveAs(s.f, "ADMIN", "corvane");
             notes.cmdSaveNotes_Click(0);
             QCOMPARE(s.notesOf(s.chart->txtId->text()), before);
         }},
        {"order basket: an unsent request",
         [](Switch &s) {
             ui::FlexGrid &basket = *s.chart->mshflexOrders;
             // Fills the basket's first data row and adds a second through AddItem, whose columns
             // are separated by tabs.
             basket.setTextMatrix(1, 0, "L001");
             basket.setTextMatrix(1, 1, "COMPLETE BLOOD COUNT");
             basket.AddItem("L002\tLIPID PROFILE\tLB");
         },
         [](Switch &s) {
             ui::FlexGrid &basket = *s.chart->mshflexOrders;
             // Back to two rows: the header row, which keeps "DEPT" in column 1, and one blank
             // row.
             QCOMPARE(basket.Rows(), 2);
             for (int c = 0; c < basket.Cols(); ++c)
                 QCOMPARE(basket.TextMatrix(1, c), QString());
             QCOMPARE(basket.TextMatrix(0, 1), QString("DEPT"));
         }},
        {"request tab: examinations and a profile ticked",
         [](Switch &s) {
             // Answers the remarks prompt with fixed answers, so the ticks below go through
             // without a dialog.
             s.f.app->hooks().set(chart::hooks::AskRemarks, [](chart::frmFinal &, const chart::RemarksRequest &) {
                 return std::optional<chart::RemarksAnswers>(
                     chart::RemarksAnswers{"Y", "AQUINO", "", "3", "1", "2", true, false});
             });
             tick(*s.chart->lstListLaboratory, "L003");
             tick(*s.chart->lstListXray, "X001");
             // The two ticks leave three basket rows, and the profile grid holds the laboratory
             // code.
             QCOMPARE(s.chart->mshflexOrders->Rows(), 3);
             QCOMPARE(s.tab<chart::RequestTab>().mshflexProfileList->TextMatrix(1, 3), QString("L003"));
         },
         [](Switch &s) {
             ui::FlexGrid &basket = *s.chart->mshflexOrders;
             QCOMPARE(basket.Rows(), 2);
             for (int c = 0; c < basket.Cols(); ++c)
                 QCOMPARE(basket.TextMatrix(1, c), QString());
             // No line of the four pick lists stays ticked.
             for (ui::CheckList *list : {s.chart->lstListLaboratory, s.chart->lstListXray, s.chart->lstListUltra,
                                         s.chart->lstListOthers})
                 for (int i = 0; i < list->count(); ++i)
                     QVERIFY(!list->isTicked(i));
             auto &tab = s.tab<chart::RequestTab>();
             QCOMPARE(tab.mshflexProfileList->Rows(), 2);
             QCOMPARE(tab.mshflexProfileList->TextMatrix(1, 3), QString());
             // The remembered exam code is cleared too.
             QCOMPARE(tab.CurrentExamCode, QString());
         }},
        {"transplant and dialysis flags",
         [](Switch &s) {
             // These values come from the UPDATE of A's row before opening.
             QCOMPARE(s.f.app->TransplantID, QString("1"));
             QCOMPARE(s.f.app->DialysisID, QString("2"));
         },
         [](Switch &s) {
             // None of A's flags, or of their texts, survive the switch.
             QVERIFY(s.f.app->TransplantID != "1");
             QVERIFY(s.f.app->DialysisID != "2");
             QVERIFY(s.f.app->TransplantText != "Transplant");
             QVERIFY(s.f.app->DialysisText != "Post-Dialysis");
         }},
        {"vital signs: a reading typed, not saved",
         [](Switch &s) {
             // Tab 3 is vital signs. The readings are typed but not saved.
             s.show(3);
             auto &vitals = s.tab<chart::VitalSignsTab>();
             vitals.txtBloodPressure[0]->setText("120");
             vitals.txtBloodPressure[1]->setText("80");
             vitals.txtTemperature->setText("37.2");
         },
         [](Switch &s) {
             auto &vitals = s.tab<chart::VitalSignsTab>();
             for (QLineEdit *box : {vitals.txtBloodPressure[0], vitals.txtBloodPressure[1], vitals.txtTemperature,
                                    vitals.txtRespiratoryrate, vitals.txtPulserate})
                 QCOMPARE(box->text(), QString());
             // With the readings cleared, printing is disabled.
             QVERIFY(!vitals.cmdPrintVitalSigns->isEnabled());
         }},
        {"results: radiology lists read, a result clicked",
         [](Switch &s) {
             // Results tab, then sub-tabs 1 and 2 and back to 0. Visiting each page reads its list
             // before the x-ray row is clicked.
             s.show(2);
             auto &results = s.tab<chart::ResultsTab>();
             s.chart->tabSSTab2->setCurrentIndex(1);
             s.chart->tabSSTab2->setCurrentIndex(2);
             s.chart->tabSSTab2->setCurrentIndex(0);
             clickRow(*results.mshflexXray, 1);
             QCOMPARE(results.lblXrayInfo[6]->text(), QString("XR-0020101"));
             QVERIFY(results.cmdResultX[2]->isEnabled());
             QVERIFY(!results.txtXrayInterp->toPlainText().isEmpty());
             QCOMPARE(results.mshflexUltra->TextMatrix(1, 1), QString("US-0010101"));
             QCOMPARE(results.mshflexCT->TextMatrix(1, 1), QString("CT-0005101"));
         },
         [](Switch &s) {
             auto &results = s.tab<chart::ResultsTab>();
             // The x-ray, ultrasound and CT grids are blank in column 1 for every row.
             for (ui::FlexGrid *g : {results.mshflexXray, results.mshflexUltra, results.mshflexCT})
                 for (int r = 0; r < g->Rows(); ++r)
                     QCOMPARE(g->TextMatrix(r, 1), QString());
             for (QLabel *box : results.lblXrayInfo)
                 QVERIFY(!box->text().contains("XR-0020101") && !box->text().contains("VILLANUEVA"));
             QCOMPARE(results.txtXrayInterp->toPlainText(), QString());
             for (QPushButton *view : {results.cmdResultX[2], results.cmdResultU[2], results.cmdCtexit[2]})
                 QVERIFY(!view->isEnabled());
             // The sub-tab is back on page 0.
             QCOMPARE(s.chart->tabSSTab2->currentIndex(), 0);
             // The new patient's lists load again: entering the results tab reads B's x-rays,
             // the ultrasound sub-tab B's ultrasounds (none of A's).
             s.show(2);
             QCOMPARE(results.mshflexXray->Rows(), 2);
             QCOMPARE(results.mshflexXray->TextMatrix(0, 1), QString("Trans. No "));
             s.chart->tabSSTab2->setCurrentIndex(1);
             QCOMPARE(results.mshflexUltra->TextMatrix(0, 2), QString("Exam. Name               "));
             QCOMPARE(results.mshflexUltra->TextMatrix(1, 1), QString());
         }},
        {"results: the hidden sub-tabs read, a result clicked",
         [](Switch &s) {
             // Sub-tabs 5 to 8 are hidden, so each is made visible and selected, and row 1 is
             // clicked. grids[i - 5] maps 5 to PT, 6 to nuclear, 7 to pulmonary and 8 to neuro.
             s.show(2);
             auto &h = *s.tab<chart::ResultsTab>().departments;
             ui::FlexGrid *grids[] = {h.mshflexPT, h.mshflexNuclear, h.mshflexPulmo, h.mshflexNeuro};
             for (int i = 5; i <= 8; ++i) {
                 s.chart->tabSSTab2->setTabVisible(i, true);
                 s.chart->tabSSTab2->setCurrentIndex(i);
                 clickRow(*grids[i - 5], 1);
             }
             QVERIFY(!h.txtPT[0]->toPlainText().isEmpty());
             QCOMPARE(h.lblNuclearInfo[5]->text(), QString("NM-0001201"));
             QCOMPARE(h.lblPulmoInfo[5]->text(), QString("PF-0000871"));
             QVERIFY(h.cmdNeuro[1]->isEnabled());
         },
         [](Switch &s) {
             auto &h = *s.tab<chart::ResultsTab>().departments;
             for (ui::FlexGrid *g : {h.mshflexPT, h.mshflexNuclear, h.mshflexPulmo, h.mshflexNeuro})
                 for (int r = 0; r < g->Rows(); ++r)
                     QCOMPARE(g->TextMatrix(r, 1), QString());
             for (QTextEdit *box : h.txtPT)
                 QCOMPARE(box->toPlainText(), QString());
             // Info labels 5 to 9 of the nuclear and pulmonary pages are all blank.
             for (int i = 5; i <= 9; ++i) {
                 QCOMPARE(h.lblNuclearInfo[size_t(i)]->text(), QString());
                 QCOMPARE(h.lblPulmoInfo[size_t(i)]->text(), QString());
             }
             QCOMPARE(h.txtNucInterp->toPlainText(), QString());
             QCOMPARE(h.txtPulmoInterpretation->toPlainText(), QString());
             QVERIFY(!h.cmdNeuro[1]->isEnabled());
             // The new patient's lists load again, with none of A's results.
             s.show(2);
             for (int i = 5; i <= 8; ++i) {
                 s.chart->tabSSTab2->setTabVisible(i, true);
                 s.chart->tabSSTab2->setCurrentIndex(i);
             }
             QCOMPARE(h.mshflexNuclear->TextMatrix(0, 1), QString("Trans. No "));
             QCOMPARE(h.mshflexNeuro->TextMatrix(0, 7), QString("File Number"));
             // Each department list holds two rows and stays disabled. None of A's results come
             // back.
             for (ui::FlexGrid *g : {h.mshflexPT, h.mshflexNuclear, h.mshflexPulmo, h.mshflexNeuro}) {
                 QCOMPARE(g->Rows(), 2);
                 QVERIFY(!g->isEnabled());
             }
         }},
        {"results: the laboratory list read, a row clicked, the tabular grid shown",
         [](Switch &s) {
             // Sub-tab 3 is the laboratory. Clicking row 1 remembers its charge slip and enables
             // viewing.
             s.show(2);
             auto &lab = *s.tab<chart::ResultsTab>().laboratory;
             s.chart->tabSSTab2->setCurrentIndex(3);
             clickRow(*lab.mshflexLab, 1);
             QCOMPARE(lab.SelectedLabChargeSlip, QString("CS-0004501"));
             QVERIFY(lab.cmdLabView[0]->isEnabled());
             // The button switches to the tabular grid, which shows grouped results.
             lab.cmdTabular->click();
             QCOMPARE(lab.mshflexLabTabular->TextMatrix(1, 0), QString("BLOOD CHEMISTRY"));
         },
         [](Switch &s) {
             auto &lab = *s.tab<chart::ResultsTab>().laboratory;
             // The slip remembered from A never re-enables the viewers on B's chart.
             QCOMPARE(lab.SelectedLabChargeSlip, QString());
             for (int r = 1; r < lab.mshflexLab->Rows(); ++r)
                 for (int c = 0; c < lab.mshflexLab->Cols(); ++c)
                     QCOMPARE(lab.mshflexLab->TextMatrix(r, c), QString());
             for (int r = 0; r < lab.mshflexLabTabular->Rows(); ++r)
                 for (int c = 0; c < lab.mshflexLabTabular->Cols(); ++c)
                     QCOMPARE(lab.mshflexLabTabular->TextMatrix(r, c), QString());
             // The plain list is shown again, the tabular grid is hidden, and the button has its
             // first caption back.
             QVERIFY(!lab.mshflexLab->isHidden());
             QVERIFY(lab.mshflexLabTabular->isHidden());
             QCOMPARE(lab.cmdTabular->text(), QString("View Tabular Format"));
             for (QPushButton *b : {lab.cmdTabular, lab.cmdLabView[0], lab.cmdLabView[1]})
                 QVERIFY(!b->isEnabled());
             // B's list loads on the next visit, with none of A's results.
             s.show(2);
             s.chart->tabSSTab2->setCurrentIndex(3);
             // On the next visit the list loads fresh for B: a header and one row, disabled.
             QCOMPARE(lab.mshflexLab->TextMatrix(0, 1), QString("Request No."));
             QCOMPARE(lab.mshflexLab->Rows(), 2);
             QVERIFY(!lab.mshflexLab->isEnabled());
             QVERIFY(!lab.cmdTabular->isEnabled());
         }},
        {"results: the heart station list read, a row clicked",
         [](Switch &s) {
             // Sub-tab 4 is the heart station. Clicking row 1 fills the info labels and enables
             // the viewer.
             s.show(2);
             auto &heart = *s.tab<chart::ResultsTab>().heart;
             s.chart->tabSSTab2->setCurrentIndex(4);
             clickRow(*heart.mshflexHeart, 1);
             QCOMPARE(heart.lblHEart[6]->text(), QString("HS-0007101"));
             QVERIFY(heart.cmdExitResultE[2]->isEnabled());
         },
         [](Switch &s) {
             auto &heart = *s.tab<chart::ResultsTab>().heart;
             // Labels 6 to 11 are all blank.
             for (int i = 6; i < 12; ++i)
                 QCOMPARE(heart.lblHEart[size_t(i)]->text(), QString());
             for (int r = 1; r < heart.mshflexHeart->Rows(); ++r)
                 QCOMPARE(heart.mshflexHeart->TextMatrix(r, 1), QString());
             QVERIFY(!heart.cmdExitResultE[2]->isEnabled());
             // B's list loads on the next visit, with none of A's examinations.
             s.show(2);
             s.chart->tabSSTab2->setCurrentIndex(4);
             QCOMPARE(heart.mshflexHeart->TextMatrix(0, 1), QString("Trans. No "));
             QCOMPARE(heart.mshflexHeart->Rows(), 2);
             QVERIFY(!heart.mshflexHeart->isEnabled());
         }},
        {"patient profile: an update begun",
         [](Switch &s) {
             // Tab 5 is the patient profile. Update enables save, and the history box is then
             // edited.
             s.show(5);
             auto &profile = s.tab<chart::PatientProfileTab>();
             QTest::mouseClick(profile.cmdUpdate, Qt::LeftButton);
             QVERIFY(profile.cmdSaveprofile->isEnabled());
             profile.txtBriefHistory->setPlainText("AQUINO's history");
         },
         [](Switch &s) {
             auto &profile = s.tab<chart::PatientProfileTab>();
             // After the switch, save is disabled and the edited history is gone.
             QVERIFY(!profile.cmdSaveprofile->isEnabled());
             QCOMPARE(profile.txtBriefHistory->toPlainText(), QString());
         }},
    };
    return list;
}

// The names the chart's header shows each time it is painted.
class PaintedNames : public QObject {
public:
    // Installs itself as the box's event filter on construction.
    explicit PaintedNames(QLineEdit &box) : m_box(box) { box.installEventFilter(this); }
    QStringList names;

protected:
    // Records the box's text at each paint. It returns false, so the paint still happens.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            names << m_box.text();
        return false;
    }

private:
    QLineEdit &m_box;
};

// Lets the event loop run until what the chart has to paint has been painted.
void settle() { QTest::qWait(50); }

} // namespace

class TestChartPatientSwitch : public QObject {
    Q_OBJECT
private slots:
    // Each trace is paired with two kinds of patient B, an out-patient visit and an admission.
    // Each row stores the trace's index.
    void nothingOfTheFirstPatientReachesTheSecond_data()
    {
        QTest::addColumn<int>("trace");
        QTest::addColumn<QString>("hospB");
        QTest::addColumn<QString>("idB");
        const std::pair<const char *, std::pair<QString, QString>> patientsB[] = {
            {"then an out-patient visit", {"000107", "2871B"}},
            {"then an admission", {"000103", "2026-001203"}},
        };
        for (int i = 0; i < int(traces().size()); ++i)
            for (const auto &[then, b] : patientsB)
                QTest::addRow("%s, %s", traces()[size_t(i)].name, then) << i << b.first << b.second;
    }
    void nothingOfTheFirstPatientReachesTheSecond()
    {
        QFETCH(int, trace);
        QFETCH(QString, hospB);
        QFETCH(QString, idB);
        Fixture f;
        // These three components are set on the app before the chart opens.
        f.app->NurseConfinement = std::make_unique<Brisune::clsConfinement>(f.app->componentEnv());
        f.app->NurseConfinementResults = std::make_unique<Brisune::clsConfinementResults>(f.app->componentEnv());
        f.app->NurseResults = std::make_unique<Brisune::clsResults>(f.app->componentEnv());
        // A's note and flags are written before opening, so loading A picks them up.
        f.db().execute("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID) "
                       "VALUES (?, '2026-12-13 08:00:00', '6AM-2PM', ?, 'ADMIN')",
                       {kIdA, kNoteA});
        f.db().execute("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '1', dialysisID = '2' WHERE IDNum = ?",
                       {kIdA});
        Switch s{f, chart_testing::openChart(f, kHospA, kIdA)};
        QVERIFY(s.chart);
        traces()[size_t(trace)].touch(s);
        // A failed QVERIFY inside the lambda ends only the lambda, so this check stops the test
        // before the switch.
        if (QTest::currentTestFailed())
            return;

        // B is opened into the same chart object that A was in.
        s.chart->OpenPatient(hospB, idB);
        QVERIFY(chart_testing::waitLoaded(*s.chart));
        QCOMPARE(s.chart->txtId->text(), idB);
        // Drops messages from the switch, so the check sees only its own.
        f.ui.clear();
        traces()[size_t(trace)].check(s);
        delete s.chart;
    }

    // A chart is painted empty while another patient loads into it (nothing of the one before
    // stays in view), then once, filled; a chart not yet shown is first painted filled. The pages
    // not shown at the opening hold the new patient's lists all the same.
    void eachOpeningIsPaintedEmptyThenFilledOnce_data()
    {
        QTest::addColumn<bool>("inWorkArea");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<QStringList>("painted");
        const QString b = QStringLiteral("CASTILLO ,ERNESTO GOMEZ");
        // A first opening paints only B's name. A second opening first paints the blank " ", then
        // the name.
        QTest::newRow("first opening, in the work area") << true << false << QStringList{b};
        QTest::newRow("first opening, a window of its own") << false << false << QStringList{b};
        QTest::newRow("another patient into the open chart") << true << true << QStringList{" ", b};
    }
    void eachOpeningIsPaintedEmptyThenFilledOnce()
    {
        QFETCH(bool, inWorkArea);
        QFETCH(bool, shownBefore);
        QFETCH(QStringList, painted);
        Fixture f;
        std::unique_ptr<WorkArea> work;
        if (inWorkArea) {
            work = std::make_unique<WorkArea>(*f.app);
            QVERIFY(work->show());
        }
        QPointer<chart::frmFinal> chart = new chart::frmFinal(*f.app);
        if (shownBefore) {
            chart->OpenPatient(kHospA, kIdA);
            QVERIFY(chart_testing::waitLoaded(*chart));
            // Lets A's paints finish before the filter is installed, so only this opening's paints
            // are recorded.
            settle();
        }
        PaintedNames names(*chart->txtPatient);
        chart->OpenPatient("000103", "2026-001203");
        QVERIFY(chart_testing::waitLoaded(*chart));
        settle();
        // The first paints must match the expected list, and the name must be painted exactly
        // once.
        QCOMPARE(names.names.mid(0, painted.size()), painted);
        QCOMPARE(names.names.count(painted.last()), 1);
        QVERIFY(f.ui.messages.isEmpty());

        // The request status page, not shown at the opening, holds this patient's requests only.
        chart->tabSSTab1->setCurrentIndex(1);
        settle();
        // Column 12 of the pending grid must not hold either of A's request numbers.
        const ui::FlexGrid &pending = *chart->mshflexProcessed[1];
        for (int r = 1; r < pending.Rows(); ++r)
            for (const char *requestOfA : {"LB-0051201", "NU-0001301"})
                QVERIFY(pending.TextMatrix(r, 12) != QLatin1String(requestOfA));
        delete chart;
    }

    // A load that fails leaves the chart painting again: a first opening holds its paint only
    // until its load has ended, however it ended.
    void aFailedFirstLoadStillPaints()
    {
        Fixture f;
        QPointer<chart::frmFinal> chart = new chart::frmFinal(*f.app);
        // The loader throws during the first load. The error reaches the user as one message.
        chart->RequestStatusLoader = [](chart::frmFinal &) { throw std::runtime_error("the lists could not be read"); };
        PaintedNames names(*chart->txtPatient);
        chart->OpenPatient(kHospA, kIdA);
        QTRY_COMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("the lists could not be read"));
        settle();
        // At least one paint is seen, and updates are enabled again after the failure.
        QVERIFY(!names.names.isEmpty());
        QVERIFY(chart->updatesEnabled());
        delete chart;
    }

    // The tabs wait, disabled, while another patient loads into a chart on the screen; once the
    // load has ended, however it ended, they are in view again.
    void theTabsShowOnceAReloadHasEnded_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("loaded") << false;
        QTest::newRow("the load fails") << true;
    }
    void theTabsShowOnceAReloadHasEnded()
    {
        QFETCH(bool, fails);
        Fixture f;
        WorkArea work(*f.app);
        QVERIFY(work.show());
        QPointer<chart::frmFinal> chart = new chart::frmFinal(*f.app);
        chart->OpenPatient(kHospA, kIdA);
        QVERIFY(chart_testing::waitLoaded(*chart));
        settle();
        // The tabs count as in view when the child widget at the centre of their rectangle is the
        // tab widget or one of its descendants.
        const auto tabsInView = [&chart] {
            const QRect tabs = chart->tabSSTab1->geometry();
            const QWidget *atCentre = chart->childAt(tabs.center());
            return atCentre && (atCentre == chart->tabSSTab1 || chart->tabSSTab1->isAncestorOf(atCentre));
        };
        QVERIFY(tabsInView());
        // Only the reload fails. The first load, already done, used the normal loader.
        if (fails)
            chart->RequestStatusLoader = [](chart::frmFinal &) { throw std::runtime_error("the lists could not be read"); };

        chart->OpenPatient("000103", "2026-001203");
        // Right after OpenPatient, and before anything loads, the tabs are disabled.
        QVERIFY(!chart->tabSSTab1->isEnabled());
        if (fails) {
            QTRY_COMPARE(f.ui.messages.size(), 1);
            QVERIFY(f.ui.last().text.contains("the lists could not be read"));
        } else {
            QVERIFY(chart_testing::waitLoaded(*chart));
            QVERIFY(f.ui.messages.isEmpty());
            QVERIFY(chart->tabSSTab1->isEnabled());
        }
        settle();
        // In both cases the tabs are in view again and updates are enabled.
        QVERIFY(tabsInView());
        QVERIFY(chart->updatesEnabled());
        delete chart;
    }
};

QTEST_MAIN(TestChartPatientSwitch)
#include "tst_chart_patient_switch.moc"
