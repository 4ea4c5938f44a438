// Procedures of the charging save: the charge slip's print lines, the nursing charge of a
// service line (bill line and log book) and the oxygen reading of an oxygen charge.
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

// Texts are stored as sent, an empty one as "" (never NULL), so a look-up for "" finds it.
QString blankForNull(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }
QString text(const Params &args, int i) { return blankForNull(args.value(i).toString()); }
QString trimmed(const Params &args, int i) { return blankForNull(args.value(i).toString().trimmed()); }
// A value that may be NULL: NULL stays NULL.
QVariant nullable(const Params &args, int i)
{
    const QVariant v = args.value(i);
    return v.isNull() ? QVariant() : v;
}

// The posting's time as the station sends it, "MM/DD/YYYY hh:mm:ss AM/PM", kept as the database
// keeps times; another text as it is.
QVariant storedTime(const QString &sent)
{
    const QDateTime when = QDateTime::fromString(sent.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    return when.isValid() ? QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(sent);
}

// One line of a charge slip: into the print buffer, and into the slip's kept lines that its
// reprints list again. Values: item code, amount, quantity, department, description, reference.
void addSlipLine(Database &d, const QVariantList &line)
{
    for (const QString &table : {QStringLiteral("STATION..tbKVChargePrint"), QStringLiteral("STATION..tbKVChargeSlipLines")})
        // The table is one of two fixed names.
        d.execute(QStringLiteral("INSERT INTO %1 (ItemID, Amount, Quantity, RevenueID, Description, ChargeSlipNo) "
                                 "VALUES (?, ?, ?, ?, ?, ?)")
                      .arg(table),
                  line);
}

// One line of a charge slip to print. Arguments: item code, amount, quantity, department,
// description, charge slip reference (every line is kept under its slip).
RowSet saveChargePrint(Database &d, const Params &args)
{
    addSlipLine(d, {text(args, 0), numberTextArg(args, 1), numberTextArg(args, 2), text(args, 3), text(args, 4),
                    trimmed(args, 5)});
    return {};
}

// A station's service charge. Arguments (23): 1 hospital number, 2 admission number, 3 item
// code, 4 amount, 5 quantity, 6 date-time "MM/DD/YYYY hh:mm:ss AM/PM", 7 department, 8 record
// status ("X"), 9 user, 10 description, 11 patient type ("I" in-patient), 12 "D" (debit), 13 room,
// 14 posting station, 15 requesting doctor's code, 16 charge slip reference, 17 AR code,
// 18 requesting doctor's name, 19 package code, 20 to 22 unused, 23 the station request answered.
// Writes the log-book line and, for a patient's own charge (an admission number is given), the
// bill line: the in-patient bill for type "I", else the out-patient bill with its charge slip,
// and the line of its charge slip (item, amount, quantity, department, description), so the
// slip lists its services as it lists its stock items. A package component is sent without
// patient numbers: its package is billed and printed as a whole, so it goes to the log book only.
RowSet nurseAppendCharging(Database &d, const Params &args)
{
    const QString hospNum = trimmed(args, 0);
    const QString idNum = trimmed(args, 1);
    const QVariant when = storedTime(text(args, 5));
    const QString reference = trimmed(args, 15);
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (HospNum, IDNum, ItemID, Amount, Quantity, TransDate, "
                             "RevenueID, RecordStatus, UserID, Description, PatientType, DrCr, RoomID, StationID, "
                             "RequestDocID, ReferenceNum, ARCode, DoctorName, PackageID, RequestNum) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {hospNum, idNum, trimmed(args, 2), numberArg(args, 3), numberArg(args, 4), when, trimmed(args, 6),
               trimmed(args, 7), trimmed(args, 8), text(args, 9), trimmed(args, 10), trimmed(args, 11),
               trimmed(args, 12), trimmed(args, 13), trimmed(args, 14), reference, trimmed(args, 16),
               text(args, 17), trimmed(args, 18), nullable(args, 22)});
    if (idNum.isEmpty())
        return {};
    if (trimmed(args, 10) == QLatin1String("I"))
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                 "Quantity, Refnum, Amount, UserID, RoomID, RequestDocID, ARCode, DoctorName) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {idNum, when, trimmed(args, 6), trimmed(args, 11), trimmed(args, 2), numberArg(args, 4), reference,
                   numberArg(args, 3), trimmed(args, 8), trimmed(args, 12), trimmed(args, 14), trimmed(args, 16),
                   text(args, 17)});
    else
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, "
                                 "ItemID, Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, RequestDocID, ARCode, "
                                 "DoctorName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {hospNum, idNum, when, trimmed(args, 6), trimmed(args, 11), trimmed(args, 2), numberArg(args, 4),
                   reference, reference, numberArg(args, 3), trimmed(args, 8), trimmed(args, 12), trimmed(args, 14),
                   trimmed(args, 16), text(args, 17)});
    if (!reference.isEmpty())
        addSlipLine(d, {text(args, 2), numberTextArg(args, 3), numberTextArg(args, 4), text(args, 6), text(args, 9),
                        reference});
    return {};
}

// The oxygen used under a charge. Arguments: admission number, charge slip reference, item code,
// start reading, end reading, quantity, amount, tank number (kept as typed, "12/5"), user, station.
RowSet saveOxygenMonitoring(Database &d, const Params &args)
{
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseOxygenMonitoring (IDNum, ReferenceNum, ItemID, StartReading, "
                             "EndReading, Quantity, Amount, TankNumber, UserID, StationID, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {trimmed(args, 0), trimmed(args, 1), trimmed(args, 2), numberArg(args, 3), numberArg(args, 4),
               numberTextArg(args, 5), numberTextArg(args, 6), trimmed(args, 7), trimmed(args, 8), trimmed(args, 9)});
    return {};
}

} // namespace

void registerChargeSaveProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_KV_SaveChargePrint"), saveChargePrint);
    d.registerProcedure(QStringLiteral("STATION..Nurse_AppendCharging"), nurseAppendCharging);
    d.registerProcedure(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"), saveOxygenMonitoring);
}

} // namespace db
