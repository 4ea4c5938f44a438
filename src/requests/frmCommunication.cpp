/*
 * Shows the department's pending incoming requests in a grid and lets the user process or revoke
 * the selected one. Show builds the dialog and runs it only when LoadList finds at least one row.
 * After each Process or Revoke the list is read again through reload, which ends the dialog once
 * the list comes back empty. Rows are coloured in two passes, STAT text first and then the printed
 * back colour, and enterCell carries the current row's text colour into the selection. Escape and
 * the title bar do nothing, so only Close or an empty list ends the window.
 */
#include "requests/frmCommunication.h"

#include "requests/IncomingRequests.h"
#include "requests/frmProcessRequests.h"
#include "shell/AppState.h"
#include "shell/Approval.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Fit.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace requests {

namespace {

constexpr quint32 kStatText = 0x000000EE;    // red
constexpr quint32 kPrintedBack = 0x00C0FFC0; // light green
constexpr quint32 kHintText = 0x00C00000;
// One width per grid column, indexed like the Column enum; the last five columns start at width 0,
// yet the window still reads the request number, printed mark and STAT flag from them.
constexpr int kWidths[frmCommunication::ColumnCount] = {1000, 1500, 1500, 1500, 4000, 1500, 3000, 1000, 0, 0, 0, 0, 0};
constexpr int kWidthTwips = 16800;
constexpr int kHeightTwips = 6600;

} // namespace

// Positions and sizes are in the same twips as kWidthTwips, converted by the ui helpers; the
// dialog is centred on its screen at the end.
frmCommunication::frmCommunication(shell::AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmCommunication"));
    setWindowTitle(QStringLiteral("Communication File"));
    setModal(true);

    mfgrdPatient = new ui::FlexGrid(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setFixedCols(0);
    mfgrdPatient->setCols(ColumnCount);
    ui::place(mfgrdPatient, 120, 120, kWidthTwips - 240, 5000);
    // The request's date and time in the lists' form.
    mfgrdPatient->setCellFormat([](int row, int col, const QString &stored) {
        // The header row and empty cells pass through unchanged; only the requested column is
        // shown as a date-time.
        return row >= 1 && col == ColRequested && !stored.isEmpty() ? ui::fmt::dateTimeText(stored) : stored;
    });

    lblHint = ui::caption(QStringLiteral("Double-click patient or click Process to choose."), this, 120, 5220, 5000);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: %1;").arg(ui::vbColor(kHintText).name()));
    auto *legend = ui::caption(QStringLiteral("Legend :"), this, 120, 5640, 900);
    legend->setObjectName(QStringLiteral("lblLegend"));
    lblStat = ui::caption(QStringLiteral("STAT"), this, 1020, 5600, 900, 315);
    lblStat->setObjectName(QStringLiteral("lblStat"));
    lblStat->setAlignment(Qt::AlignCenter);
    lblStat->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid black;")
                               .arg(ui::vbColor(kStatText).name(), ui::vbColor(0x00FFFFFF).name()));

    const int buttonTop = 5400, buttonWidth = 1300, buttonHeight = 450;
    // The three buttons line up against the right edge with 120 between them: Close starts at
    // 16800-120-1300 = 15380, Revoke at 16800-120-2600-120 = 13960 and Process at
    // 16800-120-3900-240 = 12540, so Revoke ends at 15260 and Process at 13840.
    cmdChoose = ui::button(QStringLiteral("cmdChoose"), QStringLiteral("&Process"), this,
                           kWidthTwips - 120 - 3 * buttonWidth - 240, buttonTop, buttonWidth, buttonHeight);
    ui::setBold(cmdChoose);
    cmdRevoke = ui::button(QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke"), this,
                           kWidthTwips - 120 - 2 * buttonWidth - 120, buttonTop, buttonWidth, buttonHeight);
    cmdCancel = ui::button(QStringLiteral("cmdCancel"), QStringLiteral("&Close"), this,
                           kWidthTwips - 120 - buttonWidth, buttonTop, buttonWidth, buttonHeight);

    connect(mfgrdPatient, &ui::FlexGrid::enterCell, this, &frmCommunication::enterCell);
    // A double-click acts like Process, on whatever row is current.
    connect(mfgrdPatient, &ui::FlexGrid::dblClick, this, &frmCommunication::cmdChoose_Click);
    connect(cmdChoose, &QPushButton::clicked, this, &frmCommunication::cmdChoose_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmCommunication::cmdRevoke_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommunication::cmdCancel_Click);
    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmCommunication::Show(shell::AppState &app, QWidget *parent)
{
    frmCommunication window(app, parent);
    bool pending = false;
    // When guardAction reports a failed read, or the list is empty and pending stays false, the
    // dialog is dropped without being shown.
    if (!ui::guardAction(app.ui(), [&] { pending = window.LoadList(); }) || !pending)
        return;
    app.ui().exec(window);
}

bool frmCommunication::LoadList()
{
    // All rows are read before the grid is touched, so an empty result leaves the grid as it was
    // and returns false.
    db::RowSet rs = CommunicationList(m_app);
    const QStringList columns = rs.columns();
    const std::vector<QVariantList> rows = rs.readAll();
    if (rows.empty())
        return false;
    // Redraw stays off while the grid is cleared, filled and coloured, and comes back on before
    // the first row is selected.
    mfgrdPatient->setRedraw(false);
    mfgrdPatient->Clear();
    mfgrdPatient->setCols(ColumnCount);
    // Headers come from the query's column names, but only for the first min(13, column count)
    // columns.
    for (int c = 0; c < ColumnCount && c < columns.size(); ++c)
        mfgrdPatient->setTextMatrix(0, c, columns.at(c));
    mfgrdPatient->fill(rows, 0);
    // The count is set again after fill so that the widths and fixed column indexes below cover
    // exactly ColumnCount columns.
    mfgrdPatient->setCols(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c)
        mfgrdPatient->setColWidth(c, kWidths[c]);
    ui::widenColumnsToValues(mfgrdPatient);
    // This pass sets only the text colour and ChangeColorPrintedStatus only the back colour, each
    // passing an empty QColor for the other.
    for (int r = 1; r < mfgrdPatient->Rows(); ++r)
        if (mfgrdPatient->TextMatrix(r, ColStat).trimmed() == QLatin1String("Y"))
            mfgrdPatient->setRowColors(r, ui::vbColor(kStatText), QColor(), 0);
    ChangeColorPrintedStatus();
    mfgrdPatient->setRedraw(true);
    mfgrdPatient->setRowCol(1, 0);
    // enterCell is called directly so that the first row's selection colour and the enabled
    // Process button hold from the start.
    enterCell();
    return true;
}

void frmCommunication::ChangeColorPrintedStatus()
{
    // The trimmed printed column must equal "P" exactly; any other text leaves the row unpainted.
    for (int r = 1; r < mfgrdPatient->Rows(); ++r)
        if (mfgrdPatient->TextMatrix(r, ColPrinted).trimmed() == QLatin1String("P"))
            mfgrdPatient->setRowColors(r, QColor(), ui::vbColor(kPrintedBack), 0);
}

void frmCommunication::enterCell()
{
    // The whole row is selected; a STAT row keeps its red text while selected.
    if (mfgrdPatient->Row() >= 1)
        mfgrdPatient->setForeColorSel(mfgrdPatient->cellForeColor(mfgrdPatient->Row(), 0));
    // Process is enabled on any cell change, including one on the header row.
    cmdChoose->setEnabled(true);
}

void frmCommunication::reload()
{
    if (!LoadList())
        done(Accepted);
}

void frmCommunication::cmdChoose_Click()
{
    const int row = mfgrdPatient->Row();
    // With no current data row nothing happens.
    if (row < 1)
        return;
    const QString idNum = mfgrdPatient->TextMatrix(row, ColIdNum);
    const QString last = mfgrdPatient->TextMatrix(row, ColLast);
    const QString first = mfgrdPatient->TextMatrix(row, ColFirst);
    const QString middle = mfgrdPatient->TextMatrix(row, ColMiddle);
    ui::guardAction(m_app.ui(), [&] {
        // A patient without an open case can't be processed: the message names them by last and
        // first name, and the list is not reloaded.
        if (!HasOpenCase(m_app, idNum)) {
            m_app.ui().message(QStringLiteral("Please register ") + last + QLatin1Char(' ') + first +
                                   QStringLiteral(" as Corvane patient first."),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            return;
        }
        // Processing runs as its own modal dialog; whatever it did, the list is read again
        // afterwards.
        frmProcessRequests::Open(m_app, this, last, first, middle, idNum);
        reload();
    });
}

void frmCommunication::cmdRevoke_Click()
{
    const int row = mfgrdPatient->Row();
    if (row < 1)
        return;
    // The request number is trimmed before it is passed to the revoke.
    const QString requestNum = mfgrdPatient->TextMatrix(row, ColRequestNum).trimmed();
    const QString question = QStringLiteral("Do you want to revoke this request?\r\n\r\nPatient: ") +
                             mfgrdPatient->TextMatrix(row, ColLast) + QStringLiteral(", ") +
                             mfgrdPatient->TextMatrix(row, ColFirst) + mfgrdPatient->TextMatrix(row, ColMiddle) +
                             QStringLiteral("\r\nExam: ") + mfgrdPatient->TextMatrix(row, ColExam);
    // Nothing is validated or written unless the user answers Yes.
    if (m_app.ui().message(question, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Question")) !=
        ui::Answer::Yes)
        return;
    ui::guardAction(m_app.ui(), [&] {
        // When the approval is cancelled the list is still read again, so requests changed
        // meanwhile drop out.
        const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 1, this);
        if (!approval) {
            reload();
            return;
        }
        // Each outcome falls through to the reload below; only NoRight and NotPending show a
        // message.
        switch (RevokeIncomingRequest(m_app, requestNum, *approval)) {
        case RevokeOutcome::Revoked:
            break;
        case RevokeOutcome::NoRight:
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to revoke requests!"),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            break;
        case RevokeOutcome::NotPending:
            // NotPending shows a message only when NoLongerPendingText gives a reason.
            if (const QString why = NoLongerPendingText(m_app, requestNum); !why.isEmpty())
                m_app.ui().message(why, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            break;
        }
        reload();
    });
}

void frmCommunication::cmdCancel_Click()
{
    // Close asks first and ends the dialog as Accepted only on Yes.
    if (m_app.ui().message(QStringLiteral("Are you sure to close this window?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::Yes)
        done(Accepted);
}

void frmCommunication::reject() {}

void frmCommunication::closeEvent(QCloseEvent *event) { event->ignore(); }

} // namespace requests
