#pragma once
// What an entry window's Save may post, decided in one place for every window that posts the
// rows of an entry grid (charging, receivables, cash and clinical assessments): a row is posted
// when it is complete, so a row the user filled that is not complete is named and the save
// refused, never dropped; and "blank" means no complete row, whatever the number of grid rows.

#include <QString>

#include <vector>

namespace ui { class EntryGrid; }

namespace charging {

// One data row of an entry grid as the save sees it.
struct RowOnSave {
    QString number;                        // as column 0 shows it
    QString department, code, description; // as the grid's rules place them
    bool complete = false;                 // the grid's CompleteRow
    // The row names an item: a code or a description stands in it.
    bool filled() const { return !code.trimmed().isEmpty() || !description.trimmed().isEmpty(); }
};

// The data rows of the grid.
std::vector<RowOnSave> RowsOnSave(ui::EntryGrid &grid);

// Whether a save of these rows may post them: refused naming the first row that names an item
// but is not complete (it would not be posted); with no such row and no complete row either,
// refused as blank with `blankText`.
struct SaveRefusal {
    enum Kind { None, Blank, Incomplete } kind = None;
    QString text; // Blank: `blankText`; Incomplete: IncompleteRowText of the row
};
SaveRefusal CheckRowsToSave(const std::vector<RowOnSave> &rows, const QString &blankText);

// What the refusal of a row that is filled but not complete says.
QString IncompleteRowText(const RowOnSave &row);

} // namespace charging
