/*
 * Lists cases for census charging reprints on ReprintListWindow. The base class calls Find and
 * FindPages, which hand off to the case searches, and shows the results in mshRequests. InitGrid
 * lays out the seven columns. Print reads the current row's ID, hospital and reference numbers.
 */
#include "requests/frmRequestCensusCharging.h"

#include "db/PagedQuery.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

namespace requests {

frmRequestCensusCharging::frmRequestCensusCharging(shell::AppState &app, QWidget *parent)
    : ReprintListWindow(app, QStringLiteral("frmRequestCensusCharging"),
                        QStringLiteral("NHI Census Charging Report - Reprinting"),
                        QStringLiteral("LIST OF CORVANE CASES"), parent)
{
    InitGrid();
}

void frmRequestCensusCharging::InitGrid()
{
    mshRequests->Clear();
    mshRequests->setFormatString(
        QStringLiteral("<# |<Patient Name |<Hospital No.    |<ID. No   |<Transaction Date  |<Package"));
    mshRequests->setCols(ColumnCount);
    mshRequests->setRows(2);
    // Six headings cover columns 0 to 5. Column 6, the reference number, has no heading and a
    // width of 0, so it stays out of sight while Print reads it.
    const int widths[ColumnCount] = {0, 3000, 1500, 1000, 1700, 7000, 0};
    for (int c = 0; c < ColumnCount; ++c)
        mshRequests->setColWidth(c, widths[c]);
}

ReprintSearch frmRequestCensusCharging::Find(const QString &typeText, const QString &key)
{
    return SearchCases(m_app, typeText, key);
}

ReprintPages frmRequestCensusCharging::FindPages(const QString &typeText, const QString &key)
{
    return SearchCasePages(m_app, typeText, key);
}

void frmRequestCensusCharging::cmdPrint_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // A row without a reference number is refused before any reprint.
        if (currentCell(ColRefNum).trimmed().isEmpty()) {
            refuse(QStringLiteral("Please select patient case to print."));
            return;
        }
        ReprintCensusCharging(m_app, currentCell(ColIdNum), currentCell(ColHospNum), currentCell(ColRefNum));
    });
}

} // namespace requests
