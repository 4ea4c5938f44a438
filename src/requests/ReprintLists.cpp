/*
 * Supplies the two reprint windows' search and reprint logic. The type box text is mapped to a
 * one-letter code for the stored procedures, and a blank type or key is refused. Full searches are
 * read completely into ReprintSearch, while a last-name search with a key also has a paged form
 * whose rows get the same date rewrite as they arrive. Reprints hand off to the census charging
 * print and to the request form report.
 */
#include "requests/ReprintLists.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/PatientLists.h"
#include "registration/pctMultiPackage.h"
#include "requests/IncomingRequests.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/Formats.h"

namespace requests {

namespace {

// The date column (the fourth of both searches) is shown as the client's other lists show a
// date-time.
constexpr int kDateColumn = 3;
void showDate(QVariantList &row)
{
    // Rows shorter than four values are left as they are.
    if (row.size() > kDateColumn)
        row[kDateColumn] = ui::fmt::dateTimeText(row[kDateColumn].toString());
}

// Reads a search to its end.
ReprintSearch readAll(db::RowSet rs)
{
    ReprintSearch out;
    out.columns = rs.columns();
    out.rows = rs.readAll();
    // Each row's fourth value becomes date-time text before the window sees it.
    for (QVariantList &row : out.rows)
        showDate(row);
    return out;
}

ReprintPages paged(QStringList columns, std::unique_ptr<db::PagedQuery> pages)
{
    // The filter runs on every paged row and always keeps it, so paging only rewrites the date.
    pages->setRowFilter([](QVariantList &row) {
        showDate(row);
        return true;
    });
    return {std::move(columns), std::move(pages)};
}

bool byLastName(const QString &typeText, const QString &key)
{
    // Only a Lastname type with a non-empty key uses pages; other types read the whole result.
    return SearchTypeCode(typeText) == QLatin1String("C") && !key.isEmpty();
}

} // namespace

QStringList SearchTypes()
{
    return {QStringLiteral("Hospital No."), QStringLiteral("ID No."), QStringLiteral("Lastname")};
}

QString SearchTypeCode(const QString &typeText)
{
    // Matching ignores case: "lastname" gives "C", and an unknown text gives "".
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
    // The blank checks trim, but the key is passed on to the searches untrimmed.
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
    // The request search is also limited to the department's main revenue code, as its paged form
    // is.
    return readAll(app.db().call(QStringLiteral("CLINICAL_AREA..KVSearchRequest"),
                                 {SearchTypeCode(typeText), key, app.Parameters.MainRevenueID()}));
}

ReprintPages SearchCasePages(shell::AppState &app, const QString &typeText, const QString &key)
{
    // Null pages tell the window to fall back to its full search.
    if (!byLastName(typeText, key))
        return {};
    // These headers label the grid for paged results; the full search takes its headers from the
    // procedure.
    return paged({QStringLiteral("Patient Name"), QStringLiteral("Hospital No."), QStringLiteral("ID. No"),
                  QStringLiteral("Transaction Date"), QStringLiteral("Package"), QStringLiteral("Ref. No")},
                 db::reprintCaseNamePages(app.db(), key));
}

ReprintPages SearchRequestPages(shell::AppState &app, const QString &typeText, const QString &key)
{
    if (!byLastName(typeText, key))
        return {};
    return paged({QStringLiteral("Patient Name"), QStringLiteral("Hosp. #"), QStringLiteral("ID #"),
                  QStringLiteral("Request Date"), QStringLiteral("Item ID"), QStringLiteral("Description"),
                  QStringLiteral("Remarks"), QStringLiteral("Requested By"), QStringLiteral("Ref. #"),
                  QStringLiteral("Station"), QStringLiteral("Request No.")},
                 db::reprintRequestNamePages(app.db(), key, app.Parameters.MainRevenueID()));
}

void ReprintCensusCharging(shell::AppState &app, const QString &idNum, const QString &hospNum, const QString &refNum)
{
    registration::PrintNHICensusCharging(app, idNum, hospNum, refNum, true);
}

void ReprintRequestForm(shell::AppState &app, const QString &requestNum)
{
    // Without a current user the form gets an empty approver name; otherwise the name is
    // upper-cased.
    const QString employee = app.CurrentUser ? app.CurrentUser->EmployeeName() : QString();
    shell::OpenReport(app, shell::ReportPath(QStringLiteral("CorvaneRequestForm.RPT")),
                      RequestFormValues(app, employee.toUpper(), requestNum));
    // The report is opened with its values first, then shown under the title "Print Request Form".
    shell::ShowReport(app, false, QStringLiteral("Print Request Form"), false, true);
}

} // namespace requests
