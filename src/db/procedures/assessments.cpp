// Procedures of the cash assessment: the stock items of its packages.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

// One stock item of a package on an assessment: (1) hospital number, (2) admission number,
// (3) patient name, (4) date-time "mm/dd/yyyy hh:mm:ss AM/PM", (5) item, (6) quantity (negative
// for a reversal), (7) assessment number or reference, (8) amount, (9) user, (10) the item's
// department, (11) the package. The date-time is kept as the database keeps times.
RowSet assessmentEntryPackageItems(Database &d, const Params &args)
{
    const QDateTime when = QDateTime::fromString(arg(args, 3).simplified(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        throw DbError(QStringLiteral("Invalid assessment date: ") + arg(args, 3));
    if (arg(args, 4).trimmed().isEmpty())
        throw DbError(QStringLiteral("No item for the package item of assessment ") + arg(args, 6));
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessmentPackageItems (HospNum, IDNum, PatientName, TransDate, "
                             "ItemID, Quantity, AssessNum, Amount, UserID, RevenueID, PackageID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {arg(args, 0).trimmed(), arg(args, 1).trimmed(), arg(args, 2), when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
               arg(args, 4).trimmed(), args.value(5).toString().trimmed().toDouble(), arg(args, 6).trimmed(),
               args.value(7).toString().trimmed().toDouble(), arg(args, 8).trimmed(), arg(args, 9).trimmed(),
               arg(args, 10).trimmed()});
    return {};
}

} // namespace

void registerAssessmentProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("Station..sp_KV_AssessmentEntry_PackageItems"), assessmentEntryPackageItems);
}

} // namespace db
