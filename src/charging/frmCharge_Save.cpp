// The charging window's buttons: the save with its checks, approval and requesting doctor,
// delete, ignore all, exit and the package picker. The save's reads and writes are
// ChargeSave's; the window asks, shows and sets itself up again.

#include "charging/frmCharge.h"

#include "charging/ChargeSave.h"
#include "charging/EntryRows.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/PatientLookups.h"
#include "shell/ReportRunner.h"
#include "shell/WindowPatient.h"
#include "shell/frmRequestingDoctor.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace charging {

namespace {

// Titles shared by every notice and question in this file.
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

// Save stays disabled while the rows are posted and comes back however the save ends.
struct SaveButtonOff {
    // The constructor disables the button and the destructor enables it again. A return or
    // exception leaving the block in SaveCharges therefore always restores Save.
    explicit SaveButtonOff(QPushButton *b) : button(b) { button->setEnabled(false); }
    ~SaveButtonOff() { button->setEnabled(true); }
    QPushButton *button;
};

} // namespace

// Index 0 saves, 1 opens the package picker, 2 exits after a Yes, 4 deletes the current row and 5
// ignores all. Index 3 and any other index do nothing. Every action except exit runs inside
// guarded.
void frmCharge::Command1_Click(int index)
{
    switch (index) {
    case 0:
        guarded([this] { SaveCharges(); });
        break;
    case 1:
        guarded([this] { ViewPackages(); });
        break;
    case 2:
        if (m_app.ui().askYesNo(QStringLiteral("Are you sure to leave Charging Entry?"), kConfirmation))
            shell::CloseChild(this);
        break;
    case 4:
        guarded([this] { DeleteCurrentRow(); });
        break;
    case 5:
        guarded([this] { IgnoreAll(); });
        break;
    default:
        break;
    }
}

// Column 0 is skipped because it holds the row numbers DeleteCurrentRow writes. The editor is
// hidden only when every other cell is blank.
bool frmCharge::IsGridEmpty()
{
    const ui::EntryGrid &grid = *mshflexEntry;
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (!grid.TextMatrix(r, c).trimmed().isEmpty())
                return false;
    txtEntry->hide();
    return true;
}

// Gives one line per grid row, incomplete rows included, flagged by CompleteRow. Columns 1 to 9
// and 11 to 18 are read; column 10 is not passed on.
std::vector<ChargeLine> frmCharge::EntryLines() const
{
    ui::EntryGrid &grid = *mshflexEntry;
    std::vector<ChargeLine> lines;
    for (int r = 1; r < grid.Rows(); ++r) {
        auto cell = [&grid, r](int c) { return grid.TextMatrix(r, c); };
        ChargeLine l{cell(1),  cell(2),  cell(3),  cell(4),  cell(5),  cell(6),  cell(7), cell(8),
                     cell(9),  cell(11), cell(12), cell(13), cell(14), cell(15), cell(16), cell(17),
                     cell(18), false};
        l.complete = grid.CompleteRow(r);
        lines.push_back(std::move(l));
    }
    return lines;
}

// The checks run in a fixed order and the first failure stops the save. The refusal is computed
// first, but its incomplete case is reported only after the quantity check, so a described row
// without a quantity gets the quantity message.
bool frmCharge::SaveChecks(const QString &idNum)
{
    ui::Ui &ui = m_app.ui();
    ui::EntryGrid &grid = *mshflexEntry;
    const QString blank = QStringLiteral("Can't save a blank data! Please enter charges first.");
    // Only complete rows are posted: none is blank, and a filled row that is not is named.
    const SaveRefusal refusal = CheckRowsToSave(RowsOnSave(grid), blank);
    if (refusal.kind == SaveRefusal::Blank) {
        ui.warning(blank, kNotification);
        grid.setFocus();
        return false;
    }
    // The window's own admission, whatever patient the rest of the program holds now.
    if (AccountClosed(m_app, idNum)) {
        ui.warning(AccountClosedText(),
                   kNotification);
        return false;
    }
    // Charges are refused once the department has cleared the admission.
    if (shell::IsDepartmentCleared(m_app, idNum, QStringLiteral("KV"))) {
        ui.info(QStringLiteral("Patient is already cleared by (Corvane Department). ") +
                    QStringLiteral("If you have charges to make, please notify the Billing staff") +
                    QStringLiteral(" immediately for further instructions."),
                kNotification);
        return false;
    }
    // Any row with a description but no quantity stops the save. The editor is hidden and emptied.
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString description = grid.TextMatrix(r, 3);
        if (grid.TextMatrix(r, 4).isEmpty() && !description.isEmpty()) {
            ui.info(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."),
                    kNotification);
            txtEntry->hide();
            txtEntry->clear();
            return false;
        }
    }
    if (refusal.kind == SaveRefusal::Incomplete) {
        ui.warning(refusal.text, kNotification);
        grid.setFocus();
        return false;
    }
    if (HasDuplicateRows()) {
        ui.info(QStringLiteral("Please double-check list for duplicate items."), kNotification);
        return false;
    }
    if (ConsignedItemsMissing()) {
        ui.info(QStringLiteral("Please enter consigned items used."), kNotification);
        return false;
    }
    if (EquipmentItemsMissing()) {
        ui.info(QStringLiteral("Please enter items included in equipment usage."), kNotification);
        return false;
    }
    // Only a Yes lets the save go on.
    return ui.message(QStringLiteral("Please verify that the items entered are true and correct. ") +
                          QStringLiteral("\n") + QStringLiteral("Do you want to proceed in saving these charges?"),
                      ui::Buttons::YesNo, ui::Icon::Information, kConfirmation) == ui::Answer::Yes;
}

void frmCharge::SaveCharges()
{
    ui::Ui &ui = m_app.ui();
    const QString idNum = txtId->text().trimmed();
    // Kept for ChargeSlipValues, which prints this admission on the original slip.
    m_saveIdNum = idNum;
    if (!SaveChecks(idNum))
        return;

    // The approving user is the acting user of every write.
    std::optional<shell::Approval> approval;
    // Validation repeats until it returns an approval and a validated user ID. Answering anything
    // but Yes to the question leaves without saving, and a Yes asks for validation again.
    for (;;) {
        approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (approval && !m_app.ValidatedUserID.isEmpty())
            break;
        if (ui.message(QStringLiteral("Selected charges will not be saved! ") + QStringLiteral("\n") +
                           QStringLiteral("Are you sure you want to save these charges?"),
                       ui::Buttons::YesNo, ui::Icon::Information, kConfirmation) != ui::Answer::Yes)
            return;
    }
    // The doctor prompt is given the attending doctor read from this window's own hospital number
    // and admission.
    const shell::RequestingDoctor doctor = shell::frmRequestingDoctor::Ask(
        m_app, this, shell::ReadPatientAccount(m_app, txtPno->text(), idNum).attendingDoctor);

    ChargeSlipEntry entry;
    entry.hospNum = txtPno->text().trimmed();
    entry.idNum = idNum;
    entry.room = txtRoom->text();
    entry.patientType = PatientTypeOf(idNum);
    entry.postingDepartment = lblDeptCode->text();
    entry.userId = m_app.ValidatedUserID;
    entry.doctorCode = doctor.code;
    entry.doctorName = doctor.name;
    // R, V or O for the chosen rate, or empty when no rate button is checked.
    entry.rateLetter = RateLetter();
    entry.lines = EntryLines();

    // Only when the parameter is on. A CheckFailed means the check has already shown its message,
    // and a non-empty refusal is shown here; either way nothing is saved.
    if (m_app.Parameters.CheckS2LicenseForRegulatedDrugs()) {
        QString refusal;
        try {
            refusal = RegulatedDrugRefusal(m_app, entry);
        } catch (const shell::CheckFailed &) {
            return; // the check has told the user
        }
        if (!refusal.isEmpty()) {
            ui.info(refusal, kNotification);
            return;
        }
    }

    // Emptied before the save, whose steps are then pointed at this list.
    ClearBilledPackages();
    entry.serverDate = m_app.GetServerDate();
    QString reference;
    {
        const SaveButtonOff off(Command1[0]);
        ChargeSaveSteps steps;
        steps.billedPackages = &m_billedPackages;
        steps.postConsignedItems = [this](const QString &ref, const QString &user) { PostConsignedItems(ref, user); };
        steps.postEquipmentItems = [this](const QString &ref, const QString &user) { PostEquipmentItems(ref, user); };
        // Both posted flags start false for each save and are reset again when the station has no
        // counter.
        m_consignedPosted = m_equipmentPosted = false;
        try {
            reference = SaveChargeSlip(m_app, entry, steps);
        } catch (const db::CounterMissing &) {
            m_consignedPosted = m_equipmentPosted = false;
            ui.info(QStringLiteral("No chargeslip sequence number set for Station ") + m_app.DepartmentCode.trimmed() +
                        QStringLiteral("."),
                    kNotification);
            return;
        }
        // An empty reference leaves the previous slip number in place.
        if (!reference.isEmpty())
            ChargeSlipNo = reference;
        // Committed: the panels it posted start again empty. A failed save keeps their rows.
        ClearPostedPanels();
        // The grid is cleared and the window set up again while Save is still disabled.
        mshflexEntry->Clear();
        Form_Load();
        if (txtEntry->isVisible())
            txtEntry->setFocus();
    }
    // Only a slip this save drew and posted prints, and only once it is committed. The charges
    // are saved whatever the print does: a failing print says so, and the list shows them.
    if (m_app.IsPrintChargeSlip && !reference.isEmpty())
        ui::guardAction(ui, ui::committedFailure(ChargesSavedSlipNotPrintedText()),
                        [&] { PrintChargeSlip(reference); });
    // The list is reloaded whether or not a slip printed.
    Get_Charges();
}

void frmCharge::DeleteCurrentRow()
{
    ui::Ui &ui = m_app.ui();
    ui::EntryGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // A row with no entries yet is refused before any question is asked.
    if (!grid.QualifiedRow(row)) {
        ui.info(QStringLiteral("Row cannot be deleted because there are no entries yet."), kNotification);
        return;
    }
    if (!ui.askYesNo(QStringLiteral("Are you sure to delete ") + grid.TextMatrix(row, 3) + QStringLiteral("?"),
                     kConfirmation))
        return;
    // Panel rows tied to this row are dropped while the row index still points at it.
    DropPanelRowsOf(row);
    // Fewer than 3 rows means the header and this one row: the row is blanked and the grid set up
    // again instead of being removed. Otherwise the row is removed, and the stat choice is enabled
    // only if the new current row is complete.
    if (grid.Rows() < 3) {
        txtEntry->clear();
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, QString());
        fraStat->setEnabled(false);
        InitEntryGrid();
    } else {
        grid.RemoveItem(row);
        txtEntry->setText(grid.TextMatrix(grid.Row(), grid.Col()));
        fraStat->setEnabled(grid.CompleteRow(grid.Row()));
    }
    txtEntry->hide();
    // Renumbers column 0 as 1, 2, and so on, after either path. RowCounter drops by one on both.
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
    grid.RowCounter = grid.RowCounter - 1;
    ComputeTotal();
}

void frmCharge::IgnoreAll()
{
    // An empty grid is reset without a question.
    if (!IsGridEmpty() &&
        !m_app.ui().askYesNo(QStringLiteral("This will delete all unsaved items. Do you want to continue?"),
                             kConfirmation))
        return;
    InitEntryGrid();
    // Every row goes, and with the package rows the items typed for them.
    if (mshConsignedItems->Cols() > 2)
        SetupConsignedGrid();
    if (mshEquipment->Cols() > 2)
        InitEquipmentGrid();
}

void frmCharge::ViewPackages()
{
    // The picker is an optional callback; without it the rest still runs.
    if (ShowPackagePicker)
        ShowPackagePicker(*mshflexEntry, *mshflexPackageItems);
    ui::EntryGrid &grid = *mshflexEntry;
    grid.setRowCol(grid.Rows() - 1, 1);
    grid.EnterCell();
    txtEntry->hide();
    ColorEntryRows();
    // The rate is applied after the picker so new package rows take the chosen rate's price before
    // the total is computed.
    ApplyChosenRate();
    ComputeTotal();
}

// Sixteen values in the slip's order: one server time for both date fields and the validated user
// name for all three user fields. Index 7 is the admission stored by SaveCharges, which
// ReprintValues replaces.
QVariantList frmCharge::ChargeSlipValues(const QString &reference) const
{
    const QString when = m_app.ServerDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    // The window's own patient, whatever patient the chart or a list selected since.
    const shell::PatientAccount account = shell::ReadPatientAccount(m_app, txtPno->text(), txtId->text());
    return {reference,
            txtPatient->text(),
            txtPno->text(),
            txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed(),
            account.membership,
            account.company,
            txtRoom->text(),
            m_saveIdNum,
            when,
            when,
            txtDoctor2->text(),
            account.admissionType,
            m_app.ValidatedUserName,
            m_app.ValidatedUserName,
            m_app.ValidatedUserName,
            QStringLiteral("ORIGINAL COPY")};
}

void frmCharge::PrintChargeSlip(const QString &reference)
{
    // The report opens on the print lines the save left in the buffer for this reference.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("Charge_Slip_BlankForm.RPT")), ChargeSlipValues(reference));
    shell::ShowReport(m_app, false, QStringLiteral("Print ChargeSlip"), false, false);
    // The viewer holds the slip's rows now; the buffer keeps no slip that has printed.
    DeleteChargeSlipPrintLines(m_app, reference);
}

} // namespace charging
