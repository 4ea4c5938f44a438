// The chart's nurses' notes tab: the load with its shift proposal and note list, Save with its
// approval, showing a past note, and Edit and Update with the owner check.
#include "chart/ChartTestSupport.h"
#include "chart/notes/NursesNotesTab.h"
#include "db/Database.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;

namespace {

const QString kDizonHosp = QStringLiteral("000104");
const QString kDizon = QStringLiteral("2026-001204"); // three notes: ADMIN, SUP01, ADMIN
const QString kSupName = QStringLiteral("VILLANUEVA, ROSARIO LIM");

// Opens the chart for one patient and holds its nurses' notes tab. The chart window belongs to
// this object and is deleted when it goes out of scope.
struct NotesChart {
    // A QPointer becomes null if the chart is destroyed elsewhere, so the destructor deletes only
    // a chart that still exists.
    QPointer<chart::frmFinal> chart;
    chart::NursesNotesTab *tab = nullptr;
    // Defaults to the admission with three stored notes, so most tests need no arguments.
    NotesChart(Fixture &f, const QString &hospNum = kDizonHosp, const QString &idNum = kDizon)
    {
        chart = openChart(f, hospNum, idNum);
        // The tab is built inside the chart, so it is found by its type among the chart's children
        // rather than created here.
        tab = chart->findChild<chart::NursesNotesTab *>();
        // The chart hides the tab at load; selecting it runs the loader as a user's click would.
        chart->tabSSTab1->setTabVisible(4, true);
        chart->tabSSTab1->setCurrentIndex(4);
    }
    // Deletes the chart only while the QPointer still tracks it; a chart already gone is left
    // alone.
    ~NotesChart()
    {
        if (chart)
            delete chart.data();
    }
    // Clicks the date cell of grid row `row`, counted as the grid shows it. Header row 0 is not in
    // the model, so grid row N is model row N-1. For example, clickNote(2) clicks model row 1,
    // which is the SUP01 note. The notebook page is switched first so that the grid is the page on
    // screen when it is clicked.
    void clickNote(int row)
    {
        // Taken by reference because both the viewport and visualRect come from the same grid.
        ui::FlexGrid &g = *tab->mshflexPrevNotes;
        tab->SSNotebookNotes->setCurrentIndex(1);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, 1)).center());
    }
    // The three buttons share one control array: index 0 is Save, 1 is Edit and 2 is Update.
    QPushButton *save() const { return tab->cmdSaveNotes[0]; }
    QPushButton *edit() const { return tab->cmdSaveNotes[1]; }
    QPushButton *update() const { return tab->cmdSaveNotes[2]; }
    // True only when the past note's date, time, shift and text are all enabled and the text is
    // not read-only. It is false if any one of them stays locked, so it shows whether Edit
    // unlocked the whole note.
    bool pastNoteEditable() const
    {
        return tab->dtpNotes[2]->isEnabled() && tab->dtpNotes[3]->isEnabled() && tab->cboShift[1]->isEnabled() &&
               tab->txtPrevNotes->isEnabled() && !tab->txtPrevNotes->isReadOnly();
    }
};

// Counts the stored notes for one admission. The default admission starts at 3, so any save that
// succeeds raises this to 4.
int noteCount(Fixture &f, const QString &idNum = kDizon)
{
    return f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {idNum}).toInt();
}

// Reads one note back by its TransNum, bypassing the grid. It returns an empty list when no row
// matches. Otherwise it returns shift, date, text and user in that fixed order, which the update
// tests compare as a whole.
QStringList storedNote(Fixture &f, int transNum)
{
    db::RowSet rs = f.db().query("SELECT Dayshift, Transdate, Notes, UserID FROM STATION..tbNurseNotes "
                                 "WHERE TransNum = ?",
                                 {transNum});
    if (!rs.next())
        return {};
    return {rs.text("Dayshift"), rs.text("Transdate"), rs.text("Notes"), rs.text("UserID")};
}

} // namespace

class TestNursesNotes : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each change of proposed shift. The proposal turns to 6AM-2PM
    // at 06:00, to 2PM-10PM at 15:00 and to 10PM-6AM at 23:00, and it stays 10PM-6AM past
    // midnight.
    void theLoadProposesTheShiftOfTheServerTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shift");
        QTest::newRow("05:59") << QTime(5, 59, 59) << "10PM-6AM";
        QTest::newRow("06:00") << QTime(6, 0) << "6AM-2PM";
        QTest::newRow("14:59") << QTime(14, 59, 59) << "6AM-2PM";
        QTest::newRow("15:00") << QTime(15, 0) << "2PM-10PM";
        QTest::newRow("22:59") << QTime(22, 59, 59) << "2PM-10PM";
        QTest::newRow("23:00") << QTime(23, 0) << "10PM-6AM";
        QTest::newRow("00:00") << QTime(0, 0) << "10PM-6AM";
    }
    void theLoadProposesTheShiftOfTheServerTime()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shift);
        Fixture f;
        // The fixture's clock stands for the server time that the load reads. It is set before the
        // chart opens, so the load sees it.
        f.now = QDateTime(QDate(2026, 12, 14), time);
        NotesChart c(f);
        QCOMPARE(c.tab->cboShift[0]->currentText(), shift);
        // The entry's time picker takes the whole server time, seconds included, and not just the
        // shift.
        QCOMPARE(c.tab->dtpNotes[1]->time(), time);
        // The static ProposedShift is checked directly as well, so the rule is pinned apart from
        // the combo box it fills.
        QCOMPARE(chart::NursesNotesTab::ProposedShift(time), shift);
    }

    // The note list has a header row plus one row per note, in six columns. The last column holds
    // each note's TransNum at zero width.
    void theLoadListsTheAdmissionsNotes()
    {
        Fixture f;
        NotesChart c(f);
        const ui::FlexGrid &g = *c.tab->mshflexPrevNotes;
        // Four rows: the header plus the admission's three notes.
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.Cols(), 6);
        QVERIFY(g.isEnabled());
        const QStringList headers = {"", "Date / Time", "Day Shift", "Entered By", "User ID", ""};
        // The first column is 1 wide and the last is 0 wide, so the TransNum key is kept in the
        // grid but not visibly shown.
        const int widths[] = {1, 2250, 1000, 2500, 1000, 0};
        for (int col = 0; col < 6; ++col) {
            QCOMPARE(g.TextMatrix(0, col), headers[col]);
            QCOMPARE(g.ColWidth(col), widths[col]);
        }
        // Dates show as MM/dd/yyyy hh:mm:ss AP. The notes are listed oldest first, so 12/12 07:15
        // AM comes before the row 3 note on 12/13.
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("12/12/2026 07:15:00 AM"));
        QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("6AM-2PM"));
        QCOMPARE(g.TextMatrix(1, 3), QStringLiteral("SANTOS, MARIA REYES"));
        QCOMPARE(g.TextMatrix(1, 4), QStringLiteral("ADMIN"));
        // The Entered By column shows the full name from the user's record, while the User ID
        // column shows the code.
        QCOMPARE(g.TextMatrix(2, 3), kSupName);
        QCOMPARE(g.TextMatrix(2, 4), QStringLiteral("SUP01"));
        QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("12/13/2026 02:10:00 AM"));
        // The hidden TransNum must be filled, because the Edit and Update tests read it from here
        // to find the stored row.
        QVERIFY(!g.TextMatrix(3, 5).isEmpty());

        // The entry is dated within the stay: from the admission's day to the server's.
        QCOMPARE(c.tab->dtpNotes[0]->date(), QDate(2026, 12, 14));
        // The entry date is bounded by the admission day, 12/11, and the server day, 12/14.
        QCOMPARE(c.tab->dtpNotes[0]->minimumDate(), QDate(2026, 12, 11));
        QCOMPARE(c.tab->dtpNotes[0]->maximumDate(), QDate(2026, 12, 14));
        // The test expects out-of-range dates to be clamped to the nearest bound rather than
        // refused: 12/10 becomes 12/11 and 12/15 becomes 12/14.
        c.tab->dtpNotes[0]->setDate(QDate(2026, 12, 10));
        QCOMPARE(c.tab->dtpNotes[0]->date(), QDate(2026, 12, 11));
        c.tab->dtpNotes[0]->setDate(QDate(2026, 12, 15));
        QCOMPARE(c.tab->dtpNotes[0]->date(), QDate(2026, 12, 14));
        // Before any note is clicked, Edit and Update stay off and the past-note fields stay
        // locked.
        QVERIFY(!c.edit()->isEnabled());
        QVERIFY(!c.update()->isEnabled());
        QVERIFY(!c.pastNoteEditable());
    }

    void anAdmissionWithoutNotesLeavesTheListDisabledAndEmpty()
    {
        Fixture f;
        // This admission has no stored notes.
        NotesChart c(f, "000101", "2026-001201");
        const ui::FlexGrid &g = *c.tab->mshflexPrevNotes;
        QVERIFY(!g.isEnabled());
        // Two rows: the header and one blank row, with nothing in the date cell.
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(1, 1), QString());
        // Clicking the blank row shows no author and leaves Edit disabled.
        c.clickNote(1);
        QCOMPARE(c.tab->lblInfo13->text(), QString());
        QVERIFY(!c.edit()->isEnabled());
    }

    // The kind of visit decides Save: an admission allows it and an out-patient visit number does
    // not.
    void typingEnablesSaveForAnAdmissionOnly_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("admission") << "000104" << "2026-001204" << true;
        QTest::newRow("out-patient visit") << "000107" << "2871B" << false;
    }
    void typingEnablesSaveForAnAdmissionOnly()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, enabled);
        Fixture f;
        NotesChart c(f, hospNum, idNum);
        QCOMPARE(c.save()->isEnabled(), enabled);
        // Save is forced off before typing. This shows that typing itself turns Save back on for
        // an admission, and that typing leaves it off for a visit.
        c.save()->setEnabled(false);
        QTest::keyClicks(c.tab->txtNotesEntry, "Ambulating");
        QCOMPARE(c.save()->isEnabled(), enabled);
    }

    // Spaces, tabs and CR/LF line breaks all count as an empty entry.
    void savingAnEmptyEntryWritesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("blanks, tabs and line breaks") << " \t\n  \r\n ";
    }
    void savingAnEmptyEntryWritesNothing()
    {
        QFETCH(QString, typed);
        Fixture f;
        NotesChart c(f);
        // Approval is prepared, yet no dialog is expected, so the empty check must run before any
        // approval is asked for.
        approveAs(f, "ADMIN", "corvane");
        c.tab->txtNotesEntry->setPlainText(typed);
        f.ui.clear();
        QTest::mouseClick(c.save(), Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"No Data to Save?"});
        QCOMPARE(f.ui.last().title, ui::programTitle());
        QCOMPARE(f.ui.last().buttons, ui::Buttons::OK);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        // After the refusal Save is left disabled, and the note count stays at 3.
        QVERIFY(!c.save()->isEnabled());
        QCOMPARE(noteCount(f), 3);
    }

    void saveStoresTheNoteUnderTheApprovingUser()
    {
        Fixture f;
        // At 16:20 the load proposes 2PM-10PM. The note is then given a different date, time and
        // shift, to show that the stored row takes the picked values and not the clock.
        f.now = QDateTime(QDate(2026, 12, 14), QTime(16, 20, 5));
        NotesChart c(f);
        // SUP01 approves the save, so the stored UserID is the approving user.
        approveAs(f, "SUP01", "super");
        c.tab->dtpNotes[0]->setDate(QDate(2026, 12, 13));
        c.tab->dtpNotes[1]->setTime(QTime(21, 5, 0));
        c.tab->cboShift[0]->setCurrentText("2PM-10PM");
        // The apostrophe is stored as a backquote, as the check on the Notes column shows.
        c.tab->txtNotesEntry->setPlainText("Patient's groin site dry");
        f.ui.clear();
        QTest::mouseClick(c.save(), Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(noteCount(f), 4);
        // The newest row by TransNum is the note just saved.
        db::RowSet rs = f.db().query("SELECT * FROM STATION..tbNurseNotes ORDER BY TransNum DESC LIMIT 1");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("IDNum"), kDizon);
        QCOMPARE(rs.text("Transdate"), QStringLiteral("2026-12-13 21:05:00"));
        QCOMPARE(rs.text("Dayshift"), QStringLiteral("2PM-10PM"));
        QCOMPARE(rs.text("Notes"), QStringLiteral("Patient`s groin site dry"));
        QCOMPARE(rs.text("UserID"), QStringLiteral("SUP01"));
        QCOMPARE(rs.text("DepartmentCode"), QStringLiteral("KV"));
        // The entry is emptied and the list read again; the shift is proposed anew.
        QCOMPARE(c.tab->txtNotesEntry->toPlainText(), QString());
        QVERIFY(c.save()->isEnabled());
        // After the save the entry date goes back to the server day, 12/14, and Save stays
        // enabled.
        QCOMPARE(c.tab->dtpNotes[0]->date(), QDate(2026, 12, 14));
        QCOMPARE(c.tab->mshflexPrevNotes->Rows(), 5);
        // The new 12/13 21:05 note sorts after the 12/13 02:10 AM note into row 4, shown as
        // 09:05:00 PM with the approver's full name.
        QCOMPARE(c.tab->mshflexPrevNotes->TextMatrix(4, 1), QStringLiteral("12/13/2026 09:05:00 PM"));
        QCOMPARE(c.tab->mshflexPrevNotes->TextMatrix(4, 3), kSupName);
    }

    // Refusing the approval dialog leads to a Yes/No question. No stops the save; Yes shows the
    // approval dialog again.
    void refusedApprovalAsksWhetherToGoOn_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("no: nothing is saved") << false;
        QTest::newRow("yes: the dialog again") << true;
    }
    void refusedApprovalAsksWhetherToGoOn()
    {
        QFETCH(bool, goOn);
        Fixture f;
        NotesChart c(f);
        int shown = 0;
        // The handler refuses the first approval dialog and signs in at the second. `shown` counts
        // how many dialogs were opened.
        f.ui.onDialog("frmTransaction_UserValidation", [&shown](QDialog &d) {
            if (++shown == 1)
                d.reject();
            else
                signIn(d, "ADMIN", "corvane");
        });
        // A canned answer for the Yes/No question that follows the refusal.
        f.ui.answer(goOn ? ui::Answer::Yes : ui::Answer::No);
        c.tab->txtNotesEntry->setPlainText("Resting comfortably");
        f.ui.clear();
        QTest::mouseClick(c.save(), Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Unable to continue this transaction! \n"
                                           "Are you sure you want to save this Nurses Notes?"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        // Yes gives two dialogs, a fourth note and a cleared entry. No gives one dialog, no new
        // row and the typed text kept.
        QCOMPARE(shown, goOn ? 2 : 1);
        QCOMPARE(noteCount(f), goOn ? 4 : 3);
        QCOMPARE(c.tab->txtNotesEntry->toPlainText(), goOn ? QString() : QStringLiteral("Resting comfortably"));
        // Save stays enabled in both branches.
        QCOMPARE(c.save()->isEnabled(), true);
    }

    void aFailedSaveRollsBackAndKeepsTheText()
    {
        Fixture f;
        NotesChart c(f);
        approveAs(f, "ADMIN", "corvane");
        // A note procedure that writes its row and then fails.
        bool fail = true;
        // Stands in for the save procedure. It uses arguments 0, 2 and 4 as the admission, the
        // text and the user, inserts its row, and then throws while `fail` is set.
        f.db().registerProcedure("STATION..Nurse_SaveNursingNotes", [&fail](db::Database &d, const db::Params &a) {
            d.execute("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Notes, UserID) VALUES (?, ?, ?, ?)",
                      {a.value(0), "2026-12-14 10:00:00", a.value(2), a.value(4)});
            if (fail)
                throw db::DbError("disk I/O error");
            return db::RowSet();
        });
        c.tab->txtNotesEntry->setPlainText("Vomited once");
        f.ui.clear();
        QTest::mouseClick(c.save(), Qt::LeftButton);
        // The error message is the failure text built from the database's own error.
        QCOMPARE(f.ui.texts(), QStringList{ui::Ui::failureText("disk I/O error")});
        // The count stays at 3: the row the procedure inserted before throwing is undone with the
        // failed save.
        QCOMPARE(noteCount(f), 3);
        // The typed text is kept so that it can be saved again, and Save stays enabled.
        QCOMPARE(c.tab->txtNotesEntry->toPlainText(), QStringLiteral("Vomited once"));
        QVERIFY(c.save()->isEnabled());

        // No transaction stays open: the next save is seen by another connection.
        fail = false;
        // The same procedure now succeeds. The count of 4 seen from a second connection shows that
        // the first connection committed and holds no open transaction.
        QTest::mouseClick(c.save(), Qt::LeftButton);
        auto other = db::Database::open(f.dbPath(), false);
        QCOMPARE(other->scalar("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {kDizon}).toInt(), 4);
    }

    void clickingANoteShowsIt()
    {
        Fixture f;
        NotesChart c(f);
        c.clickNote(2);
        // The author label gets the full name followed by one trailing space.
        QCOMPARE(c.tab->lblInfo13->text(), kSupName + QLatin1Char(' '));
        QCOMPARE(c.tab->dtpNotes[2]->date(), QDate(2026, 12, 12));
        QCOMPARE(c.tab->dtpNotes[3]->time(), QTime(16, 40, 0));
        // The time picker shows the note's time in 12-hour form with seconds.
        QCOMPARE(c.tab->dtpNotes[3]->text(), QStringLiteral("04:40:00 PM"));
        QCOMPARE(c.tab->cboShift[1]->currentText(), QStringLiteral("2PM-10PM"));
        QCOMPARE(c.tab->txtPrevNotes->toPlainText(),
                 QStringLiteral("Referred to Dr. on duty for BP 150/90; given captopril 25 mg SL."));
        // Clicking a note enables Edit, but its fields stay locked and Update stays off until Edit
        // is pressed.
        QVERIFY(c.edit()->isEnabled());
        QVERIFY(!c.update()->isEnabled());
        QVERIFY(!c.pastNoteEditable());
    }

    void editingAnotherUsersNoteIsRefused()
    {
        Fixture f;
        NotesChart c(f);
        // ADMIN approves, while the clicked row 2 note belongs to SUP01.
        approveAs(f, "ADMIN", "corvane");
        c.clickNote(2);
        f.ui.clear();
        QTest::mouseClick(c.edit(), Qt::LeftButton);
        // The refusal names the note's author by full name and uses a Critical icon. Afterwards
        // both Edit and Update are off and the fields stay locked.
        QCOMPARE(f.ui.texts(), QStringList{"You are not allowed to edit this notes entered by: " + kSupName});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        QVERIFY(!c.edit()->isEnabled());
        QVERIFY(!c.update()->isEnabled());
        QVERIFY(!c.pastNoteEditable());
    }

    void updateStoresTheEditedNote()
    {
        Fixture f;
        NotesChart c(f);
        approveAs(f, "ADMIN", "corvane");
        c.clickNote(1);
        // The TransNum comes from the hidden column of the clicked row and is used to read the
        // same row back after Update.
        const int transNum = c.tab->mshflexPrevNotes->TextMatrix(1, 5).toInt();
        QTest::mouseClick(c.edit(), Qt::LeftButton);
        // After Edit, Edit stays enabled, Update turns on and all four past-note fields become
        // editable.
        QVERIFY(c.edit()->isEnabled());
        QVERIFY(c.update()->isEnabled());
        QVERIFY(c.pastNoteEditable());

        c.tab->dtpNotes[2]->setDate(QDate(2026, 12, 13));
        c.tab->dtpNotes[3]->setTime(QTime(22, 30, 0));
        c.tab->cboShift[1]->setCurrentText("10PM-6AM");
        c.tab->txtPrevNotes->setPlainText("Received patient's transfer from ER");
        // Another window's approval since the Edit does not change whose note may be updated.
        f.app->ValidatedUserID = "SUP01";
        f.ui.clear();
        QTest::mouseClick(c.update(), Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"Nurses notes successfully updated!"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        // The owner stays ADMIN despite the later approval, and the apostrophe is again stored as
        // a backquote.
        QCOMPARE(storedNote(f, transNum), (QStringList{"10PM-6AM", "2026-12-13 22:30:00",
                                                       "Received patient`s transfer from ER", "ADMIN"}));
        QVERIFY(!c.edit()->isEnabled());
        QVERIFY(!c.update()->isEnabled());
        QVERIFY(!c.pastNoteEditable());
        // The list is read again.
        QCOMPARE(c.tab->mshflexPrevNotes->TextMatrix(3, 2), QStringLiteral("10PM-6AM"));
        QCOMPARE(c.tab->mshflexPrevNotes->TextMatrix(3, 1), QStringLiteral("12/13/2026 10:30:00 PM"));
    }

    // Update writes to the note captured when Edit was pressed, not to whichever row the grid
    // points at when Update is clicked.
    void updateChangesTheNoteTheEditOpened()
    {
        Fixture f;
        NotesChart c(f);
        approveAs(f, "ADMIN", "corvane");
        c.clickNote(1);
        const int edited = c.tab->mshflexPrevNotes->TextMatrix(1, 5).toInt();
        const int other = c.tab->mshflexPrevNotes->TextMatrix(3, 5).toInt();
        // A snapshot of another note, taken to prove that Update leaves it unchanged.
        const QStringList before = storedNote(f, other);
        QTest::mouseClick(c.edit(), Qt::LeftButton);
        c.tab->txtPrevNotes->setPlainText("Corrected entry");
        // The keys move the list's row without showing that note.
        c.tab->mshflexPrevNotes->setRow(3);
        QTest::mouseClick(c.update(), Qt::LeftButton);
        QCOMPARE(storedNote(f, edited).value(2), QStringLiteral("Corrected entry"));
        QCOMPARE(storedNote(f, other), before);
    }

    // Ownership is checked again at Update against the stored row, not only when Edit was pressed.
    void updateRefusedWhenTheNoteIsNoLongerTheUsers()
    {
        Fixture f;
        NotesChart c(f);
        approveAs(f, "ADMIN", "corvane");
        c.clickNote(1);
        const int transNum = c.tab->mshflexPrevNotes->TextMatrix(1, 5).toInt();
        QTest::mouseClick(c.edit(), Qt::LeftButton);
        // The stored owner is changed between Edit and Update.
        f.db().execute("UPDATE STATION..tbNurseNotes SET UserID = 'SUP01' WHERE TransNum = ?", {transNum});
        c.tab->txtPrevNotes->setPlainText("Changed");
        f.ui.clear();
        QTest::mouseClick(c.update(), Qt::LeftButton);
        // The refusal names the author shown when the note was clicked, even though the check went
        // by the stored owner, which is now SUP01.
        QCOMPARE(f.ui.texts(), QStringList{"You are not allowed to edit this notes entered by: SANTOS, MARIA REYES"});
        QVERIFY(!c.edit()->isEnabled());
        // After this refusal Edit is off but Update stays enabled, and the stored text is
        // unchanged.
        QVERIFY(c.update()->isEnabled());
        QCOMPARE(storedNote(f, transNum).value(2),
                 QStringLiteral("Received patient awake, on O2 at 2 lpm. No chest pain."));
    }
};

// Creates the application and runs every private slot of the test class in order.
QTEST_MAIN(TestNursesNotes)
#include "tst_nurses_notes.moc"
