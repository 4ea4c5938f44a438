/*
 * Lists the confirmed operating-room schedules in a grid and lets the user revoke the selected one
 * while its start time, read from grid column 5, is still ahead of the server clock. The
 * constructor builds the frame, the grid, the record counter and the Revoke and Exit buttons, then
 * fills the grid through LoadList, so a database error there also leaves the constructor. After
 * each load Revoke stays disabled until the grid is clicked. A successful revoke loads the list
 * again.
 */
#include "shell/frmScheduleRequestStatus.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PickerLookups.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace shell {

namespace {

constexpr int kWidthTwips = 13200;
constexpr int kHeightTwips = 6600;
// The grid's schedule column and the server time are both read with this format, seconds included.
const QString kScheduleFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

} // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus(AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmScheduleRequestStatus"));
    setWindowTitle(QStringLiteral("List of Confirmed Schedules"));
    const int w = ui::twips(kWidthTwips);
    const int h = ui::twips(kHeightTwips);

    fraPendingRequest = new QGroupBox(this);
    fraPendingRequest->setObjectName(QStringLiteral("fraPendingRequest"));
    fraPendingRequest->setGeometry(6, 4, w - 12, h - 10);
    const int fw = fraPendingRequest->width();
    const int fh = fraPendingRequest->height();

    auto *hint = new QLabel(QStringLiteral("Click on the List to Select a Patient."), fraPendingRequest);
    ui::setBold(hint);
    hint->setGeometry(10, 10, 320, 22);

    mshflexPending = new ui::FlexGrid(fraPendingRequest);
    mshflexPending->setObjectName(QStringLiteral("mshflexPending"));
    mshflexPending->setGeometry(10, 36, fw - 20, fh - 90);
    mshflexPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexPending->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexPending->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *recLabel = new QLabel(QStringLiteral("Rec. No."), fraPendingRequest);
    recLabel->setGeometry(10, fh - 44, 60, 30);
    lblRecNum = new QLabel(fraPendingRequest);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    ui::setBold(lblRecNum);
    lblRecNum->setGeometry(72, fh - 44, 200, 30);

    cmdPending[1] = new QPushButton(QStringLiteral("Revoke"), fraPendingRequest);
    cmdPending[1]->setObjectName(QStringLiteral("cmdPending(1)"));
    cmdPending[1]->setGeometry(fw - 210, fh - 46, 96, 34);
    cmdPending[2] = new QPushButton(QStringLiteral("Exit"), fraPendingRequest);
    cmdPending[2]->setObjectName(QStringLiteral("cmdPending(2)"));
    cmdPending[2]->setGeometry(fw - 106, fh - 46, 96, 34);
    // Only slots 1 and 2 are filled; slot 0 stays null.
    for (int i : {1, 2})
        cmdPending[i]->setAutoDefault(false);

    connect(cmdPending[1], &QPushButton::clicked, this, [this] {
        ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .title = QStringLiteral("Message")},
                        [this] { revoke(); });
    });
    connect(cmdPending[2], &QPushButton::clicked, this, &QDialog::close);
    connect(mshflexPending, &ui::FlexGrid::enterCell, this, &frmScheduleRequestStatus::showCounter);
    // Only a click on the grid enables Revoke; each LoadList disables it again.
    connect(mshflexPending, &ui::FlexGrid::click, this, [this] { cmdPending[1]->setEnabled(true); });
    resize(w, h);

    LoadList();
}

void frmScheduleRequestStatus::LoadList()
{
    mshflexPending->Clear();
    // Row 0 holds the headings and row 1 the first schedule; the grid is reset to one empty data
    // row before the query.
    mshflexPending->setCols(10);
    mshflexPending->setRows(2);
    // Column 5 is wide enough for the whole schedule time, AM/PM included.
    const int widths[10] = {1, 2500, 2500, 2500, 2500, 2400, 1000, 1000, 1000, 5000};
    for (int c = 0; c < 10; ++c)
        mshflexPending->setColWidth(c, widths[c]);
    // The frame and its buttons stay hidden unless the query returns rows.
    fraPendingRequest->setVisible(false);
    lblRecNum->clear();

    db::RowSet rs = ConfirmedORSchedules(m_app.db());
    const QStringList heads = rs.columns();
    std::vector<QVariantList> rows = rs.readAll();
    if (!rows.empty()) {
        mshflexPending->fill(rows, 1);
        // The heading of query column c goes to grid column c + 1, up to the grid's last column,
        // so column 0 gets no heading.
        for (int c = 0; c < heads.size() && c + 1 < mshflexPending->Cols(); ++c)
            mshflexPending->setTextMatrix(0, c + 1, heads.at(c));
        fraPendingRequest->setVisible(true);
    }
    // An empty first cell with no more than one data row means nothing was listed: the grid keeps
    // its one blank row and is disabled.
    if (mshflexPending->TextMatrix(1, 1).isEmpty() && mshflexPending->Rows() <= 2) {
        mshflexPending->setRows(2);
        mshflexPending->setEnabled(false);
    } else {
        mshflexPending->setEnabled(true);
        // When there are rows, the counter starts at the grid's current row.
        if (!mshflexPending->TextMatrix(1, 1).isEmpty())
            showCounter();
    }
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::showCounter()
{
    // Row 0 is the heading, so Rows() - 1 counts the schedules; e.g. row 3 of a grid with 5 rows
    // shows "3  out of  4".
    lblRecNum->setText(QString::number(mshflexPending->Row()) + QStringLiteral("  out of  ") +
                       QString::number(mshflexPending->Rows() - 1));
}

void frmScheduleRequestStatus::revoke()
{
    // Revoke acts on the grid's current row: column 5 holds its start time, and columns 6 and 7
    // are what RevokeConfirmedORSchedule is given.
    const int row = mshflexPending->Row();
    const QDateTime server = m_app.GetServerDate();
    // The server time goes through the same text format, which drops its milliseconds, so both
    // sides are compared at whole seconds.
    const QDateTime now = QDateTime::fromString(server.toString(kScheduleFormat), kScheduleFormat);
    const QDateTime scheduled = QDateTime::fromString(mshflexPending->TextMatrix(row, 5), kScheduleFormat);
    // An unreadable schedule time counts as passed: nothing is revoked on a guess.
    if (!scheduled.isValid() || now >= scheduled) {
        // Equal times count as begun too, so a schedule at the server's current second cannot be
        // revoked.
        m_app.ui().warning(QStringLiteral("Can't Revoke this Confirmed Request! Please check the schedule date..."),
                           QStringLiteral("Message"));
        mshflexPending->setFocus();
        return;
    }
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure you to revoke  this confirmed request?"),
                             QStringLiteral("Message")))
        return;
    // Without a current user the revoke is passed an empty employee code.
    const QString user = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
    RevokeConfirmedORSchedule(m_app.db(), mshflexPending->TextMatrix(row, 6), mshflexPending->TextMatrix(row, 7), user);
    m_app.ui().warning(QStringLiteral("Data Successfully Revoked!"), QStringLiteral("Message"));
    // Reloading refreshes the list from the database and disables Revoke again.
    LoadList();
}

} // namespace shell
