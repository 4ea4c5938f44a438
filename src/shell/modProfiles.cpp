/*
 * Keeps the profile grid and the order grid in step. LoadProfileExams fills the profile grid from
 * a stored procedure, the two Check functions warn when an examination is already covered, and the
 * two Remove functions delete matching rows. Data rows start at 1, and row 0 is never read or
 * written here. The removal loops start their scan over after each RemoveItem, and they blank the
 * last data row rather than remove it.
 */
#include "shell/modProfiles.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QListWidget>

namespace shell {

namespace {

bool isEmptyGrid(const ui::FlexGrid &g)
{
    // Rows() of 2 counts row 0 plus the one data row.
    return g.Rows() == 2 && g.TextMatrix(1, 1).isEmpty();
}

void blankRow(ui::FlexGrid &g, int row, int lastCol)
{
    // Also stops at the grid's own last column, so a grid narrower than lastCol is blanked only as
    // far as it goes.
    for (int c = 1; c <= lastCol && c < g.Cols(); ++c)
        g.setTextMatrix(row, c, QString());
}

// Puts a laboratory list entry back unticked: the entry with this text leaves and comes back.
void untickEntry(QListWidget &list, const QString &text)
{
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchExactly);
    // Only the first exact match is taken out, so a duplicate entry with the same text stays
    // beside the new unticked one.
    if (!found.isEmpty())
        delete list.takeItem(list.row(found.first()));
    auto *item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list.addItem(item);
    // The new item was appended at the end, so sorting puts it back in its sorted place.
    if (list.isSortingEnabled())
        list.sortItems();
    list.update();
}

} // namespace

bool LoadProfileExams(AppState &app, const QString &code, ui::FlexGrid &profiles)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {code.trimmed()});
    // When the call yields no rows, found stays false and the grid is untouched.
    bool found = false;
    while (rs.next()) {
        found = true;
        int row = 1;
        // Row 1 is reused only while its column 1 is empty; otherwise each record grows the grid.
        // For example, with rows 0 and 1 filled, setRows(3) makes row 2 the target.
        if (!profiles.TextMatrix(1, 1).isEmpty()) {
            profiles.setRows(profiles.Rows() + 1);
            row = profiles.Rows() - 1;
        }
        profiles.setTextMatrix(row, 1, rs.text(QStringLiteral("ExamID")));
        profiles.setTextMatrix(row, 2, rs.text(QStringLiteral("ExamName")));
        profiles.setTextMatrix(row, 3, rs.text(QStringLiteral("ProfileID")));
        profiles.setTextMatrix(row, 4, rs.text(QStringLiteral("ProfileName")));
    }
    return found;
}

bool CheckProfileAgainstOrders(AppState &app, ui::FlexGrid &profiles, ui::FlexGrid &orders, int column)
{
    // Order rows form the outer loop, so the warning names the first order row that matches,
    // whatever the order of the profile rows.
    for (int i = 1; i < orders.Rows(); ++i) {
        const QString exam = orders.TextMatrix(i, column).trimmed();
        for (int j = 1; j < profiles.Rows(); ++j) {
            if (exam != profiles.TextMatrix(j, 1).trimmed())
                continue;
            app.ui().message(QStringLiteral("The Exam ") + profiles.TextMatrix(j, 2).trimmed() +
                                 QStringLiteral(" in the ORDER LIST is included in this Profile(") +
                                 profiles.TextMatrix(j, 4).trimmed() + QStringLiteral(")"),
                             ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
            return true;
        }
    }
    return false;
}

void RemoveOrdersInProfile(ui::FlexGrid &profiles, ui::FlexGrid &orders, int column, QListWidget *laboratoryList)
{
    // Each pass ends at its first removal and the scan starts over, because RemoveItem shifts the
    // later rows up and the loop would skip one.
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 1; i < orders.Rows() && !removed; ++i) {
            for (int j = 1; j < profiles.Rows(); ++j) {
                // Once the only row has been blanked, this check ends the scan; blanking leaves
                // removed false, so the while loop then finishes.
                if (isEmptyGrid(orders))
                    break;
                if (orders.TextMatrix(i, column).trimmed() != profiles.TextMatrix(j, 1).trimmed())
                    continue;
                // This runs before the row is blanked or removed, while columns 10 and 11 still
                // hold the line's values.
                if (column == 2 && laboratoryList && !orders.TextMatrix(i, 11).isEmpty())
                    untickEntry(*laboratoryList, orders.TextMatrix(i, 10));
                if (orders.Rows() == 2) {
                    blankRow(orders, 1, 15);
                    continue;
                }
                orders.RemoveItem(i);
                removed = true;
                break;
            }
        }
    }
}

bool CheckExamInProfile(AppState &app, const QString &examCode, ui::FlexGrid &profiles)
{
    for (int i = 1; i < profiles.Rows(); ++i) {
        if (examCode != profiles.TextMatrix(i, 1).trimmed())
            continue;
        app.ui().message(QStringLiteral("This Exam ") + profiles.TextMatrix(i, 2).trimmed() +
                             QStringLiteral(" is included in this Profile(") + profiles.TextMatrix(i, 4).trimmed() +
                             QStringLiteral(")"),
                         ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
        return true;
    }
    return false;
}

void RemoveProfileRows(const QString &profileCode, ui::FlexGrid &profiles)
{
    const QString code = profileCode.trimmed();
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 1; i < profiles.Rows(); ++i) {
            if (isEmptyGrid(profiles))
                break;
            // The match is on column 3, the ProfileID, so every examination row of that profile
            // goes, one per pass.
            if (profiles.TextMatrix(i, 3).trimmed() != code)
                continue;
            if (profiles.Rows() == 2) {
                blankRow(profiles, 1, 4);
                continue;
            }
            profiles.RemoveItem(i);
            removed = true;
            break;
        }
    }
}

} // namespace shell
