// The communication file: the pending requests wards address to the department, their colours,
// the hand-over to processing, the revoke with its approval, right and status test, and the
// main window's request button that opens it.

#include "app/InstallWindows.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "requests/IncomingRequests.h"
#include "requests/RequestWindows.h"
#include "requests/frmCommunication.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Legible.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using requests::frmCommunication;

namespace {

// These are the list's row colours: kRed as the text of STAT rows and kGreen as the background of
// printed rows.
const QColor kRed = ui::vbColor(0x000000EE);
const QColor kGreen = ui::vbColor(0x00C0FFC0);

int rowOf(const ui::FlexGrid &g, const QString &requestNum)
{
    // The scan starts at row 1 to skip the header. It returns -1 when the request is absent, which
    // revoke uses to confirm a revoked request has left the list.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, frmCommunication::ColRequestNum) == requestNum)
            return r;
    return -1;
}

// Request numbers are collected in grid order, so comparing the result also checks the order of
// the list.
QStringList requestNums(const ui::FlexGrid &g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, frmCommunication::ColRequestNum);
    return out;
}

QString statusOf(Fixture &f, const QString &requestNum)
{
    // IFNULL maps a null status to an empty string, so a still-pending request reads as "",
    // matching the empty status in revoke_data.
    return f.db()
        .scalar("SELECT IFNULL(RecordStatus, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                {requestNum})
        .toString();
}

// Signs in for a revoke, typing the reason first.
void approveRevokeAs(Fixture &f, const QString &id, const QString &password, const QString &reason,
                     std::function<void()> meanwhile = {})
{
    // The handler runs when the validation dialog opens. meanwhile runs first, so its database
    // change lands after the question is answered but before the revoke writes anything.
    f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [=](QDialog &d) {
        if (meanwhile)
            meanwhile();
        // An empty ID cancels the approval instead of signing in.
        if (id.isEmpty()) {
            d.reject();
            return;
        }
        // The reason is typed before signing in; a successful revoke stores it as RevokeReason.
        QTest::keyClicks(d.findChild<QPlainTextEdit *>(QStringLiteral("txtRemarks")), reason);
        signIn(d, id, password);
    });
}

// These are the department's pending requests in the order the list shows them.
const QStringList kAllPending = {"KV-0007711", "KV-0007712", "KV-0007713", "KV-0007701",
                                 "KV-0007702", "KV-0007714", "KV-0007715"};

} // namespace

class TestCommunicationFile : public QObject {
    Q_OBJECT
private slots:
    void listsThePendingRequestsOfTheDepartment()
    {
        Fixture f;
        // Processed and revoked requests, and requests to other departments, are not listed.
        f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R' WHERE RequestNum = 'KV-0007702'");
        frmCommunication w(*f.app);
        QVERIFY(w.LoadList());
        ui::FlexGrid &g = *w.mfgrdPatient;
        QStringList expected = kAllPending;
        expected.removeOne("KV-0007702");
        QCOMPARE(requestNums(g), expected);
        // The grid has 13 columns; columns 8 to 12 are hidden with zero width.
        QCOMPARE(g.Cols(), 13);
        const int r = rowOf(g, "KV-0007714");
        // The first six columns of one row show the admission number, the three names, the
        // examination and the station.
        QCOMPARE((QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                              g.TextMatrix(r, 4), g.TextMatrix(r, 5)}),
                 (QStringList{"2871B", "GONZALES", "MANUEL", "OLIVEROS", "CORONARY ANGIOGRAPHY", "4F"}));
        // The request's date and time as every list shows them.
        QCOMPARE(g.TextMatrix(r, frmCommunication::ColRequested), QStringLiteral("12/14/2026 08:20:00 AM"));
        for (int c = 8; c <= 12; ++c)
            QCOMPARE(g.ColWidth(c), 0);
        QCOMPARE(g.ColWidth(4), 4000);
        // cutValues lists any cell whose text does not fit its column, and the failure message
        // joins them.
        QVERIFY2(ui::cutValues(&g).isEmpty(), qPrintable(ui::cutValues(&g).join("; ")));
    }

    void statAndPrintedRowsAreColoured_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("green");
        // The STAT colour and the printed colour are independent; a row can have both or neither.
        QTest::newRow("STAT") << "KV-0007711" << true << false;
        QTest::newRow("printed") << "KV-0007712" << false << true;
        QTest::newRow("STAT and printed") << "KV-0007714" << true << true;
        QTest::newRow("neither") << "KV-0007715" << false << false;
    }
    void statAndPrintedRowsAreColoured()
    {
        QFETCH(QString, requestNum);
        QFETCH(bool, red);
        QFETCH(bool, green);
        Fixture f;
        frmCommunication w(*f.app);
        QVERIFY(w.LoadList());
        ui::FlexGrid &g = *w.mfgrdPatient;
        const int r = rowOf(g, requestNum);
        // Every column of the row must carry the colour, not just the first.
        for (int c = 0; c < g.Cols(); ++c) {
            QCOMPARE(g.cellForeColor(r, c) == kRed, red);
            QCOMPARE(g.cellBackColor(r, c) == kGreen, green);
        }
        // Selected, the row keeps its text colour, legible on the selection.
        g.setRow(r);
        // The selection's text colour follows the row's, and it must still contrast with the
        // highlight by at least kLegibleContrast.
        QCOMPARE(g.ForeColorSel() == kRed, red);
        QVERIFY(ui::contrastRatio(g.ForeColorSel(), g.palette().color(QPalette::Active, QPalette::Highlight)) >=
                ui::kLegibleContrast);
        QVERIFY(w.cmdChoose->isEnabled());
    }

    void processHandsTheRowOverOnlyForAPatientWithAnOpenCase_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("handedOver"); // last, first, middle, admission number
        QTest::newRow("no department case") << "KV-0007701"
                                            << "Please register FERNANDEZ CORAZON as Corvane patient first."
                                            << QStringList{};
        QTest::newRow("revoked registration") << "KV-0007702"
                                              << "Please register DIZON TERESITA as Corvane patient first."
                                              << QStringList{};
        QTest::newRow("open case") << "KV-0007713" << ""
                                   << QStringList{"RAMIREZ", "ROBERTO", "RIVERA", "3010B"};
    }
    void processHandsTheRowOverOnlyForAPatientWithAnOpenCase()
    {
        QFETCH(QString, requestNum);
        QFETCH(QString, refusal);
        QFETCH(QStringList, handedOver);
        Fixture f;
        // Processing needs a code search on the fixture's database.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        QStringList seen;
        // The handler records the four fields passed to the processing dialog and cancels it. An
        // empty list therefore means the dialog never opened.
        f.ui.onDialog("frmProcessRequests", [&](QDialog &d) {
            for (const char *name : {"txtLname", "txtFname", "txtMname", "txtIdNum"})
                seen << d.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
            d.reject();
        });
        frmCommunication w(*f.app);
        QVERIFY(w.LoadList());
        w.mfgrdPatient->setRow(rowOf(*w.mfgrdPatient, requestNum));
        w.cmdChoose->click();
        QCOMPARE(seen, handedOver);
        if (refusal.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
        } else {
            QCOMPARE(f.ui.texts(), QStringList{refusal});
            // This title is "Message" with no trailing space.
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        }
    }

    void revoke_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("approver");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message"); // after the question
        QTest::newRow("answered No") << int(ui::Answer::No) << "" << "" << "" << "" << "";
        // Answering Yes with an empty approver rejects the validation dialog, so the status stays
        // "".
        QTest::newRow("approval cancelled") << int(ui::Answer::Yes) << "" << "" << "" << "" << "";
        QTest::newRow("revoked") << int(ui::Answer::Yes) << "SUP01" << "super" << "" << "R" << "";
        // The right is taken away while the dialog is up, so the rights check must happen after
        // the approver signs in for this row to be refused.
        QTest::newRow("approver without the request right")
            << int(ui::Answer::Yes) << "NURSE1" << "nurse"
            << "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1' WHERE EmployeeID = 'NURSE1'" << ""
            << "Sorry, you don't have access right to revoke requests!";
        // The request is processed by someone else during the approval. The revoke then reports
        // who processed it, and the status stays 'X'.
        QTest::newRow("processed meanwhile")
            << int(ui::Answer::Yes) << "SUP01" << "super"
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'ADMIN', "
               "ProcessDate = '2026-12-14 09:58:00' WHERE RequestNum = 'KV-0007711'"
            << "X" << "Item(s)/exam(s) requested has been processed By: ADMIN at 12/14/2026 09:58:00 AM";
    }
    void revoke()
    {
        QFETCH(int, answer);
        QFETCH(QString, approver);
        QFETCH(QString, password);
        QFETCH(QString, meanwhile);
        QFETCH(QString, status);
        QFETCH(QString, message);
        Fixture f;
        f.app->IsAllowEntryOfReasonForCancellation = true;
        frmCommunication w(*f.app);
        QVERIFY(w.LoadList());
        w.mfgrdPatient->setRow(rowOf(*w.mfgrdPatient, "KV-0007711"));
        f.ui.answer(ui::Answer(answer));
        approveRevokeAs(f, approver, password, "WRONG PATIENT", [&] {
            if (!meanwhile.isEmpty())
                f.db().execute(meanwhile);
        });
        w.cmdRevoke->click();
        // The question is always the first message, whatever comes after it.
        QCOMPARE(f.ui.messages.first().text,
                 QStringLiteral("Do you want to revoke this request?\r\n\r\nPatient: RAMIREZ, ROBERTORIVERA\r\n"
                                "Exam: LEFT HEART CATHETERIZATION"));
        QCOMPARE(f.ui.messages.first().title, QStringLiteral("Question"));
        QCOMPARE(f.ui.messages.first().icon, ui::Icon::Question);
        // The approval dialog opens only after a Yes.
        QCOMPARE(f.ui.dialogsShown.contains("frmTransaction_UserValidation"), answer == int(ui::Answer::Yes));
        QStringList after;
        // These are the messages shown after the question.
        for (int i = 1; i < f.ui.messages.size(); ++i)
            after << f.ui.messages.at(i).text;
        QCOMPARE(after, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(statusOf(f, "KV-0007711"), status);
        if (status == QLatin1String("R")) {
            QCOMPARE(f.db().scalar("SELECT RevokeBy FROM STATION..tbNurseCommunicationFile WHERE RequestNum = "
                                   "'KV-0007711'").toString(),
                     QStringLiteral("SUP01"));
            // The revoke's reason is kept with the revoke; the log book keeps the request's own.
            QCOMPARE(f.db().scalar("SELECT C.RevokeReason || '/' || L.RecordStatus || '/' || IFNULL(L.Reason, '') "
                                   "FROM STATION..tbNurseLogBook L JOIN STATION..tbNurseCommunicationFile C "
                                   "ON C.RequestNum = L.RequestNum WHERE L.RequestNum = 'KV-0007711'").toString(),
                     QStringLiteral("WRONG PATIENT/R/"));
        }
        // The list was read again: a request no longer pending is gone from it.
        QCOMPARE(rowOf(*w.mfgrdPatient, "KV-0007711") >= 0, status.isEmpty());
    }

    void closesItselfWhenTheLastRequestIsRevoked()
    {
        Fixture f;
        // Every other request of the department is marked processed, leaving KV-0007715 as the
        // only row.
        f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RevenueID = 'KV' "
                       "AND RequestNum <> 'KV-0007715'");
        approveRevokeAs(f, "SUP01", "super", "DUPLICATE");
        f.ui.answer(ui::Answer::Yes);
        bool stillOpen = true;
        f.ui.onDialog("frmCommunication", [&](QDialog &d) {
            auto &w = static_cast<frmCommunication &>(d);
            QCOMPARE(requestNums(*w.mfgrdPatient), QStringList{"KV-0007715"});
            w.cmdRevoke->click();
            // The window counts as still open only if it is visible and result() is still -1, the
            // value checked while it is still open.
            stillOpen = d.isVisible() && d.result() == -1;
        });
        // Show runs the window as a dialog, and the handler acts inside it.
        frmCommunication::Show(*f.app, nullptr);
        QVERIFY(!stillOpen);
        QCOMPARE(statusOf(f, "KV-0007715"), QStringLiteral("R"));
    }

    void closeAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes") << int(ui::Answer::Yes) << true;
        QTest::newRow("No") << int(ui::Answer::No) << false;
    }
    void closeAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Fixture f;
        f.ui.answer(ui::Answer(answer));
        bool open = false;
        f.ui.onDialog("frmCommunication", [&](QDialog &d) {
            // Cancel asks for confirmation: a Yes closes the window and a No leaves result() at
            // -1.
            static_cast<frmCommunication &>(d).cmdCancel->click();
            open = d.result() == -1;
            d.reject(); // Esc does not close it either
            open = open && d.result() == -1;
            // This ends the dialog either way, so Show returns.
            d.done(QDialog::Rejected);
        });
        frmCommunication::Show(*f.app, nullptr);
        // Exactly one confirmation is expected: the reject call raised no question.
        QCOMPARE(f.ui.texts(), QStringList{"Are you sure to close this window?"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(open, !closed);
    }

    // The main window's request button opens the window while a request is pending; an empty
    // list shows nothing.
    void requestButtonOpensTheCommunicationFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("pending") << "" << QStringList{"frmCommunication"} << QStringList{};
        QTest::newRow("none left")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RevenueID = 'KV'"
            << QStringList{} << QStringList{"No pending requests."};
    }
    void requestButtonOpensTheCommunicationFile()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        Fixture f;
        // The request button reaches the communication file through the windows installed on the
        // main window.
        shell::mdiCorvaneMenu main{*f.app};
        app::installWindows(*f.app, main);
        if (!setup.isEmpty())
            f.db().execute(setup);
        // The handler accepts the window as soon as it opens, so the test only records that it was
        // shown.
        f.ui.onDialog("frmCommunication", [](QDialog &d) { d.done(QDialog::Accepted); });
        main.cmdRequests->click();
        QCOMPARE(f.ui.dialogsShown, shown);
        QCOMPARE(f.ui.texts(), messages);
    }

    void emptyListShowsNoWindow()
    {
        Fixture f;
        f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RevenueID = 'KV'");
        // Called directly with nothing pending, Show shows neither a window nor a message; the "No
        // pending requests." message comes only through the main window's button.
        frmCommunication::Show(*f.app, nullptr);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestCommunicationFile)
#include "tst_communication_file.moc"
