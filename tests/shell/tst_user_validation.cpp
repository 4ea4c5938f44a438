// The user validation and supervisor sign-in dialogs, driven offscreen, and the scrambling
// and department rule behind them.
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Passwords.h"
#include "shell/frmSupervisorAccessCode.h"
#include "shell/frmTransaction_UserValidation.h"
#include "shell/modEncryption.h"
#include "support/Fixture.h"
#include "support/SignIn.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// The exact refusal text the user validation and supervisor dialogs are expected to show when the
// department check turns a sign-in down.
const QString kUnauthorized = QStringLiteral("Unauthorized User for this department(KV-CORVANE)");

// Finds a named child control of the given type; qFatal aborts the whole test run rather than
// failing one row, so a renamed or missing control stops everything at once.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Types the reason key by key, pressing Return between the parts split at line breaks so the box
// receives real typed line breaks; a trailing line break leaves an empty last part, so Return is
// pressed with nothing after it.
void typeReason(QDialog &d, const QString &reason)
{
    auto *box = child<QPlainTextEdit>(d, "txtRemarks");
    const QStringList lines = reason.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines.at(i));
    }
}

// QVERIFY inside a helper only returns from the helper, so a window that never becomes active is
// recorded as a failure while the calling test goes on.
void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TestUserValidation : public QObject {
    Q_OBJECT
private slots:
    // Each row expects the seed as two hex digits, then two characters per text character; a
    // worked row is "AB" over "AAA" from seed 0: (0+65) mod 255 = 65, xor 'A' = 0; then (0+65) xor
    // 'B' (66) = 3; then (3+65) xor 'A' = 5, giving "00 0 3 5".
    void scramble_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("scrambled");
        // With no text only the seed is written, so 0x3C becomes "3C".
        QTest::newRow("empty text: the seed alone") << "KVCORVANESIGN" << "" << 0x3C << "3C";
        QTest::newRow("seed below 16 padded with zero") << "A" << "" << 0x0A << "0A";
        // 'A' (65) plus seed 0 is 65, and 65 xor 65 is 0; character values are padded with a blank
        // to two places, unlike the seed, which gets a zero.
        QTest::newRow("value 0 padded with a blank") << "A" << "A" << 0 << "00 0";
        // 'K' is 75; 75 xor 65 = 10, written as a blank and "A".
        QTest::newRow("value 10 is blank and A") << "A" << "K" << 0 << "00 A";
        QTest::newRow("key applied cyclically, previous carried") << "AB" << "AAA" << 0 << "00 0 3 5";
        // 200 + 100 = 300, remainder by 255 is 45; 45 xor 65 = 108.
        QTest::newRow("remainder by 255") << "A" << QString(QChar(200)) << 100 << "646C";
        // 1 + 255 = 256 gives 1 (by 256 it would be 0); 1 xor 65 = 64.
        QTest::newRow("255 is not 256") << "A" << QString(QChar(1)) << 0xFF << "FF40";
        // 0xEA is 234; 234 xor 65 = 171, written as upper-case "AB".
        QTest::newRow("two digits upper case") << "A" << QString(QChar(0xEA)) << 0 << "00AB";
        // The euro sign is expected to count as 128, not its Unicode value: 128 xor 65 = 193,
        // written as "C1".
        QTest::newRow("euro sign by its ANSI code 128") << "A" << QString(QChar(0x20AC)) << 0 << "00C1";
    }
    void scramble()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, seed);
        QFETCH(QString, scrambled);
        QCOMPARE(db::Scramble(key, text, seed), scrambled);
        // The length rule holds for every row: two characters for the seed plus two per character
        // of text.
        QCOMPARE(scrambled.size(), 2 + 2 * text.size());
    }

    // The settings overload must use the key and seed held in the settings: seed 0x41 alone gives
    // "41", and a different key must change the output for the same text.
    void scrambleUsesTheSettingsKeyAndSeed()
    {
        db::Settings s;
        s.scrambleKey = QStringLiteral("ZZZZZZZZZZZZZ");
        s.scrambleSeed = 0x41;
        QCOMPARE(shell::modEncryption::Scramble(s, QString()), QStringLiteral("41"));
        // "corvane" has 7 characters, so 2 + 2 * 7 = 16.
        QCOMPARE(shell::modEncryption::Scramble(s, QStringLiteral("corvane")).size(), 16);
        QVERIFY(shell::modEncryption::Scramble(s, QStringLiteral("corvane")) !=
                shell::modEncryption::Scramble(db::Settings(), QStringLiteral("corvane")));
    }

    // The department rule of the sign-in check: an active employee with the right password and a
    // department row for the department or for "*".
    void signInCheck_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        // An accepted sign-in sets the name as "LAST, FIRST MIDDLE".
        QTest::newRow("own department") << "NURSE1" << "nurse" << "" << true << "DELA CRUZ, JUAN PEREZ";
        // The password is compared after trimming blanks, yet letter case still counts, as the
        // next row shows.
        QTest::newRow("password typed with blanks around it") << "NURSE1" << " nurse " << "" << true
                                                              << "DELA CRUZ, JUAN PEREZ";
        QTest::newRow("wrong letter case of the password") << "NURSE1" << "NURSE" << "" << false << "";
        // LAB01 has no department row for this department and is refused until the row below adds
        // one for "*".
        QTest::newRow("another department") << "LAB01" << "lab" << "" << false << "";
        QTest::newRow("every department") << "LAB01" << "lab"
                                          << "INSERT INTO PASSWORD..tbpassworddepartment VALUES ('LAB01', '*')" << true
                                          << "GARCIA, PEDRO SY";
        QTest::newRow("inactive employee") << "NURSE1" << "nurse"
                                           << "UPDATE PASSWORD..tbpasswordmain SET Active = 0 WHERE EmployeeID = 'NURSE1'"
                                           << false << "";
        // A NULL middle name becomes empty text, so the name keeps its trailing blank after the
        // first name.
        QTest::newRow("missing middle name kept as empty text")
            << "NURSE1" << "nurse" << "UPDATE PASSWORD..tbpasswordmain SET MiddleName = NULL WHERE EmployeeID = 'NURSE1'"
            << true << "DELA CRUZ, JUAN ";
        QTest::newRow("empty password") << "ADMIN" << "" << "" << false << "";
        // An ID holding a quote and a comment marker must be refused rather than matched as ADMIN.
        QTest::newRow("injection attempt") << "ADMIN' --" << "x" << "" << false << "";
    }
    void signInCheck()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, setup);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        Fixture f;
        // An empty setup means the fixture's data is used as it stands.
        if (!setup.isEmpty())
            f.db().execute(setup);
        // A stale value shows that the check always overwrites the name: with the employee's name
        // on acceptance, with empty text on refusal.
        f.app->ValidatedUserName = QStringLiteral("STALE");
        QCOMPARE(shell::CheckUserDepartmentAccess(*f.app, id, password), accepted);
        QCOMPARE(f.app->ValidatedUserName, name);
    }

    // The outcomes of the user validation dialog, shown through the Ui service.
    void userValidation_data()
    {
        // Mode 1 is the cancellation mode, which shows the reason box; mode 0 is the ordinary
        // mode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reasonSetting");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("validatedId");
        QTest::addColumn<QString>("validatedName");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("refusedMessage");
        QTest::newRow("accepted") << 0 << true << "ADMIN" << "corvane" << "" << "ADMIN" << "SANTOS, MARIA REYES" << ""
                                  << false;
        QTest::newRow("ID with blanks around it") << 0 << true << "  NURSE1 " << "nurse" << "" << "NURSE1"
                                                  << "DELA CRUZ, JUAN PEREZ" << "" << false;
        QTest::newRow("wrong password") << 0 << true << "ADMIN" << "wrong" << "" << "" << "" << "" << true;
        QTest::newRow("other department") << 0 << true << "LAB01" << "lab" << "" << "" << "" << "" << true;
        QTest::newRow("unknown user") << 0 << true << "NOBODY" << "corvane" << "" << "" << "" << "" << true;
        QTest::newRow("empty password") << 0 << true << "ADMIN" << "" << "" << "" << "" << "" << true;
        // The two typed lines are expected back joined by a single blank.
        QTest::newRow("cancellation, reason of two lines") << 1 << true << "SUP01" << "super" << "DUPLICATE\nCHARGE"
                                                           << "SUP01" << "VILLANUEVA, ROSARIO LIM" << "DUPLICATE CHARGE"
                                                           << false;
        QTest::newRow("cancellation, reason trimmed") << 1 << true << "SUP01" << "super" << "  WRONG ENTRY\n"
                                                      << "SUP01" << "VILLANUEVA, ROSARIO LIM" << "WRONG ENTRY" << false;
        // With the setting off the reason is typed but the remarks stay empty.
        QTest::newRow("cancellation, setting off: reason not kept")
            << 1 << false << "SUP01" << "super" << "WRONG ENTRY" << "SUP01" << "VILLANUEVA, ROSARIO LIM" << "" << false;
        QTest::newRow("ordinary mode ignores the reason") << 0 << true << "ADMIN" << "corvane" << "" << "ADMIN"
                                                          << "SANTOS, MARIA REYES" << "" << false;
        QTest::newRow("cancellation, refused") << 1 << true << "SUP01" << "wrong" << "WRONG ENTRY" << "" << "" << ""
                                               << true;
    }
    void userValidation()
    {
        QFETCH(int, mode);
        QFETCH(bool, reasonSetting);
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        QFETCH(QString, validatedId);
        QFETCH(QString, validatedName);
        QFETCH(QString, remarks);
        QFETCH(bool, refusedMessage);
        Fixture f;
        // The old values set here must be replaced on acceptance and cleared on refusal, as the
        // expected columns show.
        f.app->IsAllowEntryOfReasonForCancellation = reasonSetting;
        f.app->ValidatedUserID = QStringLiteral("OLD");
        f.app->ValidatedUserName = QStringLiteral("OLD NAME");
        f.app->ValidationRemarks = QStringLiteral("old remarks");
        int heightShown = 0;
        // This handler is registered for the named dialog; the test expects it to run once when
        // Validate shows that dialog, and fills the boxes there.
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            heightShown = d.height();
            // The reason box is visible only in cancellation mode.
            QCOMPARE(child<QPlainTextEdit>(d, "txtRemarks")->isVisible(), mode == 1);
            // A framed window with OK and Cancel inside it, in both modes.
            QVERIFY(!(d.windowFlags() & Qt::FramelessWindowHint));
            QVERIFY(d.windowFlags() & Qt::WindowTitleHint);
            for (const char *name : {"cmdOK", "cmdCancel"}) {
                auto *button = child<QPushButton>(d, name);
                // Each button must be visible and lie wholly inside the dialog's area, so a height
                // change cannot push it out of reach.
                QVERIFY2(button->isVisible() && d.rect().contains(button->geometry()), name);
            }
            if (!reason.isEmpty())
                typeReason(d, reason);
            signIn(d, id, password);
        });
        // Validate returns an approval only when the sign-in is accepted, and an empty optional on
        // refusal or cancel.
        const auto approval = shell::frmTransaction_UserValidation::Validate(*f.app, qint16(mode));
        QCOMPARE(approval.has_value(), !validatedId.isEmpty());
        if (approval) {
            // The caller gets the same approval the program-wide values hold.
            QCOMPARE(approval->userId, validatedId);
            QCOMPARE(approval->userName, validatedName);
            QCOMPARE(approval->remarks, remarks);
        }
        // Exactly one dialog must have been shown, and no other form.
        QCOMPARE(f.ui.dialogsShown, QStringList{QStringLiteral("frmTransaction_UserValidation")});
        // The expected height is the mode's number divided by 15: 4155 / 15 = 277 in cancellation
        // mode, 2700 / 15 = 180 otherwise.
        QCOMPARE(heightShown, (mode == 1 ? 4155 : 2700) / 15);
        QCOMPARE(f.app->ValidatedUserID, validatedId);
        QCOMPARE(f.app->ValidatedUserName, validatedName);
        QCOMPARE(f.app->ValidationRemarks, remarks);
        // A refusal shows exactly one information message titled "Message" and no other message.
        if (refusedMessage) {
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.last().text, kUnauthorized);
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        } else {
            QVERIFY(f.ui.messages.isEmpty());
        }
    }

    // Both rows leave the reason empty once blanks and line breaks are ignored.
    void missingReasonKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << "";
        QTest::newRow("blanks and line breaks") << "   \n  \n ";
    }
    void missingReasonKeepsTheDialogOpen()
    {
        QFETCH(QString, reason);
        Fixture f;
        QVERIFY(f.app->IsAllowEntryOfReasonForCancellation);
        shell::frmTransaction_UserValidation d(*f.app);
        // Set before showing, so the dialog opens in cancellation mode with the reason box.
        d.setPostOrCancel(1);
        showActive(d);
        typeReason(d, reason);
        signIn(d, QStringLiteral("SUP01"), QStringLiteral("super"));
        // A missing reason is refused only after the credentials pass: ValidatedUserID is already
        // SUP01 while the remarks are still empty, and the dialog stays open with focus moved to
        // the reason box.
        QCOMPARE(f.ui.texts(), QStringList{QStringLiteral("Please provide reason.")});
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QPlainTextEdit>(d, "txtRemarks"));
        QCOMPARE(f.app->ValidatedUserID, QStringLiteral("SUP01"));
        QCOMPARE(f.app->ValidationRemarks, QString());

        // Completing the reason and pressing Enter in the password box again approves.
        QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), QStringLiteral("RETURNED"));
        QTest::keyClick(child<QLineEdit>(d, "txtAccessCode"), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.app->ValidatedUserID, QStringLiteral("SUP01"));
        QVERIFY(f.app->ValidationRemarks.endsWith(QStringLiteral("RETURNED")));
        // After an accepted cancellation the mode is reset to 0.
        QCOMPARE(d.PostOrCancel(), qint16(0));
    }

    void escAfterMissingReasonCancels()
    {
        Fixture f;
        shell::frmTransaction_UserValidation d(*f.app);
        d.setPostOrCancel(1);
        showActive(d);
        // No reason is typed, so the credentials pass but the dialog stays open waiting for one.
        signIn(d, QStringLiteral("ADMIN"), QStringLiteral("corvane"));
        QVERIFY(d.isVisible());
        QCOMPARE(f.app->ValidatedUserID, QStringLiteral("ADMIN"));
        // Esc in the reason box cancels the whole dialog and clears the ID set by the accepted
        // credentials.
        QTest::keyClick(child<QPlainTextEdit>(d, "txtRemarks"), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.app->ValidatedUserID, QString());
        QCOMPARE(d.PostOrCancel(), qint16(0));
    }

    // Keys: Enter in the ID box moves on without submitting, the apostrophe is discarded, the OK
    // button submits too, a new showing starts with empty boxes, Cancel cancels.
    void keysAndFreshShowing()
    {
        Fixture f;
        shell::frmTransaction_UserValidation d(*f.app);
        showActive(d);
        auto *user = child<QLineEdit>(d, "txtUserID");
        QCOMPARE(QApplication::focusWidget(), user);
        // The apostrophe is discarded as it is typed, so "AD'MIN" arrives as "ADMIN".
        QTest::keyClicks(user, QStringLiteral("AD'MIN"));
        QCOMPARE(user->text(), QStringLiteral("ADMIN"));
        // Enter in the ID box only moves focus to the password box; no check runs and no message
        // appears.
        QTest::keyClick(user, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(d, "txtAccessCode"));
        QVERIFY(d.isVisible());
        QVERIFY(f.ui.messages.isEmpty());
        QTest::keyClicks(child<QLineEdit>(d, "txtAccessCode"), QStringLiteral("corvane"));
        child<QPushButton>(d, "cmdOK")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(f.app->ValidatedUserID, QStringLiteral("ADMIN"));

        // Showing the same dialog again must start with empty boxes and clear the program-wide ID
        // and name left by the previous approval.
        showActive(d);
        QCOMPARE(user->text(), QString());
        QCOMPARE(child<QLineEdit>(d, "txtAccessCode")->text(), QString());
        QCOMPARE(f.app->ValidatedUserID, QString());
        QCOMPARE(f.app->ValidatedUserName, QString());
        QTest::keyClick(user, Qt::Key_Escape);
        QVERIFY(!d.isVisible());

        // Cancel leaves it as Esc does.
        showActive(d);
        QTest::keyClicks(user, QStringLiteral("ADMIN"));
        child<QPushButton>(d, "cmdCancel")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(f.app->ValidatedUserID, QString());
    }

    // The action column selects how the dialog is left: Enter through signIn, the OK button, the
    // Exit button, or Esc in the password box.
    void supervisor_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("action"); // "enter", "ok", "exit", "esc"
        QTest::addColumn<QString>("supervisorId");
        QTest::addColumn<QString>("validatedName");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("refusedMessage");
        // The blanks around the ID are trimmed, and an accepted supervisor gets "Allowed " with a
        // trailing blank as the remarks.
        QTest::newRow("accepted with Enter") << " SUP01 " << "super" << "enter" << "SUP01" << "VILLANUEVA, ROSARIO LIM"
                                             << "Allowed " << false;
        QTest::newRow("accepted with OK") << "SUP01" << "super" << "ok" << "SUP01" << "VILLANUEVA, ROSARIO LIM"
                                          << "Allowed " << false;
        QTest::newRow("refused") << "SUP01" << "wrong" << "enter" << "" << "" << "" << true;
        // Exit and Esc clear the supervisor ID but leave the earlier validated name and remarks
        // untouched.
        QTest::newRow("Exit") << "SUP01" << "super" << "exit" << "" << "SANTOS, MARIA REYES" << "" << false;
        QTest::newRow("Esc") << "SUP01" << "super" << "esc" << "" << "SANTOS, MARIA REYES" << "" << false;
    }
    void supervisor()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, action);
        QFETCH(QString, supervisorId);
        QFETCH(QString, validatedName);
        QFETCH(QString, remarks);
        QFETCH(bool, refusedMessage);
        Fixture f;
        // What an approved cancellation left before the supervisor is asked.
        f.app->ValidatedUserID = QStringLiteral("ADMIN");
        f.app->ValidatedUserName = QStringLiteral("SANTOS, MARIA REYES");
        f.app->ValidationRemarks = QStringLiteral("WRONG ENTRY");
        f.app->SupervisorID = QStringLiteral("OLD");
        f.ui.onDialog(QStringLiteral("frmSupervisorAccessCode"), [&](QDialog &d) {
            // signIn fills both boxes and ends with Enter on its own, so the handler returns
            // without typing again.
            if (action == QLatin1String("enter")) {
                signIn(d, id, password);
                return;
            }
            QTest::keyClicks(child<QLineEdit>(d, "txtUserID"), id);
            QTest::keyClicks(child<QLineEdit>(d, "txtAccessCode"), password);
            if (action == QLatin1String("ok"))
                child<QPushButton>(d, "cmdOption(0)")->click();
            else if (action == QLatin1String("exit"))
                child<QPushButton>(d, "cmdOption(1)")->click();
            else
                QTest::keyClick(child<QLineEdit>(d, "txtAccessCode"), Qt::Key_Escape);
        });
        // The approval returned carries the same ID, name and remarks that the checks below read
        // from the program-wide values.
        const auto approval = shell::frmSupervisorAccessCode::Validate(*f.app);
        QCOMPARE(approval.has_value(), !supervisorId.isEmpty());
        if (approval) {
            QCOMPARE(approval->userId, supervisorId);
            QCOMPARE(approval->userName, validatedName);
            QCOMPARE(approval->remarks, remarks);
        }
        QCOMPARE(f.app->SupervisorID, supervisorId);
        QCOMPARE(f.app->ValidatedUserName, validatedName);
        QCOMPARE(f.app->ValidationRemarks, remarks);
        QCOMPARE(f.app->ValidatedUserID, QStringLiteral("ADMIN"));
        if (refusedMessage)
            QCOMPARE(f.ui.texts(), QStringList{kUnauthorized});
        else
            QVERIFY(f.ui.messages.isEmpty());
    }

    // Dropping the department table makes the check itself fail, so the credentials given through
    // approveAs are correct ADMIN ones and the refusal can only come from the failure.
    void failingCheckRefusesWithTheFailureText()
    {
        Fixture f;
        f.db().execute(QStringLiteral("DROP TABLE PASSWORD..tbpassworddepartment"));
        approveAs(f, QStringLiteral("ADMIN"), QStringLiteral("corvane"));
        QVERIFY(!shell::frmTransaction_UserValidation::Validate(*f.app));
        QCOMPARE(f.app->ValidatedUserID, QString());
        QCOMPARE(f.ui.messages.size(), 1);
        // The single message must end with the fixed notice text after a blank line.
        QVERIFY(f.ui.last().text.endsWith(QStringLiteral("\n\nPlease notify the IT department.")));
    }
};

// QTEST_MAIN builds the application object for these widget tests, and the moc include supplies
// the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestUserValidation)
#include "tst_user_validation.moc"
