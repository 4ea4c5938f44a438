/*
 * Signs an employee in for a department and owns the one database connection. ShowMain opens the
 * database, unless UseConnection already handed one in, and starts a background check of the file.
 * It then runs frmLogin with CheckLogin as the check for each try. CheckLogin and SignInAs both
 * end in loadEmployee, which fills the code, initial, name and station. ShowMain sets Connected
 * only after a sign-in on a file whose check found no problem. A failed open or a damaged file
 * leaves its reason in LastError, and registerAnvelo makes the component creatable by its ProgId.
 */
#include "components/Anvelo/clsCurrentuser.h"

#include "components/Anvelo/frmLogin.h"
#include "db/Passwords.h"
#include "ui/ActionGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <future>

namespace Anvelo {

clsCurrentuser::clsCurrentuser(components::ComponentEnv &env) : m_env(env) {}

QString clsCurrentuser::Database() const
{
    return m_db ? m_db->displayName() : QString();
}

db::Database &clsCurrentuser::sqlconnection()
{
    // Throws instead of handing back a reference to nothing, so use before ShowMain, or after a
    // damaged file was refused, raises db::DbError.
    if (!m_db)
        throw db::DbError(QStringLiteral("The database connection is not open."));
    return *m_db;
}

void clsCurrentuser::UseConnection(std::unique_ptr<db::Database> database) { m_db = std::move(database); }

void clsCurrentuser::ShowMain()
{
    // Reset first so a failed or cancelled run never keeps the previous run's Connected flag or
    // error text.
    m_connected = false;
    m_lastError.clear();
    if (!m_db) {
        QString path = m_env.settings.location();
        // With no location in the settings, the demo file beside the executable is used.
        if (path.isEmpty())
            path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corvane-demo.db"));
        try {
            m_db = db::Database::open(path, false);
        } catch (const db::DbError &e) {
            m_lastError = e.text();
            m_env.ui.message(e.text(), ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Corvane"));
            return;
        }
    }
    // Every page of the file is checked while the user types (seconds for a million patients):
    // a damaged file is refused at sign-in, before the program writes to it.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    // The path is copied into the task so the check never reads m_db while the dialog runs, and
    // the flag is shared so it lives as long as the task holds it.
    std::future<QString> check = std::async(std::launch::async, [path = m_db->path(), cancel] {
        return db::Database::checkFile(path, cancel.get());
    });
    frmLogin dialog(PasswordDeptCode, [this](const QString &id, const QString &pw) { return CheckLogin(id, pw); },
                    hwndParentForm);
    // An accepted dialog with no employee code counts the same as Cancel.
    if (m_env.ui.exec(dialog) != QDialog::Accepted || m_employeeCode.isEmpty()) {
        *cancel = true;
        check.wait();
        return;
    }
    // The check may still be running after a quick sign-in; the wait cursor covers the block in
    // get().
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString problem = check.get();
    QGuiApplication::restoreOverrideCursor();
    // A damaged file undoes the sign-in and drops the connection, so Connected stays false and
    // sqlconnection throws until the next ShowMain.
    if (!problem.isEmpty()) {
        m_lastError = problem;
        m_employeeCode.clear();
        m_db.reset();
        m_env.ui.message(problem, ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Corvane"));
        return;
    }
    m_connected = true;
}

bool clsCurrentuser::CheckLogin(const QString &employeeId, const QString &password)
{
    if (!m_db || employeeId.isEmpty())
        return false;
    // Only the scrambled form of the trimmed password is sent; the dialog already trimmed the ID.
    const QString scrambled = db::Scramble(m_env.settings.scrambleKey, password.trimmed(), m_env.settings.scrambleSeed);
    bool signedIn = false;
    // signedIn is set only inside the guarded action, so it stays false if the action does not
    // complete.
    ui::guardAction(m_env.ui, {.icon = ui::Icon::Critical, .title = QStringLiteral("Corvane")}, [&] {
        const bool known = m_db->call(QStringLiteral("Station..sp_Check_User_Department_Access"),
                                      {employeeId, scrambled, PasswordDeptCode.trimmed()})
                               .next();
        // A row back from the access procedure grants access, but the employee must also be found
        // in the password table.
        signedIn = known && loadEmployee(employeeId);
    });
    return signedIn;
}

bool clsCurrentuser::SignInAs(const QString &employeeCode)
{
    // No password or department check: only the employee row is needed, and having no open
    // database gives false.
    m_connected = m_db && loadEmployee(employeeCode);
    return m_connected;
}

bool clsCurrentuser::loadEmployee(const QString &employeeCode)
{
    db::RowSet rs = m_db->query(QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial "
                                               "FROM PASSWORD..tbpasswordmain WHERE EmployeeID = ?"),
                                {employeeCode});
    if (!rs.next())
        return false;
    m_employeeCode = rs.text(QStringLiteral("EmployeeID"));
    m_initial = rs.text(QStringLiteral("Initial"));
    const QString middle = rs.text(QStringLiteral("MiddleName")).trimmed();
    // First name, middle initial with a period, then last name: "First", "Middle", "Last" gives
    // "First M. Last"; an empty middle name gives "First Last".
    m_employeeName = rs.text(QStringLiteral("FirstName")).trimmed() +
                     (middle.isEmpty() ? QString() : QStringLiteral(" ") + middle.left(1) + QStringLiteral(".")) +
                     QStringLiteral(" ") + rs.text(QStringLiteral("LastName")).trimmed();
    // The station is the department the sign-in was for, not a column of the employee row.
    m_station = PasswordDeptCode;
    return true;
}

} // namespace Anvelo

namespace components {
void registerAnvelo(ComponentRegistry &r)
{
    // Each creation under the ProgId gets a new clsCurrentuser bound to the caller's environment.
    r.add(QString::fromLatin1(Anvelo::clsCurrentuser::ProgId),
          [](ComponentEnv &env) { return std::make_unique<Anvelo::clsCurrentuser>(env); });
}
} // namespace components
