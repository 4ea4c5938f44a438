/*
 * Shows the items of one charged package under one charge slip and takes back the ones the user
 * marks as unused. Column 0 of the list holds each row's mark text and column 1 its picture.
 * showMark writes both; MarkAllItems sets every row to used on each load, and a click in column 1
 * flips one row. HasItemsToRevoke is read after every flip and drives the Revoke button. SetHeader
 * and setPackageCode must run before the first showing, because showEvent loads the list from the
 * header's admission and reference boxes and from the package code.
 */
#include "receivables/frmCancelPackageItems.h"

#include "charging/ChargeRevoke.h"
#include "charging/ChargeSave.h"
#include "receivables/ReceivableRevoke.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/UserRights.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receivables {

namespace {

using ui::place;

// Title of every information and warning box the dialog shows.
const QString kNotification = QStringLiteral("Notification");
// Mark texts kept in the hidden column 0: "1" for a used item, "2" for an item to revoke.
const QString kUsed = QStringLiteral("1");
const QString kUnused = QStringLiteral("2");
// The pictures of the two marks.
const QString kCheckedPicture = QStringLiteral("\u221A");
const QString kCrossedPicture = QStringLiteral("X");
// Colour of rows marked for revoking and of the cross in the legend.
QColor red() { return ui::vbColor(0x000000FF); }

// A bold legend mark on the dialog's bottom line, placed at the given left twip offset and drawn
// in the given colour.
QLabel *legendMark(const QString &mark, const QColor &colour, QWidget *parent, int left)
{
    QLabel *m = ui::caption(mark, parent, left, 6780, 300, 285);
    m->setFont(ui::arial(9, true));
    QPalette p = m->palette();
    p.setColor(QPalette::WindowText, colour);
    m->setPalette(p);
    return m;
}

} // namespace

frmCancelPackageItems::frmCancelPackageItems(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmCancelPackageItems"));
    setWindowTitle(QStringLiteral("Revoke Package Items"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::arial(8.25));
    setFixedSize(ui::twips(8700), ui::twips(7545));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    pctHeader = new QFrame(this);
    pctHeader->setObjectName(QStringLiteral("pctHeader"));
    place(pctHeader, 0, 0, 8700, 1080);
    // Each header box gets a caption 1320 twips wide at its left, with the locked box right after
    // it; the caption sits 30 twips lower to line up with the box text.
    const struct { QLineEdit **box; const char *name, *caption; int left, top, width; } boxes[] = {
        {&txtPName, "txtPName", "Patient Name:", 120, 120, 2900},
        {&txtHosp, "txtHosp", "Hospital No.:", 4560, 120, 2400},
        {&txtAdmNum, "txtAdmNum", "Admission No.:", 120, 600, 2900},
        {&txtRefNo, "txtRefNo", "Reference No.:", 4560, 600, 2400},
    };
    for (const auto &b : boxes) {
        ui::caption(QString::fromLatin1(b.caption), pctHeader, b.left, b.top + 30, 1320);
        *b.box = ui::lockedBox(QString::fromLatin1(b.name), pctHeader, b.left + 1320, b.top, b.width);
    }

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette band = Shape1->palette();
    band.setColor(QPalette::Window, ui::vbColor(0x000000C0));
    Shape1->setPalette(band);
    place(Shape1, 120, 1140, 8415, 330);
    lblPackage = ui::caption(QStringLiteral("Package Name"), Shape1, 60, 30, 8295, 270);
    lblPackage->setObjectName(QStringLiteral("lblPackage"));
    lblPackage->setFont(ui::arial(9, true));
    QPalette whiteText = lblPackage->palette();
    whiteText.setColor(QPalette::WindowText, Qt::white);
    lblPackage->setPalette(whiteText);

    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    place(mshflexPackageItems, 120, 1530, 8415, 5115);
    connect(mshflexPackageItems, &ui::FlexGrid::click, this, [this] { mshflexPackageItems_Click(); });

    // The legend under the list shows the check in the dialog's text colour and the cross in red,
    // the same way showMark paints the rows.
    legendMark(kCheckedPicture, palette().color(QPalette::WindowText), this, 120);
    ui::caption(QStringLiteral("Used Item"), this, 420, 6780, 1200, 285)->setFont(ui::arial(9, true));
    legendMark(kCrossedPicture, red(), this, 1680);
    ui::caption(QStringLiteral("Unused Item (For Revoking)"), this, 1980, 6780, 2800, 285)->setFont(ui::arial(9, true));

    const char *captions[] = {"Exit", "Revoke"};
    // Index 0 is Exit at the far right and index 1 is Revoke to its left; the array position is
    // the index passed to cmdOption_Click.
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]), this,
                                          i == 0 ? 7260 : 5880, 6720, 1275, 375);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    // Revoke stays off until a row is marked unused.
    cmdOption[1]->setEnabled(false);
}

void frmCancelPackageItems::SetHeader(const QString &patientName, const QString &hospNum, const QString &admissionNum,
                                      const QString &referenceNum, const QString &packageName)
{
    txtPName->setText(patientName);
    txtHosp->setText(hospNum);
    txtAdmNum->setText(admissionNum);
    txtRefNo->setText(referenceNum);
    lblPackage->setText(packageName);
}

void frmCancelPackageItems::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    // The load runs inside guardAction, so a failing read is handled there and does not escape the
    // show event.
    ui::guardAction(m_app.ui(), [this] {
        LoadPackageItems(txtAdmNum->text(), txtRefNo->text(), m_packageCode);
        CenterQuantityColumn();
    });
}

void frmCancelPackageItems::LoadPackageItems(const QString &admissionNum, const QString &reference,
                                             const QString &packageCode)
{
    ui::FlexGrid &g = *mshflexPackageItems;
    // The grid stays hidden while it is refilled and marked, and is shown only once every row
    // carries a mark.
    g.hide();
    charging::ShowUsedItems(g, charging::UsedPackageItems(m_app, admissionNum, reference, packageCode));
    // Column 0 gets zero width, so its mark text stays readable to the code but is not seen.
    g.setColWidth(0, 0);
    MarkAllItems(kUsed);
    g.show();
    // A fresh list has no unused marks, so Revoke goes off again; this also happens after a reload
    // from RevokeUnusedItems.
    cmdOption[1]->setEnabled(false);
}

void frmCancelPackageItems::showMark(int row, const QString &mark)
{
    ui::FlexGrid &g = *mshflexPackageItems;
    g.setTextMatrix(row, 0, mark);
    // Any mark other than the two known ones leaves the picture cell empty; only an unused mark
    // turns the row red.
    g.setTextMatrix(row, 1, mark == kUsed ? kCheckedPicture : mark == kUnused ? kCrossedPicture : QString());
    g.setRowColors(row, mark == kUnused ? red() : palette().color(QPalette::WindowText), QColor(), 1);
}

void frmCancelPackageItems::MarkAllItems(const QString &mark)
{
    ui::FlexGrid &g = *mshflexPackageItems;
    // Row 0 is the header; every data row gets a 300-twip height and the same mark.
    for (int r = 1; r < g.Rows(); ++r) {
        g.setRowHeightTwips(r, 300);
        showMark(r, mark);
    }
}

bool frmCancelPackageItems::HasItemsToRevoke() const
{
    const ui::FlexGrid &g = *mshflexPackageItems;
    // Compares column 0 exactly with "2", the untrimmed text that showMark writes.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == kUnused)
            return true;
    return false;
}

void frmCancelPackageItems::CenterQuantityColumn() { mshflexPackageItems->setColAlignment(5, Qt::AlignCenter); }

void frmCancelPackageItems::mshflexPackageItems_Click()
{
    ui::FlexGrid &g = *mshflexPackageItems;
    const int row = g.Row();
    // Only a click on the picture column of a data row counts; a header click or a row outside the
    // grid does nothing.
    if (g.Col() != 1 || row < 1 || row >= g.Rows())
        return;
    g.setRedraw(false);
    // Flips the row: a trimmed "1" becomes "2", and anything else becomes "1". Redraw is off, so
    // the text, picture and colour change appear together.
    showMark(row, g.TextMatrix(row, 0).trimmed() == kUsed ? kUnused : kUsed);
    g.setRedraw(true);
    // All rows are checked again, so unmarking the last unused row turns Revoke off.
    cmdOption[1]->setEnabled(HasItemsToRevoke());
}

void frmCancelPackageItems::cmdOption_Click(int index)
{
    if (index == 0) {
        close();
        return;
    }
    ui::Ui &ui = m_app.ui();
    // With no row marked unused, the user is told and no confirmation is asked.
    if (!HasItemsToRevoke()) {
        ui.info(QStringLiteral("Please select item to revoke."), kNotification);
        return;
    }
    // The revoke runs only on Yes, and inside guardAction; if it throws, accept is never reached
    // and the dialog stays open with its marks.
    if (ui.askYesNo(QStringLiteral("You are about to revoke some items, would you like to continue?"),
                    QStringLiteral("Confirmation")))
        ui::guardAction(ui, [this] { RevokeUnusedItems(); });
}

void frmCancelPackageItems::RevokeUnusedItems()
{
    ui::Ui &ui = m_app.ui();
    charging::UsedItems marked;
    const ui::FlexGrid &g = *mshflexPackageItems;
    // Each unused row with a non-empty column 3 adds one entry built from columns 2 to 7 in order;
    // a marked row whose column 3 is blank is skipped.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == kUnused && !g.TextMatrix(r, 3).trimmed().isEmpty())
            marked.push_back({g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 5),
                              g.TextMatrix(r, 6), g.TextMatrix(r, 7)});
    // Only an item is revoked: the empty row of a package without items is not.
    if (marked.empty()) {
        ui.info(QStringLiteral("Please select item to revoke."), kNotification);
        return;
    }
    // The dialog's own admission, never the patient component's current one.
    const QString idNum = txtAdmNum->text();
    // A closed account stops the revoke before any approval is asked.
    if (charging::AccountClosed(m_app, idNum)) {
        ui.warning(charging::AccountClosedText(),
                   kNotification);
        return;
    }
    // A cleared department for this admission also stops it, with an information box instead of a
    // warning.
    if (shell::IsDepartmentCleared(m_app, idNum, QStringLiteral("KV"))) {
        ui.info(charging::DepartmentClearedText(),
                kNotification);
        return;
    }
    // The approval dialog opens once per attempt; a cancel, or an approval without a user id, ends
    // quietly and keeps the marks.
    const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 1, this);
    if (!approval || approval->userId.isEmpty())
        return;
    if (!shell::HasUserRight(m_app, QStringLiteral("22"), approval->userId)) {
        ui.info(QStringLiteral("Sorry, you don't have access right to revoke charges."), kNotification);
        return;
    }
    // The return carries the header's admission and reference, the package code, the admission's
    // room and patient type, the approving user with the remarks, and the server's date rather
    // than the local clock.
    const charging::UsedItemsReturn r{idNum,
                                      txtRefNo->text(),
                                      m_packageCode,
                                      AdmissionRoom(m_app, idNum),
                                      charging::PatientTypeOf(idNum),
                                      approval->userId,
                                      approval->remarks,
                                      m_app.GetServerDate()};
    try {
        RevokeUnusedPackageItems(m_app, marked, r);
    } catch (const charging::RevokedMeanwhile &stale) {
        // Another station took an item back since the list was read: the list shows it now.
        ui.info(charging::RevokedMeanwhileText(stale), kNotification);
        // The reload marks every row used again, so the user has to mark the still unused items
        // anew.
        LoadPackageItems(txtAdmNum->text(), txtRefNo->text(), m_packageCode);
        CenterQuantityColumn();
        return;
    }
    ui.info(QStringLiteral("Successfully revoked unused items."), kNotification);
    // The dialog closes as accepted only after a revoke call that did not throw.
    accept();
}

} // namespace receivables
