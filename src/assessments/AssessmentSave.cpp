/*
 * Builds and posts the cash and clinical assessment saves and the values of their slips.
 * SaveAssessment opens one transaction, draws the number inside it through DrawAssessmentNumber,
 * posts each complete line with its oxygen reading when it has one, then the items of the posted
 * packages, and marks the charge slip as taken only after the commit. The slip functions then fill
 * the print buffer under that number, format the slip's values, and delete the buffer once the
 * slip has been shown.
 */
#include "assessments/AssessmentSave.h"

#include "assessments/AssessmentPackages.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "ui/Formats.h"

#include <QStringList>

namespace assessments {

namespace {
// The date-time text the station procedures receive, such as "03/04/2024 02:05:09 PM".
const QString kStationTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");
} // namespace

bool HasCompleteLine(const std::vector<AssessmentLine> &lines)
{
    for (const AssessmentLine &l : lines)
        if (l.complete)
            return true;
    return false;
}

bool HasOperatingRoomLine(const std::vector<AssessmentLine> &lines)
{
    for (const AssessmentLine &l : lines)
        if (l.department.trimmed() == QLatin1String("OR"))
            return true;
    return false;
}

QString AssessmentNumber(qint64 value) { return QStringLiteral("KV") + QString::number(value); }

QString DrawAssessmentNumber(shell::AppState &app)
{
    // The counter holds the next number; the draw returns the advanced value, so the number
    // used is the one before.
    const qint64 next = db::drawNumber(
        app.db(), db::Counter::stored(QStringLiteral("STATION..tbKVChargeSlip"), QStringLiteral("AssessNum")));
    // A counter that reads 58 after the draw gives the number "KV57".
    const QString number = AssessmentNumber(next - 1);
    // A print buffer left under this number (a slip never shown) is not this assessment's.
    DeleteAssessmentPrint(app, number);
    return number;
}

QString SaveAssessment(shell::AppState &app, const AssessmentEntry &e)
{
    if (!HasCompleteLine(e.lines))
        return QString();
    db::Database &d = app.db();
    db::Transaction tx(d);
    const QString number = DrawAssessmentNumber(app);
    const QString when = e.serverDate.toString(kStationTime);
    for (const AssessmentLine &l : e.lines) {
        if (!l.complete)
            continue;
        QVariantList values{e.hospNum, e.idNum,  e.patient,      when,        l.itemCode,   ui::fmt::val(l.quantity),
                            number,    ui::fmt::val(l.amount), e.userId, l.department, e.doctorCode, e.doctorName};
        // A clinical save appends remarks and specimen, which makes 14 values instead of 12.
        if (e.withRemarks)
            values << l.remarks << l.specimen;
        d.call(QStringLiteral("STATION..sp_KV_AssessmentEntry"), values);
        // Only an "OX" line whose flag reads above zero gets a monitoring record; a blank flag
        // converts to 0 and is skipped.
        if (l.department.trimmed() == QLatin1String("OX") && l.oxygenFlag.trimmed().toDouble() > 0)
            d.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                   {e.idNum.trimmed(), number, l.itemCode.trimmed(), l.startReading.trimmed().toDouble(),
                    l.endReading.trimmed().toDouble(), ui::fmt::val(l.quantity), ui::fmt::val(l.amount),
                    l.tankNumber.trimmed(), e.userId, QStringLiteral("KV")});
    }
    // The stock items of the package lines this save posts, each once: a package line left
    // incomplete is not posted, nor are its items.
    QStringList posted;
    for (const AssessmentLine &l : e.lines)
        if (l.complete)
            posted << l.itemCode;
    // The codes of the complete lines select the package rows, so the items of an incomplete
    // package line are never posted.
    const charging::PackageItemRows items = RowsOfPackages(e.packageItems, posted);
    if (!items.empty())
        Save_PackageItems(d, PackagePosting{e.hospNum, e.idNum, e.patient, e.serverDate, number, e.employeeId}, items);
    tx.commit();
    // Set only after the commit, so a save that fails leaves it untouched.
    app.ChargeSlipTaken = true;
    return number;
}

QString RemarksSummary(const std::vector<std::pair<QString, QString>> &departmentRemarks)
{
    QStringList parts;
    for (const auto &[department, remarks] : departmentRemarks)
        parts << QStringLiteral("FOR ") + department + QStringLiteral(": ") + remarks;
    return parts.join(QStringLiteral(", "));
}

QString RemarksSummary(const std::vector<AssessmentLine> &lines)
{
    std::vector<std::pair<QString, QString>> posted;
    for (const AssessmentLine &l : lines)
        if (l.complete)
            posted.emplace_back(l.department, l.remarks);
    return RemarksSummary(posted);
}

QVariantList AssessmentSlipValues(const SlipHeader &h, const QString &number,
                                  const QString &when, const QString &userId, const QString &userName,
                                  const QString &copyMark, const QString &remarks)
{
    return {number,
            h.patient,
            h.hospNum,
            h.age.trimmed() + QStringLiteral(" / ") + h.sex.trimmed(),
            h.membership,
            h.company,
            h.room,
            h.idNum,
            when,
            when,
            h.attendingDoctor,
            h.admissionType,
            userName,
            QStringLiteral("(") + userId.trimmed() + QStringLiteral(") ") + userName,
            userName,
            copyMark,
            remarks};
}

QString AssessmentSavedSlipNotPrintedText()
{
    return QStringLiteral("The assessment was saved; only the assessment slip could not be printed. "
                          "Reprint it from the list of assessments.");
}

void FillAssessmentPrint(shell::AppState &app, const QString &number)
{
    db::Transaction tx(app.db());
    // The buffer is filled in a transaction of its own, separate from the save's.
    app.db().call(QStringLiteral("STATION..sp_KV_PrintAssessment"), {number});
    tx.commit();
}

void DeleteAssessmentPrint(shell::AppState &app, const QString &number)
{
    app.db().execute(QStringLiteral("DELETE FROM STATION..tbKVAssessPrint WHERE AssessNum = ?"), {number.trimmed()});
}

} // namespace assessments
