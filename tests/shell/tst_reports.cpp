/*
 * Tests the report runner over the fixture's demo database, in the order callers use it.
 * OpenReport reads a definition file and makes it the app's CurrentReport, with values bound to
 * its parameters by position. OpenSubreport gives values to a named sub-report of that report, and
 * render, ShowReport or a viewer turn it into a document, a PDF file or a window. Many cases write
 * small definitions into a QTemporaryDir to check parsing, binding, number formats and errors.
 * Viewer cases check where a viewer opens, how it closes and that CurrentReport is released
 * afterwards. The last group checks the date prompt frmReport and the strings it stores on the
 * app.
 */
#include "shell/ChildWindows.h"
#include "shell/ReportRunner.h"
#include "shell/frmReport.h"
#include "shell/frmReportMedicationsheet.h"
#include "shell/frmReportViewer.h"
#include "support/Fixture.h"
#include "support/WorkArea.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportView.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QApplication>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

using namespace testing_support;
using ui::report::ReportDocument;
using ui::report::ReportError;

namespace {

// The sample report takes two dates and a station as its three parameters, in that order.
const QString kSample = QStringLiteral("SampleAdmissions.rpt");

// Opens the sample report with these values, runs it and returns its text.
QString runSample(Fixture &f, const QVariantList &values)
{
    shell::OpenReport(*f.app, shell::ReportPath(kSample), values);
    return f.app->CurrentReport->render(f.db(), f.now).toPlainText();
}

// Only .pdf files in the app's print-to-PDF folder are listed, so an empty list means nothing was
// printed.
QStringList pdfFiles(const Fixture &f)
{
    return QDir(f.app->settings().printToPdfFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The block of the rendered report that holds exactly this text (texts kept on one line hold
// non-breaking spaces).
QTextBlock blockWithText(const QTextDocument &doc, const QString &text)
{
    // Non-breaking spaces are turned back into spaces before comparing, so callers write plain
    // blanks. When no block matches, the result is an invalid block, which callers test with
    // isValid.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QString(b.text()).replace(QChar::Nbsp, QLatin1Char(' ')) == text)
            return b;
    return {};
}

// Writes a report definition file of this text into the folder; returns its path.
QString reportFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile out(dir.filePath(name));
    // A short write counts as a failure too. qFatal ends the run rather than letting a
    // half-written definition be opened.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(out.fileName()));
    return out.fileName();
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    // ---- parameters

    void parametersAreGivenInOrder_data()
    {
        // given says, for each of the three parameters, whether a value reached it. printed and
        // notPrinted are texts the output must and must not contain.
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QList<bool>>("given");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("notPrinted");
        QTest::newRow("three for three")
            << QVariantList{"12/01/2026", "12/14/2026", "4F"} << QList<bool>{true, true, true}
            << QStringList{"Admitted from 12/01/2026 to 12/14/2026", "AQUINO, BENIGNO", "GRAND TOTAL: 1 patient(s)"}
            << QStringList{"BAUTISTA, LORNA"};
        // With two values the station parameter gets none, and a missing station lists every
        // station: six patients.
        QTest::newRow("two for three: the third is empty, all stations")
            << QVariantList{"12/01/2026", "12/14/2026"} << QList<bool>{true, true, false}
            << QStringList{"AQUINO, BENIGNO", "BAUTISTA, LORNA", "GRAND TOTAL: 6 patient(s)"} << QStringList{};
        // The fourth value is dropped. The empty third value also means all stations, and the
        // later From date leaves three patients.
        QTest::newRow("extra values are not used")
            << QVariantList{"12/10/2026", "12/14/2026", "", "EXTRA VALUE"} << QList<bool>{true, true, true}
            << QStringList{"Admitted from 12/10/2026 to 12/14/2026", "GRAND TOTAL: 3 patient(s)"}
            << QStringList{"EXTRA VALUE", "AQUINO, BENIGNO"};
        // Values bind by position, not by meaning. Swapped dates give a From later than To, so no
        // row matches.
        QTest::newRow("order matters: To before From finds nothing")
            << QVariantList{"12/14/2026", "12/01/2026"} << QList<bool>{true, true, false}
            << QStringList{"No admissions in this period.", "GRAND TOTAL: 0 patient(s)"}
            << QStringList{"AQUINO, BENIGNO"};
        // An empty string still counts as a given value for the first parameter, unlike a missing
        // value.
        QTest::newRow("one empty text is one empty value")
            << QVariantList{""} << QList<bool>{true, false, false}
            << QStringList{"No admissions in this period."} << QStringList{"AQUINO, BENIGNO"};
        QTest::newRow("no values at all") << QVariantList{} << QList<bool>{false, false, false}
                                          << QStringList{"No admissions in this period."} << QStringList{};
    }
    // Compares each of the first three parameter values with the row's given flags, then looks for
    // the expected texts in the output.
    void parametersAreGivenInOrder()
    {
        QFETCH(QVariantList, values);
        QFETCH(QList<bool>, given);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);
        Fixture f;
        const QString text = runSample(f, values);
        for (int i = 0; i < given.size(); ++i) {
            QCOMPARE(f.app->CurrentReport->parameterValue(i).has_value(), given[i]);
            if (given[i])
                QCOMPARE(*f.app->CurrentReport->parameterValue(i), values[i]);
        }
        // The report has only three parameters, so index 3 never has a value, even in the row that
        // passes four.
        QVERIFY(!f.app->CurrentReport->parameterValue(3).has_value());
        for (const QString &s : printed)
            QVERIFY2(text.contains(s), qPrintable(s + " missing from:\n" + text));
        for (const QString &s : notPrinted)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }

    // The station texts hold quotes, an always-true condition and a DELETE statement.
    void valuesAreBoundNotPasted_data()
    {
        QTest::addColumn<QString>("station");
        QTest::newRow("always-true condition") << "x' OR '1'='1";
        QTest::newRow("apostrophe") << "O'BRIEN";
        QTest::newRow("statement") << "'); DELETE FROM PATIENT_DATA..tbPatient; --";
    }
    // Each text, passed as the station, must match no patient and leave the patient table's six
    // rows in place. Both hold only if the value is bound as a value and not pasted into the SQL.
    void valuesAreBoundNotPasted()
    {
        QFETCH(QString, station);
        Fixture f;
        const QString text = runSample(f, {"12/01/2026", "12/14/2026", station});
        QVERIFY(text.contains("GRAND TOTAL: 0 patient(s)"));
        QCOMPARE(f.db().scalar("SELECT count(*) FROM PATIENT_DATA..tbPatient").toInt(), 6);
    }

    // OpenReport accepts any text. The date is checked only when the report runs, and the error
    // names the parameter.
    void aValueThatIsNoDateStopsTheReport()
    {
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"not a date", "12/14/2026"});
        try {
            // The fourth argument true asks for direct printing. The exception must come before
            // any PDF is written, which the last check confirms.
            shell::ShowReport(*f.app, false, "x", true, false);
            QFAIL("a wrong date should stop the report");
        } catch (const ReportError &e) {
            QVERIFY(e.text().contains("\"not a date\" is not a date for the parameter DateFrom"));
        }
        QVERIFY(pdfFiles(f).isEmpty());
    }

    // ---- layout: groups, totals, sub-reports

    void groupsAndTotals()
    {
        // With no station value every room class is printed.
        Fixture f;
        const QString text = runSample(f, {"12/01/2026", "12/14/2026"});
        // Each group: its heading, its rows, its subtotal, in this order.
        const QStringList inOrder = {
            "ST. CORVANE MEDICAL CENTER", "1200 Riverside Avenue, Marikina City", "ADMISSIONS BY ROOM CLASS",
            "Room class: ICU", "CASTILLO, ERNESTO", "9,500.00", "FERNANDEZ, CORAZON", "9,500.00",
            "Subtotal, ICU: 2 patient(s)", "19,000.00", "Room class: PRIVATE", "AQUINO, BENIGNO", "12/08/2026",
            "4,500.00", "Subtotal, PRIVATE: 1 patient(s)", "Room class: WARD", "BAUTISTA, LORNA",
            "Subtotal, WARD: 1 patient(s)", "1,500.00", "GRAND TOTAL: 6 patient(s)", "35,800.00"};
        // Each text is searched from just past the previous match, so the list checks order as
        // well as presence.
        qsizetype at = 0;
        for (const QString &s : inOrder) {
            const qsizetype found = text.indexOf(s, at);
            QVERIFY2(found >= 0, qPrintable(s + " not found in order in:\n" + text));
            at = found + s.size();
        }
        // The viewer's group tree gets one entry per group.
        QStringList marks;
        // groupMarks also holds the room classes skipped in the ordered list above, in sorted
        // order.
        for (const auto &m : f.app->CurrentReport->groupMarks())
            marks << m.text;
        QCOMPARE(marks, QStringList({"Room class: ICU", "Room class: PRIVATE", "Room class: SEMI-PRIVATE",
                                     "Room class: SUITE", "Room class: WARD"}));
    }

    // Alignment is read from the rendered blocks' formats. Amounts and their column header are
    // right-aligned, the heading is centred, and a name cell must not be right-aligned.
    void amountsAreRightAlignedHeadingCentred()
    {
        Fixture f;
        runSample(f, {"12/01/2026", "12/14/2026"});
        const QTextDocument &doc = *f.app->CurrentReport->rendered();
        QVERIFY(blockWithText(doc, "35,800.00").blockFormat().alignment() & Qt::AlignRight);
        QVERIFY(blockWithText(doc, "Room Rate").blockFormat().alignment() & Qt::AlignRight);
        QVERIFY(blockWithText(doc, "ST. CORVANE MEDICAL CENTER").blockFormat().alignment() & Qt::AlignHCenter);
        QVERIFY(!(blockWithText(doc, "AQUINO, BENIGNO").blockFormat().alignment() & Qt::AlignRight));
    }

    // fields alternates label and value. Labels are written without their colon, which the test
    // appends before searching.
    void headingIsLabelledFieldsInColumns_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("fields"); // label, value, label, value, ...
        QTest::newRow("a patient with requests")
            << "2026-001201" << QStringList{"Patient", "AQUINO, BENIGNO SIMEON", "Adm. No.", "2026-001201", "Room", "P301"};
        // The heading's own query fills it when the report finds no rows.
        QTest::newRow("a patient without requests")
            << "2026-001203" << QStringList{"Patient", "CASTILLO, ERNESTO GOMEZ", "Adm. No.", "2026-001203"};
    }
    // Each label must be a block of its own ending in a colon, and the next block must start with
    // its value.
    void headingIsLabelledFieldsInColumns()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, fields);
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath("List_of_RequestOrders.Rpt"), {idNum});
        const QTextDocument &doc = f.app->CurrentReport->render(f.db(), f.now);
        for (int i = 0; i < fields.size(); i += 2) {
            const QTextBlock label = blockWithText(doc, fields[i] + ':');
            QVERIFY2(label.isValid(), qPrintable(fields[i]));
            QVERIFY2(label.next().text().startsWith(fields[i + 1]), qPrintable(label.next().text()));
        }
        // Side by side: the second field's label is on the first field's line.
        const QRectF first = doc.documentLayout()->blockBoundingRect(blockWithText(doc, fields[0] + ':'));
        const QRectF second = doc.documentLayout()->blockBoundingRect(blockWithText(doc, fields[2] + ':'));
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.left() > first.right());
        // A heading field must not be glued to the previous one with a dash.
        QVERIFY(!doc.toPlainText().contains("- Adm. No."));
    }

    // The fourth value of the ledger is its printed title. The numbers given match no admission,
    // so the report has no rows. The title must reach the document's title metadata, the group
    // tree and the PDF's Title entry.
    void titlePlaceholdersAreFilledForPdfAndTree()
    {
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath("Patient_Ledger.RPT"),
                          {"", "", "", "PATIENT'S CORVANE LEDGER", "", "", "", "", "NO-SUCH", "", "", "", "", "",
                           "NO-SUCH", "KV"});
        const std::shared_ptr<ReportDocument> report = f.app->CurrentReport;
        // A non-empty caption, group tree on and no direct printing make ShowReport return a
        // frmReportViewer, which is cast below to reach its view.
        QPointer<QWidget> w = shell::ShowReport(*f.app, true, "Patient Ledger", false, false);
        QCOMPARE(report->title(), QString("PATIENT'S CORVANE LEDGER"));
        QCOMPARE(report->rendered()->metaInformation(QTextDocument::DocumentTitle), report->title());
        // No rows, so no group headings: the tree lists the report's title.
        QTreeWidget *tree = qobject_cast<shell::frmReportViewer *>(w.data())->view()->groupTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), report->title());
        // The PDF's title is the printed title, not the placeholder.
        w->findChild<QAction *>("actPrint")->trigger();
        const QStringList files = pdfFiles(f);
        QCOMPARE(files.size(), 1);
        QFile pdf(QDir(f.app->settings().printToPdfFolder).filePath(files.first()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QByteArray title = "/Title (\xfe\xff"; // PDF text: UTF-16, high byte first
        for (QChar c : report->title()) {
            title += char(c.unicode() >> 8);
            title += char(c.unicode() & 0xff);
        }
        // The closing parenthesis makes the match end exactly where the title ends, so a longer
        // title string would fail.
        QVERIFY(bytes.contains(title + ')'));
        w->close();
    }

    // Each row is the [columns] section of a small report, written as name = header | width |
    // format. cut says whether cutCells should find anything.
    void columnsWidenToTheirWidestValue_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a code and a date-time in narrow columns") << "c = Code | 2 | text\nd = Done | 5 | datetime\n"
                                                                  << false;
        QTest::newRow("texts give back the room") << "c = Code | 2 | text\nd = Done | 5 | datetime\nt = Text | 93\n"
                                                  << false;
        QTest::newRow("a date-time in a narrow text column") << "c = Code | 60 | text\nd = Done | 5 | text\n" << false;
        // Twelve date-time columns of width 10 cannot all widen to their values within one page,
        // so here a cut is expected.
        QTest::newRow("more than a page of dates") << QString("d = D | 10 | datetime\n").repeated(12) << true;
    }
    // Writes a one-row report with a long code, a date-time and a text with blanks, then appends
    // the row's columns.
    void columnsWidenToTheirWidestValue()
    {
        QFETCH(QString, columns);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        QFile out(dir.filePath("Narrow.rpt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[report]\ntitle = NARROW\n[query]\nsql = SELECT 'KV-0000201-ADMINISTRATOR' AS c, "
                  "'12/14/2026 10:00:00 AM' AS d, 'a text that may wrap at its blanks' AS t\n[columns]\n");
        out.write(columns.toUtf8());
        out.close();
        Fixture f;
        shell::OpenReport(*f.app, dir.filePath("Narrow.rpt"), {});
        f.app->CurrentReport->render(f.db(), f.now);
        const QStringList cutCells = ui::report::cutCells(*f.app->CurrentReport);
        // The check passes when cells are cut exactly when the row expects it.
        QVERIFY2(cutCells.isEmpty() != cut, qPrintable(cutCells.join("; ")));
    }

    // An integer column prints whole numbers grouped and a quantity with a fraction as it is, its
    // total too, to the digits its numbers hold (0.1 eight times is 0.8). An amount's total is the
    // sum of the amounts its rows print, to the centavo, however large (eight of the largest
    // amount a bill holds) and however each row rounds (1.005 prints 1.01, twice 2.02).
    void numbersAndTheirTotals_data()
    {
        // report is a whole definition file, and printed holds texts each of which must be a block
        // of the rendered document.
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("quantities")
            << QByteArray("[report]\ntitle = QUANTITIES\n[query]\n"
                          "sql = SELECT 'A' AS i, 2.0 AS q UNION ALL SELECT 'B', 1.5 UNION ALL SELECT 'C', 1234.0 "
                          "ORDER BY 1\n"
                          "[columns]\ni = Item | 20\nq = Qty | 20 | integer\n[totals]\nsum = q\nlabel = Total\n")
            << QStringList{"2", "1.5", "1,234", "1,237.5"};
        // The recursive query yields eight Largest rows, numbered 1 to 8, and two Halves rows. The
        // amount total is 8 × 9,999,999,999,999.99 = 79,999,999,999,999.92, plus 1.01 + 1.01 =
        // 2.02, giving 80,000,000,000,001.94. The quantity total is 0.8 + 0.4 = 1.2.
        QTest::newRow("amounts and quantities by group")
            << QByteArray("[report]\ntitle = AMOUNTS\n[query]\n"
                          "sql = WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)\n"
                          "      SELECT 'Largest' AS g, i, 9999999999999.99 AS amt, 0.1 AS q FROM n\n"
                          "      UNION ALL SELECT 'Halves', 9, 1.005, 0.2 UNION ALL SELECT 'Halves', 10, 1.005, 0.2\n"
                          "      ORDER BY 1, 2\n"
                          "[columns]\ni = No. | 10 | integer\namt = Amount | 50 | amount\nq = Qty | 20 | integer\n"
                          "[group]\nfield = g\nfooter = Subtotal {g}\n[totals]\nsum = amt, q\nlabel = Total\n")
            << QStringList{"9,999,999,999,999.99", "1.01", "2.02", "0.4", // the halves' rows and subtotals
                           "79,999,999,999,999.92", "0.8",              // the largest's subtotals
                           "80,000,000,000,001.94", "1.2"};             // the totals
    }
    // blockWithText compares whole blocks, so 2 must be printed on its own and not merely inside
    // 2.02.
    void numbersAndTheirTotals()
    {
        QFETCH(QByteArray, report);
        QFETCH(QStringList, printed);
        QTemporaryDir dir;
        const QString file = reportFile(dir, "Numbers.rpt", report);
        Fixture f;
        shell::OpenReport(*f.app, file, {});
        const QTextDocument &doc = f.app->CurrentReport->render(f.db(), f.now);
        for (const QString &text : printed)
            QVERIFY2(blockWithText(doc, text).isValid(), qPrintable(text + " not printed in:\n" + doc.toPlainText()));
    }

    // When opened, the sub-report gets its own range and an extra value it does not use. When
    // never opened, it runs with no values, finds no rows and prints its empty text.
    void subreportRows_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("opened with its range")
            << true << QStringList{"Attending doctors", "MENDOZA, CARLOS", "REYES, ANTONIO", "2", "Total", "3"};
        QTest::newRow("never opened: no values, no rows")
            << false << QStringList{"Attending doctors", "No attending doctors in this period."};
    }
    // Only the text from the main report's grand total onward is searched, where the sub-report
    // follows the main report.
    void subreportRows()
    {
        QFETCH(bool, opened);
        QFETCH(QStringList, printed);
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        if (opened)
            shell::OpenSubreport(*f.app, "doctors", {"12/10/2026", "12/14/2026", "ignored"});
        const QString text = f.app->CurrentReport->render(f.db(), f.now).toPlainText();
        const QString sub = text.mid(text.indexOf("GRAND TOTAL"));
        qsizetype at = 0;
        for (const QString &s : printed) {
            const qsizetype found = sub.indexOf(s, at);
            QVERIFY2(found >= 0, qPrintable(s + " not found in order in:\n" + sub));
            at = found + s.size();
        }
        QVERIFY(!sub.contains("OCAMPO")); // admitted on 12/01, outside the sub-report's range
        // The sub-report prints no copy of the report heading's first line.
        QCOMPARE(sub.count("ST. CORVANE MEDICAL CENTER"), 0);
    }

    // printed is either the four field values joined with | or a piece of the expected error. In
    // the first row :A binds x and the quoted ':A' stays literal. The first ? takes the first
    // parameter, x. The commented :Z and ? bind nothing, and the second ? takes y.
    void queryBinding_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("printed"); // the four fields, or the error
        QTest::newRow("named, quoted, positional, commented")
            << "SELECT :A AS a, ':A' AS b, ? AS c -- :Z ? are not bound here\n , ? AS d" << "x|:A|x|y";
        QTest::newRow("a name used twice") << "SELECT :B AS a, :A AS b, :B AS c, '' AS d" << "y|x|y|";
        QTest::newRow("unknown name") << "SELECT :C AS a, 1 AS b, 2 AS c, 3 AS d" << ":C, which is not a parameter";
        // Three ? for two parameters is an error and not an empty value.
        QTest::newRow("more ? than parameters") << "SELECT ? AS a, ? AS b, ? AS c, 1 AS d" << "more ? than";
    }
    // The report declares the text parameters A and B and is given x and y. The sql's following
    // lines are indented by two blanks, so they continue the sql value.
    void queryBinding()
    {
        QFETCH(QString, sql);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        QFile out(dir.filePath("Bind.rpt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[report]\n[parameters]\nA = text\nB = text\n[query]\nsql = ");
        out.write(QString(sql).replace("\n", "\n  ").toUtf8());
        out.write("\n[columns]\na = A\nb = B\nc = C\nd = D\n");
        out.close();
        Fixture f;
        shell::OpenReport(*f.app, dir.filePath("Bind.rpt"), {"x", "y"});
        try {
            QStringList lines = f.app->CurrentReport->render(f.db(), f.now).toPlainText().split('\n');
            // The four values follow the last column header D in the plain text, one per line.
            QCOMPARE(lines.mid(lines.indexOf("D") + 1, 4).join('|'), printed);
        } catch (const ReportError &e) {
            // Binding errors raised during render land here and must contain the row's error text.
            QVERIFY2(e.text().contains(printed), qPrintable(e.text()));
        }
    }

    // A query on a missing table fails as db::DbError, not ReportError. Its text starts with the
    // report's file name and names the table.
    void aFailingQueryNamesTheReport()
    {
        QTemporaryDir dir;
        QFile out(dir.filePath("Broken.rpt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[report]\n[query]\nsql = SELECT Code FROM STATION..tbNoSuchTable\n[columns]\nCode = X\n");
        out.close();
        Fixture f;
        shell::OpenReport(*f.app, dir.filePath("Broken.rpt"), {});
        try {
            shell::ShowReport(*f.app, false, "x", false, false);
            QFAIL("the query should fail");
        } catch (const db::DbError &e) { // the handlers of database failures show it
            QVERIFY2(e.text().startsWith("Report Broken.rpt: ") && e.text().contains("tbNoSuchTable", Qt::CaseInsensitive),
                     qPrintable(e.text()));
        }
    }

    // The sample report has no sub-report of this name, so the error names the unknown sub-report.
    void unknownSubreportRaises()
    {
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {});
        try {
            shell::OpenSubreport(*f.app, "AddtionalSupplies.rpt - 02", {"x"});
            QFAIL("an unknown sub-report should raise");
        } catch (const ReportError &e) {
            QVERIFY(e.text().contains("no sub-report named AddtionalSupplies.rpt - 02"));
        }
    }

    // ---- opening files

    void openErrors_data()
    {
        // A null text means no file is written, so the missing-file row opens a path that does not
        // exist. Parse errors give line numbers counted from 1.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "NoSuchReport.RPT" << QString() << "does not exist";
        QTest::newRow("unknown section") << "Bad.rpt" << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A\n[colums]\n"
                                         << "line 6: unknown section [colums]";
        QTest::newRow("unknown format") << "Bad.rpt" << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A | 10 | money\n"
                                        << "line 5: unknown format \"money\"";
        QTest::newRow("sum of no column") << "Bad.rpt"
                                          << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A\n[totals]\nsum = b\n"
                                          << "sum of b, which is not a column";
        QTest::newRow("no query") << "Bad.rpt" << "[report]\ntitle = X\n[columns]\na = A\n" << "no [query] sql";
        QTest::newRow("heading field without its label") << "Bad.rpt"
            << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A\n[heading]\nfield = {a}\n"
            << "line 7: a heading field is written field = Label | value";
        QTest::newRow("heading columns out of range") << "Bad.rpt"
            << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A\n[heading]\ncolumns = 7\n"
            << "line 7: heading columns are 1 to 4";
        QTest::newRow("sub-report file missing")
            << "Bad.rpt" << "[report]\n[query]\nsql = SELECT 1 AS a\n[columns]\na = A\n[subreport]\nname = Other.rpt\n"
            << "Other.rpt does not exist";
    }
    void openErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // isNull rather than isEmpty picks out the missing-file row. Every other row writes its
        // text.
        if (!text.isNull()) {
            QFile out(dir.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        Fixture f;
        try {
            shell::OpenReport(*f.app, dir.filePath(file), {});
            QFAIL("opening should fail");
        } catch (const ReportError &e) {
            QVERIFY2(e.text().contains(error), qPrintable(e.text()));
        }
        // A failed open leaves no current report.
        QVERIFY(!f.app->CurrentReport);
    }

    void callersPathsAreFound()
    {
        // Callers write "<program folder>\Reports\NAME.RPT" in their own case.
        Fixture f;
        // The folder and the upper-case name are joined with a backslash. The report is still
        // found, and its definition keeps the file's own spelling.
        const QString path = shell::ReportsFolder() + "\\SAMPLEADMISSIONS.RPT";
        shell::OpenReport(*f.app, path, {});
        QCOMPARE(f.app->CurrentReport->definition().fileName, kSample);
    }

    // ---- printing and viewers

    void directPrintWritesPdfAndReleasesTheReport()
    {
        // Printing directly writes one PDF named after the report and returns no window. The count
        // of top-level windows stays the same, and CurrentReport is released.
        Fixture f;
        WorkArea work(*f.app);
        QMainWindow &main = work.main;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        // This copy keeps the printed document alive after ShowReport clears CurrentReport, so its
        // text can still be read below.
        const std::shared_ptr<ReportDocument> printed = f.app->CurrentReport;
        const int windowsBefore = int(QApplication::topLevelWidgets().size());
        QCOMPARE(shell::ShowReport(*f.app, false, "ignored", true, false), nullptr);

        QVERIFY(!f.app->CurrentReport);
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
        const QStringList files = pdfFiles(f);
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().startsWith("SampleAdmissions"));
        // The main window's status bar tells where the file went.
        QCOMPARE(main.statusBar()->currentMessage(),
                 shell::PdfSavedText(QDir(f.app->settings().printToPdfFolder).filePath(files.first())));
        QFile pdf(QDir(f.app->settings().printToPdfFolder).filePath(files.first()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with %PDF-. A size above 1000 bytes rules out an empty file.
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        // The printed document's text.
        const QString text = printed->rendered()->toPlainText();
        QVERIFY(text.contains("ST. CORVANE MEDICAL CENTER"));
        QVERIFY(text.contains("AQUINO, BENIGNO"));
        QVERIFY(text.contains("35,800.00"));
    }

    // inMainWindow gives the app an MdiArea, so the viewer opens as a maximized sub-window there
    // rather than as a maximized window of its own.
    void viewerShowsTheReport_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("groupTree");
        QTest::addColumn<bool>("inMainWindow");
        QTest::newRow("on its own") << "NHI Census Charging" << false << false;
        QTest::newRow("empty caption, group tree") << "" << true << false;
        QTest::newRow("child of the main window") << "Corvane Census Report" << false << true;
    }
    void viewerShowsTheReport()
    {
        QFETCH(QString, caption);
        QFETCH(bool, groupTree);
        QFETCH(bool, inMainWindow);
        Fixture f;
        QMdiArea area;
        if (inMainWindow) {
            area.show();
            f.app->MdiArea = &area;
        }
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        const std::shared_ptr<ReportDocument> report = f.app->CurrentReport;
        QPointer<QWidget> w = shell::ShowReport(*f.app, groupTree, caption, false, false);
        auto *viewer = qobject_cast<shell::frmReportViewer *>(w.data());
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), caption);
        QCOMPARE(viewer->view()->report(), report);
        QCOMPARE(viewer->view()->preview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // The sample report's rows fit one page. The group tree has five entries whether or not it
        // is shown.
        QCOMPARE(viewer->view()->pageCount(), 1);
        QCOMPARE(viewer->view()->groupTree()->isVisible(), groupTree);
        QCOMPARE(viewer->view()->groupTree()->topLevelItemCount(), 5);
        if (inMainWindow) {
            QCOMPARE(area.subWindowList().size(), 1);
            QCOMPARE(area.subWindowList().first()->widget(), viewer);
            QVERIFY(area.subWindowList().first()->isMaximized());
            area.subWindowList().first()->close();
        } else {
            QVERIFY(viewer->isMaximized());
            viewer->close();
        }
        // The viewer is deleted after it closes, which QTRY waits for. CurrentReport is released
        // with it.
        QTRY_VERIFY(w.isNull()); // unloaded
        QVERIFY(!f.app->CurrentReport);
    }

    // A viewer opened over another child window comes to the front with the focus and stays there
    // when a closing dialog gives the focus back; closing it brings back the child it was opened
    // from, not the first child of the work area.
    void viewerComesToTheFrontAndGoesBackToItsOpener()
    {
        Fixture f;
        WorkArea work(*f.app);
        QMainWindow &main = work.main;
        QMdiArea *area = work.area;
        QVERIFY(work.show());
        // Each child holds a line edit so it can take the focus. ShowChild puts it in the work
        // area, and the last one shown is active.
        auto child = [&](const char *name) {
            auto *w = new QWidget;
            w->setObjectName(name);
            (new QVBoxLayout(w))->addWidget(new QLineEdit(w));
            shell::ShowChild(*f.app, w);
            return w;
        };
        child("first");
        QWidget *opener = child("opener");
        QCOMPARE(area->activeSubWindow()->widget(), opener);
        QVERIFY(opener->isAncestorOf(QApplication::focusWidget()));

        QDialog prompt(&main); // the date prompt, closed just before the report is shown
        prompt.show();
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        // The prompt is hidden between OpenReport and ShowReport, so the focus it hands back to
        // the main window coincides with the new viewer.
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        prompt.hide();
        QPointer<QWidget> viewer = shell::ShowReport(*f.app, false, "Census", false, false);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(area->activeSubWindow()->widget(), viewer.data());
        QVERIFY(viewer->isAncestorOf(QApplication::focusWidget()));

        // Closing the sub-window frame deletes the viewer. The opener must then become active with
        // the focus, not the first child.
        viewer->parentWidget()->close();
        QTRY_VERIFY(!viewer);
        QTRY_COMPARE(area->activeSubWindow()->widget(), opener);
        QVERIFY(opener->isAncestorOf(QApplication::focusWidget()));
    }

    // A viewer opened from a dialog in front of the main window (modal or not) is a window of its
    // own above it, modal over a modal one so that it can be used; closing it brings the dialog back.
    void viewerOpensAboveTheDialogItIsOpenedFrom_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modal dialog") << true;
        QTest::newRow("dialog beside the work area") << false;
    }
    // Escape goes to the viewer's focus widget if it has one, otherwise to the viewer. Either way
    // the viewer closes and the dialog becomes active again.
    void viewerOpensAboveTheDialogItIsOpenedFrom()
    {
        QFETCH(bool, modal);
        Fixture f;
        WorkArea work(*f.app);
        QVERIFY(work.show());
        QDialog dialog(&work.main);
        dialog.setModal(modal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        QPointer<QWidget> viewer = shell::ShowReport(*f.app, false, "Assessment Slip", false, false);
        QVERIFY(viewer);
        QVERIFY(viewer->isWindow());
        QVERIFY(work.area->subWindowList().isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), viewer.data());
        QCOMPARE(viewer->isModal(), modal);
        QTest::keyClick(viewer->focusWidget() ? viewer->focusWidget() : viewer.data(), Qt::Key_Escape);
        QTRY_VERIFY(!viewer);
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    }

    // The viewer in the work area closes with its Close button, Escape and Ctrl+F4, its frame
    // with it, and the window it was opened from comes back; Ctrl+F4 too where the frame's own
    // close key is another (X11's key scheme closes a frame with Ctrl+W).
    void viewerInTheWorkAreaClosesFromTheKeyboard_data()
    {
        // An empty key sequence means triggering actClose. frameCtrlF4 false rebinds the frame's
        // system menu to Ctrl+W first.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("frameCtrlF4");
        QTest::newRow("Close button") << QKeySequence() << true;
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << true;
        QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4) << true;
        QTest::newRow("Ctrl+F4, the frame closing with Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_F4) << false;
    }
    void viewerInTheWorkAreaClosesFromTheKeyboard()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, frameCtrlF4);
        Fixture f;
        WorkArea work(*f.app);
        QVERIFY(work.show());
        auto *opener = new QLineEdit;
        shell::ShowChild(*f.app, opener);
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        QPointer<QWidget> viewer = shell::ShowReport(*f.app, false, "Census", false, false);
        QCOMPARE(work.area->activeSubWindow()->widget(), viewer.data());
        // Every action of the frame's system menu gets Ctrl+W, so Ctrl+F4 can close the viewer
        // only through its own shortcut.
        if (!frameCtrlF4)
            for (QAction *action : work.area->activeSubWindow()->systemMenu()->actions())
                action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
        QAction *close = viewer->findChild<QAction *>("actClose");
        QVERIFY(close && close->isVisible());
        // Keys go to the focused widget, as a user's keystrokes would.
        if (keys.isEmpty())
            close->trigger();
        else
            QTest::keySequence(QApplication::focusWidget(), keys);
        QTRY_VERIFY(!viewer);
        // Only the opener's sub-window remains after the viewer and its frame close.
        QCOMPARE(work.area->subWindowList().size(), 1);
        QTRY_COMPARE(work.area->activeSubWindow()->widget(), opener);
    }

    // Viewers open at the page's width: a landscape report needs no scrolling sideways in a
    // 1280 pixels wide main window.
    void viewerOpensAtThePageWidth_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("portrait") << kSample << QVariantList{"12/01/2026", "12/14/2026"};
        QTest::newRow("landscape") << "Nurse_Station_Income_Detailed.RPT"
                                   << QVariantList{"12/01/2026", "12/14/2026", "KV", true};
    }
    // In a work area 1280 by 740 pixels, the preview's graphics view must be wider than 1000
    // pixels and have no horizontal scroll range. QTRY waits until layout settles after the window
    // is exposed.
    void viewerOpensAtThePageWidth()
    {
        QFETCH(QString, report);
        QFETCH(QVariantList, values);
        Fixture f;
        WorkArea work(*f.app, {1280, 740});
        QVERIFY(work.show());
        shell::OpenReport(*f.app, shell::ReportPath(report), values);
        QPointer<QWidget> w = shell::ShowReport(*f.app, false, "Report", false, false);
        auto *viewer = qobject_cast<shell::frmReportViewer *>(w.data());
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto *page = viewer->view()->preview()->findChild<QGraphicsView *>();
        QVERIFY(page);
        QTRY_VERIFY(page->viewport()->width() > 1000);
        QTRY_COMPARE(page->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(viewer->view()->preview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        w->close();
    }

    // The 160 rows are grouped by i / 40 with integer division: 1–39, 40–79, 80–119, 120–159, and
    // 160 alone. That gives five tree entries and more than two pages.
    void groupTreeGoesToTheGroupsPage()
    {
        QTemporaryDir dir;
        const QString file =
            reportFile(dir, "Long.rpt",
                       "[report]\ntitle = LONG LIST\n[query]\n"
                       "sql = WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 160)\n"
                       "      SELECT i, 'Group ' || (i / 40) AS g, i * 10.5 AS amt FROM n\n"
                       "[columns]\ni = No. | 20 | integer\ng = Group | 40\namt = Amount | 40 | amount\n"
                       "[group]\nfield = g\nfooter = Subtotal {g}\n[totals]\nsum = amt\nlabel = Total\n");
        Fixture f;
        shell::OpenReport(*f.app, file, {});
        QPointer<QWidget> w = shell::ShowReport(*f.app, true, "Long", false, false);
        ui::report::ReportView *view = qobject_cast<shell::frmReportViewer *>(w.data())->view();
        QVERIFY(view->pageCount() > 2);
        QTreeWidget *tree = view->groupTree();
        QCOMPARE(tree->topLevelItemCount(), 5);
        tree->setCurrentItem(tree->topLevelItem(4)); // the last group: row 160, far past the first page
        QVERIFY(view->currentPage() > 2);
        // Selecting the first group returns to page 1, so pages count from 1.
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(view->currentPage(), 1);
        w->close();
    }

    // Closing an older viewer must not release a report opened after it.
    void closingAViewerKeepsALaterReport()
    {
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {});
        QPointer<QWidget> first = shell::ShowReport(*f.app, false, "first", false, false);
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        const std::shared_ptr<ReportDocument> later = f.app->CurrentReport;
        first->close();
        QCOMPARE(f.app->CurrentReport, later);
    }

    // The notice holds the PDF path with native separators.
    void viewerPrintButtonWritesPdf()
    {
        Fixture f;
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        QPointer<QWidget> w = shell::ShowReport(*f.app, false, "Sample", false, false);
        auto *viewer = qobject_cast<shell::frmReportViewer *>(w.data());
        QVERIFY(pdfFiles(f).isEmpty());
        viewer->findChild<QAction *>("actPrint")->trigger();
        QCOMPARE(pdfFiles(f).size(), 1);
        // The viewer tells where the file went.
        const QString file = QDir(f.app->settings().printToPdfFolder).filePath(pdfFiles(f).first());
        QCOMPARE(viewer->view()->notice(), shell::PdfSavedText(file));
        QVERIFY(viewer->view()->notice().contains(QDir::toNativeSeparators(file)));
        viewer->close();
    }

    // With the last argument true, ShowReport runs a frmReportMedicationsheet as a modal dialog
    // titled with the caption, maximized and without minimize or maximize buttons. It returns
    // nullptr only after the dialog closes, and CurrentReport is released by then.
    void modalViewerWaitsAndReleases()
    {
        Fixture f;
        bool sawIt = false;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &d) {
            auto &v = static_cast<shell::frmReportMedicationsheet &>(d);
            sawIt = true;
            QCOMPARE(v.windowTitle(), QString("Print Registration Form"));
            QVERIFY(v.windowState() & Qt::WindowMaximized);
            QVERIFY(!(v.windowFlags() & Qt::WindowMinMaxButtonsHint));
            QCOMPARE(v.view()->preview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
            QVERIFY(v.view()->report());
            QVERIFY(v.view()->report()->rendered()->toPlainText().contains("AQUINO, BENIGNO"));
            v.findChild<QAction *>("actClose")->trigger();
        });
        shell::OpenReport(*f.app, shell::ReportPath(kSample), {"12/01/2026", "12/14/2026"});
        QCOMPARE(shell::ShowReport(*f.app, false, "Print Registration Form", false, true), nullptr);
        QVERIFY(sawIt);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmReportMedicationsheet"});
        QVERIFY(!f.app->CurrentReport);
    }

    // Both calls need an open report. With none, each raises ReportError.
    void showWithoutAnOpenReportRaises()
    {
        Fixture f;
        QVERIFY_THROWS_EXCEPTION(ReportError, shell::ShowReport(*f.app, false, "x", false, false));
        QVERIFY_THROWS_EXCEPTION(ReportError, shell::OpenSubreport(*f.app, "Doctors", {}));
    }

    // ---- the date prompt

    void datePromptLoads()
    {
        // The constructor clears any dates stored before, so an earlier answer does not survive a
        // new prompt.
        Fixture f;
        f.app->ReportDateFrom = "11/01/2026";
        f.app->ReportDateTo = "11/30/2026";
        shell::frmReport prompt(*f.app);
        QCOMPARE(prompt.windowTitle(), QString("ENTER Report Date"));
        QVERIFY(f.app->ReportDateFrom.isEmpty());
        QVERIFY(f.app->ReportDateTo.isEmpty());
        const QDate server = f.now.date();
        // Both pickers start at the fixture's server date and are capped at it. QDateEdit clamps a
        // later date back to the maximum.
        for (QDateEdit *d : {prompt.dtpFrom(), prompt.dtpTo()}) {
            QCOMPARE(d->date(), server);
            QCOMPARE(d->maximumDate(), server);
            d->setDate(server.addDays(3));
            QCOMPARE(d->date(), server); // never after the server date
        }
        QCOMPARE(prompt.findChild<QPushButton *>("cmdOption_0")->text(), QString("&View"));
        QCOMPARE(prompt.findChild<QPushButton *>("cmdOption_1")->text(), QString("&Close"));
    }

    void datePromptIsWideEnoughForItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("census") << "Enter Report Date for Corvane Census Report";
        QTest::newRow("income") << "Enter Report Date for Income Report";
        QTest::newRow("short") << "Dates";
    }
    // A caption widens the fixed-size prompt to at least captionWidth and never narrows it below
    // its plain width.
    void datePromptIsWideEnoughForItsCaption()
    {
        QFETCH(QString, caption);
        Fixture f;
        shell::frmReport prompt(*f.app);
        const int plain = prompt.width();
        prompt.setWindowTitle(caption);
        QVERIFY(prompt.width() >= shell::frmReport::captionWidth(caption));
        QVERIFY(prompt.width() >= plain);
        QCOMPARE(prompt.minimumWidth(), prompt.maximumWidth()); // still a fixed size
    }

    // dateFrom and dateTo are the MM/dd/yyyy strings stored on acceptance, for example 12/01/2026.
    // They are empty for the refused row.
    void datePromptAnswers_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("dateTo");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a range") << QDate(2026, 12, 1) << QDate(2026, 12, 14) << int(QDialog::Accepted)
                                 << "12/01/2026" << "12/14/2026" << QStringList{};
        QTest::newRow("one day") << QDate(2026, 3, 5) << QDate(2026, 3, 5) << int(QDialog::Accepted)
                                 << "03/05/2026" << "03/05/2026" << QStringList{};
        // A From date after To shows one notification and keeps the prompt open. The test then
        // presses Close, so the result is Rejected.
        QTest::newRow("From after To: refused, then closed")
            << QDate(2026, 12, 10) << QDate(2026, 12, 5) << int(QDialog::Rejected) << "" << ""
            << QStringList{"Invalid dates! FROM 12/10/2026 is later than TO 12/05/2026."};
    }
    void datePromptAnswers()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, result);
        QFETCH(QString, dateFrom);
        QFETCH(QString, dateTo);
        QFETCH(QStringList, messages);
        Fixture f;
        // The handler sets both pickers and clicks View. For a refused range it checks the prompt
        // is still open, with result -1 and no date stored, and then clicks Close.
        f.ui.onDialog("frmReport", [&](QDialog &d) {
            auto &prompt = static_cast<shell::frmReport &>(d);
            prompt.dtpFrom()->setDate(from);
            prompt.dtpTo()->setDate(to);
            QTest::mouseClick(prompt.findChild<QPushButton *>("cmdOption_0"), Qt::LeftButton);
            if (!messages.isEmpty()) {
                QVERIFY(prompt.isVisible()); // stays open
                QCOMPARE(prompt.result(), -1);
                QVERIFY(f.app->ReportDateFrom.isEmpty());
                QTest::mouseClick(prompt.findChild<QPushButton *>("cmdOption_1"), Qt::LeftButton);
            }
        });
        shell::frmReport prompt(*f.app);
        prompt.setWindowTitle("Enter Report Date for Corvane Census Report");
        QCOMPARE(f.app->ui().exec(prompt), result);
        // dates() has a value only on acceptance, and the same strings are stored in
        // ReportDateFrom and ReportDateTo.
        QCOMPARE(prompt.dates().has_value(), !dateFrom.isEmpty());
        if (prompt.dates()) {
            QCOMPARE(prompt.dates()->from, dateFrom);
            QCOMPARE(prompt.dates()->to, dateTo);
        }
        QCOMPARE(f.app->ReportDateFrom, dateFrom);
        QCOMPARE(f.app->ReportDateTo, dateTo);
        // The refusal must be the only message shown, and it must be an information notification.
        QCOMPARE(f.ui.texts(), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(f.ui.last().title, QString("Notification"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        }
    }

    // Close rejects the prompt, stores no dates and shows no message.
    void datePromptCloseLeavesBothEmpty()
    {
        Fixture f;
        f.ui.onDialog("frmReport", [](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>("cmdOption_1"), Qt::LeftButton);
        });
        shell::frmReport prompt(*f.app);
        QCOMPARE(f.app->ui().exec(prompt), int(QDialog::Rejected));
        QVERIFY(!prompt.dates());
        QVERIFY(f.app->ReportDateFrom.isEmpty());
        QVERIFY(f.app->ReportDateTo.isEmpty());
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
