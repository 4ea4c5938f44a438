/*
 * Builds a fixed-size tool window with a title band, a single-selection list of discharge notices,
 * a legend and Select and Close buttons, then loads the list at once. Each row shows the admission
 * number in its third column and carries a "clear" or "open" key, chosen by whether ClearDate is
 * null, both as its icon and as its user data. Select, or a double-click, copies the current row's
 * admission number and accepts; Close empties it and rejects. However the dialog closes, done runs
 * Unloaded a single time.
 */
#include "chart/discharge/frmDischargeNotice.h"

#include "chart/discharge/DischargeRecords.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

namespace chart {

namespace {
using ui::place;
} // namespace

// The picture is drawn at run time on a transparent 16x16 pixmap: "clear" gets a green check mark
// and every other key a red disc, so an unknown key looks like an open notice.
QIcon frmDischargeNotice::statusIcon(const QString &key)
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("clear")) {
        p.setPen(QPen(QColor(0, 128, 0), 2.5));
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4));
    } else {
        p.setPen(QPen(QColor(160, 0, 0), 1));
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(3, 3, 10, 10));
    }
    return QIcon(pix);
}

frmDischargeNotice::frmDischargeNotice(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notice"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twips(10800), ui::twips(5200));

    auto *band = new QLabel(QStringLiteral("Discharge Notice"), this);
    band->setObjectName(QStringLiteral("lblTitle"));
    band->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; padding-left: 6px;"));
    place(band, 0, 0, 10800, 420);

    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setAllColumnsShowFocus(true);
    place(lvwRequest, 120, 540, 10560, 3700);
    // A double-click goes through the same check as Select, so it accepts only a row that is both
    // current and selected.
    connect(lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });

    auto *legend = new QLabel(QStringLiteral("Legend:"), this);
    place(legend, 120, 4380, 800, 255);
    imgClear = new QLabel(this);
    imgClear->setObjectName(QStringLiteral("imgClear"));
    place(imgClear, 960, 4380, 255, 255);
    auto *cleared = new QLabel(QStringLiteral("Cleared"), this);
    place(cleared, 1260, 4380, 900, 255);
    imgOpen = new QLabel(this);
    imgOpen->setObjectName(QStringLiteral("imgOpen"));
    place(imgOpen, 2220, 4380, 255, 255);
    auto *open = new QLabel(QStringLiteral("Not Cleared"), this);
    place(open, 2520, 4380, 1200, 255);

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    place(cmdSelect, 8160, 4620, 1200, 375);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    place(cmdClose, 9480, 4620, 1200, 375);
    // With autoDefault off, neither button becomes the default when it takes focus.
    cmdSelect->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    connect(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);

    Form_Load();
}

void frmDischargeNotice::Form_Load()
{
    // The pick is emptied before the query runs, so a query that fails and rises to the caller
    // leaves Valid false and IDNum empty.
    m_idNum.clear();
    m_valid = false;
    ui::WaitCursor wait;
    db::RowSet rs = DischargeNotices(m_app.db());
    // Clearing first lets a second load start from an empty list.
    lvwRequest->clear();
    lvwRequest->setHeaderLabels(
        {QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"), QStringLiteral("Discharge Nurse"),
         QStringLiteral("Notice Time")});
    lvwRequest->setColumnWidth(0, ui::twips(3000));
    lvwRequest->setColumnWidth(1, ui::twips(1440));
    lvwRequest->setColumnWidth(2, ui::twips(1440));
    lvwRequest->setColumnWidth(3, ui::twips(1440));
    lvwRequest->setColumnWidth(4, ui::twips(2100));
    while (rs.next()) {
        auto *item = new QTreeWidgetItem(lvwRequest);
        item->setText(0, rs.text(QStringLiteral("Patientname")));
        item->setText(1, rs.text(QStringLiteral("RoomID")));
        item->setText(2, rs.text(QStringLiteral("IDNum")));
        item->setText(3, rs.text(QStringLiteral("DischargeNurse")));
        item->setText(4, ui::fmt::dateTimeText(rs.text(QStringLiteral("Noticedate"))));
        // A null ClearDate means the department has not cleared the notice ("Not Cleared"); any
        // date there makes the row "clear".
        const QString key = rs.isNull(QStringLiteral("ClearDate")) ? QStringLiteral("open") : QStringLiteral("clear");
        item->setIcon(0, statusIcon(key));
        // The key is kept in the row's data so its status can be read back without looking at the
        // icon.
        item->setData(0, Qt::UserRole, key);
    }
    // Runs after every row is in, so it sees all the values.
    ui::widenColumnsToValues(lvwRequest);
    // The legend uses the same statusIcon calls as the rows, so the legend and the list always
    // match.
    imgClear->setPixmap(statusIcon(QStringLiteral("clear")).pixmap(16, 16));
    imgOpen->setPixmap(statusIcon(QStringLiteral("open")).pixmap(16, 16));
}

void frmDischargeNotice::cmdSelect_Click()
{
    QTreeWidgetItem *item = lvwRequest->currentItem();
    // Nothing current, or a current row that is not selected, leaves the dialog open and the pick
    // unchanged.
    if (!item || !item->isSelected())
        return;
    // Column 2 is "Adm. #", filled from IDNum.
    m_idNum = item->text(2);
    m_valid = true;
    accept();
}

void frmDischargeNotice::cmdClose_Click()
{
    m_idNum.clear();
    m_valid = false;
    reject();
}

void frmDischargeNotice::done(int result)
{
    // Any close other than accept (Close, Escape, or the title's close button) drops Valid, so a
    // caller checks Valid rather than IDNum.
    if (result != QDialog::Accepted)
        m_valid = false;
    QDialog::done(result);
    // The flag keeps Unloaded to one run even if done is called again, and it runs after the base
    // class has hidden the dialog and set its result.
    if (!m_unloaded) {
        m_unloaded = true;
        if (Unloaded)
            Unloaded();
    }
}

} // namespace chart
