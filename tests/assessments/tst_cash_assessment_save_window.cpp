// The cash assessment window's save, list and credit memo as the user drives them: the save's
// approval, number and slip, the requesting doctor only for an "OR"
// row, the list's colours and buttons, the revoke's refusals and right, and the cash credit
// memo window's ticks, save and slip.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/CashCreditMemo.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCashCM.h"
#include "components/Dernival/clsCodeSearch.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using assessment_testing::PatientWindow;
using assessment_testing::writeRows;
using assessments::frmCashAssessment;
using assessments::frmCashCM;

namespace {

const QString kAdmission = QStringLiteral("2026-001203");

// The window of the demo's cash patient, over the departments the rows use.
struct Window : PatientWindow<frmCashAssessment> {
    explicit Window(bool printSlip = false)
        : PatientWindow(printSlip, {"KV", "OR", "OX"}, {"000103", kAdmission, "CASTILLO, ERNESTO GOMEZ", "68 ", " M"})
    {
    }
    void rows(const QStringList &rows) { writeRows(*w, rows); }
    // The list row whose status (column 11) is `status`; -1 when none.
    int listRow(const QString &status)
    {
        for (int r = 1; r < w->mshflexList->Rows(); ++r)
            if (w->mshflexList->TextMatrix(r, assessments::ListStatus) == status)
                return r;
        return -1;
    }
};

} // namespace

class TestCashAssessmentSaveWindow : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    // Rows 1 and 3 saved under the next number; the window set up again and the list reloaded;
    // printing on: the slip with its 17 values under "Print Assessment Slip"; off: no slip.
    void saveNumbersPostsAndPrints_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::newRow("printing on") << true;
        QTest::newRow("printing off") << false;
    }
    void saveNumbersPostsAndPrints()
    {
        QFETCH(bool, printSlip);
        Window t(printSlip);
        t.f.db().execute("UPDATE STATION..tbKVChargeSlip SET AssessNum = 57");
        // A doctor an earlier prompt left: a save without an "OR" row never sends him.
        t.f.app->RequestingDoctorCode = "1002";
        t.f.app->RequestingDoctorName = "TAN, GRACE";
        // Row 2 names no item: it is no row the user filled.
        t.rows({"KV|KV001|LEFT HEART|1|100|100", "KV||||", "OX|OX001|OXYGEN|2|300|300"});
        approveAs(t.f, "SUP01", "super");
        t.w->Command1[0]->click();
        QCOMPARE(t.f.ui.messages.size(), 1); // the confirmation only
        QCOMPARE(t.f.ui.messages[0].title, QStringLiteral("Important Message"));
        QCOMPARE(t.assessNum(), 58);
        QCOMPARE(t.f.db().scalar("SELECT COUNT(*) FROM STATION..tbKVAssessment WHERE AssessNum = 'KV57' AND UserID = "
                                 "'SUP01' AND DoctorID = '' AND TransDate LIKE '2026-12-14 10:00:00%'")
                     .toInt(),
                 2);
        QCOMPARE(t.w->mshflexEntry->Rows(), 2);
        QCOMPARE(t.w->mshflexEntry->TextMatrix(1, 2), QString());
        QCOMPARE(t.w->mshflexList->TextMatrix(t.w->mshflexList->Rows() - 1, assessments::ListNumber),
                 QStringLiteral("KV57"));
        QCOMPARE(bool(t.f.app->CurrentReport), printSlip);
        if (!printSlip)
            return;
        const auto &report = *t.f.app->CurrentReport;
        QVERIFY(report.path().endsWith("Assessment_Slip_BlankForm.rpt"));
        QVERIFY(report.parameterValue(16));
        QVERIFY(!report.parameterValue(17));
        QCOMPARE(report.parameterValue(0)->toString(), QStringLiteral("KV57"));
        QCOMPARE(report.parameterValue(3)->toString(), QStringLiteral("68 / M"));
        QCOMPARE(report.parameterValue(8)->toString(), QStringLiteral("12/14/2026 10:00:00 AM"));
        QCOMPARE(report.parameterValue(13)->toString(), QStringLiteral("(SUP01) VILLANUEVA, ROSARIO LIM"));
        QCOMPARE(report.parameterValue(15)->toString(), QStringLiteral("ORIGINAL COPY"));
        QCOMPARE(report.parameterValue(16)->toString(), QString());
        const QString text = report.rendered()->toPlainText();
        QVERIFY(text.contains("KV001"));
        QVERIFY(text.contains("OX001"));
        QVERIFY(!text.contains("KV002"));
        bool viewer = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            viewer = viewer || (top->isVisible() && top->windowTitle() == QLatin1String("Print Assessment Slip"));
        QVERIFY(viewer);
        // The shown slip leaves no print lines behind.
        QCOMPARE(t.f.db().scalar("SELECT COUNT(*) FROM STATION..tbKVAssessPrint WHERE AssessNum = 'KV57'").toInt(), 0);
    }

    // With an "OR" row the requesting doctor is asked and sent with every row.
    void operatingRoomRowAsksTheDoctor()
    {
        Window t;
        t.f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(t.f.app->componentEnv());
        t.f.app->CodeSearch->Connection = &t.f.db();
        t.rows({"OR|OR001|MINOR OR|1|500|500"});
        approveAs(t.f, "SUP01", "super");
        t.f.ui.onDialog("frmRequestingDoctor", [](QDialog &d) {
            auto *code = d.findChild<QLineEdit *>("txtRequestingDoctor(1)");
            code->clear();
            QTest::keyClicks(code, "1001");
            QTest::keyClick(code, Qt::Key_Return);
            d.findChild<QPushButton *>("cmdOption")->click();
        });
        t.w->Command1[0]->click();
        QCOMPARE(t.f.ui.dialogsShown.count("frmRequestingDoctor"), 1);
        QCOMPARE(t.f.db().scalar("SELECT DoctorID FROM STATION..tbKVAssessment WHERE ItemID = 'OR001'").toString(),
                 QStringLiteral("1001"));
    }

    // The list: the patient's lines, "REVOKED" ones red; a click shows "Revoke" for a pending
    // line and "Cash Credit Memo" for a paid one; a patient without lines gets the message.
    void listColoursAndButtons()
    {
        Window t;
        const int revoked = t.listRow("REVOKED"), pending = t.listRow("PENDING"), paid = t.listRow("OR-558120");
        QVERIFY(revoked > 0 && pending > 0 && paid > 0);
        QCOMPARE(t.w->mshflexList->cellForeColor(revoked, 2), QColor(255, 0, 0));
        QVERIFY(t.w->mshflexList->cellForeColor(pending, 2) != QColor(255, 0, 0));
        QVERIFY(t.w->txtMessage->isHidden());
        t.click(paid);
        QVERIFY(t.w->cmdCashCM->isVisibleTo(t.w.get()) && t.w->cmdCashCM->isEnabled());
        QVERIFY(t.w->cmdOption[1]->isHidden());
        t.click(pending);
        QVERIFY(t.w->cmdOption[1]->isVisibleTo(t.w.get()) && t.w->cmdOption[1]->isEnabled());
        QVERIFY(t.w->cmdCashCM->isHidden());

        t.w->txtId->setText("2026-001201");
        t.w->Get_Assessments();
        QVERIFY(t.w->txtMessage->isVisibleTo(t.w.get()));
        QVERIFY(!t.w->mshflexList->isEnabled());
    }

    // Revoke: "Given" and "REVOKED" refused; an approver without right "22" writes nothing; an
    // approver with it revokes the line, which the reloaded list shows red.
    void revoke_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("rights"); // the approving user's
        QTest::addColumn<QString>("message"); // the last message
        QTest::addColumn<QString>("after");
        QTest::newRow("given") << "Given" << "|1|22"
                               << "Can't revoke this assessment! It is already been PROCESSED by the CASHIER." << "Given";
        QTest::newRow("revoked") << "REVOKED" << "|1|22"
                                 << "Can't revoke this assessment! It is already been REVOKED." << "REVOKED";
        QTest::newRow("no right 22") << "PENDING" << "|1|2|21"
                                     << "Sorry, you don't have access right to revoke assessments!" << "PENDING";
        QTest::newRow("revoked by a supervisor") << "PENDING" << "|1|22"
                                                 << "Are you sure you want to revoke LEFT HEART CATHETERIZATION "
                                                    "(18000.00)?"
                                                 << "REVOKED";
    }
    void revoke()
    {
        QFETCH(QString, status);
        QFETCH(QString, rights);
        QFETCH(QString, message);
        QFETCH(QString, after);
        Window t;
        t.f.db().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'SUP01'", {rights});
        const int row = t.listRow(status);
        const QString key = t.w->mshflexList->TextMatrix(row, assessments::ListKey);
        t.click(row);
        // An earlier sign-in's reason never goes with this revoke.
        t.f.app->ValidationRemarks = "AN EARLIER REASON";
        t.f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) {
            QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), "DOUBLE ENTRY");
            signIn(d, "SUP01", "super");
        });
        emit t.w->mshflexList->dblClick();
        QCOMPARE(t.f.ui.last().text, message);
        QCOMPARE(t.f.db().scalar("SELECT Status FROM STATION..tbKVAssessment WHERE LineID = ?", {key.toInt()}).toString(),
                 after);
        if (after == QLatin1String("REVOKED") && status == QLatin1String("PENDING")) {
            QCOMPARE(t.f.db().scalar("SELECT RevokeReason FROM STATION..tbKVAssessment WHERE LineID = ?", {key.toInt()})
                         .toString(),
                     t.f.app->IsAllowEntryOfReasonForCancellation ? QStringLiteral("DOUBLE ENTRY") : QString());
            QCOMPARE(t.w->mshflexList->cellForeColor(t.listRow("REVOKED"), 1), QColor(255, 0, 0));
        }
    }

    // Reprint of a "Given" line: the slip again with "REPRINTED COPY", the line's time and the
    // reprinting user; a revoked line is refused.
    void reprint()
    {
        Window t(true);
        t.click(t.listRow("Given"));
        QVERIFY(t.w->cmdOption[0]->isEnabled());
        approveAs(t.f, "SUP01", "super");
        t.w->cmdOption[0]->click();
        QVERIFY(t.f.app->CurrentReport);
        const auto &report = *t.f.app->CurrentReport;
        QCOMPARE(report.parameterValue(0)->toString(), QStringLiteral("KV999"));
        QCOMPARE(report.parameterValue(9)->toString(), QStringLiteral("12/12/2026 08:05:00 AM"));
        QCOMPARE(report.parameterValue(12)->toString(), QStringLiteral("VILLANUEVA, ROSARIO LIM"));
        QCOMPARE(report.parameterValue(15)->toString(), QStringLiteral("REPRINTED COPY"));
        QVERIFY(report.rendered()->toPlainText().contains("KV002"));

        t.f.ui.clear();
        t.click(t.listRow("REVOKED"));
        t.w->cmdOption[0]->click();
        QCOMPARE(t.f.ui.texts(), QStringList{"You can't print this assessment. This assessment is already REVOKED."});
    }

    // The credit memo of the paid line: nothing ticked refused; one free item ticked and saved
    // under "OR" and the counter, the slip printed directly; the pending item offers the reprint.
    void cashCreditMemo()
    {
        Window t;
        t.f.db().execute("UPDATE BILLING..tbAssessmentNum SET CMAdvisenum = 57");
        t.click(t.listRow("OR-558120"));
        approveAs(t.f, "SUP01", "super");
        QStringList shown;
        t.f.ui.onDialog("frmCashCM", [&t, &shown](QDialog &d) {
            auto &cm = static_cast<frmCashCM &>(d);
            ui::FlexGrid &list = *cm.mshFlexCashCM;
            shown << cm.lblPatient[1]->text() << QString::number(list.Rows() - 1);
            cm.lblExit[1]->click();
            shown << t.f.ui.last().text;
            // The free item (KV001) ticked, then the save.
            for (int r = 1; r < list.Rows(); ++r)
                if (list.TextMatrix(r, assessments::CMStatus) == QLatin1String("0")) {
                    list.setRowCol(r, 1);
                    cm.mshFlexCashCM_Click();
                    shown << list.TextMatrix(r, assessments::CMPicture) + list.TextMatrix(r, assessments::CMTick);
                }
            cm.lblExit[1]->click();
            shown << t.f.ui.last().text;
            // Saved, the item is pending under the new number: no tick left.
            for (int r = 1; r < list.Rows(); ++r)
                shown << list.TextMatrix(r, assessments::CMItem) + "/" + list.TextMatrix(r, assessments::CMStatus) + "/" +
                             list.TextMatrix(r, assessments::CMNumberCol) + list.TextMatrix(r, assessments::CMTick);
            cm.lblExit[0]->click();
        });
        t.w->cmdCashCM->click();
        QCOMPARE(shown, (QStringList{" OR-558120", "2", "Please select item(s) to Process Cash Credit Memo!", "[X]1",
                                     "Item(s) Successfully Saved!", "KV001/2/OR57", "KV002/2/OR100"}));
        QCOMPARE(t.f.db().scalar("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum").toInt(), 58);
        // Printed directly: a PDF titled with the credit memo number.
        const QDir printed(t.f.app->settings().printToPdfFolder);
        const QStringList pdfs = printed.entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        QFile pdf(printed.filePath(pdfs.first()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QByteArray title;
        for (QChar c : QStringLiteral("CASH CREDIT MEMO OR57")) {
            title += char(c.unicode() >> 8);
            title += char(c.unicode() & 0xff);
        }
        QVERIFY(pdf.readAll().contains(title));
    }

    // "Re-print CM" of a pending item prints its own credit memo number.
    void reprintPendingCreditMemo()
    {
        Fixture f;
        frmCashCM cm(*f.app);
        cm.setIDNum(kAdmission);
        cm.setPatient("CASTILLO");
        cm.setORNumber("OR-558120");
        cm.LoadList();
        ui::FlexGrid &list = *cm.mshFlexCashCM;
        int pending = -1;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, assessments::CMStatus) == QLatin1String("2"))
                pending = r;
        QVERIFY(pending > 0);
        QCOMPARE(list.TextMatrix(pending, assessments::CMPicture), QStringLiteral("P"));
        list.setRowCol(pending, 1);
        cm.mnuReprintCM->trigger();
        QCOMPARE(QDir(f.app->settings().printToPdfFolder).entryList({"*.pdf"}, QDir::Files).size(), 1);
        QCOMPARE(list.TextMatrix(pending, assessments::CMTick), QString()); // a pending item is never ticked
    }
};

QTEST_MAIN(TestCashAssessmentSaveWindow)
#include "tst_cash_assessment_save_window.moc"
