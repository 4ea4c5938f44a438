// The receivable update window's revoke of a posted charge, and its package-item postings. The
// revoke is charging's (ChargeRevoke) with the receivable's messages; the postings are
// ReceivableRevoke's.

#include "receivables/frmRecievable.h"

#include "charging/ChargeRevoke.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "receivables/ReceivableRevoke.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace receivables {

namespace {

// The window's patient and the logged-in employee, under the reference.
PackageItemsPosting postingOf(const frmRecievable &w, shell::AppState &app, const QString &reference)
{
    return {w.txtPno->text(), w.txtId->text(), w.txtRoom->text(), reference,
            app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString(), app.ServerDate};
}

} // namespace

void frmRecievable::buildRevoke()
{
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { guarded([this] { RevokeCurrentCharge(); }); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { guarded([this] { RevokeCurrentCharge(); }); });
}

void frmRecievable::RevokeCurrentCharge()
{
    const int row = mshflexList->Row();
    // "No Charges Entered" holds no charge to revoke.
    if (txtId->text().trimmed().isEmpty() || !mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows() ||
        mshflexList->TextMatrix(row, 6).trimmed().isEmpty())
        return;
    const charging::ListedCharge line = charging::ListedChargeAt(*mshflexList, row);
    charging::RevokeRules rules = charging::ReceivableRevokeRules();
    rules.checksPassed = [this] {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(true);
    };
    rules.cascades = [this](const charging::ListedCharge &l, const charging::RevokeApproval &) {
        if (!mshflexCancelPackageItems->TextMatrix(1, 1).trimmed().isEmpty())
            Cancel_PackageItems(l.reference);
    };
    // Every value of the patient comes from the window's own admission.
    const charging::RevokePatient patient{txtPno->text(), txtId->text(), txtRoom->text()};
    if (charging::RevokeCharge(m_app, this, line, patient, rules) == charging::RevokeResult::Revoked)
        Get_Charges();
}

void frmRecievable::Cancel_PackageItems(const QString &reference)
{
    PostPackageItemsStock(m_app, charging::readPackageItems(*mshflexCancelPackageItems),
                          postingOf(*this, m_app, reference), true);
    charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
}

void frmRecievable::Save_PackageItems(const QString &reference)
{
    PostPackageItemsStock(m_app, charging::readPackageItems(*mshflexPackageItems), postingOf(*this, m_app, reference),
                          false);
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
}

} // namespace receivables
