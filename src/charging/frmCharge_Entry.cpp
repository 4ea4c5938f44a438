// The charging window's item entry: what Enter does in each column of the editor (department,
// item look-up by kind of department, quantity, unit price), the move to the next input cell or
// row after it, and Up and Down.

#include "charging/frmCharge.h"

#include "charging/EntryAmount.h"
#include "charging/EntryDepartment.h"

#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "shell/PriceLookups.h"
#include "shell/frmDoctorsFee.h"
#include "shell/frmSearchCodes.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace charging {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kMixedPackage =
    QStringLiteral("There are existing items on the grid. Please don't mix package with regular items.");
const QString kPackageCharged =
    QStringLiteral("The same package was previously charged. Please double-check list of charges.");
const QString kOneConsignedPackage = QStringLiteral("Sorry, you may only enter one consigned package per transaction.");

// The program's component, or a failure the action guard tells when start-up made none.
template <class T>
T &component(const std::unique_ptr<T> &c, const char *name)
{
    if (!c)
        throw db::DbError(QStringLiteral("The component %1 is not available.").arg(QString::fromLatin1(name)));
    return *c;
}

} // namespace

// ---- keys ------------------------------------------------------------------------------------

bool frmCharge::EnterStep()
{
    // Only columns 1, 2, 4 and 5 have a step. Enter in column 3, or any other column, leaves
    // `advance` false, so the editor stays where it is.
    const int col = mshflexEntry->Col();
    bool advance = false;
    if (col == 1) {
        advance = DepartmentStep();
    } else if (col == 2) {
        advance = LookUpItem();
    } else if (col == 4) {
        advance = QuantityStep();
    } else if (col == 5) {
        const int row = mshflexEntry->Row();
        // The unit price typed in column 5 goes through ApplyUnitPrice. Only when it is accepted
        // is the mark-up offered, and that happens before the editor moves on.
        advance = ApplyUnitPrice(m_app.ui(), *mshflexEntry, txtEntry->text(), row, kNotification);
        if (advance)
            OfferMarkUp(row);
    }
    // Only a step that succeeded moves the editor. A refused step leaves the editor on the same
    // cell with its text, so the user can correct it.
    if (advance)
        AdvanceEditor(col);
    return advance;
}

bool frmCharge::txtEntry_KeyDown(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
        MoveEditor(-1);
        return true;
    case Qt::Key_Down:
        MoveEditor(1);
        return true;
    default:
        // Left and Right move the caret within the editor.
        return false;
    }
}

void frmCharge::MoveEditor(int step)
{
    // The unit price is left only by Enter unless prices may be edited.
    if (mshflexEntry->Col() == 5 && !m_app.AllowPriceEdit)
        return;
    mshflexEntry->MoveRow(step);
}

bool frmCharge::DepartmentStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const shell::clsParameters &p = m_app.Parameters;
    const int row = g.Row();
    const QString old = g.TextMatrix(row, 1);
    // The validator is built on first use and then kept for every later department step of this
    // window.
    if (!m_revenueCode)
        m_revenueCode = std::make_unique<shell::clsRevenueCode>(m_app, this);
    const QString code = m_revenueCode->ValidateRevenue(txtEntry->text());
    // An empty result from the validator ends the step. No message is shown here.
    if (code.isEmpty())
        return false;
    // The editor takes the validated code, and `typed` reads it back, so every check below uses
    // the validated form rather than the raw keystrokes.
    txtEntry->setText(code);
    const QString typed = txtEntry->text();
    if (!g.CheckDepartment(typed.trimmed())) {
        m_app.ui().info(QStringLiteral("Department code does not exist! Please refer to the list of department codes."),
                        QStringLiteral("Notification!"));
        return false;
    }
    // A second consigned-package row is refused. Only rows that already hold an item code in
    // column 2 count as the other package.
    if (typed.trimmed() == p.ConsignedPackagesRevenueID() && HasOtherConsignedPackage(row)) {
        m_app.ui().info(kOneConsignedPackage, kNotification);
        return false;
    }
    // Column 1 is written before the change question. `old` keeps the previous department so
    // ClearForNewDepartment can put it back on a refusal.
    g.setTextMatrix(row, 1, typed);
    const bool adjustment = g.TextMatrix(row, 1).trimmed() == p.KVPackageAdjustmentRev();
    // A package adjustment is one unit at the price typed. The question names its item; declined,
    // the row keeps its own.
    const QString description = g.TextMatrix(row, 3);
    const QString name = adjustment ? shell::GetRevenueItemName(m_app, g.TextMatrix(row, 1).trimmed()) : QString();
    if (adjustment)
        g.setTextMatrix(row, 3, name);
    // `lastCol` 18 means a confirmed change empties columns 2 through 18. If the change is
    // declined, the description saved in `description` goes back into column 3.
    if (!ClearForNewDepartment(g, txtEntry, row, old, typed, 18)) {
        g.setTextMatrix(row, 3, description);
        return false;
    }
    // On a confirmed change, columns 2–18 were just emptied, so the adjustment's name is written
    // again and the quantity is fixed at one. The amount equals the unit price in column 5. It
    // stays empty while column 5 is blank, which is the case after a confirmed clear.
    if (adjustment) {
        g.setTextMatrix(row, 3, name);
        g.setTextMatrix(row, 4, QStringLiteral("1"));
        const QString price = g.TextMatrix(row, 5);
        g.setTextMatrix(row, 6, price.trimmed().isEmpty() ? QString() : ui::fmt::plain(ui::fmt::val(price)));
    }
    return true;
}

bool frmCharge::ClearForNewDepartment(ui::EntryGrid &g, QLineEdit *editor, int row, const QString &old,
                                      const QString &typed, int lastCol)
{
    const DepartmentChange change = ConfirmDepartmentChange(m_app.ui(), g, *editor, row, old, typed);
    // Only a confirmed change clears the row's item columns. Any result other than Declined lets
    // the step go on with the row's other columns kept as they are.
    if (change == DepartmentChange::Confirmed)
        for (int c = 2; c <= lastCol; ++c)
            g.setTextMatrix(row, c, QString());
    return change != DepartmentChange::Declined;
}

bool frmCharge::QuantityStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    // `typedNumber` gives both the numeric value used in the checks and the cell text written to
    // column 4.
    const ui::TypedNumber quantity = ui::typedNumber(txtEntry->text());
    // Zero and negative quantities are refused before anything on the row changes.
    if (quantity.value <= 0) {
        m_app.ui().info(QStringLiteral("Quantity should be greater than zero(0)!"), kNotification);
        return false;
    }
    // A package component (package code in column 15) may not exceed its included quantity in
    // column 17. For example, if 2 are included and 3 are typed, the editor goes back to the row's
    // current quantity.
    if (!g.TextMatrix(row, 15).trimmed().isEmpty() && quantity.value > ui::fmt::val(g.TextMatrix(row, 17))) {
        m_app.ui().info(QStringLiteral("Please charge additional items separately."), kNotification);
        txtEntry->setText(g.TextMatrix(row, 4));
        return false;
    }
    // The amount is the unit price times the quantity, for example 125.50 × 3 = 376.50. Nothing is
    // written until withinBill accepts both the quantity and this amount.
    const double amount = ui::fmt::val(g.TextMatrix(row, 5)) * quantity.value;
    if (!ui::withinBill(m_app.ui(), {quantity.value, amount}, kNotification))
        return false;
    g.setTextMatrix(row, 6, ui::fmt::plain(amount));
    g.setTextMatrix(row, 4, quantity.cell);
    OfferMarkUp(row);
    return true;
}

void frmCharge::OfferMarkUp(int row)
{
    const shell::clsParameters &p = m_app.Parameters;
    const QString department = mshflexEntry->TextMatrix(row, 1).trimmed();
    // Only the consigned medicines, consigned supplies and consigned packages departments get a
    // mark-up. Every other row, including one with an empty department, returns without changes.
    if (department.isEmpty() ||
        (department != p.KVConsignedMedicinesRev() && department != p.KVConsignedSuppliesRev() &&
         department != p.ConsignedPackagesRevenueID()))
        return;
    // The mark-up of a consigned item is chosen before anything else is typed.
    EnableEntry(false);
    LoadMarkUpList();
    pctMarkup->show();
    pctMarkup->raise();
    txtEntry->hide();
    grdMarkup->setFocus();
    MarkUpRow = row;
}

void frmCharge::AdvanceEditor(int keyCol)
{
    ui::EntryGrid &g = *mshflexEntry;
    const shell::clsParameters &p = m_app.Parameters;
    int row = g.Row();
    // A row that just became complete gets a new row below it and the stat amounts again. The
    // exception is a grid holding package rows: there the editor is hidden instead, since no row
    // is added.
    if (g.CompleteRow(row)) {
        if (HasPackageRows()) {
            txtEntry->hide(); // a package grid takes no further rows
        } else {
            CompleteWithStat(g, row);
        }
    }
    const QString department = g.TextMatrix(row, 1);
    const bool component = !g.TextMatrix(row, 15).trimmed().isEmpty();
    const bool adjustment = department.trimmed() == p.KVPackageAdjustmentRev();
    // `lastCol` is the last column Enter stops at on this row. It is 4 when amounts are hidden.
    // When amounts are shown, it is 5 for a package adjustment or for a non-component row when
    // price editing is allowed, 5 for an "MD" row, and 4 otherwise.
    int lastCol = 4;
    if (m_app.IsShowAmount) {
        if (adjustment || (!component && m_app.AllowPriceEdit))
            lastCol = 5;
        else
            lastCol = department == QLatin1String("MD") ? 5 : 4;
    }
    int col = g.Col();
    // Enter in the last input column goes to the next row. A component row's next position is
    // column 2, any other row's is column 1. On the grid's last row the row number stays
    // unchanged.
    if (keyCol == lastCol) {
        col = component ? 2 : 1;
        if (row < g.Rows() - 1)
            ++row;
    } else if (adjustment && col == 1) {
        col = 5;
    } else {
        // Otherwise the editor moves to the first column after the current one, up to column 6,
        // that the grid does not exempt. If every such column is exempt, the column stays the
        // same.
        for (int c = col + 1; c <= 6; ++c) {
            if (!g.ExcemptCol(c)) {
                col = c;
                break;
            }
        }
    }
    // The total is recomputed before the editor moves, so txtGross includes the row just entered.
    ComputeTotal();
    g.setRowCol(row, col);
    g.EnterCell();
}

void frmCharge::CompleteWithStat(ui::EntryGrid &grid, int row)
{
    grid.AddRow(row);
    fraStat->setEnabled(true);
    // optStat_Click is called with the current stat choice (0 when "YES" is checked, 1 otherwise),
    // so the new row state is priced by that choice.
    optStat_Click(optStat[0]->isChecked() ? 0 : 1);
}

// ---- item look-up ----------------------------------------------------------------------------

bool frmCharge::LookUpItem()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const QString department = g.TextMatrix(row, 1);
    // A department not listed for the patient moves on without a look-up.
    if (!g.CheckDepartment(department.trimmed()))
        return true;
    // An item entered over a quantity already typed is priced with that quantity: when its
    // price or amount is beyond what a bill holds or shows, the row goes back as it was.
    QStringList before;
    // This is a snapshot of columns 1 to 18: `before.at(c - 1)` holds column c, and `before.at(3)`
    // is the quantity in column 4.
    for (int c = 1; c <= 18; ++c)
        before << g.TextMatrix(row, c);
    bool advance = false;
    // Check_LocationID also sets RevenueLocationID, which FindStockItem and WriteStockItem then
    // read. That is why it must run before StockSearch.
    if (Check_LocationID(department.trimmed()))
        advance = StockSearch(row);
    else if (department != QLatin1String("MD"))
        advance = OtherRevenueSearch(row);
    else
        advance = DoctorFeeSearch(row);
    // The look-up's result stands in three cases: the quantity is empty, the search changed the
    // quantity (for example an empty quantity defaulted to "1"), or the new price and amount fit a
    // bill. Only a quantity that was already typed, stays unchanged and then overflows causes the
    // whole row to be restored.
    if (g.TextMatrix(row, 4).isEmpty() || g.TextMatrix(row, 4) != before.at(3) ||
        ui::withinBill(m_app.ui(), {ui::fmt::val(g.TextMatrix(row, 5)), ui::fmt::val(g.TextMatrix(row, 6))},
                       kNotification))
        return advance;
    for (int c = 1; c <= 18; ++c)
        g.setTextMatrix(row, c, before.at(c - 1));
    // After the restore, the editor shows the item code the row held before the look-up.
    txtEntry->setText(g.TextMatrix(row, 2));
    return false;
}

bool frmCharge::StockSearch(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString department = g.TextMatrix(row, 1).trimmed();
    if (!FindStockItem(txtEntry))
        return false;
    // An item already posted today for this patient and department stops the step here.
    if (shell::CheckItemPostedToday(m_app, txtId->text(), txtEntry->text(), department))
        return false;
    if (g.Check_Code(txtEntry->text())) {
        m_app.ui().info(QStringLiteral("Can't charge the same item."), kNotification);
        return false;
    }
    // The drug record read here is the one FindStockItem just filled in through the same
    // component.
    const Farvique::DrugItem &drug = m_app.DrugComponent->Drug;
    if (!ConfirmReplaceItem(g, row, drug.DrugCode, drug.DrugName + QLatin1Char(' ') + drug.Description))
        return false;
    WriteStockItem(g, row);
    // Column 8 gets the department's AR code. Column 10 keeps a copy of the unit price just
    // written to column 5.
    g.setTextMatrix(row, 8, shell::GetARCode(m_app, department, QStringLiteral("KV"), QStringLiteral("1")));
    g.setTextMatrix(row, 10, g.TextMatrix(row, 5));
    return ZeroPriceCheck(row);
}

bool frmCharge::FindStockItem(QLineEdit *editor)
{
    Farvique::DrugItem &drug = component(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    QString location = m_app.RevenueLocationID;
    bool found = false;
    // A positive number typed in the editor is searched directly. Anything else opens the item
    // list, and a list closed without a pick leaves the editor empty and returns false silently.
    if (ui::fmt::val(editor->text()) > 0) {
        found = drug.SearchDrug(editor->text(), location);
    } else {
        component(m_app.DrugListPlain, Galmoret::clsListDrugs::ProgId).ShowList(editor, false, location);
        if (editor->text().isEmpty())
            return false;
        found = drug.SearchDrug(editor->text(), location);
    }
    if (!found) {
        m_app.ui().info(QStringLiteral("Code does not exist."), kNotification);
        return false;
    }
    // A set Status marks the item inactive, so it cannot be charged.
    if (drug.Status) {
        m_app.ui().warning(QStringLiteral("Record is inactive. Please check build file of items."), QStringLiteral("Message"));
        return false;
    }
    // The editor is normalised to the found item's code, which the caller's duplicate and
    // posted-today checks then read.
    editor->setText(drug.DrugCode);
    return true;
}

bool frmCharge::ConfirmReplaceItem(ui::EntryGrid &g, int row, const QString &code, const QString &name)
{
    const QString current = g.TextMatrix(row, 2);
    // No question is asked when column 2 is empty or already holds the same code.
    return current.trimmed().isEmpty() || current == code ||
           m_app.ui().askYesNo(QStringLiteral("Do you really want to replace ") + g.TextMatrix(row, 3) +
                                   QStringLiteral(" with ") + name + QStringLiteral("?"),
                               QStringLiteral("Confirmation"));
}

void frmCharge::WriteStockItem(ui::EntryGrid &g, int row)
{
    const Farvique::DrugItem &drug = m_app.DrugComponent->Drug;
    g.setTextMatrix(row, 2, drug.DrugCode);
    g.setTextMatrix(row, 3, drug.DrugName + QLatin1Char(' ') + drug.Description);
    // Class "O" patients are priced at the outside selling price, anyone else at the inside price.
    const double price = PatientClass == QLatin1String("O") ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
    g.setTextMatrix(row, 5, ui::fmt::plain(price));
    // A quantity typed earlier is kept, and only an empty one defaults to 1. For example, 3 ×
    // 12.00 gives an amount of 36.00.
    if (g.TextMatrix(row, 4).isEmpty())
        g.setTextMatrix(row, 4, QStringLiteral("1"));
    g.setTextMatrix(row, 6, ui::fmt::plain(ui::fmt::val(g.TextMatrix(row, 4)) * ui::fmt::val(g.TextMatrix(row, 5))));
    g.setTextMatrix(row, 7, m_app.RevenueLocationID);
}

bool frmCharge::OtherRevenueSearch(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const shell::clsParameters &p = m_app.Parameters;
    Dernival::clsCodeSearch &search = component(m_app.CodeSearch, Dernival::clsCodeSearch::ProgId);
    const QString department = g.TextMatrix(row, 1);
    // The listing is limited to the row's own department.
    search.OtherSectionID = department.trimmed();
    if (!search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, txtEntry->text().trimmed())) {
        // A listing the user cancelled says nothing; only a search that found no items tells so.
        if (!search.Cancelled)
            m_app.ui().info(QStringLiteral("Sorry, no items built yet for this revenue."), kNotification);
        return false;
    }
    const Dernival::clsCodeSearch::OtherRevenueRow record = search.OtherRevenueRecord;
    txtEntry->setText(record.ResultCode);
    const QString code = txtEntry->text();
    if (department == p.ConsignedPackagesRevenueID() && HasOtherConsignedPackage(row)) {
        m_app.ui().info(kOneConsignedPackage, kNotification);
        return false;
    }
    if (department.trimmed() == p.KVEquipmentRev() && shell::IsEquipmentPackage(m_app, code) &&
        HasOtherEquipmentPackage(row)) {
        m_app.ui().info(QStringLiteral("Sorry, you may only enter one equipment with included items per transaction."),
                        kNotification);
        return false;
    }
    if (shell::CheckItemPostedToday(m_app, txtId->text(), code, department.trimmed()))
        return false;
    if (g.Check_Code(code)) {
        m_app.ui().info(QStringLiteral("Can't charge the same item!"), kNotification);
        return false;
    }

    // A nurse item that charges a package: the package's components replace the row.
    const QString main = p.MainRevenueID().trimmed();
    // A main-revenue item that belongs to a package replaces the row with the package's
    // components. This path always returns false, so AdvanceEditor does not run. On success the
    // editor is hidden and the rows are coloured, repriced at the chosen rate and totalled.
    if (department.trimmed() == main && !shell::GetPackageCodeOfItem(m_app, code).isEmpty()) {
        if (HasCompleteRow()) {
            m_app.ui().info(kMixedPackage, kNotification);
            return false;
        }
        if (shell::IsPackageAlreadyCharged(m_app, code, txtId->text(), main)) {
            m_app.ui().info(kPackageCharged, kNotification);
            return false;
        }
        if (LoadPackageItems(shell::GetPackageCodeOfItem(m_app, code), QString(), row)) {
            txtEntry->hide();
            ColorEntryRows();
            ApplyChosenRate();
            ComputeTotal();
            ShowPackageHeading(shell::GetOtherRevenueName(m_app, code, p.MainRevenueID()));
            g.setCol(1);
        }
        return false;
    }

    // A consigned package: its components, then the zero-price check whatever happened.
    const QString consigned = p.ConsignedPackagesRevenueID().trimmed().toUpper();
    const QString otherPackage = shell::GetOtherPackageCodeOfItem(m_app, code, consigned);
    // The item's consigned package code is compared with the department in upper case. Unlike the
    // main-revenue package path, no rate is applied to these components.
    if (!otherPackage.isEmpty() && department.trimmed().toUpper() == consigned) {
        if (HasCompleteRow()) {
            m_app.ui().info(kMixedPackage, kNotification);
        } else if (shell::IsPackageAlreadyCharged(m_app, code, txtId->text(), consigned)) {
            m_app.ui().info(kPackageCharged, kNotification);
        } else if (LoadPackageItems(otherPackage, QString(), row)) {
            txtEntry->hide();
            ColorEntryRows();
            ComputeTotal();
            ShowPackageHeading(shell::GetOtherRevenueName(m_app, code, consigned));
            g.setCol(1);
        }
        // The zero-price check runs on the row whatever the branch above did. After a successful
        // load, that row holds the first component.
        return ZeroPriceCheck(row);
    }

    g.setTextMatrix(row, 2, record.ResultCode);
    g.setTextMatrix(row, 3, record.OtherRevenue);
    if (g.TextMatrix(row, 4).isEmpty())
        g.setTextMatrix(row, 4, QStringLiteral("1"));
    // The patient's record is refreshed before the class letter is read. Outpatient numbers end in
    // "B", and anything else refreshes the admission. When there is no PatientSearch component,
    // this refresh is skipped.
    if (m_app.PatientSearch) {
        if (txtId->text().trimmed().endsWith(QLatin1Char('B')))
            m_app.PatientSearch->PatientClass().clsOutPatient().Refresh();
        else
            m_app.PatientSearch->RefreshAdmission();
    }
    g.setTextMatrix(row, 5, ui::fmt::plain(record.rate(PatientRateLetter())));
    // Column 10 keeps the class rate, and only column 5 takes an over-time or on-call rate. For
    // example, with a class rate of 200, an over-time rate of 250 and quantity 2: column 5 is 250,
    // column 10 is 200 and the amount is 500.
    g.setTextMatrix(row, 10, g.TextMatrix(row, 5));
    if (Option1[1]->isChecked())
        g.setTextMatrix(row, 5, ui::fmt::plain(shell::GetOverTimeRate(m_app, g.TextMatrix(row, 2), g.TextMatrix(row, 1))));
    else if (Option1[2]->isChecked())
        g.setTextMatrix(row, 5, ui::fmt::plain(shell::GetOnCallRate(m_app, g.TextMatrix(row, 2), g.TextMatrix(row, 1))));
    g.setTextMatrix(row, 6, ui::fmt::plain(ui::fmt::val(g.TextMatrix(row, 4)) * ui::fmt::val(g.TextMatrix(row, 5))));
    g.setTextMatrix(row, 8, shell::GetARCode(m_app, department.trimmed(), QStringLiteral("KV"), QStringLiteral("1")));
    return ZeroPriceCheck(row);
}

bool frmCharge::DoctorFeeSearch(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    Dernival::clsCodeSearch &search = component(m_app.CodeSearch, Dernival::clsCodeSearch::ProgId);
    // A search that finds or picks no doctor ends the step without a message.
    if (!search.SearchListing(Dernival::clsCodeSearch::Doctor, txtEntry->text()))
        return false;
    const Dernival::CodeRecord doctor = search.DoctorRecord;
    const QString name = doctor.LastName.trimmed() + QStringLiteral(" ,") + doctor.FirstName.trimmed();
    const QString current = g.TextMatrix(row, 2);
    // Declining the replacement hides the editor and leaves the row's doctor unchanged.
    if (!current.trimmed().isEmpty() && current != doctor.ResultCode &&
        !m_app.ui().askYesNo(QStringLiteral("Do you really want to replace ") + g.TextMatrix(row, 3) +
                                 QStringLiteral(" with ") + name + QStringLiteral("?"),
                             QStringLiteral("Confirmation"))) {
        txtEntry->hide();
        return false;
    }
    txtEntry->setText(doctor.ResultCode);
    g.setTextMatrix(row, 2, doctor.ResultCode);
    g.setTextMatrix(row, 3, name);
    g.setTextMatrix(row, 4, QStringLiteral("1"));
    double fee = 0;
    // The rate table is used only when amounts are shown and the doctor has no bill. Otherwise the
    // fee comes from the doctor's fee dialog. When that dialog finds no record, the row is
    // cleared.
    if (m_app.IsShowAmount && !shell::HasDoctorBill(m_app, g.TextMatrix(row, 2).trimmed())) {
        fee = shell::GetDoctorRate(m_app, g.TextMatrix(row, 2), PatientRateLetter());
    } else {
        shell::frmDoctorsFee picker(m_app, this);
        picker.setDoctorCode(doctor.ResultCode);
        picker.setDoctorName(g.TextMatrix(row, 3));
        if (!picker.SearchRecord()) {
            m_app.ui().critical(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                               "Please contact EDP for further assistance."),
                                QStringLiteral("Message"));
            ClearEntryRow(row);
            return false;
        }
        m_app.ui().exec(picker);
        fee = picker.SelectedDoctorFee();
    }
    // For a doctor's fee, the unit price, the amount (quantity is always 1) and column 10 all hold
    // the same fee.
    g.setTextMatrix(row, 5, ui::fmt::plain(fee));
    g.setTextMatrix(row, 6, g.TextMatrix(row, 5));
    g.setTextMatrix(row, 10, g.TextMatrix(row, 5));
    return ZeroPriceCheck(row);
}

bool frmCharge::ZeroPriceCheck(int row)
{
    // A zero price is only refused while amounts are hidden. When amounts are shown, a zero price
    // passes and can be typed in column 5.
    if (ui::fmt::val(mshflexEntry->TextMatrix(row, 5)) > 0 || m_app.IsShowAmount)
        return true;
    m_app.ui().critical(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                       "Please contact EDP for further assistance."),
                        QStringLiteral("Message"));
    ClearEntryRow(row);
    return false;
}

void frmCharge::ClearEntryRow(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // Columns 1 to 18 are cleared and the editor returns to the department column of the same row.
    for (int c = 1; c <= 18; ++c)
        g.setTextMatrix(row, c, QString());
    txtEntry->clear();
    g.setRowCol(row, 1);
    g.EnterCell();
}

QString frmCharge::PatientRateLetter()
{
    const QString id = txtId->text().trimmed();
    // Outpatient numbers, those ending in "B", are priced by their OPD classification; admissions
    // are priced by their room's class.
    if (id.endsWith(QLatin1Char('B')))
        return shell::GetOPDClassification(m_app, id);
    return shell::GetRoomClassification(m_app, txtRoom->text());
}

void frmCharge::ShowPackageHeading(const QString &caption)
{
    lblPackageName->setText(caption);
    // The grid moves down only the first time the heading appears, while Shape2 is still hidden. A
    // later package keeps the grid where it is, and its height never goes below 0.
    if (Shape2->isHidden()) {
        const QRect g = mshflexEntry->geometry();
        const int h = lblPackageName->height();
        mshflexEntry->setGeometry(g.x(), g.y() + h, g.width(), std::max(0, g.height() - h));
        Shape2->show();
        Shape2->raise();
        lblPackageName->raise();
    }
}

// ---- the other package rows --------------------------------------------------------------------

bool frmCharge::HasOtherConsignedPackage(int row) const
{
    const QString consigned = m_app.Parameters.ConsignedPackagesRevenueID();
    // Rows are scanned from 1, and the given row is skipped. A consigned row counts only when it
    // has an item code.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != row && mshflexEntry->TextMatrix(r, 1).trimmed() == consigned &&
            !mshflexEntry->TextMatrix(r, 2).isEmpty())
            return true;
    return false;
}

bool frmCharge::HasOtherEquipmentPackage(int row)
{
    // Each other row's item code is checked with its own equipment-package look-up, whatever the
    // row's department.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != row && shell::IsEquipmentPackage(m_app, mshflexEntry->TextMatrix(r, 2)))
            return true;
    return false;
}

} // namespace charging
