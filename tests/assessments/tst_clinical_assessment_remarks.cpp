// The remarks and specimen dialog of a clinical assessment row: the remarks made one line, the
// specimen of a laboratory examination (none, one, several to pick from), Ok's refusal without
// a specimen, and what the close box leaves.

#include "assessments/ClinicalRemarks.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using assessments::frmClinicalAssessmentRemarks;

namespace {

// The dialog loaded for an examination and shown, as the window shows it.
struct Dialog {
    // Declared before the dialog so that it exists when the dialog is built on its application
    // state, since members are constructed in declaration order.
    Fixture f;
    frmClinicalAssessmentRemarks d{*f.app};
    // Department and examination are set before Form_Load, which uses them to decide the specimen
    // line and list.
    Dialog(const QString &dept, const QString &exam)
    {
        d.DeptID = dept;
        d.ExamID = exam;
        d.Form_Load();
        d.show();
    }
    // Descriptions in the specimen list, joined by ",".
    QString listed() const
    {
        QStringList out;
        // Row 0 is skipped, and column 2 of each later row holds the description.
        for (int r = 1; r < d.mshflexSpecimen->Rows(); ++r)
            out << d.mshflexSpecimen->TextMatrix(r, 2);
        return out.join(QLatin1Char(','));
    }
    void pick(int row)
    {
        // The click handler acts on the grid's current cell, so the row is made current first;
        // column 2 is the description.
        d.mshflexSpecimen->setRowCol(row, 2);
        d.mshflexSpecimen_Click();
    }
};

} // namespace

class TestClinicalAssessmentRemarks : public QObject {
    Q_OBJECT
private slots:
    void acceptedRemarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("remarks");
        // A CR LF pair becomes two blanks and an apostrophe becomes a backquote. The ends are
        // trimmed, so in the third row the lone line feed becomes one blank and what follows AM
        // disappears.
        QTest::newRow("a line break: two blanks") << "A\r\nB" << "A  B";
        QTest::newRow("apostrophe") << "A'B" << "A`B";
        QTest::newRow("trimmed, lone line feed") << "  FASTING\nAM \r\n" << "FASTING AM";
        QTest::newRow("blanks only") << "   \r\n " << "";
    }
    void acceptedRemarks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, remarks);
        QCOMPARE(assessments::acceptedRemarks(typed), remarks);
    }

    void specimenOnLoad_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("exam");
        QTest::addColumn<bool>("lineEnabled");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("listed"); // "" when the list is not offered
        QTest::newRow("x-ray: no specimen line") << "XR" << "X001" << false << "" << "" << "";
        // X-ray disables the specimen line. The specimen ID is "0" with no specimen and "1" for
        // the single one; with several, none is set until a pick and the list opens on load.
        QTest::newRow("laboratory, no specimen") << "LB" << "L012" << true << "None" << "0" << "";
        QTest::newRow("laboratory, one specimen") << "LB" << "L001" << true << "WHOLE BLOOD (EDTA)" << "1" << "";
        QTest::newRow("laboratory, several: the list at once")
            << "LB" << "L009" << true << "" << "" << "SPUTUM,URINE,WHOLE BLOOD (EDTA)";
    }
    void specimenOnLoad()
    {
        QFETCH(QString, dept);
        QFETCH(QString, exam);
        QFETCH(bool, lineEnabled);
        QFETCH(QString, label);
        QFETCH(QString, specimen);
        QFETCH(QString, listed);
        Dialog t(dept, exam);
        // Remarks from an earlier use are set, then Form_Load runs a second time and must clear
        // them.
        t.f.app->AssessmentRemarks = QStringLiteral("FROM BEFORE");
        t.d.Form_Load(); // the answers of an earlier use never stay
        QCOMPARE(t.d.fraSpecimen->isEnabled(), lineEnabled);
        QCOMPARE(t.d.lblSpecimen[1]->text(), label);
        QCOMPARE(t.f.app->AssessmentSpecimenID, specimen);
        QCOMPARE(t.f.app->AssessmentRemarks, QString());
        QCOMPARE(t.d.Picture1->isVisible(), !listed.isEmpty());
        if (!listed.isEmpty())
            QCOMPARE(t.listed(), listed);
        // Ok needs nothing more here.
        if (listed.isEmpty()) {
            t.d.cmdOption->click();
            QCOMPARE(t.d.result(), int(QDialog::Accepted));
            QVERIFY(t.f.ui.messages.isEmpty());
        }
    }

    void severalSpecimensNeedAPick()
    {
        Dialog t("LB", "L009");
        t.d.cmdOption->click();
        // Ok with several specimens and none picked is refused: the dialog stays open and the list
        // is shown again.
        QCOMPARE(t.f.ui.texts(), QStringList{"Please Select Specimen!"});
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(t.f.ui.last().icon, ui::Icon::Exclamation);
        QVERIFY(t.d.isVisible());
        QVERIFY(t.d.Picture1->isVisible()); // offered again

        t.pick(2); // URINE
        QVERIFY(!t.d.Picture1->isVisible());
        QCOMPARE(t.d.lblSpecimen[1]->text(), QStringLiteral("URINE"));
        // Picking row 2 closes the list, shows URINE and stores its ID "4". Picking row 1
        // afterwards overwrites it with "5".
        QCOMPARE(t.f.app->AssessmentSpecimenID, QStringLiteral("4"));
        t.pick(1); // a later pick replaces it
        QCOMPARE(t.f.app->AssessmentSpecimenID, QStringLiteral("5"));
        t.d.cmdOption->click();
        QCOMPARE(t.d.result(), int(QDialog::Accepted));
        // The one message is the earlier refusal, and accepting clears the department and
        // examination.
        QCOMPARE(t.f.ui.messages.size(), 1);
        QVERIFY(t.d.ExamID.isEmpty() && t.d.DeptID.isEmpty());
    }

    void oneSpecimenOffersNoList()
    {
        Dialog t("LB", "L001");
        // With a single specimen the button opens no list, and the specimen ID stays "1".
        t.d.cmdSpecimen->click();
        QVERIFY(!t.d.Picture1->isVisible());
        QCOMPARE(t.listed(), QString());
        QCOMPARE(t.f.app->AssessmentSpecimenID, QStringLiteral("1"));
    }

    // Ok keeps the remarks made one line; the close box returns none but keeps a pick.
    void remarksByTheWayOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("remarks");
        QTest::newRow("two lines") << "A\nB" << true << "A  B";
        QTest::newRow("apostrophe") << "A'B" << true << "A`B";
        QTest::newRow("blanks") << "   " << true << "";
        QTest::newRow("close box") << "A\nB" << false << "";
    }
    void remarksByTheWayOut()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, remarks);
        Dialog t("LB", "L009");
        // Picking row 3 sets specimen ID "1", which both Ok and the close box leave in place.
        t.pick(3); // WHOLE BLOOD (EDTA)
        t.d.txtRemarks->setPlainText(typed);
        if (ok)
            t.d.cmdOption->click();
        else
            t.d.close();
        QVERIFY(!t.d.isVisible());
        QCOMPARE(t.f.app->AssessmentRemarks, remarks);
        QCOMPARE(t.f.app->AssessmentSpecimenID, QStringLiteral("1"));
    }

    void remarksTakeAtMost100Characters()
    {
        Dialog t("XR", "X001");
        // Typed key by key, 120 characters leave only 100 in the remarks.
        QTest::keyClicks(t.d.txtRemarks, QString(120, QLatin1Char('R')));
        t.d.cmdOption->click();
        QCOMPARE(t.f.app->AssessmentRemarks, QString(100, QLatin1Char('R')));
    }

    void clickOnTheDialogClosesTheList()
    {
        Dialog t("LB", "L009");
        QVERIFY(t.d.Picture1->isVisible());
        // A click near the dialog's bottom-left corner hides the list without picking, so no
        // specimen ID is set.
        QTest::mouseClick(&t.d, Qt::LeftButton, {}, QPoint(10, t.d.height() - 10));
        QVERIFY(!t.d.Picture1->isVisible());
        QCOMPARE(t.f.app->AssessmentSpecimenID, QString());
    }
};

// Builds main, which runs every private slot in declaration order, each data-driven one once per
// data row.
QTEST_MAIN(TestClinicalAssessmentRemarks)
#include "tst_clinical_assessment_remarks.moc"
