// The chart's discharge order dialog: loading with and without an order on file, the buttons by
// status, the picker ranges, the final send, the preliminary save, the revoke and the timer;
// and the procedures behind it.
#include "chart/DischargeTestSupport.h"
#include "chart/discharge/frmHBPS.h"
#include "db/Database.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace testing_support;
using chart_testing::openChart;

namespace {

// Drives the discharge order dialog against the fixture's database and scripted message boxes.
// Each slot opens an OrderDialog for a seeded admission, works its controls or calls its click
// handlers directly, then checks the buttons, the messages in the order shown, the arguments the
// send procedure got and the notice row left behind. The fixture's clock, f.now, is the server
// time the dialog reads, and answers queued with f.ui.answer are used by the questions in the
// order they are asked. notice() reads back the newest notice row and recordSends() swaps the send
// procedure for a recorder. A status update made before a dialog opens decides what it loads; one
// made while it is open makes the later save fail.
const QString kAskFinal =
    QStringLiteral("Are you sure you want to send FINAL DISCHARGE ORDER to the Billing department?");
// Shown after a refused approval during the final send. As refusedApproval traces, Yes to it leads
// back to kAskFinal, and No ends the send with nothing recorded. Texts are compared whole, blanks
// and line break included.
const QString kInvalidFinal =
    QStringLiteral("You have entered invalid user information! Selected transaction(s) will not be saved! \n"
                   "Are you sure you want to Send Final Discharge Order to the Billing department?");
const QString kAskRevoke = QStringLiteral("Are you sure you want to Revoke the Discharge Order?");
// The revoke counterpart of kInvalidFinal, with the double blank before Discharge kept, since
// f.ui.texts() is compared exactly.
const QString kInvalidRevoke =
    QStringLiteral("You have entered invalid user information! \nAre you sure you want to revoke  Discharge Order?");

using OrderDialog = discharge_testing::ChartDialog<chart::frmHBPS>;
using discharge_testing::approve;
using discharge_testing::refuseApproval;

// Returns the admission's newest notice, the highest rowid, as its fourteen columns in the order
// selected: 0 status, 1 ordered date, 2 bill-up-to date, 3 operation date, 5 diagnosis, 7 remarks,
// 8 patient name, 9 patient type, 10 user, 11 notice date, 12 revoked by, 13 revoke remarks. An
// admission with no row gives an empty list, which refusedApproval uses to prove nothing was
// written.
QVariantList notice(Fixture &f, const QString &idNum)
{
    db::RowSet rs = f.db().query("SELECT RecordStatus, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, "
                                 "MedicalFees, Remarks, PatientName, PatientType, UserID, NoticeDate, RevokedBy, "
                                 "RevokeRemarks FROM STATION..tbNurseDischargeNotice WHERE IDNum = ? "
                                 "ORDER BY rowid DESC LIMIT 1",
                                 {idNum});
    QVariantList row;
    if (rs.next())
        for (int i = 0; i < 14; ++i)
            row << rs.value(i);
    return row;
}

// Replaces the send procedure by one that records its arguments.
QList<QVariantList> *recordSends(Fixture &f)
{
    // Allocated here and handed to the caller, who owns it. The registered procedure keeps writing
    // into it, so it must live as long as the procedure can be called; finalSendWithoutOrder holds
    // it in a QScopedPointer.
    auto *calls = new QList<QVariantList>;
    f.db().registerProcedure("STATION..Nurse_SendDcrNotice", [calls](db::Database &, const db::Params &args) {
        // Each call appends its whole argument list, so the number of entries is the number of
        // sends. The procedure returns an empty row set instead of writing the notice table.
        calls->append(args);
        return db::RowSet::fromRows({}, {});
    });
    return calls;
}

} // namespace

class TestDischargeOrder : public QObject {
    Q_OBJECT
private slots:
    // The buttons and the notice date by the status of the order on file.
    void buttonsByStatus_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("status"); // "-": no order on file
        QTest::addColumn<bool>("preliminary");
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("revoke");
        QTest::addColumn<QString>("noticeDate");
        // After the status come whether Preliminary, Final and Revoke are enabled, then the notice
        // date panel. No order enables only Final. F adds Revoke and shows the date. P disables
        // all three. R enables only Preliminary. S and Y enable all three with no date.
        QTest::newRow("no order") << "000101" << "2026-001201" << "-" << false << true << false << "";
        QTest::newRow("final") << "000104" << "2026-001204" << "F" << false << true << true << "12/14/2026 08:00:00 AM";
        QTest::newRow("printed") << "000106" << "2026-001206" << "P" << false << false << false
                                 << "12/14/2026 09:00:00 AM";
        QTest::newRow("R") << "000104" << "2026-001204" << "R" << true << false << false << "";
        QTest::newRow("preliminary") << "000104" << "2026-001204" << "S" << true << true << true << "";
        QTest::newRow("forwarded") << "000103" << "2026-001203" << "Y" << true << true << true << "";
        // Trailing blanks on F give the same buttons and date as F, yet NoticeStatus() must return
        // the stored text unchanged, since it is compared with status as given.
        QTest::newRow("status with blanks") << "000104" << "2026-001204" << "F  " << false << true << true
                                            << "12/14/2026 08:00:00 AM";
    }
    void buttonsByStatus()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, status);
        QFETCH(bool, preliminary);
        QFETCH(bool, final);
        QFETCH(bool, revoke);
        QFETCH(QString, noticeDate);
        Fixture f;
        // The seeded row's status is set before the dialog opens, so the dialog loads that status;
        // "-" rows leave the admission as seeded.
        if (status != "-")
            f.db().execute("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = ? WHERE IDNum = ?", {status, idNum});
        OrderDialog d(f, hospNum, idNum);
        QCOMPARE(d->windowTitle(), QString("Discharge Order"));
        QCOMPARE(d->Command1[0]->isEnabled(), preliminary);
        // Preliminary's enabled state is checked, but it stays hidden in every status, so
        // preliminarySaveReloads calls cmdSavePreliminary_Click directly.
        QVERIFY(!d->Command1[0]->isVisible());
        QCOMPARE(d->Command1[1]->isEnabled(), final);
        QCOMPARE(d->Command1[1]->text(), QString("Save && Send Final Discharge Notice to Billing"));
        QCOMPARE(d->cmdRevoke->isEnabled(), revoke);
        QVERIFY(d->Command1[2]->isEnabled());
        QCOMPARE(d->panels[5]->text(), noticeDate);
        // A missing order reads as an empty status, not as "-".
        QCOMPARE(d->NoticeStatus(), status == "-" ? QString() : status);
        QCOMPARE(d->panels[0]->text(), QString("USERID"));
        QCOMPARE(d->panels[1]->text(), QString("ADMIN"));
        QCOMPARE(d->panels[2]->text(), QString("BILLING DATE"));
        QCOMPARE(d->panels[4]->text(), QString("NOTICE DATE"));
        // The one-second timer runs from loading on; forwardedOrderClosesOnTheFirstTick calls its
        // slot directly instead of waiting.
        QVERIFY(d->Timer1->isActive());
        QCOMPARE(d->Timer1->interval(), 1000);
        // Loading shows no message in any row, Y included; the forwarding notice appears only on a
        // tick.
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Without an order: today's date everywhere, also as the lower limit, "No", and the
    // admission's diagnosis and procedures; a picker once changed runs from the admission date.
    void newOrderStartsAtTheServerDate()
    {
        Fixture f;
        f.db().execute("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'CAD, TRIPLE VESSEL', "
                       "Procedures = 'CORONARY ANGIOGRAM' WHERE IDNum = '2026-001201'");
        // The fixture's clock gives today's date, and its time of day fills both time pickers.
        f.now = QDateTime(QDate(2026, 12, 14), QTime(15, 20, 5));
        OrderDialog d(f, "000101", "2026-001201");
        const QDate today(2026, 12, 14);
        // Before any change each date picker shows today and is bounded below by today, so no
        // earlier date can be entered yet.
        for (QDateEdit *p : {d->dtpOrder, d->dtpBill, d->dtpOperation}) {
            QCOMPARE(p->date(), today);
            QCOMPARE(p->minimumDate(), today);
        }
        QCOMPARE(d->dtpOperation->maximumDate(), today);
        QCOMPARE(d->dtpOrderTime->time(), QTime(15, 20, 5));
        QCOMPARE(d->dtpOperTime->time(), QTime(15, 20, 5));
        QVERIFY(d->optWithOperation[1]->isChecked());
        QVERIFY(!d->dtpOperation->isEnabled());
        QVERIFY(!d->dtpOperTime->isEnabled());
        QVERIFY(!d->txtOperation->isEnabled());
        QCOMPARE(d->txtMedDiagnosis->toPlainText(), QString("CAD, TRIPLE VESSEL"));
        QCOMPARE(d->txtOperation->toPlainText(), QString("CORONARY ANGIOGRAM"));
        QVERIFY(d->panels[3]->text().isEmpty());

        const QDate admitted(2026, 12, 8);
        d->dtpOrder->setDate(QDate(2026, 12, 20)); // no upper limit yet: the change applies it
        // The change lowers the lower limit from today to the admission date, 12/8, and sets the
        // upper limit to today, so 12/20 is pulled back to 12/14.
        QCOMPARE(d->dtpOrder->minimumDate(), admitted);
        QCOMPARE(d->dtpOrder->maximumDate(), today);
        QCOMPARE(d->dtpOrder->date(), today);
        d->dtpBill->setDate(QDate(2026, 12, 20));
        QCOMPARE(d->dtpBill->minimumDate(), admitted);
        QCOMPARE(d->dtpBill->date(), QDate(2026, 12, 20)); // no upper limit for the bill
        // Within the widened range 12/9 is kept, a date the first lower limit of today would have
        // refused.
        d->dtpBill->setDate(QDate(2026, 12, 9));
        QCOMPARE(d->dtpBill->date(), QDate(2026, 12, 9));

        // "Yes" and "No" switch the operation controls; their contents stay.
        d->optWithOperation[0]->click();
        QVERIFY(d->dtpOperation->isEnabled() && d->dtpOperTime->isEnabled() && d->txtOperation->isEnabled());
        // Choosing Yes also widens the operation picker's lower limit to the admission date.
        QCOMPARE(d->dtpOperation->minimumDate(), admitted);
        d->optWithOperation[1]->click();
        QVERIFY(!d->txtOperation->isEnabled());
        QCOMPARE(d->txtOperation->toPlainText(), QString("CORONARY ANGIOGRAM"));
    }

    // An order on file fills the dialog, with its operation or without one.
    void orderOnFileFillsTheDialog()
    {
        Fixture f;
        OrderDialog printed(f, "000106", "2026-001206");
        // An order with an operation on file checks Yes, enables its controls and fills them from
        // the stored operation date, time and procedures.
        QVERIFY(printed->optWithOperation[0]->isChecked());
        QVERIFY(printed->txtOperation->isEnabled());
        QCOMPARE(printed->dtpOperation->date(), QDate(2026, 12, 13));
        QCOMPARE(printed->dtpOperTime->time(), QTime(8, 0));
        QCOMPARE(printed->txtOperation->toPlainText(), QString("CORONARY ANGIOGRAM"));
        QCOMPARE(printed->dtpOrder->date(), QDate(2026, 12, 14));
        QCOMPARE(printed->dtpOrderTime->time(), QTime(8, 40));
        QCOMPARE(printed->dtpBill->date(), QDate(2026, 12, 15));
        // The order picker of an order on file runs from this admission's date, 12/12, to the
        // fixture's date, 12/14; a new order's picker starts with today as its lower limit.
        QCOMPARE(printed->dtpOrder->minimumDate(), QDate(2026, 12, 12));
        QCOMPARE(printed->dtpOrder->maximumDate(), QDate(2026, 12, 14));
        QCOMPARE(printed->txtMedDiagnosis->toPlainText(), QString("CORONARY ARTERY DISEASE"));
        // Medical fees come back as stored, lines joined by a line break, with the spacing kept.
        QCOMPARE(printed->txtMedicalFees->toPlainText(),
                 QString("DR. REYES, ANTONIO    15,000.00\nDR. OCAMPO, RAMON    8,000.00"));
        QCOMPARE(printed->txtRemarks->toPlainText(), QString("FOR DISCHARGE TOMORROW."));

        OrderDialog final(f, "000104", "2026-001204");
        // An order on file without an operation checks No and leaves the operation controls
        // disabled.
        QVERIFY(final->optWithOperation[1]->isChecked());
        QVERIFY(!final->dtpOperation->isEnabled() && !final->txtOperation->isEnabled());
        QCOMPARE(final->txtMedicalFees->toPlainText(), QString("DR. SANTOS, JOSE    5,000.00"));
    }

    // The final send: question, approval, one send with the thirteen values, then the dialog closes.
    void finalSendWithoutOrder_data()
    {
        QTest::addColumn<bool>("withOperation");
        QTest::newRow("no operation") << false;
        QTest::newRow("with operation") << true;
    }
    void finalSendWithoutOrder()
    {
        QFETCH(bool, withOperation);
        Fixture f;
        f.now = QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9));
        // With approve the approval succeeds, and the approving user, SUP01 in args[1], is the one
        // sent.
        approve(f);
        OrderDialog d(f, "000101", "2026-001201");
        // The QScopedPointer frees the list recordSends allocated at the end of the slot.
        QScopedPointer<QList<QVariantList>> sends(recordSends(f));
        // Only the order's time changes; its date stays today, so args[3] joins 12/14 with 13:30.
        d->dtpOrderTime->setTime(QTime(13, 30, 0));
        d->dtpOperation->setDate(QDate(2026, 12, 10));
        d->dtpOperTime->setTime(QTime(9, 15, 0));
        d->txtOperation->setPlainText("CORONARY ANGIOGRAM");
        d->txtMedDiagnosis->setPlainText("CAD");
        d->txtMedicalFees->setPlainText("DR. REYES 20,000.00");
        d->txtRemarks->setPlainText("HOME");
        // The texts are set while No is checked; clicking Yes afterwards decides only whether
        // args[7] carries the procedures.
        if (withOperation)
            d->optWithOperation[0]->click();
        // A real mouse click on Final runs the whole path: question, approval dialog, send, close.
        QTest::mouseClick(d->Command1[1], Qt::LeftButton);

        QCOMPARE(f.ui.texts(), QStringList{kAskFinal});
        QCOMPARE(f.ui.messages[0].title, QString("Notification!"));
        QCOMPARE(f.ui.messages[0].icon, ui::Icon::Question);
        QCOMPARE(f.ui.messages[0].defaultButton, ui::DefaultButton::Second);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmTransaction_UserValidation"});
        QCOMPARE(sends->size(), 1);
        const QVariantList args = sends->first();
        // Argument order: admission, approving user, server time, order date with time, bill date
        // at midnight, operation date with time, diagnosis, procedures, fees, remarks, status F,
        // patient name and patient type I. Dates are sent as MM/dd/yyyy hh:mm:ss with AM or PM, so
        // 14:05:09 becomes 02:05:09 PM.
        QCOMPARE(args.size(), 13);
        QCOMPARE(args[0].toString(), d.chart->txtId->text());
        QCOMPARE(args[1].toString(), QString("SUP01"));
        QCOMPARE(args[2].toString(), QString("12/14/2026 02:05:09 PM"));
        QCOMPARE(args[3].toString(), QString("12/14/2026 01:30:00 PM"));
        QCOMPARE(args[4].toString(), QString("12/14/2026 12:00:00 AM"));
        QCOMPARE(args[5].toString(), QString("12/14/2026 09:15:00 AM")); // the range keeps the operation to today
        QCOMPARE(args[6].toString(), QString("CAD"));
        // The operation date is sent in both rows; only the procedures text depends on Yes or No.
        QCOMPARE(args[7].toString(), withOperation ? QString("CORONARY ANGIOGRAM") : QString());
        QCOMPARE(args[8].toString(), QString("DR. REYES 20,000.00"));
        QCOMPARE(args[9].toString(), QString("HOME"));
        QCOMPARE(args[10].toString(), QString("F"));
        // The patient name is the chart's, trimmed.
        QCOMPARE(args[11].toString(), d.chart->txtPatient->text().trimmed());
        QCOMPARE(args[12].toString(), QString("I"));
        // A successful send accepts and hides the dialog.
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(!d->isVisible());
    }

    // What the send records: the order with the status sent, read back by the next opening.
    void sentOrderIsOnFile()
    {
        Fixture f;
        approve(f);
        {
            OrderDialog d(f, "000102", "2026-001202");
            d->txtMedDiagnosis->setPlainText("HEART FAILURE");
            d->txtRemarks->setPlainText("O'HARA'S NOTE"); // pasted: an apostrophe is kept as it is
            f.app->PatientType = "O"; // a list of out-patients opened since: the notice is the chart's in-patient's
            // As in finalSendWithoutOrder, the question needs no queued answer for the send to go
            // through.
            d->cmdSendFinal_Click();
            QCOMPARE(d->result(), int(QDialog::Accepted));
        }
        const QVariantList row = notice(f, "2026-001202");
        QCOMPARE(row.value(0).toString(), QString("F"));
        // Dates are stored as yyyy-MM-dd hh:mm:ss. The order and notice dates both equal the
        // fixture's time, 10:00, and the bill date falls at midnight.
        QCOMPARE(row.value(1).toString(), QString("2026-12-14 10:00:00"));
        QCOMPARE(row.value(2).toString(), QString("2026-12-14 00:00:00"));
        QVERIFY(row.value(3).isNull()); // no operation
        QCOMPARE(row.value(5).toString(), QString("HEART FAILURE"));
        QCOMPARE(row.value(7).toString(), QString("O'HARA'S NOTE"));
        QCOMPARE(row.value(8).toString(), QString("BAUTISTA ,LORNA DIAZ"));
        QCOMPARE(row.value(9).toString(), QString("I"));
        QCOMPARE(row.value(10).toString(), QString("SUP01"));
        QCOMPARE(row.value(11).toString(), QString("2026-12-14 10:00:00"));

        // A second final send of an order on file updates that order.
        f.now = f.now.addSecs(3600);
        OrderDialog again(f, "000102", "2026-001202");
        QCOMPARE(again->NoticeStatus(), QString("F"));
        QCOMPARE(again->panels[5]->text(), QString("12/14/2026 10:00:00 AM"));
        QCOMPARE(again->txtMedDiagnosis->toPlainText(), QString("HEART FAILURE"));
        again->cmdSendFinal_Click();
        // Still one row for the admission: the second send updated the order instead of adding
        // one.
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbNurseDischargeNotice WHERE IDNum = '2026-001202'").toInt(),
                 1);
        QCOMPARE(notice(f, "2026-001202").value(11).toString(), QString("2026-12-14 11:00:00"));
    }

    // A refused approval asks again; No gives up and sends nothing.
    void refusedApproval_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("sent");
        // Answers are used in the order the questions appear. Yes to kAskFinal opens the approval,
        // which refuseApproval makes fail, bringing kInvalidFinal. Yes to that asks kAskFinal
        // again, and No to either question stops. So Yes, Yes, No shows kAskFinal, kInvalidFinal,
        // kAskFinal.
        QTest::newRow("No to the first question") << QList<int>{int(ui::Answer::No)} << QStringList{kAskFinal} << false;
        QTest::newRow("refused, then give up")
            << QList<int>{int(ui::Answer::Yes), int(ui::Answer::No)} << QStringList{kAskFinal, kInvalidFinal} << false;
        QTest::newRow("refused, again, then No")
            << QList<int>{int(ui::Answer::Yes), int(ui::Answer::Yes), int(ui::Answer::No)}
            << QStringList{kAskFinal, kInvalidFinal, kAskFinal} << false;
    }
    void refusedApproval()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, expected);
        Fixture f;
        refuseApproval(f);
        OrderDialog d(f, "000101", "2026-001201");
        for (int a : answers)
            f.ui.answer(ui::Answer(a));
        d->cmdSendFinal_Click();
        QCOMPARE(f.ui.texts(), expected);
        // Only the refusal notice, the second message, is checked for its title and icon.
        if (expected.size() > 1) {
            QCOMPARE(f.ui.messages[1].title, QString("Notification!"));
            QCOMPARE(f.ui.messages[1].icon, ui::Icon::Information);
        }
        // No row exists for the admission at all, and the dialog stays open.
        QVERIFY(notice(f, "2026-001201").isEmpty());
        QVERIFY(d->isVisible());
    }

    // A send the database refuses is told; nothing is recorded and the entries stay.
    void failedSendKeepsTheDialog()
    {
        Fixture f;
        approve(f);
        OrderDialog d(f, "000104", "2026-001204");
        d->txtRemarks->setPlainText("CHANGED");
        // Billing prints the processing sheet while the dialog is open.
        f.db().execute("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'P' WHERE IDNum = '2026-001204'");
        // The send is approved but refused because the order is now printed. Two messages follow:
        // the question and the failure.
        d->cmdSendFinal_Click();
        QCOMPARE(f.ui.messages.size(), 2);
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(f.ui.last().text,
                 QString("Billing has already printed the processing sheet of admission 2026-001204.\n\n"
                         "Please notify your IT department."));
        QVERIFY(d->isVisible());
        QCOMPARE(d->txtRemarks->toPlainText(), QString("CHANGED"));
        // The stored remarks are still the seeded order's, not CHANGED, while the dialog keeps the
        // typed text.
        QCOMPARE(notice(f, "2026-001204").value(7).toString(), QString("MAY GO HOME TODAY. FOLLOW UP AFTER ONE WEEK."));
    }

    // The preliminary save records "S" and reloads the dialog, which stays open.
    void preliminarySaveReloads()
    {
        Fixture f;
        approve(f);
        OrderDialog d(f, "000101", "2026-001201");
        d->txtRemarks->setPlainText("DRAFT");
        // Called directly, since the button is hidden (see buttonsByStatus).
        d->cmdSavePreliminary_Click();
        QVERIFY(d->isVisible());
        QCOMPARE(notice(f, "2026-001201").value(0).toString(), QString("S"));
        QCOMPARE(d->NoticeStatus(), QString("S"));
        // After the reload the buttons follow status S, as in buttonsByStatus: Final and Revoke
        // enabled, no notice date.
        QVERIFY(d->Command1[1]->isEnabled() && d->cmdRevoke->isEnabled());
        // The saved remarks are still shown after the reload.
        QCOMPARE(d->txtRemarks->toPlainText(), QString("DRAFT"));
        QCOMPARE(d->panels[5]->text(), QString());
    }

    // The revoke: question, approval with its reason, the order withdrawn, the dialog closes.
    void revokeWithdrawsTheOrder()
    {
        Fixture f;
        // The second argument is the reason given at approval. It is stored as the revoke remarks
        // in column 13, with the approving user, SUP01, as revoked by in column 12.
        approve(f, "WRONG PATIENT");
        OrderDialog d(f, "000104", "2026-001204");
        QTest::mouseClick(d->cmdRevoke, Qt::LeftButton);
        // The question is titled Message; the success notice has the Exclamation icon and the
        // program's title.
        QCOMPARE(f.ui.texts(), (QStringList{kAskRevoke, "Discharge Order Successfully Revoked!"}));
        QCOMPARE(f.ui.messages[0].title, QString("Message"));
        QCOMPARE(f.ui.messages[1].icon, ui::Icon::Exclamation);
        QCOMPARE(f.ui.messages[1].title, ui::programTitle());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const QVariantList row = notice(f, "2026-001204");
        QCOMPARE(row.value(0).toString(), QString("X"));
        QCOMPARE(row.value(12).toString(), QString("SUP01"));
        QCOMPARE(row.value(13).toString(), QString("WRONG PATIENT"));
        // No order on file any more: a new one can be sent.
        OrderDialog next(f, "000104", "2026-001204");
        // A revoked order, status X, loads like no order at all: empty status and Revoke disabled.
        QCOMPARE(next->NoticeStatus(), QString());
        QVERIFY(!next->cmdRevoke->isEnabled());
    }

    void revokeRefusedThenGivenUp()
    {
        Fixture f;
        refuseApproval(f);
        OrderDialog d(f, "000104", "2026-001204");
        // Yes to the revoke question leads to the refused approval and kInvalidRevoke; No to that
        // ends the revoke.
        f.ui.answer(ui::Answer::Yes);
        f.ui.answer(ui::Answer::No);
        d->cmdRevoke_Click();
        QCOMPARE(f.ui.texts(), (QStringList{kAskRevoke, kInvalidRevoke}));
        QCOMPARE(f.ui.messages[1].title, QString("Notification!"));
        QVERIFY(d->isVisible());
        // The order stays final and the dialog open.
        QCOMPARE(notice(f, "2026-001204").value(0).toString(), QString("F"));
    }

    void failedRevokeKeepsTheDialog()
    {
        Fixture f;
        approve(f, "WRONG PATIENT");
        OrderDialog d(f, "000104", "2026-001204");
        // The order is marked revoked while the dialog is open, so the revoke finds no order and
        // tells so; the dialog stays open.
        f.db().execute("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'X' WHERE IDNum = '2026-001204'");
        d->cmdRevoke_Click();
        QCOMPARE(f.ui.last().text, QString("Admission 2026-001204 has no discharge order to revoke.\n\n"
                                           "Please notify your IT department."));
        QVERIFY(d->isVisible());
    }

    // Status "Y": the first tick tells that the sheet was forwarded and closes; others do nothing.
    void forwardedOrderClosesOnTheFirstTick()
    {
        Fixture f;
        OrderDialog forwarded(f, "000103", "2026-001203");
        // The slot is called directly instead of waiting for the one-second interval.
        forwarded->Timer1_Timer();
        QCOMPARE(f.ui.texts(), QStringList{"The Patient`s Processing Sheet Has Been Forwarded To Billing..."});
        QCOMPARE(f.ui.last().icon, ui::Icon::None);
        QCOMPARE(f.ui.last().title, ui::programTitle());
        // The forwarding notice stops the timer and closes the dialog, so no later tick repeats
        // it.
        QVERIFY(!forwarded->Timer1->isActive());
        QVERIFY(!forwarded->isVisible());

        // Messages are cleared so the check below sees only what the final order's tick shows.
        f.ui.clear();
        OrderDialog final(f, "000104", "2026-001204");
        final->Timer1_Timer();
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(final->isVisible());
    }

    // Typed text: upper-cased, the apostrophe never typed.
    void typedTextIsUpperCased()
    {
        Fixture f;
        OrderDialog d(f, "000101", "2026-001201");
        for (QPlainTextEdit *box : {d->txtMedDiagnosis, d->txtMedicalFees, d->txtRemarks}) {
            box->clear();
            // Key clicks go through the boxes' key handling, unlike setPlainText in
            // sentOrderIsOnFile, which keeps an apostrophe. Typed letters come out upper-cased and
            // the apostrophe is dropped.
            QTest::keyClicks(box, "dr. o'hara 1,500");
            QCOMPARE(box->toPlainText(), QString("DR. OHARA 1,500"));
        }
    }

    // The chart's hidden "Send Clearance" button opens the dialog.
    void chartButtonOpensTheDialog()
    {
        Fixture f;
        f.app->PatientType = "I";
        // Mr. Castillo's CT scan processed: no request pending holds the order back.
        f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2026-001203'");
        QPointer<chart::frmFinal> chart = openChart(f, "000103", "2026-001203");
        // The handler rejects the dialog as soon as it is shown, so the click returns and
        // dialogsShown records the form's name.
        f.ui.onDialog("frmHBPS", [](QDialog &d) { d.reject(); });
        QVERIFY(!chart->cmdNextPatient[6]->isVisible());
        // The button is hidden, so its click handler is called directly with its index.
        chart->cmdNextPatient_Click(6);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmHBPS"});
        // Deleting through the QPointer frees the chart opened for this slot.
        delete chart.data();
    }
};

// Generates main, which runs each private slot, and each data-driven one once per row.
QTEST_MAIN(TestDischargeOrder)
#include "tst_discharge_order.moc"
