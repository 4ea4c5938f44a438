/*
 * Enters a doctor on a row. The code search finds the doctor, and the row is filled with the code,
 * "LAST ,FIRST" and quantity 1. The fee then comes either from the doctor's rate for the patient's
 * letter or from the fee picker.
 */
#include "charging/EntryDoctorFee.h"

#include "charging/EntryPrices.h"
#include "components/Dernival/clsCodeSearch.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "shell/frmDoctorsFee.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace charging {

DoctorFee EnterDoctorFee(shell::AppState &app, ui::FlexGrid &grid, QLineEdit &editor, int row, const QString &idNum,
                         const QString &room, QWidget *parent)
{
    // Without a code search component this throws db::DbError before anything is touched.
    Dernival::clsCodeSearch &search = requireComponent(app.CodeSearch, Dernival::clsCodeSearch::ProgId);
    if (!search.SearchListing(Dernival::clsCodeSearch::Doctor, editor.text()))
        return DoctorFee::NotFound;
    const Dernival::CodeRecord doctor = search.DoctorRecord;
    editor.setText(doctor.ResultCode);
    grid.setTextMatrix(row, 2, doctor.ResultCode);
    grid.setTextMatrix(row, 3, doctor.LastName.trimmed() + QStringLiteral(" ,") + doctor.FirstName.trimmed());
    grid.setTextMatrix(row, 4, QStringLiteral("1"));
    // The rate path needs both shown amounts and no fee table for the code trimmed from column 2.
    if (app.IsShowAmount && !shell::HasDoctorBill(app, grid.TextMatrix(row, 2).trimmed())) {
        const QString letter = PatientRateLetter(app, idNum, room);
        grid.setTextMatrix(row, 5, ui::fmt::plain(shell::GetDoctorRate(app, grid.TextMatrix(row, 2), letter)));
    } else {
        shell::frmDoctorsFee picker(app, parent);
        picker.setDoctorCode(editor.text());
        picker.setDoctorName(grid.TextMatrix(row, 3));
        // On this return, columns 2 to 4 are already written, which is why the caller clears the
        // row.
        if (!picker.SearchRecord()) {
            app.ui().critical(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                             "Please contact EDP for further assistance."),
                              QStringLiteral("Message"));
            return DoctorFee::NoFeeTable;
        }
        // The picker runs as a modal dialog, and its selected fee is read only after it closes.
        app.ui().exec(picker);
        grid.setTextMatrix(row, 5, ui::fmt::plain(picker.SelectedDoctorFee()));
    }
    // With quantity 1, the amount equals the fee.
    grid.setTextMatrix(row, 6, grid.TextMatrix(row, 5)); // one unit
    return DoctorFee::Priced;
}

} // namespace charging
