// The chart's discharge and room transfer dialog: its load, the discharge refusals in order,
// the result and disposition codes, the discharge itself, the new-room check and the transfer
// with the chart's reload.
#include "chart/DischargeTestSupport.h"
#include "chart/discharge/frmDischargeMenu.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace testing_support;
using chart_testing::openChart;

namespace {

const QString kNoOrder = QStringLiteral(
    "You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.");
const QString kNotPrinted =
    QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print the Processing Sheet.");
const QString kInvalidDate = QStringLiteral("Invalid Discharged Date.");
const QString kPending = QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient.");
const QString kProceed = QStringLiteral("The Patient is about to be discharged. Do you want to proceed?");
const QString kDischarged = QStringLiteral("Patient Successfully Discharged !");

using MenuDialog = discharge_testing::ChartDialog<chart::frmDischargeMenu>;
using discharge_testing::approve;

// Reads the admission's row from the discharge table as six strings in the order date, result,
// disposition, user, room, doctor. An empty list means no discharge was recorded, which is how the
// refusal tests check that nothing was written.
QStringList discharge(Fixture &f, const QString &idNum)
{
    db::RowSet rs = f.db().query("SELECT D.DcrDate, D.ResultID, D.DispositionID, D.UserID, D.RoomID, D.DoctorID "
                                 "FROM PATIENT_DATA..tbPatientDischarge D WHERE D.IDNum = ?",
                                 {idNum});
    QStringList row;
    if (rs.next())
        for (int i = 0; i < 6; ++i)
            row << rs.value(i).toString();
    return row;
}

// Reads the room the patient master currently holds for the admission, so transfer tests can check
// whether the move reached the database.
QString roomOf(Fixture &f, const QString &idNum)
{
    return f.db().scalar("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum}).toString();
}

// 2026-001206 has a printed order; its one pending request is processed here.
void dischargeable(Fixture &f)
{
    // Pending requests are refused last, after the order and date checks. With this request marked
    // 'X', a discharge of this admission gets past every refusal and reaches the proceed question.
    f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2026-001206'");
}

// Returns the indices of the checked buttons among the five, in ascending order. An empty list
// means none is checked, so radio state can be compared as a plain list.
QList<int> checked(const std::array<QRadioButton *, 5> &options)
{
    QList<int> on;
    for (int i = 0; i < 5; ++i)
        if (options[i]->isChecked())
            on << i;
    return on;
}

} // namespace

class TestDischargeMenu : public QObject {
    Q_OBJECT
private slots:
    // The dialog opens on its second tab; tab 0 is the discharge tab. The discharge date defaults
    // to the server date and is bounded by the admission day below and the server date above. Both
    // time pickers start at midnight.
    void loadShowsAdmissionAndRooms()
    {
        Fixture f;
        MenuDialog d(f, "000104", "2026-001204");
        QCOMPARE(d->windowTitle(), QString("Discharges /Room Transfer"));
        QCOMPARE(d->SSTab1->currentIndex(), 1);
        QCOMPARE(d->SSTab1->tabText(0), QString("Discharge Patient"));
        QCOMPARE(d->txtADMDate->text(), QString("12/11/2026"));
        QCOMPARE(d->txtADMTime->text(), QString("10:30:00 PM"));
        QCOMPARE(d->dtpDCR0->date(), QDate(2026, 12, 14));
        QCOMPARE(d->dtpDCR0->minimumDate(), QDate(2026, 12, 11));
        QCOMPARE(d->dtpDCR0->maximumDate(), QDate(2026, 12, 14));
        QCOMPARE(d->dtpDCR1->time(), QTime(0, 0));
        QCOMPARE(d->dtpTimeTransfer->time(), QTime(0, 0));
        QCOMPARE(d->txtOldRoom->text(), QString("S201"));
        QCOMPARE(d->txtOldStation->text(), QString("CORVANE"));
        QVERIFY(d->txtNewRoom->text().isEmpty());
        // The transfer clock box is hidden but still fed by Timer2.
        QVERIFY(!d->txtTimeTransfer->isVisibleTo(d.dialog.get()));
        QVERIFY(d->Timer2->isActive());
        QCOMPARE(d->Timer2->interval(), 1000);
        // Calls the one-second tick directly instead of waiting, so the box is filled without a
        // real timer event.
        d->Timer2_Timer();
        QVERIFY(!d->txtTimeTransfer->text().isEmpty());
        for (QRadioButton *o : d->optResults)
            QVERIFY(!o->isChecked());
        for (QRadioButton *o : d->optDisposition)
            QVERIFY(!o->isChecked());
    }

    // The refusals come in this order; each leaves the dialog open and records nothing.
    void dischargeRefusals_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("refusal");
        // Admission 001201 has no discharge notice at all.
        QTest::newRow("no order") << "000101" << "2026-001201" << QStringList{} << kNoOrder;
        // A notice whose status is 'X' is treated like no notice.
        QTest::newRow("revoked order")
            << "000104" << "2026-001204"
            << QStringList{"UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'X' WHERE IDNum = '2026-001204'"}
            << kNoOrder;
        QTest::newRow("final, not printed") << "000104" << "2026-001204" << QStringList{} << kNotPrinted;
        QTest::newRow("forwarded, not printed") << "000103" << "2026-001203" << QStringList{} << kNotPrinted;
        // A status with a trailing blank does not count as printed, so the printed check compares
        // the whole value.
        QTest::newRow("printed, status with a blank")
            << "000106" << "2026-001206"
            << QStringList{"UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'P ' WHERE IDNum = '2026-001206'"}
            << kNotPrinted;
        // The admission date is moved past the server date, so the date check fails before the
        // pending request is reached.
        QTest::newRow("admitted after the server date")
            << "000106" << "2026-001206"
            << QStringList{"UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-12-15 08:00:00' WHERE IDNum = "
                           "'2026-001206'"}
            << kInvalidDate;
        // Admission 001206 passes every earlier check and is stopped only by its unprocessed
        // request.
        QTest::newRow("pending request") << "000106" << "2026-001206" << QStringList{} << kPending;
    }
    void dischargeRefusals()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, setup);
        QFETCH(QString, refusal);
        Fixture f;
        // The setup SQL runs before the dialog is built, because the dialog reads the notice and
        // admission when it loads.
        for (const QString &sql : setup)
            f.db().execute(sql);
        MenuDialog d(f, hospNum, idNum);
        // Switches to the discharge tab before clicking cmdOptions[0], as a user would.
        d->SSTab1->setCurrentIndex(0);
        QTest::mouseClick(d->cmdOptions[0], Qt::LeftButton);
        // Exactly one message is expected, so no later check may run after a refusal.
        QCOMPARE(f.ui.texts(), QStringList{refusal});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        QVERIFY(d->isVisible());
        QVERIFY(discharge(f, idNum).isEmpty());
    }

    void isValidDischargeDate_data()
    {
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QDate>("discharge");
        QTest::addColumn<bool>("valid");
        // The admission is at 11:20. A discharge date on the admission day itself, at midnight and
        // so earlier than 11:20, is still valid, so the check compares days and not times.
        QTest::newRow("before the admission") << "2026-12-12 11:20:00" << QDate(2026, 12, 11) << false;
        QTest::newRow("the admission day, earlier hour") << "2026-12-12 11:20:00" << QDate(2026, 12, 12) << true;
        QTest::newRow("the server date") << "2026-12-12 11:20:00" << QDate(2026, 12, 14) << true;
        QTest::newRow("after the server date") << "2026-12-12 11:20:00" << QDate(2026, 12, 15) << false;
        // Crossing the new year checks that the comparison uses the whole date, not only the day
        // and month.
        QTest::newRow("admitted last year") << "2025-12-28 23:00:00" << QDate(2026, 1, 2) << true;
    }
    void isValidDischargeDate()
    {
        QFETCH(QString, admitted);
        QFETCH(QDate, discharge);
        QFETCH(bool, valid);
        Fixture f;
        f.db().execute("UPDATE PATIENT_DATA..tbPatient SET AdmDate = ? WHERE IDNum = '2026-001206'", {admitted});
        MenuDialog d(f, "000106", "2026-001206");
        QCOMPARE(d->IsValidDischargeDate(discharge), valid);
    }

    // "Died" only with "Autopsied".
    void diedGoesWithAutopsied_data()
    {
        QTest::addColumn<QStringList>("clicks"); // "r<n>" a result, "d<n>" a disposition
        QTest::addColumn<QList<int>>("results");
        // Clicking "Autopsied" (disposition 3) also checks "Died" (result 3).
        QTest::newRow("autopsied selects died") << QStringList{"d3"} << QList<int>{3};
        // While "Autopsied" holds, clicking "Recovered" does not take "Died" away.
        QTest::newRow("autopsied, then recovered") << QStringList{"d3", "r0"} << QList<int>{3};
        // Choosing another disposition after "Autopsied" leaves no result checked at all.
        QTest::newRow("autopsied, then discharged") << QStringList{"d3", "d0"} << QList<int>{};
        // "Died" clicked alone does not stay checked.
        QTest::newRow("died without autopsied") << QStringList{"r3"} << QList<int>{};
        QTest::newRow("recovered, then transferred") << QStringList{"r0", "d1"} << QList<int>{0};
        QTest::newRow("improved") << QStringList{"r1"} << QList<int>{1};
    }
    void diedGoesWithAutopsied()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, results);
        Fixture f;
        MenuDialog d(f, "000106", "2026-001206");
        for (const QString &c : clicks) {
            // "r3" becomes 3 via mid(1). The letter then picks the button group.
            const int i = c.mid(1).toInt();
            if (c.startsWith('r'))
                d->optResults[i]->click();
            else
                d->optDisposition[i]->click();
        }
        QCOMPARE(checked(d->optResults), results);
    }

    // The discharge records what was chosen; with nothing chosen the values of an earlier
    // attempt in the dialog are sent, empty before any.
    void dischargeRecordsTheCodes_data()
    {
        QTest::addColumn<QStringList>("firstClicks"); // before an attempt given up at the question
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("disposition");
        // Each recorded code is the option's index plus one: "Improved" (r1) gives 2 and the first
        // disposition (d0) gives 1.
        QTest::newRow("improved, discharged") << QStringList{} << QStringList{"r1", "d0"} << "2" << "1";
        QTest::newRow("nothing chosen") << QStringList{} << QStringList{} << "" << "";
        // With nothing chosen and no earlier attempt, both codes are sent as empty strings.
        QTest::newRow("kept from an earlier attempt")
            << QStringList{"d3"} << QStringList{"d5"} << "4" << "6";
        QTest::newRow("DAMA, unimproved") << QStringList{} << QStringList{"d4", "r2"} << "3" << "5";
    }
    void dischargeRecordsTheCodes()
    {
        QFETCH(QStringList, firstClicks);
        QFETCH(QStringList, clicks);
        QFETCH(QString, result);
        QFETCH(QString, disposition);
        Fixture f;
        dischargeable(f);
        MenuDialog d(f, "000106", "2026-001206");
        auto click = [&](const QStringList &list) {
            for (const QString &c : list) {
                const int i = c.mid(1).toInt();
                if (c.startsWith('r'))
                    d->optResults[i]->click();
                else
                    d->optDisposition[i]->click();
            }
        };
        if (!firstClicks.isEmpty()) {
            click(firstClicks);
            // Queues No as the answer to the proceed question of the first attempt.
            f.ui.answer(ui::Answer::No);
            d->cmdSaveDischarge_Click();
            QVERIFY(d->isVisible());
            QVERIFY(discharge(f, "2026-001206").isEmpty());
            // Forgets the first attempt's messages, so the texts checked below belong to the
            // second attempt only.
            f.ui.clear();
        }
        click(clicks);
        // The recorded discharge time combines this time with the date picker's default of the
        // server date.
        d->dtpDCR1->setTime(QTime(16, 45, 0));
        // The chart's own attending doctor, whatever patient another window selected since.
        const QString doctor = f.app->AttendingDoctor;
        // Guards that the check is meaningful: the stored doctor must differ from the global value
        // set next. The row below must then still carry the doctor read before the change, not
        // "1004".
        QVERIFY(!doctor.isEmpty() && doctor != "1004");
        f.app->AttendingDoctor = "1004";
        d->cmdSaveDischarge_Click();
        QCOMPARE(f.ui.texts(), (QStringList{kProceed, kDischarged}));
        QCOMPARE(f.ui.messages[0].title, QString("WARNING"));
        QCOMPARE(f.ui.messages[0].icon, ui::Icon::Critical);
        QCOMPARE(f.ui.messages[1].icon, ui::Icon::None);
        QCOMPARE(f.ui.messages[1].title, ui::programTitle());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // The user is the signed-in ADMIN and the room is the patient's current room, CCU2.
        QCOMPARE(discharge(f, "2026-001206"),
                 (QStringList{"2026-12-14 16:45:00", result, disposition, "ADMIN", "CCU2", doctor}));
        // The patient master also gets the same discharge date, not only the discharge table.
        QCOMPARE(f.db().scalar("SELECT DcrDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '2026-001206'").toString(),
                 QString("2026-12-14 16:45:00"));
    }

    // The patient master's refusal is told with its reason and the dialog stays open.
    void refusedDischargeKeepsTheDialog()
    {
        Fixture f;
        dischargeable(f);
        MenuDialog d(f, "000106", "2026-001206");
        // Discharged from another station while the dialog is open.
        f.db().execute("UPDATE PATIENT_DATA..tbPatient SET DcrDate = '2026-12-14 09:00:00' WHERE IDNum = '2026-001206'");
        d->cmdSaveDischarge_Click();
        // The message is a fixed prefix, a double blank, then the database's own reason.
        QCOMPARE(f.ui.texts(), (QStringList{kProceed, "Error While Discharging Patient  Admission 2026-001206 has "
                                                      "already been discharged."}));
        QCOMPARE(f.ui.last().title, ui::programTitle());
        QVERIFY(d->isVisible());
        QVERIFY(discharge(f, "2026-001206").isEmpty());
    }

    // The new-room check: accepted rooms show their station and rate; refused ones keep the
    // focus without a message.
    void newRoomCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("station");
        QTest::addColumn<double>("rate");
        // Typed lower case, the room is shown upper case once Return accepts it, with its station
        // and rate.
        QTest::newRow("vacant private room, typed in lower case") << "p303" << true << "P303" << "4F" << 4500.0;
        QTest::newRow("ward") << "w103" << true << "W103" << "2F" << 1500.0;
        // An unknown room keeps its text as typed, leaves the station blank and the rate at zero,
        // and shows no message.
        QTest::newRow("unknown room") << "Z999" << false << "Z999" << "" << 0.0;
    }
    void newRoomCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, room);
        QFETCH(QString, station);
        QFETCH(double, rate);
        Fixture f;
        MenuDialog d(f, "000104", "2026-001204");
        QTest::keyClicks(d->txtNewRoom, typed);
        QTest::keyClick(d->txtNewRoom, Qt::Key_Return);
        QCOMPARE(d->txtNewRoom->text(), room);
        QCOMPARE(d->txtNewStation->text(), station);
        QCOMPARE(d->NewRoomRate(), rate);
        QVERIFY(f.ui.messages.isEmpty());
        if (!accepted) {
            // "Save New Room" does not act on a refused room.
            d->cmdSaveNewRoom_Click();
            QVERIFY(f.ui.messages.isEmpty());
            QVERIFY(d->isVisible());
            QCOMPARE(roomOf(f, "2026-001204"), QString("S201"));
        }
    }

    void blankRoomIsNotSaved()
    {
        Fixture f;
        MenuDialog d(f, "000104", "2026-001204");
        // Clicking cmdTransfer[0] with an empty new room gives the blank-room notice instead of
        // any question.
        QTest::mouseClick(d->cmdTransfer[0], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Can't save a blank new room."});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QVERIFY(d->isVisible());
    }

    // An approved transfer: the procedure's values, the message, the chart's room and reload.
    void transferMovesThePatient()
    {
        Fixture f;
        approve(f);
        MenuDialog d(f, "000104", "2026-001204");
        QList<QVariantList> calls;
        // Replaces the stored procedure with one that only records its arguments and returns an
        // empty row set, so the dialog's call can be inspected.
        f.db().registerProcedure("PATIENT_DATA..sp_Adm_RoomTransfer", [&calls](db::Database &, const db::Params &a) {
            calls << a;
            return db::RowSet::fromRows({}, {});
        });
        // Typing and Return run the new-room check, which sets the rate sent below.
        QTest::keyClicks(d->txtNewRoom, "p303");
        QTest::keyClick(d->txtNewRoom, Qt::Key_Return);
        d->dtpTimeTransfer->setTime(QTime(13, 5, 0));
        d->cmdSaveNewRoom_Click();
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure you want to Transfer this patient  to Room P303?",
                                            "Patient Successfully Transfered to P303."}));
        QCOMPARE(f.ui.messages[0].title, QString("Confirmation"));
        QCOMPARE(f.ui.messages[0].icon, ui::Icon::Question);
        QCOMPARE(f.ui.messages[1].title, QString("Notification"));
        QCOMPARE(calls.size(), 1);
        // The arguments are the admission, the upper-cased room, the server date joined with the
        // 1:05 PM time in month/day/year 12-hour form, the user, the room's rate and flag "0".
        QCOMPARE(calls[0], (QVariantList{"2026-001204", "P303", "12/14/2026 01:05:00 PM", "SUP01", 4500.0, "0"}));
        // The rate must travel as a double, not as text.
        QCOMPARE(calls[0][4].typeId(), QMetaType::Double);
        QCOMPARE(d.chart->txtRoom->text(), QString("P303"));
        // A successful transfer writes the new room into the open chart and starts its reload.
        QVERIFY(d.chart->isLoading());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    // The real procedure: the admission moves, the transfer is kept, the chart reloads it.
    void transferIsRecorded()
    {
        Fixture f;
        approve(f);
        MenuDialog d(f, "000104", "2026-001204");
        // Sets the text without pressing Return, so the new-room check is skipped. The rate of
        // 2800 checked below is still recorded.
        d->txtNewRoom->setText("S202");
        d->dtpTimeTransfer->setTime(QTime(8, 0, 0));
        d->cmdSaveNewRoom_Click();
        QCOMPARE(roomOf(f, "2026-001204"), QString("S202"));
        db::RowSet rs = f.db().query("SELECT FromRoomID, ToRoomID, TransferDate, UserID, RoomRate, Flag "
                                     "FROM PATIENT_DATA..tbPatientRoomTransfer WHERE IDNum = '2026-001204'");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("FromRoomID"), QString("S201"));
        QCOMPARE(rs.text("ToRoomID"), QString("S202"));
        QCOMPARE(rs.text("TransferDate"), QString("2026-12-14 08:00:00"));
        QCOMPARE(rs.text("UserID"), QString("SUP01"));
        QCOMPARE(rs.value("RoomRate").toDouble(), 2800.0);
        QCOMPARE(rs.text("Flag"), QString("0"));
        // Waits for the chart's reload to finish before reading its room.
        QVERIFY(chart_testing::waitLoaded(*d.chart));
        QCOMPARE(d.chart->txtRoom->text(), QString("S202"));
    }

    // The questions of the transfer: No to the first closes the dialog; a refused approval asks
    // again and No gives up with the dialog open. Nothing moves.
    void transferQuestions_data()
    {
        QTest::addColumn<bool>("approved");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("open");
        const QString ask = QStringLiteral("Are you sure you want to Transfer this patient  to Room W103?");
        const QString notMoved = QStringLiteral("Selected patient will not be transfered to room W103 \n"
                                                "Are you sure you want to transfer this patient?");
        // Answers are taken in order. No to the first question closes the dialog.
        QTest::newRow("No to the transfer") << true << QList<int>{int(ui::Answer::No)} << QStringList{ask} << false;
        // When approval is refused, Yes to the first question brings the "not transfered"
        // question; No there gives up and leaves the dialog open.
        QTest::newRow("refused approval, give up")
            << false << QList<int>{int(ui::Answer::Yes), int(ui::Answer::No)} << QStringList{ask, notMoved} << true;
        // Each Yes to the second question asks it again, so two Yes answers show it twice.
        QTest::newRow("refused approval twice")
            << false << QList<int>{int(ui::Answer::Yes), int(ui::Answer::Yes), int(ui::Answer::No)}
            << QStringList{ask, notMoved, notMoved} << true;
    }
    void transferQuestions()
    {
        QFETCH(bool, approved);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, expected);
        QFETCH(bool, open);
        Fixture f;
        if (approved)
            approve(f);
        else
            discharge_testing::refuseApproval(f);
        MenuDialog d(f, "000104", "2026-001204");
        d->txtNewRoom->setText("W103");
        for (int a : answers)
            f.ui.answer(ui::Answer(a));
        d->cmdSaveNewRoom_Click();
        QCOMPARE(f.ui.texts(), expected);
        if (expected.size() > 1) {
            // This title ends in "!", unlike the other notices titled "Notification".
            QCOMPARE(f.ui.messages[1].title, QString("Notification!"));
            QCOMPARE(f.ui.messages[1].icon, ui::Icon::Information);
        }
        QCOMPARE(d->isVisible(), open);
        QCOMPARE(roomOf(f, "2026-001204"), QString("S201"));
        QCOMPARE(d.chart->txtRoom->text(), QString("S201"));
        QVERIFY(!d.chart->isLoading());
    }

    // A transfer the database refuses is told; the chart keeps its room and the dialog stays.
    void failedTransferKeepsTheRoom()
    {
        Fixture f;
        approve(f);
        MenuDialog d(f, "000104", "2026-001204");
        // Moving to the room the patient already occupies is refused by the database. Its reason
        // is shown with a line asking to notify IT.
        d->txtNewRoom->setText("S201");
        d->cmdSaveNewRoom_Click();
        QCOMPARE(f.ui.last().text,
                 QString("The patient is already in room S201.\n\nPlease notify the IT department."));
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(d->isVisible());
        QCOMPARE(d.chart->txtRoom->text(), QString("S201"));
        QVERIFY(!d.chart->isLoading());
        // No transfer row exists for any admission.
        QVERIFY(f.db().scalar("SELECT count(*) FROM PATIENT_DATA..tbPatientRoomTransfer").toInt() == 0);
    }

    // An out-patient visit is discharged like an admission.
    void visitIsDischarged()
    {
        Fixture f;
        // The visit gets a notice with status 'P'. Its admission date reads from the out-patient
        // table.
        f.db().execute("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, NoticeDate) "
                       "VALUES ('2872B', '000108', 'ER/OPD', 'P', '2026-12-14 09:30:00')");
        MenuDialog d(f, "000108", "2872B");
        QCOMPARE(d->txtADMDate->text(), QString("12/14/2026"));
        d->cmdSaveDischarge_Click();
        QCOMPARE(f.ui.texts(), (QStringList{kProceed, kDischarged}));
        // The time stays at the picker's default of midnight, so the discharge is recorded at
        // 00:00.
        QCOMPARE(f.db().scalar("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2872B'").toString(),
                 QString("2026-12-14 00:00:00"));
    }

    // The chart's hidden "Discharge Patient / Room Transfer" button opens the dialog.
    void chartButtonOpensTheDialog()
    {
        Fixture f;
        f.app->PatientType = "I";
        QPointer<chart::frmFinal> chart = openChart(f, "000104", "2026-001204");
        // Button 4 is hidden and disabled, yet calling its handler directly still opens the
        // dialog.
        QVERIFY(!chart->cmdNextPatient[4]->isVisible());
        QVERIFY(!chart->cmdNextPatient[4]->isEnabled());
        // Rejects the dialog as soon as it shows, so the modal call returns.
        f.ui.onDialog("frmDischargeMenu", [](QDialog &d) { d.reject(); });
        chart->cmdNextPatient_Click(4);
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmDischargeMenu"});
        // Deletes through the QPointer's raw pointer, so the chart window is destroyed before the
        // fixture.
        delete chart.data();
    }
};

QTEST_MAIN(TestDischargeMenu)
#include "tst_discharge_menu.moc"
