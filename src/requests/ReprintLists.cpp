#include "requests/ReprintLists.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "registration/pctMultiPackage.h"
#include "requests/IncomingRequests.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/Formats.h"

namespace requests {

namespace {

// Reads a search to its end; the date column (the fourth of both searches) is shown as the
// client's other lists show a date-time.
ReprintSearch readAll(db::RowSet rs)
{
    constexpr int kDateColumn = 3;
    ReprintSearch out;
    out.columns = rs.columns();
    out.rows = rs.readAll();
    for (QVariantList &row : out.rows)
        if (row.size() > kDateColumn)
            row[kDateColumn] = ui::fmt::dateTimeText(row[kDateColumn].toString());
    return out;
}

} // namespace

QStringList SearchTypes()
{
    return {QStringLiteral("Hospital No."), QStringLiteral("ID No."), QStringLiteral("Lastname")};
}

QString SearchTypeCode(const QString &typeText)
{
    const QString type = typeText.toUpper();
    if (type == QLatin1String("HOSPITAL NO."))
        return QStringLiteral("A");
    if (type == QLatin1String("ID NO."))
        return QStringLiteral("B");
    if (type == QLatin1String("LASTNAME"))
        return QStringLiteral("C");
    return {};
}

QString SearchRefusal(const QString &typeText, const QString &key)
{
    if (typeText.trimmed().isEmpty())
        return QStringLiteral("Please select search type.");
    if (key.trimmed().isEmpty())
        return QStringLiteral("Please enter search key.");
    return {};
}

ReprintSearch SearchCases(shell::AppState &app, const QString &typeText, const QString &key)
{
    return readAll(app.db().call(QStringLiteral("CLINICAL_AREA..KVSearchCases"), {SearchTypeCode(typeText), key}));
}

ReprintSearch SearchRequests(shell::AppState &app, const QString &typeText, const QString &key)
{
    return readAll(app.db().call(QStringLiteral("CLINICAL_AREA..KVSearchRequest"),
                                 {SearchTypeCode(typeText), key, app.Parameters.MainRevenueID()}));
}

void ReprintCensusCharging(shell::AppState &app, const QString &idNum, const QString &hospNum, const QString &refNum)
{
    registration::PrintNHICensusCharging(app, idNum, hospNum, refNum, true);
}

void ReprintRequestForm(shell::AppState &app, const QString &requestNum)
{
    const QString employee = app.CurrentUser ? app.CurrentUser->EmployeeName() : QString();
    shell::OpenReport(app, shell::ReportPath(QStringLiteral("CorvaneRequestForm.RPT")),
                      RequestFormValues(app, employee.toUpper(), requestNum));
    shell::ShowReport(app, false, QStringLiteral("Print Request Form"), false, true);
}

} // namespace requests
