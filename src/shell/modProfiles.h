#pragma once
// Laboratory profiles beside a list of requested examinations: a hidden profile grid (columns
// 1 ExamID, 2 ExamName, 3 ProfileID, 4 ProfileName) records which examinations each requested
// profile covers. These routines keep it and the order grid consistent. A grid with no data keeps
// one empty data row; a grid whose only data row has an empty column 1 counts as empty.

#include <QString>

class QListWidget;

namespace ui { class FlexGrid; }

namespace shell {

class AppState;

// True when the code is a profile; its examinations are then added to the profile grid (data
// row 1 when empty, else appended). Database errors rise as db::DbError.
bool LoadProfileExams(AppState &app, const QString &code, ui::FlexGrid &profiles);

// True (after one warning, for the first order line in grid order) when an examination of the
// order grid, in column `column`, is covered by the profile grid.
bool CheckProfileAgainstOrders(AppState &app, ui::FlexGrid &profiles, ui::FlexGrid &orders, int column);

// Removes from the order grid every line whose examination the profile grid lists; an only line
// is blanked instead (the columns 1 to 15 the grid has). With column 2 (the chart's basket), a
// line that came from the laboratory list (column 11 set) gets its entry back unticked there:
// the entry whose text is the line's column 10 is taken out and added again.
void RemoveOrdersInProfile(ui::FlexGrid &profiles, ui::FlexGrid &orders, int column,
                           QListWidget *laboratoryList = nullptr);

// True (after a warning) when a requested profile already covers the examination; the code is
// compared as given, untrimmed.
bool CheckExamInProfile(AppState &app, const QString &examCode, ui::FlexGrid &profiles);

// Forgets the examinations of the profile with this code.
void RemoveProfileRows(const QString &profileCode, ui::FlexGrid &profiles);

} // namespace shell
