/*
 * Builds and runs the modal PSI READING dialog, then prices the grid row from what it left. The
 * dialog works on the caller's grid row through m_grid and m_row. It hands the consumed quantity
 * back through AppState::PSIConsumedQuantity, not through a return value. Control moves by Enter:
 * the tank box looks the tank up and unlocks the reading boxes, and each reading box is checked
 * before focus moves on. Save checks both readings again before writing the row, and
 * PriceByReading then bills the result and may drop the reading.
 */
#include "assessments/PsiReadingDialog.h"

#include "assessments/PsiReading.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/PictureButtons.h"
#include "ui/PictureDialog.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace assessments {

namespace {

using ui::place;
using ui::twips;

constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kBlue = 0x00C00000;

// A right-aligned bold caption in the given colour, placed at left 120, 30 below `top`, 1440 wide.
QLabel *fieldCaption(const QString &text, quint32 colour, QWidget *parent, int top)
{
    QLabel *label = ui::caption(text, parent, 120, top + 30, 1440);
    label->setFont(ui::arial(9.75, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(colour));
    label->setPalette(p);
    return label;
}

QLabel *borderedLabel(const QString &name, QWidget *parent, int left, int top, int width)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    place(label, left, top, width, 330);
    return label;
}

// Every box made here, the tank box included, takes at most kReadingLength characters.
QLineEdit *readingBox(const QString &name, QWidget *parent, int top)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(kReadingLength);
    place(box, 1680, top, 1500, 330);
    return box;
}

} // namespace

// A dialog with a title bar but no close or system buttons, a fixed size and a white background;
// mouse tracking lets mouseMoveEvent clear the button highlight as the pointer moves.
frmPSIReading::frmPSIReading(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmPSIReading"));
    setWindowTitle(QStringLiteral("PSI READING"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::arial(9.75));
    setFixedSize(twips(5820), twips(3465));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMouseTracking(true);

    // The banner supplies the picture, the heading and the top-right icon; imgLegend is that icon,
    // which closes the dialog without writing.
    const ui::PictureBanner banner = ui::pictureBanner(
        this, 5820, QStringLiteral("lblPSI"), QStringLiteral("PSI READING"), ui::arial(12, true), kRed, 3000, 5400);
    Image1 = banner.image;
    lblPSI = banner.heading;
    imgLegend = banner.exit;

    fieldCaption(QStringLiteral("Code"), kBlue, this, 600);
    lblCode = borderedLabel(QStringLiteral("lblCode"), this, 1680, 600, 1500);
    fieldCaption(QStringLiteral("Description"), kBlue, this, 990);
    lblDescription = borderedLabel(QStringLiteral("lblDescription"), this, 1680, 990, 3960);
    fieldCaption(QStringLiteral("Tank #"), kRed, this, 1380);
    txtTank = readingBox(QStringLiteral("txtTank"), this, 1380);
    fieldCaption(QStringLiteral("Initial Reading"), kRed, this, 1770);
    txtInitialReading = readingBox(QStringLiteral("txtInitialReading"), this, 1770);
    fieldCaption(QStringLiteral("Last Reading"), kRed, this, 2160);
    txtLastReading = readingBox(QStringLiteral("txtLastReading"), this, 2160);
    fieldCaption(QStringLiteral("Qty. Consumed"), kRed, this, 2550);
    lblConsumed = borderedLabel(QStringLiteral("lblConsumed"), this, 1680, 2550, 1500);
    lblConsumed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTabOrder(txtTank, txtInitialReading);
    setTabOrder(txtInitialReading, txtLastReading);
    for (QLineEdit *box : {txtTank, txtInitialReading, txtLastReading})
        box->installEventFilter(this);

    // Fills imgOption and lblExit; index 1 acts as Save and index 0 as Exit (see lblExit_Click).
    ui::exitSaveButtons(this, ui::arial(9.75, true), 4500, 3300, 2970, imgOption, lblExit);

    // The apostrophe never reaches a box.
    ui::KeyRules::discardApostrophe(this);
    ui::dropControlCharacters(this);
}

frmPSIReading::~frmPSIReading() = default;

// Form_Load runs on each show the program asks for, not on spontaneous ones from the window
// system, so the fields reset every time the dialog is opened.
void frmPSIReading::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Load();
}

// Both reading boxes start read-only, so a reading can only be typed after Enter in the tank box
// has looked the tank up.
void frmPSIReading::Form_Load()
{
    lblCode->setText(QLatin1Char(' ') + m_code);
    lblDescription->setText(QLatin1Char(' ') + m_description);
    lblConsumed->clear();
    for (QLineEdit *box : {txtInitialReading, txtLastReading}) {
        box->clear();
        box->setReadOnly(true);
        box->setEnabled(true);
    }
    txtTank->clear();
    txtTank->setReadOnly(false);
    highlightOption(-1);
    txtTank->setFocus();
}

void frmPSIReading::LookUpTank()
{
    ui::guardAction(m_app.ui(), {ui::Icon::Critical, QStringLiteral("Message")}, [this] {
        const TankStart start = assessments::LookUpTank(m_app.db(), m_code, txtTank->text());
        if (start.continued) {
            // This use starts where the tank's previous one ended.
            txtInitialReading->setText(start.initialReading);
            txtInitialReading->setReadOnly(true);
            txtInitialReading->setEnabled(false);
            // The tank box takes the tank number as recorded in place of what was typed.
            txtTank->setText(start.tankNum);
            txtLastReading->setReadOnly(false);
            txtLastReading->setEnabled(true);
            txtLastReading->setFocus();
            return;
        }
        // For a fresh tank, both readings become typeable and the initial reading gets focus.
        for (QLineEdit *box : {txtInitialReading, txtLastReading}) {
            box->setEnabled(true);
            box->setReadOnly(false);
        }
        txtInitialReading->setFocus();
    });
}

void frmPSIReading::refuse(const QString &text, QLineEdit *box)
{
    m_app.ui().critical(text, QStringLiteral("Message"));
    // The refused reading is selected whole: the reading typed next replaces it.
    box->selectAll();
    box->setFocus();
}

// The check also reads the last box, so an initial reading edited below an already-typed last
// reading is refused.
bool frmPSIReading::InitialReadingEnter()
{
    const QString message = CheckInitialReading(txtInitialReading->text(), txtLastReading->text());
    if (message.isEmpty()) {
        ui::KeyRules::focusNext(txtInitialReading);
        return true;
    }
    refuse(message, txtInitialReading);
    return false;
}

// On success, the consumed label shows initial minus last before focus moves on; for example, 500
// and 420 show 80.
bool frmPSIReading::LastReadingEnter()
{
    const LastReadingCheck check = CheckLastReading(txtInitialReading->text(), txtLastReading->text());
    if (check.message.isEmpty()) {
        lblConsumed->setText(ui::fmt::plain(check.consumed));
        ui::KeyRules::focusNext(txtLastReading);
        return true;
    }
    refuse(check.message, txtLastReading);
    return false;
}

void frmPSIReading::writeCell(int col, const QString &text)
{
    // Writes only while a grid is set, the row lies among the non-fixed rows and the column
    // exists. Once Save, Exit or the icon has cleared m_grid, any further write is ignored.
    if (m_grid && m_row >= m_grid->FixedRows() && m_row < m_grid->Rows() && col < m_grid->Cols())
        m_grid->setTextMatrix(m_row, col, text);
}

void frmPSIReading::Save()
{
    // Both checks are repeated because Save can be clicked without Enter in either box; the
    // initial check comes first, so its message wins.
    const QString initialMessage = CheckInitialReading(txtInitialReading->text(), txtLastReading->text());
    if (!initialMessage.isEmpty()) {
        refuse(initialMessage, txtInitialReading);
        return;
    }
    const LastReadingCheck check = CheckLastReading(txtInitialReading->text(), txtLastReading->text());
    if (!check.message.isEmpty()) {
        refuse(check.message, txtLastReading);
        return;
    }
    lblConsumed->setText(ui::fmt::plain(check.consumed));
    // Columns 12, 13 and 14 receive the initial reading, the last reading and the tank number, as
    // typed.
    writeCell(12, txtInitialReading->text());
    writeCell(13, txtLastReading->text());
    writeCell(14, txtTank->text());
    // The label's consumed value, rounded half to even, is what PriceByReading reads after the
    // dialog closes.
    m_app.PSIConsumedQuantity = WholeQuantity(lblConsumed->text().trimmed());
    // m_grid is cleared before closing, so no later call can write to the caller's grid.
    m_grid = nullptr;
    accept();
}

void frmPSIReading::ExitReading()
{
    // Column 11 "0" marks the row as no reading row, and quantity 0 makes PriceByReading price it
    // without a reading.
    writeCell(11, QStringLiteral("0"));
    for (int c = 12; c <= 14; ++c)
        writeCell(c, QString());
    m_app.PSIConsumedQuantity = 0;
    m_grid = nullptr;
    reject();
}

void frmPSIReading::lblExit_Click(int index)
{
    if (index == 1)
        Save();
    else
        ExitReading();
}

void frmPSIReading::imgLegend_Click()
{
    // Leaves columns 11 to 14 and PSIConsumedQuantity as PriceByReading set them before the dialog
    // opened: flag "1", readings empty, quantity 0.
    m_grid = nullptr;
    reject();
}

void frmPSIReading::highlightOption(int index)
{
    ui::highlightPictureButton(imgOption, index);
}

void frmPSIReading::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the dialog itself, off the buttons, clears the highlight.
    highlightOption(-1);
    QDialog::mouseMoveEvent(event);
}

bool frmPSIReading::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events on the picture buttons are handled first; returning false still lets them reach
    // their widgets.
    if (ui::pictureButtonMouse(
            watched, event, imgOption, lblExit, imgLegend, [this](int index) { lblExit_Click(index); },
            [this] { imgLegend_Click(); }))
        return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Only key presses in the three boxes are examined further.
    if (!box || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Returning true consumes Enter in every box, so neither the box nor the dialog handles it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (box == txtTank)
            LookUpTank();
        else if (box == txtInitialReading)
            InitialReadingEnter();
        else
            LastReadingEnter();
        return true;
    }
    // Only the point, the slash and the digits (and the control keys) are typed.
    const QString text = key->text();
    // Printable single characters outside '.' to '9' are swallowed; that range is '.', '/' and the
    // digits. Control keys and longer texts pass on.
    if (text.size() == 1 && text.at(0).isPrint() && !(text.at(0) >= QLatin1Char('.') && text.at(0) <= QLatin1Char('9')))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool PriceByReading(shell::AppState &app, ui::FlexGrid &grid, int row, QWidget *parent, ReadingPrice rule)
{
    const auto dropReading = [&grid, row](const QString &flag) {
        grid.setTextMatrix(row, 11, flag);
        for (int c = 12; c <= 14; ++c)
            grid.setTextMatrix(row, c, QString());
    };
    app.PSIConsumedQuantity = 0;
    // The row is set up as a reading row before the dialog opens, so leaving through the top-right
    // icon keeps it flagged, with empty readings and quantity 0.
    dropReading(QStringLiteral("1"));
    {
        // The dialog is scoped so it is destroyed before the row is priced.
        frmPSIReading reading(app, parent);
        reading.setCode(grid.TextMatrix(row, 2));
        reading.setDescription(grid.TextMatrix(row, 3));
        reading.setGrid(&grid);
        reading.setSelectedRow(row);
        app.ui().exec(reading);
    }
    // Read after the dialog: Save leaves the rounded consumed quantity, while Exit and the icon
    // leave 0.
    int consumed = app.PSIConsumedQuantity;
    const QString unitPrice = grid.TextMatrix(row, 5);
    // For PerHundred, 100 or more charges unit price times q / 100 through PriceOxygen type 0;
    // less than 100 returns the unit price text as it stands.
    const auto perHundred = [&unitPrice](int q) {
        return q >= 100 ? PriceOxygen(0, q, QString(), unitPrice).amount : unitPrice;
    };
    const auto readingAmount = [&] {
        return rule == ReadingPrice::PerHundred
                   ? perHundred(consumed)
                   : PriceOxygen(app.PSIOxygenComputationType, consumed, OxygenQuantity(consumed), unitPrice).amount;
    };
    // Checked only when something was consumed; withinBill receives the reading's amount as a
    // number.
    if (consumed > 0 && !ui::withinBill(app.ui(), {ui::fmt::val(readingAmount())}, QStringLiteral("Message"))) {
        // A reading that would charge more than a bill holds is dropped, as when the dialog is
        // left without saving.
        consumed = 0;
        dropReading(QStringLiteral("0"));
    }
    // For PerHundred, the flag stays as the dialog left it (for example "1" after Save), and the
    // result is always true.
    if (rule == ReadingPrice::PerHundred) {
        grid.setTextMatrix(row, 4, consumed > 0 ? QString::number(consumed) : QString());
        grid.setTextMatrix(row, 6, perHundred(consumed));
        return true;
    }
    // The quantity is the consumed quantity or "1"; PriceOxygen reads it back from column 4, with
    // the unit price from column 5.
    grid.setTextMatrix(row, 4, OxygenQuantity(consumed));
    const OxygenPrice price =
        PriceOxygen(app.PSIOxygenComputationType, consumed, grid.TextMatrix(row, 4), grid.TextMatrix(row, 5));
    grid.setTextMatrix(row, 6, price.amount);
    if (price.readingDropped)
        dropReading(QStringLiteral("0"));
    // True only while column 11 still holds "1". Exit's "0", a bill refusal or a dropped reading
    // under a type other than 1 make it false.
    return grid.TextMatrix(row, 11) == QLatin1String("1");
}

} // namespace assessments
