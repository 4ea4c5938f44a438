/*
 * Reads each data row of a grid into a RowOnSave using the columns the grid's rules name.
 * CheckRowsToSave then decides from those rows alone, and IncompleteRowText words its refusal.
 */
#include "charging/EntryRows.h"

#include "ui/EntryGrid.h"

#include <QStringList>

namespace charging {

std::vector<RowOnSave> RowsOnSave(ui::EntryGrid &grid)
{
    const ui::EntryGrid::Rules &rules = grid.rules();
    // A negative column in the rules means the grid has no such column, so that cell reads as
    // empty.
    const auto cell = [&grid](int row, int col) { return col < 0 ? QString() : grid.TextMatrix(row, col); };
    std::vector<RowOnSave> rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        RowOnSave row;
        row.number = grid.TextMatrix(r, 0).trimmed();
        // A blank column 0 falls back to the grid row's index.
        if (row.number.isEmpty())
            row.number = QString::number(r);
        row.department = cell(r, rules.departmentColumn);
        row.code = cell(r, rules.codeColumn);
        row.description = cell(r, rules.descriptionColumn);
        row.complete = grid.CompleteRow(r);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString IncompleteRowText(const RowOnSave &row)
{
    QStringList names;
    // Blank parts are left out. For example, department LAB and code CBC with no description give
    // "(LAB CBC)".
    for (const QString &part : {row.department, row.code, row.description})
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return QStringLiteral("Row ") + row.number + QStringLiteral(" (") + names.join(QLatin1Char(' ')) +
           QStringLiteral(") is not complete and would not be saved. ") +
           QStringLiteral("Please complete its quantity, price and amount, or delete it.");
}

SaveRefusal CheckRowsToSave(const std::vector<RowOnSave> &rows, const QString &blankText)
{
    bool anyComplete = false;
    // The first filled row that is not complete refuses the save, even when complete rows come
    // before it. Unfilled rows are skipped.
    for (const RowOnSave &row : rows) {
        if (row.complete)
            anyComplete = true;
        else if (row.filled())
            return {SaveRefusal::Incomplete, IncompleteRowText(row)};
    }
    return anyComplete ? SaveRefusal{} : SaveRefusal{SaveRefusal::Blank, blankText};
}

} // namespace charging
