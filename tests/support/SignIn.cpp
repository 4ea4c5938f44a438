/*
 * Builds scripts that fill a dialog's line edits with simulated keys, finding each edit by object
 * name. signIn plays the approval dialog directly. approveAs and logInAs register a script under a
 * dialog name with ScriptedUi, so it plays on the next modal exec of that dialog.
 */
#include "support/SignIn.h"

#include "support/Fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

namespace {

QLineEdit *field(QDialog &d, const char *name)
{
    // findChild searches all descendants by objectName; a missing control ends the whole test
    // program through qFatal.
    auto *box = d.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!box)
        qFatal("no control %s", name);
    return box;
}

} // namespace

void signIn(QDialog &d, const QString &id, const QString &password)
{
    QLineEdit *user = field(d, "txtUserID");
    QTest::keyClicks(user, id);
    QTest::keyClick(user, Qt::Key_Return);
    QLineEdit *pw = field(d, "txtAccessCode");
    QTest::keyClicks(pw, password);
    QTest::keyClick(pw, Qt::Key_Return);
}

void approveAs(Fixture &f, const QString &id, const QString &password)
{
    // The lambda captures id and password by value because it runs later, when the dialog is
    // shown; registering again under this name replaces the earlier script.
    f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"),
                  [id, password](QDialog &d) { signIn(d, id, password); });
}

void logInAs(ScriptedUi &ui, const QString &id, const QString &password)
{
    ui.onDialog(QStringLiteral("frmLogin"), [id, password](QDialog &d) {
        // Unlike signIn, the ID gets no Enter here; only the password field does.
        QTest::keyClicks(field(d, "txtEmployeeID"), id);
        QLineEdit *pw = field(d, "txtPassword");
        QTest::keyClicks(pw, password);
        QTest::keyClick(pw, Qt::Key_Return);
    });
}

} // namespace testing_support
