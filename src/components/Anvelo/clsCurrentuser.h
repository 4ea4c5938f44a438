#pragma once
// The login component: signs the employee in for a department and owns the one database
// connection of the program.

#include "components/Component.h"
#include "db/Database.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Anvelo {

class clsCurrentuser : public components::Component {
public:
    static constexpr const char *ProgId = "Anvelo.clsCurrentuser";
    explicit clsCurrentuser(components::ComponentEnv &env);
    QString progId() const override { return QString::fromLatin1(ProgId); }

    QString PasswordDeptCode;
    QPointer<QWidget> hwndParentForm;

    // Opens the database named by the settings (unless one was handed in with UseConnection),
    // then runs the login dialog while the file's pages are checked: three refusals, Cancel or
    // a damaged file leave Connected false.
    void ShowMain();
    bool Connected() const { return m_connected; }

    QString Initial() const { return m_initial; }
    QString EmployeeName() const { return m_employeeName; }
    QString EmployeeCode() const { return m_employeeCode; }
    QString STATION() const { return m_station; }
    QString servername() const { return QStringLiteral("localhost"); }
    QString Database() const;
    QString UserID() const { return m_employeeCode; }

    // The program's one connection. Only valid while a database is open.
    db::Database &sqlconnection();
    bool hasConnection() const { return m_db != nullptr; }

    // Hands in an already open database (tests, benchmarks, the demo builder).
    void UseConnection(std::unique_ptr<db::Database> database);
    // Marks the employee as signed in without the dialog (tests and tools).
    bool SignInAs(const QString &employeeCode);

    // The check behind the login dialog: employee ID and typed password for the department.
    bool CheckLogin(const QString &employeeId, const QString &password);

    // Why the last ShowMain could not open or use the database ("" when it could).
    QString LastError() const { return m_lastError; }

private:
    bool loadEmployee(const QString &employeeCode);

    components::ComponentEnv &m_env;
    std::unique_ptr<db::Database> m_db;
    bool m_connected = false;
    QString m_initial, m_employeeName, m_employeeCode, m_station, m_lastError;
};

} // namespace Anvelo
