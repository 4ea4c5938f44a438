#pragma once
// The order basket mshflexOrders: one row per requested examination or item, 18 columns of
// text, row 0 the headings. It always keeps at least one data row and counts as empty when the
// DEPT cell of row 1 is empty; whatever adds a row fills row 1 first and appends after it.
// The hidden laboratory profile grid mshflexProfileList lists the member examinations of the
// profiles in the basket.

#include <QString>

namespace ui { class FlexGrid; }

namespace chart {

struct RemarksAnswers;

namespace basket {
enum Column : int {
    Dept = 1,
    Code = 2,
    Description = 3,
    Qty = 4,
    Amount = 5,
    Section = 6,     // laboratory section
    Stat = 7,        // "Y" stat, "N" routine
    Remarks = 8,
    List = 9,        // the name of the pick list the row came from
    ListLine = 10,   // the whole line of the ticked item
    ListIndex = 11,  // its position in its list
    Specimen = 12,   // "0" none
    Transplant = 13,
    Dialysis = 14,
    AMPickUp = 15,   // "1" morning pick-up
    Portable = 16,   // "1" portable machine; empty counts as no
    Reason = 17,     // reason of the procedure
    Count = 18,
};
} // namespace basket

// One basket row; every value is text.
struct BasketRow {
    QString dept, code, description, qty, amount, section, stat, remarks, list, listLine, listIndex, specimen,
        transplant, dialysis, amPickUp, portable, reason;
};

// The row of a line ticked in a pick list (the list's name, the line, its position): the line's
// department, code, name and section, quantity 1, the price, and the remarks dialog's answers;
// no portable machine.
BasketRow PickedRow(const QString &listName, const QString &line, int index, const QString &amount,
                    const RemarksAnswers &answers);

// Lays the basket out afresh with one empty data row. Widths in twips from the grid's width W:
// DEPT, CODE, QTY, SECTION and STAT W/13 + 500; DESCRIPTION 4001; AMOUNT W/13 + 500, or 0 when
// amounts are not shown; REMARKS W/13 + 3000; the fixed column 1; the rest hidden. A shown
// column narrower than its heading is widened to show it whole.
void LayOutOrderBasket(ui::FlexGrid &basket, bool showAmount);
// Lays the profile grid out afresh with one empty data row.
void LayOutProfileGrid(ui::FlexGrid &profiles);

bool BasketIsEmpty(const ui::FlexGrid &basket);
// Writes the row into data row 1 of an empty basket, else into a row added at the end, and
// widens the shown columns its values do not fit; returns the row written.
int AddBasketRow(ui::FlexGrid &basket, const BasketRow &row);
// The first data row holding the code (both trimmed) in its CODE column, of the department
// when one is given; 0 when none.
int FindBasketRow(const ui::FlexGrid &basket, const QString &code, const QString &department = QString());
// The first data row whose STRING column is the list line, exactly (no trimming); 0 when none.
int FindBasketLine(const ui::FlexGrid &basket, const QString &listLine);
// Takes a data row out; the only data row is emptied instead, every cell of it, so the next
// request written there inherits nothing.
void RemoveBasketRow(ui::FlexGrid &basket, int row);

} // namespace chart
