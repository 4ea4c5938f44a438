/*
 * A modal staff picker with a search box, a grid of matches and an Exit button, placed at fixed
 * pixel positions in a 7200 by 7200 twip window. Every change to the search text, Enter in the box
 * and the search button rerun ORStaff on the database with the typed text and bind the rows into
 * the grid. Enter or a double-click on a grid row copies its columns 1 and 2 into StaffCode and
 * StaffName and accepts the dialog. Esc in the grid sends focus back to the box, and Down in the
 * box moves into the grid. Each showing clears the last pick and loads SearchKey into the box.
 */
#include "shell/frmStaff.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmSearchCodes.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace shell {

namespace {

constexpr int kWidthTwips = 7200;
constexpr int kHeightTwips = 7200;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

frmStaff::frmStaff(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmStaff"));
    setWindowTitle(QStringLiteral("OR Staff"));
    setModal(true);
    const int w = ui::twips(kWidthTwips);
    const int h = ui::twips(kHeightTwips);

    QFont tf = font();
    tf.setPointSizeF(16);
    tf.setBold(true);
    // Two identical titles are drawn, a grey one 2 pixels right of and below the dark blue one, so
    // the grey shows as a shadow.
    lblSTitle = new QLabel(QStringLiteral("OR Staff"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->setFont(tf);
    lblSTitle->setStyleSheet(QStringLiteral("color: #9a9a9a;"));
    lblSTitle->setGeometry(14, 10, w - 24, 34);
    lblTitle = new QLabel(QStringLiteral("OR Staff"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(tf);
    lblTitle->setStyleSheet(QStringLiteral("color: #00007f;"));
    lblTitle->setGeometry(12, 8, w - 24, 34);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(12, 50, w - 60, 26);
    ui::KeyRules::upperCase(Text1);
    // The filter lets eventFilter take Enter and Down before the line edit handles them.
    Text1->installEventFilter(this);
    cmdConnect = new QPushButton(this);
    cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    cmdConnect->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdConnect->setToolTip(QStringLiteral("Search"));
    // No button here becomes the dialog's default on focus, so Enter reaches the box and grid
    // handlers instead of clicking a button.
    cmdConnect->setAutoDefault(false);
    cmdConnect->setGeometry(w - 44, 50, 32, 26);

    auto *frame = new QGroupBox(this);
    frame->setGeometry(8, 82, w - 16, h - 82 - 100);
    MSHFlexGrid1 = new ui::FlexGrid(frame);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGeometry(6, 8, frame->width() - 12, frame->height() - 14);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *hint = new QLabel(QStringLiteral("Type the Lastname to Search, Use the Arrow Keys to Select and  then "
                                           "Press <Enter> Press <Esc> Key to change search item"),
                            this);
    hint->setWordWrap(true);
    hint->setGeometry(12, h - 92, w - 130, 80);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdExit->setGeometry(w - 108, h - 46, 96, 34);

    connect(cmdConnect, &QPushButton::clicked, this, &frmStaff::Search);
    // textChanged also fires for setText, so the setText in showEvent searches whenever the text
    // really changes.
    connect(Text1, &QLineEdit::textChanged, this, &frmStaff::Search);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(MSHFlexGrid1, &ui::FlexGrid::dblClick, this, &frmStaff::pick);
    connect(MSHFlexGrid1, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *e) {
        if (isEnter(e->key())) {
            e->accept();
            pick();
        } else if (e->key() == Qt::Key_Escape) {
            e->accept();
            Text1->setFocus();
        }
    });
    setFixedSize(w, h);
}

void frmStaff::layoutList()
{
    // Resets the grid to a header and one empty row. Column 0 is 1 twip wide, which hides it. For
    // a grid 6500 twips wide, the code column gets 6500/13+500 = 1000 twips and the name column
    // 4000.
    MSHFlexGrid1->Clear();
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setFormatString(QStringLiteral(" |^CODE  #|OR STAFF                            "));
    const int listTwips = ui::toTwips(MSHFlexGrid1->width());
    MSHFlexGrid1->setColWidth(0, 1);
    MSHFlexGrid1->setColWidth(1, listTwips / 13 + 500);
    MSHFlexGrid1->setColWidth(2, MSHFlexGrid1->ColWidth(1) + 3000);
    MSHFlexGrid1->setFocusRect(false);
}

void frmStaff::showEvent(QShowEvent *event)
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    StaffCode.clear();
    StaffName.clear();
    layoutList();
    // setText emits nothing when the text already equals SearchKey, so in that case Search is
    // called by hand. Otherwise the textChanged connection runs it.
    const bool same = Text1->text() == SearchKey;
    Text1->setText(SearchKey);
    if (same)
        Search();
    Text1->setFocus();
}

void frmStaff::Search()
{
    // The query, the relayout and the binding run as one action guarded through the Ui service.
    ui::guardAction(m_app.ui(), [this] {
        const QString typed = Text1->text();
        db::RowSet rs = ORStaff(m_app.db(), typed);
        layoutList();
        MSHFlexGrid1->bind(rs);
        // At least one data row stays under the header, so pick on an empty result reads row 1 and
        // finds no code.
        if (MSHFlexGrid1->Rows() < 2)
            MSHFlexGrid1->setRows(2);
    });
}

void frmStaff::pick()
{
    const int row = MSHFlexGrid1->Row();
    // An empty code cell means no real row is selected, so the dialog stays open.
    if (MSHFlexGrid1->TextMatrix(row, 1).isEmpty())
        return; // an empty list has nothing to pick
    StaffCode.clear();
    StaffName.clear();
    StaffCode = MSHFlexGrid1->TextMatrix(row, 1);
    StaffName = MSHFlexGrid1->TextMatrix(row, 2);
    done(Accepted);
}

bool frmStaff::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the search box are handled here; every other event goes to the base
    // class.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isEnter(key)) {
            Search();
            return true;
        }
        if (key == Qt::Key_Down) {
            MSHFlexGrid1->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
