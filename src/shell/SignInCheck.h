#pragma once
// The department sign-in check of the approval and supervisor dialogs.

#include <QString>

namespace shell {

class AppState;

// The trimmed ID, the scrambled trimmed password and the department code go to
// Station..sp_Check_User_Department_Access. Sets ValidatedUserName to "LAST, FIRST MIDDLE" for a
// row, to empty text otherwise. A failing database call raises db::DbError.
bool CheckUserDepartmentAccess(AppState &app, const QString &userId, const QString &password);

} // namespace shell
