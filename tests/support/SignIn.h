#pragma once
// The approval dialog (frmTransaction_UserValidation) and the login dialog (frmLogin) signed the
// way a user does it.

#include <QString>

class QDialog;

namespace testing_support {

class Fixture;
class ScriptedUi;

// Types the employee ID and Enter, then the password and Enter, into an open approval dialog.
void signIn(QDialog &d, const QString &id, const QString &password);

// Answers the next approval dialog by signing in as the given employee.
void approveAs(Fixture &f, const QString &id, const QString &password);

// Answers the login dialog as the given employee: the ID, then the password and Enter.
void logInAs(ScriptedUi &ui, const QString &id, const QString &password);

} // namespace testing_support
