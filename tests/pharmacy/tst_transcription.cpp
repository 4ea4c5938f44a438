// The pharmacy transcription notes and their status list: item entry on the pharmacy window's
// code with this window's rules (rows by mode, refusals, dosage, quantity, Delete and F3), the
// save under one "AS" number drawn in its transaction (rolled back with the rows on a failure),
// and the status list's refusals and approved revoke. Dialogs are played by scripts.

#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "pharmacy/MedicineEntry.h"
#include "pharmacy/Transcriptions.h"
#include "pharmacy/frmTranscription.h"
#include "pharmacy/frmTranscriptionStatus.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Mr. Aquino's chart header; his admission has pending, processed and revoked notes.
chart::PatientHeader aquino(const QString &idNum = QStringLiteral("2026-001201"))
{
    // Only the ID number varies, so a test that passes a visit number such as "2872B" still gets
    // the same name, room, diagnosis and hospital number in the header.
    chart::PatientHeader h;
    h.txtPatient = QStringLiteral("AQUINO, JOSE");
    h.txtDoctor1 = QStringLiteral("DR. ADMITTING");
    h.txtDoctor2 = QStringLiteral("DR. ATTENDING");
    h.txtId = idNum;
    h.txtPno = QStringLiteral("000101");
    h.txtDateAdmitted = QStringLiteral("12/10/2026 08:00 AM");
    h.txtDiagnosis = QStringLiteral("CHEST PAIN ON EXERTION");
    h.txtRoom = QStringLiteral("301-A");
    h.txtStatus = QStringLiteral("MARRIED");
    h.txtSex = QStringLiteral("M");
    h.txtAge = QStringLiteral("58");
    return h;
}

// The base is built first with the settings text and holds the fixture as f, so the window is
// created against that fixture's application and then shown; the grid helpers the tests call (at,
// enter, cell, row, dataRows) are reached through this object.
struct Window : MedicineEntry<pharmacy::frmTranscription> {
    explicit Window(const QString &settings = QString(), const QString &idNum = QStringLiteral("2026-001201"))
        : MedicineEntry(settings)
    {
        w = std::make_unique<pharmacy::frmTranscription>(*f.app, aquino(idNum));
        w->show();
    }
    // A row's code, dosage and quantity, each with Enter.
    void drugRow(int r, const QString &code, const QString &dosage, const QString &quantity)
    {
        // Putting the cursor on column 1 first makes the three Enter presses land in code, dosage
        // and quantity in that order; the tests show the cursor then waits at column 6, the
        // remarks.
        at(r, 1);
        enter(code);
        enter(dosage);
        enter(quantity);
    }
};

// The save tests read this single counter before and after a save to tell whether a number was
// drawn; a save under 1234 leaves it at 1235.
int counter(Fixture &f) { return f.db().scalar("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").toInt(); }

// The status list's rows: code, transcription number and status.
QStringList listed(const pharmacy::frmTranscriptionStatus &s)
{
    QStringList rows;
    // Row 0 is the header, so the loop starts at 1; columns 3, 5 and 7 are joined with single
    // spaces so each entry reads like "MED002 AS1003 PENDING".
    for (int r = 1; r < s.MSHFlexAssess->Rows(); ++r)
        rows << s.MSHFlexAssess->TextMatrix(r, 3) + " " + s.MSHFlexAssess->TextMatrix(r, 5) + " " +
                    s.MSHFlexAssess->TextMatrix(r, 7);
    return rows;
}

} // namespace

// Each slot opens its own fixture, through Window or directly, so database changes made in one
// test are not assumed by another.
class TranscriptionTest : public QObject {
    Q_OBJECT
private slots:
    // The assessment box holds a single space until a save succeeds, and a width of one or less
    // keeps column 5 hidden while its value is still filled and checked elsewhere.
    void headerFromTheChartAndTheAccount()
    {
        Window e;
        QCOMPARE(e.w->windowTitle(), QString("PHARMACY TRANSCRIPTION NOTES"));
        QCOMPARE(e.w->txtPatient->text(), QString("AQUINO, JOSE"));
        QCOMPARE(e.w->txtDiagnosis->text(), QString("CHEST PAIN ON EXERTION"));
        QCOMPARE(e.w->txtRoom->text(), QString("301-A"));
        QVERIFY(!e.w->txtAccount->text().isEmpty());
        QCOMPARE(e.w->txtAssessment->text(), QString(" "));
        QCOMPARE(e.w->mshflexEntry->Cols(), 9);
        QCOMPARE(e.cell(1, 0), QString("1"));
        QVERIFY(e.w->mshflexEntry->ColWidth(5) <= 1); // the amount is never shown
        QCOMPARE(e.w->lblMessage->text(), QString("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
        QVERIFY(e.f.ui.texts().isEmpty());
    }

    // The expected text is columns 1 to 8 joined by "|", and rows is the data-row count
    // afterwards: a second row appears only when entering the code alone completes the first row.
    void itemRowsByMode_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected"); // columns 1 to 8
        QTest::addColumn<int>("rows");
        // No quantity yet, so no amount.
        QTest::newRow("plain: drug flag, no defaults")
            << "" << "2026-001201" << "MED004" << "MED004|CLOPIDOGREL|||||0|45" << 1;
        QTest::newRow("plain, out-patient visit: still the in-patient price")
            << "" << "2872B" << "MED004" << "MED004|CLOPIDOGREL|||||0|45" << 1;
        QTest::newRow("no stock test, with the stock setting on")
            << "AllowZeroOnHand = 1" << "2026-001201" << "20009" << "20009|ADENOSINE|||||0|1450" << 1;
        QTest::newRow("by generic: a drug gets PRN and 1, complete at once")
            << "Bygeneric = 1" << "2026-001201" << "20012" << "20012|CEFTRIAXONE|PRN|1|420|||420" << 2;
        QTest::newRow("by generic: a generic at its selling price, flag 1")
            << "Bygeneric = 1" << "2026-001201" << "1003" << "1003|CLOPIDOGREL(ANTIPLATELET)|||||1|45" << 1;
        QTest::newRow("by generic: a name picks the generic")
            << "Bygeneric = 1" << "2026-001201" << "CLOPIDOGREL" << "1003|CLOPIDOGREL(ANTIPLATELET)|||||1|45" << 1;
    }
    // Each case types only the code; a successful entry moves the cursor to column 3, the dosage.
    void itemRowsByMode()
    {
        QFETCH(QString, settings);
        QFETCH(QString, idNum);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(int, rows);
        Window e(settings, idNum);
        e.enter(code);
        QCOMPARE(e.row(1), expected);
        QCOMPARE(e.dataRows(), rows);
        QVERIFY(e.f.ui.texts().isEmpty());
        QCOMPARE(e.w->mshflexEntry->Col(), 3);
    }

    // The "inactive" refusal is titled "Message", while the other two use the program title, so
    // the title is part of each case.
    void refusedItemsLeaveTheRow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("not found") << "99999" << "Code Not Exists!" << ui::programTitle();
        QTest::newRow("inactive") << "20008" << "Record is inactive...please reenter..." << "Message";
        QTest::newRow("the same drug again") << "MED004" << "Can't Request the Same Medicine!" << ui::programTitle();
    }
    // Row 1 is completed first so that a refusal on row 2 can be shown to leave row 1 and the row
    // count alone while the cursor stays on column 1 for a new code.
    void refusedItemsLeaveTheRow()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Window e;
        e.drugRow(1, "MED004", "TID", "2");
        QCOMPARE(e.dataRows(), 2);
        e.at(2, 1);
        e.enter(code);
        QCOMPARE(e.f.ui.texts(), QStringList{message});
        QCOMPARE(e.f.ui.last().title, title);
        QCOMPARE(e.dataRows(), 2); // neither row removed
        QCOMPARE(e.row(2), QString("|||||||"));
        QCOMPARE(e.w->mshflexEntry->Col(), 1);
        QCOMPARE(e.cell(1, 1), QString("MED004"));
    }

    // After "00" the cursor moves to column 2 rather than skipping ahead, and no message is shown.
    void codeZeroZeroWritesNothingAndMovesOn()
    {
        Window e;
        e.enter("00");
        QCOMPARE(e.row(1), QString("|||||||"));
        QCOMPARE(e.w->mshflexEntry->Col(), 2); // no closed column on a "00" row
        QVERIFY(e.f.ui.texts().isEmpty());
    }

    // PRN sets quantity 1 and amount 45 but leaves the remarks empty; an unknown dosage then gives
    // a message and keeps the earlier PRN.
    void dosageSetsQuantityOnly()
    {
        Window e;
        e.enter("MED004");
        e.enter("PRN");
        QCOMPARE(e.row(1), QString("MED004|CLOPIDOGREL|PRN|1|45||0|45")); // no default remarks
        e.at(1, 3);
        e.enter("ZZZ");
        QCOMPARE(e.f.ui.last().text, QString("Dosage Code Does not Exist !"));
        QCOMPARE(e.cell(1, 3), QString("PRN"));
    }

    // MED004 is priced at 45, so the amount is quantity times 45: 3 gives 135, 1.5 gives 67.5, and
    // "2/3" is read as 2, giving 90. A zero is refused, and the 3 that TID put there stays at 135.
    void quantityStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("refused");
        QTest::newRow("whole") << "3" << "3" << "135" << false;
        QTest::newRow("decimal, as typed") << "1.5" << "1.5" << "67.5" << false;
        QTest::newRow("fraction: its leading number") << "2/3" << "2" << "90" << false;
        QTest::newRow("zero: the dosage's quantity stays, priced") << "0" << "3" << "135" << true;
    }
    // The cursor waits at column 4 after the dosage; an accepted quantity jumps past the amount in
    // column 5 to the remarks in column 6, while a refusal keeps column 4 and the editor text.
    void quantityStep()
    {
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        QFETCH(bool, refused);
        Window e;
        e.enter("MED004");
        e.enter("TID");
        QCOMPARE(e.w->mshflexEntry->Col(), 4);
        e.enter(typed);
        QCOMPARE(e.f.ui.texts(), refused ? QStringList{"Quantity should be greater than zero!"} : QStringList());
        QCOMPARE(e.cell(1, 4), quantity);
        QCOMPARE(e.cell(1, 5), amount);
        QCOMPARE(e.w->mshflexEntry->Col(), refused ? 4 : 6);
        if (refused)
            QCOMPARE(e.w->txtEntry->text(), typed); // the editor keeps what was typed
    }

    // End does not move the cursor from the remarks; Enter there stores the remarks and wraps to
    // column 1 of a new row 2, numbered "2".
    void enterCycleEndsAtTheRemarks()
    {
        Window e;
        e.drugRow(1, "MED004", "TID", "2");
        QCOMPARE(e.w->mshflexEntry->Col(), 6);
        QTest::keyClick(e.w->txtEntry, Qt::Key_End); // no editable column right of the remarks
        QCOMPARE(e.w->mshflexEntry->Col(), 6);
        e.enter("AFTER MEALS");
        QCOMPARE(e.cell(1, 6), QString("AFTER MEALS"));
        QCOMPARE(e.w->mshflexEntry->Row(), 2);
        QCOMPARE(e.w->mshflexEntry->Col(), 1);
        QCOMPARE(e.cell(2, 0), QString("2"));
    }

    // Index 2 of the option buttons is Delete. The Yes answer is scripted before the click because
    // the question is asked during it; the three rows (two complete and the empty one added after)
    // become two, MED001 moves up and the numbers close up.
    void deleteButtonAsksUnderItsTitle()
    {
        Window e;
        e.w->cmdMedOption_Click(2);
        QCOMPARE(e.f.ui.last().text, QString("Row cannot be deleted because there are no entries yet."));
        QCOMPARE(e.f.ui.last().title, QString("MESSAGE"));
        e.drugRow(1, "MED004", "TID", "2");
        e.drugRow(2, "MED001", "OD", "1");
        e.at(1, 1);
        e.f.ui.answer(ui::Answer::Yes);
        e.w->cmdMedOption_Click(2);
        QCOMPARE(e.f.ui.last().text, QString("Are you sure to delete the request?"));
        QCOMPARE(e.f.ui.last().title, QString("MESSAGE"));
        QCOMPARE(e.cell(1, 1), QString("MED001"));
        QCOMPARE(e.dataRows(), 2);
        QCOMPARE(e.cell(2, 0), QString("2"));
    }

    // F3 removes the current row without a question; the first row is emptied instead. The
    // numbers then run 1, 2, 3 with the rows added after.
    void f3RemovesTheRowAndTheNumbersRunOn()
    {
        Window e;
        e.drugRow(1, "MED004", "TID", "2");
        e.drugRow(2, "MED001", "OD", "1");
        e.drugRow(3, "MED002", "OD", "1");
        e.at(2, 1);
        QTest::keyClick(e.w->txtEntry, Qt::Key_F3);
        QVERIFY(e.f.ui.texts().isEmpty());
        // Four rows, three complete plus the trailing empty one, drop to three, and MED002 moves
        // up to row 2.
        QCOMPARE(e.dataRows(), 3);
        QCOMPARE(e.cell(2, 1), QString("MED002"));
        // Row 3 is now the trailing empty row; filling it adds a fourth row, and the numbers must
        // read 1 to 4 with no gap.
        e.drugRow(3, "MED007", "OD", "1");
        QStringList numbers;
        for (int r = 1; r <= e.dataRows(); ++r)
            numbers << e.cell(r, 0);
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4"}));
        e.at(1, 1);
        QTest::keyClick(e.w->txtEntry, Qt::Key_F3);
        // Columns 1 to 6 are cleared while the flag 0 and price 45 in columns 7 and 8 remain.
        QCOMPARE(e.row(1), QString("||||||0|45")); // the first row: up to the remarks emptied
        QCOMPARE(e.cell(1, 0), QString("1"));
    }

    // With the counter set to 1234 the save must use AS1234 and leave 1235. Row 3 holds a generic
    // with no dosage, so only rows 1 and 2 are sent.
    void saveSendsTheCompleteRowsUnderOneNumber()
    {
        Window e("Bygeneric = 1");
        e.f.db().execute("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 1234");
        e.drugRow(1, "20012", "TID", "2");
        e.drugRow(2, "1003", "OD", "1");
        e.at(3, 1);
        e.enter("1003"); // a generic without dosage: incomplete, passed over
        QCOMPARE(e.dataRows(), 3);
        // Loading another admission into the shared patient search lets the test show that the
        // doctor saved comes from the window's own admission, not from whatever the search holds
        // now.
        e.f.app->PatientSearch->ValidateAdmission("2026-001202"); // another patient's admission loaded since
        const QString doctor =
            e.f.db().scalar("SELECT AttendingDr1 FROM PATIENT_DATA..tbPatient WHERE IDNum = '2026-001201'").toString();
        QVERIFY(!doctor.isEmpty());
        QVERIFY(doctor != e.f.app->PatientSearch->Admission().AttendingDoctor1.Code);
        // Index 0 of the option buttons is Save; on success the window is accepted, which the
        // result check confirms.
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.f.ui.texts(), QStringList{"DATA Successfully Save!!"});
        QCOMPARE(e.f.ui.last().icon, ui::Icon::None);
        QCOMPARE(e.f.ui.last().title, ui::programTitle());
        QCOMPARE(e.w->txtAssessment->text(), QString("AS1234"));
        QCOMPARE(e.w->result(), int(QDialog::Accepted));
        QCOMPARE(counter(e.f), 1235);
        db::RowSet rs = e.f.db().query("SELECT HospNum, IDNum, PatientType, ItemID, Quantity, Dosage, TransDate, "
                                       "RevenueID, DoctorID, UserID, StationID, Stat, IsGeneric, RoomID "
                                       "FROM STATION..tbNurseTranscriptionNotes WHERE AssessNum = 'AS1234' "
                                       "ORDER BY TransNum");
        // Each saved note must carry the same patient, type, time, revenue, station, stat flag,
        // doctor, user and room; only item, dosage, quantity and generic flag are collected to
        // compare per row.
        QStringList sent;
        while (rs.next()) {
            sent << rs.text("ItemID") + ":" + rs.text("Dosage") + ":" + rs.text("Quantity") + ":" + rs.text("IsGeneric");
            QCOMPARE(rs.text("HospNum") + " " + rs.text("IDNum") + " " + rs.text("PatientType"),
                     QString("000101 2026-001201 I"));
            QVERIFY(rs.text("TransDate").startsWith("2026-12-14 10:00"));
            QCOMPARE(rs.text("RevenueID") + " " + rs.text("StationID") + " " + rs.text("Stat"), QString("PH KV Y"));
            QCOMPARE(rs.text("DoctorID"), doctor); // the window's own admission's attending doctor
            QCOMPARE(rs.text("UserID"), QString("ADMIN"));
            QCOMPARE(rs.text("RoomID"), QString("301-A"));
        }
        // The drug 20012 is stored with an empty generic flag and the generic 1003 with 1, ordered
        // by transcription number as entered.
        QCOMPARE(sent, (QStringList{"20012:TID:2:", "1003:OD:1:1"}));
    }

    // The quantity sent is the number the row was priced with, never the text typed.
    void quantitySentIsTheQuantityPriced()
    {
        // "2/3" is priced as 2 at 45, giving 90, and the note must store that same 2 and 90; the
        // query uses the number shown in the assessment box after the save, and a second row would
        // mean a duplicate.
        Window e;
        e.drugRow(1, "MED004", "TID", "2/3");
        QCOMPARE(e.cell(1, 4) + "|" + e.cell(1, 5), QString("2|90"));
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.f.ui.texts(), QStringList{"DATA Successfully Save!!"});
        db::RowSet rs = e.f.db().query("SELECT Quantity, Amount FROM STATION..tbNurseTranscriptionNotes "
                                       "WHERE ItemID = 'MED004' AND AssessNum = ?",
                                       {e.w->txtAssessment->text()});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Quantity") + "|" + rs.text("Amount"), QString("2|90"));
        QVERIFY(!rs.next());
    }

    // With only an incomplete row there is no message, no number is drawn, the two pending notes
    // already in the data are the only ones, and the window stays open with the blank assessment
    // box.
    void saveWithoutACompleteRowWritesNothing()
    {
        Window e;
        const int before = counter(e.f);
        e.enter("MED004"); // no dosage or quantity
        e.w->cmdMedOption_Click(0);
        QVERIFY(e.f.ui.texts().isEmpty());
        QCOMPARE(counter(e.f), before);
        QCOMPARE(e.f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseTranscriptionNotes "
                                 "WHERE IDNum = '2026-001201' AND Status = ''").toInt(),
                 2); // the demo's pending ones only
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.w->txtAssessment->text(), QString(" "));
    }

    // Two ways to make the save fail: the counter table has no row, or inserting into the notes
    // table is made to fail.
    void failedSaveRollsBackRowsAndNumber_data()
    {
        QTest::addColumn<bool>("counterRow");
        QTest::newRow("no counter row") << false;
        QTest::newRow("a note cannot be written") << true;
    }
    // The counter is read after the failure is set up, so the comparison shows the save left it as
    // it found it. One message that is not the success text, no notes beyond AS1001 to AS1003, an
    // open window and row 2 still filled show that the number and the notes were rolled back
    // together.
    void failedSaveRollsBackRowsAndNumber()
    {
        QFETCH(bool, counterRow);
        Window e;
        e.drugRow(1, "MED004", "TID", "2");
        e.drugRow(2, "MED001", "OD", "1");
        if (counterRow)
            injectWriteFailure(e.f.db(), "BEFORE INSERT", "STATION..tbNurseTranscriptionNotes", "disk full");
        else
            e.f.db().execute("DELETE FROM BILLING..tbAssessmentNum");
        const int before = counter(e.f);
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.f.ui.messages.size(), 1);
        QVERIFY(e.f.ui.last().text != "DATA Successfully Save!!");
        QCOMPARE(counter(e.f), before);
        QCOMPARE(e.f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseTranscriptionNotes WHERE AssessNum NOT IN "
                                 "('AS1001', 'AS1002', 'AS1003')").toInt(),
                 0);
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.w->txtAssessment->text(), QString(" "));
        QCOMPARE(e.row(2), QString("MED001|HEPARIN|OD|1|350||0|350"));
    }

    // No window is opened: the writer is called directly with one row and returns the number it
    // drew, AS1004 from this fixture's counter. Description and remarks both contain an apostrophe
    // and must be stored exactly as given.
    void apostrophesReachTheNoteUnchanged()
    {
        Fixture f;
        pharmacy::RequestRow row{"MED004", "CLOPIDOGREL (PLAVIX'S)", "OD", "1", "45", "PT'S OWN SUPPLY", "0", ""};
        QCOMPARE(pharmacy::WriteTranscriptionNotes(*f.app, {"2026-001201", "000101", "AQUINO, JOSE"}, "301-A", {row}),
                 QString("AS1004"));
        db::RowSet rs = f.db().query("SELECT Description, Remarks FROM STATION..tbNurseTranscriptionNotes "
                                     "WHERE AssessNum = 'AS1004'");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Description"), QString("CLOPIDOGREL (PLAVIX'S)"));
        QCOMPARE(rs.text("Remarks"), QString("PT'S OWN SUPPLY"));
    }

    // The status list runs as a dialog; the scripted handler reads its rows and then rejects it,
    // after which the entry grid must still hold MED004 and the entry window must stay open.
    void listButtonShowsTheStatusAndKeepsTheEntry()
    {
        Window e;
        e.enter("MED004");
        QStringList rows;
        e.f.ui.onDialog("frmTranscriptionStatus", [&](QDialog &d) {
            rows = listed(static_cast<pharmacy::frmTranscriptionStatus &>(d));
            d.reject();
        });
        e.w->cmdListTranscription->click();
        QCOMPARE(rows, (QStringList{"MED001 AS1001 OR-558301", "MED004 AS1001 OR-558301", "20012 AS1002 REVOKED",
                                    "MED002 AS1003 PENDING", "20010 AS1003 PENDING"}));
        QCOMPARE(e.cell(1, 1), QString("MED004"));
        QVERIFY(e.w->isVisible());
    }

    // row is the status-list row: 1 is a processed note, 3 the revoked 20012 note, 4 the pending
    // MED002 note. prepare is SQL run before the list opens.
    void statusRevoke_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("approver"); // empty: the approval is refused
        QTest::addColumn<QString>("status");   // of the row afterwards
        const QString sure = "Are you sure to revoke?";
        QTest::newRow("revoked") << 3 << "" << QStringList{"Can't Revoke this Transcription! It is already been REVOKED.."}
                                 << false << "" << "REVOKED";
        // The refusal matches only the upper-case "REVOKED", so a lower-case status is treated as
        // revocable and the question is asked.
        QTest::newRow("revoked, lower case, is asked")
            << 3 << "UPDATE STATION..tbNurseTranscriptionNotes SET Status = 'revoked' WHERE ItemID = '20012'"
            << QStringList{sure} << false << "" << "revoked";
        QTest::newRow("processed")
            << 1 << "" << QStringList{"Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY.."}
            << false << "" << "OR-558301";
        QTest::newRow("pending, No") << 4 << "" << QStringList{sure} << false << "" << "PENDING";
        QTest::newRow("pending, Yes, approval refused") << 4 << "" << QStringList{sure} << true << "" << "PENDING";
        QTest::newRow("pending, Yes, approved") << 4 << "" << QStringList{sure} << true << "NURSE1" << "REVOKED";
    }
    // The approval dialog is either rejected by script or approved as the given user, and the Yes
    // or No answer is scripted, all before the list is built and the revoke button is clicked.
    void statusRevoke()
    {
        QFETCH(int, row);
        QFETCH(QString, prepare);
        QFETCH(QStringList, messages);
        QFETCH(bool, yes);
        QFETCH(QString, approver);
        QFETCH(QString, status);
        Fixture f;
        if (!prepare.isEmpty())
            f.db().execute(prepare);
        if (approver.isEmpty())
            f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        else
            approveAs(f, approver, "nurse");
        f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        pharmacy::frmTranscriptionStatus s(*f.app, {"2026-001201", "000101", "AQUINO, JOSE"});
        QVERIFY(s.cmdOption[0]->isEnabled());
        s.MSHFlexAssess->setRow(row);
        s.cmdOption[0]->click();
        QCOMPARE(f.ui.texts(), messages);
        if (messages.first() != "Are you sure to revoke?")
            QCOMPARE(f.ui.last().title, QString("Message"));
        // The user-approval dialog may appear only after Yes; a refusal or a No never reaches it.
        QCOMPARE(f.ui.dialogsShown.contains("frmTransaction_UserValidation"), yes);
        QCOMPARE(s.MSHFlexAssess->TextMatrix(row, 7), status);
        // Both notes of the entry's code stay as they were but the one revoked.
        QCOMPARE(s.MSHFlexAssess->TextMatrix(5, 7), QString("PENDING"));
        // RevokeBy is written only by the approved revoke of row 4; every other case leaves it
        // empty for MED002.
        QCOMPARE(f.db().scalar("SELECT IFNULL(RevokeBy, '') FROM STATION..tbNurseTranscriptionNotes "
                               "WHERE ItemID = 'MED002'").toString(),
                 status == "REVOKED" && row == 4 ? QString("NURSE1") : QString());
    }

    // A note the pharmacy processes while the list is open is not revoked by a stale list.
    void revokeLeavesANoteProcessedMeanwhile()
    {
        Fixture f;
        approveAs(f, "NURSE1", "nurse");
        f.ui.answer(ui::Answer::Yes);
        pharmacy::frmTranscriptionStatus s(*f.app, {"2026-001201", "000101", "AQUINO, JOSE"});
        // The status changes in the database after the list has loaded, and Revoke is called
        // directly on row 4. The row then shows the new status, so the revoke goes by the stored
        // status, not the one the list showed.
        f.db().execute("UPDATE STATION..tbNurseTranscriptionNotes SET Status = 'OR-558399' WHERE ItemID = 'MED002'");
        s.MSHFlexAssess->setRow(4);
        s.Revoke();
        QCOMPARE(s.MSHFlexAssess->TextMatrix(4, 7), QString("OR-558399"));
    }

    // A patient with no notes gets a list with only the header row, and both the list and the
    // revoke button are disabled.
    void noNotesDisableTheListAndRevoke()
    {
        Fixture f;
        pharmacy::frmTranscriptionStatus s(*f.app, {"2026-001202", "000102", "OTHER"});
        QCOMPARE(s.MSHFlexAssess->Rows(), 1);
        QVERIFY(!s.MSHFlexAssess->isEnabled());
        QVERIFY(!s.cmdOption[0]->isEnabled());
        // Calling Revoke directly on the empty list must show no message and open no dialog.
        s.Revoke();
        QVERIFY(f.ui.texts().isEmpty());
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }
};

// Runs each private slot as a test, calling a slot's _data function first to supply its rows.
QTEST_MAIN(TranscriptionTest)
#include "tst_transcription.moc"
