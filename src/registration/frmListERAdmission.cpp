/*
 * Lists the admission requests in a 13-column grid and lets a pending one be revoked. A click
 * enables Revoke only when column 12 reads "Pending"; revoking re-reads the request's status from
 * the database, asks, requires approval, revokes and reloads. The dialog's width is fixed once,
 * from the column widths of the first load.
 */
#include "registration/frmListERAdmission.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "registration/RegistrationActions.h"
#include "registration/RegistrationLookups.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace registration {

namespace {
const QString kNotification = QStringLiteral("Notification");
// The base widths of the 13 columns; column 0 gets 1 and is never widened below, so it stays
// practically hidden.
constexpr int kWidths[] = {1, 2500, 1000, 1000, 1000, 1000, 2000, 900, 2000, 900, 2000, 900, 1000};
} // namespace

frmListERAdmission::frmListERAdmission(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmListERAdmission"));
    setWindowTitle(QStringLiteral("Corvane Patients for Admission"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *frame = new QGroupBox(this);
    auto *frameLayout = new QVBoxLayout(frame);
    mshflexList = new ui::FlexGrid(frame);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    frameLayout->addWidget(mshflexList);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const char *captions[] = {"&Revoke", "&Close"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        // Neither button is an auto-default, so Enter in the grid does not press Revoke or Close.
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setMinimumWidth(ui::twips(1200));
        buttons->addWidget(cmdOption[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(cmdOption[Revoke], &QPushButton::clicked, this, &frmListERAdmission::RevokeRequest);
    connect(cmdOption[Close], &QPushButton::clicked, this, &QDialog::accept);
    connect(mshflexList, &ui::FlexGrid::click, this, &frmListERAdmission::rowClicked);
    LoadList();

    // A fixed dialog as wide as the list it opened with (within a screen's width).
    int width = 0;
    // The base widths alone total 16201 before ui::twips converts them; the dialog adds 70 for its
    // frame and is capped at 1500 wide.
    for (int c = 0; c < mshflexList->Cols(); ++c)
        width += ui::twips(mshflexList->ColWidth(c));
    setFixedSize(std::min(width + 70, 1500), 420);
}

void frmListERAdmission::LoadList()
{
    mshflexList->Clear();
    // Each load restores the base widths before widening, so widths from an earlier load never
    // accumulate.
    mshflexList->setRows(2);
    mshflexList->setCols(13);
    for (int c = 0; c < 13; ++c)
        mshflexList->setColWidth(c, kWidths[c]);
    db::RowSet rs = AdmissionRequests(m_app.db());
    mshflexList->bind(rs);
    // The columns keep their widths, widened where a header or a value would be cut off.
    const QFontMetrics metrics(mshflexList->font());
    for (int c = 0; c < 13; ++c) {
        int needed = 0;
        // Every row, the header included, is measured with 14 pixels of padding and converted back
        // to grid units; the c > 0 condition skips the hidden column 0.
        for (int r = 0; c > 0 && r < mshflexList->Rows(); ++r)
            needed = std::max(needed, ui::toTwips(metrics.horizontalAdvance(mshflexList->TextMatrix(r, c)) + 14));
        mshflexList->setColWidth(c, std::max(kWidths[c], needed));
    }
    // With only the header row left, one blank data row is kept and the grid is disabled;
    // otherwise row 1 becomes current, and Revoke's state changes only on a click.
    if (mshflexList->Rows() <= 1) {
        mshflexList->setRows(2);
        mshflexList->setEnabled(false);
    } else {
        mshflexList->setEnabled(true);
        mshflexList->setRow(1);
    }
}

void frmListERAdmission::rowClicked()
{
    cmdOption[Revoke]->setEnabled(mshflexList->TextMatrix(mshflexList->Row(), 12).trimmed() == QLatin1String("Pending"));
}

void frmListERAdmission::RevokeRequest()
{
    ui::guardAction(m_app.ui(), [this] {
        const int row = mshflexList->Row();
        // The visit number comes from column 3 of the current row, or is empty when the row is out
        // of range; a failed status lookup is treated as no selection.
        const QString visit = row >= 1 && row < mshflexList->Rows() ? mshflexList->TextMatrix(row, 3).trimmed() : QString();
        QString status;
        if (!LatestAdmissionRequestStatus(m_app.db(), visit, status)) {
            m_app.ui().message(QStringLiteral("Please select admission request to revoke."), ui::Buttons::OK,
                               ui::Icon::Information, kNotification);
            LoadList();
            return;
        }
        if (status == QLatin1String("A")) {
            m_app.ui().message(QStringLiteral("Can't revoke this record! Patient is already admitted."), ui::Buttons::OK,
                               ui::Icon::Information, kNotification);
            LoadList();
            return;
        }
        // Only an empty status goes on to the question; any other value, or a "No", just reloads
        // the list.
        if (!status.isEmpty() ||
            !m_app.ui().askYesNo(QStringLiteral("Are you sure you want to revoke this admission request?"),
                                 QStringLiteral("Confirmation"))) {
            LoadList();
            return;
        }
        // A declined approval returns without reloading the list.
        if (!shell::frmTransaction_UserValidation::Validate(m_app, 0, this))
            return;
        // The success message depends on the revoke reporting a change; the list reloads in either
        // case.
        if (RevokeAdmissionRequest(m_app.db(), visit))
            m_app.ui().message(QStringLiteral("Admission request successfully revoked."), ui::Buttons::OK,
                               ui::Icon::Information, kNotification);
        LoadList();
    });
}

} // namespace registration
