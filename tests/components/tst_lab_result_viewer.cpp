// The laboratory result viewer: the results of one request or of a whole charge slip of the
// admission it is given, shown in its modal report viewer and printed at once when asked; and
// the failures it raises (no connection, nothing chosen, nothing found, another admission's).

#include "components/Ebrotta/Labresultviewer.h"
#include "db/Database.h"
#include "support/Fixture.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportView.h"

#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTextDocument>

using namespace testing_support;

namespace {

// The admission given to every viewer in these tests. The extra result inserted below belongs to a
// different IDNum.
const QString kAdmission = QStringLiteral("2026-001201");

// Another admission's result under a request and slip of its own.
void addOtherAdmissionResult(db::Database &d)
{
    // Adds a result of 2.5 under a request and a charge slip that belong only to another
    // admission. Tests then check that the value never shows up for this admission and that asking
    // for that request or slip finds nothing.
    d.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IDNum, HospNum, RequestNum, LabExamID, ResultDate, "
                             "Result, Reference) VALUES ('2026-001203', '000103', 'LB-0099001', 'L010', "
                             "'2026-12-11 08:00:00', 2.5, 'CS-0099001')"));
}

int pdfFiles(Fixture &f)
{
    // Counts the PDF files in the configured print-to-PDF folder. A file there after Show_Results
    // means the report was printed at once.
    return int(QDir(f.app->settings().printToPdfFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

} // namespace

class TestLabResultViewer : public QObject {
    Q_OBJECT
private slots:
    void showsTheResults_data()
    {
        // Each row gives the request and slip to ask for, whether to print at once, texts the
        // report must contain, and texts it must not contain.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("slip");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        // One request: both its examinations, nothing of the other requests.
        QTest::newRow("per exam, printed at once")
            << "LB-0030102" << "CS-0004502" << true << QStringList{"TOTAL CHOLESTEROL", "CREATININE", "5.1", "0.9"}
            << QStringList{"LB-0030101", "COMPLETE BLOOD COUNT"};
        // The whole slip when no request is given, padded as a typed value may be.
        QTest::newRow("per charge slip") << "" << " CS-0004504 " << false
                                         << QStringList{"COMPLETE BLOOD COUNT (CBC)", "TROPONIN I", "12.8", "0.04"}
                                         << QStringList{"CREATININE", "LB-0030102"};
    }
    void showsTheResults()
    {
        QFETCH(QString, request);
        QFETCH(QString, slip);
        QFETCH(bool, autoPrint);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        Fixture f;
        addOtherAdmissionResult(f.db());
        Ebrotta::Labresultviewer viewer(f.app->componentEnv());
        viewer.sqlconnection = &f.db();
        viewer.IDNumber = kAdmission;
        viewer.HospitalNumber = QStringLiteral("000101");
        viewer.Patientname = QStringLiteral("AQUINO, BENIGNO");
        viewer.REQUESTNUM = request;
        viewer.CSnumber = slip;
        viewer.AutoPrint = autoPrint;
        QString text;
        // The handler captures the rendered report text before accepting the dialog, so the checks
        // after Show_Results can read what the viewer showed.
        f.ui.onDialog(QStringLiteral("frmLabResultViewer"), [&](QDialog &d) {
            auto *view = d.findChild<ui::report::ReportView *>();
            QVERIFY(view && view->report() && view->report()->rendered());
            text = view->report()->rendered()->toPlainText();
            d.accept();
        });
        viewer.Show_Results();
        // A successful show raises no message boxes.
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(text.contains(QStringLiteral("AQUINO, BENIGNO")));
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString &s : notShown)
            QVERIFY2(!text.contains(s), qPrintable(s));
        // Never another admission's result, whatever is asked.
        QVERIFY(!text.contains(QStringLiteral("2.5")));
        // Exactly one PDF is written when AutoPrint is set, and none otherwise.
        QCOMPARE(pdfFiles(f), autoPrint ? 1 : 0);
    }

    // Printed at once: into the PDF folder, the viewer saying where the file went; with no
    // folder and no printer, shown all the same, the viewer saying it was not printed.
    void printedAtOnceSaysWhereItWent_data()
    {
        QTest::addColumn<bool>("pdfFolder");
        QTest::newRow("PDF folder set") << true;
        QTest::newRow("no printer") << false;
    }
    void printedAtOnceSaysWhereItWent()
    {
        QFETCH(bool, pdfFolder);
        Fixture f;
        if (!pdfFolder) {
            // The no-printer notice can only appear on a machine with no default printer, so the
            // row is skipped elsewhere.
            if (ui::report::hasDefaultPrinter())
                QSKIP("this workstation has a printer");
            // Clearing the folder in the component environment's settings leaves the viewer with
            // no PDF target.
            f.app->componentEnv().settings.printToPdfFolder.clear();
        }
        Ebrotta::Labresultviewer viewer(f.app->componentEnv());
        viewer.sqlconnection = &f.db();
        viewer.IDNumber = kAdmission;
        viewer.REQUESTNUM = QStringLiteral("LB-0030102");
        viewer.AutoPrint = true;
        QString notice;
        bool shown = false;
        f.ui.onDialog(QStringLiteral("frmLabResultViewer"), [&](QDialog &d) {
            auto *view = d.findChild<ui::report::ReportView *>();
            shown = view && view->report();
            notice = view->notice();
            d.accept();
        });
        viewer.Show_Results();
        QVERIFY(shown);
        QVERIFY(f.ui.messages.isEmpty());
        if (pdfFolder) {
            QCOMPARE(pdfFiles(f), 1);
            const QDir folder(f.app->settings().printToPdfFolder);
            const QString file = folder.filePath(folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).first());
            // The notice is the text savedAsText builds for the written file, and it carries the
            // path in native separators.
            QCOMPARE(notice, ui::report::savedAsText(file));
            QVERIFY(notice.contains(QDir::toNativeSeparators(file)));
        } else {
            // Even when nothing could be printed, the report is still shown and no error is
            // raised; only the notice changes.
            QCOMPARE(notice, QStringLiteral("Not printed: no printer is installed on this workstation."));
        }
    }

    void failures_data()
    {
        // Each row breaks one condition, and description is the exact ViewerError text expected.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("description");
        QTest::newRow("no connection") << false << kAdmission << "LB-0030101" << "" << "The laboratory result viewer has no connection.";
        // A request of a single blank counts as nothing chosen, so the value is trimmed before it
        // is tested.
        QTest::newRow("nothing chosen") << true << kAdmission << " " << "" << "No laboratory request or charge slip was chosen.";
        QTest::newRow("no admission") << true << "" << "LB-0030101" << "" << "No admission was given to the laboratory result viewer.";
        // An unknown request fails even though a valid slip is given, and the message names the
        // request.
        QTest::newRow("unknown request") << true << kAdmission << "LB-0000000" << "CS-0004501"
                                         << "No laboratory result was found for request LB-0000000.";
        // A slip or request of another admission finds nothing on this one.
        QTest::newRow("other admission's slip") << true << kAdmission << "" << "CS-0099001"
                                                << "No laboratory result was found for charge slip CS-0099001.";
        QTest::newRow("other admission's request") << true << kAdmission << "LB-0099001" << ""
                                                   << "No laboratory result was found for request LB-0099001.";
    }
    void failures()
    {
        QFETCH(bool, connected);
        QFETCH(QString, idNum);
        QFETCH(QString, request);
        QFETCH(QString, slip);
        QFETCH(QString, description);
        Fixture f;
        addOtherAdmissionResult(f.db());
        Ebrotta::Labresultviewer viewer(f.app->componentEnv());
        // A null sqlconnection triggers the no-connection error.
        viewer.sqlconnection = connected ? &f.db() : nullptr;
        viewer.IDNumber = idNum;
        viewer.REQUESTNUM = request;
        viewer.CSnumber = slip;
        viewer.AutoPrint = true;
        bool shown = false;
        f.ui.onDialog(QStringLiteral("frmLabResultViewer"), [&](QDialog &d) {
            shown = true;
            d.accept();
        });
        // Show_Results must throw a ViewerError; returning normally fails the test.
        try {
            viewer.Show_Results();
            QFAIL("no error raised");
        } catch (const Ebrotta::ViewerError &e) {
            QCOMPARE(QString::fromStdString(e.what()), description);
        }
        // On every failure the dialog never opens and nothing is printed, even though AutoPrint is
        // set.
        QVERIFY(!shown);
        QCOMPARE(pdfFiles(f), 0);
    }
};

QTEST_MAIN(TestLabResultViewer)
#include "tst_lab_result_viewer.moc"
