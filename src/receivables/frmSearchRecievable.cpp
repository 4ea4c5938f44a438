/*
 * A patient search dialog. The user picks in- or out-patient, types a last name, hospital number
 * or admission number, and Search hands the criteria to receivables::SearchReceivablePatients,
 * whose rows a GridLoader puts in the list, the first screen at once and the rest later under a
 * progress bar. Rows are coloured by billing and cash-basis state. A double click or Enter on a
 * row goes to PickReceivablePatient, and the dialog is accepted only when the patient is picked.
 * Changing the patient type, a new search and a close all stop any running load first; the list
 * widens to its values and the dialog grows with it within the screen.
 */
#include "receivables/frmSearchRecievable.h"

#include "receivables/ReceivableSearch.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/DialogKeys.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/FlexGrid.h"
#include "ui/GridLoader.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace receivables {

namespace {

using ui::place;
using ui::twips;

// Column headings split by '|'; the first, blank heading is the row-header column, so data columns
// start at 1.
const QString kFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                                       "|<Discharged Date    |<Billing Date       ");
// The seven columns shown and the cash-basis flag after them (not shown).
constexpr int kCols = SearchCashBasis + 1;
// Colours are in the 0xBBGGRR order that ui::vbColor reads, so this value is blue and the next is
// red.
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kRed = 0x0000FF;

// The program's picture, tiled over the dialog; null when it is not installed.
QPixmap backgroundTile()
{
    // The program's folder is tried first, then its media folder; the first file found is used.
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &name : {QStringLiteral("Main Menu1.jpg"), QStringLiteral("media/Main Menu1.jpg")})
        if (QFileInfo::exists(dir.filePath(name)))
            return QPixmap(dir.filePath(name)).scaled(twips(12000), twips(1080), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
    // A null tile makes paintEvent skip the tiling, so the dialog paints as a plain QDialog.
    return QPixmap();
}

// A small square in the colour with the text to its right, raised 60 twips so both line up; the
// text is bold and in the same colour. The label is returned so the caller can name it.
QLabel *legend(const QString &text, quint32 colour, QWidget *parent, int top)
{
    auto *square = new QLabel(parent);
    square->setStyleSheet(QStringLiteral("background-color: %1;").arg(ui::vbColor(colour).name()));
    place(square, 300, top, 135, 135);
    QLabel *label = ui::caption(text, parent, 480, top - 60, 2500, 285);
    label->setFont(ui::arial(9.75, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(colour));
    label->setPalette(p);
    return label;
}

} // namespace

frmSearchRecievable::frmSearchRecievable(shell::AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_tile(backgroundTile())
{
    setObjectName(QStringLiteral("frmSearchRecievable"));
    setWindowTitle(QStringLiteral("Search Patient"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::arial(8.25));
    // Only the design size; it grows below by the options' extra width and later in
    // fitListToColumns.
    setFixedSize(twips(10680), twips(6390));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 60, 60, 3255, 375);
    QLabel *heading = ui::caption(QStringLiteral("Patient Searching"), Frame1, 120, 60, 3000);
    heading->setObjectName(QStringLiteral("Label1(0)"));
    ui::setBold(heading);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 60, 420, 3255, 495);
    QLabel *typeLabel = ui::caption(QStringLiteral("Patient Type"), Frame2, 60, 150, 1020);
    typeLabel->setObjectName(QStringLiteral("Label2"));
    // The label and the two options side by side, each as wide as its text.
    typeLabel->resize(typeLabel->sizeHint().width(), typeLabel->height());
    // Pixel positions: geometry().right() is the last pixel inside, so the +6 and +4 leave small
    // gaps between label and options.
    int left = typeLabel->geometry().right() + 6;
    const char *types[] = {"In Patient", "Out Patient"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = new QRadioButton(QString::fromLatin1(types[i]), Frame2);
        option->setObjectName(QStringLiteral("optPatientType(%1)").arg(i));
        option->setGeometry(left, twips(120), option->sizeHint().width(), twips(285));
        left = option->geometry().right() + 4;
        // A new patient type stops any load and empties the list, so a row of the other type can't
        // be picked.
        connect(option, &QRadioButton::clicked, this, [this] { ClearPatientList(); });
        optPatientType[size_t(i)] = option;
    }
    // In Patient by default; the search and the pick read only option 0, so unchecked means
    // out-patient.
    optPatientType[0]->setChecked(true);
    // Where the options need more room than the design's width, the left frames and the dialog
    // grow by what is missing and the list moves right.
    const int extra = std::max(0, ui::toTwips(left + 4 - Frame2->width()));

    // The extra width is in twips: options running 20 pixels past Frame2 give, at 15 twips a
    // pixel, 300 twips more for the frames, the panel and the dialog.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    place(Picture1, 60, 900, 3255 + extra, 5115);
    // Frame1 and Frame2 are placed again now that the extra width is known.
    place(Frame1, 60, 60, 3255 + extra, 375);
    place(Frame2, 60, 420, 3255 + extra, 495);
    setFixedSize(twips(10680 + extra), twips(6390));
    QLabel *category = ui::caption(QStringLiteral("Search Category"), Picture1, 300, 180, 2500);
    category->setObjectName(QStringLiteral("Label6(0)"));
    ui::setBold(category);
    struct Box {
        const char *label, *labelName;
        int top;
    };
    const Box boxes[] = {{"Enter Lastname :", "Label3", 600},
                         {"Enter Hospital Number :", "Label4", 1320},
                         {"Enter Admission Number :", "Label5", 1980}};
    for (int i = 0; i < 3; ++i) {
        ui::caption(QString::fromLatin1(boxes[i].label), Picture1, 300, boxes[i].top, 2655)
            ->setObjectName(QString::fromLatin1(boxes[i].labelName));
        QLineEdit *box = new QLineEdit(Picture1);
        box->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        // The third box sits 300 twips under its label, the others 240.
        place(box, 300, boxes[i].top + (i == 2 ? 300 : 240), 2655, 315);
        box->installEventFilter(this);
        // The last box to change decides: emptying the other boxes on focus disables Search until
        // text is typed in the focused one.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { Command1->setEnabled(!text.isEmpty()); });
        txtSearch[size_t(i)] = box;
    }
    // Names are typed in capitals and hold no digits.
    ui::KeyRules::noDigits(txtSearch[LastNameBox]);
    ui::KeyRules::upperCase(txtSearch[LastNameBox]);
    Command1 = ui::button(QStringLiteral("Command1"), QStringLiteral("&Search"), Picture1, 300, 2760, 1155, 375);
    Command1->setEnabled(false);
    Command2 = ui::button(QStringLiteral("Command2"), QStringLiteral("&Close"), Picture1, 1500, 2760, 1155, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { SearchReceivablePatients(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    legend(QStringLiteral("Billed Patient"), kBlue, Picture1, 3600)->setObjectName(QStringLiteral("Label1(2)"));
    legend(QStringLiteral("Cash Basis Patient"), kRed, Picture1, 3960)->setObjectName(QStringLiteral("Label1(1)"));

    MSHFlexList = new ui::FlexGrid(this);
    MSHFlexList->setObjectName(QStringLiteral("MSHFlexList"));
    MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list starts right of the left panel, pushed right by the same extra width.
    place(MSHFlexList, 3420 + extra, 120, 7215, 5895);
    connect(MSHFlexList, &ui::FlexGrid::dblClick, this, [this] { Pick(); });
    connect(MSHFlexList, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *key) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            Pick();
    });
    // The colour and date rules are set before any row arrives, so loaded rows show with them.
    ColorPatientRows();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    place(ProgressBar1, 1140, 6060, 3435, 315);
    lblMessage = ui::caption(QStringLiteral("Loading..."), this, 60, 6060, 1000);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFont(ui::arial(9.75, true));
    showLoading(false);

    // Each batch of rows widens the columns, refits the dialog and sets the bar to the data rows
    // (Rows() less the heading row); the indicator goes once the loader is done.
    m_loader = new ui::GridLoader(MSHFlexList, this);
    connect(m_loader, &ui::GridLoader::rowsAdded, this, [this] {
        ui::widenColumnsToValues(MSHFlexList);
        fitListToColumns();
        ProgressBar1->setValue(MSHFlexList->Rows() - 1);
        if (!m_loader->loading())
            showLoading(false);
    });
    // A failed load hides the indicator and reports the loader's text; rows already added stay.
    connect(m_loader, &ui::GridLoader::failed, this, [this](const QString &text) {
        showLoading(false);
        m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    });

    // The apostrophe is never typed into the dialog.
    ui::KeyRules::discardApostrophe(this);
    // The headings over the program's picture stand on the frames' own plain ground.
    for (QGroupBox *frame : {Frame1, Frame2})
        frame->setAutoFillBackground(true);
    // The user starts typing a last name; Enter in a box searches.
    ui::setDialogKeys(this, nullptr, txtSearch[LastNameBox]);
    // The list starts as heading plus one blank row and disabled, so Pick ignores it until a
    // search finds rows.
    LayOutList();
    fitListToColumns();
    MSHFlexList->setEnabled(false);
}

// Grows the list and dialog to show every column, capped by the screen; it never shrinks them.
void frmSearchRecievable::fitListToColumns()
{
    int columns = 0;
    for (int c = 0; c < MSHFlexList->Cols(); ++c)
        columns += MSHFlexList->columnWidth(c);
    // Columns plus the vertical scroll bar plus the frame on both sides.
    const int need = columns + MSHFlexList->verticalScrollBar()->sizeHint().width() + 2 * MSHFlexList->frameWidth();
    const int room = screen() ? screen()->availableGeometry().width() - 40 - (width() - MSHFlexList->width())
                              : MSHFlexList->width();
    // Example: list 480 px, need 700, room 600 gives 600, so both list and dialog grow by 120.
    const int listWidth = std::min(need, std::max(room, MSHFlexList->width()));
    if (listWidth <= MSHFlexList->width())
        return;
    const int grow = listWidth - MSHFlexList->width();
    MSHFlexList->resize(listWidth, MSHFlexList->height());
    setFixedSize(width() + grow, height());
    // Shown already: it grows to both sides, and stays on the screen.
    if (isVisible() && screen()) {
        const QRect area = screen()->availableGeometry();
        // Moving left by half the growth keeps it centred; the std::max keeps the upper bound at
        // or above the screen's left when the dialog is wider than the screen.
        move(std::clamp(x() - grow / 2, area.left(), std::max(area.left(), area.right() - frameGeometry().width())), y());
    }
}

frmSearchRecievable::~frmSearchRecievable() = default;

void frmSearchRecievable::guarded(const std::function<void()> &action)
{
    // Any failure shows an information message titled Notification and hides the loading
    // indicator.
    ui::guardAction(m_app.ui(), {ui::Icon::Information, QStringLiteral("Notification"), false,
                                 [this] { showLoading(false); }},
                    action);
}

void frmSearchRecievable::LayOutList()
{
    MSHFlexList->Clear();
    MSHFlexList->setRows(2);
    MSHFlexList->setFormatString(kFormat);
    MSHFlexList->setCols(kCols);
    // 7215 / 13 is 555, so w is 905 and the widths are 300, 905, 905, 3620, 1955, 1955, 1955 and
    // 0, the last hiding the cash-basis flag.
    const int w = int(std::lround(7215.0 / 13 + 350));
    const int widths[kCols] = {300, w, w, 4 * w, w + 1050, w + 1050, w + 1050, 0};
    for (int c = 0; c < kCols; ++c)
        MSHFlexList->setColWidth(c, widths[c]);
}

void frmSearchRecievable::ClearPatientList()
{
    m_loader->stop();
    showLoading(false);
    LayOutList();
    MSHFlexList->setEnabled(false);
}

// Billed rows in blue; of the others, cash-basis rows in red; the rest in the window's text
// colour. The dates show in the client's form.
void frmSearchRecievable::ColorPatientRows()
{
    // Only non-empty cells of the date columns, admission through billing, are reformatted; others
    // show as stored.
    MSHFlexList->setCellFormat([](int, int col, const QString &stored) {
        if (col >= SearchAdmissionDate && col <= SearchBillingDate && !stored.isEmpty())
            return ui::fmt::dateTimeText(stored);
        return stored;
    });
    MSHFlexList->setRowColorRule([this](int row) {
        ui::FlexGrid::RowColors c;
        c.fromCol = SearchHospNum;
        // A billing date wins: a billed cash-basis row is blue, not red. Colour applies from the
        // hospital-number column on.
        if (!MSHFlexList->storedText(row, SearchBillingDate).trimmed().isEmpty())
            c.fore = ui::vbColor(kBlue);
        else if (MSHFlexList->storedText(row, SearchCashBasis).trimmed() == QLatin1String("1"))
            c.fore = ui::vbColor(kRed);
        else
            c.fore = ui::vbColor(ui::sys::WindowText);
        return c;
    });
}

void frmSearchRecievable::showLoading(bool on)
{
    ProgressBar1->setVisible(on);
    lblMessage->setVisible(on);
}

void frmSearchRecievable::SearchReceivablePatients()
{
    guarded([this] {
        m_loader->stop();
        MSHFlexList->setEnabled(true);
        LayOutList();
        // Redraw is off while rows go in; the Redraw guard turns it back on however the lambda
        // ends, a throw included.
        MSHFlexList->setRedraw(false);
        struct Redraw {
            ui::FlexGrid *list;
            ~Redraw() { list->setRedraw(true); }
        } redraw{MSHFlexList};
        // The first screen at once; the progress bar follows the rows still to come.
        m_loader->start(receivables::SearchReceivablePatients(
                            m_app, optPatientType[0]->isChecked(), txtSearch[LastNameBox]->text(),
                            txtSearch[HospitalNumberBox]->text(), txtSearch[AdmissionNumberBox]->text()),
                        SearchHospNum);
        // LayOutList leaves one blank row, so two rows with no hospital or admission number means
        // nothing was found.
        const bool found = MSHFlexList->Rows() > 2 ||
                           (MSHFlexList->Rows() == 2 && (!MSHFlexList->TextMatrix(1, SearchHospNum).isEmpty() ||
                                                         !MSHFlexList->TextMatrix(1, SearchIDNum).isEmpty()));
        if (!found) {
            // The blank row stays and the list is disabled, so Pick does nothing.
            MSHFlexList->setRows(2);
            MSHFlexList->setEnabled(false);
            return;
        }
        ui::widenColumnsToValues(MSHFlexList); // no number or date is cut
        fitListToColumns();
        // A range of 0 to 0 puts QProgressBar in its busy mode, since the total number of rows is
        // not known.
        ProgressBar1->setRange(0, 0);
        ProgressBar1->setValue(MSHFlexList->Rows() - 1);
        // The indicator shows only while the loader still has rows to come.
        showLoading(m_loader->loading());
        MSHFlexList->setRowCol(1, 1);
        MSHFlexList->setFocus();
    });
}

bool frmSearchRecievable::loading() const { return m_loader->loading(); }

void frmSearchRecievable::finishLoading()
{
    guarded([this] { m_loader->finish(); });
    // Hidden even when finishing the load fails inside the guard.
    showLoading(false);
}

void frmSearchRecievable::Pick()
{
    // A disabled list means no search result, so there is nothing to pick.
    if (!MSHFlexList->isEnabled())
        return;
    guarded([this] {
        const int row = MSHFlexList->Row();
        // Row 0 is the heading row.
        if (row < 1)
            return;
        const PickResult result = PickReceivablePatient(m_app, MSHFlexList->TextMatrix(row, SearchHospNum),
                                                        MSHFlexList->TextMatrix(row, SearchIDNum),
                                                        optPatientType[0]->isChecked(), row);
        // Invoiced and NotFound show their message and leave the dialog open for another pick.
        switch (result) {
        case PickResult::Invoiced:
            m_app.ui().message(QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! "
                                              "\r\n Please contact Accounts Receivable Section......"),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            return;
        case PickResult::NotFound:
            m_app.ui().message(QStringLiteral("No Records Found!"));
            return;
        case PickResult::Picked:
            break;
        }
        // The menu callback is optional and runs only for a picked patient, before the dialog
        // closes.
        if (SetPatientMenus)
            SetPatientMenus(false, true);
        accept();
    });
}

bool frmSearchRecievable::eventFilter(QObject *watched, QEvent *event)
{
    // Only the three search boxes are filtered here.
    for (int i = 0; i < 3; ++i) {
        if (watched != txtSearch[size_t(i)])
            continue;
        // Focusing a box empties the other two, so one criterion is normally filled.
        if (event->type() == QEvent::FocusIn) {
            // One criterion at a time: the other two boxes are emptied.
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    txtSearch[size_t(j)]->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter searches, also with the Search button disabled.
                SearchReceivablePatients();
                // Consumed so the key is not handled again by the box or the dialog.
                return true;
            }
        }
    }
    // Events of other watched objects and other events go on to QDialog.
    return QDialog::eventFilter(watched, event);
}

void frmSearchRecievable::paintEvent(QPaintEvent *event)
{
    if (!m_tile.isNull()) {
        // The tile is drawn first so QDialog's own painting and the children sit over it.
        QPainter painter(this);
        painter.drawTiledPixmap(rect(), m_tile);
    }
    QDialog::paintEvent(event);
}

} // namespace receivables
