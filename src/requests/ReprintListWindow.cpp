/*
 * Builds the shared reprint dialog from twip coordinates and drives its search. A search first
 * checks SearchRefusal, then clears the grid and asks the derived window for paged results; with
 * pages, the grid is bound to their columns and a GridLoader streams rows in, otherwise the full
 * Find result is bound at once. An event filter blocks keys on the search type box, makes the
 * Search label act as a button with hover, press and release styling, and restores the fill when
 * the mouse moves over the frame. The derived window supplies the grid layout, both searches and
 * the reprint; Close is the only way out because reject does nothing.
 */
#include "requests/ReprintListWindow.h"

#include "db/Database.h"
#include "db/PagedQuery.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/GridLoader.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace requests {

namespace {

// Colour values are passed through ui::vbColor before use; the fill and hover values alternate as
// the mouse moves over the label and the frame.
constexpr quint32 kFrameText = 0x008D5500;
constexpr quint32 kShapeFill = 0x00BC7200;
constexpr quint32 kShapeHover = 0x00FF0000;
constexpr quint32 kWhite = 0x00FFFFFF;
// Window and frame sizes are in twips and turned into pixels by ui::twips and ui::place.
constexpr int kWidthTwips = 16800, kHeightTwips = 7350;
constexpr int kFrameHeight = 6420;

} // namespace

ReprintListWindow::ReprintListWindow(shell::AppState &app, const QString &name, const QString &caption,
                                     const QString &frameCaption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_app(app)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);

    fraList = new QGroupBox(frameCaption, this);
    fraList->setObjectName(QStringLiteral("fraList"));
    fraList->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(ui::vbColor(kFrameText).name()));
    fraList->setMouseTracking(true);
    // The frame is inset 120 twips on each side: 16800 - 240 = 16560 twips wide.
    ui::place(fraList, 120, 60, kWidthTwips - 240, kFrameHeight);

    ui::caption(QStringLiteral("Search by: "), fraList, 240, 390, 1000);
    cboSearchType = new QComboBox(fraList);
    cboSearchType->setObjectName(QStringLiteral("cboSearchType"));
    // These are the texts SearchTypeCode recognises; Lastname is preselected.
    cboSearchType->addItems(SearchTypes());
    cboSearchType->setCurrentText(QStringLiteral("Lastname"));
    ui::place(cboSearchType, 1260, 330, 1900, 345);
    txtKey = new QLineEdit(fraList);
    txtKey->setObjectName(QStringLiteral("txtKey"));
    ui::place(txtKey, 3280, 330, 4200, 345);
    ui::KeyRules::upperCase(txtKey);
    // The window opens ready for the key: the type box takes no keys.
    txtKey->setFocus();

    Shape6 = new QFrame(fraList);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    ui::place(Shape6, 7620, 300, 1400, 405);
    lblRegister = new QLabel(QStringLiteral("Search"), Shape6);
    lblRegister->setObjectName(QStringLiteral("lblRegister"));
    lblRegister->setAlignment(Qt::AlignCenter);
    ui::setBold(lblRegister);
    lblRegister->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ui::vbColor(kWhite).name()));
    lblRegister->setCursor(Qt::PointingHandCursor);
    lblRegister->setMouseTracking(true);
    // The label covers the whole rectangle, so a click anywhere on the shape reaches the label's
    // event filter.
    lblRegister->setGeometry(Shape6->rect());
    // Starting fill; the hover colour is set only by mouse moves over the label.
    paintShape(kShapeFill);

    mshRequests = new ui::FlexGrid(fraList);
    mshRequests->setObjectName(QStringLiteral("mshRequests"));
    mshRequests->setFixedRows(1);
    mshRequests->setFixedCols(1);
    // The grid spans the frame less 240 twips on each side and starts below the search row.
    ui::place(mshRequests, 240, 900, kWidthTwips - 720, kFrameHeight - 1020);

    const int buttonTop = kFrameHeight + 180, buttonWidth = 1300, buttonHeight = 450;
    // Buttons are right-aligned under the frame: Close at 16800 - 120 - 1300 = 15380 twips,
    // Reprint one width and a 120-twip gap further left, at 13960.
    cmdPrint = ui::button(QStringLiteral("cmdPrint"), QStringLiteral("&Reprint"), this,
                          kWidthTwips - 120 - 2 * buttonWidth - 120, buttonTop, buttonWidth, buttonHeight);
    cmdClose = ui::button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this, kWidthTwips - 120 - buttonWidth,
                          buttonTop, buttonWidth, buttonHeight);

    m_loader = new ui::GridLoader(mshRequests, this);
    // Each appended batch widens the columns again to fit the new values.
    connect(m_loader, &ui::GridLoader::rowsAdded, this, [this] { ui::widenColumnsToValues(mshRequests); });
    // A loading failure is shown to the user instead of being raised further.
    connect(m_loader, &ui::GridLoader::failed, this, [this](const QString &text) {
        m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    });

    // The popup list is filtered as well as the box, so keys are blocked while it is open too.
    cboSearchType->installEventFilter(this);
    cboSearchType->view()->installEventFilter(this);
    lblRegister->installEventFilter(this);
    fraList->installEventFilter(this);
    connect(txtKey, &QLineEdit::returnPressed, this, &ReprintListWindow::Search);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // Close calls done directly because reject is overridden to do nothing.
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(Rejected); });

    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    // Centred on the screen the dialog belongs to, when it has one.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void ReprintListWindow::Search()
{
    const QString typeText = cboSearchType->currentText();
    const QString key = txtKey->text();
    // A blank type or key is refused before the grid is touched, so the previous result stays
    // visible.
    if (const QString refusal = SearchRefusal(typeText, key); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    ui::guardAction(m_app.ui(), [&] {
        // Stopped first so batches of an earlier last-name search cannot append into the new
        // result.
        m_loader->stop();
        // Remembered so an empty paged result can put back the grid's earlier row count.
        const int rowsBefore = mshRequests->Rows();
        mshRequests->Clear();
        if (ReprintPages pages = FindPages(typeText, key); pages.pages) {
            // A row set with columns and no rows sets the grid's headers before the loader fills
            // it.
            db::RowSet header = db::RowSet::fromRows(pages.columns, {});
            mshRequests->bind(header);
            m_loader->start(std::move(pages.pages));
            // A data row present once start returns means something was found.
            if (mshRequests->Rows() > mshRequests->FixedRows()) {
                ui::widenColumnsToValues(mshRequests);
            } else { // nothing found: the emptied rows stay, as after any search
                mshRequests->setRows(rowsBefore);
                mshRequests->Clear();
            }
            return;
        }
        // Reached for every search other than a last-name start, where FindPages gave null pages.
        ReprintSearch found = Find(typeText, key);
        // An empty result leaves the grid cleared and unbound.
        if (found.rows.empty())
            return;
        db::RowSet rows = db::RowSet::fromRows(found.columns, std::move(found.rows));
        mshRequests->bind(rows);
        ui::widenColumnsToValues(mshRequests);
    });
}

QString ReprintListWindow::currentCell(int col) const
{
    const int row = mshRequests->Row();
    // Row 0 is the fixed header, so with Row at 0 no data row is current and "" is returned.
    return row >= mshRequests->FixedRows() ? mshRequests->TextMatrix(row, col) : QString();
}

void ReprintListWindow::refuse(const QString &text)
{
    m_app.ui().message(text, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
}

void ReprintListWindow::paintShape(quint32 colour)
{
    Shape6->setStyleSheet(QStringLiteral("QFrame#Shape6 { background: %1; border: 1px solid %2; }")
                              .arg(ui::vbColor(colour).name(), ui::vbColor(kWhite).name()));
}

bool ReprintListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The search type is chosen with the mouse only.
    if (watched == cboSearchType || watched == cboSearchType->view())
        return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == lblRegister) {
        QFont f = lblRegister->font();
        switch (event->type()) {
        case QEvent::MouseMove:
            // Each move paints the hover colour; the frame's handler below restores the fill once
            // the mouse leaves the label.
            paintShape(kShapeHover);
            return false;
        case QEvent::MouseButtonPress:
            // Press shows the label one point larger and underlined; release undoes both, so the
            // two cases must stay paired.
            f.setPointSizeF(f.pointSizeF() + 1);
            f.setUnderline(true);
            lblRegister->setFont(f);
            return true;
        case QEvent::MouseButtonRelease:
            f.setPointSizeF(f.pointSizeF() - 1);
            f.setUnderline(false);
            lblRegister->setFont(f);
            // The search runs only when the button is released inside the label, so dragging off
            // before release cancels it.
            if (lblRegister->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                Search();
            return true;
        default:
            return false;
        }
    }
    // Moving over the frame outside the label returns the shape to its fill colour; the event is
    // not consumed.
    if (watched == fraList && event->type() == QEvent::MouseMove)
        paintShape(kShapeFill);
    return QDialog::eventFilter(watched, event);
}

// Left empty so Escape and any other reject request keep the dialog open.
void ReprintListWindow::reject() {}

} // namespace requests
