// Procedures of the cash assessment: its lines and their status, the print buffer of its slip,
// the revoke, the stock items of its packages, and the cash credit memo of paid lines.
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

// Texts are stored as sent, an empty one as "" (never NULL), so a look-up for "" finds it.
QString arg(const Params &args, int i)
{
    const QString s = args.value(i).toString();
    return s.isNull() ? QStringLiteral("") : s;
}
QString trimmedArg(const Params &args, int i)
{
    const QString s = arg(args, i).trimmed();
    return s.isNull() ? QStringLiteral("") : s;
}

const QString kStationTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

// A station's "mm/dd/yyyy hh:mm:ss AM/PM" as the database keeps times; raises on another text.
QString storedTime(const QString &sent, const QString &what)
{
    const QDateTime when = QDateTime::fromString(sent.simplified(), kStationTime);
    if (!when.isValid())
        throw DbError(QStringLiteral("Invalid %1 date: ").arg(what) + sent);
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The name of an assessed item: the department's service, else the stock item, else the
// laboratory, x-ray or ultrasound examination or the doctor of a clinical line, else its code.
const QString kItemName = QStringLiteral(
    "COALESCE((SELECT MIN(O.OtherRevenue) FROM BUILD_FILE..tbCoOtherRevenue O WHERE O.OtherSectionID = A.RevenueID "
    "AND O.OtherRevenueID = A.ItemID), (SELECT MIN(TRIM(IFNULL(M.ItemName, '') || ' ' || IFNULL(M.Description, ''))) "
    "FROM INVENTORY..tbInvMaster M WHERE M.ItemID = A.ItemID), "
    "(SELECT MIN(L.Description) FROM BUILD_FILE..tbCoLabExam L WHERE A.RevenueID = 'LB' AND L.LabExamID = A.ItemID), "
    "(SELECT MIN(X.Description) FROM BUILD_FILE..tbCoXrayExam X WHERE A.RevenueID = 'XR' AND X.XrayExamID = A.ItemID), "
    "(SELECT MIN(U.Description) FROM BUILD_FILE..tbCoUltraExam U WHERE A.RevenueID = 'US' "
    "AND U.UltraExamID = A.ItemID), (SELECT MIN(TRIM(IFNULL(D.LastName, '') || ', ' || IFNULL(D.FirstName, ''))) "
    "FROM BUILD_FILE..tbCoDoctor D WHERE A.RevenueID = 'MD' AND D.DoctorID = A.ItemID), A.ItemID)");

QString money(double v) { return QString::number(v, 'f', 2); }

// One line of an assessment. Arguments: (1) hospital number, (2) admission number, (3) patient
// name, (4) date-time "mm/dd/yyyy hh:mm:ss AM/PM", (5) item, (6) quantity, (7) assessment number,
// (8) amount, (9) approving user, (10) department, (11) requesting doctor's code, (12) his name;
// a clinical assessment adds (13) remarks and (14) specimen. A line without a number or item is
// refused: it could never be found again.
RowSet assessmentEntry(Database &d, const Params &args)
{
    if (args.size() != 12 && args.size() != 14)
        throw DbError(QStringLiteral("An assessment line takes 12 or 14 values, not %1.").arg(args.size()));
    const QString number = arg(args, 6).trimmed();
    if (number.isEmpty() || arg(args, 4).trimmed().isEmpty())
        throw DbError(QStringLiteral("An assessment line needs its number and item."));
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessment (HospNum, IDNum, PatientName, TransDate, ItemID, "
                             "Quantity, AssessNum, Amount, UserID, RevenueID, DoctorID, DoctorName, Remarks, SpecimenID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {arg(args, 0).trimmed(), arg(args, 1).trimmed(), arg(args, 2), storedTime(arg(args, 3), QStringLiteral("assessment")),
               arg(args, 4).trimmed(), numberArg(args, 5), number, numberArg(args, 7), arg(args, 8).trimmed(),
               arg(args, 9).trimmed(), trimmedArg(args, 10), arg(args, 11), arg(args, 12), trimmedArg(args, 13)});
    return {};
}

// Fills the print buffer of one assessment number from its lines (the buffer of other numbers
// is left alone). Argument: the assessment number.
RowSet printAssessment(Database &d, const Params &args)
{
    const QString number = arg(args, 0).trimmed();
    d.execute(QStringLiteral("DELETE FROM STATION..tbKVAssessPrint WHERE AssessNum = ?"), {number});
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, "
                             "Amount) SELECT A.AssessNum, A.RevenueID, A.ItemID, %1, A.Quantity, A.Amount "
                             "FROM STATION..tbKVAssessment A WHERE A.AssessNum = ? ORDER BY A.LineID")
                  .arg(kItemName),
              {number});
    return {};
}

// The assessment lines of an admission, oldest first, in eleven fields: line key, item name,
// department, quantity, the item with its amount, assessment number, item code, approving user,
// date and time, requesting doctor, status; `withRemarks` adds the line's remarks as a twelfth.
RowSet assessmentLines(Database &d, const Params &args, bool withRemarks)
{
    RowSet rs = d.query(QStringLiteral("SELECT A.LineID, %1, A.RevenueID, A.Quantity, A.Amount, A.AssessNum, A.ItemID, "
                                       "A.UserID, A.TransDate, IFNULL(A.DoctorName, ''), A.Status, "
                                       "IFNULL(A.Remarks, '') "
                                       "FROM STATION..tbKVAssessment A WHERE A.IDNum = ? ORDER BY A.TransDate, A.LineID")
                            .arg(kItemName),
                        {arg(args, 0).trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next()) {
        const QString name = rs.value(1).toString();
        const QDateTime when = QDateTime::fromString(rs.value(8).toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        rows.push_back({rs.value(0).toString(), name, rs.value(2).toString(), numberText(rs.value(3).toDouble()),
                        name + QStringLiteral(" (") + money(rs.value(4).toDouble()) + QLatin1Char(')'),
                        rs.value(5).toString(), rs.value(6).toString(), rs.value(7).toString(),
                        when.isValid() ? when.toString(kStationTime) : rs.value(8).toString(), rs.value(9).toString(),
                        rs.value(10).toString()});
        if (withRemarks)
            rows.back().append(rs.value(11).toString());
    }
    QStringList columns = {QStringLiteral("Line #"),   QStringLiteral("Description"), QStringLiteral("Dept."),
                           QStringLiteral("Qty"),      QStringLiteral("Item"),        QStringLiteral("Assessment #"),
                           QStringLiteral("Item Code"), QStringLiteral("Approved By"), QStringLiteral("Date"),
                           QStringLiteral("Req. Doctor"), QStringLiteral("Status")};
    if (withRemarks)
        columns << QStringLiteral("Remarks");
    return RowSet::fromRows(columns, std::move(rows));
}

// The cash assessment window's list (argument: admission number).
RowSet assessmentStatus(Database &d, const Params &args) { return assessmentLines(d, args, false); }

// The clinical assessment list and the chart's request status tab: the same lines with their
// remarks. Arguments: admission number, and the department the chart's window passes ("KV"),
// which every line of this department's assessments has.
RowSet clinicalAssessmentStatus(Database &d, const Params &args) { return assessmentLines(d, args, true); }

// Revokes one line of an admission while it is still pending (a line the cashier has taken, or
// one revoked already, stays as it is). Arguments: admission number, line key, approving user,
// reason. One row: Revoked, the number of lines revoked (0 or 1).
RowSet revokeAssessment(Database &d, const Params &args)
{
    const int revoked = d.execute(
        QStringLiteral("UPDATE STATION..tbKVAssessment SET Status = 'REVOKED', RevokedBy = ?, RevokeDate = ?, "
                       "RevokeReason = ? WHERE IDNum = ? AND LineID = ? AND UPPER(TRIM(Status)) = 'PENDING'"),
        {arg(args, 2).trimmed(), d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), arg(args, 3),
         arg(args, 0).trimmed(), arg(args, 1).trimmed().toLongLong()});
    return RowSet::fromRows({QStringLiteral("Revoked")}, {{revoked}});
}

// The advices that cover an assessment line A: those that name the line, and those saved without
// a line, which cover every line of their item and department under their receipt.
const QString kLineAdvices = QStringLiteral(
    "FROM BILLING..tbCashCMAdvise C WHERE (C.AssessLineID = A.LineID OR (C.AssessLineID IS NULL "
    "AND C.ORNumber = A.Status AND C.ItemID = A.ItemID AND C.RevenueID = A.RevenueID))");

// The lines paid under one official receipt, for a cash credit memo, in ten fields: (status
// picture, empty), item, department, item name, quantity, amount, credit status ("0" none, "2"
// pending at the cashier, "1" processed), (tick, empty), credit memo number, and the line's key.
// Arguments: admission number, department whose assessments count, official receipt number.
RowSet patientCashCM(Database &d, const Params &args)
{
    RowSet rs = d.query(QStringLiteral("SELECT A.ItemID, A.RevenueID, %1, A.Quantity, A.Amount, "
                                       "(SELECT MIN(C.Status) %2), (SELECT MAX(C.CMNumber) %2 AND C.Status = 'P'), "
                                       "A.LineID FROM STATION..tbKVAssessment A WHERE A.IDNum = ? AND A.Status = ? "
                                       "AND A.AssessNum LIKE ? ORDER BY A.LineID")
                            .arg(kItemName, kLineAdvices),
                        {arg(args, 0).trimmed(), arg(args, 2).trimmed(), arg(args, 1).trimmed() + QLatin1Char('%')});
    std::vector<QVariantList> rows;
    while (rs.next()) {
        const QString advice = rs.value(5).toString();
        const QString status = advice.isEmpty() ? QStringLiteral("0") : advice == QLatin1String("X") ? QStringLiteral("1")
                                                                                                      : QStringLiteral("2");
        rows.push_back({QString(), rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                        numberText(rs.value(3).toDouble()), money(rs.value(4).toDouble()), status, QString(),
                        status == QLatin1String("2") ? rs.value(6).toString() : QString(), rs.value(7).toString()});
    }
    return RowSet::fromRows({QStringLiteral(" "), QStringLiteral("Item Code"), QStringLiteral("Dept."),
                             QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Amount"),
                             QStringLiteral("Status"), QStringLiteral("Tick"), QStringLiteral("CM #"),
                             QStringLiteral("Line #")},
                            std::move(rows));
}

// One credit memo advice for the cashier. Arguments: (1) item, (2) credit memo number, (3)
// official receipt number, (4) patient name, (5) department, (6) unit price, (7) quantity,
// (8) amount, (9) approving user, and (10) the key of the assessment line it credits, when known.
RowSet saveCMAdvise(Database &d, const Params &args)
{
    if (arg(args, 1).trimmed().isEmpty() || arg(args, 0).trimmed().isEmpty())
        throw DbError(QStringLiteral("A credit memo advice needs its number and item."));
    const QString line = arg(args, 9).trimmed();
    d.execute(QStringLiteral("INSERT INTO BILLING..tbCashCMAdvise (ItemID, CMNumber, ORNumber, PatientName, RevenueID, "
                             "UnitPrice, Quantity, Amount, UserID, TransDate, AssessLineID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {arg(args, 0).trimmed(), arg(args, 1).trimmed(), arg(args, 2).trimmed(), arg(args, 3).trimmed(),
               arg(args, 4).trimmed(), numberArg(args, 5), numberArg(args, 6), numberArg(args, 7),
               arg(args, 8).trimmed(), d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
               line.isEmpty() ? QVariant() : QVariant(line.toLongLong())});
    return {};
}

// The line of a receipt a credit memo may still credit: the given line key (the line must still
// be paid under the receipt), or with none the first line of the item and department paid under
// it; in both cases only while no advice covers the line. Arguments: official receipt number,
// line key, item, department. One row (LineID) or none.
RowSet creditableCashLine(Database &d, const Params &args)
{
    const QString orNumber = arg(args, 0).trimmed(), key = arg(args, 1).trimmed();
    const QString free = QStringLiteral(" AND NOT EXISTS (SELECT 1 %1)").arg(kLineAdvices);
    if (!key.isEmpty())
        return d.query(QStringLiteral("SELECT A.LineID FROM STATION..tbKVAssessment A WHERE A.LineID = ? AND A.Status = ?") +
                           free,
                       {key.toLongLong(), orNumber});
    return d.query(QStringLiteral("SELECT A.LineID FROM STATION..tbKVAssessment A WHERE A.Status = ? AND A.ItemID = ? "
                                  "AND A.RevenueID = ?") +
                       free + QStringLiteral(" ORDER BY A.LineID LIMIT 1"),
                   {orNumber, arg(args, 2).trimmed(), arg(args, 3).trimmed()});
}

// One stock item of a package on an assessment: (1) hospital number, (2) admission number,
// (3) patient name, (4) date-time "mm/dd/yyyy hh:mm:ss AM/PM", (5) item, (6) quantity (negative
// for a reversal), (7) assessment number or reference, (8) amount, (9) user, (10) the item's
// department, (11) the package. The date-time is kept as the database keeps times.
RowSet assessmentEntryPackageItems(Database &d, const Params &args)
{
    const QString when = storedTime(arg(args, 3), QStringLiteral("assessment"));
    if (arg(args, 4).trimmed().isEmpty())
        throw DbError(QStringLiteral("No item for the package item of assessment ") + arg(args, 6));
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessmentPackageItems (HospNum, IDNum, PatientName, TransDate, "
                             "ItemID, Quantity, AssessNum, Amount, UserID, RevenueID, PackageID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {arg(args, 0).trimmed(), arg(args, 1).trimmed(), arg(args, 2), when,
               arg(args, 4).trimmed(), numberArg(args, 5), arg(args, 6).trimmed(), numberArg(args, 7),
               arg(args, 8).trimmed(), arg(args, 9).trimmed(), arg(args, 10).trimmed()});
    return {};
}

} // namespace

void registerAssessmentProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("Station..sp_KV_AssessmentEntry_PackageItems"), assessmentEntryPackageItems);
    d.registerProcedure(QStringLiteral("STATION..sp_KV_AssessmentEntry"), assessmentEntry);
    d.registerProcedure(QStringLiteral("STATION..sp_KV_PrintAssessment"), printAssessment);
    d.registerProcedure(QStringLiteral("STATION..sp_KV_AssessmentStatus"), assessmentStatus);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), clinicalAssessmentStatus);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), revokeAssessment);
    d.registerProcedure(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), patientCashCM);
    d.registerProcedure(QStringLiteral("BILLING..spCash_SaveCMAdvise"), saveCMAdvise);
    d.registerProcedure(QStringLiteral("BILLING..spCash_CreditableLine"), creditableCashLine);
}

} // namespace db
