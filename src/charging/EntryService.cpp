/*
 * Enters a service on a row. The search is limited to the row's department and the same code may
 * not appear twice. The window's package is loaded, the patient's class is refreshed, and the row
 * is priced at the rate for the patient's letter.
 */
#include "charging/EntryService.h"

#include "charging/EntryDoctorFee.h"
#include "charging/EntryPrices.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

bool EnterService(shell::AppState &app, ui::EntryGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                  const QString &room, const QString &twiceText,
                  const std::function<void(const QString &code)> &loadPackage)
{
    const QString notification = QStringLiteral("Notification");
    Dernival::clsCodeSearch &search = requireComponent(app.CodeSearch, Dernival::clsCodeSearch::ProgId);
    // The department in column 1 limits the search.
    search.OtherSectionID = grid.TextMatrix(row, 1).trimmed();
    if (!search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, editor.text().trimmed())) {
        app.ui().info(QStringLiteral("Sorry, no items built yet for this revenue."), notification);
        return false;
    }
    const Dernival::clsCodeSearch::OtherRevenueRow record = search.OtherRevenueRecord;
    editor.setText(record.ResultCode);
    // The duplicate check uses the found code now in the editor, not the typed text. On refusal
    // the row is not written.
    if (grid.Check_Code(editor.text())) {
        app.ui().info(twiceText, notification);
        return false;
    }
    // This is called before columns 2 and 3 change, so the window still sees the previous service
    // on the row.
    loadPackage(editor.text());
    grid.setTextMatrix(row, 2, record.ResultCode);
    grid.setTextMatrix(row, 3, record.OtherRevenue);
    // The patient's class is read afresh: the account may have moved since the pick.
    if (app.PatientSearch) {
        if (idNum.trimmed().endsWith(QLatin1Char('B')))
            app.PatientSearch->PatientClass().clsOutPatient().Refresh();
        else
            app.PatientSearch->RefreshAdmission();
    }
    const QString letter = PatientRateLetter(app, idNum, room);
    // For any letter other than a single A to H, column 5 keeps its old value and the amount below
    // is computed from it.
    if (letter.size() == 1 && letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('H'))
        grid.setTextMatrix(row, 5, ui::fmt::plain(record.rate(letter)));
    grid.setTextMatrix(row, 4, QStringLiteral("1"));
    grid.setTextMatrix(row, 6,
                       ui::fmt::plain(ui::fmt::val(grid.TextMatrix(row, 4)) * ui::fmt::val(grid.TextMatrix(row, 5))));
    return true;
}

} // namespace charging
