// User rights: the search of the rights editor and the save of an employee's rights list.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// Employees who may work in the department (a tbpassworddepartment row for it or for "*"), active,
// whose code starts with the typed text or whose name holds it; every such employee when
// nothing is typed. Columns: EmployeeCode, EmployeeName ("LAST, FIRST MIDDLE"), Position.
RowSet searchNurseUsers(Database &d, const Params &args)
{
    const QString dept = args.value(0).toString().trimmed();
    const QString typed = args.value(1).toString().trimmed().toUpper();
    return d.query(QStringLiteral(
        "SELECT P.EmployeeID AS EmployeeCode, "
        "IFNULL(P.LastName, '') || ', ' || IFNULL(P.FirstName, '') || ' ' || IFNULL(P.MiddleName, '') AS EmployeeName, "
        "IFNULL(P.Position, '') AS Position "
        "FROM PASSWORD..tbpasswordmain P "
        "WHERE IFNULL(P.Active, 1) <> 0 "
        "AND EXISTS (SELECT 1 FROM PASSWORD..tbpassworddepartment D WHERE D.EmployeeID = P.EmployeeID "
        "            AND (D.DepartmentCode = ? OR D.DepartmentCode = '*')) "
        "AND (? = '' OR instr(upper(P.EmployeeID), ?) = 1 "
        "     OR instr(upper(IFNULL(P.LastName, '') || ', ' || IFNULL(P.FirstName, '')), ?) > 0) "
        "ORDER BY P.LastName, P.FirstName, P.EmployeeID"),
        {dept, typed, typed, typed});
}

// Stores the rights text of an existing employee, with who changed it and when.
RowSet saveUserRights(Database &d, const Params &args)
{
    const QString employee = args.value(0).toString().trimmed();
    const QString rights = args.value(1).toString();
    const QString by = args.value(2).toString().trimmed();
    if (employee.isEmpty())
        throw DbError(QStringLiteral("spNurse_SaveUserRights: no employee was given."));
    Transaction tx(d);
    if (!d.scalar(QStringLiteral("SELECT 1 FROM PASSWORD..tbpasswordmain WHERE EmployeeID = ?"), {employee}).isValid())
        throw DbError(QStringLiteral("spNurse_SaveUserRights: employee %1 does not exist.").arg(employee));
    d.execute(QStringLiteral(
        "INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedOn) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (EmployeeID) DO UPDATE SET EmployeeRights = excluded.EmployeeRights, "
        "UpdatedBy = excluded.UpdatedBy, UpdatedOn = excluded.UpdatedOn"),
        {employee, rights, by, d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    tx.commit();
    return RowSet::fromRows({}, {});
}

} // namespace

void registerRightsProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..spNurse_SearchNurseUsers"), searchNurseUsers);
    d.registerProcedure(QStringLiteral("STATION..spNurse_SaveUserRights"), saveUserRights);
}

} // namespace db
