/*
 * Checks a user's sign-in against the current department and records the validated full name in
 * AppState.
 */
#include "shell/SignInCheck.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/modEncryption.h"

namespace shell {

bool CheckUserDepartmentAccess(AppState &app, const QString &userId, const QString &password)
{
    const QString scrambled = modEncryption::Scramble(app.settings(), password.trimmed());
    db::RowSet rs = app.db().call(QStringLiteral("Station..sp_Check_User_Department_Access"),
                                  {userId.trimmed(), scrambled, app.DepartmentCode.trimmed()});
    if (!rs.next()) {
        // Cleared so a failed check leaves no earlier user's name behind.
        app.ValidatedUserName.clear();
        return false;
    }
    // Stored as "Last, First Middle", for example "Cruz, Ana Reyes".
    app.ValidatedUserName = rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
                            rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName"));
    return true;
}

} // namespace shell
