#include "db/Database.h"
#include "db/Passwords.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// A row (last, first, middle name) when the employee is active, the scrambled password matches
// the stored hash, and the employee may work in the department: a tbpassworddepartment row for
// that department, or for "*" (every department).
RowSet checkUserDepartmentAccess(Database &d, const Params &args)
{
    const QString user = args.value(0).toString().trimmed();
    const QString scrambled = args.value(1).toString();
    const QString dept = args.value(2).toString().trimmed();
    const QStringList columns = {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")};
    RowSet rs = d.query(QStringLiteral(
        "SELECT P.LastName, P.FirstName, P.MiddleName, P.Password FROM PASSWORD..tbpasswordmain P "
        "WHERE P.EmployeeID = ? AND IFNULL(P.Active, 1) <> 0 AND EXISTS (SELECT 1 FROM PASSWORD..tbpassworddepartment D "
        "WHERE D.EmployeeID = P.EmployeeID AND (D.DepartmentCode = ? OR D.DepartmentCode = '*'))"),
        {user, dept});
    if (!rs.next() || !verifyPassword(rs.text(QStringLiteral("Password")), scrambled))
        return RowSet::fromRows(columns, {});
    return RowSet::fromRows(columns, {{rs.value(0), rs.value(1), rs.value(2)}});
}

} // namespace

void registerStationProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Check_User_Department_Access"), checkUserDepartmentAccess);
}

} // namespace db
