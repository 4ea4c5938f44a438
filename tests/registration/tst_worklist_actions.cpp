/*
 * Qt Test cases for the worklist's action buttons: edit, revoke, tag for admission and discharge
 * from Corvane. Each test first prepares Fixture rows and scripted replies, either the approval
 * dialog signed in or cancelled, or a No answer through f.ui. It then selects one admission
 * through the admission-number box, clicks a button, and checks the messages shown, the dialogs
 * opened and the rows written. stateOf packs a registration's status, revoker, revoke time,
 * discharger and discharge time into one slash-separated string, so each outcome can be checked
 * with a single comparison.
 */
#include "registration/frmCorvanePatients.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using registration::frmCorvanePatients;

namespace {

// The approval: SUP01 signs in, or the dialog is cancelled.
void approve(Fixture &f, bool approved = true)
{
    // Both branches decide in advance how frmTransaction_UserValidation is handled when it opens;
    // rejecting it stands for a cancelled approval.
    if (approved)
        approveAs(f, QStringLiteral("SUP01"), QStringLiteral("super"));
    else
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) { d.reject(); });
}

// Lists the one admission (or nothing) and makes its row the current one.
void select(frmCorvanePatients &w, const QString &idNum)
{
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    // The focus entry empties the other two boxes, so only the admission-number search applies.
    QApplication::sendEvent(w.txtSearch[2], &e);
    w.txtSearch[2]->setText(idNum);
    QTest::keyClick(w.txtSearch[2], Qt::Key_Return);
    // The list is completed before a button reads the current row.
    w.finishLoading();
}

QString field(Fixture &f, const QString &sql, const QVariantList &params = {})
{
    return f.db().scalar(sql, params).toString();
}

QString stateOf(Fixture &f, const QString &kvNum)
{
    // IFNULL turns missing values into empty text, so each field keeps its place between the
    // slashes, and substr cuts the times to 19 characters. An active registration with nothing set
    // reads "X////".
    return field(f,
                 "SELECT RecordStatus || '/' || IFNULL(RevokedBy, '') || '/' || IFNULL(substr(DateRevoked, 1, 19), '') "
                 "|| '/' || IFNULL(DischargedBy, '') || '/' || IFNULL(substr(DateDischarged, 1, 19), '') "
                 "FROM CLINICAL_AREA..tbKVPatient WHERE CorvaneNum = ?",
                 {kvNum});
}

} // namespace

class TestWorklistActions : public QObject {
    Q_OBJECT
private slots:
    void nothingSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Button object name, the message expected when nothing is selected, and its title. Edit
        // uses the title "Message" where the others use "Notification".
        QTest::newRow("edit") << "lblEdit" << "Please select patient to edit." << "Message";
        QTest::newRow("revoke") << "lblRevoke" << "Please select patient to revoke." << "Notification";
        QTest::newRow("admission") << "lblAdmit" << "Please select patient to tag for admission." << "Notification";
        QTest::newRow("discharge") << "lblDischarge" << "Please select patient to discharge from Corvane."
                                   << "Notification";
    }
    void nothingSelected()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Fixture f;
        frmCorvanePatients w(*f.app);
        // No admission matches, so only the blank row is current.
        select(w, "NO-SUCH-ADMISSION");
        // Snapshot of registration 1002, used to show that the click wrote nothing.
        const QString before = stateOf(f, "1002");
        w.findChild<QPushButton *>(button)->click();
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, title);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QCOMPARE(stateOf(f, "1002"), before);
    }

    void revokeRefusals_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("department charges") << "2026-001201" << "Cant revoke registration with corvane charges."
                                            << "information" << int(ui::Icon::Question);
        QTest::newRow("pending ward request")
            << "2026-001206"
            << "There's a pending package request from the stations for this patient, please check the notification."
            << "Notification" << int(ui::Icon::Information);
    }
    void revokeRefusals()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        Fixture f;
        // Adds registration 2026-001206, and its logbook rows are set to 'R' for the
        // pending-request refusal case.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus) "
                       "VALUES ('9006', '000106', '2026-001206', 'X')");
        f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneLogbook SET RecordStatus = 'R' WHERE IDNum = '2026-001206'");
        frmCorvanePatients w(*f.app);
        select(w, idNum);
        w.lblRevoke->click();
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, title);
        QCOMPARE(int(f.ui.last().icon), icon);
        // The two counts are equal only if every revoked row has a RevokedBy, so a refusal left no
        // revoke without an approver.
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKVPatient WHERE RecordStatus = 'R'").toInt(),
                 f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKVPatient WHERE RecordStatus = 'R' AND "
                               "RevokedBy IS NOT NULL").toInt());
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    // Revoke: every registration of the admission not yet revoked, with the approver and the
    // server time; a discharged one loses its discharge date; a revoked one is left alone.
    void revokeApproved()
    {
        Fixture f;
        // Adds a discharged registration and an already revoked one to the same admission as 1002.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus, DischargedBy, "
                       "DateDischarged, RevokedBy, DateRevoked) VALUES "
                       "('9001', '000103', '2026-001203', 'D', 'ADMIN', '2026-12-11 08:00:00', NULL, NULL), "
                       "('9002', '000103', '2026-001203', 'R', NULL, NULL, 'NURSE1', '2026-12-01 08:00:00')");
        approve(f);
        frmCorvanePatients w(*f.app);
        select(w, "2026-001203");
        const QString name = w.mshflexList->TextMatrix(1, 3);
        w.lblRevoke->click();
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure you want to revoke registration of " + name + "?",
                                            "Patient registration was successfully revoked."}));
        QCOMPARE(f.ui.messages[0].title, QString("Confirmation"));
        QCOMPARE(f.ui.last().title, QString("Information"));
        QCOMPARE(f.ui.last().icon, ui::Icon::None);
        // The active registration is revoked by the approver, stamped with the fixture's server
        // time, and keeps empty discharge fields.
        QCOMPARE(stateOf(f, "1002"), QString("R/SUP01/2026-12-14 10:00:00//"));
        // The discharged one keeps DischargedBy but loses DateDischarged.
        QCOMPARE(stateOf(f, "9001"), QString("R/SUP01/2026-12-14 10:00:00/ADMIN/"));
        // The registration revoked earlier keeps its own revoker and time.
        QCOMPARE(stateOf(f, "9002"), QString("R/NURSE1/2026-12-01 08:00:00//"));
    }

    void revokeNotConfirmedWritesNothing_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("No to the question") << false;
        // In this row the question is answered Yes and the approval dialog is then cancelled,
        // which is why one dialog is shown.
        QTest::newRow("approval cancelled") << true;
    }
    void revokeNotConfirmedWritesNothing()
    {
        QFETCH(bool, confirmed);
        Fixture f;
        approve(f, false);
        // Answering No ends the revoke before the approval dialog, so for revoke the question
        // comes first.
        if (!confirmed)
            f.ui.answer(ui::Answer::No);
        frmCorvanePatients w(*f.app);
        select(w, "2026-001203");
        w.lblRevoke->click();
        QCOMPARE(f.ui.texts().size(), 1);
        QCOMPARE(f.ui.dialogsShown.size(), confirmed ? 1 : 0);
        QCOMPARE(stateOf(f, "1002"), QString("X////"));
    }

    void dischargeApproved()
    {
        Fixture f;
        approve(f);
        frmCorvanePatients w(*f.app);
        select(w, "2026-001203");
        const QString name = w.mshflexList->TextMatrix(1, 3);
        w.lblDischarge->click();
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure you want to discharge " + name + " from Corvane?",
                                            "Patient successfully discharged from Corvane."}));
        QCOMPARE(f.ui.last().title, QString("Notification"));
        // Discharge sets status D with the approver and time, and leaves the revoke fields empty.
        QCOMPARE(stateOf(f, "1002"), QString("D///SUP01/2026-12-14 10:00:00"));
    }

    // Revoked at another station after the row was listed: nothing is written, nothing is said.
    void dischargeOfARegistrationNoLongerActive()
    {
        Fixture f;
        approve(f);
        frmCorvanePatients w(*f.app);
        select(w, "2026-001203");
        // Another station revokes the registration after the row was listed.
        f.db().execute("UPDATE CLINICAL_AREA..tbKVPatient SET RecordStatus = 'R' WHERE CorvaneNum = '1002'");
        w.lblDischarge->click();
        QCOMPARE(f.ui.texts().size(), 1); // the question only
        QCOMPARE(stateOf(f, "1002"), QString("R////"));
    }

    void forAdmissionRefusals_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("text");
        QTest::newRow("an admission") << "2026-001203" << "Sorry, patient %1 is currently confined.";
        QTest::newRow("a patient still confined") << "3001B"
                                                  << "Computer record shows that the patient is currently confined!";
    }
    void forAdmissionRefusals()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, text);
        Fixture f;
        f.db().execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) "
                       "VALUES ('2026-001299', '000202', '2026-12-13 08:00:00')");
        approve(f);
        frmCorvanePatients w(*f.app);
        select(w, idNum);
        w.lblAdmit->click();
        // %1 is replaced by the name in column 3; the other message contains no placeholder.
        QCOMPARE(f.ui.texts(), QStringList{text.arg(w.mshflexList->TextMatrix(1, 3))});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(f.ui.dialogsShown.isEmpty());
        // The request table keeps the three rows it had in the fixture, so nothing was recorded.
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication").toInt(), 3);
    }

    // Approval first, then the question; the request is recorded pending with the approver.
    void forAdmissionRecordsARequest()
    {
        Fixture f;
        int messagesAtApproval = -1;
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            // Counting the messages when the approval opens shows that it comes before any
            // question; the check expects zero.
            messagesAtApproval = int(f.ui.messages.size());
            signIn(d, QStringLiteral("SUP01"), QStringLiteral("super"));
        });
        frmCorvanePatients w(*f.app);
        select(w, "3001B");
        const QString name = w.mshflexList->TextMatrix(1, 3);
        w.lblAdmit->click();
        QCOMPARE(messagesAtApproval, 0);
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure you want to tag " + name + " as for admission?",
                                            "Patient successfully tagged for admission."}));
        // An empty RecordStatus marks the request as pending, recorded with the approver and the
        // server time.
        QCOMPARE(field(f, "SELECT HospNum || '/' || RequestedBy || '/' || IFNULL(RecordStatus, '') || '/' || "
                          "substr(RequestDate, 1, 19) FROM PATIENT_DATA..tbER_Admitting_Communication "
                          "WHERE OPDIDNum = '3001B'"),
                 QString("000202/SUP01//2026-12-14 10:00:00"));

        // No after the approval writes nothing.
        f.ui.clear();
        f.ui.answer(ui::Answer::No);
        select(w, "3004B");
        w.lblAdmit->click();
        QCOMPARE(f.ui.texts().size(), 1);
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication "
                               "WHERE OPDIDNum = '3004B'").toInt(), 0);
    }

    // Edit opens the registration dialog in edit mode for the selected admission.
    void editOpensTheDialogInEditMode()
    {
        Fixture f;
        QString shown;
        f.ui.onDialog(QStringLiteral("frmRegistration"), [&](QDialog &d) {
            // Reads the admission number and the Corvane number that the dialog was opened with.
            shown = d.findChild<QLineEdit *>("txtIDNum")->text() + "/" + d.findChild<QLineEdit *>("txtKVNum")->text();
            d.reject();
        });
        frmCorvanePatients w(*f.app);
        select(w, "2026-001203");
        w.lblEdit->click();
        QCOMPARE(shown, QString("2026-001203/1002"));
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestWorklistActions)
#include "tst_worklist_actions.moc"
