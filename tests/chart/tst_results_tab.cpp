// The chart's results tab: the load-once lists of the radiology sub-tabs, reading a result and
// printing it through the radiology print buffer.
#include "chart/ChartTestSupport.h"
#include "chart/results/ResultsTab.h"
#include "components/Brisune/clsResults.h"
#include "db/Database.h"
#include "shell/frmReportViewer.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace testing_support;
using chart::RadiologyKind;

namespace {

// Mr. Aquino's admission has radiology results; 2026-001203 has none.
const QString kHosp = QStringLiteral("000101");
const QString kId = QStringLiteral("2026-001201");

struct ResultsChart {
    Fixture &f;
    QPointer<chart::frmFinal> chart;
    chart::ResultsTab *tab = nullptr;
    QStringList kindsListed; // the kinds of every results read, in order
    ResultsChart(Fixture &fixture, const QString &hospNum = kHosp, const QString &idNum = kId) : f(fixture)
    {
        f.app->NurseResults = std::make_unique<Brisune::clsResults>(f.app->componentEnv());
        f.db().setStatementObserver([this](const QString &sql, const db::Params &params) {
            if (sql.contains(QLatin1String("tbRadioExam E")))
                kindsListed << params.value(1).toString();
        });
        chart = chart_testing::openChart(f, hospNum, idNum);
        tab = chart->findChild<chart::ResultsTab *>();
    }
    ~ResultsChart()
    {
        f.db().setStatementObserver({});
        QList<QPointer<QWidget>> viewers;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::frmReportViewer *>(w))
                viewers << w;
        for (const QPointer<QWidget> &v : viewers)
            delete v.data();
        if (chart)
            delete chart.data();
    }
    void enterResults() const { chart->tabSSTab1->setCurrentIndex(2); }
    void subTab(int index) const
    {
        chart->tabSSTab2->setTabVisible(index, true);
        chart->tabSSTab2->setCurrentIndex(index);
    }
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
        enterResults();
        subTab(int(k));
        ui::FlexGrid &g = grid(k);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
    }
    int bufferRows(const QString &user, const QString &idNum) const
    {
        return f.db()
            .scalar("SELECT COUNT(*) FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?", {user, idNum})
            .toInt();
    }
    shell::frmReportViewer *viewer() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
                return v;
        return nullptr;
    }
};

} // namespace

Q_DECLARE_METATYPE(RadiologyKind)

class TestResultsTab : public QObject {
    Q_OBJECT
private slots:
    void listsLoadOncePerOpening()
    {
        Fixture f;
        ResultsChart c(f);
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
        QCOMPARE(c.kindsListed, (QStringList{"1", "2", "3"}));
        // Refresh reloads and leaves the flags alone.
        QTest::mouseClick(c.tab->cmdResultX[0], Qt::LeftButton);
        QCOMPARE(c.kindsListed, (QStringList{"1", "2", "3", "1"}));
        QVERIFY(!f.app->ReloadUltrasoundResults);
        QVERIFY(f.ui.messages.isEmpty());
    }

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
        ResultsChart c(f, idNum == kId ? kHosp : QStringLiteral("000103"), idNum);
        c.enterResults();
        c.subTab(int(kind));
        const ui::FlexGrid &g = c.grid(kind);
        QCOMPARE(g.Rows(), int(requests.size()) + 1);
        QCOMPARE(g.Cols(), 9);
        QCOMPARE(g.TextMatrix(0, 7), QString("DR. Middlename "));
        for (int r = 0; r < requests.size(); ++r)
            QCOMPARE(g.TextMatrix(r + 1, 1), requests[r]);
    }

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
        if (interpretation.isEmpty())
            QCOMPARE(c.interp(kind)->toPlainText(), QString());
        else
            QVERIFY(c.interp(kind)->toPlainText().contains(interpretation));
        QVERIFY(c.view(kind)->isEnabled());
    }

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
        const int row = kind == RadiologyKind::Xray ? 2 : 1;
        c.clickRow(kind, row);
        QTest::mouseClick(c.view(kind), Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!c.view(kind)->isEnabled());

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
        QVERIFY(text.contains(interpretation.left(20)));
        QVERIFY(!text.contains("000103"));
    }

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
        f.db().execute("ALTER TABLE RADIOLOGY..tbRadioExam RENAME TO tbRadioExamGone");
        c.enterResults();
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.contains("Please notify the IT department."));
        QVERIFY(f.app->ReloadXrayResults);
    }
};

QTEST_MAIN(TestResultsTab)
#include "tst_results_tab.moc"
