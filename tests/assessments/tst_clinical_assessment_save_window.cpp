// The clinical assessment window's save, list, revoke and reprint as the user drives them: the
// save without a question or requesting doctor posting each line with
// its remarks and specimen, the slip's remarks summary, the list of lines with their remarks, the
// revoke's refusals, question and right, and the reprint's summary of the whole assessment.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/frmAssessmentClinical.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using assessment_testing::PatientWindow;
using assessment_testing::writeRows;
using assessments::frmAssessmentClinical;

namespace {

const QString kAdmission = QStringLiteral("2026-001204");

// The window of the demo's patient with clinical lines: KV990 (a laboratory line with remarks
// and an x-ray line without, pending), KV991 given, KV992 revoked.
struct Window : PatientWindow<frmAssessmentClinical> {
    explicit Window(bool printSlip = false)
        : PatientWindow(printSlip, {"LB", "XR", "OX"}, {"000104", kAdmission, "DIZON, TERESITA L.", "61", "F"})
    {
    }
    // Rows from row 1: "dept|code|description|quantity|price|amount" and, after a "#", the
    // specimen and the remarks ("LB|L030|X|1|100|100#1|FASTING").
    void rows(const QStringList &rows)
    {
        QStringList cells;
        for (const QString &row : rows)
            cells << row.section(QLatin1Char('#'), 0, 0);
        writeRows(*w, cells);
        for (int r = 0; r < rows.size(); ++r) {
            const QString extra = rows[r].section(QLatin1Char('#'), 1);
            w->mshflexEntry->setTextMatrix(r + 1, 15, extra.section(QLatin1Char('|'), 0, 0));
            w->mshflexEntry->setTextMatrix(r + 1, 16, extra.section(QLatin1Char('|'), 1));
        }
    }
    // The list row of the item (column 7) under the assessment number; -1 when none.
    int listRow(const QString &number, const QString &item)
    {
        ui::FlexGrid &list = *w->mshflexList;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, assessments::ListNumber) == number && list.TextMatrix(r, 7) == item)
                return r;
        return -1;
    }
    bool viewerShown(const QString &title)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == title)
                return true;
        return false;
    }
};

} // namespace

class TestClinicalAssessmentSaveWindow : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    // No question, no requesting doctor: the complete rows posted under one number with their
    // remarks and specimen, the window set up again, the list reloaded; printing on, the slip's
    // value 17 sums up the remarks line by line.
    void savePostsRemarksAndSpecimen_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::newRow("printing on") << true;
        QTest::newRow("printing off") << false;
    }
    void savePostsRemarksAndSpecimen()
    {
        QFETCH(bool, printSlip);
        Window t(printSlip);
        t.f.db().execute("UPDATE STATION..tbKVChargeSlip SET AssessNum = 57");
        // A doctor another window's prompt left never goes with these lines.
        t.f.app->RequestingDoctorCode = "1002";
        t.f.app->RequestingDoctorName = "TAN, GRACE";
        // Row 2 names no item: it is no row the user filled.
        t.rows({"LB|L030|HBA1C|1|1000|1000#1|FASTING", "LB||||", "XR|X030|CHEST AP|1|620|620#|"});
        approveAs(t.f, "SUP01", "super");
        t.w->Command1[0]->click();
        QCOMPARE(t.f.ui.texts(), QStringList());
        QCOMPARE(t.assessNum(), 58);
        db::RowSet rs = t.f.db().query("SELECT RevenueID, ItemID, Remarks, SpecimenID, DoctorID, DoctorName, UserID "
                                       "FROM STATION..tbKVAssessment WHERE AssessNum = 'KV57' ORDER BY LineID");
        QStringList posted;
        while (rs.next()) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << rs.value(c).toString();
            posted << cells.join('|');
        }
        QCOMPARE(posted, (QStringList{"LB|L030|FASTING|1|||SUP01", "XR|X030|||||SUP01"}));
        QCOMPARE(t.w->mshflexEntry->Rows(), 2);
        QCOMPARE(t.w->mshflexEntry->TextMatrix(1, 2), QString());
        QVERIFY(t.listRow("KV57", "X030") > 0);
        QCOMPARE(t.f.app->AssessmentRemarks, QStringLiteral("FOR LB: FASTING, FOR XR: "));
        QCOMPARE(bool(t.f.app->CurrentReport), printSlip);
        if (!printSlip)
            return;
        const auto &report = *t.f.app->CurrentReport;
        QVERIFY(report.path().endsWith("Assessment_Slip_BlankForm.rpt"));
        QCOMPARE(report.parameterValue(0)->toString(), QStringLiteral("KV57"));
        QCOMPARE(report.parameterValue(15)->toString(), QStringLiteral("ORIGINAL COPY"));
        QCOMPARE(report.parameterValue(16)->toString(), QStringLiteral("FOR LB: FASTING, FOR XR: "));
        QVERIFY(t.viewerShown("Print Assessment Slip"));
    }

    // The list: the admission's lines with their remarks in column 12, nothing coloured, the
    // first line current; Revoke shown; a click enables Revoke and, with slips printed, Reprint.
    void listOfLines()
    {
        Window t;
        ui::FlexGrid &list = *t.w->mshflexList;
        QCOMPARE(list.Cols(), 13);
        QCOMPARE(list.Row(), 1);
        const int lab = t.listRow("KV990", "L030"), revoked = t.listRow("KV992", "U030");
        QVERIFY(lab > 0 && revoked > 0);
        QCOMPARE(list.TextMatrix(lab, assessments::ListRemarks), QStringLiteral("FASTING"));
        QCOMPARE(list.ColWidth(assessments::ListRemarks), 0);
        QVERIFY(list.cellForeColor(revoked, 2) != QColor(255, 0, 0));
        QVERIFY(t.w->cmdOption[1]->isVisibleTo(t.w.get()));
        t.click(lab);
        QVERIFY(t.w->cmdOption[1]->isEnabled());
        QCOMPARE(t.w->cmdOption[0]->isEnabled(), t.f.app->IsPrintChargeSlip);

        t.w->txtId->setText("2026-001201");
        t.w->Get_Assessments();
        QVERIFY(t.w->txtMessage->isVisibleTo(t.w.get()));
        QVERIFY(!list.isEnabled());
    }

    // Revoke: "Given" and "REVOKED" refused with this window's texts; No to the question reloads
    // the list; an approver without right "22" writes nothing; one with it revokes the line and
    // Revoke is disabled until the next click.
    void revoke_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("answer"); // to the revoke question
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("message"); // the last one
        QTest::addColumn<QString>("after");
        QTest::newRow("given") << "KV991" << "L001" << 0 << "|1|22"
                               << "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER." << "Given";
        QTest::newRow("revoked") << "KV992" << "U030" << 0 << "|1|22"
                                 << "Can't revoke this asssessment! It is already been REVOKED." << "REVOKED";
        QTest::newRow("no") << "KV990" << "X030" << int(ui::Answer::No) << "|1|22"
                            << "Are you sure you want to revoke CHEST AP, BEDSIDE (580.00)?" << "PENDING";
        QTest::newRow("no right 22") << "KV990" << "X030" << int(ui::Answer::Yes) << "|1|2|21"
                                     << "Sorry, you don't have access right to revoke Assessment(s)!" << "PENDING";
        QTest::newRow("revoked by a supervisor") << "KV990" << "X030" << int(ui::Answer::Yes) << "|1|22"
                                                 << "Are you sure you want to revoke CHEST AP, BEDSIDE (580.00)?"
                                                 << "REVOKED";
    }
    void revoke()
    {
        QFETCH(QString, number);
        QFETCH(QString, item);
        QFETCH(int, answer);
        QFETCH(QString, rights);
        QFETCH(QString, message);
        QFETCH(QString, after);
        Window t;
        t.f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'SUP01'", {rights});
        const int row = t.listRow(number, item);
        const QString key = t.w->mshflexList->TextMatrix(row, assessments::ListKey);
        t.click(row);
        // A line another station adds meanwhile shows only once the list is read again.
        t.f.db().execute("INSERT INTO STATION..tbKVAssessment (IDNum, ItemID, AssessNum, RevenueID, Status) "
                         "VALUES (?, 'L030', 'KV993', 'LB', 'PENDING')",
                         {kAdmission});
        if (answer)
            t.f.ui.answer(ui::Answer(answer));
        t.f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) {
            QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), "WRONG PATIENT");
            signIn(d, "SUP01", "super");
        });
        emit t.w->mshflexList->dblClick();
        QCOMPARE(t.f.ui.last().text, message);
        const bool question = message.startsWith(QLatin1String("Are you sure"));
        QCOMPARE(t.f.ui.last().title, question ? QStringLiteral("Confirmation") : QStringLiteral("Notification"));
        QCOMPARE(t.f.ui.last().icon, question ? ui::Icon::Information
                                              : answer ? ui::Icon::Information : ui::Icon::Exclamation);
        QCOMPARE(t.f.db().scalar("SELECT Status FROM STATION..tbKVAssessment WHERE LineID = ?", {key.toInt()}).toString(),
                 after);
        if (answer == int(ui::Answer::Yes)) {
            // Revoked or not, the line chosen: a list read again meanwhile (activation) moves no line.
            QCOMPARE(t.f.db().scalar("SELECT COUNT(*) FROM STATION..tbKVAssessment WHERE IDNum = ? "
                                     "AND Status = 'REVOKED'", {kAdmission}).toInt(),
                     after == QLatin1String("REVOKED") ? 2 : 1);
            if (after == QLatin1String("REVOKED"))
                QVERIFY(!t.w->cmdOption[1]->isEnabled());
        } else {
            QCOMPARE(t.listRow("KV993", "L030") > 0, answer == int(ui::Answer::No));
        }
    }

    // Reprint: the slip of the line's assessment with "REPRINTED COPY" under "RE-Print Assessment
    // Slip", its summary taken from every listed line of the number, a revoked one too; a
    // revoked line is refused.
    void reprint()
    {
        Window t(true);
        t.f.db().execute("UPDATE STATION..tbKVAssessment SET Status = 'REVOKED' WHERE AssessNum = 'KV990' "
                         "AND ItemID = 'X030'");
        t.w->Get_Assessments();
        t.click(t.listRow("KV990", "L030"));
        approveAs(t.f, "SUP01", "super");
        t.w->cmdOption[0]->click();
        QVERIFY(t.f.app->CurrentReport);
        const auto &report = *t.f.app->CurrentReport;
        QCOMPARE(report.parameterValue(0)->toString(), QStringLiteral("KV990"));
        QCOMPARE(report.parameterValue(8)->toString(), QStringLiteral("12/13/2026 07:45:00 AM"));
        QCOMPARE(report.parameterValue(15)->toString(), QStringLiteral("REPRINTED COPY"));
        QCOMPARE(report.parameterValue(16)->toString(), QStringLiteral("FOR LB: FASTING, FOR XR: "));
        QVERIFY(report.rendered()->toPlainText().contains("GLYCOSYLATED HEMOGLOBIN"));
        QVERIFY(t.viewerShown("RE-Print Assessment Slip"));

        t.f.ui.clear();
        t.click(t.listRow("KV990", "X030"));
        t.w->cmdOption[0]->click();
        QCOMPARE(t.f.ui.texts(), QStringList{"Can't reprint this asssessment! It is already been REVOKED."});
        QCOMPARE(t.f.ui.last().icon, ui::Icon::Exclamation);
    }
};

QTEST_MAIN(TestClinicalAssessmentSaveWindow)
#include "tst_clinical_assessment_save_window.moc"
