/*
 * Lists requests for form reprints on ReprintListWindow. The base class calls Find and FindPages,
 * which hand off to the request searches, and fills mshRequests. InitGrid lays out thirteen
 * columns. Print reprints the form of the request number in the current row, inside the UI guard
 * with its own failure notice.
 */
#include "requests/frmRequestReprint.h"

#include "db/PagedQuery.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <iterator>

namespace requests {

frmRequestReprint::frmRequestReprint(shell::AppState &app, QWidget *parent)
    : ReprintListWindow(app, QStringLiteral("frmRequestReprint"), QStringLiteral("Corvane Requests - Reprint"),
                        QStringLiteral("LIST OF REQUESTS"), parent)
{
    InitGrid();
}

void frmRequestReprint::InitGrid()
{
    mshRequests->Clear();
    mshRequests->setFormatString(QStringLiteral("<# |<Patient Name |<Hosp. #    |<ID #   |<Request Date  |<Item ID   "
                                                "|<Description   |<Remarks     |<Requested By   |<Ref. #"));
    mshRequests->setCols(ColumnCount);
    mshRequests->setRows(2);
    // Column 12 keeps the width the grid gives it.
    const int widths[] = {0, 3000, 1000, 1000, 1300, 1000, 3000, 1000, 1500, 1000, 0, 0};
    for (int c = 0; c < int(std::size(widths)); ++c)
        mshRequests->setColWidth(c, widths[c]);
}

ReprintSearch frmRequestReprint::Find(const QString &typeText, const QString &key)
{
    return SearchRequests(m_app, typeText, key);
}

ReprintPages frmRequestReprint::FindPages(const QString &typeText, const QString &key)
{
    return SearchRequestPages(m_app, typeText, key);
}

void frmRequestReprint::cmdPrint_Click()
{
    // The request number is read before the guard; the lambda below captures it by reference.
    const QString requestNum = currentCell(ColRequestNum);
    if (requestNum.trimmed().isEmpty()) {
        refuse(QStringLiteral("Please select request to proceed printing of request form."));
        return;
    }
    // If the reprint fails under the guard, the notice is titled "Warning" and shows the failure
    // description followed by the IT Department line.
    ui::FailureNotice notice;
    notice.title = QStringLiteral("Warning");
    notice.text = [](const QString &description) {
        return description + QStringLiteral("\n\nPlease notify your IT Department.");
    };
    ui::guardAction(m_app.ui(), notice, [&] { ReprintRequestForm(m_app, requestNum); });
}

} // namespace requests
