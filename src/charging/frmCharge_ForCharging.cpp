// The charging window's panel of the station requests the department processed and flagged for
// charging (ticked, then moved into the entry grid or revoked), and its CDF button.

#include "charging/frmCharge.h"

#include "charging/ForCharging.h"
#include "charging/TickMarks.h"
#include "charging/frmCdfViewing.h"
#include "shell/AppState.h"
#include "shell/Approval.h"
#include "shell/PriceLookups.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charging {

namespace {

// Caption shared by every information box this panel raises.
const QString kNotification = QStringLiteral("Notification");
// Columns of the panel's grid.
constexpr int kTick = 0, kMark = 1, kCode = 2, kDescription = 3, kQuantity = 4, kAmount = 5, kRequest = 7,
              kDepartment = 8;

} // namespace

// Builds the request panel and the CDF button, all hidden. Every position handed to place is in
// twips. The panel is 10620 wide, and its heading band spans that full width across the top at 420
// high.
void frmCharge::buildForCharging()
{
    using ui::place;
    pctForCharging = new QFrame(this);
    pctForCharging->setObjectName(QStringLiteral("pctForCharging"));
    pctForCharging->setFrameShape(QFrame::Box);
    pctForCharging->setAutoFillBackground(true);
    place(pctForCharging, 60, 1440, 10620, 6580);

    Shape1 = new QFrame(pctForCharging);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette band = Shape1->palette();
    band.setColor(QPalette::Window, ui::vbColor(0x008D5500));
    Shape1->setPalette(band);
    place(Shape1, 0, 0, 10620, 420);
    Label1 = ui::caption(QStringLiteral("Processed Requests from Stations  (For Charging)"), Shape1, 120, 75, 10380, 285);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::arial(9.75, true));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    mshForCharging = new ui::FlexGrid(pctForCharging);
    mshForCharging->setObjectName(QStringLiteral("mshForCharging"));
    place(mshForCharging, 120, 540, 10380, 5040);
    // A click on the grid toggles the tick of the clicked row through mshForCharging_Click.
    connect(mshForCharging, &ui::FlexGrid::click, this, [this] { mshForCharging_Click(); });

    Label2 = ui::caption(QStringLiteral("These processed requests are ready for charging. Click Proceed to automatically "
                                        "add the items to the charging grid. "),
                         pctForCharging, 120, 5700, 6600, 700);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    cmdProceed = ui::button(QStringLiteral("cmdProceed"), QStringLiteral("Proceed"), pctForCharging, 6840, 5760, 1155, 420);
    cmdRevoke = ui::button(QStringLiteral("cmdRevoke"), QStringLiteral("Revoke"), pctForCharging, 8070, 5760, 1155, 420);
    cmdCloseForCharging =
        ui::button(QStringLiteral("cmdCloseForCharging"), QStringLiteral("Close"), pctForCharging, 9300, 5760, 1155, 420);
    // Nothing here shows the Close button. Proceed and Revoke close the panel themselves through
    // CloseForChargingPanel.
    cmdCloseForCharging->hide();
    // Proceed and Revoke run inside guarded, while Close and the grid click do not.
    connect(cmdProceed, &QPushButton::clicked, this, [this] { guarded([this] { cmdProceed_Click(); }); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { guarded([this] { cmdRevoke_Click(); }); });
    connect(cmdCloseForCharging, &QPushButton::clicked, this, [this] { CloseForChargingPanel(); });
    // Stays hidden until LoadForChargingRequests finds at least one request.
    pctForCharging->hide();

    // Below the message frame; hidden and disabled: nothing shows it.
    cmdCDF = ui::button(QStringLiteral("cmdCDF"), QStringLiteral("CDF"), this, 9345, 5790, 1335, 330);
    cmdCDF->setEnabled(false);
    cmdCDF->hide();
    connect(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
}

// Resets the grid to a header row and one blank row numbered "1". The 11 header fields give
// columns 0 to 10, so kRequest (7) is "Request No." and kDepartment (8) is "Revenue ID".
void frmCharge::SetupForChargingGrid()
{
    ui::FlexGrid &g = *mshForCharging;
    g.Clear();
    // Headers over the columns the request's fields fill (column 1 is the tick's picture).
    g.setFormatString(QStringLiteral("<# | |<Code|<Description    |<Qty |<Amount |<Station   |<Request No.  "
                                     "|<Revenue ID|<Doctor|<Processed"));
    g.setCols(11);
    g.setRows(2);
    g.setTextMatrix(1, 0, QStringLiteral("1"));
    // Zero widths hide the tick text in column 0 and columns 7 to 9. The request number and
    // revenue ID that Proceed and Revoke read live in these hidden cells. Amount shows only when
    // IsShowAmount is set.
    const int widths[] = {0, 350, 700, 5000, 400, m_app.IsShowAmount ? 1000 : 0, 800, 0, 0, 0, 2000};
    for (int c = 0; c < 11; ++c)
        g.setColWidth(c, widths[c]);
    g.setRowCol(1, 1);
}

// Fills the grid with the requests found for the ID in txtId. With no rows, the panel stays hidden
// and the window stays enabled. Either way, every row left in the grid, even the lone blank one,
// is marked unticked.
void frmCharge::LoadForChargingRequests()
{
    SetupForChargingGrid();
    const std::vector<QVariantList> rows = ForChargingRequests(m_app, txtId->text());
    if (!rows.empty()) {
        mshForCharging->fill(rows);
        ui::widenColumnsToValues(mshForCharging);
        pctForCharging->show();
        pctForCharging->raise();
        // These controls stay disabled while the panel is open. CloseForChargingPanel re-enables
        // all of them except cmdOption[0].
        for (QWidget *w : std::initializer_list<QWidget *>{fraList, fraCharges, Command1[0], Command1[2], Command1[4],
                                                           Command1[5], cmdRefresh, cmdOption[0], cmdOption[1],
                                                           mshflexEntry})
            w->setEnabled(false);
        txtEntry->hide();
    }
    MarkForChargingRows(QStringLiteral("2"));
}

// Writes the tick text into column 0 of every data row and sets each row to 300 twips high. Only
// "1" (ticked) and "2" (unticked) also draw the tick picture in column 1. Any other text leaves
// the picture as it was.
void frmCharge::MarkForChargingRows(const QString &tick)
{
    ui::FlexGrid &g = *mshForCharging;
    for (int r = 1; r < g.Rows(); ++r) {
        g.setRowCol(r, kMark);
        g.setRowHeightTwips(r, 300);
        g.setTextMatrix(r, kTick, tick);
        if (tick == QLatin1String("1") || tick == QLatin1String("2"))
            setTickMark(g, r, kMark, tick == QLatin1String("1"));
    }
}

void frmCharge::mshForCharging_Click()
{
    ui::FlexGrid &g = *mshForCharging;
    const int row = g.Row();
    // Only a click on the tick picture of a data row toggles anything.
    if (g.Col() != kMark || row < g.FixedRows())
        return;
    g.setRedraw(false);
    // Any text other than "1", including blank or "2", becomes ticked. For example, "2" becomes
    // "1" and "1" becomes "2".
    const bool tick = g.TextMatrix(row, kTick).trimmed() != QLatin1String("1");
    setTickMark(g, row, kMark, tick);
    g.setTextMatrix(row, kTick, tick ? QStringLiteral("1") : QStringLiteral("2"));
    // The header row becomes current, so the next click on the same row counts again.
    g.setRow(0);
    g.setRedraw(true);
}

// Returns true at the first row whose column 0 is exactly "1". The text is not trimmed here.
bool frmCharge::HasTickedRequest() const
{
    for (int r = 1; r < mshForCharging->Rows(); ++r)
        if (mshForCharging->TextMatrix(r, kTick) == QLatin1String("1"))
            return true;
    return false;
}

void frmCharge::CloseForChargingPanel()
{
    pctForCharging->hide();
    // Reprint keeps its own rule.
    for (QWidget *w : std::initializer_list<QWidget *>{fraList, fraCharges, Command1[0], Command1[2], Command1[4],
                                                       Command1[5], cmdRefresh, cmdOption[1], mshflexEntry})
        w->setEnabled(true);
}

// Refuses when nothing is ticked. Otherwise it moves the ticked requests into the entry grid and
// closes the panel. The heading then comes from entry row 1, column 15, which LoadPackageItems
// fills with the package's nurse item code, looked up against the main revenue ID.
void frmCharge::cmdProceed_Click()
{
    if (!HasTickedRequest()) {
        m_app.ui().info(QStringLiteral("Please check items for charging before proceeding."), kNotification);
        return;
    }
    ProceedForChargingRequests();
    CloseForChargingPanel();
    ShowPackageHeading(shell::GetOtherRevenueName(m_app, mshflexEntry->TextMatrix(1, 15), m_app.Parameters.MainRevenueID()));
}

// Walks the ticked requests in grid order. A request whose item code belongs to a package is
// expanded into its components at the entry grid's last row. Any other request is written into the
// last row, after which one row is appended, so each filled row is followed by a fresh one. An
// empty package only shows its notice and adds nothing.
void frmCharge::ProceedForChargingRequests()
{
    ui::FlexGrid &list = *mshForCharging;
    ui::EntryGrid &g = *mshflexEntry;
    for (int r = 1; r < list.Rows(); ++r) {
        if (list.TextMatrix(r, kTick) != QLatin1String("1"))
            continue;
        const QString code = list.TextMatrix(r, kCode);
        const QString request = list.TextMatrix(r, kRequest);
        const QString package = shell::GetPackageCodeOfItem(m_app, code);
        if (!package.isEmpty()) {
            LoadPackageItems(package, request, g.Rows() - 1);
            continue;
        }
        const int row = g.Rows() - 1;
        const QString quantity = list.TextMatrix(r, kQuantity), amount = list.TextMatrix(r, kAmount);
        const double count = ui::fmt::val(quantity);
        // The price found at entry (column 10) is the unit price, as typed items keep it, so a rate
        // applied afterwards multiplies it by the quantity once.
        const QString unitPrice = count != 0 ? ui::fmt::plain(ui::fmt::val(amount) / count) : QStringLiteral("0");
        // Entry columns filled: 1 department (the request's revenue ID), 2 code, 3 description, 4
        // quantity, 5 and 10 unit price, 6 amount, 9 request number.
        g.setTextMatrix(row, 1, list.TextMatrix(r, kDepartment));
        g.setTextMatrix(row, 2, code);
        g.setTextMatrix(row, 3, list.TextMatrix(r, kDescription));
        g.setTextMatrix(row, 4, quantity);
        g.setTextMatrix(row, 5, unitPrice);
        g.setTextMatrix(row, 6, amount);
        g.setTextMatrix(row, 9, request);
        g.setTextMatrix(row, 10, unitPrice);
        g.appendRow();
    }
    txtEntry->hide();
    ColorEntryRows();
    // The rate is applied to all moved rows before ComputeTotal, so the total includes it.
    ApplyChosenRate();
    ComputeTotal();
}

// Revoking needs a ticked row, a yes to the confirmation, and an approval with a user ID from the
// validation dialog. A cancelled validation or an empty user ID stops silently with the panel
// still open.
void frmCharge::cmdRevoke_Click()
{
    if (!HasTickedRequest()) {
        m_app.ui().info(QStringLiteral("Please check items to revoke."), kNotification);
        return;
    }
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure to revoke these requests?"), QStringLiteral("Confirmation")))
        return;
    const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 1, this);
    if (!approval || approval->userId.isEmpty())
        return;
    RevokeForChargingRequests(*approval);
    CloseForChargingPanel();
}

// Sends the trimmed request numbers of the ticked rows in a single call. Descriptions are keyed by
// request number, so if a number repeats, the last row's description is the one kept.
void frmCharge::RevokeForChargingRequests(const shell::Approval &approval)
{
    ui::FlexGrid &list = *mshForCharging;
    QStringList requests;
    QHash<QString, QString> descriptions;
    for (int r = 1; r < list.Rows(); ++r) {
        if (list.TextMatrix(r, kTick) != QLatin1String("1"))
            continue;
        const QString request = list.TextMatrix(r, kRequest).trimmed();
        requests << request;
        descriptions.insert(request, list.TextMatrix(r, kDescription).trimmed());
    }
    // Gets back the requests that were not revoked. Each is then listed as its description
    // followed by its number in brackets, for example "Gauze (0042)".
    const QStringList left = charging::RevokeForChargingRequests(m_app, requests, approval);
    if (left.isEmpty())
        return;
    // A request a charge took, or another station revoked, since the list was read.
    QStringList lines;
    for (const QString &request : left)
        lines << QStringLiteral("%1 (%2)").arg(descriptions.value(request), request);
    m_app.ui().info(QStringLiteral("These requests were not revoked: they were charged or revoked meanwhile.\n\n") +
                        lines.join(QLatin1Char('\n')),
                    kNotification);
}

void frmCharge::cmdCDF_Click()
{
    // Shows the CDF viewer as a modal dialog through the application's ui.
    frmCdfViewing dialog(this);
    m_app.ui().exec(dialog);
}

} // namespace charging
