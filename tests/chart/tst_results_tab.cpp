// The chart's results tab: the load-once lists of the radiology sub-tabs, reading a result and
// printing it through the radiology print buffer; the hidden sub-tabs 5 to 8 (selected by the
// test, as no user can) with their lists, clicks, buttons and the neurology reports.
#include "chart/ChartTestSupport.h"
#include "chart/results/DepartmentResultsTab.h"
#include "chart/results/HeartResults.h"
#include "chart/results/HeartResultsTab.h"
#include "chart/results/ResultsTab.h"
#include "components/Brisune/clsResults.h"
#include "db/Database.h"
#include "shell/ReportRunner.h"
#include "shell/frmReportViewer.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace testing_support;
using chart::Department;
using chart::RadiologyKind;

namespace {

// Mr. Aquino's admission has radiology results; 2026-001203 has none.
const QString kHosp = QStringLiteral("000101");
// The other patient used throughout, 000103 with 2026-001203, has no results and is written inline
// where it is needed.
const QString kId = QStringLiteral("2026-001201");

// A harness for one chart. It installs a results component and a statement observer that records
// list reads, then opens the chart. Its destructor undoes this. It holds the Fixture by reference,
// so the fixture must be declared first and outlive it, as every test does.
struct ResultsChart {
    Fixture &f;
    QPointer<chart::frmFinal> chart;
    chart::ResultsTab *tab = nullptr;
    QStringList kindsListed; // the kinds of every results read, in order
    QStringList departmentsRead; // the hidden sub-tabs' tables read, in order
    // Order matters here: the component and the observer are installed before openChart so that
    // reads made while the chart opens are already seen. The tab is looked up only once the chart
    // exists.
    ResultsChart(Fixture &fixture, const QString &hospNum = kHosp, const QString &idNum = kId) : f(fixture)
    {
        // Replaces any results component the fixture already held.
        f.app->NurseResults = std::make_unique<Brisune::clsResults>(f.app->componentEnv());
        f.db().setStatementObserver([this](const QString &sql, const db::Params &params) {
            // The request status tab reads the results with the requests; not the results tab.
            if (sql.contains(QLatin1String("tbNurseCommunicationFile")))
                return;
            // A statement counts as a radiology list read only if it names the exam table with
            // that alias. Its second bound parameter is recorded, and the tests expect "1", "2"
            // and "3" for the x-ray, ultrasound and CT lists.
            if (sql.contains(QLatin1String("tbRadioExam E")))
                kindsListed << params.value(1).toString();
            // One statement naming several of these tables is recorded once for each of them;
            // statements naming none are ignored.
            for (const char *table : {"tbPTResult", "tbNuclearResult", "tbPulmoResult", "tbNeuroExam"})
                if (sql.contains(QLatin1String(table)))
                    departmentsRead << QString::fromLatin1(table);
        });
        chart = chart_testing::openChart(f, hospNum, idNum);
        tab = chart->findChild<chart::ResultsTab *>();
    }
    // The observer is cleared first so its lambda, which captures this, cannot run after the
    // harness is gone. The viewers are gathered into QPointers before any is deleted, so a viewer
    // already destroyed becomes null and its delete does nothing.
    ~ResultsChart()
    {
        f.db().setStatementObserver({});
        QList<QPointer<QWidget>> viewers;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::frmReportViewer *>(w))
                viewers << w;
        for (const QPointer<QWidget> &v : viewers)
            delete v.data();
        // The chart is deleted only if nothing has deleted it already.
        if (chart)
            delete chart.data();
    }
    // Index 2 of the outer tab widget is the results page; entering it loads the current sub-tab's
    // list.
    void enterResults() const { chart->tabSSTab1->setCurrentIndex(2); }
    // The tab is made visible before it is selected, which lets tests reach sub-tabs 5 to 8 that
    // are hidden when the chart opens.
    void subTab(int index) const
    {
        chart->tabSSTab2->setTabVisible(index, true);
        chart->tabSSTab2->setCurrentIndex(index);
    }
    // Any kind other than x-ray or ultrasound gives the CT grid. view() and interp() below choose
    // the same way, with View being button index 2 of each kind's array.
    ui::FlexGrid &grid(RadiologyKind k) const
    {
        return k == RadiologyKind::Xray ? *tab->mshflexXray : k == RadiologyKind::Ultrasound ? *tab->mshflexUltra : *tab->mshflexCT;
    }
    QPushButton *view(RadiologyKind k) const
    {
        return k == RadiologyKind::Xray ? tab->cmdResultX[2] : k == RadiologyKind::Ultrasound ? tab->cmdResultU[2] : tab->cmdCtexit[2];
    }
    QTextEdit *interp(RadiologyKind k) const
    {
        return k == RadiologyKind::Xray ? tab->txtXrayInterp : k == RadiologyKind::Ultrasound ? tab->txtUltraInterp : tab->txtCTInterp;
    }
    // Selects the kind's sub-tab (loading its list) and clicks a row as a user does.
    void clickRow(RadiologyKind k, int row) const
    {
        // Grid row r is model row r − 1; for example row 1 clicks the centre of index(0, 1). The
        // sub-tab index is the kind's int value.
        enterResults();
        subTab(int(k));
        ui::FlexGrid &g = grid(k);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
    }
    // Counts the print buffer rows of one user and admission, so tests can show that other users'
    // and other admissions' rows survive a print.
    int bufferRows(const QString &user, const QString &idNum) const
    {
        return f.db()
            .scalar("SELECT COUNT(*) FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?", {user, idNum})
            .toInt();
    }
    chart::DepartmentResultsTab &hidden() const { return *tab->departments; }
    // The array is indexed by int(d), so the Department values must run 0 to 3 in the order
    // rehabilitation, nuclear, pulmonary, neurology. The same values plus 5 give the sub-tab
    // indexes used in the tests.
    ui::FlexGrid &grid(Department d) const
    {
        const chart::DepartmentResultsTab &h = hidden();
        ui::FlexGrid *grids[] = {h.mshflexPT, h.mshflexNuclear, h.mshflexPulmo, h.mshflexNeuro};
        return *grids[int(d)];
    }
    // Selects the department's hidden sub-tab (loading its list) and clicks a row.
    void clickRow(Department d, int row) const
    {
        enterResults();
        // For example, nuclear (1) selects sub-tab 6 and neurology (3) selects sub-tab 8.
        subTab(int(d) + 5);
        ui::FlexGrid &g = grid(d);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
    }
    chart::HeartResultsTab &heart() const { return *tab->heart; }
    // Selects the heart station sub-tab (loading its list) and clicks a row.
    void clickHeart(int row) const
    {
        enterResults();
        // Index 4 is the heart station sub-tab.
        subTab(4);
        ui::FlexGrid &g = *heart().mshflexHeart;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
    }
    // The captions of the report viewers shown, sorted.
    QStringList viewerCaptions() const
    {
        // The captions are sorted so that a test's expectation does not depend on the order the
        // viewers were opened.
        QStringList captions;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::frmReportViewer *>(w))
                captions << w->windowTitle();
        captions.sort();
        return captions;
    }
    // Returns the first report viewer among the top-level widgets, or null if none is open. When
    // several are open, this code does not fix which one is returned.
    shell::frmReportViewer *viewer() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
                return v;
        return nullptr;
    }
};

} // namespace

// These declarations let QTest data columns and QFETCH carry the two enums.
Q_DECLARE_METATYPE(RadiologyKind)
Q_DECLARE_METATYPE(Department)

class TestResultsTab : public QObject {
    Q_OBJECT
private slots:
    void listsLoadOncePerOpening()
    {
        Fixture f;
        ResultsChart c(f);
        // Nothing is read before the results page is entered. Entering it loads only the current
        // sub-tab's list, the x-ray one, and leaving and entering again reads nothing more.
        QCOMPARE(c.kindsListed, QStringList());
        c.enterResults();
        QCOMPARE(c.kindsListed, QStringList{"1"});
        c.chart->tabSSTab1->setCurrentIndex(0);
        c.enterResults();
        QCOMPARE(c.kindsListed, QStringList{"1"});
        c.subTab(1);
        c.subTab(0);
        c.subTab(1);
        c.subTab(2);
        c.subTab(0);
        // Each kind's list is read on its first visit only, giving "1", "2", "3" in visit order,
        // however often the sub-tabs are switched.
        QCOMPARE(c.kindsListed, (QStringList{"1", "2", "3"}));
        // Refresh reloads and leaves the flags alone.
        QTest::mouseClick(c.tab->cmdResultX[0], Qt::LeftButton);
        QCOMPARE(c.kindsListed, (QStringList{"1", "2", "3", "1"}));
        QVERIFY(!f.app->ReloadUltrasoundResults);
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Each grid holds the header plus one row per readable result. The unread x-ray is left out,
    // and a patient with no result gets one empty row.
    void listRows_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<RadiologyKind>("kind");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("three x-rays, the unread one left out")
            << kId << RadiologyKind::Xray << QStringList{"XR-0020101", "XR-0020102", "XR-0020103"};
        QTest::newRow("two ultrasounds") << kId << RadiologyKind::Ultrasound << QStringList{"US-0010101", "US-0010102"};
        QTest::newRow("one CT") << kId << RadiologyKind::CT << QStringList{"CT-0005101"};
        QTest::newRow("no result: one empty row") << "2026-001203" << RadiologyKind::Xray << QStringList{""};
    }
    void listRows()
    {
        QFETCH(QString, idNum);
        QFETCH(RadiologyKind, kind);
        QFETCH(QStringList, requests);
        Fixture f;
        // The hospital number follows the admission: kId belongs to kHosp, the other admission to
        // 000103.
        ResultsChart c(f, idNum == kId ? kHosp : QStringLiteral("000103"), idNum);
        c.enterResults();
        c.subTab(int(kind));
        const ui::FlexGrid &g = c.grid(kind);
        QCOMPARE(g.Rows(), int(requests.size()) + 1);
        QCOMPARE(g.Cols(), 9);
        // The header text of column 7 includes its trailing space and must match exactly.
        QCOMPARE(g.TextMatrix(0, 7), QString("DR. Middlename "));
        for (int r = 0; r < requests.size(); ++r)
            QCOMPARE(g.TextMatrix(r + 1, 1), requests[r]);
    }

    // A null middle name must show as an empty column 7, as the row below with a middle name shows
    // by contrast.
    void nullMiddleNameIsAnEmptyColumn()
    {
        Fixture f;
        ResultsChart c(f);
        c.enterResults();
        const ui::FlexGrid &g = *c.tab->mshflexXray;
        QCOMPARE(g.TextMatrix(1, 5), QString("VILLANUEVA"));
        QCOMPARE(g.TextMatrix(1, 7), QString());
        QCOMPARE(g.TextMatrix(2, 7), QString("DIAZ"));
    }

    // The boxes are indexes into the lblXrayInfo array shared by all three kinds: x-ray uses 6 to
    // 9 and 11, ultrasound 17 down to 12 and CT 29 down to 24. The doctor shows as surname, " , ",
    // first name, " ", middle name, so an empty middle name leaves a trailing space.
    void clickReadsTheResult_data()
    {
        QTest::addColumn<RadiologyKind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("boxes"); // request, request date, result date, exam, doctor
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("interpretation");
        QTest::newRow("x-ray, doctor without a middle name")
            << RadiologyKind::Xray << 1 << QList<int>{6, 7, 8, 9, 11}
            << QStringList{"XR-0020101", "12/10/2026 08:15 AM", "12/10/2026 11:40 AM", "CHEST PA", "VILLANUEVA , ISABEL "}
            << "Mild cardiomegaly.";
        QTest::newRow("ultrasound joined to its exam")
            << RadiologyKind::Ultrasound << 1 << QList<int>{17, 16, 15, 14, 12}
            << QStringList{"US-0010101", "12/10/2026 09:30 AM", "12/10/2026 03:00 PM", "2D ECHO WITH DOPPLER", "TAN , GRACE LIM"}
            << "Ejection fraction 52%";
        QTest::newRow("ultrasound without a written result")
            << RadiologyKind::Ultrasound << 2 << QList<int>{17, 16, 15, 14, 12}
            << QStringList{"US-0010102", "12/12/2026 10:00 AM", "12/12/2026 02:30 PM", "WHOLE ABDOMEN ULTRASOUND",
                           "VILLANUEVA , ISABEL "}
            << "";
        QTest::newRow("CT") << RadiologyKind::CT << 1 << QList<int>{29, 28, 27, 26, 24}
                            << QStringList{"CT-0005101", "12/11/2026 01:00 PM", "12/12/2026 09:45 AM",
                                           "CT SCAN, CHEST WITH CONTRAST", "VILLANUEVA , ISABEL "}
                            << "No pulmonary embolism.";
    }
    void clickReadsTheResult()
    {
        QFETCH(RadiologyKind, kind);
        QFETCH(int, row);
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, values);
        QFETCH(QString, interpretation);
        Fixture f;
        ResultsChart c(f);
        c.clickRow(kind, row);
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(c.tab->lblXrayInfo[size_t(boxes[i])]->text(), values[i]);
        // An empty interpretation must leave the box exactly empty; otherwise the box need only
        // contain the expected text.
        if (interpretation.isEmpty())
            QCOMPARE(c.interp(kind)->toPlainText(), QString());
        else
            QVERIFY(c.interp(kind)->toPlainText().contains(interpretation));
        QVERIFY(c.view(kind)->isEnabled());
    }

    // Clicking the single empty row of a patient with no result disables View and fills no box.
    void clickOnAnEmptyListDisablesView()
    {
        Fixture f;
        ResultsChart c(f, "000103", "2026-001203");
        c.clickRow(RadiologyKind::Xray, 1);
        QVERIFY(!c.view(RadiologyKind::Xray)->isEnabled());
        QCOMPARE(c.tab->lblXrayInfo[6]->text(), QString());
    }

    void viewPrintsTheResult_data()
    {
        QTest::addColumn<RadiologyKind>("kind");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("interpretation");
        QTest::newRow("x-ray") << RadiologyKind::Xray << "XR-0020102" << "X-RAY SECTION" << "Xray Result"
                               << "Pulmonary congestion. Patient's lines in place.";
        QTest::newRow("ultrasound") << RadiologyKind::Ultrasound << "US-0010101" << "ULTRASOUND SECTION"
                                    << "ULTRASOUND Result" << "Concentric left ventricular hypertrophy";
        QTest::newRow("CT") << RadiologyKind::CT << "CT-0005101" << "C.T. SCAN SECTION" << "CTSCAN Result"
                            << "No pulmonary embolism.";
    }
    // Printing replaces this user's last buffer row for the admission with the clicked result and
    // opens a viewer. The viewer must use the chart's own patient even after other windows have
    // changed the program-wide patient fields.
    void viewPrintsTheResult()
    {
        QFETCH(RadiologyKind, kind);
        QFETCH(QString, request);
        QFETCH(QString, section);
        QFETCH(QString, caption);
        QFETCH(QString, interpretation);
        Fixture f;
        ResultsChart c(f);
        // The last print of this user and admission, and rows of others that must stay.
        for (const auto &[user, idNum] : {std::pair{"ADMIN", kId}, std::pair{"NURSE1", kId},
                                          std::pair{"ADMIN", QStringLiteral("2026-001203")}})
            f.db().execute("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, ExamName) VALUES (?, ?, 'OLD')",
                           {QString::fromLatin1(user), idNum});
        // Another patient picked elsewhere since the chart opened.
        f.app->SelectedHospNum = "000103";
        f.app->PatientCompleteAddress = "SOMEWHERE ELSE";
        f.app->PatientAddress = "SOMEWHERE ELSE";
        // The x-ray list is clicked on row 2 and the others on row 1.
        const int row = kind == RadiologyKind::Xray ? 2 : 1;
        c.clickRow(kind, row);
        QTest::mouseClick(c.view(kind), Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        // View is disabled after printing until another row is clicked.
        QVERIFY(!c.view(kind)->isEnabled());

        // Exactly one row is left for ADMIN and this admission, the new one, so the old 'OLD' row
        // was removed.
        db::RowSet rs = f.db().query("SELECT * FROM RADIOLOGY..tbRadioResult WHERE UserID = 'ADMIN' AND AdmNum = ?", {kId});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("HospNum"), kHosp);
        QCOMPARE(rs.text("IDNum"), kId);
        QCOMPARE(rs.text("ExamName"), c.grid(kind).TextMatrix(row, 2));
        QCOMPARE(rs.text("Interpretation").left(interpretation.size()), interpretation);
        QCOMPARE(rs.text("FilmNum"), rs.text("XrayNum"));
        QVERIFY(!rs.text("XrayNum").isEmpty());
        QCOMPARE(rs.text("EmployeeCode"), QString("ADMIN"));
        QCOMPARE(rs.text("Blank"), QString());
        // Radiologist is built from grid columns 5, 6 and 7 as column5 + ", " + column6 + " " +
        // column7.
        QCOMPARE(rs.text("Radiologist"), c.grid(kind).TextMatrix(row, 5) + ", " + c.grid(kind).TextMatrix(row, 6) +
                                             " " + c.grid(kind).TextMatrix(row, 7));
        QCOMPARE(rs.text("Address"), c.chart->ChartPatientAddress());
        QVERIFY(rs.text("Address") != "SOMEWHERE ELSE");
        QVERIFY(!rs.next());
        QCOMPARE(c.bufferRows("NURSE1", kId), 1);
        QCOMPARE(c.bufferRows("ADMIN", "2026-001203"), 1);

        shell::frmReportViewer *v = c.viewer();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), caption);
        const QString text = v->view()->report()->rendered()->toPlainText();
        QVERIFY(text.contains(section));
        QVERIFY(text.contains(kHosp));
        // Only the first 20 characters of the interpretation are looked for in the rendered
        // report.
        QVERIFY(text.contains(interpretation.left(20)));
        QVERIFY(!text.contains("000103"));
    }

    // Ultrasound row 2 has no written result. View is enabled before the click and disabled after
    // it, yet no viewer opens, no message is shown and the old buffer row is still there.
    void viewWithoutDetailPrintsNothing()
    {
        Fixture f;
        ResultsChart c(f);
        f.db().execute("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, ExamName) VALUES ('ADMIN', ?, 'OLD')",
                       {kId});
        c.clickRow(RadiologyKind::Ultrasound, 2);
        QVERIFY(c.view(RadiologyKind::Ultrasound)->isEnabled());
        QTest::mouseClick(c.view(RadiologyKind::Ultrasound), Qt::LeftButton);
        QVERIFY(!c.view(RadiologyKind::Ultrasound)->isEnabled());
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!c.viewer());
        QCOMPARE(c.bufferRows("ADMIN", kId), 1);
    }

    void aFailedLoadIsToldAndLoadsAgainOnTheNextEntry()
    {
        Fixture f;
        ResultsChart c(f);
        // Renaming the exam table makes the x-ray list query fail when the page is entered.
        f.db().execute("ALTER TABLE RADIOLOGY..tbRadioExam RENAME TO tbRadioExamGone");
        c.enterResults();
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("Please notify the IT department."));
        // The reload flag stays set after the failure, so the next entry tries the list again.
        QVERIFY(f.app->ReloadXrayResults);
    }

    void hiddenSubTabsLoadOncePerOpening_data()
    {
        QTest::addColumn<Department>("department");
        QTest::addColumn<QString>("table");
        QTest::newRow("rehabilitation medicine") << Department::RehabMedicine << "tbPTResult";
        QTest::newRow("nuclear") << Department::Nuclear << "tbNuclearResult";
        QTest::newRow("pulmonary") << Department::Pulmonary << "tbPulmoResult";
        QTest::newRow("neurology") << Department::Neurology << "tbNeuroExam";
    }
    // A hidden sub-tab reads its table once per opening of the chart. Refresh, where the
    // department has one, reads it again, and reopening the patient resets it so the next visit
    // reads it again.
    void hiddenSubTabsLoadOncePerOpening()
    {
        QFETCH(Department, department);
        QFETCH(QString, table);
        Fixture f;
        ResultsChart c(f);
        // All four department sub-tabs are hidden when the chart opens.
        for (int i = 5; i <= 8; ++i)
            QVERIFY(!c.chart->tabSSTab2->isTabVisible(i));
        c.enterResults();
        // Entering the results page reads none of the department tables.
        QCOMPARE(c.departmentsRead, QStringList());
        const int subTab = int(department) + 5;
        c.subTab(subTab);
        c.subTab(0);
        c.subTab(subTab);
        QCOMPARE(c.departmentsRead, QStringList{table});
        chart::DepartmentResultsTab &h = c.hidden();
        // Only nuclear, pulmonary and neurology have a Refresh at button index 0; rehabilitation
        // gets null, which skips the refresh step.
        QPushButton *refresh = department == Department::Nuclear     ? h.cmdNuclear[0]
                               : department == Department::Pulmonary ? h.cmdPulmo[0]
                               : department == Department::Neurology ? h.cmdNeuro[0]
                                                                     : nullptr;
        if (refresh) {
            QCOMPARE(refresh->text(), QString("Refresh"));
            QTest::mouseClick(refresh, Qt::LeftButton);
            QCOMPARE(c.departmentsRead, (QStringList{table, table}));
        }
        QVERIFY(f.ui.messages.isEmpty());
        // A chart opened again loads the list again on the first visit.
        c.chart->OpenPatient(kHosp, kId);
        QVERIFY(chart_testing::waitLoaded(*c.chart));
        c.enterResults();
        c.subTab(subTab);
        // refresh is tested as a pointer here, so the expected count is 3 for the three
        // departments with a Refresh button and 2 for rehabilitation.
        QCOMPARE(c.departmentsRead.count(table), refresh ? 3 : 2);
    }

    // The header is columns 1 to 3 joined with '|', including their padding. An empty header marks
    // a patient with no result, whose grid has one row of empty cells.
    void hiddenLists_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<Department>("department");
        QTest::addColumn<QString>("header");      // columns 1 to 3 of the header row
        QTest::addColumn<QList<QStringList>>("rows"); // columns 1 to n of each data row
        const QList<QStringList> none = {{"", "", "", "", "", "", "", ""}};
        QTest::newRow("rehabilitation medicine, a null endorsement")
            << kId << Department::RehabMedicine << "REF. NO |REQ. NO |EXAM. NAME "
            << QList<QStringList>{
                   {"PT-0000311", "RH-0004101", "CARDIAC REHABILITATION, PHASE I", "12/11/2026",
                    "Tolerated low-level ambulation, 60 m, without symptoms.",
                    "Deconditioned after the procedure; heart rate response appropriate.",
                    "Continue twice-daily ambulation; progress to stair training."},
                   {"PT-0000318", "RH-0004107", "CHEST PHYSIOTHERAPY", "12/13/2026",
                    "Productive cough after percussion and postural drainage.", "Bibasal crackles, fair air entry.", ""}};
        QTest::newRow("nuclear, a null middle name")
            << kId << Department::Nuclear << "Trans. No |Exam. Name               |Trans. Date        "
            << QList<QStringList>{{"NM-0001201", "MYOCARDIAL PERFUSION SCAN, REST AND STRESS", "12/12/2026 08:00",
                                   "12/12/2026 16:20", "VILLANUEVA", "ISABEL", "",
                                   "Small fixed inferior wall defect consistent with an old infarct. No inducible "
                                   "ischemia."}};
        QTest::newRow("pulmonary, a result without a doctor")
            << kId << Department::Pulmonary << "Trans. No |Exam. Name               |Trans. Date        "
            << QList<QStringList>{{"PF-0000871", "SPIROMETRY, PRE AND POST BRONCHODILATOR", "12/09/2026 09:00",
                                   "12/09/2026 11:30", "MENDOZA", "CARLOS", "DIAZ",
                                   "Mild obstructive ventilatory defect with significant bronchodilator response."},
                                  {"PF-0000880", "ARTERIAL BLOOD GAS", "12/13/2026 06:00", "12/13/2026 06:40", "", "",
                                   "", "Compensated respiratory acidosis."}};
        QTest::newRow("neurology")
            << kId << Department::Neurology << "Exam. No  |Exam. Name               |Trans. Date        "
            << QList<QStringList>{{"N001", "ELECTROENCEPHALOGRAM (EEG)", "12/10/2026 13:00", "KV-0012877",
                                   "NE-0000411", "A", "EEG-26-0153"},
                                  {"N004", "EMG-NCV, BOTH LOWER EXTREMITIES", "12/12/2026 10:30", "KV-0012931",
                                   "NE-0000415", "B", "EMG-26-0088"}};
        // Adds one no-result row for each department, named by the enum's int value.
        for (Department d : {Department::RehabMedicine, Department::Nuclear, Department::Pulmonary,
                             Department::Neurology})
            QTest::addRow("no result, department %d", int(d)) << "2026-001203" << d << QString() << none;
    }
    void hiddenLists()
    {
        QFETCH(QString, idNum);
        QFETCH(Department, department);
        QFETCH(QString, header);
        QFETCH(QList<QStringList>, rows);
        Fixture f;
        ResultsChart c(f, idNum == kId ? kHosp : QStringLiteral("000103"), idNum);
        c.enterResults();
        c.subTab(int(department) + 5);
        const ui::FlexGrid &g = c.grid(department);
        // The nuclear and pulmonary grids have nine columns and the others eight.
        QCOMPARE(g.Cols(), department == Department::Nuclear || department == Department::Pulmonary ? 9 : 8);
        QCOMPARE(g.Rows(), int(rows.size()) + 1);
        if (!header.isEmpty())
            QCOMPARE(QStringList({g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3)}).join('|'), header);
        for (int r = 0; r < rows.size(); ++r)
            for (int col = 1; col < g.Cols(); ++col)
                QCOMPARE(g.TextMatrix(r + 1, col), rows[r].value(col - 1));
        // A list without results is disabled; neurology's View with it.
        QCOMPARE(g.isEnabled(), !header.isEmpty());
        if (department == Department::Neurology)
            QVERIFY(!c.hidden().cmdNeuro[1]->isEnabled());
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Each value is checked against labels 5 to 9 of the department's label array.
    void readingClickShowsTheResult_data()
    {
        QTest::addColumn<Department>("department");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("values"); // value labels 5 to 9
        QTest::addColumn<QString>("interpretation");
        QTest::newRow("nuclear, no middle name")
            << Department::Nuclear << 1
            << QStringList{"NM-0001201", "12/12/2026 08:00", "12/12/2026 16:20",
                           "MYOCARDIAL PERFUSION SCAN, REST AND STRESS", "VILLANUEVA , ISABEL "}
            << "Small fixed inferior wall defect consistent with an old infarct. No inducible ischemia.";
        // With all three names empty, the doctor label is just the separators: "" + " , " + "" + "
        // " + "", giving " ,  ".
        QTest::newRow("pulmonary, all three names empty")
            << Department::Pulmonary << 2
            << QStringList{"PF-0000880", "12/13/2026 06:00", "12/13/2026 06:40", "ARTERIAL BLOOD GAS", " ,  "}
            << "Compensated respiratory acidosis.";
    }
    void readingClickShowsTheResult()
    {
        QFETCH(Department, department);
        QFETCH(int, row);
        QFETCH(QStringList, values);
        QFETCH(QString, interpretation);
        Fixture f;
        ResultsChart c(f);
        c.clickRow(department, row);
        chart::DepartmentResultsTab &h = c.hidden();
        const bool nuclear = department == Department::Nuclear;
        // Nuclear and pulmonary keep separate label arrays and interpretation boxes; the test
        // picks the pair matching the department.
        const std::array<QLabel *, 10> &info = nuclear ? h.lblNuclearInfo : h.lblPulmoInfo;
        QTextEdit *interp = nuclear ? h.txtNucInterp : h.txtPulmoInterpretation;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(info[size_t(i + 5)]->text(), values[i]);
        QCOMPARE(interp->toPlainText(), interpretation);
        // Only the nuclear interpretation is locked.
        QCOMPARE(interp->isReadOnly(), nuclear);

        // Refresh empties the labels and the interpretation, then reloads the list.
        QTest::mouseClick(nuclear ? h.cmdNuclear[0] : h.cmdPulmo[0], Qt::LeftButton);
        // Labels 5 to 9 must all be empty after the refresh.
        for (int i = 5; i <= 9; ++i)
            QCOMPARE(info[size_t(i)]->text(), QString());
        QCOMPARE(interp->toPlainText(), QString());
        // The reloaded list still shows the clicked row's request number, so refresh empties the
        // reading but reloads the list.
        QCOMPARE(c.grid(department).TextMatrix(row, 1), values[0]);
    }

    // Clicking a rehabilitation row fills three text boxes, one per note column of the list.
    void rehabClickFillsTheThreeBoxes()
    {
        Fixture f;
        ResultsChart c(f);
        chart::DepartmentResultsTab &h = c.hidden();
        c.clickRow(Department::RehabMedicine, 1);
        QCOMPARE(h.txtPT[0]->toPlainText(), QString("Tolerated low-level ambulation, 60 m, without symptoms."));
        QCOMPARE(h.txtPT[1]->toPlainText(),
                 QString("Deconditioned after the procedure; heart rate response appropriate."));
        QCOMPARE(h.txtPT[2]->toPlainText(), QString("Continue twice-daily ambulation; progress to stair training."));
        // The next row has no endorsement: the box is emptied, not left with the last one.
        const ui::FlexGrid &g = *h.mshflexPT;
        // The sub-tab is already selected, so the second data row (model row 1) is clicked
        // directly.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 1)).center());
        QCOMPARE(h.txtPT[0]->toPlainText(), QString("Productive cough after percussion and postural drainage."));
        QCOMPARE(h.txtPT[2]->toPlainText(), QString());
    }

    void neurologyViewOpensTheReport_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("section A: the EEG report")
            << 1 << QStringList{"ELECTROENCEPHALOGRAPHY REPORT", "EEG-26-0153", "Normal awake and drowsy EEG."}
            << QStringList{"NERVE CONDUCTION STUDY", "NEEDLE ELECTROMYOGRAPHY"};
        QTest::newRow("section B: the EMG-NCV report and both sub-reports")
            << 2
            << QStringList{"ELECTROMYOGRAPHY AND NERVE CONDUCTION STUDY", "EMG-26-0088", "NERVE CONDUCTION STUDY",
                           "Peroneal (motor)", "NEEDLE ELECTROMYOGRAPHY", "Tibialis anterior"}
            << QStringList{"ELECTROENCEPHALOGRAPHY REPORT", "Another patient's nerve"};
        QTest::newRow("no section: the EMG-NCV report")
            << 3 << QStringList{"ELECTROMYOGRAPHY AND NERVE CONDUCTION STUDY", "NERVE CONDUCTION STUDY", "Ulnar (motor)"}
            << QStringList{"ELECTROENCEPHALOGRAPHY REPORT"};
    }
    void neurologyViewOpensTheReport()
    {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        Fixture f;
        // A study without a section; a measurement under the same file number of another patient.
        f.db().execute("INSERT INTO STATION..tbNeuroExam (RequestNum, IDNum, HospNum, ExamCode, Description, "
                       "RequestDate, Section, FileNumber) VALUES ('NE-0000420', ?, ?, 'N005', 'NCV, UPPER LIMB', "
                       "'2026-12-14 09:00:00', NULL, 'EMG-26-0091')",
                       {kId, kHosp});
        f.db().execute("INSERT INTO STATION..tbNeuroNCVData (FileNumber, HospNum, Nerve, Side) VALUES "
                       "('EMG-26-0091', ?, 'Ulnar (motor)', 'Right'), "
                       "('EMG-26-0088', '000103', 'Another patient''s nerve', 'Left')",
                       {kHosp});
        ResultsChart c(f);
        chart::DepartmentResultsTab &h = c.hidden();
        c.enterResults();
        c.subTab(8);
        // View stays disabled after the sub-tab loads until a row is clicked.
        QVERIFY(!h.cmdNeuro[1]->isEnabled());
        c.clickRow(Department::Neurology, row);
        QVERIFY(h.cmdNeuro[1]->isEnabled());
        QTest::mouseClick(h.cmdNeuro[1], Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        shell::frmReportViewer *v = c.viewer();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QString("Neurology Results Viewing"));
        const QString text = v->view()->report()->rendered()->toPlainText();
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString &s : notShown)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }

    void aFailureIsToldAndEndsThatActionOnly_data()
    {
        QTest::addColumn<bool>("reportMissing");
        QTest::newRow("list query fails") << false;
        QTest::newRow("report file missing") << true;
    }
    void aFailureIsToldAndEndsThatActionOnly()
    {
        QFETCH(bool, reportMissing);
        Fixture f;
        ResultsChart c(f);
        chart::DepartmentResultsTab &h = c.hidden();
        // An empty temporary directory serves as a reports folder with no report files in it.
        QTemporaryDir emptyReports;
        // The variable is saved before the change and restored right after the View click, so only
        // that click sees the empty folder.
        const QByteArray reports = qgetenv("CORVANE_REPORTS_DIR");
        if (reportMissing) {
            c.clickRow(Department::Neurology, 1);
            qputenv("CORVANE_REPORTS_DIR", emptyReports.path().toLocal8Bit());
            QTest::mouseClick(h.cmdNeuro[1], Qt::LeftButton);
            qputenv("CORVANE_REPORTS_DIR", reports);
            QVERIFY(!c.viewer());
            // The list and the other sub-tabs work on.
            QCOMPARE(h.mshflexNeuro->TextMatrix(1, 7), QString("EEG-26-0153"));
        } else {
            // With the nuclear table gone, visiting sub-tab 6 fails. The reload flag stays set and
            // the grid keeps one empty row.
            f.db().execute("ALTER TABLE STATION..tbNuclearResult RENAME TO tbNuclearResultGone");
            c.enterResults();
            c.subTab(6);
            QVERIFY(f.app->ReloadNuclearResults);
            QCOMPARE(h.mshflexNuclear->Rows(), 2);
            QCOMPARE(h.mshflexNuclear->TextMatrix(1, 1), QString());
        }
        // Each failure raises exactly one message. The pulmonary sub-tab then loads normally and
        // adds none.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("Please notify the IT department."));
        c.subTab(7);
        QCOMPARE(h.mshflexPulmo->TextMatrix(1, 1), QString("PF-0000871"));
        QCOMPARE(f.ui.messages.size(), 1);
    }

    // Each letter maps to a fixed list of report files and viewer captions, and the row names pair
    // F with C and M with H. The letters N and T give no report. The letter is matched as given,
    // so lower case or a leading blank also gives none.
    void heartReportsByLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("A") << "A" << QStringList{"Exam_2DEcho_Adult.rpt"} << QStringList{"Echocardiographic Report"};
        QTest::newRow("C: a pair") << "C" << QStringList{"Carotid.rpt", "Carotid2.rpt"}
                                   << QStringList{"Carotid Examination", "Carotid Examination"};
        QTest::newRow("F as C") << "F" << QStringList{"Carotid.rpt", "Carotid2.rpt"}
                                << QStringList{"Carotid Examination", "Carotid Examination"};
        QTest::newRow("D") << "D" << QStringList{"ArterialLower.rpt", "ArterialLower2.rpt"}
                           << QStringList{"Arterial Lower Evaluation", "Arterial Duplex Scan"};
        QTest::newRow("M as H") << "M" << QStringList{"Transcranial.rpt"} << QStringList{"Transcranial Ultrasonography"};
        QTest::newRow("L") << "L" << QStringList{"VenousLower.rpt"} << QStringList{"VenousLower"};
        QTest::newRow("N") << "N" << QStringList{} << QStringList{};
        QTest::newRow("T") << "T" << QStringList{} << QStringList{};
        QTest::newRow("lower case") << "c" << QStringList{} << QStringList{};
        QTest::newRow("blank before") << " C" << QStringList{} << QStringList{};
    }
    void heartReportsByLetter()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, files);
        QFETCH(QStringList, captions);
        QStringList gotFiles, gotCaptions;
        for (const chart::HeartReport &r : chart::HeartReports(letter)) {
            gotFiles << r.file;
            gotCaptions << r.caption;
            // Every file returned must exist under the path that shell::ReportPath resolves.
            QVERIFY(QFileInfo::exists(shell::ReportPath(r.file)));
        }
        QCOMPARE(gotFiles, files);
        QCOMPARE(gotCaptions, captions);
    }

    // Each row lists the values expected for that letter and source, in order. For letter A, a row
    // gives fifteen values and a package gives eleven in a different order; J gives the same four
    // either way and C gives only the request number.
    void heartReportValues_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("fromPackage");
        QTest::addColumn<QVariantList>("values");
        const QString r = "HS-1";
        QTest::newRow("A from a row") << "A" << false
                                      << QVariantList{"HOSP ADDR", r, "PATIENT", "PAT ADDR", "40", "M", "ATTENDING", "",
                                                      "", "", "", "ROOM", "", "", r};
        QTest::newRow("A from a package") << "A" << true
                                          << QVariantList{r, "PATIENT", "PAT ADDR", "40", "M", "ROOM", "ATTENDING", "",
                                                          "", "CARDIO", r};
        QTest::newRow("J") << "J" << false << QVariantList{r, "PATIENT", "ATTENDING", "CARDIO"};
        QTest::newRow("J from a package") << "J" << true << QVariantList{r, "PATIENT", "ATTENDING", "CARDIO"};
        QTest::newRow("C") << "C" << false << QVariantList{r};
    }
    void heartReportValues()
    {
        QFETCH(QString, letter);
        QFETCH(bool, fromPackage);
        QFETCH(QVariantList, values);
        // Each context field holds its own name in capitals, so the expected lists show which
        // field lands at each position.
        const chart::HeartPrintContext c{"HOSP ADDR", "PATIENT", "PAT ADDR", "40", "M", "ROOM", "ATTENDING", "CARDIO"};
        const QVariantList got = chart::HeartReportValues(letter, "HS-1", c, fromPackage);
        QCOMPARE(got.size(), values.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got[i].toString(), values[i].toString());
    }

    void heartListClickAndView()
    {
        Fixture f;
        ResultsChart c(f);
        // Clicking grid row 3 also selects the heart station sub-tab and loads its list.
        c.clickHeart(3);
        chart::HeartResultsTab &h = c.heart();
        ui::FlexGrid &g = *h.mshflexHeart;
        // Examinations and packages by date; the package's examinations only through it.
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.Cols(), 9);
        QCOMPARE(g.TextMatrix(0, 5), QString("FORM "));
        QCOMPARE(g.TextMatrix(1, 1), QString("HS-0007101"));
        QCOMPARE(g.TextMatrix(3, 1), QString("HS-0007102"));
        QCOMPARE(g.TextMatrix(4, 5), QString());
        QCOMPARE(g.TextMatrix(3, 4), QString("12/11/2026 12:30 PM"));
        // Labels 6, 9, 10 and 11 show the clicked row's request number, exam and the two doctors.
        QCOMPARE(h.lblHEart[6]->text(), QString("HS-0007102"));
        QCOMPARE(h.lblHEart[9]->text(), QString("CAROTID DUPLEX SCAN"));
        QCOMPARE(h.lblHEart[10]->text(), QString("DR. RAMON SANTOS"));
        QCOMPARE(h.lblHEart[11]->text(), QString("DR. ELENA CRUZ"));
        QVERIFY(h.cmdExitResultE[2]->isEnabled());

        // The carotid letter prints as a pair, so two viewers with the same caption open and View
        // is disabled afterwards.
        QTest::mouseClick(h.cmdExitResultE[2], Qt::LeftButton);
        QCOMPARE(c.viewerCaptions(), QStringList({"Carotid Examination", "Carotid Examination"}));
        QVERIFY(!h.cmdExitResultE[2]->isEnabled());
        QVERIFY(c.viewer()->view()->report()->rendered()->toPlainText().contains("Small calcified plaque"));
    }

    // The global address is set before the chart opens, so the echo report's address has to come
    // from the chart's own patient data.
    void heartPackagePrintsEachExamination()
    {
        Fixture f;
        // Another window's patient address must not reach the echo report.
        f.app->PatientAddress = "SOMEWHERE ELSE";
        ResultsChart c(f);
        c.clickHeart(4);
        QTest::mouseClick(c.heart().cmdExitResultE[2], Qt::LeftButton);
        // The echo and the hemodynamic study; the treadmill test (T) has no report.
        QCOMPARE(c.viewerCaptions(),
                 QStringList({"Echocardiographic Report", "Hemodynamic Cardiovascular Laboratory"}));
        // Text from every open viewer is joined so each check can find its phrase whichever report
        // holds it.
        QString all;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
                all += v->view()->report()->rendered()->toPlainText();
        QVERIFY(all.contains("Ejection fraction 60%"));
        QVERIFY(all.contains("Aortic 128/76"));
        QVERIFY(!all.contains("SOMEWHERE ELSE"));
        QVERIFY(!c.heart().cmdExitResultE[2]->isEnabled());
    }

    // Double-clicking writes a report row only for E (ECG) or R (pulmonary). The " R " row is
    // padded with blanks and still writes, unlike HeartReports where a leading blank gives
    // nothing. An empty or other letter writes nothing.
    void heartDoubleClickWritesOnlyForEOrR_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("ecgRows");
        QTest::addColumn<int>("pulmoRows");
        QTest::newRow("as loaded: empty") << "" << 0 << 0;
        QTest::newRow("E") << "E" << 1 << 0;
        QTest::newRow("R") << " R " << 0 << 1;
        QTest::newRow("other letter") << "A" << 0 << 0;
    }
    void heartDoubleClickWritesOnlyForEOrR()
    {
        QFETCH(QString, letter);
        QFETCH(int, ecgRows);
        QFETCH(int, pulmoRows);
        Fixture f;
        ResultsChart c(f);
        c.clickHeart(2); // the ECG, HS-0007103
        ui::FlexGrid &g = *c.heart().mshflexHeart;
        // Overwrites column 8 of grid row 2 with the row's letter, then emits dblClick directly
        // instead of simulating a mouse double-click.
        g.setTextMatrix(2, 8, letter);
        emit g.dblClick();
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbHrtECGReport").toInt(), ecgRows);
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbHrtPulmoReport").toInt(), pulmoRows);
        if (ecgRows) {
            db::RowSet rs = f.db().query("SELECT * FROM STATION..tbHrtECGReport");
            QVERIFY(rs.next());
            // The stored values keep their trailing spaces, as "SINUS ", "68 " and "168 " show.
            QCOMPARE(rs.text("Rhythm"), QString("SINUS "));
            QCOMPARE(rs.text("IDNum"), kId);
            // The result date is stored exactly as grid column 4 shows it.
            QCOMPARE(rs.text("ResultDate"), g.TextMatrix(2, 4));
            QCOMPARE(rs.text("Cardiologist"), QString("DR. ELENA CRUZ"));
            QCOMPARE(rs.text("WT"), QString("68 "));
        }
        if (pulmoRows) {
            db::RowSet rs = f.db().query("SELECT * FROM STATION..tbHrtPulmoReport");
            QVERIFY(rs.next());
            QCOMPARE(rs.text("Extra"), QString());
            QCOMPARE(rs.text("Height"), QString("168 "));
            QCOMPARE(rs.text("Result"), QString("NORMAL SPIROMETRY "));
            QCOMPARE(rs.text("IDNum"), kId);
        }
    }

    // With no heart results, the grid shows its header and one empty row and is disabled. Labels 6
    // to 11 stay empty and View stays disabled.
    void heartWithoutResults()
    {
        Fixture f;
        ResultsChart c(f, "000103", "2026-001203");
        c.enterResults();
        c.subTab(4);
        ui::FlexGrid &g = *c.heart().mshflexHeart;
        QCOMPARE(g.Rows(), 2);
        QVERIFY(!g.isEnabled());
        QCOMPARE(g.TextMatrix(0, 1), QString("Trans. No "));
        for (int i = 6; i < 12; ++i)
            QCOMPARE(c.heart().lblHEart[size_t(i)]->text(), QString());
        QVERIFY(!c.heart().cmdExitResultE[2]->isEnabled());
    }
};

// Generates main(), which runs every private slot of TestResultsTab as a test.
QTEST_MAIN(TestResultsTab)
#include "tst_results_tab.moc"
