/*
 * Answers single-value questions for charge entry from the revenue, other-revenue, package,
 * doctor-bill, inventory and billing tables. Each function runs one query or stored procedure
 * through app.db(), reads at most its first row and maps no row to empty text, 0 or false. The
 * helpers in the unnamed namespace decide how a field is read: firstText and firstRate accept
 * Null, while direct and directDouble raise db::DbError on Null or a non-number.
 * LoadRevenueLocation writes app.RevenueLocationID and CheckItemPostedToday asks the user through
 * app.ui(); the rest only read.
 */
#include "shell/PriceLookups.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <cmath>
#include <limits>

namespace shell {

namespace {

// A field read directly: a Null is an error for the caller, as a conversion of Null is.
QVariant direct(const db::RowSet &rs, const QString &column)
{
    QVariant v = rs.value(column);
    if (v.isNull())
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    return v;
}

double directDouble(const db::RowSet &rs, const QString &column)
{
    bool ok = false;
    const double d = direct(rs, column).toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("Type mismatch"));
    return d;
}

// A rate read by value: its text read as a leading number, 0 when it does not start with one.
double byValue(const QVariant &v)
{
    // Numeric column types convert directly; every other type, text included, is parsed from its
    // text form by ui::fmt::val.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toDouble();
    default:
        return ui::fmt::val(v.toString());
    }
}

// First row's column as text ("" for Null), or "" when there is no row.
QString firstText(db::RowSet rs, const QString &column)
{
    // Takes the row set by value so a fresh query result can be passed straight in; only the first
    // row is read.
    return rs.next() ? rs.text(column) : QString();
}

double firstRate(db::RowSet rs, const QString &column)
{
    return rs.next() ? byValue(rs.value(column)) : 0.0;
}

const QString kRevenueLocation = QStringLiteral(
    "SELECT IFNULL(LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?");

// expression and alias are pasted into the SQL text, not bound, and callers pass fixed literals.
// IFNULL turns an unset rate into 0, and the two placeholders take the section first, then the
// item.
QString rateStatement(const char *expression, const char *alias)
{
    return QStringLiteral("SELECT IFNULL(%1, 0) AS %2 FROM BUILD_FILE..TBCOOTHERREVENUE "
                          "WHERE OtherSectionID = ? AND OtherRevenueID = ?")
        .arg(QLatin1String(expression), QLatin1String(alias));
}

} // namespace

// ---------------------------------------------------------------- department, location, stock

QString GetRevenueItemName(AppState &app, const QString &revenueCode)
{
    return firstText(app.db().query(QStringLiteral(
                         "SELECT ItemName FROM Build_file..tbcoRevenueCode WHERE RevenueID = ? LIMIT 1"),
                         {revenueCode}),
                     QStringLiteral("ItemName"));
}

bool LoadRevenueLocation(AppState &app, const QString &revenueCode)
{
    // Trimmed the same way as in GetRevenueLocationID so both functions look up the same row.
    db::RowSet rs = app.db().query(kRevenueLocation, {revenueCode.trimmed()});
    if (!rs.next())
        return false;
    const QString location = rs.text(QStringLiteral("LocationID"));
    // Exact comparison: a location of blanks still names a store.
    if (location != QString()) {
        app.RevenueLocationID = location;
        return true;
    }
    // Cleared so a store from an earlier code does not remain; the no-row return above leaves the
    // field untouched instead.
    app.RevenueLocationID = QString();
    return false;
}

QString GetRevenueLocationID(AppState &app, const QString &revenueCode)
{
    return firstText(app.db().query(kRevenueLocation, {revenueCode.trimmed()}), QStringLiteral("LocationID"));
}

QString GetStockCardRevenueID(AppState &app, const QString &locationCode)
{
    db::RowSet rs = app.db().query(QStringLiteral(
        "SELECT IFNULL(StockCardRevenueID, '') AS StockCardRevenueID FROM BUILD_FILE..TBCOREVENUECODE "
        "WHERE LocationID = ? LIMIT 1"),
        {locationCode.trimmed()});
    // No matching location gives "" without reading any field.
    return rs.next() ? direct(rs, QStringLiteral("StockCardRevenueID")).toString() : QString();
}

QString GetInventoryType(AppState &app, const QString &locationCode)
{
    db::RowSet rs = app.db().query(QStringLiteral(
        "SELECT IFNULL(InventoryType, '') AS InventoryType FROM INVENTORY..tbInvLocation "
        "WHERE LocationID = ? LIMIT 1"),
        {locationCode.trimmed()});
    const QString type = rs.next() ? direct(rs, QStringLiteral("InventoryType")).toString() : QString();
    // Blank means empty after trimming; a non-blank type is returned as read, untrimmed.
    if (!type.trimmed().isEmpty())
        return type;
    // Example: a location with a blank InventoryType whose stock-card revenue code is "PH" gives
    // "P". Any code other than "CS" or "PH" falls through to the blank type.
    const QString stockCard = GetStockCardRevenueID(app, locationCode);
    if (stockCard == QLatin1String("CS"))
        return QStringLiteral("C");
    if (stockCard == QLatin1String("PH"))
        return QStringLiteral("P");
    return type;
}

qint32 GetOnHand(AppState &app, const QString &locationCode, const QString &itemCode)
{
    // The procedure takes the location first; no row means the item is not carried there, giving
    // 0.
    db::RowSet rs = app.db().call(QStringLiteral("INVENTORY..Drug_Invent"), {locationCode, itemCode});
    if (!rs.next())
        return 0;
    const double onHand = directDouble(rs, QStringLiteral("OnHand"));
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(onHand); // half to even, as a conversion to Long rounds
    // Checked after rounding: 2147483647.4 rounds to 2147483647 and passes, while 2147483647.6
    // rounds to 2147483648 and throws Overflow.
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        throw db::DbError(QStringLiteral("Overflow"));
    return qint32(rounded);
}

QString GetARCode(AppState &app, const QString &revenueCode, const QString &stationCode, const QString &kind)
{
    return firstText(app.db().call(QStringLiteral("STATION..sp_Get_ARCodes"),
                                   {revenueCode.trimmed(), stationCode.trimmed(), kind.trimmed()}),
                     QStringLiteral("ARCode"));
}

// ---------------------------------------------------------------- other revenue and rates

QString GetOtherRevenueName(AppState &app, const QString &itemCode, const QString &sectionCode)
{
    // The section is bound first to match the WHERE order, although the function takes the item
    // code first.
    return firstText(app.db().query(QStringLiteral("SELECT OTHERREVENUE FROM BUILD_FILE..TBCOOTHERREVENUE "
                                                   "WHERE OTHERSECTIONID = ? AND OTHERREVENUEID = ?"),
                                    {sectionCode, itemCode}),
                     QStringLiteral("OtherRevenue"));
}

double GetKVRate(AppState &app, const QString &itemCode)
{
    // Built once, on the first call; the section is always the department's own
    // Parameters.MainRevenueID.
    static const QString sql = rateStatement("RateA", "Rate");
    return firstRate(app.db().query(sql, {app.Parameters.MainRevenueID(), itemCode}), QStringLiteral("Rate"));
}

double GetKVOverTimeRate(AppState &app, const QString &itemCode)
{
    static const QString sql = rateStatement("CorvaneOverTimeRate", "OTRate");
    return firstRate(app.db().query(sql, {app.Parameters.MainRevenueID(), itemCode}), QStringLiteral("OTRate"));
}

double GetKVOnCallRate(AppState &app, const QString &itemCode)
{
    static const QString sql = rateStatement("CorvaneOnCallRate", "CorvaneOnCallRate");
    return firstRate(app.db().query(sql, {app.Parameters.MainRevenueID(), itemCode}),
                     QStringLiteral("CorvaneOnCallRate"));
}

double GetOverTimeRate(AppState &app, const QString &itemCode, const QString &sectionCode)
{
    // The same statement as GetKVOverTimeRate, but the caller names the section.
    static const QString sql = rateStatement("CorvaneOverTimeRate", "OTRate");
    return firstRate(app.db().query(sql, {sectionCode, itemCode}), QStringLiteral("OTRate"));
}

double GetOnCallRate(AppState &app, const QString &itemCode, const QString &sectionCode)
{
    static const QString sql = rateStatement("CorvaneOnCallRate", "OnCallRate");
    return firstRate(app.db().query(sql, {sectionCode, itemCode}), QStringLiteral("OnCallRate"));
}

// ---------------------------------------------------------------- doctors' fees

double GetDoctorRate(AppState &app, const QString &doctorCode, const QString &rateClass)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"),
                                  {doctorCode.trimmed(), rateClass.trimmed()});
    // Unlike the rate look-ups, a Null or non-numeric Amount throws instead of giving 0.
    return rs.next() ? directDouble(rs, QStringLiteral("Amount")) : 0.0;
}

bool HasDoctorBill(AppState &app, const QString &doctorCode)
{
    // The query is the same probe as HasDoctorFees in the picker look-ups; whether a first row
    // exists is the whole answer.
    return app.db().query(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoDoctorBill "
                                         "WHERE DoctorID = ? AND Status = 1 AND Amount > 0 LIMIT 1"),
                          {doctorCode.trimmed()}).next();
}

// ---------------------------------------------------------------- packages

QString GetNurseItemCode(AppState &app, const QString &packageCode)
{
    // No Status filter, unlike GetPackageCodeOfItem; when several links exist, the first row
    // returned wins.
    return firstText(app.db().query(QStringLiteral("SELECT NurseItemCode FROM STATION..tbKVPackage_CodeLink "
                                                   "WHERE PackageCode = ? LIMIT 1"),
                                    {packageCode}),
                     QStringLiteral("NurseItemCode"));
}

QString GetPackageCodeOfItem(AppState &app, const QString &nurseItemCode)
{
    // A Null status counts as inactive through IFNULL(Status, 'I').
    return firstText(app.db().query(QStringLiteral("SELECT PackageCode FROM STATION..tbKVPackage_CodeLink "
                                                   "WHERE NurseItemCode = ? AND IFNULL(Status, 'I') = 'A'"),
                                    {nurseItemCode}),
                     QStringLiteral("PackageCode"));
}

QString GetOtherPackageCodeOfItem(AppState &app, const QString &nurseItemCode, const QString &revenueCode)
{
    Q_UNUSED(revenueCode); // callers pass it; the consigned links are not kept per revenue code
    return firstText(app.db().query(QStringLiteral("SELECT PackageCode FROM Clinical_Area..tbKVOtherPackageLink "
                                                   "WHERE NurseItemCode = ? AND IFNULL(Status, 'I') = 'A'"),
                                    {nurseItemCode}),
                     QStringLiteral("PackageCode"));
}

bool IsPackageAlreadyCharged(AppState &app, const QString &itemCode, const QString &idNum, const QString &revenueCode)
{
    // The procedure takes the admission number first.
    db::RowSet rs = app.db().call(QStringLiteral("Clinical_Area..KVCheckPackageAlreadyCharged"),
                                  {idNum, itemCode, revenueCode});
    // Amount is read as text and parsed, so a Null amount or one that does not start with a number
    // counts as 0 and gives false.
    return rs.next() && ui::fmt::val(rs.text(QStringLiteral("Amount"))) > 0;
}

bool IsEquipmentPackage(AppState &app, const QString &packageCode)
{
    return app.db().query(QStringLiteral("SELECT 1 FROM Clinical_Area..tbKVEquipmentPackage "
                                         "WHERE PACKAGECODE = ? LIMIT 1"),
                          {packageCode}).next();
}

// ---------------------------------------------------------------- posting checks

bool CheckItemPostedToday(AppState &app, const QString &idNum, const QString &itemCode, const QString &deptCode)
{
    // All three keys are trimmed before the procedure sees them.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                  {idNum.trimmed(), itemCode.trimmed(), deptCode.trimmed()});
    if (!rs.next())
        return false;
    // Shown in the client's date-time form, as the request twin shows it.
    const QString processDate = ui::fmt::dateTimeText(direct(rs, QStringLiteral("ProcessDate")).toString().trimmed());
    const ui::Answer answer = app.ui().message(QStringLiteral("This Item has been POSTED TODAY AT ") + processDate +
                                                   QStringLiteral("! Do you wish to REPEAT it ?"),
                                               ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Message "));
    // Yes means repeat the posting, so only No returns true and blocks it. When the procedure
    // returns no row, the question is never asked.
    return answer == ui::Answer::No;
}

bool IsRefnumUsed(AppState &app, const QString &refnum)
{
    const QString ref = refnum.trimmed();
    // The trimmed reference is bound four times, once per placeholder; a single row from any of
    // the four selects is enough.
    return app.db().query(QStringLiteral("SELECT Refnum FROM BILLING..tbBillDailyBill WHERE Refnum = ? "
                                         "UNION ALL SELECT Refnum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? "
                                         "UNION ALL SELECT Refnum FROM BILLING..tbBillOPDailyOut WHERE ChargeSlip = ? "
                                         "UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"),
                          {ref, ref, ref, ref}).next();
}

bool GridHasORRow(int rows, const std::function<QString(int row, int col)> &textMatrix)
{
    // Starts at row 1 to skip the header, so a rows value of 1 or less gives false without calling
    // textMatrix.
    for (int row = 1; row < rows; ++row)
        if (textMatrix(row, 1).trimmed() == QLatin1String("OR"))
            return true;
    return false;
}

} // namespace shell
