/*
 * Backs the shared pickers with database look-ups. RunPickerQuery maps each PickerQuery to one
 * statement or stored procedure and binds its arguments. The other functions each run one fixed
 * query for remarks, doctors' fees, operating-room staff or confirmed schedules. Filters are
 * always bound as parameters, and typed text matched with LIKE goes through PickerLikePrefix first
 * so its wildcard characters match only themselves. Results come back as db::RowSet, except
 * DoctorFees, which reads every row into a vector.
 */
#include "shell/PickerLookups.h"

#include "shell/AppState.h"

namespace shell {

namespace {

// Ends with a space so ORStaff can append its AND or ORDER BY clause directly after the department
// filter.
const QString kStaffColumns = QStringLiteral(
    "SELECT DISTINCT EmployeeID AS CODE, IFNULL(LastName, '') || ' ,' || IFNULL(FirstName, '') || ' ' || "
    "IFNULL(MiddleName, '') AS [OR STAFF] FROM PASSWORD..tbpasswordmain WHERE OriginalDepartment = '29' ");

} // namespace

// Example: "A_B" gives "A\_B%", so the underscore matches only an underscore and anything may
// follow the typed text.
QString PickerLikePrefix(const QString &text)
{
    QString out;
    // Only a lower bound: each escaped character adds one more, so text with many wildcards still
    // grows the string.
    out.reserve(text.size() + 1);
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('%');
}

bool PickerQueryNarrows(PickerQuery)
{
    // None of the lists narrows yet: the validators' lists are short and shown whole.
    return false;
}

// criteria takes no part, since PickerQueryNarrows is false for every list; each list filters only
// on its args.
db::RowSet RunPickerQuery(AppState &app, PickerQuery query, const QVariantList &args, const QString &criteria)
{
    Q_UNUSED(criteria);
    db::Database &d = app.db();
    // A null text would bind as NULL and match nothing: "" stands for "all".
    auto text = [&args](int i) {
        const QString s = args.value(i).toString();
        return s.isNull() ? QStringLiteral("") : s;
    };
    const QString arg0 = text(0);
    switch (query) {
    case PickerQuery::PackageCodes:
        // The code is bound twice: "? = ''" lets an empty code match every active package, and any
        // other code matches only its own PackageID.
        return d.query(QStringLiteral("SELECT PackageID, Package FROM BUILD_FILE..tbCoAdmPackage "
                                      "WHERE (PackageID = ? OR ? = '') AND KVActive = 'Y'"),
                       {arg0, arg0});
    case PickerQuery::RevenueCodes:
        return d.call(QStringLiteral("STATION..sp_KV_ChargingCodes"), {arg0});
    case PickerQuery::NursePackageCodes: {
        // The second argument narrows by nurse item code, again with "" meaning all; the first is
        // always bound as the section.
        const QString code = text(1);
        return d.query(QStringLiteral("SELECT KV.NurseItemCode, OT.OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue OT "
                                      "LEFT OUTER JOIN STATION..tbKVPackage_CodeLink KV "
                                      "ON KV.NurseItemCode = OT.OtherRevenueID "
                                      "WHERE OT.OtherSectionID = ? AND KV.Status = 'A' "
                                      "AND (KV.NurseItemCode = ? OR ? = '')"),
                       {arg0, code, code});
    }
    }
    // Reached only for a PickerQuery value that no case above returns from.
    throw db::DbError(QStringLiteral("Unknown picker list."));
}

db::RowSet CMRemarks(db::Database &d) { return d.call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {1}); }

bool HasDoctorFees(db::Database &d, const QString &doctorCode)
{
    return d.scalar(QStringLiteral("Select 1 from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? and Status = 1 "
                                   "and Amount > 0 LIMIT 1"),
                    {doctorCode.trimmed()})
        .isValid();
}

std::vector<QVariantList> DoctorFees(db::Database &d, const QString &doctorCode)
{
    return d.query(QStringLiteral("Select Description,Amount from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? "
                                  "and Status = 1 and Amount > 0 Order By Description"),
                   {doctorCode.trimmed()})
        .readAll();
}

db::RowSet ORStaff(db::Database &d, const QString &typed)
{
    // The LIKE pattern is built from the trimmed text, while the EmployeeID comparison binds the
    // text as typed.
    return typed.isEmpty()
               ? d.query(kStaffColumns + QStringLiteral("ORDER BY [OR STAFF]"))
               : d.query(kStaffColumns + QStringLiteral("AND (LastName LIKE ? ESCAPE '\\' OR EmployeeID = ?) "
                                                        "ORDER BY [OR STAFF]"),
                         {PickerLikePrefix(typed.trimmed()), typed});
}

db::RowSet ConfirmedORSchedules(db::Database &d) { return d.call(QStringLiteral("SCHEDULE..sp_List_ConfirmedORSchedule")); }

void RevokeConfirmedORSchedule(db::Database &d, const QString &firstKey, const QString &secondKey, const QString &user)
{
    d.call(QStringLiteral("SCHEDULE..sp_Revoke_Confirmed_ORSchedule"), {firstKey, secondKey, user});
}

} // namespace shell
