// Text pasted or set into the boxes of the entry windows and dialogs keeps no control character:
// a one-line box drops them all, a multi-line box (remarks, a result's text) keeps its tabs and
// line breaks. Each row names a window and one of its boxes where typed text is saved.

#include "assessments/PsiReadingDialog.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "chart/ChartTestSupport.h"
#include "chart/frame/ChartHandOver.h"
#include "charging/frmCharge.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/frmRecievable.h"
#include "registration/frmRegistration.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequest.h"
#include "results/frmAngiogram.h"
#include "support/Fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

// Checks that text pasted into, or set on, each listed entry box loses its control characters. The
// _data slot pairs a window name with the object name of one of its boxes and the text that should
// remain. The test slot builds the window through windowNamed, puts one fixed string on the system
// clipboard, finds the box by object name and pastes into it. A line edit must then give the same
// text when the program sets that string directly. The chart pointer is passed to the factory so
// that a window needing an open chart can get one, and the test deletes that chart after the
// window.
const QString kHospNum = QStringLiteral("000101");
const QString kIdNum = QStringLiteral("2026-001201");
// Passed to the pharmacy and central supply windows, so they open on the same id and hospital
// numbers that the transcription and request windows use.
const chart::ChartPatient kPatient{kIdNum, kHospNum, QStringLiteral("AQUINO, JOSE")};

// Makes the window of a row over the fixture (the chart of the patient made first when the
// window needs it).
using Make = std::function<std::unique_ptr<QWidget>(Fixture &, QPointer<chart::frmFinal> &)>;

// Maps the name in a row to a factory. Any name not matched falls through to the registration
// window at the end, so a misspelt row name builds that window rather than failing.
Make windowNamed(const QString &name)
{
    if (name == QLatin1String("charging"))
        return [](Fixture &f, auto &) { return std::make_unique<charging::frmCharge>(*f.app); };
    if (name == QLatin1String("receivables"))
        return [](Fixture &f, auto &) { return std::make_unique<receivables::frmRecievable>(*f.app); };
    if (name == QLatin1String("cash assessment"))
        return [](Fixture &f, auto &) { return std::make_unique<assessments::frmCashAssessment>(*f.app); };
    if (name == QLatin1String("clinical assessment"))
        return [](Fixture &f, auto &) { return std::make_unique<assessments::frmAssessmentClinical>(*f.app); };
    if (name == QLatin1String("clinical remarks"))
        return [](Fixture &f, auto &) { return std::make_unique<assessments::frmClinicalAssessmentRemarks>(*f.app); };
    if (name == QLatin1String("PSI reading"))
        return [](Fixture &f, auto &) { return std::make_unique<assessments::frmPSIReading>(*f.app); };
    if (name == QLatin1String("pharmacy request"))
        return [](Fixture &f, auto &) {
            return std::make_unique<pharmacy::frmPHEntry>(*f.app, kPatient);
        };
    if (name == QLatin1String("central supply request"))
        return [](Fixture &f, auto &) {
            return std::make_unique<pharmacy::frmCSREntry>(*f.app, kPatient);
        };
    if (name == QLatin1String("transcription"))
        return [](Fixture &f, auto &) {
            chart::PatientHeader h;
            h.txtId = kIdNum;
            h.txtPno = kHospNum;
            return std::make_unique<pharmacy::frmTranscription>(*f.app, h);
        };
    if (name == QLatin1String("free request entry"))
        return [](Fixture &f, QPointer<chart::frmFinal> &chart) {
            chart = chart_testing::openChart(f, kHospNum, kIdNum);
            return std::make_unique<requests::frmRequest>(*f.app, *chart);
        };
    if (name == QLatin1String("request remarks"))
        return [](Fixture &f, auto &) {
            return std::make_unique<requests::frmRemarks>(*f.app, kIdNum,
                                                          chart::RemarksRequest{QStringLiteral("XR"), QString(), true});
        };
    if (name == QLatin1String("angiogram result"))
        return [](Fixture &f, auto &) { return std::make_unique<results::frmAngiogram>(*f.app); };
    return [](Fixture &f, auto &) { return std::make_unique<registration::frmRegistration>(*f.app); };
}

} // namespace

class TestEntryText : public QObject {
    Q_OBJECT
private slots:
    void pastedTextKeepsNoControlCharacter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept"); // of "AB", NUL, "C", tab, "D", CR LF, "E", escape
        // From "AB", NUL, "C", tab, "D", CR LF, "E", escape, a one-line box keeps only the five
        // letters.
        const QString line = QStringLiteral("ABCDE");
        // A multi-line box keeps the tab and turns CR LF into a single line break, while NUL and
        // escape are still dropped.
        const QString lines = QStringLiteral("ABC\tD\nE");
        QTest::newRow("charging: the grid's editor (descriptions)") << "charging" << "txtEntry" << line;
        QTest::newRow("receivables: the grid's editor") << "receivables" << "txtEntry" << line;
        QTest::newRow("cash assessment: the grid's editor") << "cash assessment" << "txtEntry" << line;
        QTest::newRow("clinical assessment: the grid's editor") << "clinical assessment" << "txtEntry" << line;
        QTest::newRow("clinical assessment: the remarks") << "clinical remarks" << "txtRemarks" << lines;
        QTest::newRow("PSI reading: the tank number") << "PSI reading" << "txtTank" << line;
        QTest::newRow("pharmacy request: the editor (dosage, remarks)") << "pharmacy request" << "txtEntry" << line;
        QTest::newRow("central supply request: the editor") << "central supply request" << "txtEntry" << line;
        QTest::newRow("transcription: the editor") << "transcription" << "txtEntry" << line;
        QTest::newRow("free request entry: the editor (remarks)") << "free request entry" << "txtEntry" << line;
        QTest::newRow("request remarks: the remarks") << "request remarks" << "txtRemarks" << lines;
        QTest::newRow("angiogram result: the interpretation") << "angiogram result" << "txtInterpretation" << lines;
        QTest::newRow("registration: the birthplace") << "registration" << "txtBirthPlace" << line;
        QTest::newRow("registration: the e-mail") << "registration" << "txtEmail" << line;
    }
    void pastedTextKeepsNoControlCharacter()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, kept);
        Fixture f;
        QPointer<chart::frmFinal> chart;
        {
            // Held in an inner scope so the window is destroyed before the chart it may refer to
            // is deleted.
            std::unique_ptr<QWidget> w = windowNamed(window)(f, chart);
            const QString pasted = QStringLiteral("AB") + QChar(0) + QStringLiteral("C\tD\r\nE") + QChar(0x1b);
            QGuiApplication::clipboard()->setText(pasted);
            // findChild searches all descendants by object name. A row whose box is renamed fails
            // at the QVERIFY instead of comparing empty text.
            QWidget *target = w->findChild<QWidget *>(box);
            QVERIFY(target);
            QString text;
            // If the box is none of the three editor types, text stays empty and the comparison
            // below fails.
            if (auto *l = qobject_cast<QLineEdit *>(target)) {
                l->setMaxLength(32767); // what is kept here, not the box's length
                // Cleared first so that what is read back is only the pasted text, not any text
                // the window had already put in.
                l->clear();
                l->paste();
                text = l->text();
                // Set by the program, the same.
                l->setText(pasted);
                // setText goes through the same filtering as paste. With the same input, the
                // result must match.
                QCOMPARE(l->text(), text);
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(target)) {
                p->clear();
                p->paste();
                text = p->toPlainText();
            } else if (auto *t = qobject_cast<QTextEdit *>(target)) {
                t->clear();
                t->paste();
                text = t->toPlainText();
            }
            QCOMPARE(text, kept);
        }
        // QPointer is null when no chart was opened or the chart was already destroyed, and
        // deleting null does nothing.
        delete chart;
    }
};

QTEST_MAIN(TestEntryText)
#include "tst_entry_text.moc"
