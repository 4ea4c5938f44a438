/*
 * An editor for one user's rights. The user types an employee ID and searches with the button or
 * Enter. A users table then overlays the rights frame in the same rectangle. Picking a row with a
 * double-click or Enter loads that user's stored rights as ticks, hides the table and enables the
 * rights frame and Save. Editing the ID again drops the pick and disables both. Save joins each
 * ticked entry's code after a '|', stores the result for the picked user and accepts. reject does
 * nothing, so only Close and a successful Save end the dialog.
 */
#include "shell/frmUserRights.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"
#include "shell/frmNewAccessCode.h"
#include "ui/ActionGuard.h"
#include "ui/Fonts.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace shell {

namespace {
constexpr int kWidthTwips = 7350;
constexpr int kHeightTwips = 7800;
// Widths in twips for the empty marker column, code, name and position.
const int kUserColumnTwips[4] = {80, 1200, 3000, 1900};
} // namespace

frmUserRights::frmUserRights(AppState &app, QWidget *parent)
    : SignInDialogBase(app, QStringLiteral("frmUserRights"), QStringLiteral("Add/ Edit User Rights "), kWidthTwips,
                       parent, QStringLiteral("QGroupBox { font-weight: bold; }"))
{
    const int w = m_width;
    const int h = ui::twips(kHeightTwips);

    auto *fraSearch = new QGroupBox(QStringLiteral("1. Search User"), this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setGeometry(8, 42, w - 16, 96);
    txtEmployeeID = new QLineEdit(fraSearch);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    txtEmployeeID->setGeometry(12, 26, 150, 26);
    cmdSearch = new QPushButton(fraSearch);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    cmdSearch->setAutoDefault(false);
    cmdSearch->setGeometry(166, 26, 30, 26);
    txtEmployee = new QLineEdit(fraSearch);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    txtEmployee->setStyleSheet(QStringLiteral("QLineEdit { background: #F4F4F4; font-weight: normal; }"));
    txtEmployee->setGeometry(12, 58, w - 44, 26);
    txtEmployeeID->setStyleSheet(QStringLiteral("QLineEdit { font-weight: normal; }"));

    // Both group boxes share this rectangle. The users box fills its own background, so it hides
    // the rights frame when shown and raised.
    const QRect lower(8, 146, w - 16, h - 146 - 50);
    fraRights = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    fraRights->setObjectName(QStringLiteral("fraRights"));
    fraRights->setGeometry(lower);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fraRights);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkSelectAll->setGeometry(12, 24, 150, 22);
    chkSelectAll->setStyleSheet(QStringLiteral("font-weight: normal;"));
    lstRights = new QListWidget(fraRights);
    lstRights->setObjectName(QStringLiteral("lstRights"));
    lstRights->setFont(ui::font(QStringLiteral("Courier New"), 9));
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRights->setTextElideMode(Qt::ElideNone);
    lstRights->setGeometry(12, 50, lower.width() - 24, lower.height() - 62);

    fmeUsers = new QGroupBox(QStringLiteral("List of Users"), this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    fmeUsers->setGeometry(lower);
    fmeUsers->setAutoFillBackground(true);
    grdUsers = new QTableWidget(fmeUsers);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsers->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUsers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsers->verticalHeader()->hide();
    grdUsers->verticalHeader()->setDefaultSectionSize(24);
    grdUsers->setWordWrap(false);
    grdUsers->setStyleSheet(QStringLiteral("font-weight: normal;"));
    grdUsers->setGeometry(8, 24, lower.width() - 16, lower.height() - 32);
    fmeUsers->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    cmdSave->setGeometry(w - 200, h - 42, 90, 30);
    cmdAccessCode = new QPushButton(QStringLiteral("Access C&ode..."), this);
    cmdAccessCode->setObjectName(QStringLiteral("cmdAccessCode"));
    cmdAccessCode->setAutoDefault(false);
    cmdAccessCode->setGeometry(12, h - 42, 120, 30);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdClose->setGeometry(w - 102, h - 42, 90, 30);

    ui::KeyRules::discardApostrophe(this);
    txtEmployeeID->installEventFilter(this);
    grdUsers->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmUserRights::search);
    connect(grdUsers, &QTableWidget::cellDoubleClicked, this, &frmUserRights::pickUser);
    // textEdited fires only for the user's typing, so the setText in pickUser does not undo the
    // pick it makes.
    connect(txtEmployeeID, &QLineEdit::textEdited, this, &frmUserRights::unpick);
    connect(chkSelectAll, &QCheckBox::toggled, this, &frmUserRights::setAllTicks);
    connect(cmdSave, &QPushButton::clicked, this, &frmUserRights::save);
    connect(cmdAccessCode, &QPushButton::clicked, this, [this] {
        frmNewAccessCode dialog(m_app, this);
        m_app.ui().exec(dialog);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(Rejected); });

    setHeight(h);
}

// Takes the last two characters, trimmed, so it relies on codes of at most two characters. "Admit"
// plus 120 spaces plus "05" gives "05", and a code "7" gives " 7", trimmed to "7".
QString frmUserRights::EntryCode(const QString &entryText) { return entryText.right(2).trimmed(); }

void frmUserRights::showEvent(QShowEvent *event)
{
    // The rights list is refilled on each showing, so ticks from an earlier showing are gone and
    // nothing is picked.
    SignInDialogBase::showEvent(event);
    m_picked.clear();
    fmeUsers->hide();
    fillRightsList();
    fraRights->setEnabled(false);
    cmdSave->setEnabled(false);
    txtEmployeeID->setFocus();
}

void frmUserRights::fillRightsList()
{
    lstRights->clear();
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] {
        for (const RightEntry &right : RightsList(m_app.db())) {
            // Only the description shows in the list's width; the code stands at the end.
            auto *item = new QListWidgetItem(right.description + QString(120, QLatin1Char(' ')) + right.code, lstRights);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
    });
}

void frmUserRights::search()
{
    fmeUsers->show();
    fmeUsers->raise();
    // clear removes the header labels as well, so they are set again below.
    grdUsers->clear();
    grdUsers->setRowCount(0);
    grdUsers->setColumnCount(4);
    grdUsers->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Employee Code"),
                                         QStringLiteral("Employee Name"), QStringLiteral("Position ")});
    // The old widths, widened where a heading would not fit in this font.
    for (int c = 0; c < 4; ++c)
        grdUsers->setColumnWidth(
            c, std::max(ui::twips(kUserColumnTwips[c]), c == 0 ? 0 : grdUsers->horizontalHeader()->sectionSizeHint(c)));
    std::vector<QVariantList> rows;
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] {
        rows = SearchRightsUsers(m_app.db(), m_app.DepartmentCode, txtEmployeeID->text());
        // Column 0 stays empty and data starts at column 1, so a row of n values needs n+1
        // columns.
        if (!rows.empty() && rows.front().size() + 1 > grdUsers->columnCount())
            grdUsers->setColumnCount(int(rows.front().size()) + 1);
    });
    grdUsers->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[size_t(r)].size(); ++c)
            grdUsers->setItem(r, c + 1, new QTableWidgetItem(rows[size_t(r)].at(c).toString()));
    // With no rows the table and its box are disabled and focus stays in the ID box.
    const bool any = !rows.empty();
    grdUsers->setEnabled(any);
    fmeUsers->setEnabled(any);
    if (any) {
        // The code cell becomes current, so Enter picks the first user at once.
        grdUsers->setCurrentCell(0, 1);
        grdUsers->setFocus();
    }
}

void frmUserRights::pickUser()
{
    const int row = grdUsers->currentRow();
    if (!grdUsers->isEnabled() || row < 0 || !grdUsers->item(row, 1))
        return;
    const QString code = grdUsers->item(row, 1)->text();
    txtEmployeeID->setText(code);
    txtEmployee->setText(grdUsers->item(row, 2) ? grdUsers->item(row, 2)->text() : QString());
    // Every tick is cleared first, so rights of a previously picked user do not carry over.
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(Qt::Unchecked);
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] {
            // The stored string starts with '|', as save writes it, so index 0 is skipped:
            // "|05|12" splits into "", "05" and "12".
            const QStringList parts = StoredUserRights(m_app, code.trimmed()).split(QLatin1Char('|'));
            for (qsizetype p = 1; p < parts.size(); ++p) {
                for (int i = 0; i < lstRights->count(); ++i) {
                    if (EntryCode(lstRights->item(i)->text()) == parts.at(p)) {
                        lstRights->item(i)->setCheckState(Qt::Checked);
                        break;
                    }
                }
            }
        }))
        return;
    m_picked = code;
    fmeUsers->hide();
    fraRights->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmUserRights::unpick()
{
    // Typing before any pick changes nothing.
    if (m_picked.isEmpty())
        return;
    m_picked.clear();
    txtEmployee->clear();
    {
        // The blocker stops setAllTicks from running for this untick; the loop below clears the
        // ticks itself.
        const QSignalBlocker block(chkSelectAll);
        chkSelectAll->setChecked(false);
    }
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(Qt::Unchecked);
    fraRights->setEnabled(false);
    cmdSave->setEnabled(false);
}

// Ticks or unticks every entry; later single ticks do not change the Select All box.
void frmUserRights::setAllTicks(bool ticked)
{
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void frmUserRights::save()
{
    if (m_picked.isEmpty())
        return;
    QString rights;
    // Ticked codes "05" and "12" give "|05|12"; with none ticked an empty string is saved.
    for (int i = 0; i < lstRights->count(); ++i)
        if (lstRights->item(i)->checkState() == Qt::Checked)
            rights += QLatin1Char('|') + EntryCode(lstRights->item(i)->text());
    // When saving fails the dialog stays open and no confirmation is shown.
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] { SaveUserRights(m_app, m_picked, rights); }))
        return;
    m_app.ui().info(QStringLiteral("User Rights Updated"), QStringLiteral("Message"));
    done(Accepted);
}

void frmUserRights::reject() {}

bool frmUserRights::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtEmployeeID) {
            if (enter) {
                search();
                return true;
            }
            // Down moves into the table only when it is showing, enabled and its first row has a
            // code.
            if (key == Qt::Key_Down && grdUsers->rowCount() > 0 && grdUsers->item(0, 1) &&
                !grdUsers->item(0, 1)->text().isEmpty() && fmeUsers->isVisible() && grdUsers->isEnabled()) {
                grdUsers->setFocus();
                return true;
            }
        } else if (watched == grdUsers && enter) {
            // Enter in the table picks the current row, as a double-click does.
            pickUser();
            return true;
        }
    }
    return SignInDialogBase::eventFilter(watched, event);
}

} // namespace shell
