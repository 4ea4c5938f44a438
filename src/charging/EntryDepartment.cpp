/*
 * Writes a typed department code into column 1 and checks it against the grid's list. Asks before
 * a row that holds a description changes department. When the code or the change is refused, the
 * row gets `old` back.
 */
#include "charging/EntryDepartment.h"

#include "ui/EntryGrid.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

bool TakeDepartment(ui::Ui &ui, ui::EntryGrid &grid, const QLineEdit &editor, int row, const QString &old)
{
    const QString typed = editor.text();
    // The cell takes the text as typed; only the lookup uses the trimmed code.
    grid.setTextMatrix(row, 1, typed);
    if (grid.CheckDepartment(typed.trimmed()))
        return true;
    ui.info(QStringLiteral("Department code does not exist! Please refer to the list of department codes."),
            QStringLiteral("Notification!"));
    grid.setTextMatrix(row, 1, old);
    return false;
}

DepartmentChange ConfirmDepartmentChange(ui::Ui &ui, ui::EntryGrid &grid, QLineEdit &editor, int row,
                                         const QString &old, const QString &typed)
{
    // There is no question for a first department, an unchanged one, or a row whose description
    // (column 3) is blank.
    if (old.isEmpty() || old == typed || grid.TextMatrix(row, 3).trimmed().isEmpty())
        return DepartmentChange::NoQuestion;
    if (ui.askYesNo(QStringLiteral("This will remove ") + grid.TextMatrix(row, 3) +
                        QStringLiteral(".\r\n\r\nAre you sure you want to continue?"),
                    QStringLiteral("Confirmation")))
        return DepartmentChange::Confirmed;
    // Hiding the editor ends the edit with the old code in place.
    grid.setTextMatrix(row, 1, old);
    editor.hide();
    return DepartmentChange::Declined;
}

} // namespace charging
