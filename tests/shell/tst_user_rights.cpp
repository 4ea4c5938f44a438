// User rights: the check every guarded action makes, the access-code gate and the editor.
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/Passwords.h"
#include "shell/UserRights.h"
#include "shell/frmAccessCode.h"
#include "shell/frmUserRights.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;

namespace {

// Looks up a child of any type by object name, searching the whole widget tree, and stops the run
// with qFatal when it is missing, so a renamed control fails loudly rather than as a null pointer
// later.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// QTest key clicks go to the focused widget, so each test waits here until the window is really
// active before it types.
void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Walks lstRights in list order and turns each checked entry's text into its code through
// EntryCode, so the result follows list order (for NURSE1 as stored, {"1", "2"}).
QStringList tickedCodes(QWidget &editor)
{
    auto *list = child<QListWidget>(editor, "lstRights");
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            codes << shell::frmUserRights::EntryCode(list->item(i)->text());
    return codes;
}

// Sets the check state of the entry whose code equals the given one; a code with no entry leaves
// the list unchanged.
void tick(QWidget &editor, const QString &code, bool ticked)
{
    auto *list = child<QListWidget>(editor, "lstRights");
    for (int i = 0; i < list->count(); ++i)
        if (shell::frmUserRights::EntryCode(list->item(i)->text()) == code)
            list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Searches with the typed text (Enter in the employee box) and picks the grid's row (Enter).
void searchAndPick(QWidget &editor, const QString &typed, int row = 0)
{
    // Cleared first so text left from an earlier search does not prefix the new one.
    auto *box = child<QLineEdit>(editor, "txtEmployeeID");
    box->clear();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    auto *grid = child<QTableWidget>(editor, "grdUsers");
    QVERIFY(grid->rowCount() > row);
    // Column 1 is the Employee Code column, as searchListsTheDepartmentsUsers checks on the
    // header.
    grid->setCurrentCell(row, 1);
    QTest::keyClick(grid, Qt::Key_Return);
}

QString storedRights(Fixture &f, const QString &employee)
{
    // Reads the raw stored text, so tests can pin the exact bar-separated format rather than only
    // what HasUserRight answers.
    return f.db()
        .scalar(QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employee})
        .toString();
}

} // namespace

// Each test builds its own Fixture, and each *_data slot feeds its test once per row, so one row's
// database changes are not read by another row.
class TestUserRights : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the parsing rule: only pieces that follow a bar count, each piece is trimmed
    // and compared whole as text. For "|21|13" asked "1", the pieces are "21" and "13" and neither
    // equals "1". For "2|3" asked "2", the "2" before the first bar is ignored. "|02" is not "2",
    // because no number is parsed.
    void rightsText_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("has");
        QTest::newRow("bar then 2 grants 2") << "|2" << "2" << true;
        QTest::newRow("2 without a bar is no right") << "2" << "2" << false;
        QTest::newRow("text before the first bar never counts") << "2|3" << "2" << false;
        QTest::newRow("1 does not match 13") << "|13" << "1" << false;
        QTest::newRow("1 does not match 21") << "|21|13" << "1" << false;
        QTest::newRow("among several") << "|1|2|3|22" << "22" << true;
        QTest::newRow("stored code with blanks matches") << "|1| 3 |5" << "3" << true;
        QTest::newRow("asked code trimmed") << "|4" << " 4 " << true;
        QTest::newRow("leading zero does not match") << "|02" << "2" << false;
        QTest::newRow("one character is no rights") << "|" << "" << false;
        QTest::newRow("empty text") << "" << "1" << false;
    }
    // A pure text check with no database, unlike hasUserRight below.
    void rightsText()
    {
        QFETCH(QString, rights);
        QFETCH(QString, code);
        QFETCH(bool, has);
        QCOMPARE(shell::RightsTextHas(rights, code), has);
    }

    // A blank or all-space ID falls back to the signed-in user. Other IDs are trimmed before
    // lookup, and an employee without a rights row has no rights.
    void hasUserRight_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<bool>("has");
        QTest::newRow("blank ID: the logged-in user") << "22" << "  " << true;
        QTest::newRow("approver without 22") << "22" << "NURSE1" << false;
        QTest::newRow("approver with 22") << "22" << "SUP01" << true;
        QTest::newRow("ID trimmed") << "2" << " NURSE1 " << true;
        QTest::newRow("employee without a row") << "1" << "NOBODY" << false;
    }
    void hasUserRight()
    {
        QFETCH(QString, code);
        QFETCH(QString, employee);
        QFETCH(bool, has);
        Fixture f;
        QCOMPARE(shell::HasUserRight(*f.app, code, employee), has);
    }

    // The call without an employee checks the signed-in user, whose row this test sets to NULL; a
    // NULL rights value must read as no right rather than fail.
    void hasUserRightWithNullRights()
    {
        Fixture f;
        f.db().execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = NULL WHERE EmployeeID = 'ADMIN'"));
        QVERIFY(!shell::HasUserRight(*f.app, QStringLiteral("1")));
    }

    // An empty storedCode is passed as an empty hash, and the rows show that this falls back to
    // the default code. Typed text is trimmed and compared without regard to case. Once a hash is
    // stored, only its code opens, and the default no longer does.
    void accessCodeIsComparedThroughItsHash_data()
    {
        QTest::addColumn<QString>("storedCode"); // "" = the default code
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("default code") << "" << "KVRIGHT" << true;
        QTest::newRow("any letter case, blanks around") << "" << "  kvRight " << true;
        QTest::newRow("wrong code") << "" << "KVRIGHX" << false;
        QTest::newRow("nothing typed") << "" << "" << false;
        QTest::newRow("code of the settings") << "HEARTKV" << "heartkv" << true;
        QTest::newRow("default no longer opens") << "HEARTKV" << "KVRIGHT" << false;
    }
    void accessCodeIsComparedThroughItsHash()
    {
        QFETCH(QString, storedCode);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        const QString hash = storedCode.isEmpty() ? QString() : db::hashRightsAccessCode(storedCode);
        // The hash must not carry the plain code inside it.
        QVERIFY(!hash.contains(storedCode) || storedCode.isEmpty());
        QCOMPARE(db::verifyRightsAccessCode(hash, typed), opens);
    }

    // The handler closes the editor as soon as it is shown, so opening it does not hold up the
    // test and the shown dialog can still be counted.
    void gateOpensTheEditorOnlyForTheCode()
    {
        Fixture f;
        f.ui.onDialog(QStringLiteral("frmUserRights"),
                      [](QDialog &d) { child<QPushButton>(d, "cmdClose")->click(); });
        shell::frmAccessCode gate(*f.app);
        showActive(gate);
        auto *box = child<QLineEdit>(gate, "txtAccessCode");
        // The box drops the apostrophe as it is typed, so "KVRIG'HX" ends up as "KVRIGHX".
        QTest::keyClicks(box, QStringLiteral("KVRIG'HX"));
        QCOMPARE(box->text(), QStringLiteral("KVRIGHX"));
        QTest::keyClick(box, Qt::Key_Return);
        // A wrong code keeps the gate open with the text kept, shows no message and opens no
        // editor.
        QVERIFY(gate.isVisible());
        QCOMPARE(box->text(), QStringLiteral("KVRIGHX"));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(f.ui.dialogsShown.isEmpty());

        box->clear();
        // The right code in lower case with a leading blank still opens the editor once and hides
        // the gate.
        QTest::keyClicks(box, QStringLiteral(" kvright"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(f.ui.dialogsShown, QStringList{QStringLiteral("frmUserRights")});
        QVERIFY(!gate.isVisible());
    }

    void gateClosesWithEsc()
    {
        Fixture f;
        shell::frmAccessCode gate(*f.app);
        showActive(gate);
        // Esc closes the gate without opening the editor.
        QTest::keyClick(child<QLineEdit>(gate, "txtAccessCode"), Qt::Key_Escape);
        QVERIFY(!gate.isVisible());
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    void editorOpensWithNothingPicked()
    {
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        auto *list = child<QListWidget>(editor, "lstRights");
        // The list holds 22 entries, with "Request Exams" first and code 22 last; until someone is
        // picked, nothing is ticked, the rights frame and Save are disabled and the user grid is
        // hidden.
        QCOMPARE(list->count(), 22);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Request Exams")));
        QCOMPARE(shell::frmUserRights::EntryCode(list->item(21)->text()), QStringLiteral("22"));
        QVERIFY(tickedCodes(editor).isEmpty());
        QVERIFY(!child<QGroupBox>(editor, "fraRights")->isEnabled());
        QVERIFY(!child<QPushButton>(editor, "cmdSave")->isEnabled());
        QVERIFY(!child<QGroupBox>(editor, "fmeUsers")->isVisible());
        // No Esc in the editor.
        QTest::keyClick(child<QLineEdit>(editor, "txtEmployeeID"), Qt::Key_Escape);
        QVERIFY(editor.isVisible());
    }

    void searchListsTheDepartmentsUsers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        // An empty search lists the whole department in this order. The typed text matches either
        // the code, in any letter case, or the name. An apostrophe is dropped, and an employee of
        // another department is not found.
        QTest::newRow("everyone of the department") << "" << QStringList{"NURSE1", "ADMIN", "SUP01"};
        QTest::newRow("by code") << "nur" << QStringList{"NURSE1"};
        QTest::newRow("by name") << "VILLA" << QStringList{"SUP01"};
        QTest::newRow("other department's employee not found") << "LAB01" << QStringList{};
        QTest::newRow("apostrophe discarded") << "SUP'01" << QStringList{"SUP01"};
    }
    void searchListsTheDepartmentsUsers()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        auto *box = child<QLineEdit>(editor, "txtEmployeeID");
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        auto *frame = child<QGroupBox>(editor, "fmeUsers");
        auto *grid = child<QTableWidget>(editor, "grdUsers");
        QVERIFY(frame->isVisible());
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Employee Code"));
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Employee Name"));
        QStringList found;
        for (int r = 0; r < grid->rowCount(); ++r)
            found << grid->item(r, 1)->text();
        QCOMPARE(found, codes);
        // An empty result leaves the grid and its frame disabled; otherwise focus moves to the
        // grid, so Enter there picks the row.
        QCOMPARE(grid->isEnabled(), !codes.isEmpty());
        QCOMPARE(frame->isEnabled(), !codes.isEmpty());
        if (!codes.isEmpty())
            QCOMPARE(QApplication::focusWidget(), grid);
    }

    // A pick fills the name, ticks the stored codes ("|1|2" gives 1 and 2), hides the grid and
    // enables Save.
    void pickLoadsTheStoredRightsAndSaveWritesThem()
    {
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("NURSE1"));
        QCOMPARE(child<QLineEdit>(editor, "txtEmployee")->text(), QStringLiteral("DELA CRUZ, JUAN PEREZ"));
        QCOMPARE(tickedCodes(editor), (QStringList{"1", "2"}));
        QVERIFY(!child<QGroupBox>(editor, "fmeUsers")->isVisible());
        QVERIFY(child<QPushButton>(editor, "cmdSave")->isEnabled());

        // 22 is ticked before 9, yet the saved text is "|1|9|22", so the order comes from the list
        // and not from the order of ticking.
        tick(editor, QStringLiteral("2"), false);
        tick(editor, QStringLiteral("22"), true);
        tick(editor, QStringLiteral("9"), true);
        child<QPushButton>(editor, "cmdSave")->click();
        // Saving shows one "User Rights Updated" message titled "Message", closes the editor and
        // writes the signed-in user as UpdatedBy.
        QCOMPARE(f.ui.texts(), QStringList{QStringLiteral("User Rights Updated")});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QVERIFY(!editor.isVisible());
        // In list order, each code after a bar, no bar at the end.
        QCOMPARE(storedRights(f, QStringLiteral("NURSE1")), QStringLiteral("|1|9|22"));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT UpdatedBy FROM STATION..tbNurseUserRights WHERE EmployeeID = 'NURSE1'"))
                     .toString(),
                 QStringLiteral("ADMIN"));
        QVERIFY(shell::HasUserRight(*f.app, QStringLiteral("22"), QStringLiteral("NURSE1")));
        QVERIFY(!shell::HasUserRight(*f.app, QStringLiteral("2"), QStringLiteral("NURSE1")));
    }

    // ADMIN holds all 22 rights. Picking SUP01 afterwards must show exactly SUP01's five, so a
    // pick replaces the ticks and does not add to them.
    void secondPickShowsOnlyTheSecondUsersRights()
    {
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("ADMIN"));
        QCOMPARE(tickedCodes(editor).size(), 22);
        searchAndPick(editor, QStringLiteral("SUP01"));
        QCOMPARE(tickedCodes(editor), (QStringList{"1", "2", "3", "9", "22"}));
        QCOMPARE(editor.pickedEmployee(), QStringLiteral("SUP01"));
    }

    void editingTheEmployeeBoxUnpicks()
    {
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("NURSE1"));
        auto *box = child<QLineEdit>(editor, "txtEmployeeID");
        // Moves the cursor to the end; Backspace then removes the trailing "1" and X is added,
        // giving "NURSEX".
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("X"));
        QCOMPARE(box->text(), QStringLiteral("NURSEX"));
        // Any edit after a pick drops it: ticks, name and picked ID are cleared and Save is
        // disabled.
        QVERIFY(!child<QPushButton>(editor, "cmdSave")->isEnabled());
        QVERIFY(tickedCodes(editor).isEmpty());
        QCOMPARE(child<QLineEdit>(editor, "txtEmployee")->text(), QString());
        QCOMPARE(editor.pickedEmployee(), QString());
        // A disabled button ignores click(), so no message appears and the stored "|1|2" stays.
        child<QPushButton>(editor, "cmdSave")->click();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(storedRights(f, QStringLiteral("NURSE1")), QStringLiteral("|1|2"));
    }

    void selectAllAndNone_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("stored");
        // Select-all writes every code in list order; clearing every tick writes empty text rather
        // than a lone bar.
        QTest::newRow("select all") << true << "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22";
        QTest::newRow("none: empty text, no rights") << false << "";
    }
    void selectAllAndNone()
    {
        QFETCH(bool, all);
        QFETCH(QString, stored);
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("NURSE1"));
        auto *selectAll = child<QCheckBox>(editor, "chkSelectAll");
        // Ticked and then unticked, so the "none" row shows that unticking clears every entry,
        // including NURSE1's stored 1 and 2.
        selectAll->setChecked(true);
        if (!all)
            selectAll->setChecked(false);
        child<QPushButton>(editor, "cmdSave")->click();
        QCOMPARE(storedRights(f, QStringLiteral("NURSE1")), stored);
        QCOMPARE(shell::HasUserRight(*f.app, QStringLiteral("1"), QStringLiteral("NURSE1")), all);
    }

    void closeSavesNothing()
    {
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("NURSE1"));
        tick(editor, QStringLiteral("22"), true);
        // Close discards the tick of 22; the row keeps "|1|2".
        child<QPushButton>(editor, "cmdClose")->click();
        QVERIFY(!editor.isVisible());
        QCOMPARE(storedRights(f, QStringLiteral("NURSE1")), QStringLiteral("|1|2"));
    }

    // Only a signed-in user with the settings right gets past the gate; the code is checked first.
    void gateNeedsTheSettingsRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with right 20") << "ADMIN" << true;
        QTest::newRow("without right 20") << "NURSE1" << false;
    }
    void gateNeedsTheSettingsRight()
    {
        QFETCH(QString, user);
        QFETCH(bool, opens);
        Fixture f;
        // Signs in as the row's user before the gate is built, so the gate checks that user's
        // right 20.
        f.app->CurrentUser->SignInAs(user);
        f.ui.onDialog(QStringLiteral("frmUserRights"),
                      [](QDialog &d) { child<QPushButton>(d, "cmdClose")->click(); });
        shell::frmAccessCode gate(*f.app);
        showActive(gate);
        QTest::keyClicks(child<QLineEdit>(gate, "txtAccessCode"), QStringLiteral("KVRIGHT"));
        QTest::keyClick(child<QLineEdit>(gate, "txtAccessCode"), Qt::Key_Return);
        // With the right code, the gate closes in both cases; without right 20 it shows the
        // refusal message instead of opening the editor.
        QVERIFY(!gate.isVisible());
        QCOMPARE(f.ui.dialogsShown, opens ? QStringList{QStringLiteral("frmUserRights")} : QStringList{});
        QCOMPARE(f.ui.texts(),
                 opens ? QStringList{} : QStringList{"Sorry, you don't have access right to User Settings!"});
    }

    // Each save is in the station log: who gave whom which rights.
    void saveIsRecordedInTheStationLog_data()
    {
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QString>("remarks");
        QTest::newRow("rights given") << QStringList{"1", "18"} << "Update User Rights of NURSE1: |1|18";
        QTest::newRow("every right taken") << QStringList{} << "Update User Rights of NURSE1: none";
    }
    void saveIsRecordedInTheStationLog()
    {
        QFETCH(QStringList, ticks);
        QFETCH(QString, remarks);
        Fixture f;
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        searchAndPick(editor, QStringLiteral("NURSE1"));
        // NURSE1's stored 1 and 2 are unticked first, so only the row's ticks are saved; with none
        // left, the remark says "none" in place of empty text.
        for (const char *code : {"1", "2"})
            tick(editor, QString::fromLatin1(code), false);
        for (const QString &code : ticks)
            tick(editor, code, true);
        child<QPushButton>(editor, "cmdSave")->click();
        db::RowSet log = f.db().query(QStringLiteral("SELECT Idnum, Remarks, UserID, StationID, TransDate FROM "
                                                     "STATION..tbStationLogs WHERE Remarks LIKE 'Update User Rights%'"));
        QVERIFY(log.next());
        QCOMPARE(log.text("Remarks"), remarks);
        QCOMPARE(log.text("UserID"), QStringLiteral("ADMIN"));
        QCOMPARE(log.text("StationID"), QStringLiteral("KV"));
        // Only the first 19 characters are compared, so the time is checked to the second, and
        // exactly one log row must match.
        QCOMPARE(log.text("TransDate").left(19), QStringLiteral("2026-12-14 10:00:00"));
        QVERIFY(!log.next());
    }

    // The gate's code lives in the database as a hash; the editor changes it (typed twice), and
    // the change is logged without the code.
    void accessCodeIsKeptInTheDatabase()
    {
        Fixture f;
        // At the start, the default code is accepted.
        QVERIFY(shell::IsRightsAccessCode(f.db(), QStringLiteral("KVRIGHT")));
        // The new code is typed, then a different confirmation keeps the dialog open with a
        // message. The confirmation " HEARTKV", with a blank and another letter case, is then
        // accepted against "heartkv".
        f.ui.onDialog(QStringLiteral("frmNewAccessCode"), [](QDialog &d) {
            QTest::keyClicks(child<QLineEdit>(d, "txtNewCode"), QStringLiteral("heartkv"));
            QTest::keyClick(child<QLineEdit>(d, "txtNewCode"), Qt::Key_Return);
            QTest::keyClicks(child<QLineEdit>(d, "txtAccessCode"), QStringLiteral("HEARTKX"));
            QTest::keyClick(child<QLineEdit>(d, "txtAccessCode"), Qt::Key_Return);
            QVERIFY(d.isVisible());
            child<QLineEdit>(d, "txtAccessCode")->setText(QStringLiteral(" HEARTKV"));
            QTest::keyClick(child<QLineEdit>(d, "txtAccessCode"), Qt::Key_Return);
        });
        shell::frmUserRights editor(*f.app);
        showActive(editor);
        child<QPushButton>(editor, "cmdAccessCode")->click();
        // The two messages come in order: the mismatch first, then the change.
        QCOMPARE(f.ui.texts(), (QStringList{"The two access codes are not the same.", "Access code changed."}));
        QVERIFY(shell::IsRightsAccessCode(f.db(), QStringLiteral("HEARTKV")));
        QVERIFY(!shell::IsRightsAccessCode(f.db(), QStringLiteral("KVRIGHT")));
        const QString stored = f.db().scalar(QStringLiteral("SELECT CodeHash FROM STATION..tbKVRightsAccessCode")).toString();
        // The stored value is an Argon2id hash string and holds no plain code.
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")) && !stored.contains(QStringLiteral("HEARTKV")));
        // The table still has one row, so changing the code replaces the row rather than adding
        // one.
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbKVRightsAccessCode")).toInt(), 1);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT UserID FROM STATION..tbStationLogs WHERE Remarks = "
                                              "'Change User Rights Access Code'")).toString(),
                 QStringLiteral("ADMIN"));
    }

    void saveProcedureRefusesAnUnknownEmployee()
    {
        Fixture f;
        // Called directly, the save procedure raises DbError for an employee it does not know, and
        // it must not create a rights row for that employee.
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.db().call(QStringLiteral("STATION..spNurse_SaveUserRights"),
                                                          {QStringLiteral("NOBODY"), QStringLiteral("|1"),
                                                           QStringLiteral("ADMIN")}));
        QVERIFY(!f.db().scalar(QStringLiteral("SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID = 'NOBODY'"))
                     .isValid());
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot; the
// moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestUserRights)
#include "tst_user_rights.moc"
