/*
 * Tests the admission-request list window against a Fixture database. It checks the grid layout
 * and each row's status text, then drives the Revoke button through scripted answers and a
 * user-validation dialog, and reads RecordStatus back from the table. The helpers find a row by
 * the visit number in column 3, simulate a grid click and query the stored status. Each test
 * builds its own Fixture, and dialog handlers are registered before the window is constructed so
 * they are in place when Revoke is clicked.
 */
#include "registration/frmListERAdmission.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using registration::frmListERAdmission;

namespace {

int rowOf(const ui::FlexGrid &g, const QString &visit)
{
    // Scanning starts at row 1 because row 0 holds the column headers; -1 means no row carries
    // that visit number.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 3) == visit)
            return r;
    return -1;
}

void clickRow(frmListERAdmission &w, int row)
{
    // The current row is set before the click is emitted, so the click handler sees the new
    // selection and can update the Revoke button.
    w.mshflexList->setRow(row);
    emit w.mshflexList->click();
}

QString status(Fixture &f, const QString &visit)
{
    // IFNULL turns a NULL status into an empty string, so an untouched pending request compares
    // equal to "".
    return f.db()
        .scalar("SELECT IFNULL(RecordStatus, '') FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?",
                {visit})
        .toString();
}

} // namespace

class TestAdmissionRequests : public QObject {
    Q_OBJECT
private slots:
    void listsTheRequests()
    {
        Fixture f;
        frmListERAdmission w(*f.app);
        QCOMPARE(w.windowTitle(), QString("Corvane Patients for Admission"));
        QCOMPARE(w.cmdOption[0]->text(), QString("&Revoke"));
        QCOMPARE(w.cmdOption[1]->text(), QString("&Close"));
        const ui::FlexGrid &g = *w.mshflexList;
        // Four rows are the header plus the three seeded requests 2871B, 3002B and 3003B.
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.Cols(), 13);
        QCOMPARE(g.ColWidth(0), 1);
        QVERIFY(g.ColWidth(1) >= 2500 && g.ColWidth(12) >= 1000);
        QCOMPARE(g.TextMatrix(0, 1), QString("Patient Name"));
        QCOMPARE(g.TextMatrix(1, 3), QString("2871B")); // newest first
        QCOMPARE(g.TextMatrix(1, 12), QString("Pending"));
        QCOMPARE(g.TextMatrix(rowOf(g, "3002B"), 12), QString("Admitted"));
        QCOMPARE(g.TextMatrix(rowOf(g, "3003B"), 12), QString("Revoked"));
        // Revoke starts enabled, is disabled once an admitted row is clicked, and is enabled again
        // by clicking a pending row.
        QVERIFY(w.cmdOption[0]->isEnabled());
        clickRow(w, rowOf(g, "3002B"));
        QVERIFY(!w.cmdOption[0]->isEnabled());
        clickRow(w, rowOf(g, "2871B"));
        QVERIFY(w.cmdOption[0]->isEnabled());
    }

    // Each row gives the answer to the confirmation, whether the validation dialog signs in or is
    // rejected, the expected messages in order, and the stored status afterwards: "" for pending,
    // "R" for revoked, "A" for admitted.
    void revoke_data()
    {
        QTest::addColumn<QString>("visit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("approved");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("after");
        const QString question = "Are you sure you want to revoke this admission request?";
        QTest::newRow("pending, approved") << "2871B" << int(ui::Answer::Yes) << true
                                           << QStringList{question, "Admission request successfully revoked."} << "R";
        QTest::newRow("pending, No") << "2871B" << int(ui::Answer::No) << true << QStringList{question} << "";
        QTest::newRow("pending, approval cancelled")
            << "2871B" << int(ui::Answer::Yes) << false << QStringList{question} << "";
        QTest::newRow("admitted") << "3002B" << int(ui::Answer::Yes) << true
                                  << QStringList{"Can't revoke this record! Patient is already admitted."} << "A";
        // An already revoked request produces no message at all and keeps its status.
        QTest::newRow("already revoked") << "3003B" << int(ui::Answer::Yes) << true << QStringList{} << "R";
    }
    void revoke()
    {
        QFETCH(QString, visit);
        QFETCH(int, answer);
        QFETCH(bool, approved);
        QFETCH(QStringList, texts);
        QFETCH(QString, after);
        Fixture f;
        // The scripted answer is consumed by the confirmation question that Revoke asks first.
        f.ui.answer(ui::Answer(answer));
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [approved](QDialog &d) {
            if (approved)
                signIn(d, QStringLiteral("SUP01"), QStringLiteral("super"));
            else
                d.reject();
        });
        frmListERAdmission w(*f.app);
        w.mshflexList->setRow(rowOf(*w.mshflexList, visit));
        w.cmdOption[0]->click();
        QCOMPARE(f.ui.texts(), texts);
        // Only the confirmation question, which starts with "Are", must be titled Confirmation;
        // the success and refusal messages are Notifications.
        for (const auto &m : f.ui.messages)
            QCOMPARE(m.title, (m.text == texts.value(0) && texts.size() == 2) || m.text.startsWith("Are")
                                  ? QString("Confirmation")
                                  : QString("Notification"));
        QCOMPARE(status(f, visit), after);
        const int row = rowOf(*w.mshflexList, visit);
        // The grid must show the same status as the database, with an empty status shown as
        // Pending.
        QCOMPARE(w.mshflexList->TextMatrix(row, 12), after == "R" ? QString("Revoked")
                                                     : after == "A" ? QString("Admitted")
                                                                    : QString("Pending"));
    }

    // An admitting office that admits the patient while the list is open wins: the request stays
    // admitted.
    void admittedMeanwhileIsNotRevoked()
    {
        Fixture f;
        // The handler runs while the validation dialog is open, after the confirmation has been
        // answered. The row is marked admitted between the window's check and its write, so the
        // expected result is that the admitted status survives and no success message appears.
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            f.db().execute("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'A' "
                           "WHERE OPDIDNum = '2871B'");
            signIn(d, QStringLiteral("SUP01"), QStringLiteral("super"));
        });
        frmListERAdmission w(*f.app);
        w.mshflexList->setRow(rowOf(*w.mshflexList, "2871B"));
        w.cmdOption[0]->click();
        QCOMPARE(f.ui.texts(), QStringList{"Are you sure you want to revoke this admission request?"});
        QCOMPARE(status(f, "2871B"), QString("A"));
    }

    void anEmptyList()
    {
        Fixture f;
        f.db().execute("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication");
        frmListERAdmission w(*f.app);
        // With no records the grid still has a header and one blank row, and it is disabled.
        QCOMPARE(w.mshflexList->Rows(), 2);
        QVERIFY(!w.mshflexList->isEnabled());
        // Clicking Revoke with no request to select only prompts the user to choose one.
        w.cmdOption[0]->click();
        QCOMPARE(f.ui.texts(), QStringList{"Please select admission request to revoke."});
        QCOMPARE(f.ui.last().title, QString("Notification"));
    }
};

QTEST_MAIN(TestAdmissionRequests)
#include "tst_admission_requests.moc"
