#pragma once
// A doctor's fee entered on a row of an entry grid (department "MD"), as the receivable window
// and the cash assessment both enter it: the doctor found or picked by the code search, then the
// fee: the doctor's rate for the patient's rate letter when amounts are shown and the doctor has
// no fee table, else the fee picked from the doctor's fee table.

#include "db/Database.h"

#include <QString>

#include <memory>

class QLineEdit;
class QWidget;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace charging {

// The program's component, or a failure (db::DbError) when start-up made none.
template <class T>
T &requireComponent(const std::unique_ptr<T> &component, const char *name)
{
    if (!component)
        throw db::DbError(QStringLiteral("The component %1 is not available.").arg(QString::fromLatin1(name)));
    return *component;
}

enum class DoctorFee {
    NotFound,   // nothing found or picked: the row untouched, no message
    NoFeeTable, // the fee picker had nothing; its message shown, the row is to be cleared
    Priced,     // columns 2 to 6 set: code, "LAST ,FIRST", quantity "1", the fee, the fee as amount
};
// The editor's text is the doctor's code or name as typed; found, it becomes the code.
DoctorFee EnterDoctorFee(shell::AppState &app, ui::FlexGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                         const QString &room, QWidget *parent);

} // namespace charging

