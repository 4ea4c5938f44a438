#pragma once
// The department column of an entry grid, as the entry windows and the charging window's item
// panels take it: the typed code written into the cell and checked against the window's list,
// and the question before a row that holds an item changes department.

#include <QString>

class QLineEdit;
namespace ui {
class EntryGrid;
class Ui;
} // namespace ui

namespace charging {

// Writes the editor's text into column 1 of the row; an unlisted code is told ("Department code
// does not exist! ...", "Notification!"), the cell gets `old` back and false is returned.
bool TakeDepartment(ui::Ui &ui, ui::EntryGrid &grid, const QLineEdit &editor, int row, const QString &old);

// The row's department went from `old` to `typed`: when the row holds an item (a description)
// and `old` was filled and differs, asks "This will remove <description>. ..."; on No the cell
// gets `old` back and the editor hides.
enum class DepartmentChange { NoQuestion, Confirmed, Declined };
DepartmentChange ConfirmDepartmentChange(ui::Ui &ui, ui::EntryGrid &grid, QLineEdit &editor, int row,
                                         const QString &old, const QString &typed);

} // namespace charging
