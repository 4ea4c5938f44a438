// The charging window's list of charges entered: revoking a line (with its package, consigned and
// equipment cascades) and reprinting its charge slip. The checks, questions and writes are
// ChargeRevoke's; the window reads its list and header, and shows the used-items list.

#include "charging/frmCharge.h"

#include "charging/ChargeSave.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "shell/ReportRunner.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charging {

// Builds the hidden used-items grid that the revoke cascades fill and read back, and wires the
// charge list and both option buttons. A double-click on a listed charge takes the same revoke
// path as the second button.
void frmCharge::buildRevoke()
{
    // This grid is never shown. The LoadUsed methods fill it, then ReadUsedItems reads the same
    // rows back for the return, so each cascade overwrites what the previous one left in it.
    mshflexCancelPackageItems = new ui::FlexGrid(this);
    mshflexCancelPackageItems->setObjectName(QStringLiteral("mshflexCancelPackageItems"));
    SetUpUsedItemsGrid(*mshflexCancelPackageItems);
    mshflexCancelPackageItems->hide();
    connect(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::enterCell, this, [this] { mshflexList_EnterCell(); });
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { cmdOption_Click(1); });
    // Each button passes its own index, so 0 reprints and 1 revokes.
    for (int i = 0; i < 2; ++i)
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmCharge::mshflexList_Click()
{
    // Reprint is offered only when slips are printed. Revoke is enabled and shown for any click on
    // the list.
    cmdOption[0]->setEnabled(m_app.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

// The selection takes the cell's own text colour, so a coloured line keeps its colour while
// selected.
void frmCharge::mshflexList_EnterCell() { mshflexList->setForeColorSel(mshflexList->CellForeColor()); }

void frmCharge::cmdOption_Click(int index)
{
    // Index 0 reprints and any other index revokes, both run inside guarded.
    if (index == 0)
        guarded([this] { ReprintCurrentCharge(); });
    else
        guarded([this] { RevokeCurrentCharge(); });
}

void frmCharge::RevokeCurrentCharge()
{
    // The row must be a data row inside the list with a reference in column 6. The header, an
    // out-of-range row or an empty admission does nothing.
    const int row = mshflexList->Row();
    // Only a listed charge is revoked: "No Charges Entered" holds none.
    if (txtId->text().trimmed().isEmpty() || !mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows() ||
        mshflexList->TextMatrix(row, 6).trimmed().isEmpty())
        return;
    const ListedCharge line = ListedChargeAt(*mshflexList, row);
    // The window's default rules, with two hooks replaced below.
    RevokeRules rules = ChargingRevokeRules();
    // Once RevokeCharge's checks pass, reprint is turned off so a line being revoked is not
    // reprinted meanwhile.
    rules.checksPassed = [this] {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(true);
    };
    // The approval and time are stored before any cascade runs, because RevokeContext reads them.
    // Without this order, the returns would carry the previous revoke's approver and reason.
    rules.cascades = [this](const ListedCharge &l, const RevokeApproval &approval) {
        const shell::clsParameters &p = m_app.Parameters;
        m_revokeApproval = approval;
        m_revokeTime = m_app.ServerDate;
        // The package cascade runs only for an item that belongs to a package.
        if (!shell::GetPackageCodeOfItem(m_app, l.itemCode).isEmpty())
            RevokePackageItems(txtId->text(), l.reference, l.itemCode);
        const QString department = l.department.trimmed();
        // A charge under the consigned-packages department returns its consigned items. An
        // equipment charge does so only when the item is an equipment package.
        if (department == p.ConsignedPackagesRevenueID())
            RevokeConsignedItems(l.reference);
        if (department == p.KVEquipmentRev() && shell::IsEquipmentPackage(m_app, l.itemCode.trimmed()))
            RevokeEquipmentItems(l.reference);
    };
    const RevokePatient patient{txtPno->text(), txtId->text(), txtRoom->text()};
    // The list is reloaded after every outcome except Stopped.
    if (RevokeCharge(m_app, this, line, patient, rules) != RevokeResult::Stopped)
        Get_Charges();
}

// Bundles the admission, reference, room, patient type and the approval and time stored by the
// cascades hook. Outside a revoke it carries the last approval set.
UsedItemsReturn frmCharge::RevokeContext(const QString &reference, const QString &packageItemCode) const
{
    return {txtId->text(),     reference,        packageItemCode,         txtRoom->text(),
            PatientTypeOf(txtId->text()), m_revokeApproval.userId, m_revokeApproval.reason, m_revokeTime};
}

void frmCharge::LoadUsedPackageItems(const QString &idNum, const QString &reference, const QString &packageItemCode)
{
    ShowUsedItems(*mshflexCancelPackageItems, UsedPackageItems(m_app, idNum, reference, packageItemCode));
}

void frmCharge::LoadUsedConsignedItems(const QString &reference)
{
    ShowUsedItems(*mshflexCancelPackageItems, UsedConsignedItems(m_app, reference));
}

void frmCharge::LoadUsedEquipmentItems(const QString &reference)
{
    ShowUsedItems(*mshflexCancelPackageItems, UsedEquipmentItems(m_app, reference));
}

// Order matters: the grid is loaded first, the items read from it are revoked, then the package
// itself is marked revoked.
void frmCharge::RevokePackageItems(const QString &idNum, const QString &reference, const QString &packageItemCode)
{
    LoadUsedPackageItems(idNum, reference, packageItemCode);
    RevokeUsedItems(m_app, ReadUsedItems(*mshflexCancelPackageItems), RevokeContext(reference, packageItemCode), false);
    MarkPackageRevoked(m_app, reference, packageItemCode);
}

// Consigned and equipment returns share ReturnPanelItems and carry no package item code.
void frmCharge::RevokeConsignedItems(const QString &reference)
{
    LoadUsedConsignedItems(reference);
    ReturnPanelItems(m_app, ReadUsedItems(*mshflexCancelPackageItems), RevokeContext(reference, QString()));
}

void frmCharge::RevokeEquipmentItems(const QString &reference)
{
    LoadUsedEquipmentItems(reference);
    ReturnPanelItems(m_app, ReadUsedItems(*mshflexCancelPackageItems), RevokeContext(reference, QString()));
}

// Starts from the values an original slip prints, then overwrites the admission, both date fields,
// the three user fields and the copy label.
QVariantList frmCharge::ReprintValues(const ListedCharge &line) const
{
    const QDateTime when = ui::fmt::parseDateTime(line.dateTime.trimmed());
    // A date that does not parse is printed as its trimmed text.
    const QString dateTime = when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))
                                            : line.dateTime.trimmed();
    // With no current user, the three user fields print empty.
    const QString user = m_app.CurrentUser ? m_app.CurrentUser->EmployeeName() : QString();
    // The header as the save prints it; the line's own admission, date, the logged-in user.
    QVariantList values = ChargeSlipValues(line.reference.trimmed());
    values[7] = txtId->text();
    values[8] = values[9] = dateTime;
    values[12] = values[13] = values[14] = user;
    values[15] = QStringLiteral("REPRINTED COPY");
    return values;
}

void frmCharge::ReprintCurrentCharge()
{
    // Nothing happens when slip printing is off, even if the button was enabled earlier.
    if (!m_app.IsPrintChargeSlip)
        return;
    const int row = mshflexList->Row();
    if (txtId->text().trimmed().isEmpty() || !mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows() ||
        mshflexList->TextMatrix(row, 6).trimmed().isEmpty())
        return;
    const ListedCharge line = ListedChargeAt(*mshflexList, row);
    // The slip's print lines are rebuilt in the buffer before the report opens on them.
    RefillChargeSlipPrintLines(m_app, line.reference);
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("Charge_Slip_BlankForm.RPT")), ReprintValues(line));
    shell::ShowReport(m_app, false, QStringLiteral("Reprint Charge Slip"), false, false);
    // The viewer holds the slip's rows now; the buffer keeps no slip that has printed.
    DeleteChargeSlipPrintLines(m_app, line.reference);
}

} // namespace charging
