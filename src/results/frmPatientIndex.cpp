/*
 * Builds the admission search window and runs its searches. A coloured side panel holds three
 * search boxes, four date options with a picker, and two framed labels that act as the SEARCH and
 * CLOSE buttons; the grid on the right takes the results. cmdSearch_Click turns the checked option
 * and the picker date into date text and resets the grid. Only in mode "RESULT" does it hand
 * ResultListPages to the grid loader. The event filter drives the label buttons' press, release
 * and hover look, the panel's hover reset, and Enter or typing in the search boxes. A double click
 * on a row opens frmResultInquiry modally with that row's cells.
 */
#include "results/frmPatientIndex.h"

#include "results/ResultEntry.h"
#include "results/ResultHeader.h"
#include "results/frmResultInquiry.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/GridLoader.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

namespace results {

namespace {

using ui::place;

// Both shapes rest on kShapeColour; the shape under the pointer takes kHoverColour until the
// pointer moves onto the bare panel.
constexpr quint32 kShapeColour = 0x00BC7200, kHoverColour = 0x00FF0000;
// The heading layout used when nothing is listed: an unnamed first column and four named ones,
// matching the five widths set in resetGrid.
const QString kEmptyLayout =
    QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     ");

// A boxed frame of one fixed size on the side panel; its colours are set later by fillShapes.
QFrame *shape(const QString &name, QWidget *parent, int left, int top)
{
    auto *s = new QFrame(parent);
    s->setObjectName(name);
    s->setFrameShape(QFrame::Box);
    s->setAutoFillBackground(true);
    place(s, left, top, 1695, 435);
    s->setMouseTracking(true);
    return s;
}

// The label takes its frame's whole rect at creation and fills no background, so the frame's
// colour shows through it; the dialog's event filter makes it behave as a button.
QLabel *commandLabel(const QString &name, const QString &text, QFrame *under)
{
    auto *l = new QLabel(text, under);
    l->setObjectName(name);
    l->setFont(ui::font(QStringLiteral("Verdana"), 9.75, true));
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    l->setMouseTracking(true);
    l->setGeometry(under->rect());
    return l;
}

} // namespace

frmPatientIndex::frmPatientIndex(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmPatientIndex"));
    setWindowTitle(QStringLiteral("Result Inquiry"));
    setFixedSize(ui::twips(11800), ui::twips(7200));

    // Moves over the panel's bare area reach eventFilter and put both shapes back to the resting
    // colour.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, ui::vbColor(0x00804000));
    Picture1->setPalette(panel);
    Picture1->setMouseTracking(true);
    place(Picture1, 0, 0, 2200, 7200);
    Shape6 = shape(QStringLiteral("Shape6"), Picture1, 250, 4800);
    Shape4 = shape(QStringLiteral("Shape4"), Picture1, 250, 5400);
    cmdSearch = commandLabel(QStringLiteral("cmdSearch"), QStringLiteral("SEARCH"), Shape6);
    cmdClose = commandLabel(QStringLiteral("cmdClose"), QStringLiteral("CLOSE"), Shape4);
    for (QLabel *l : {cmdSearch, cmdClose})
        l->installEventFilter(this);
    // Both shapes start in the resting colour.
    fillShapes(kShapeColour, kShapeColour);

    const char *captions[] = {"Enter Last Name :", "Enter Hospital No. :", "Enter Admission No. :"};
    const char *names[] = {"txtSearch0", "txtSearch1", "txtSearch2"};
    // Each caption and box pair sits 720 below the last one: for i = 2 the caption is at 1680 and
    // the box at 1950. Each box's key presses go to eventFilter.
    for (int i = 0; i < 3; ++i) {
        ui::caption(QString::fromLatin1(captions[i]), Picture1, 120, 240 + i * 720, 2000)->setStyleSheet(
            QStringLiteral("color: white"));
        txtSearch[i] = new QLineEdit(Picture1);
        txtSearch[i]->setObjectName(QString::fromLatin1(names[i]));
        txtSearch[i]->setProperty("index", i);
        place(txtSearch[i], 120, 510 + i * 720, 1960, 315);
        txtSearch[i]->installEventFilter(this);
    }

    auto *dates = new QGroupBox(Picture1);
    dates->setObjectName(QStringLiteral("fraDates"));
    place(dates, 120, 2400, 1960, 2250);
    optToday = new QRadioButton(QStringLiteral("Today"), dates);
    optYesterday = new QRadioButton(QStringLiteral("Yesterday"), dates);
    optAllDates = new QRadioButton(QStringLiteral("All Dates"), dates);
    optByDate = new QRadioButton(QStringLiteral("By Date"), dates);
    // The four options are stacked 400 apart from 150, so By Date sits at 1350 and the picker
    // below it at 1800.
    int top = 150;
    for (QRadioButton *o : {optToday, optYesterday, optAllDates, optByDate}) {
        o->setStyleSheet(QStringLiteral("color: white"));
        place(o, 120, top, 1500, 315);
        top += 400;
    }
    optToday->setObjectName(QStringLiteral("optToday"));
    optYesterday->setObjectName(QStringLiteral("optYesterday"));
    optAllDates->setObjectName(QStringLiteral("optAllDates"));
    optByDate->setObjectName(QStringLiteral("optByDate"));
    dtpPicker = new QDateEdit(dates);
    dtpPicker->setObjectName(QStringLiteral("dtpPicker"));
    dtpPicker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPicker->setCalendarPopup(true);
    place(dtpPicker, 120, 1800, 1520, 330);
    // The picker starts on the server date last read (no read of its own).
    dtpPicker->setDate(m_app.ServerDate.isValid() ? m_app.ServerDate.date() : QDate::currentDate());
    // All Dates is the starting option, so the picker starts disabled; the connection enables it
    // only while By Date is checked.
    optAllDates->setChecked(true);
    dtpPicker->setEnabled(false);
    connect(optByDate, &QRadioButton::toggled, dtpPicker, &QWidget::setEnabled);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    place(mshflexList, 2300, 120, 9380, 6960);
    // Errors the loader reports are shown as a notification instead of ending the search.
    m_loader = new ui::GridLoader(mshflexList, this);
    connect(m_loader, &ui::GridLoader::failed, this, [this](const QString &text) {
        m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    });
    // The window opens on the empty heading layout.
    resetGrid();

    connect(mshflexList, &ui::FlexGrid::dblClick, this, &frmPatientIndex::mshflexList_DblClick);
    Picture1->installEventFilter(this);
}

// The mode is trimmed and upper-cased before the comparison, so " result " counts too; a mode
// never set is not result mode.
bool frmPatientIndex::resultMode() const { return m_mode.trimmed().toUpper() == QLatin1String("RESULT"); }

// Sets each shape's Window colour from its own argument and its text to white; it is called with
// kShapeColour twice for the resting look, or with kHoverColour for the shape under the pointer.
void frmPatientIndex::fillShapes(quint32 search, quint32 close)
{
    for (auto [s, colour] : {std::pair{Shape6, search}, std::pair{Shape4, close}}) {
        QPalette p = s->palette();
        p.setColor(QPalette::Window, ui::vbColor(colour));
        p.setColor(QPalette::WindowText, Qt::white);
        s->setPalette(p);
    }
}

// Returns the grid to one heading row and one blank data row, and stops the loader. Each new
// search and each empty result come back through here. The first column is 1 wide.
void frmPatientIndex::resetGrid()
{
    mshflexList->Clear();
    mshflexList->setRows(2);
    mshflexList->setFixedRows(1);
    mshflexList->setFormatString(kEmptyLayout);
    mshflexList->setCols(5);
    m_loader->stop();
    const int widths[] = {1, 960, 960, 3840, 2100};
    for (int c = 0; c < 5; ++c)
        mshflexList->setColWidth(c, widths[c]);
    ui::widenColumnsToValues(mshflexList); // every heading whole
}

void frmPatientIndex::cmdSearch_Click()
{
    ui::guardAction(m_app.ui(), [this] {
        // A date typed that the picker cannot take is refused by name before anything is listed.
        if (optByDate->isChecked() &&
            ui::refuseTypedDate(m_app.ui(), {{dtpPicker, optByDate->text()}}, QStringLiteral("Notification")))
            return;
        // When no other option is checked, the search uses All Dates.
        SearchDate option = SearchDate::AllDates;
        if (optToday->isChecked())
            option = SearchDate::Today;
        else if (optYesterday->isChecked())
            option = SearchDate::Yesterday;
        else if (optByDate->isChecked())
            option = SearchDate::ByDate;
        // The date text is worked out before the grid is reset, even outside result mode.
        const QString dateText = SearchDateText(m_app, option, dtpPicker->date());
        resetGrid();
        // Outside result mode the search stops at the empty layout.
        if (!resultMode())
            return;
        // The first screen at once, the rest appended in batches.
        mshflexList->setRedraw(false);
        // The three boxes go in as typed, with m_status as set by the caller; typing in one box
        // empties the other two.
        m_loader->start(ResultListPages(m_app.db(), txtSearch[0]->text(), txtSearch[1]->text(),
                                        txtSearch[2]->text(), dateText, m_status),
                        1);
        mshflexList->setRedraw(true);
        // Only the heading row left means nothing matched, so the empty layout comes back.
        if (mshflexList->Rows() <= mshflexList->FixedRows()) {
            resetGrid();
            return;
        }
        // Column 0 stays unnamed and the list's names fill columns 1 onward. With 9 names, Cols
        // becomes 10 and columns 5 to 9 start 1200 wide before being widened to their values.
        const QStringList columns = ResultListColumns();
        mshflexList->setCols(int(columns.size()) + 1);
        for (int c = 0; c < columns.size(); ++c)
            mshflexList->setTextMatrix(0, c + 1, columns[c]);
        for (int c = 5; c < mshflexList->Cols(); ++c)
            mshflexList->setColWidth(c, 1200);
        ui::widenColumnsToValues(mshflexList);
    });
}

void frmPatientIndex::mshflexList_DblClick()
{
    // Row 0 is the heading, so only a data row can open anything.
    const int row = mshflexList->Row();
    if (row < 1)
        return;
    auto cell = [&](int col) { return mshflexList->TextMatrix(row, col); };
    // Cells 2 and 1 become the inquiry's admission and hospital numbers. A row missing either one,
    // such as the blank row of the empty layout, opens nothing.
    if (cell(2).isEmpty() || cell(1).isEmpty() || !resultMode())
        return;
    ui::guardAction(m_app.ui(), [&] {
        // Cells 5 to 9 fill the header boxes, and cell 4 is the admission date. The birth date
        // goes through shownDate only when present.
        frmResultInquiry exams(m_app, cell(2), cell(1), cell(3), this);
        exams.txtSex->setText(cell(5));
        exams.txtCivilStatus->setText(cell(6));
        exams.txtBdate->setText(cell(7).isEmpty() ? QString() : shownDate(cell(7)));
        exams.txtAge->setText(cell(8));
        exams.txtAdmDate->setText(shownDate(cell(4)));
        exams.txtRoom->setText(cell(9));
        m_app.ui().exec(exams);
    });
}

bool frmPatientIndex::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two command labels get button handling here.
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (label == cmdSearch || label == cmdClose)) {
        QFont f = label->font();
        switch (event->type()) {
        // A press enlarges the text by one point and underlines it, and the release undoes both;
        // 9.75 becomes 10.75, then 9.75 again.
        case QEvent::MouseButtonPress:
            f.setPointSizeF(f.pointSizeF() + 1);
            f.setUnderline(true);
            label->setFont(f);
            return true;
        case QEvent::MouseButtonRelease: {
            f.setPointSizeF(f.pointSizeF() - 1);
            f.setUnderline(false);
            label->setFont(f);
            // The action runs only when the button is released over the label, so dragging off it
            // cancels the click; CLOSE rejects the dialog.
            if (label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                if (label == cmdSearch)
                    cmdSearch_Click();
                else
                    reject();
            }
            return true;
        }
        // Moving over one label lights its shape and puts the other shape back.
        case QEvent::MouseMove:
            if (label == cmdSearch)
                fillShapes(kHoverColour, kShapeColour);
            else
                fillShapes(kShapeColour, kHoverColour);
            return true; // not passed on to the panel under it
        default:
            return false;
        }
    }
    // Moving over the bare panel resets both shapes, and the event still reaches the panel.
    if (watched == Picture1 && event->type() == QEvent::MouseMove) {
        fillShapes(kShapeColour, kShapeColour);
        return false;
    }
    // In a search box, Enter or Return runs the search and is consumed.
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 3; ++i) {
            if (watched != txtSearch[i])
                continue;
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                cmdSearch_Click();
                return true;
            }
            // A typed character empties the other two boxes first.
            if (!key->text().isEmpty())
                for (int j = 0; j < 3; ++j)
                    if (j != i)
                        txtSearch[j]->clear();
            // Other keys still reach the box as usual.
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
