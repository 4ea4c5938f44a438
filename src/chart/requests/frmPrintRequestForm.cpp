/*
 * Builds a fixed-size modal notice that the request form is printing. It holds four wrapped
 * message labels, a warning icon beside the bold last label, and OK and REPRINT buttons. Both
 * buttons end the dialog through cmdOption_Click. REPRINT first reprints the laboratory form of
 * the program-wide reference number for the chart patient through ReprintLabSlip. Escape and the
 * window's close request are both swallowed. Show builds the dialog on the stack with the chart as
 * parent and runs it through the app's ui.
 */
#include "chart/requests/frmPrintRequestForm.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/frmReprintLabForm.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace chart {

namespace {

constexpr quint32 kBackground = 0x00C0FFFF; // light yellow
// The form width in twips; the height is computed from the layout instead.
constexpr int kWidthTwips = 5325;

} // namespace

frmPrintRequestForm::frmPrintRequestForm(shell::AppState &app, frmFinal &chart, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmPrintRequestForm"));
    setWindowTitle(QStringLiteral("Printing of Request Form"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::vbColor(kBackground));
    setPalette(pal);

    // The four texts in display order; index 3 becomes the bold warning beside the icon.
    const char *texts[] = {
        "Printing of request form is now being sent to the printer. Depending on the speed of your printer, it may "
        "take a minute or two before the request form is printed.",
        "If the request form is printed, click OK.",
        "If the request form did not print, click REPRINT.",
        "Make sure that the printer is properly connected to the computer and is turned-on before you click the "
        "REPRINT button."};
    const QFont font = ui::font(QStringLiteral("MS Sans Serif"), 9.75);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(120), ui::twips(120), ui::twips(120), ui::twips(120));
    layout->setSpacing(ui::twips(120));
    for (int i = 0; i < 4; ++i) {
        QLabel *label = new QLabel(QString::fromLatin1(texts[i]), this);
        label->setObjectName(QStringLiteral("lblMessage(%1)").arg(i));
        label->setWordWrap(true);
        QFont f = font;
        // Only the last label, the printer warning, is bold.
        f.setBold(i == 3);
        label->setFont(f);
        lblMessage[size_t(i)] = label;
    }
    // Labels 0 to 2 stack directly. Label 3 shares a row with the icon and takes the remaining
    // width through its stretch factor of 1.
    layout->addWidget(lblMessage[0]);
    layout->addWidget(lblMessage[1]);
    layout->addWidget(lblMessage[2]);
    auto *warning = new QHBoxLayout;
    imgPrinter = new QLabel(this);
    imgPrinter->setObjectName(QStringLiteral("Image1"));
    // A standard warning icon from the current style, 480 twips square.
    imgPrinter->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(ui::twips(480), ui::twips(480)));
    imgPrinter->setAlignment(Qt::AlignTop);
    warning->addWidget(imgPrinter);
    warning->addWidget(lblMessage[3], 1);
    layout->addLayout(warning);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char *captions[] = {"OK", "REPRINT"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]),
                                          this, 0, 0, 1215, 375);
        // The layout places the button, and this minimum keeps it from shrinking below the 1215 by
        // 375 twips given to ui::button.
        cmdOption[size_t(i)]->setMinimumSize(cmdOption[size_t(i)]->size());
        buttons->addWidget(cmdOption[size_t(i)]);
        // i is captured by value, so each button reports its own index.
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    layout->addLayout(buttons);

    // As wide as the form was drawn, as high as its texts need.
    const int width = ui::twips(kWidthTwips);
    setFixedSize(width, layout->totalHeightForWidth(width));
    // Centred on the available area of the dialog's screen; with no screen it keeps its default
    // position.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmPrintRequestForm::Show(shell::AppState &app, frmFinal &chart)
{
    // The dialog is parented to the chart so it shows over it, and it lives only for the exec
    // call.
    frmPrintRequestForm dialog(app, chart, &chart);
    app.ui().exec(dialog);
}

void frmPrintRequestForm::cmdOption_Click(int index)
{
    // The dialog closes whether the reprint printed, found nothing or failed.
    if (index == 1)
        ui::guardAction(m_app.ui(), chartFailure(), [this] { ReprintLastLabRequest(); });
    // Both buttons return Accepted, so a caller cannot tell OK from REPRINT by the result.
    done(Accepted);
}

void frmPrintRequestForm::ReprintLastLabRequest()
{
    // The slip is the program-wide ReferenceNum, not a chosen row. The form LabRequestForm.RPT is
    // shown in the viewer, because directPrint is false.
    ReprintLabSlip(m_app, m_chart, m_app.ReferenceNum,
                   {QStringLiteral("LabRequestForm.RPT"), QStringLiteral("REPRINT LABORATORY REQUEST FORM"), false});
}

// The body is empty, so no reject path ends the dialog; only done(Accepted) in cmdOption_Click
// ends exec.
void frmPrintRequestForm::reject() {}

// Ignoring the event keeps the dialog open whenever a close is requested, for example from the
// system menu.
void frmPrintRequestForm::closeEvent(QCloseEvent *event) { event->ignore(); }

} // namespace chart
