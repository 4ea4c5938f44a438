// The chart's laboratory results: the day-by-day table (grouping by section and examination,
// several results of a day in one cell, day headers and hidden days), its grid filled from the
// demo admission's results, and the laboratory sub-tab (list colours, switching views, the
// graph report).
#include "chart/ChartTestSupport.h"
#include "chart/results/LabResultsTab.h"
#include "chart/results/LabTabularFormat.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsResults.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "shell/frmReportViewer.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"

#include <QApplication>
#include <QDialog>
#include <QTextDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;
using chart::LabDayRange;
using chart::LabResultRow;
using chart::LayOutLabTabular;

namespace {

// Checks the day-by-day laboratory table in three layers. LayOutLabTabular and its helpers are run
// on hand-built rows, clsLabTabularFormat loads a FlexGrid from the fixture's database, and the
// laboratory sub-tab of an opened chart is driven through LabChart. result() builds a LabResultRow
// from Latin-1 literals. LabChart installs the results and viewer components, captures the text of
// each report the viewer shows, and removes the chart and any report viewer windows when it goes.
// The chart tests follow the user's order: show the sub-tab, click a row of the list, then press
// the view, tabular or refresh buttons, or click the tabular grid for a graph.
LabResultRow result(const char *section, const char *exam, const QVariant &normal, const char *code, QDate day,
                    const QVariant &value)
{
    return {QString::fromLatin1(section), QString::fromLatin1(exam), normal, QString::fromLatin1(code), day, value};
}

// The first day of most ranges here; LabDayRange{4, kDec10} gives day columns 12/10/26 to
// 12/13/26.
const QDate kDec10(2026, 12, 10);

// The chart of an admission with its laboratory sub-tab shown.
struct LabChart {
    // The fixture must outlive the LabChart; the components and the dialog handler are installed
    // on it.
    Fixture &f;
    // Held by QPointer so the destructor's delete does nothing if the chart is already gone.
    QPointer<chart::frmFinal> chart;
    chart::LabResultsTab *tab = nullptr;
    // The components are installed before the chart opens. The frmLabResultViewer handler copies
    // the rendered report into viewerText and then accepts. It captures this, so the LabChart must
    // stay where it was built while the fixture may show that dialog.
    LabChart(Fixture &fixture, const QString &hospNum, const QString &idNum) : f(fixture)
    {
        f.app->NurseResults = std::make_unique<Brisune::clsResults>(f.app->componentEnv());
        f.app->LabResultViewer = std::make_unique<Ebrotta::Labresultviewer>(f.app->componentEnv());
        f.ui.onDialog(QStringLiteral("frmLabResultViewer"), [this](QDialog &d) {
            viewerText = d.findChild<ui::report::ReportView *>()->report()->rendered()->toPlainText();
            d.accept();
        });
        chart = chart_testing::openChart(f, hospNum, idNum);
        tab = chart->findChild<chart::LabResultsTab *>();
    }
    ~LabChart()
    {
        // Report viewer windows are gathered first and deleted afterwards through QPointer. This
        // avoids deleting while walking topLevelWidgets and skips a window an earlier delete
        // already removed.
        QList<QPointer<QWidget>> viewers;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::frmReportViewer *>(w))
                viewers << w;
        for (const QPointer<QWidget> &v : viewers)
            delete v.data();
        delete chart.data();
    }
    void show() const
    {
        // Selecting both tab pages brings the laboratory sub-tab into view, which loads its list
        // on the first visit.
        chart->tabSSTab1->setCurrentIndex(2);
        chart->tabSSTab2->setCurrentIndex(3);
    }
    void clickList(int row) const
    {
        // Sets the current row, then emits the grid's click signal as a mouse click would; row 0
        // is the header.
        tab->mshflexLab->setRow(row);
        emit tab->mshflexLab->click();
    }
    Ebrotta::Labresultviewer &viewer() const { return *f.app->LabResultViewer; }
    // The text of the last report the viewer showed.
    QString viewerText;
    // viewsEnabled and viewsDisabled are not each other's negation: with one button enabled and
    // the other not, both are false.
    bool viewsEnabled() const { return tab->cmdLabView[0]->isEnabled() && tab->cmdLabView[1]->isEnabled(); }
    bool viewsDisabled() const { return !tab->cmdLabView[0]->isEnabled() && !tab->cmdLabView[1]->isEnabled(); }
};

} // namespace

class TestLabResults : public QObject {
    Q_OBJECT
private slots:
    void resultText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // Results drop the zero before the point (.5, -.25), show whole values without decimals
        // (120) and use no thousands separator.
        QTest::newRow("below one") << QVariant(0.5) << ".5";
        QTest::newRow("negative below one") << QVariant(-0.25) << "-.25";
        QTest::newRow("decimal") << QVariant(5.1) << "5.1";
        QTest::newRow("whole") << QVariant(120.0) << "120";
        QTest::newRow("no separator") << QVariant(12345.5) << "12345.5";
        // Numeric text is formatted like the number, and a null value gives an empty cell.
        QTest::newRow("numeric text") << QVariant(QStringLiteral("0.75")) << ".75";
        QTest::newRow("null") << QVariant() << "";
    }
    void resultText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(chart::LabResultText(value), shown);
    }

    void groupsBySectionAndExamination()
    {
        const QVariant normal = QStringLiteral(" 4.0 - 6.0 ");
        // Four days from 12/10 give 2 + 4 + 1 = 7 columns: examination, normal values, four days
        // and the code.
        const auto t = LayOutLabTabular(
            LabDayRange{4, kDec10},
            {result(" HEMATOLOGY ", "HEMOGLOBIN", normal, "L001", kDec10, 5.1),
             result("HEMATOLOGY", "HEMOGLOBIN", normal, "L001X", kDec10, 6.2),
             result("HEMATOLOGY", "HEMOGLOBIN", normal, "L001", kDec10, 0.5),
             result("HEMATOLOGY", "HEMOGLOBIN", normal, "L001", kDec10.addDays(3), 7.0),
             result("SEROLOGY", "TROPONIN I", QVariant(), "L008", kDec10.addDays(1), 0.04)});
        QCOMPARE(t.cols, 7);
        QCOMPARE(t.header, QStringList({QStringLiteral("             EXAMINATION"), QStringLiteral("NORMAL VALUES"),
                                        "12/10/26", "12/11/26", "12/12/26", "12/13/26", ""}));
        QCOMPARE(t.rows.size(), size_t(4));
        // " HEMATOLOGY " and "HEMATOLOGY" fall into one section after trimming; its header row
        // carries only the name.
        QCOMPARE(t.rows[0], QStringList({"HEMATOLOGY", "", "", "", "", "", ""}));
        // A later result of the same examination rewrites the normal value trimmed; the code
        // stays the one of its first row.
        QCOMPARE(t.rows[1], QStringList({" HEMOGLOBIN", "4.0 - 6.0", "5.1, 6.2, .5", "", "", "7", "L001"}));
        QCOMPARE(t.rows[2], QStringList({"SEROLOGY", "", "", "", "", "", ""}));
        QCOMPARE(t.rows[3], QStringList({" TROPONIN I", "", "", ".04", "", "", "L008"}));
        // sectionRow marks each section's header row.
        QCOMPARE(t.sectionRow, std::vector<bool>({true, false, true, false}));
        // 12/12/26 has no result; the code column is always hidden.
        QCOMPARE(t.widths, std::vector<int>({3500, 2000, 800, 800, 0, 800, 0}));
    }

    void sameNameInNextSectionGetsItsOwnRow()
    {
        // One day gives four columns. The same examination name in another section starts a new
        // section and gets its own row with its own code.
        const auto t = LayOutLabTabular(LabDayRange{1, kDec10},
                                        {result("BLOOD CHEMISTRY", "GLUCOSE", "3.9 - 7.8", "L011", kDec10, 6.4),
                                         result("SEROLOGY", "GLUCOSE", "", "S011", kDec10, 5.0)});
        QCOMPARE(t.rows.size(), size_t(4));
        QCOMPARE(t.rows[0][0], QStringLiteral("BLOOD CHEMISTRY"));
        QCOMPARE(t.rows[1], QStringList({" GLUCOSE", "3.9 - 7.8", "6.4", "L011"}));
        QCOMPARE(t.rows[2][0], QStringLiteral("SEROLOGY"));
        // An empty normal value stays empty, and 5.0 is shown as 5.
        QCOMPARE(t.rows[3], QStringList({" GLUCOSE", "", "5", "S011"}));
    }

    void emptyCases_data()
    {
        QTest::addColumn<bool>("hasRange");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("hasResults");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstDayHeader");
        QTest::addColumn<QString>("firstDayCell");
        // No day range: only the examination, normal value and code columns.
        QTest::newRow("no day range") << false << QDate() << true << 3 << 2 << "" << "";
        // No result: two empty rows, no header text, every day hidden.
        QTest::newRow("no result") << true << kDec10 << false << 5 << 2 << "" << "";
        // The empty date heads no day, so no result finds its day.
        QTest::newRow("empty start date") << true << QDate(2000, 1, 1) << true << 5 << 2 << "" << "";
        // One result on 12/10 in a two-day range gives a section row and an examination row. The 8
        // sits in the first day column at width 800, while 12/11 stays hidden at width 0.
        QTest::newRow("dated") << true << kDec10 << true << 5 << 2 << "12/10/26" << "8";
    }
    void emptyCases()
    {
        QFETCH(bool, hasRange);
        QFETCH(QDate, start);
        QFETCH(bool, hasResults);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, firstDayHeader);
        QFETCH(QString, firstDayCell);
        // Without a range the layout gets std::nullopt, which gives three columns and no day
        // headers.
        std::optional<LabDayRange> range;
        if (hasRange)
            range = LabDayRange{2, start};
        std::vector<LabResultRow> results;
        if (hasResults)
            results.push_back(result("HEMATOLOGY", "WBC", "5 - 10", "L020", kDec10, 8.0));
        const auto t = LayOutLabTabular(range, results);
        QCOMPARE(t.cols, cols);
        QCOMPARE(int(t.rows.size()), rows);
        // The first header cell is filled only when there is a result.
        QCOMPARE(t.header[0].isEmpty(), !hasResults);
        if (cols > 3) {
            QCOMPARE(t.header[2], firstDayHeader);
            QCOMPARE(t.rows[1][2], firstDayCell);
            QCOMPARE(t.widths[2], firstDayCell.isEmpty() ? 0 : 800);
            QCOMPARE(t.widths[3], 0);
        }
        // The last column, the code, is hidden in every case.
        QCOMPARE(t.widths[size_t(cols - 1)], 0);
    }

    // The demo admission's results through the two procedures, on either back end.
    void fillsTheGridFromTheAdmission()
    {
        Fixture f;
        ui::FlexGrid grid;
        chart::clsLabTabularFormat format;
        // The blanks around the admission number are trimmed before the procedures are called.
        format.setAdmissionNumber(QStringLiteral(" 2026-001201 "));
        format.Load_Results(f.db(), grid);
        // Seven columns are four days plus three; nine rows are the header plus the layout's
        // eight. The examination and normal value columns are fixed.
        QCOMPARE(grid.Cols(), 7);
        QCOMPARE(grid.Rows(), 9);
        QCOMPARE(grid.FixedCols(), 2);
        QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("12/10/26"));
        QCOMPARE(grid.TextMatrix(0, 5), QStringLiteral("12/13/26"));
        const QStringList column0 = {"BLOOD CHEMISTRY", " CAPILLARY BLOOD GLUCOSE (CBG)", " CREATININE",
                                     " TOTAL CHOLESTEROL", "HEMATOLOGY", " COMPLETE BLOOD COUNT (CBC)",
                                     "SEROLOGY", " TROPONIN I"};
        for (int r = 1; r < grid.Rows(); ++r)
            QCOMPARE(grid.TextMatrix(r, 0), column0[r - 1]);
        // Row 2 is capillary blood glucose; its two results of 12/13 share one cell.
        QCOMPARE(grid.TextMatrix(2, 5), QStringLiteral("6.4, 7.9"));
        QCOMPARE(grid.TextMatrix(3, 2), QStringLiteral(".9"));
        QCOMPARE(grid.TextMatrix(4, 2), QStringLiteral("5.1, 6.2"));
        QCOMPARE(grid.TextMatrix(8, 1), QString());
        QCOMPARE(grid.TextMatrix(8, 4), QStringLiteral(".04"));
        QCOMPARE(grid.TextMatrix(8, 6), QStringLiteral("L008"));
        QCOMPARE(grid.ColWidth(3), 0); // 12/11/26: no result
        QCOMPARE(grid.ColWidth(4), 800);
        QCOMPARE(grid.ColWidth(6), 0);
        // The blood chemistry section row is coloured (255, 192, 192), the same colour the list
        // uses.
        QCOMPARE(grid.cellBackColor(1, 0), QColor(255, 192, 192));

        // An admission without results clears the grid to two empty rows.
        format.setAdmissionNumber(QStringLiteral("2026-001203"));
        // Loading another admission replaces all the content: three columns without days, and
        // three rows, the header plus two empty ones.
        format.Load_Results(f.db(), grid);
        QCOMPARE(grid.Cols(), 3);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(0, 0), QString());
        QCOMPARE(grid.TextMatrix(1, 0), QString());
    }

    void sectionColors_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QColor>("color");
        QTest::newRow("hematology") << "HEMATOLOGY" << QColor(255, 128, 128);
        // Surrounding blanks are trimmed but letter case counts. A name outside the table gives no
        // colour, which value_or turns into an invalid QColor.
        QTest::newRow("surrounding blanks") << " HEMATOLOGY " << QColor(255, 128, 128);
        QTest::newRow("other letter case") << "hematology" << QColor();
        QTest::newRow("serology") << "SEROLOGY" << QColor(255, 128, 0);
        QTest::newRow("microbiology as spelt") << "MICBIOLOGY" << QColor(128, 255, 128);
        QTest::newRow("clinical microscopy") << "CLINICAL MICROSCOPY" << QColor(255, 128, 255);
        QTest::newRow("not in the table") << "COAGULATION" << QColor();
    }
    void sectionColors()
    {
        QFETCH(QString, section);
        QFETCH(QColor, color);
        QCOMPARE(chart::LabSectionColor(section).value_or(QColor()), color);
    }

    void listLoadsOnFirstVisit()
    {
        Fixture f;
        LabChart c(f, QStringLiteral("000101"), QStringLiteral("2026-001201"));
        c.show();
        ui::FlexGrid &list = *c.tab->mshflexLab;
        QCOMPARE(list.Rows(), 10); // nine results, one row each
        QVERIFY(list.isEnabled());
        QCOMPARE(list.TextMatrix(0, 1), QStringLiteral("Request No."));
        QCOMPARE(list.TextMatrix(1, 1), QStringLiteral("LB-0030101"));
        QCOMPARE(list.TextMatrix(1, 2), QStringLiteral("12/10/2026 07:40 AM"));
        QCOMPARE(list.TextMatrix(1, 3), QStringLiteral("L001"));
        QCOMPARE(list.TextMatrix(1, 5), QStringLiteral("HEMATOLOGY"));
        QCOMPARE(list.TextMatrix(1, 6), QStringLiteral("CS-0004501"));
        // The list colours every cell of a row by its section, from column 1 to the slip in column
        // 6.
        QCOMPARE(list.cellBackColor(1, 1), QColor(255, 128, 128));
        QCOMPARE(list.cellBackColor(1, 6), QColor(255, 128, 128));
        QCOMPARE(list.cellBackColor(2, 1), QColor(255, 192, 192)); // blood chemistry
        QCOMPARE(list.ColWidth(0), 1);
        QCOMPARE(list.ColWidth(4), 4001);
        // The tabular grid is filled on the same first visit, though hidden; the view buttons wait
        // for a row to be clicked.
        QVERIFY(c.tab->cmdTabular->isEnabled());
        QVERIFY(c.viewsDisabled());
        QCOMPARE(c.tab->mshflexLabTabular->TextMatrix(1, 0), QStringLiteral("BLOOD CHEMISTRY"));

        // A click remembers the trimmed charge slip; the tabular view disables the viewers and
        // the way back enables them; Refresh keeps the view shown.
        c.clickList(4);
        // Row 4's slip is CS-0004503, stored trimmed.
        QCOMPARE(c.tab->SelectedLabChargeSlip, QStringLiteral("CS-0004503"));
        QVERIFY(c.viewsEnabled());
        c.tab->cmdTabular->click();
        QVERIFY(c.tab->mshflexLabTabular->isVisibleTo(c.chart));
        QVERIFY(!c.tab->mshflexLab->isVisibleTo(c.chart));
        QCOMPARE(c.tab->cmdTabular->text(), QStringLiteral("View Complete List"));
        QVERIFY(c.viewsDisabled());
        // cmdExitResultL[1] refreshes the tab: the tabular grid stays shown, its caption unchanged
        // and the chosen slip kept.
        c.tab->cmdExitResultL[1]->click();
        QVERIFY(c.tab->mshflexLabTabular->isVisibleTo(c.chart));
        QCOMPARE(c.tab->cmdTabular->text(), QStringLiteral("View Complete List"));
        QCOMPARE(c.tab->SelectedLabChargeSlip, QStringLiteral("CS-0004503"));
        c.tab->cmdTabular->click();
        QVERIFY(c.tab->mshflexLab->isVisibleTo(c.chart));
        QCOMPARE(c.tab->cmdTabular->text(), QStringLiteral("View Tabular Format"));
        QVERIFY(c.viewsEnabled());
    }

    void viewResult_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        // Row 4: request LB-0030103 under slip CS-0004503, the second cholesterol of 12/10.
        QTest::newRow("per exam") << 0 << "LB-0030103" << true << "6.2" << "CREATININE";
        // Button 0 views by examination, passing the request number and printing automatically;
        // button 1 views the whole slip with no request and no printing. Both show the slip's
        // cholesterol, 6.2, and not creatinine.
        QTest::newRow("per charge slip") << 1 << "" << false << "6.2" << "CREATININE";
    }
    void viewResult()
    {
        QFETCH(int, index);
        QFETCH(QString, request);
        QFETCH(bool, autoPrint);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        Fixture f;
        LabChart c(f, QStringLiteral("000101"), QStringLiteral("2026-001201"));
        c.show();
        // Row 4 is clicked first so the viewer gets its slip; messages are then cleared so only
        // the view's own messages count.
        c.clickList(4);
        f.ui.clear();
        c.tab->cmdLabView[size_t(index)]->click();
        QVERIFY(f.ui.messages.isEmpty());
        const Ebrotta::Labresultviewer &v = c.viewer();
        QCOMPARE(v.CSnumber, QStringLiteral("CS-0004503"));
        QCOMPARE(v.REQUESTNUM, request);
        QCOMPARE(v.AutoPrint, autoPrint);
        QCOMPARE(v.ViewMode, qint16(0));
        // The viewer gets the fixture's database connection and the patient details as the chart
        // shows them, with the room trimmed.
        QCOMPARE(v.sqlconnection, &f.db());
        QCOMPARE(v.HospitalNumber, QStringLiteral("000101"));
        QCOMPARE(v.IDNumber, QStringLiteral("2026-001201"));
        QCOMPARE(v.RoomNumber, c.chart->txtRoom->text().trimmed());
        QCOMPARE(v.Patientname, c.chart->txtPatient->text());
        QCOMPARE(v.Age, c.chart->txtAge->text());
        QCOMPARE(v.Sex, c.chart->txtSex->text());
        QCOMPARE(v.Status, QString());
        QCOMPARE(v.UserID, f.app->CurrentUser->EmployeeCode());
        QCOMPARE(v.StationID, QStringLiteral("ER"));
        QVERIFY(c.viewerText.contains(QStringLiteral("TOTAL CHOLESTEROL")));
        QVERIFY(c.viewerText.contains(shown));
        QVERIFY(!c.viewerText.contains(notShown));
    }

    // The slip clicked on one patient's chart never reaches the viewer on the next patient's:
    // the buttons enabled again by the way back from the tabular grid ask with no slip, and the
    // viewer's failure is shown as its description, titled "Warning".
    void slipOfThePreviousPatientIsNotViewed()
    {
        Fixture f;
        // A result for the second patient, so the new list has a row of its own.
        f.db().execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IDNum, HospNum, RequestNum, LabExamID, "
                                      "ResultDate, Result, Reference) VALUES ('2026-001203', '000103', 'LB-0099001', "
                                      "'L010', '2026-12-11 08:00:00', 2.5, 'CS-0099001')"));
        LabChart c(f, QStringLiteral("000101"), QStringLiteral("2026-001201"));
        c.show();
        c.clickList(4);
        QCOMPARE(c.tab->SelectedLabChargeSlip, QStringLiteral("CS-0004503"));
        // Opens the second patient in the same chart and waits for loading to end.
        c.chart->OpenPatient(QStringLiteral("000103"), QStringLiteral("2026-001203"));
        QVERIFY(chart_testing::waitLoaded(*c.chart));
        // Leaving the sub-tab and showing it again makes the new patient's list load.
        c.chart->tabSSTab2->setCurrentIndex(0);
        c.show();
        QCOMPARE(c.tab->mshflexLab->TextMatrix(1, 1), QStringLiteral("LB-0099001"));
        QVERIFY(c.viewsDisabled());
        // Going to the tabular view and back enables the view buttons without any row being
        // clicked.
        c.tab->cmdTabular->click();
        c.tab->cmdTabular->click();
        QVERIFY(c.viewsEnabled());
        f.ui.clear();
        c.tab->cmdLabView[1]->click();
        // The viewer is asked with an empty slip, not CS-0004503, and its failure is the only
        // message.
        QCOMPARE(c.viewer().CSnumber, QString());
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, QStringLiteral("No laboratory request or charge slip was chosen."));
        QCOMPARE(f.ui.last().title, QStringLiteral("Warning"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        QVERIFY(c.viewerText.isEmpty());
        // Nothing else changed: the list is shown, the buttons stay enabled.
        QVERIFY(c.tab->mshflexLab->isVisibleTo(c.chart));
        QVERIFY(c.viewsEnabled());

        // A click on the new patient's row views the new patient's own result.
        c.clickList(1);
        f.ui.clear();
        c.tab->cmdLabView[1]->click();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(c.viewer().CSnumber, QStringLiteral("CS-0099001"));
        QCOMPARE(c.viewer().IDNumber, QStringLiteral("2026-001203"));
        QVERIFY(c.viewerText.contains(QStringLiteral("2.5")));
    }

    void admissionWithoutResults()
    {
        Fixture f;
        LabChart c(f, QStringLiteral("000103"), QStringLiteral("2026-001203"));
        c.show();
        // An empty list has the header and one empty row and is disabled; the tabular grid is
        // cleared to three rows, as in fillsTheGridFromTheAdmission.
        QCOMPARE(c.tab->mshflexLab->Rows(), 2);
        QCOMPARE(c.tab->mshflexLab->TextMatrix(1, 1), QString());
        QVERIFY(!c.tab->mshflexLab->isEnabled());
        QCOMPARE(c.tab->mshflexLabTabular->Rows(), 3);
        QCOMPARE(c.tab->mshflexLabTabular->TextMatrix(0, 0), QString());
        QVERIFY(!c.tab->cmdTabular->isEnabled());
        QVERIFY(c.viewsDisabled());
    }

    void graphOfOneExamination_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<bool>("shown");
        // Rows are those of the tabular grid: 1 is the blood chemistry header, 3 creatinine and 8
        // troponin I, which has no normal value. Only an examination with a normal value asks
        // "View Graph?", and only Yes opens the report viewer.
        QTest::newRow("section header") << 1 << false << ui::Answer::Yes << false;
        QTest::newRow("without normal value") << 8 << false << ui::Answer::Yes << false;
        QTest::newRow("no") << 3 << true << ui::Answer::No << false;
        QTest::newRow("yes") << 3 << true << ui::Answer::Yes << true;
    }
    void graphOfOneExamination()
    {
        QFETCH(int, row);
        QFETCH(bool, asked);
        QFETCH(ui::Answer, answer);
        QFETCH(bool, shown);
        Fixture f;
        LabChart c(f, QStringLiteral("000101"), QStringLiteral("2026-001201"));
        c.show();
        // The tabular view is opened first, and the answer is queued before the click that asks.
        c.tab->cmdTabular->click();
        f.ui.clear();
        f.ui.answer(answer);
        ui::FlexGrid &grid = *c.tab->mshflexLabTabular;
        grid.setRow(row);
        emit grid.click();
        QCOMPARE(f.ui.messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.ui.last().text, QStringLiteral("View Graph?"));
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        }
        shell::frmReportViewer *viewer = nullptr;
        // The report viewer is looked up among the top-level windows; LabChart's destructor
        // removes it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<shell::frmReportViewer *>(w))
                viewer = v;
        QCOMPARE(viewer != nullptr, shown);
        if (viewer) {
            // Creatinine: .9 on 12/10, 1.1 on 12/12, the highest drawn full length.
            const QString text = viewer->view()->report()->rendered()->toPlainText();
            QVERIFY(text.contains(QStringLiteral("CREATININE")));
            QVERIFY(text.contains(QStringLiteral("0.6 - 1.2 mg/dL")));
            QVERIFY(text.contains(QString(40, QLatin1Char('#'))));
            QVERIFY(!text.contains(QStringLiteral("TROPONIN")));
        }
    }
};

// Generates main, which runs each private slot, and each data-driven one once per row.
QTEST_MAIN(TestLabResults)
#include "tst_lab_results.moc"
