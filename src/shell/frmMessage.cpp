/*
 * Builds a fixed-size, screen-centred yes-or-no prompt and records which button ended it. Both
 * buttons go through answerWith, which stores the answer on the window and in the shared AppState
 * before closing with Accepted or Rejected. reject treats the close box and Esc the same way as
 * NO. Ask creates, shows and reads a prompt in one call, while callers that need the one-button
 * form call relabelAsWarning before showing it.
 */
#include "shell/frmMessage.h"

#include "shell/AppState.h"
#include "ui/DialogKeys.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace shell {

namespace {
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 2700;
constexpr int kButtonWidthTwips = 1335;
constexpr int kButtonTopTwips = 1980;
} // namespace

frmMessage::frmMessage(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("IMPORTANT MESSAGE"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#frmMessage { background: #FFFFC0; }"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgMessage"));
    m_picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    // The picture keeps its 48-pixel size; only its position is in twips.
    m_picture->setGeometry(ui::twips(240), ui::twips(360), 48, 48);

    m_lblMessage = new QLabel(QStringLiteral("The request entered were not yet sent to the departments!\n"
                                             "Press Yes Button to send the request now\n"
                                             "Press No Button to cancel the request."),
                              this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setFont(ui::arial(12, true));
    m_lblMessage->setGeometry(ui::twips(1200), ui::twips(240), ui::twips(kWidthTwips - 1320), ui::twips(1560));
    m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const char *captions[2] = {"YES", "NO"};
    // These are left edges in twips for YES and NO, in the same index order as captions and the
    // Option enum.
    const int lefts[2] = {3000, 5265};
    for (int i = 0; i < 2; ++i) {
        m_cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        m_cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        m_cmdOption[i]->setFont(ui::arial(12, true));
        m_cmdOption[i]->setAutoDefault(false);
        m_cmdOption[i]->setGeometry(ui::twips(lefts[i]), ui::twips(kButtonTopTwips), ui::twips(kButtonWidthTwips),
                                    ui::twips(495));
        // Index 0 is Yes, so the YES button answers true and NO answers false.
        connect(m_cmdOption[i], &QPushButton::clicked, this, [this, i] { answerWith(i == Yes); });
    }
    // Enter answers with the button that has the focus, YES at first; Esc is a NO.
    ui::setDialogKeys(this, m_cmdOption[Yes], m_cmdOption[Yes]);
    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    // The dialog is centred on its own screen; if there is no screen it is not moved.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmMessage::relabelAsWarning(const QString &text)
{
    m_cmdOption[No]->setText(QStringLiteral("OK"));
    // Centred under the text, as the old window's left edge of 3420 twips was in its width.
    m_cmdOption[No]->move((width() - m_cmdOption[No]->width()) / 2, m_cmdOption[No]->y());
    m_cmdOption[Yes]->hide();
    // YES loses its default role as well as its visibility, and the dialog keys now go to the OK
    // button, which answers NO.
    m_cmdOption[Yes]->setDefault(false);
    ui::setDialogKeys(this, m_cmdOption[No], m_cmdOption[No]);
    m_lblMessage->setText(text);
    m_lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // From its new top, the label spans the width less 10 pixels on each side and keeps its
    // height.
    m_lblMessage->setGeometry(10, ui::twips(540), width() - 20, m_lblMessage->height());
    m_picture->move(m_picture->x(), ui::twips(60));
}

bool frmMessage::Ask(AppState &app, QWidget *parent)
{
    frmMessage prompt(app, parent);
    app.ui().exec(prompt);
    // The answer is read after exec returns, so closing by any means leaves false unless YES was
    // pressed.
    return prompt.answer();
}

void frmMessage::answerWith(bool yes)
{
    m_answer = yes;
    // SendRequestAnswer mirrors the answer for code that reads it from AppState rather than from
    // this window.
    m_app.SendRequestAnswer = yes;
    done(yes ? Accepted : Rejected);
}

void frmMessage::reject()
{
    // Closing the window without a button is a NO, never a YES left from an earlier showing.
    m_answer = false;
    m_app.SendRequestAnswer = false;
    QDialog::reject();
}

} // namespace shell
