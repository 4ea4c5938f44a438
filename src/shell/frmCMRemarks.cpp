/*
 * Builds and fills the remarks pick list. The list reloads on every show from shell::CMRemarks,
 * placing the first two result columns in visible grid columns 1 and 2 beside a hidden column 0.
 * pick, the PickListDialog hook, copies column 2 of the current row into the selected remark and
 * accepts. Pick runs the dialog and returns that remark only when it was accepted.
 */
#include "shell/frmCMRemarks.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PickerLookups.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

frmCMRemarks::frmCMRemarks(AppState &app, QWidget *parent)
    : PickListDialog(app, QStringLiteral("frmCMRemarks"),
                     QStringLiteral("QDialog#frmCMRemarks { background: #ECE9D8; border: 2px solid #404040; }"), parent)
{
    auto *heading = new QLabel(QStringLiteral("List of CM Remarks"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(ui::arial(12, true));
    heading->setStyleSheet(QStringLiteral("color: #000080;"));
    picExit = new QToolButton(this);
    picExit->setObjectName(QStringLiteral("picExit"));
    picExit->setToolTip(QStringLiteral("Exit"));
    picExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    picExit->setAutoRaise(true);
    auto *top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(picExit);

    mshFlexCMRemarks = addList(QStringLiteral("mshFlexCMRemarks"));
    QGroupBox *frame = addMessage(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys "
                                                 "Up/Down to choose then press Enter Key."),
                                  QStringLiteral("QGroupBox { font-weight: bold; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(top);
    layout->addWidget(mshFlexCMRemarks, 1);
    layout->addWidget(frame);
    // The width comes from twips; the height is a fixed 380 px.
    setFixedSize(ui::twips(5700), 380);

    ui::KeyRules::discardApostrophe(this);
    // The exit picture rejects, so Pick returns nothing.
    connect(picExit, &QToolButton::clicked, this, &QDialog::reject);
}

std::optional<QString> frmCMRemarks::Pick(AppState &app, QWidget *parent)
{
    frmCMRemarks list(app, parent);
    // Only pick accepts, so any other close gives nullopt.
    if (app.ui().exec(list) != Accepted)
        return std::nullopt;
    return list.SelectedRemarks();
}

void frmCMRemarks::showEvent(QShowEvent *event)
{
    PickListDialog::showEvent(event);
    // Reloaded on every show, after the base's own show handling.
    loadList();
}

void frmCMRemarks::loadList()
{
    QTableWidget *g = mshFlexCMRemarks;
    g->clear();
    g->setColumnCount(3);
    // One blank row and blank headers come first, so a failing or empty query leaves an empty
    // grid.
    g->setRowCount(1);
    g->setHorizontalHeaderLabels({QString(), QString(), QString()});
    // A failing read disables the grid through cleanUp, which stops both pick and the focus below.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .cleanUp = [g] { g->setEnabled(false); }}, [&] {
        db::RowSet rs = shell::CMRemarks(m_app.db());
        const QStringList columns = rs.columns();
        const std::vector<QVariantList> rows = rs.readAll();
        if (!rows.empty()) {
            QStringList headers{QString()};
            // Column 0 gets a blank head, then the first two column names; a result with fewer
            // columns gives fewer heads.
            headers << columns.mid(0, 2);
            g->setHorizontalHeaderLabels(headers);
            g->setRowCount(int(rows.size()));
            for (int r = 0; r < int(rows.size()); ++r)
                for (int c = 0; c < 2 && c < rows[size_t(r)].size(); ++c)
                    g->setItem(r, c + 1, new QTableWidgetItem(rows[size_t(r)].at(c).toString()));
        }
        // An empty result also disables the grid.
        g->setEnabled(!rows.empty());
    });
    g->setColumnWidth(0, 0);
    g->setColumnHidden(0, true);
    // Column 1 is at least 800 twips, or wider when its header needs it.
    g->setColumnWidth(1, std::max(ui::twips(800), g->horizontalHeader()->sectionSizeHint(1)));
    g->setColumnWidth(2, ui::twips(2500));
    // Enabled here means at least one row was loaded.
    if (g->isEnabled()) {
        g->setCurrentCell(0, 1);
        g->setFocus();
    }
}

void frmCMRemarks::pick()
{
    const int row = mshFlexCMRemarks->currentRow();
    // On a disabled grid or with no current row nothing is picked, and the window stays open.
    if (!mshFlexCMRemarks->isEnabled() || row < 0)
        return;
    QTableWidgetItem *item = mshFlexCMRemarks->item(row, 2);
    // A row without a remark cell still accepts, with an empty remark.
    m_selectedRemarks = item ? item->text() : QString();
    accept();
}

} // namespace shell
