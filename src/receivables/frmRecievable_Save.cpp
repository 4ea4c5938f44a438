// The receivable window's Save: the checks and questions, the save itself (ReceivableSave,
// without widgets), then the window set up for the next entry, the charge slip and the list.

#include "receivables/frmRecievable.h"

#include "charging/ChargeSlipNumber.h"
#include "charging/EntryRows.h"
#include "db/Counter.h"
#include "receivables/PackageItems.h"
#include "receivables/ReceivableSave.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QLineEdit>
#include <QPushButton>

namespace receivables {

namespace {

const QString kMessage = QStringLiteral("Message");

// Save stays disabled while the rows are posted and comes back however the save ends.
struct SaveButtonOff {
    explicit SaveButtonOff(QPushButton *b) : button(b) { button->setEnabled(false); }
    ~SaveButtonOff() { button->setEnabled(true); }
    QPushButton *button;
};

} // namespace

std::vector<charging::ChargeLine> frmRecievable::EntryLines() const
{
    ui::EntryGrid &grid = *mshflexEntry;
    std::vector<charging::ChargeLine> lines;
    for (int r = 1; r < grid.Rows(); ++r) {
        auto cell = [&grid, r](int c) { return grid.TextMatrix(r, c); };
        charging::ChargeLine l;
        l.department = cell(1);
        l.itemCode = cell(2);
        l.description = cell(3);
        l.quantity = cell(4);
        l.unitPrice = cell(5);
        l.amount = cell(6);
        l.location = cell(7);
        l.arCode = cell(8);
        l.oxygenFlag = cell(11);
        l.startReading = cell(12);
        l.endReading = cell(13);
        l.tankNumber = cell(14);
        l.packageCode = cell(15);
        l.complete = grid.CompleteRow(r);
        lines.push_back(std::move(l));
    }
    return lines;
}

void frmRecievable::SaveCharges()
{
    ui::Ui &ui = m_app.ui();
    ui::EntryGrid &grid = *mshflexEntry;
    ReceivableSlip slip;
    slip.hospNum = txtPno->text();
    slip.idNum = txtId->text();
    slip.room = txtRoom->text();
    slip.lines = EntryLines();
    slip.packageItems = charging::readPackageItems(*mshflexPackageItems);
    // Nothing to post (no complete row, no patient) and a filled row that would not be posted are
    // refused before any question, so no number is drawn and no slip printed.
    const QString blank = QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first.....");
    const charging::SaveRefusal refusal = charging::CheckRowsToSave(charging::RowsOnSave(grid), blank);
    if (refusal.kind != charging::SaveRefusal::None || !HasChargesToPost(slip)) {
        ui.warning(refusal.kind == charging::SaveRefusal::Incomplete ? refusal.text : blank);
        grid.setFocus();
        return;
    }
    if (ui.message(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                                  "Department Code and the Item Code of the Procedure/Item.") +
                       QStringLiteral("\n\r") + QStringLiteral("Do you want to proceed in saving this charge(s)?"),
                   ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Important Message")) != ui::Answer::Yes)
        return;
    for (;;) {
        shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!m_app.ValidatedUserID.isEmpty())
            break;
        if (ui.message(QStringLiteral("Selected charge(s) will not be saved! ") + QStringLiteral("\r\n") +
                           QStringLiteral("Are you sure you want to save this Charge(s)?"),
                       ui::Buttons::YesNo, ui::Icon::Information, kMessage) != ui::Answer::Yes)
            return;
    }
    slip.userId = m_app.ValidatedUserID;
    slip.serverDate = m_app.GetServerDate();

    QString reference;
    {
        const SaveButtonOff off(Command1[0]);
        try {
            reference = SaveReceivableSlip(m_app, slip);
        } catch (const db::CounterMissing &) {
            ui.info(charging::NoChargeSlipCounterText(m_app.DepartmentCode), QStringLiteral("Notification"));
            return;
        }
        // Committed: the window is set up for the next entry, the patient and the department
        // list kept; the package items went with the save, so none is posted twice.
        m_app.ChargeSlipTaken = false;
        mshflexEntry->Clear();
        setUpEntryGrid();
        ClearEntries();
        mshflexList->setEnabled(false);
        txtEntry->setFocus();
    }
    // Committed: a failing print says the charges were saved, and the list shows them.
    ui::guardAction(ui, ui::committedFailure(charging::ChargesSavedSlipNotPrintedText()),
                    [&] { PrintChargeSlip(reference); });
    Get_Charges();
}

void frmRecievable::PrintChargeSlip(const QString &reference)
{
    if (!m_app.IsPrintChargeSlip)
        return;
    const bool preprinted =
        m_app.ui().message(QStringLiteral("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"),
                           ui::Buttons::YesNo, ui::Icon::Information, kMessage) == ui::Answer::Yes;
    const QString when = m_app.ServerDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    shell::OpenReport(m_app,
                      shell::ReportPath(preprinted ? QStringLiteral("Charge_Slip_New.RPT")
                                                   : QStringLiteral("Charge_Slip_BlankForm.RPT")),
                      ChargeSlipValues(reference, when, m_app.ValidatedUserID, m_app.ValidatedUserName,
                                       QStringLiteral("ORIGINAL COPY")));
    shell::ShowReport(m_app, false, QStringLiteral("Print ChargeSlip"), false, false);
    // The viewer holds the slip's rows now; the buffer keeps no slip that has printed.
    charging::DeleteChargeSlipPrintLines(m_app, reference);
}

} // namespace receivables
