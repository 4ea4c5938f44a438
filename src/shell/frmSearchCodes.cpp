/*
 * Implements a modal code picker, along with the revenue, package and nurse package code checks
 * that use it. The picker runs a picker query (Query, QueryArgs and the typed Criteria) into a
 * grid of code and description, runs it again as the user types, and sets ResultCode and Valid
 * when a row is picked with Select, Enter or a double click. Pick sets up a picker held on the
 * stack and reads the result back after it closes. clsRevenueCode::validate first checks that its
 * query returns a row, then either accepts the given code or offers the picker.
 */
#include "shell/frmSearchCodes.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace shell {

namespace {

constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 6900;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

frmSearchCodes::frmSearchCodes(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmSearchCodes"));
    setModal(true);
    const int w = ui::twips(kWidthTwips);
    const int h = ui::twips(kHeightTwips);

    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    lblHospital->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHospital->setAutoFillBackground(true);
    QPalette yp = lblHospital->palette();
    yp.setColor(QPalette::Window, ui::vbColor(0x0080FFFF));
    lblHospital->setPalette(yp);
    lblHospital->setGeometry(0, 0, w, 20);
    lblHospital->setContentsMargins(0, 0, 8, 0);

    QFont tf = font();
    tf.setPointSizeF(16);
    tf.setBold(true);
    // The grey title sits two pixels right of and below the blue one and is created first, so it
    // lies underneath it as a shadow.
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->setFont(tf);
    lblSTitle->setStyleSheet(QStringLiteral("color: #9a9a9a;"));
    lblSTitle->setGeometry(14, 26, w - 24, 34);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(tf);
    lblTitle->setStyleSheet(QStringLiteral("color: #00007f;"));
    lblTitle->setGeometry(12, 24, w - 24, 34);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    ui::setBold(txtSearchStr);
    txtSearchStr->setStyleSheet(QStringLiteral("QLineEdit { color: #0000c0; background: #d4d0c8; }"));
    txtSearchStr->setGeometry(12, 66, w - 24, 26);
    ui::KeyRules::upperCase(txtSearchStr);
    // The filter lets eventFilter handle focus, Down and Enter, and mark real typing.
    txtSearchStr->installEventFilter(this);

    auto *frame = new QGroupBox(QStringLiteral("Records List"), this);
    frame->setObjectName(QStringLiteral("fraRecords"));
    frame->setGeometry(8, 98, w - 16, h - 98 - 50);
    grdDispWindow = new ui::FlexGrid(frame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow->setGeometry(8, 22, frame->width() - 16, frame->height() - 30);
    grdDispWindow->setCols(3);
    // Until the first query the grid holds only its heading row.
    grdDispWindow->setRows(1);
    grdDispWindow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    cmdSelect->setGeometry(w - 200, h - 42, 90, 32);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdCancel->setGeometry(w - 102, h - 42, 90, 32);

    connect(cmdSelect, &QPushButton::clicked, this, &frmSearchCodes::pick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchCodes::reject);
    connect(txtSearchStr, &QLineEdit::textChanged, this, &frmSearchCodes::searchChanged);
    // Moving to a data row copies its description into the search box; the textChanged that
    // follows runs a query only if a key press in the box has left m_typed set.
    connect(grdDispWindow, &ui::FlexGrid::enterCell, this, [this] {
        if (grdDispWindow->Row() >= 1)
            txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), 2));
    });
    // A double click or Enter in the grid picks only while Select is enabled, which is set from
    // hasRows.
    connect(grdDispWindow, &ui::FlexGrid::dblClick, this, [this] {
        if (cmdSelect->isEnabled())
            pick();
    });
    connect(grdDispWindow, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *e) {
        if (isEnter(e->key())) {
            e->accept();
            if (cmdSelect->isEnabled())
                pick();
        }
    });
    setFixedSize(w, h);
}

// True when the grid has a row beyond its fixed heading rows.
bool frmSearchCodes::hasRows() const { return grdDispWindow->Rows() > grdDispWindow->FixedRows(); }

void frmSearchCodes::RunCodeQuery()
{
    // Query errors rise to the caller; both callers here run this inside guardAction.
    db::RowSet rs = RunPickerQuery(m_app, Query, QueryArgs, Criteria);
    // Redraw is off while the grid is cleared and rebound; afterwards Code and Description are
    // written over columns 1 and 2 of row 0.
    grdDispWindow->setRedraw(false);
    grdDispWindow->Clear();
    grdDispWindow->setCols(3);
    grdDispWindow->bind(rs);
    grdDispWindow->setTextMatrix(0, 1, QStringLiteral("Code"));
    grdDispWindow->setTextMatrix(0, 2, QStringLiteral("Description"));
    grdDispWindow->setRedraw(true);
    cmdSelect->setEnabled(hasRows());
}

void frmSearchCodes::showEvent(QShowEvent *event)
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Each showing starts unpicked, so Valid becomes true only through a pick in this showing.
    Valid = false;
    lblHospital->setText(m_app.SelectedHospNum);
    setWindowTitle(SearchCaption);
    lblSTitle->setText(SearchCaption);
    lblTitle->setText(SearchCaption);
    txtSearchStr->setEnabled(!DisableSearch);
    // With DisableSearch the box is greyed and no query runs; Select then follows whatever rows
    // the grid already holds.
    if (!DisableSearch)
        ui::guardAction(m_app.ui(), [this] { RunCodeQuery(); });
    else
        cmdSelect->setEnabled(hasRows());
    QFont bold = grdDispWindow->font();
    bold.setBold(true);
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
        if (auto *head = grdDispWindow->horizontalHeaderItem(c))
            head->setFont(bold);
    // The current cell moves to the first data row when there is one; otherwise the row is left as
    // it is.
    grdDispWindow->setRowCol(hasRows() ? 1 : grdDispWindow->Row(), 1);
    grdDispWindow->setColWidth(0, 200);
    grdDispWindow->setColWidth(1, 1500);
    grdDispWindow->setColWidth(2, 4000);
    // Focus starts in the grid when searching is off, and otherwise in the search box with its
    // text selected.
    QWidget *first = DisableSearch ? static_cast<QWidget *>(grdDispWindow) : txtSearchStr;
    first->setFocus();
    txtSearchStr->selectAll();
}

void frmSearchCodes::searchChanged(const QString &text)
{
    // Only a change that follows a key press in the box runs the query, so typing "AB" runs two
    // queries, with "A" and then "AB"; text set by code, such as the copy from the grid, runs none
    // unless an earlier key press left m_typed set.
    if (!m_typed)
        return;
    m_typed = false;
    Criteria = text;
    ui::guardAction(m_app.ui(), [this] { RunCodeQuery(); });
}

void frmSearchCodes::pick()
{
    // The code comes from column 1 of the grid's current row.
    ResultCode = grdDispWindow->TextMatrix(grdDispWindow->Row(), 1);
    Valid = true;
    done(Accepted);
}

void frmSearchCodes::reject()
{
    // Cancel and Escape end with Valid false, so Pick returns nothing.
    Valid = false;
    QDialog::reject();
}

bool frmSearchCodes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearchStr) {
        // Queued so that the selection is made after the line edit's own focus handling has run.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtSearchStr, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            // Down jumps to the first visible row and moves focus into the grid; the key is
            // consumed.
            if (k->key() == Qt::Key_Down) {
                if (hasRows())
                    grdDispWindow->setRow(grdDispWindow->TopRow());
                grdDispWindow->setFocus();
                return true;
            }
            // Enter picks the top visible row straight away; with no rows it is still consumed and
            // nothing happens.
            if (isEnter(k->key())) {
                if (hasRows()) {
                    grdDispWindow->setRow(grdDispWindow->TopRow());
                    pick();
                }
                return true;
            }
            // Any key but Escape, even one that changes nothing, marks the next text change as
            // typed.
            if (k->key() != Qt::Key_Escape)
                m_typed = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- clsRevenueCode

std::optional<QString> frmSearchCodes::Pick(AppState &app, PickerQuery query, const QVariantList &args,
                                            const QString &caption, QWidget *parent)
{
    // The picker lives on this stack frame; Criteria is cleared so the first query runs with empty
    // criteria.
    frmSearchCodes picker(app, parent);
    picker.SearchCaption = caption;
    picker.Criteria.clear();
    picker.Query = query;
    picker.QueryArgs = args;
    app.ui().exec(picker);
    // Valid is true only if pick ended this showing, so any other way out gives nullopt.
    if (!picker.Valid)
        return std::nullopt;
    return picker.ResultCode;
}

QString clsRevenueCode::validate(PickerQuery query, const QVariantList &args, const QString &code,
                                 const QString &missing, const QString &caption)
{
    // The query runs with empty criteria only to see whether it returns any row; when it returns
    // none, the missing text is shown and an empty code is returned.
    db::RowSet rs = RunPickerQuery(m_app, query, args, QString());
    if (!rs.next()) {
        m_app.ui().warning(missing, QStringLiteral("Notification"));
        return QString();
    }
    // A given code is returned as it is once the query has found a row; an empty code opens the
    // picker, and a cancelled pick gives an empty string.
    if (!code.isEmpty())
        return code;
    return frmSearchCodes::Pick(m_app, query, args, caption, m_parent).value_or(QString());
}

// The code is the query's only argument here and in ValidatePackageCode.
QString clsRevenueCode::ValidateRevenue(const QString &code)
{
    return validate(PickerQuery::RevenueCodes, {code}, code, QStringLiteral("Revenue code does not exist."),
                    QStringLiteral("Revenue Codes"));
}

QString clsRevenueCode::ValidatePackageCode(const QString &code)
{
    return validate(PickerQuery::PackageCodes, {code}, code, QStringLiteral("Package code does not exist."),
                    QStringLiteral("Package Codes"));
}

// The nurse package query takes the main revenue ID before the code.
QString clsRevenueCode::ValidateNursePackageCode(const QString &code)
{
    return validate(PickerQuery::NursePackageCodes, {m_app.Parameters.MainRevenueID(), code}, code,
                    QStringLiteral("Nurse Package code does not exist."), QStringLiteral("Nurse Package Codes"));
}

} // namespace shell
