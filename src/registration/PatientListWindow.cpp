/*
 * Builds the patient list window that the department worklist and the hospital patient list share:
 * a left panel of search boxes, counter and legend, and a nine-column grid on the right. Search
 * runs LoadList, which rebuilds the grid, hands the subclass's openList() result to a GridLoader
 * and enters row 1. EnterRow copies the current row into the AppState selected-patient fields and
 * updates the legend and counter. The event filter keeps a single active criterion, reloads when
 * an emptied box had filtered the last load, and filters keys. m_busy suppresses column fitting
 * while the grid is being reshaped.
 */
#include "registration/PatientListWindow.h"

#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/GridLoader.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace registration {

namespace {

// The format names seven columns; columns 7 and 8 hold the cash-basis flag and the legend text,
// which EnterRow and the row colour rule read.
const QString kFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                                       "|<Discharged Date    |<Billing Date       ");
// The admission number column is wider than the old 960 twips: with today's fonts an
// admission number ("2026-001201") does not fit in 64 pixels.
constexpr int kWidths[] = {0, 960, 1500, 3840, 2160, 2160, 2160, 1, 1};
// Must equal the length of kWidths; fitLastColumn does nothing while the grid has any other column
// count.
constexpr int kColumns = 9;
constexpr quint32 kBlue = 0xFF0000u;
constexpr quint32 kWhite = 0xFFFFFFu;

// Accepts both the main Return key and the keypad Enter key.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A small filled square of the legend.
QLabel *marker(quint32 colour, QWidget *parent)
{
    auto *m = new QLabel(parent);
    m->setFixedSize(14, 14);
    m->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #404040;").arg(ui::vbColor(colour).name()));
    return m;
}

} // namespace

PatientListWindow::PatientListWindow(shell::AppState &app, const QString &objectName, const QString &title, Look look,
                                     QWidget *parent)
    : QWidget(parent), m_app(app), m_look(look)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // Closing only hides the window, so the same instance can be shown again with its list intact.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(ui::twips(20), ui::twips(20), 0, 0);
    outer->setSpacing(ui::twips(100));

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *titleLayout = new QVBoxLayout(Frame1);
    titleLayout->setContentsMargins(8, 6, 8, 6);
    QLabel *heading = ui::caption(QStringLiteral("Patient Searching"), Frame1, ui::CaptionLook::Bold);
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() + 2);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(heading);
    left->addWidget(Frame1);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    QPalette pp = Picture1->palette();
    pp.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(pp);
    Picture1->setFixedWidth(ui::twips(3600));
    Frame1->setFixedWidth(ui::twips(3600));
    auto *panel = new QVBoxLayout(Picture1);
    panel->setContentsMargins(10, 10, 10, 10);
    panel->setSpacing(4);
    panel->addWidget(ui::caption(QStringLiteral("Search Category"), Picture1, ui::CaptionLook::Bold));
    const char *labels[] = {"Enter Last Name :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        panel->addWidget(ui::caption(QString::fromLatin1(labels[i]), Picture1));
        txtSearch[i] = new QLineEdit(Picture1);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        txtSearch[i]->installEventFilter(this);
        panel->addWidget(txtSearch[i]);
        // Only one box holds text at a time, because entering a box empties the other two, so the
        // box being edited decides whether Search is enabled.
        connect(txtSearch[i], &QLineEdit::textChanged, this,
                [this](const QString &text) { Command1->setEnabled(!text.isEmpty()); });
    }
    auto *buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Search"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false);
    Command2 = new QPushButton(Picture1);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    panel->addSpacing(4);
    panel->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Search(); });

    auto *counter = new QHBoxLayout;
    counter->addWidget(ui::caption(QStringLiteral("Rec. No."), Picture1, ui::CaptionLook::Bold));
    lblRecNum = new QLabel(Picture1);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    counter->addWidget(lblRecNum, 1);
    panel->addSpacing(6);
    panel->addLayout(counter);

    m_extras = new QVBoxLayout;
    m_extras->setSpacing(6);
    panel->addSpacing(8);
    panel->addLayout(m_extras);
    panel->addStretch(1);

    panel->addWidget(ui::caption(QStringLiteral("LEGEND:"), Picture1, ui::CaptionLook::Bold));
    auto *billed = new QHBoxLayout;
    billed->addWidget(marker(kBlue, Picture1));
    billed->addWidget(ui::caption(QStringLiteral("Billed Patient"), Picture1), 1);
    panel->addLayout(billed);
    auto *cash = new QHBoxLayout;
    cash->addWidget(marker(look.legendMarkerCash, Picture1));
    cash->addWidget(ui::caption(QStringLiteral("Cash Basis Patient"), Picture1), 1);
    panel->addLayout(cash);
    lblLegend1 = ui::caption(QString(), Picture1, ui::CaptionLook::Bold);
    lblLegend1->setObjectName(QStringLiteral("lblLegend_1"));
    lblLegend1->setWordWrap(true);
    QPalette lp = lblLegend1->palette();
    lp.setColor(QPalette::WindowText, ui::vbColor(look.cashFore));
    lblLegend1->setPalette(lp);
    lblLegend1->setVisible(false);
    panel->addWidget(lblLegend1);
    left->addWidget(Picture1, 1);
    outer->addLayout(left);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->installEventFilter(this);
    outer->addWidget(mshflexList, 1);
    // Row 0 is the header; clicks or moves onto it are ignored.
    connect(mshflexList, &ui::FlexGrid::enterCell, this, [this] {
        if (mshflexList->Row() >= 1)
            EnterRow();
    });
    mshflexList->viewport()->installEventFilter(this);
    showLook();
    m_loader = new ui::GridLoader(mshflexList, this);
    // The counter is refreshed only once EnterRow has filled it, so the total keeps up with
    // appended batches: row 1 with 250 grid rows reads "1  out of  249".
    connect(m_loader, &ui::GridLoader::rowsAdded, this, [this] {
        if (mshflexList->Row() >= 1 && !lblRecNum->text().isEmpty())
            lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(mshflexList->Row()).arg(mshflexList->Rows() - 1));
    });
    connect(m_loader, &ui::GridLoader::failed, this, [this](const QString &text) {
        m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    });

    // LayoutGrid must run first, because fitLastColumn only acts once the grid has kColumns
    // columns.
    LayoutGrid();
    fitLastColumn();
    resize(ui::twips(18000), ui::twips(9000));
}

PatientListWindow::~PatientListWindow() = default;

void PatientListWindow::LayoutGrid()
{
    // Viewport resizes during the reshape must not refit column 6; the flag is restored when the
    // scope ends.
    const QScopedValueRollback busy(m_busy, true);
    mshflexList->setRedraw(false);
    mshflexList->Clear();
    // The header plus one blank data row is the empty list.
    mshflexList->setRows(2);
    mshflexList->setFormatString(kFormat);
    mshflexList->setCols(kColumns);
    for (int c = 0; c < kColumns; ++c)
        mshflexList->setColWidth(c, kWidths[c]);
    mshflexList->setEnabled(false);
    mshflexList->setRedraw(true);
}

void PatientListWindow::Search()
{
    // SelectedListRow is set after LoadList so that it overrides the value EnterRow wrote,
    // including when the list comes back empty.
    ui::guardAction(m_app.ui(), [this] {
        beforeSearch();
        m_app.SelectedHospNum.clear();
        m_app.SelectedIDNum.clear();
        LoadList();
        m_app.SelectedListRow = 1;
    });
}

// What the rows show, made when they are painted or read: the three dates in the client's
// form; a billed patient never counts as cash basis. Rows are white and light-coloured in turn,
// billed patients in blue, cash-basis patients in the window's cash colour.
void PatientListWindow::showLook()
{
    // Only the displayed text changes; storedText keeps the raw values, so billed() and the colour
    // rule see the dates and flags as the list gave them.
    mshflexList->setCellFormat([this](int row, int col, const QString &stored) {
        if (col >= 4 && col <= 6)
            return stored.isEmpty() ? stored : ui::fmt::dateTimeText(stored);
        if (col == 7 && billed(row))
            return QStringLiteral("0");
        return stored;
    });
    // Colours start at column 1, leaving column 0 alone; row 1, the first data row, is white, and
    // even rows take m_look.evenBack.
    mshflexList->setRowColorRule([this](int row) {
        ui::FlexGrid::RowColors c;
        c.fromCol = 1;
        if (billed(row))
            c.fore = ui::vbColor(kBlue);
        else if (mshflexList->storedText(row, 7).trimmed() == QLatin1String("1"))
            c.fore = ui::vbColor(m_look.cashFore);
        else
            c.fore = ui::vbColor(ui::sys::WindowText);
        c.back = ui::vbColor(row % 2 == 1 ? kWhite : m_look.evenBack);
        return c;
    });
}

// A row is billed when its billing-date column, column 6, holds any non-blank stored text.
bool PatientListWindow::billed(int row) const { return !mshflexList->storedText(row, 6).trimmed().isEmpty(); }

void PatientListWindow::LoadList()
{
    // Stops the previous load before the grid is reset, so none of its batches are appended to the
    // new list.
    m_loader->stop();
    m_app.SelectedHospNum.clear();
    m_app.SelectedIDNum.clear();
    lblRecNum->clear();
    mshflexList->setEnabled(true);
    LayoutGrid();
    // Snapshot of the criteria this load used, which the FocusIn handling compares against.
    for (int i = 0; i < 3; ++i)
        m_criterion[size_t(i)] = txtSearch[size_t(i)]->text();

    {
        const QScopedValueRollback busy(m_busy, true);
        mshflexList->setRedraw(false);
        // Redraw stays off while the first screen of rows is added.
        m_loader->start(openList(), 1);
        mshflexList->setRedraw(true);
    }
    // Refits once now, because viewport resizes during the load were ignored while m_busy was set.
    fitLastColumn();

    // Two grid rows with a blank hospital number in row 1 means the search found nothing.
    const bool hasRows = mshflexList->Rows() > 2 || (mshflexList->Rows() == 2 && !mshflexList->TextMatrix(1, 1).trimmed().isEmpty());
    if (hasRows) {
        mshflexList->setEnabled(true);
        // Signals are blocked so setRowCol does not fire enterCell; EnterRow is then called once
        // explicitly.
        mshflexList->blockSignals(true);
        mshflexList->setRowCol(1, 1);
        mshflexList->blockSignals(false);
        if (mshflexList->isVisible())
            mshflexList->setFocus();
        EnterRow();
    } else {
        // Empty result: the grid returns to a single blank row and is disabled.
        mshflexList->setRows(2);
        mshflexList->setEnabled(false);
    }
}

bool PatientListWindow::loading() const { return m_loader->loading(); }

void PatientListWindow::finishLoading() { m_loader->finish(); }

bool PatientListWindow::selectAdmission(const QString &idNum)
{
    // A blank admission number never matches and returns false without reading more batches.
    const QString wanted = idNum.trimmed();
    if (wanted.isEmpty())
        return false;
    // The rows shown first, then the batches still to come, until the admission is found.
    for (int r = 1;; ++r) {
        // Row r may not have arrived yet: batches are read until it exists or the loader has
        // nothing left.
        while (r >= mshflexList->Rows() && m_loader->loading())
            m_loader->readMore();
        if (r >= mshflexList->Rows())
            return false;
        // Column 2 holds the admission number; both sides are compared trimmed.
        if (mshflexList->storedText(r, 2).trimmed() == wanted) {
            mshflexList->setRowCol(r, 1);
            EnterRow();
            return true;
        }
    }
}

QString PatientListWindow::cell(int col) const { return mshflexList->TextMatrix(mshflexList->Row(), col); }

bool PatientListWindow::currentRowBlank() const
{
    // The header row, or a row without a hospital number, counts as blank.
    return mshflexList->Row() < 1 || cell(1).trimmed().isEmpty();
}

void PatientListWindow::EnterRow()
{
    const int row = mshflexList->Row();
    mshflexList->setFocusRect(false);
    m_app.SelectedHospNum = cell(1);
    m_app.SelectedIDNum = cell(2);
    // Both row fields receive the same row number, narrowed to qint16.
    m_app.SelectedListRow2 = m_app.SelectedListRow = qint16(row);
    // The current column is moved to 1 with signals blocked, so the row is not entered a second
    // time.
    if (mshflexList->Col() != 1) {
        mshflexList->blockSignals(true);
        mshflexList->setCol(1);
        mshflexList->blockSignals(false);
    }
    // The selection text takes the row's own column-1 colour, so billed and cash-basis rows keep
    // their colour while selected.
    mshflexList->setForeColorSel(mshflexList->cellForeColor(row, 1));
    if (EnableToolbarPatientButton)
        EnableToolbarPatientButton();
    if (cell(7).trimmed() == QLatin1String("1")) {
        // The legend text's last character is never shown; an empty text shows nothing.
        const QString legend = cell(8).trimmed();
        lblLegend1->setText(legend.left(std::max<qsizetype>(0, legend.size() - 1)));
        lblLegend1->setVisible(true);
    } else {
        lblLegend1->setVisible(false);
        lblLegend1->clear();
    }
    // Rows() counts the header, so row 3 of a 101-row grid reads "3  out of  100".
    lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(row).arg(mshflexList->Rows() - 1));
}

void PatientListWindow::fitLastColumn()
{
    if (mshflexList->Cols() != kColumns)
        return;
    int used = 0;
    // Columns 0 to 5 are summed in twips; column 6 gets the rest of the viewport less 100 twips,
    // and never less than its default width. For example, a 15000-twip viewport with the default
    // widths gives 15000 - 10620 - 100 = 4280.
    for (int c = 0; c <= 5; ++c)
        used += mshflexList->ColWidth(c);
    const int width = ui::toTwips(mshflexList->viewport()->width()) - used - 100;
    mshflexList->setColWidth(6, std::max(width, kWidths[6]));
}

void PatientListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitLastColumn();
}

void PatientListWindow::keyPressEvent(QKeyEvent *event)
{
    // An apostrophe typed anywhere in the window is dropped.
    if (event->text() == QLatin1String("'")) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PatientListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The billing date column fills the grid's width (not while the grid is being reshaped).
    if (watched == mshflexList->viewport()) {
        // The event is still passed on after the refit.
        if (event->type() == QEvent::Resize && !m_busy)
            fitLastColumn();
        return QWidget::eventFilter(watched, event);
    }
    for (int i = 0; i < 3; ++i) {
        if (watched != txtSearch[i])
            continue;
        if (event->type() == QEvent::FocusIn) {
            // One criterion at a time: entering a box empties the other two. The list filtered
            // by an emptied box is read again by what the boxes now say, the focus kept.
            bool filterEmptied = false;
            for (int j = 0; j < 3; ++j)
                if (j != i) {
                    txtSearch[j]->clear();
                    // A reload is needed only when a box emptied here had filtered the last load:
                    // with the list read by last name, entering the hospital number box clears
                    // that name and reloads.
                    filterEmptied = filterEmptied || !m_criterion[size_t(j)].isEmpty();
                }
            if (filterEmptied) {
                Search();
                // LoadList moves focus to the grid when it finds rows, so focus is handed back to
                // the box just entered.
                txtSearch[i]->setFocus();
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter searches even while the Search button is disabled, for example with every box
            // empty.
            if (isEnter(key->key())) {
                Search();
                return true;
            }
            const QString text = key->text();
            if (text == QLatin1String("'"))
                return true;
            // In the last-name box, printable single characters are filtered: digits and periods
            // are dropped, and lowercase letters are inserted as uppercase.
            if (i == LastNameBox && text.size() == 1 && text[0].unicode() >= 0x20) {
                const QChar c = text[0];
                if (c.isDigit() || c == QLatin1Char('.'))
                    return true;
                if (c.isLower()) {
                    txtSearch[LastNameBox]->insert(text.toUpper());
                    return true;
                }
            }
        }
        // Every other event of a search box goes on to the box unchanged.
        return false;
    }
    // Other filtered objects, such as the grid, also drop the apostrophe.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("'"))
        return true;
    return QWidget::eventFilter(watched, event);
}

void PatientListWindow::closeEvent(QCloseEvent *event)
{
    // Any load still appending is stopped, and the main window's patient items are disabled before
    // the close goes ahead.
    m_loader->stop();
    if (SetPatientMenus)
        SetPatientMenus(false);
    QWidget::closeEvent(event);
}

} // namespace registration
