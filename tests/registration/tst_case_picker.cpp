/*
 * Tests the case-picker panel that frmCorvanePatients opens for the selected admission. The tests
 * cover which cases it lists, that it hides and rebuilds, what it prints for a picked case and how
 * it reports a report failure. Each test builds a Fixture, sets the selected hospital and ID
 * numbers on the app, then calls ShowMultiPackageSelection. It then reads the panel's grid
 * mshMultiPackage, where row 0 is the header, column 1 the package description and column 2 the
 * case reference. Expected references and names are rows seeded in the fixture database.
 */
#include "registration/frmCorvanePatients.h"
#include "registration/pctMultiPackage.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "shell/ReportRunner.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using namespace testing_support;
using registration::frmCorvanePatients;
using registration::pctMultiPackage;

namespace {

// Flattens the grid into sorted "reference=description" strings, skipping header row 0, so the
// comparison ignores row order. A case without a package description gives a string such as
// "KV-0000206=".
QStringList cases(const pctMultiPackage &p)
{
    QStringList out;
    for (int r = 1; r < p.mshMultiPackage->Rows(); ++r)
        out << p.mshMultiPackage->TextMatrix(r, 2) + "=" + p.mshMultiPackage->TextMatrix(r, 1);
    out.sort();
    return out;
}

// Returns the first data row whose column 2 equals ref, or -1 when none matches; the search starts
// at 1 because row 0 is the header.
int rowOfRef(const pctMultiPackage &p, const QString &ref)
{
    for (int r = 1; r < p.mshMultiPackage->Rows(); ++r)
        if (p.mshMultiPackage->TextMatrix(r, 2) == ref)
            return r;
    return -1;
}

// Only writes the two selection fields on the app; the form reads them itself when it acts.
void selectPatient(Fixture &f, const QString &hospNum, const QString &idNum)
{
    f.app->SelectedHospNum = hospNum;
    f.app->SelectedIDNum = idNum;
}

} // namespace

class TestCasePicker : public QObject {
    Q_OBJECT
private slots:
    void listsTheCasesOfTheAdmission_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pairs of package and reference; revoked and package-less rows left out")
            << "3001B"
            << QStringList{"KV-0000201=CORONARY ANGIOGRAM PACKAGE", "KV-0000202=PTCA WITH ONE STENT PACKAGE",
                           "KV-0000203=CORONARY ANGIOGRAM PACKAGE", "KV-0000206="};
        QTest::newRow("no case: the header alone") << "2026-001203" << QStringList{};
    }
    void listsTheCasesOfTheAdmission()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, expected);
        Fixture f;
        frmCorvanePatients w(*f.app);
        pctMultiPackage &p = *w.casePicker();
        QVERIFY(!p.isVisibleTo(&w));
        selectPatient(f, "000202", idNum);
        int statements = 0;
        // Counts every statement run through the fixture database while the panel fills. The
        // observer is cleared right after, so the checks that follow are not counted.
        f.db().setStatementObserver([&statements](const QString &, const db::Params &) { ++statements; });
        w.ShowMultiPackageSelection();
        f.db().setStatementObserver({});
        QCOMPARE(statements, 1); // the cases and their package names in one read, not one per case
        QVERIFY(p.isVisibleTo(&w));
        QCOMPARE(p.mshMultiPackage->TextMatrix(0, 1), QString("Description"));
        QCOMPARE(p.mshMultiPackage->TextMatrix(0, 2), QString("Ref. No"));
        QCOMPARE(p.mshMultiPackage->ColWidth(1), 6000);
        // Rows() includes the header, hence one more than the expected cases.
        QCOMPARE(p.mshMultiPackage->Rows(), 1 + int(expected.size()));
        QCOMPARE(cases(p), expected);
    }

    void closeHidesAndReopenRebuilds()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        pctMultiPackage &p = *w.casePicker();
        selectPatient(f, "000202", "3001B");
        w.ShowMultiPackageSelection();
        p.cmdClose->click();
        QVERIFY(!p.isVisibleTo(&w));
        // A case is revoked between close and reopen, so the reopened panel must read the cases
        // again rather than reuse its old rows. What remains is the header plus the three other
        // cases of 3001B, hence 4 rows.
        f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneLogbook SET RecordStatus = 'R' WHERE RefNum = 'KV-0000203'");
        w.ShowMultiPackageSelection();
        QVERIFY(p.isVisibleTo(&w));
        QCOMPARE(rowOfRef(p, "KV-0000203"), -1);
        QCOMPARE(p.mshMultiPackage->Rows(), 4);
    }

    void printsThePickedCaseOfThePatientItWasFilledFor()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        pctMultiPackage &p = *w.casePicker();
        selectPatient(f, "000202", "3001B");
        w.ShowMultiPackageSelection();
        // Another patient is selected in the list while the panel is open.
        selectPatient(f, "000101", "2026-001201");
        // The row is picked after the selection changed. The report must still belong to 3001B:
        // the name AQUINO and the other case KV-0000201 must not appear in it.
        p.mshMultiPackage->setRow(rowOfRef(p, "KV-0000202"));
        p.cmdSelect->click();
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(f.app->CurrentReport);
        // The report is rendered with the fixture database and clock. Its plain text is searched
        // for fragments, where "\n" means the label and its value sit on separate lines.
        const QString text = f.app->CurrentReport->render(f.db(), f.now).toPlainText();
        for (const char *expected : {"NHI CENSUS CHARGING", "Admission No.:\n3001B", "Case Ref.:\nKV-0000202",
                                     "PTCA WITH ONE STENT PACKAGE", "201,000.00",
                                     // sub-reports, with the same three values
                                     "Charges outside the package", "CORONARY ANGIOGRAPHY", "Cancelled charges",
                                     "PERIPHERAL ANGIOGRAM PACKAGE", "Department registration", "ACTIVE"})
            QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
        QVERIFY(!text.contains("AQUINO"));
        QVERIFY(!text.contains("KV-0000201")); // another case of the same admission
        // The panel stays open for another case; the print goes to a PDF file.
        QVERIFY(p.isVisibleTo(&w));
        // Printing runs through shell::PrintReport, and the fixture's settings send the output to
        // printToPdfFolder as exactly one PDF.
        shell::PrintReport(*f.app, *f.app->CurrentReport);
        const QStringList pdfs = QDir(f.app->settings().printToPdfFolder).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
    }

    void aReportFailureIsReported()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        pctMultiPackage &p = *w.casePicker();
        selectPatient(f, "000202", "3001B");
        w.ShowMultiPackageSelection();
        // The reports directory is pointed at the fixture directory for the click only, so the
        // report cannot load from its usual place. The old value is put back at once so later
        // tests are unaffected.
        const QByteArray saved = qgetenv("CORVANE_REPORTS_DIR");
        qputenv("CORVANE_REPORTS_DIR", f.dir.path().toUtf8());
        p.cmdSelect->click();
        qputenv("CORVANE_REPORTS_DIR", saved);
        // One message box, with a fixed closing line and title, is the whole failure report.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("\n\nPlease notify the IT department."));
        QCOMPARE(f.ui.last().title, QString("Notification"));
    }
};

QTEST_MAIN(TestCasePicker)
#include "tst_case_picker.moc"
