/*
 * Builds and edits the chart's order basket grid and its profile grid. PickedRow turns a ticked
 * pick-list line and the remarks dialog's answers into a text row. AddBasketRow writes that row
 * into data row 1 while the basket is empty and appends it otherwise. FindBasketRow and
 * FindBasketLine locate rows by code or by whole list line, and RemoveBasketRow deletes a row or
 * blanks the last one. A layout function has to run before rows are added, because it resets its
 * grid to a heading row plus one empty data row.
 */
#include "chart/requests/OrderBasket.h"

#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <cmath>

namespace chart {

namespace {

// The heading row: a blank fixed column, then the headings DEPT through DIALYSIS in basket::Column
// order. These are 15 columns in all, so columns 15 to 17 of the 18 get no heading text.
const QString kBasketFormat =
    QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
    QStringLiteral("|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");

// Five headings (blank fixed column, ExamID, ExamName, ProfileID, ProfileName), matching the
// setCols(5) in LayOutProfileGrid.
const QString kProfileFormat = QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
                               QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' '));

// W/13 + extra, to the nearest twip, a tie to the even one.
int share(int gridTwips, int extra) { return int(std::nearbyint(gridTwips / 13.0 + extra)); }

} // namespace

// The portable cell is left as an empty string, which counts as no. The position becomes text:
// index 7 is stored as "7".
BasketRow PickedRow(const QString &listName, const QString &line, int index, const QString &amount,
                    const RemarksAnswers &answers)
{
    // The department, code, section and name are cut from the line at their fixed positions, as
    // PickListLine lays them out.
    const PickListEntry entry = ReadPickListLine(line);
    BasketRow row;
    row.dept = entry.department;
    row.code = entry.code;
    row.description = entry.name;
    row.qty = QStringLiteral("1");
    row.amount = amount;
    row.section = entry.section;
    row.stat = answers.RequestStatFlag;
    row.remarks = answers.RequestRemarks;
    row.list = listName;
    row.listLine = line;
    row.listIndex = QString::number(index);
    row.specimen = answers.SpecimenCode;
    row.transplant = answers.TransplantID;
    row.dialysis = answers.DialysisID;
    // The yes/no answer is kept as the text "1" or "0", like every other cell.
    row.amPickUp = answers.AMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    row.reason = answers.RequestReason;
    return row;
}

void LayOutOrderBasket(ui::FlexGrid &basket, bool showAmount)
{
    using namespace basket;
    basket.Clear();
    // Redraw stays off until every width is set, so the grid repaints once.
    basket.setRedraw(false);
    // A heading row plus one empty data row: the empty-basket state that BasketIsEmpty and
    // AddBasketRow rely on.
    basket.setRows(2);
    basket.setFormatString(kBasketFormat);
    basket.setCols(Count);
    // A grid 6500 twips wide gives share(6500, 500) = 500 + 500 = 1000 twips for each of these
    // columns.
    const int w = ui::toTwips(basket.width());
    basket.setColWidth(0, 1);
    // Column 0's width is read back after it is set, so DESCRIPTION becomes 4001 twips when the
    // grid keeps that width.
    basket.setColWidth(Description, basket.ColWidth(0) + 4000);
    for (int c : {Dept, Code, Qty, Section, Stat})
        basket.setColWidth(c, share(w, 500));
    basket.setColWidth(Amount, showAmount ? share(w, 500) : 0);
    basket.setColWidth(Remarks, share(w, 3000));
    // LIST through REASON hold data for the send but are hidden with a width of 0.
    for (int c = List; c < Count; ++c)
        basket.setColWidth(c, 0);
    ui::widenColumnsToValues(&basket); // every heading whole in a narrow basket
    basket.setRedraw(true);
}

void LayOutProfileGrid(ui::FlexGrid &profiles)
{
    profiles.Clear();
    profiles.setRows(2);
    profiles.setFormatString(kProfileFormat);
    profiles.setCols(5);
    const int widths[] = {1, 700, 2000, 700, 2000};
    for (int c = 0; c < 5; ++c)
        profiles.setColWidth(c, widths[c]);
}

// Only row 1's DEPT cell decides emptiness. A row written with an empty department therefore
// leaves the basket looking empty, and the next AddBasketRow overwrites it.
bool BasketIsEmpty(const ui::FlexGrid &basket) { return basket.TextMatrix(1, basket::Dept).isEmpty(); }

int AddBasketRow(ui::FlexGrid &basket, const BasketRow &r)
{
    int row = 1;
    if (!BasketIsEmpty(basket)) {
        // The grid grows by one row and the new last row is the one written.
        basket.setRows(basket.Rows() + 1);
        row = basket.Rows() - 1;
    }
    // The pointers must follow basket::Column from Dept to Reason, because column c takes cells[c
    // - Dept]. That gives 17 cells for columns 1 to 17.
    const QString *cells[] = {&r.dept,     &r.code,     &r.description, &r.qty,       &r.amount,   &r.section,
                              &r.stat,     &r.remarks,  &r.list,        &r.listLine,  &r.listIndex, &r.specimen,
                              &r.transplant, &r.dialysis, &r.amPickUp,  &r.portable,  &r.reason};
    for (int c = basket::Dept; c < basket::Count; ++c)
        basket.setTextMatrix(row, c, *cells[c - basket::Dept]);
    ui::widenColumnsToValues(&basket);
    return row;
}

int FindBasketRow(const ui::FlexGrid &basket, const QString &code, const QString &department)
{
    const QString wanted = code.trimmed();
    const QString dept = department.trimmed();
    for (int r = 1; r < basket.Rows(); ++r) {
        // A row without a department is the empty basket's.
        if (basket.TextMatrix(r, basket::Dept).isEmpty() || basket.TextMatrix(r, basket::Code).trimmed() != wanted)
            continue;
        // An empty department argument accepts the first code match in any department.
        if (dept.isEmpty() || basket.TextMatrix(r, basket::Dept).trimmed() == dept)
            return r;
    }
    // 0 means not found; row 0 is the heading row, so it is never a match.
    return 0;
}

int FindBasketLine(const ui::FlexGrid &basket, const QString &listLine)
{
    // The comparison is exact, with no trimming, because the stored cell is the whole padded
    // pick-list line.
    for (int r = 1; r < basket.Rows(); ++r)
        if (basket.TextMatrix(r, basket::ListLine) == listLine)
            return r;
    return 0;
}

void RemoveBasketRow(ui::FlexGrid &basket, int row)
{
    // A row outside the data rows, including the heading row 0, is ignored.
    if (row < 1 || row >= basket.Rows())
        return;
    // With more than one data row the row is deleted; the last data row is kept so that the
    // heading-plus-one-row shape survives.
    if (basket.Rows() > 2) {
        basket.RemoveItem(row);
        return;
    }
    // Column 0 is blanked too, not only Dept through Reason.
    for (int c = 0; c < basket.Cols(); ++c)
        basket.setTextMatrix(row, c, QString());
}

} // namespace chart
