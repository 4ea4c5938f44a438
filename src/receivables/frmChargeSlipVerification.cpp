/*
 * Lets the user see and set the number the next charge slip will take. Each program-driven showing
 * runs Form_Activate, which reads the counter into the number box and the department into the
 * station labels. Saving goes through SaveNextChargeSlip. It is reached from the Save picture
 * button, from any non-number key in the box, and from the station search. It stores the typed
 * number and shows back the number actually stored. Box keys, search-label clicks and
 * picture-button mouse events all pass through eventFilter; the constructor installs it on the box
 * and the search label.
 */
#include "receivables/frmChargeSlipVerification.h"

#include "charging/ChargeSlipNumber.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fonts.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/PictureButtons.h"
#include "ui/PictureDialog.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace receivables {

namespace {

using ui::place;
using ui::twips;

// Title of the information boxes.
const QString kMessage = QStringLiteral("Message");
// The code search's list of nurse stations.
constexpr int kStationList = 10;
constexpr quint32 kDarkRed = 0x00000080;
// The button faces: "Blue" at rest, "Yellow" under the pointer.

QLabel *infoCaption(const QString &name, const QString &text, QWidget *parent, int top)
{
    // Captions sit at a fixed left of 240 twips and 30 twips below the row's top, level with the
    // text in the boxes beside them.
    QLabel *label = ui::caption(text, parent, 240, top + 30, 1440);
    label->setObjectName(name);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(kDarkRed));
    label->setPalette(p);
    return label;
}

// A grey shape behind a box, a little down and to the right: its drop shadow.
QFrame *shadow(const QString &name, QWidget *parent, int left, int top, int width, int height)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setStyleSheet(QStringLiteral("QFrame { background-color: #808080; border: none; }"));
    // The shadow is offset 45 twips right and down: a box at 1800,660 gets its shadow at 1845,705.
    place(shape, left + 45, top + 45, width, height);
    return shape;
}

QLabel *stationLabel(const QString &name, QWidget *parent, int left, int top, int width)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    // Height 330 matches the number box, so each label lines up with its shadow.
    place(label, left, top, width, 330);
    return label;
}

} // namespace

frmChargeSlipVerification::frmChargeSlipVerification(shell::AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmChargeSlipVerification"));
    setWindowTitle(QStringLiteral("Charge Slip Sequence Number"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::arial(9.75));
    setFixedSize(twips(6225), twips(2175));
    setMouseTracking(true);

    const ui::PictureBanner banner =
        ui::pictureBanner(this, 6225, QStringLiteral("lblheading"), QStringLiteral("Charge Slip Sequence Number"),
                          ui::arial(9.75, true), 0x000000FF, 4500, 5805);
    Image1 = banner.image;
    lblheading = banner.heading;
    imgLegend = banner.exit;

    lblInfo[0] = infoCaption(QStringLiteral("lblInfo(0)"), QStringLiteral("Charge Slip #"), this, 660);
    Shape1[0] = shadow(QStringLiteral("Shape1(0)"), this, 1800, 660, 1500, 330);
    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    // At most eight characters can be typed.
    txtChargeSlip->setMaxLength(8);
    place(txtChargeSlip, 1800, 660, 1500, 330);
    // The box's keys reach eventFilter, and through it NumberBoxKey, before the box itself sees
    // them.
    txtChargeSlip->installEventFilter(this);

    lblInfo[1] = infoCaption(QStringLiteral("lblInfo(1)"), QStringLiteral("Nurse Station"), this, 1080);
    Shape1[1] = shadow(QStringLiteral("Shape1(1)"), this, 1800, 1080, 900, 330);
    Shape1[2] = shadow(QStringLiteral("Shape1(2)"), this, 2760, 1080, 2820, 330);
    lblStation[0] = stationLabel(QStringLiteral("lblStation(0)"), this, 1800, 1080, 900);
    lblStation[1] = stationLabel(QStringLiteral("lblStation(1)"), this, 2760, 1080, 2820);
    imgSearch = new QLabel(QStringLiteral("..."), this);
    imgSearch->setObjectName(QStringLiteral("imgSearch"));
    imgSearch->setAlignment(Qt::AlignCenter);
    place(imgSearch, 5700, 1080, 390, 330);
    // Its mouse releases reach eventFilter, and imgSearch_Click still checks that the label is
    // enabled.
    imgSearch->installEventFilter(this);
    // Placed hidden and disabled; nothing shows it.
    imgSearch->setEnabled(false);
    imgSearch->hide();

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    place(Line1, 120, 1560, 5985, 30);

    // The Exit and Save faces and captions are held in imgOption and lblExit (index 0 Exit, 1
    // Save), which highlightOption and eventFilter use.
    ui::exitSaveButtons(this, ui::font(QStringLiteral("MS Sans Serif"), 8.25), 4920, 3660, 1680, imgOption, lblExit);

    // The apostrophe never reaches the box.
    ui::KeyRules::discardApostrophe(this);
}

frmChargeSlipVerification::~frmChargeSlipVerification() = default;

void frmChargeSlipVerification::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored. Only shows the program asks for rerun Form_Activate, so restoring the window keeps
    // what the user typed.
    if (!event->spontaneous())
        ui::guardAction(m_app.ui(), [this] { Form_Activate(); });
}

void frmChargeSlipVerification::ReadCounter()
{
    // Without a counter row the box keeps its text.
    if (const std::optional<qint64> next = charging::NextChargeSlipNumber(m_app))
        txtChargeSlip->setText(QString::number(*next));
}

void frmChargeSlipVerification::Form_Activate()
{
    ReadCounter();
    lblStation[0]->setText(m_app.DepartmentCode);
    lblStation[1]->setText(m_app.DepartmentName);
    // Enabled only when there is a current user whose station is "ALL"; with no current user it
    // stays disabled.
    imgSearch->setEnabled(m_app.CurrentUser && m_app.CurrentUser->STATION() == QLatin1String("ALL"));
    // Passing -1 clears both highlights.
    highlightOption(-1);
    txtChargeSlip->setFocus();
}

bool frmChargeSlipVerification::SaveNextChargeSlip()
{
    // The number stored is the one tested: "007" and "7" are both slip C7Ã.
    const double typed = ui::fmt::val(txtChargeSlip->text().trimmed());
    // Fractions are cut off and a non-positive value becomes 0: "12.9" is stored as 12, and "-3"
    // or "abc" as 0.
    const qint64 number = typed > 0 ? qint64(std::floor(typed)) : 0;
    qint64 stored = 0;
    try {
        // A missing counter row is the only failure handled here; any other exception goes up to
        // the caller's guardAction.
        stored = charging::SetNextChargeSlipNumber(m_app, number);
    } catch (const db::CounterMissing &) {
        m_app.ui().info(charging::NoChargeSlipCounterText(m_app.DepartmentCode), kMessage);
        return false;
    }
    // The box shows the returned number, not the typed one, and the message then quotes the box,
    // so both name the number actually stored.
    txtChargeSlip->setText(QString::number(stored));
    m_app.ui().info(QStringLiteral("Available Charge Slip Number : ") + txtChargeSlip->text().trimmed(), kMessage);
    return true;
}

void frmChargeSlipVerification::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    // Closes only once the number is stored.
    bool stored = false;
    // If the save throws, guardAction handles it and stored stays false, so the dialog stays open.
    ui::guardAction(m_app.ui(), [this, &stored] { stored = SaveNextChargeSlip(); });
    if (stored)
        accept();
}

void frmChargeSlipVerification::imgLegend_Click() { reject(); }

void frmChargeSlipVerification::imgSearch_Click()
{
    // Does nothing while the label is disabled or when there is no code search component.
    if (!imgSearch->isEnabled() || !m_app.CodeSearch)
        return;
    ui::guardAction(m_app.ui(), [this] {
        // The code search answers false for a list it does not offer: nothing changes.
        if (!m_app.CodeSearch->SearchListing(kStationList, QString()))
            return;
        // After a station is picked, the counter is read into the box again and that number is
        // saved straight away.
        ReadCounter();
        SaveNextChargeSlip();
    });
}

bool frmChargeSlipVerification::NumberBoxKey(QKeyEvent *key)
{
    // Keys without a character (arrows, Home, Shift) and the ones that edit or leave the box
    // pass; so do ".", "/" and the digits. Any other character, Enter and Escape among them,
    // saves at once and is dropped; the dialog stays open.
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() || (text.size() == 1 && text[0].unicode() >= 46 && text[0].unicode() <= 57))
        return false;
    // Returning true stops the key here, so the character never reaches the box; the save runs
    // inside guardAction.
    ui::guardAction(m_app.ui(), [this] { SaveNextChargeSlip(); });
    return true;
}

void frmChargeSlipVerification::highlightOption(int index)
{
    ui::highlightPictureButton(imgOption, index);
}

void frmChargeSlipVerification::mouseMoveEvent(QMouseEvent *event)
{
    // Moving the pointer over the dialog's own surface, rather than a button, clears both
    // highlights.
    highlightOption(-1);
    QDialog::mouseMoveEvent(event);
}

bool frmChargeSlipVerification::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events of the picture buttons are handled by pictureButtonMouse and then still passed
    // on by returning false.
    if (ui::pictureButtonMouse(
            watched, event, imgOption, lblExit, imgLegend, [this](int index) { lblExit_Click(index); },
            [this] { imgLegend_Click(); }))
        return false;
    // A release on the search label runs the search; the event still passes on.
    if (watched == imgSearch && event->type() == QEvent::MouseButtonRelease) {
        imgSearch_Click();
        return false;
    }
    // Only the box's key presses are filtered here, and NumberBoxKey's answer decides whether the
    // box gets them.
    if (watched == txtChargeSlip && event->type() == QEvent::KeyPress)
        return NumberBoxKey(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

} // namespace receivables
