// Procedures of a package's billing: the department's log book line of each component, the
// components charged under another code, and the request and result master row of a package
// that has a result form.
#include "db/Counter.h"
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString text(const Params &args, int i)
{
    const QString s = args.value(i).toString();
    return s.isNull() ? QStringLiteral("") : s;
}
QString trimmed(const Params &args, int i) { return text(args, i).trimmed(); }

// "MM/DD/YYYY hh:mm:ss AM/PM" as the database keeps times; another text as it is.
QVariant storedTime(const QString &sent)
{
    const QDateTime when = QDateTime::fromString(sent.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    return when.isValid() ? QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(sent);
}

// One component of a package. Arguments (16): admission number, reference, "" (unused), item
// code, quantity, amount, date-time, department, user, location, package price, rate letter,
// record status, package code, unit price, quantity included in the package.
RowSet saveToLogBook(Database &d, const Params &args)
{
    const QString idNum = trimmed(args, 0);
    const QVariant hospNum = d.scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? "
                                                     "UNION ALL SELECT HospNum FROM PATIENT_DATA..tbOutPatient "
                                                     "WHERE IDNum = ? LIMIT 1"),
                                      {idNum, idNum});
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, ItemID, Quantity, "
                             "Amount, TransDate, RevenueID, UserID, LocationID, PackagePrice, RateLetter, RecordStatus, "
                             "PackageID, UnitPrice, PackageQuantity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {idNum, hospNum.isValid() ? hospNum.toString() : QStringLiteral(""), trimmed(args, 1), trimmed(args, 3),
               numberArg(args, 4), numberArg(args, 5), storedTime(text(args, 6)), trimmed(args, 7), trimmed(args, 8),
               trimmed(args, 9), numberArg(args, 10), trimmed(args, 11), trimmed(args, 12), trimmed(args, 13),
               numberArg(args, 14), numberArg(args, 15)});
    return {};
}

// Arguments (5): admission number, reference, package code, the package's own component code,
// the code charged in its place.
RowSet saveToReplacedItems(Database &d, const Params &args)
{
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneReplacedItems (IDNum, RefNum, PackageID, "
                             "PackageItemID, ItemID) VALUES (?, ?, ?, ?, ?)"),
              {trimmed(args, 0), trimmed(args, 1), trimmed(args, 2), trimmed(args, 3), trimmed(args, 4)});
    return {};
}

// The master row of a package with a result form. Arguments (14): hospital number, admission
// number, request number, package code, price, date-time, requesting doctor, status, patient
// class, user, reference, quantity, package name, department. A blank request number gets one
// drawn from the station's request counter, so every row has its own key and result entry
// finds it.
RowSet saveToMaster(Database &d, const Params &args)
{
    QString requestNum = trimmed(args, 2);
    if (requestNum.isEmpty()) {
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseRequestCounter (RequestNum, ReferenceNum) "
                                 "SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseRequestCounter)"));
        auto format = [](qint64 n) { return QStringLiteral("KV-") + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')); };
        const qint64 n = drawNumber(d, Counter::stored(QStringLiteral("STATION..tbNurseRequestCounter"),
                                                       QStringLiteral("RequestNum")),
                                    [&d, &format](qint64 candidate) {
                                        const QString r = format(candidate);
                                        return d.scalar(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile "
                                                                       "WHERE RequestNum = ? UNION ALL SELECT 1 FROM "
                                                                       "CLINICAL_AREA..tbCorvaneMaster WHERE RequestNum = ?"),
                                                        {r, r})
                                            .isValid();
                                    });
        requestNum = format(n);
    }
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (HospNum, IDNum, RequestNum, ItemID, Amount, "
                             "RequestDate, DoctorID, RequestStatus, PatientType, UserID, RefNum, Quantity, Description, "
                             "RevenueID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {trimmed(args, 0), trimmed(args, 1), requestNum, trimmed(args, 3), numberArg(args, 4),
               storedTime(text(args, 5)), trimmed(args, 6), trimmed(args, 7), trimmed(args, 8), trimmed(args, 9),
               trimmed(args, 10), numberArg(args, 11), text(args, 12), trimmed(args, 13)});
    return RowSet::fromRows({QStringLiteral("RequestNum")}, {{requestNum}});
}

} // namespace

void registerPackageBillingProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..SaveToCorvaneLogBook"), saveToLogBook);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..SaveToCorvaneReplacedItems"), saveToReplacedItems);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..SaveToCorvaneMaster"), saveToMaster);
}

} // namespace db
