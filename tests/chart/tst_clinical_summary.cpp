// The chart's clinical summary tab: the personal information, the confinement periods, the
// summary document of one period and the clinical summary report.

#include "chart/ChartTestSupport.h"
#include "chart/frame/ClinicalSummary.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Calvento/clsPatientSearch.h"
#include "shell/ReportRunner.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace testing_support;
using chart::ClinicalSummary;
using chart_testing::openChart;

namespace {

// The nursing components the main window creates at start-up.
void addNursingComponents(Fixture &f)
{
    f.app->NurseConfinement = std::make_unique<Brisune::clsConfinement>(f.app->componentEnv());
    f.app->NurseConfinementResults = std::make_unique<Brisune::clsConfinementResults>(f.app->componentEnv());
}

// Returns the first ClinicalSummary found among the chart's children and dereferences it without a
// check, so it may only be used on a chart that has one.
ClinicalSummary &summaryOf(chart::frmFinal &c) { return *c.findChild<ClinicalSummary *>(); }

// Opens the chart on the patient and shows the clinical summary tab.
QPointer<chart::frmFinal> openSummary(Fixture &f, const QString &hospNum, const QString &idNum)
{
    addNursingComponents(f);
    // The nursing components go onto the application object before the chart opens; every test
    // here that opens a chart adds them first.
    QPointer<chart::frmFinal> c = openChart(f, hospNum, idNum);
    // Index 6 is the summary tab, and switching to it is what loads the list: the first test reads
    // a filled grid right after this returns.
    c->tabSSTab1->setCurrentIndex(6);
    return c;
}

// Row 0 holds the column headings, so data starts at row 1 and entry i of the result is grid row i
// + 1; a grid with only its heading row gives an empty list.
QStringList column(const ui::FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

void clickRow(ui::FlexGrid &g, int row)
{
    // Grid rows count the heading as row 0, but the model does not, so grid row 3 is model row 2.
    // A real mouse click on column 1 goes through the grid's click handling, which setRow does
    // not.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
}

// Blank lines of the document come back as empty strings, and a trailing newline gives one last
// empty entry, so line indexes match the printed layout.
QStringList lines(const QTextEdit &box) { return box.toPlainText().split(QLatin1Char('\n')); }

// The character format of the first fragment that starts with the text.
QTextCharFormat formatOf(const QTextEdit &box, const QString &text)
{
    // Blocks and their fragments are walked in document order and the first fragment whose own
    // text starts with the given text wins; a fragment can start in the middle of a line.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().startsWith(text))
                return it.fragment().charFormat();
    // An empty format has only default properties, so a text that is not found fails the font and
    // colour comparisons instead of crashing.
    return {};
}

// The middle, in pixels, of the text of the document's block `number` without its leading blanks.
qreal middleOfText(QTextDocument &document, int number)
{
    const QTextBlock block = document.findBlockByNumber(number);
    // Asking for the bounding rect forces the layout of the block; without it the block's layout
    // could have no lines yet.
    document.documentLayout()->blockBoundingRect(block); // lays the block out
    const QString text = block.text();
    // For "  ABC", the size is 5 and the trimmed size 3, so lead is 2 and the middle lies between
    // the x of cursor 2 and of cursor 5.
    const qsizetype lead = text.size() - QStringView(text).trimmed().size();
    // Only the first line is measured, so the block must fit on one line for the result to mean
    // anything.
    const QTextLine line = block.layout()->lineAt(0);
    return (line.cursorToX(int(lead)) + line.cursorToX(int(text.size()))) / 2;
}

// A missing number gives indexOf −1 and so row 0, the heading row.
int rowOf(const ui::FlexGrid &g, const QString &idNum) { return int(column(g, 1).indexOf(idNum)) + 1; }

} // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data feeds rows to the slot of
// the same name. Each test builds its own Fixture, and each one that opens a chart deletes it
// before returning.
class TestClinicalSummary : public QObject {
    Q_OBJECT
private slots:

    // ---- the tab

    void firstVisitLoadsPersonalInformationAndPeriods()
    {
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        ClinicalSummary &s = summaryOf(*c);
        ui::FlexGrid &g = *s.mshflexClin;
        QCOMPARE(g.Cols(), 5);
        // Headings are compared with their trailing blanks, so padding changes in the grid break
        // these checks.
        QCOMPARE(g.TextMatrix(0, 1), QString("Admision No. "));
        QCOMPARE(g.TextMatrix(0, 2), QString("Admision Date/Time     "));
        QCOMPARE(g.TextMatrix(0, 4), QString("Room No."));
        QCOMPARE(g.ColWidth(2), 4000);
        // Periods come newest admission first: 12/08/2026, then 06/15/2026, then 03/02/2025. The
        // live admission has no discharge date, so its column 3 is empty.
        QCOMPARE(column(g, 1), (QStringList{"2026-001201", "2512B", "2025-000412"}));
        QCOMPARE(column(g, 2), (QStringList{"12/08/2026 09:15:00 AM", "06/15/2026 09:20:00 AM", "03/02/2025 08:30:00 AM"}));
        QCOMPARE(column(g, 3), (QStringList{"", "06/15/2026 03:00:00 PM", "03/07/2025 02:00:00 PM"}));
        QCOMPARE(column(g, 4), (QStringList{"P301", "ER/OPD", "W102"}));
        QCOMPARE(s.lblClinHEad[9]->text(), QString("12 Sampaguita St., Concepcion Uno, MARIKINA CITY, METRO MANILA"));
        QCOMPARE(s.lblClinHEad[12]->text(), QString("MANILA"));
        QCOMPARE(s.lblClinHEad[13]->text(), QString("FILIPINO"));
        QCOMPARE(s.lblClinHEad[14]->text(), QString("ROMAN CATHOLIC"));
        QCOMPARE(s.lblClinHEad[15]->text(), QString("Married"));
        QCOMPARE(s.lblClinHEad[16]->text(), QString("AQUINO, CORAZON"));
        // Label 1 is a caption. Labels 9 and 12 to 16 carry the patient's values.
        QCOMPARE(s.lblClinHEad[1]->text(), QString("ADDRESS :"));
        // The address is longer than its line: shortened, and whole in the tool tip.
        c->show();
        auto *address = dynamic_cast<ui::ElidedLabel *>(s.lblClinHEad[9]);
        QVERIFY(address && address->isElided());
        // grab() forces the label to render before its tool tip is compared with the full text.
        address->grab();
        QCOMPARE(address->toolTip(), address->text());
        auto *religion = dynamic_cast<ui::ElidedLabel *>(s.lblClinHEad[14]);
        QVERIFY(religion && !religion->isElided());
        QVERIFY(g.isEnabled());
        QVERIFY(c->cmdClinical[0]->isEnabled());
        // Print (option 1) stays disabled until a row is clicked, while View (cmdClinical[0]) is
        // enabled at once.
        QVERIFY(!c->cmdClinicalOption[1]->isEnabled());
        QCOMPARE(c->cmdClinicalOption[0]->text(), QString("Refresh"));
        QCOMPARE(c->cmdClinical[0]->text(), QString("&View"));
        QVERIFY(!f.app->ReloadClinicalSummary);

        // A second visit shows the list as it was; Refresh reloads it and empties the summary box.
        f.db().execute("DELETE FROM STATION..tbNurseConfinementHistory WHERE IDNum = '2025-000412'");
        c->rtbClinical->setPlainText("old summary");
        // Leaving the tab and coming back must not reread the periods or clear the summary box.
        c->tabSSTab1->setCurrentIndex(0);
        c->tabSSTab1->setCurrentIndex(6);
        // Four rows are the heading plus the three periods read on the first visit.
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(c->rtbClinical->toPlainText(), QString("old summary"));
        // Refresh rereads the periods and empties the summary box, so only two periods are left.
        c->cmdClinicalOption[0]->click();
        QCOMPARE(column(g, 1), (QStringList{"2026-001201", "2512B"}));
        QVERIFY(c->rtbClinical->toPlainText().isEmpty());
        delete c;
    }

    void patientWithoutPeriodsDisablesTheList()
    {
        Fixture f;
        auto c = openSummary(f, "000102", "2026-001202");
        ClinicalSummary &s = summaryOf(*c);
        QCOMPARE(column(*s.mshflexClin, 1), QStringList{"2026-001202"});
        // With the patient row deleted, Refresh finds no periods. The grid keeps its heading and
        // one empty row, and the grid, View and Print are disabled without any message box.
        f.db().execute("DELETE FROM PATIENT_DATA..tbPatient WHERE HospNum = '000102'");
        c->cmdClinicalOption[0]->click();
        QCOMPARE(s.mshflexClin->Rows(), 2);
        QCOMPARE(s.mshflexClin->TextMatrix(1, 1), QString());
        QCOMPARE(s.mshflexClin->TextMatrix(0, 1), QString("Admision No. "));
        QVERIFY(!s.mshflexClin->isEnabled());
        QVERIFY(!c->cmdClinical[0]->isEnabled());
        QVERIFY(!c->cmdClinicalOption[1]->isEnabled());
        QVERIFY(f.ui.messages.isEmpty());
        delete c;
    }

    void aPeriodWithoutNumberKeepsItsRow()
    {
        Fixture f;
        addNursingComponents(f);
        auto c = openChart(f, "000101", "2026-001201");
        // The live admission leaves; a history period without a number takes the newest place.
        f.db().execute("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '2026-001201'");
        // The inserted history period is newer than 06/15/2026 and has an empty admission number,
        // yet it must still take the first row with its room.
        f.db().execute("INSERT INTO STATION..tbNurseConfinementHistory (IDNum, HospNum, AdmDate, RoomID) "
                       "VALUES ('', '000101', '2026-12-01 08:00:00', 'W101')");
        // The tab is shown only after the database changes, so its first load reads the changed
        // data.
        c->tabSSTab1->setCurrentIndex(6);
        ui::FlexGrid &g = *summaryOf(*c).mshflexClin;
        QCOMPARE(column(g, 1), (QStringList{"", "2512B", "2025-000412"}));
        QCOMPARE(g.TextMatrix(1, 4), QString("W101"));
        delete c;
    }

    void outPatientChartAsksWithTheVisitsOwnDate()
    {
        Fixture f;
        addNursingComponents(f);
        auto c = openChart(f, "000107", "2871B");
        // Another window left an older admission of another patient in the patient component.
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001205"));
        c->tabSSTab1->setCurrentIndex(6);
        ClinicalSummary &s = summaryOf(*c);
        QCOMPARE(column(*s.mshflexClin, 1), (QStringList{"2871B", "2026-000301"}));
        QCOMPARE(s.lblClinHEad[17]->text(), QString("GONZALES, RICARDO"));
        QCOMPARE(s.lblClinHEad[15]->text(), QString("Single"));
        delete c;
    }

    void clickPicksTheNumberThatPrintPrints()
    {
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        ClinicalSummary &s = summaryOf(*c);
        ui::FlexGrid &g = *s.mshflexClin;
        // Data row 3 is the oldest period, so the click sets the number Print will use.
        clickRow(g, 3);
        QCOMPARE(s.ClinicalAdmissionNumber, QString("2025-000412"));
        QVERIFY(c->cmdClinicalOption[1]->isEnabled());
        // A keyboard move does not change what Print prints.
        g.setFocus();
        // The key moves the current row to 2, but only a click sets ClinicalAdmissionNumber, so
        // Print still uses the clicked period.
        QTest::keyClick(&g, Qt::Key_Up);
        QCOMPARE(g.Row(), 2);
        QCOMPARE(s.ClinicalAdmissionNumber, QString("2025-000412"));

        // Print disables itself and opens the report with two parameters: the chosen number, then
        // the hospital address.
        c->cmdClinicalOption[1]->click();
        QVERIFY(!c->cmdClinicalOption[1]->isEnabled());
        QVERIFY(f.app->CurrentReport);
        QCOMPARE(f.app->CurrentReport->definition().fileName, QString("Clinical_Summary.RPT"));
        QCOMPARE(*f.app->CurrentReport->parameterValue(0), QVariant("2025-000412"));
        QCOMPARE(*f.app->CurrentReport->parameterValue(1), QVariant(f.app->HospitalAddress));
        const QString text = f.app->CurrentReport->rendered()->toPlainText();
        // The rendered report holds that period's medicine and examination, not the live
        // admission's medicine.
        QVERIFY2(text.contains("FUROSEMIDE 40 MG TABLET"), qPrintable(text));
        QVERIFY(text.contains("CT CORONARY CALCIUM SCORE"));
        QVERIFY(!text.contains("ASPIRIN"));
        // The title is checked on every report viewer window found; with none open, the loop
        // checks nothing.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmReportViewer")
                QCOMPARE(w->windowTitle(), QString("Clinical Summary"));

        // After a click and a Refresh, Print waits for the next click.
        clickRow(g, 1);
        QVERIFY(c->cmdClinicalOption[1]->isEnabled());
        // Refresh disables Print again, and a later click on row 2 picks that row's number.
        c->cmdClinicalOption[0]->click();
        QVERIFY(!c->cmdClinicalOption[1]->isEnabled());
        clickRow(g, 2);
        QCOMPARE(s.ClinicalAdmissionNumber, QString("2512B"));
        delete c;
    }

    void reportTextOfAnAdmission()
    {
        Fixture f;
        // The report is opened and rendered straight from the database at the fixture's time, with
        // no chart involved.
        shell::OpenReport(*f.app, shell::ReportPath("Clinical_Summary.RPT"), {"2026-001201", f.app->HospitalAddress});
        const QString text = f.app->CurrentReport->render(f.db(), f.now).toPlainText();
        // Each label is followed by a newline and its value. A section heading appears only when
        // its period has entries, so the CT heading is absent here.
        for (const char *expected :
             {"CLINICAL SUMMARY", "Patient:\nAQUINO, BENIGNO SIMEON", "Hosp. No.:\n000101", "Adm. No.:\n2026-001201",
              "Room:\nP301",
              "Confinement", "Date Admitted", "12/08/2026", "CORONARY ARTERY DISEASE, STABLE ANGINA", "Medications",
              "ASPIRIN 80 MG TABLET", "1 TAB ONCE A DAY", "Xray Examinations", "MILD CARDIOMEGALY",
              "Ultrasound Examinations", "2D ECHO WITH DOPPLER"})
            QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
        QVERIFY(!text.contains("ISOSORBIDE")); // never given
        QVERIFY(!text.contains("CT-Scan Examinations"));

        // An admission number with no period still renders, as a single message text.
        shell::OpenReport(*f.app, shell::ReportPath("Clinical_Summary.RPT"), {"NO-SUCH", f.app->HospitalAddress});
        QVERIFY(f.app->CurrentReport->render(f.db(), f.now).toPlainText().contains(
            "No confinement period with this admission number."));
    }

    void profileTabButtonPrintsTheChartsAdmission()
    {
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        // The profile tab's button prints the chart's own admission, whatever row the grid has.
        summaryOf(*c).cmdViewSummary->click();
        QCOMPARE(*f.app->CurrentReport->parameterValue(0), QVariant("2026-001201"));
        QVERIFY(f.app->CurrentReport->rendered()->toPlainText().contains("ASPIRIN 80 MG TABLET"));
        delete c;
    }

    // ---- the document

    void documentOfAnAdmission()
    {
        Fixture f;
        // The chart reads the hospital settings anew when it sets its request tab up.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET Company = 'ST. LUKE''S CORVANE HOSPITAL'"); // 27: 26 blanks
        auto c = openSummary(f, "000101", "2026-001201");
        ClinicalSummary &s = summaryOf(*c);
        // View builds from the grid's current row, so setRow is enough here, unlike Print, which
        // needs a click.
        s.mshflexClin->setRow(1);
        c->cmdClinical[0]->click();
        const QStringList l = lines(*c->rtbClinical);
        QCOMPARE(l[0], QString());
        QCOMPARE(l[1], QString(26, ' ') + "ST. LUKE'S CORVANE HOSPITAL");
        QCOMPARE(l[3], QString(62, ' ') + "Clinical Summary");
        QCOMPARE(l[5], QString("Lastname   : AQUINO          Age         : 76         Admission Number : 2026-001201"));
        QCOMPARE(l[6], QString("Firstname  : BENIGNO         Sex         : Male       Hospital Number  : 000101"));
        QCOMPARE(l[7], QString("Middlename : SIMEON          Civil Status: Married    Room/Ward Number : P301"));
        QCOMPARE(l[8], QString("Birthdate  : 02/08/1950"));
        // An underline of 57 characters closes the patient block before the period facts.
        QCOMPARE(l[9], QString(57, '_'));
        QVERIFY(l.contains("Date Admitted        :     12/08/2026"));
        QVERIFY(l.contains("Date Discharged      :     "));
        QVERIFY(l.contains("Attending Physician  :     REYES, ANTONIO CRUZ"));
        QVERIFY(l.contains("Admitting Diagnosis  :     CORONARY ARTERY DISEASE, STABLE ANGINA"));
        // indexOf gives −1 when the heading is missing, which the next check rejects before any
        // line is indexed.
        const int meds = int(l.indexOf("Medications :"));
        QVERIFY(meds > 0);
        // Columns are padded to 14, 45 and 25 characters and joined by 3, 5 and 5 blanks. The
        // heading line has 7 extra leading blanks that data rows do not.
        QCOMPARE(l[meds + 1], QString(7, ' ') + QString("Rx Date").leftJustified(14) + "   " +
                                  QString("Brand Name").leftJustified(45) + "     " + QString("Dosage").leftJustified(25) +
                                  "     " + "Qty  ");
        QCOMPARE(l[meds + 2], QString("12/08/2026    ") + "   " + QString("ASPIRIN 80 MG TABLET").leftJustified(45) + "     " +
                                  QString("1 TAB ONCE A DAY").leftJustified(25) + "     " + "5      ");
        QVERIFY(l[meds + 3].contains("CLOPIDOGREL"));
        // Rows appear in the order the component returns them. An undated medicine gets no line,
        // so row 4 is the third dated one.
        QVERIFY(l[meds + 4].contains("ATORVASTATIN")); // the undated medicine is left out
        QVERIFY(!c->rtbClinical->toPlainText().contains("ISOSORBIDE"));
        const int xray = int(l.indexOf("Xray Examinations :"));
        QVERIFY(xray > meds);
        // Each X-ray gives a line indented by 10 blanks with the exam and its date, followed by
        // its result text on its own line.
        QCOMPARE(l[xray + 1], QString(10, ' ') + "CHEST PA 12/08/2026");
        QCOMPARE(l[xray + 2], QString("MILD CARDIOMEGALY. NO ACTIVE LUNG INFILTRATES."));
        QVERIFY(l.indexOf("Ultrasound Examinations :") > xray);
        QVERIFY(!l.contains("CT-Scan Examinations :"));

        // Fonts, sizes, colours and slant of the pieces.
        const QTextCharFormat title = formatOf(*c->rtbClinical, QString(62, ' ') + "Clinical");
        QCOMPARE(title.fontFamilies().toStringList().value(0), QString("Monotype Corsiva"));
        QCOMPARE(title.fontPointSize(), 14.0);
        QCOMPARE(title.foreground().color(), QColor(0, 0, 255));
        // Labels and title share the same blue. Values are black, period facts are italic at 10
        // points, and medication rows are 8 points.
        const QTextCharFormat label = formatOf(*c->rtbClinical, "Lastname");
        QCOMPARE(label.fontFamilies().toStringList().value(0), QString("Courier New"));
        QCOMPARE(label.foreground().color(), QColor(0, 0, 255));
        QVERIFY(!label.fontItalic());
        // The leading blank makes the match land on the value fragment after the label's colon
        // rather than on the label.
        const QTextCharFormat value = formatOf(*c->rtbClinical, " AQUINO");
        QCOMPARE(value.foreground().color(), QColor(0, 0, 0));
        const QTextCharFormat fact = formatOf(*c->rtbClinical, "Date Admitted");
        QVERIFY(fact.fontItalic());
        QCOMPARE(fact.fontPointSize(), 10.0);
        const QTextCharFormat heading = formatOf(*c->rtbClinical, "Medications :");
        QCOMPARE(heading.fontFamilies().toStringList().value(0), QString("Arial"));
        QVERIFY(heading.fontItalic());
        QCOMPARE(formatOf(*c->rtbClinical, "12/08/2026    ").fontPointSize(), 8.0);
        delete c;
    }

    void periodsThePatientComponentCannotOpenOrThatHoldNothing_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("patientBlock");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // An archived admission, which the patient component cannot open, gets no patient block,
        // yet its medicines and CT scan are shown.
        QTest::newRow("archived admission: no patient block")
            << "2025-000412" << false
            << QStringList{"Medications :", "FUROSEMIDE 40 MG TABLET", "CT-Scan Examinations :", "CT CORONARY CALCIUM SCORE"}
            << QStringList{"Lastname   :", "Ultrasound Examinations :"};
        // An out-patient visit with nothing recorded still shows its facts. Empty facts end right
        // after their blanks, and no medication or X-ray section appears.
        QTest::newRow("out-patient visit without records")
            << "2512B" << true
            << QStringList{"Room/Ward Number : ER/OPD", "Admitting Doctor     :     \n", "Admitting Diagnosis  :     \n",
                           "Chief Complaints     :     PALPITATIONS", "Final Diagnosis      :     PAROXYSMAL ATRIAL FIBRILLATION",
                           "Date Discharged      :     06/15/2026"}
            << QStringList{"Medications :", "Rx Date", "Xray Examinations :"};
    }
    void periodsThePatientComponentCannotOpenOrThatHoldNothing()
    {
        QFETCH(QString, idNum);
        QFETCH(bool, patientBlock);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        ClinicalSummary &s = summaryOf(*c);
        // rowOf finds the period's grid row by its admission number, whatever position the fixture
        // gives it.
        s.mshflexClin->setRow(rowOf(*s.mshflexClin, idNum));
        c->cmdClinical[0]->click();
        const QString text = c->rtbClinical->toPlainText();
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p + "\n" + text));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
        const QStringList l = lines(*c->rtbClinical);
        if (!patientBlock) {
            // Without a patient block, the medications heading directly follows the five heading
            // lines.
            QCOMPARE(l[5], QString("Medications :"));
        } else if (!text.contains("Medications :")) {
            // Nothing recorded: the empty lines of the medications and the first two result sections.
            const int last = int(l.indexOf("Final Diagnosis      :     PAROXYSMAL ATRIAL FIBRILLATION"));
            // Six empty lines stand after the last fact: those left by the empty medication list
            // and the first two result sections.
            QCOMPARE(l.mid(last + 1), (QStringList{"", "", "", "", "", ""}));
        }
        // The patient component is back on the chart's own admission.
        QCOMPARE(f.app->PatientSearch->Admission().IDNumber, QString("2026-001201"));
        QVERIFY(f.ui.messages.isEmpty());
        delete c;
    }

    void outPatientChartIsRestoredAfterAnotherPeriod()
    {
        Fixture f;
        auto c = openSummary(f, "000107", "2871B");
        ClinicalSummary &s = summaryOf(*c);
        s.mshflexClin->setRow(rowOf(*s.mshflexClin, "2026-000301"));
        // A double-click on the grid builds the document just as View does.
        emit s.mshflexClin->dblClick();
        QVERIFY(c->rtbClinical->toPlainText().contains("AMIODARONE 200 MG TABLET"));
        // The shared component's out-patient visit is still the chart's own visit after another
        // period is shown.
        QCOMPARE(f.app->PatientSearch->PatientClass().clsOutPatient().visit().IDNumber, QString("2871B"));

        s.mshflexClin->setRow(rowOf(*s.mshflexClin, "2871B"));
        // Viewing the chart's own visit afterwards shows its out-patient data, ER/OPD and the
        // patient's sex, so the visit was really restored.
        c->cmdClinical[0]->click();
        const QString text = c->rtbClinical->toPlainText();
        QVERIFY(text.contains("Room/Ward Number : ER/OPD"));
        QVERIFY(text.contains("Sex         : Male"));
        QVERIFY(text.contains("Chief Complaints     :     "));
        delete c;
    }

    void longHospitalNameIsNotShifted()
    {
        Fixture f;
        // The name is longer than the centring width, and the address is padded with two blanks on
        // each side.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET Company = ?, Address1 = ?",
                       {QString(90, 'H'), "  " + QString(85, 'A') + "  "});
        auto c = openSummary(f, "000101", "2026-001201");
        summaryOf(*c).mshflexClin->setRow(1);
        c->cmdClinical[0]->click();
        const QStringList l = lines(*c->rtbClinical);
        // Too long a name gets no blanks in front, and the address loses its own padding and gets
        // none.
        QCOMPARE(l[1], QString(90, 'H'));
        QCOMPARE(l[2], QString(85, 'A'));
        delete c;
    }

    // The title stands over the middle of the hospital's name and address, though its blanks
    // are of another font than theirs.
    void titleIsCentredOverTheHospital()
    {
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        summaryOf(*c).mshflexClin->setRow(1);
        c->cmdClinical[0]->click();
        QTextDocument &document = *c->rtbClinical->document();
        QCOMPARE(document.findBlockByNumber(3).text().trimmed(), QString("Clinical Summary"));
        const qreal name = middleOfText(document, 1);
        // Blanks centre a text to the half of a character of the name's fixed-pitch font.
        const qreal halfCharacter =
            QFontMetricsF(formatOf(*c->rtbClinical, "ST.").font()).horizontalAdvance(QLatin1Char(' ')) / 2;
        QVERIFY(qAbs(middleOfText(document, 2) - name) <= halfCharacter);
        const qreal title = middleOfText(document, 3);
        QVERIFY2(qAbs(title - name) <= halfCharacter, qPrintable(QStringLiteral("title at %1, name at %2").arg(title).arg(name)));
        delete c;
    }

    void sexAndCentring_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        // Only M and F have a text. A blank code and any other code give an empty text.
        QTest::newRow("M") << "M" << "Male";
        QTest::newRow("F") << "F" << "Female";
        QTest::newRow("blank") << "" << "";
        QTest::newRow("other") << "U" << "";
    }
    void sexAndCentring()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(ClinicalSummary::SexText(code), shown);
        // The expected counts match (80 − length) / 2 rounded to the even neighbour on a tie, and
        // not below zero. For 25 characters, 27.5 gives 28; for 27, 26.5 gives 26; empty gives 40;
        // for 82, −1 gives 0.
        QCOMPARE(ClinicalSummary::CentringBlanks(QString(25, 'x')), 28);
        QCOMPARE(ClinicalSummary::CentringBlanks(QString(27, 'x')), 26);
        QCOMPARE(ClinicalSummary::CentringBlanks(QString()), 40);
        QCOMPARE(ClinicalSummary::CentringBlanks(QString(82, 'x')), 0);
    }

    void exitIsTheChartsBack()
    {
        Fixture f;
        auto c = openSummary(f, "000101", "2026-001201");
        // The answer is queued before the click, so the exit question returns No without waiting.
        f.ui.answer(ui::Answer::No);
        c->cmdClinical[1]->click();
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages[0].text, QString("Do you want to exit?"));
        // c is a QPointer and would be null had the chart deleted itself, so this proves No kept
        // it open.
        QVERIFY(c);
        delete c;
    }

    // ---- the components

    void confinementPeriodsUpToTheDate()
    {
        Fixture f;
        Brisune::clsConfinement confinement(f.app->componentEnv());
        auto ids = [&](const QDateTime &until) {
            // A null date returns every period. Otherwise only periods admitted up to the date are
            // returned, and the bound is inclusive: 2512B was admitted at exactly 09:20.
            db::RowSet rs = confinement.GetConfinementPeriod(f.db(), "000101", until);
            QStringList out;
            while (rs.next())
                out << rs.text("Admision No.");
            return out;
        };
        QCOMPARE(ids(QDateTime()), (QStringList{"2026-001201", "2512B", "2025-000412"}));
        QCOMPARE(ids(QDateTime(QDate(2026, 6, 15), QTime(9, 20))), (QStringList{"2512B", "2025-000412"}));
        QCOMPARE(ids(QDateTime(QDate(2024, 1, 1), QTime(0, 0))), QStringList{});
        Brisune::clsConfinementResults results(f.app->componentEnv());
        // Code 9 gives no rows, while code 1 gives the medication rows with their date and drug
        // name columns.
        db::RowSet none = results.GetConfinementResults(f.db(), "2026-001201", "9");
        QVERIFY(!none.next());
        db::RowSet meds = results.GetConfinementResults(f.db(), "2026-001201", "1");
        QVERIFY(meds.next());
        QCOMPARE(meds.text("Transdate"), QString("12/08/2026"));
        QCOMPARE(meds.text("Drug Name"), QString("ASPIRIN 80 MG TABLET"));
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestClinicalSummary)
#include "tst_clinical_summary.moc"
