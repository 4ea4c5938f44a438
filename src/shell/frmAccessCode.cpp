#include "shell/frmAccessCode.h"

#include "db/Passwords.h"
#include "shell/AppState.h"
#include "shell/frmUserRights.h"
#include "ui/KeyRules.h"
#include "ui/Ui.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace shell {

namespace {
constexpr int tw(int twips) { return (twips + 7) / 15; }
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 2040;
} // namespace

frmAccessCode::frmAccessCode(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(QStringLiteral("frmAccessCode"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#frmAccessCode { background: #ECE9D8; }"));
    const int w = tw(kWidthTwips);

    m_border = new QFrame(this);
    m_border->setFrameShape(QFrame::Box);
    m_border->setLineWidth(2);
    m_border->setStyleSheet(QStringLiteral("color: #404040;"));

    auto *band = new QLabel(QStringLiteral("Access Code Entry"), this);
    band->setObjectName(QStringLiteral("lblHeading"));
    band->setGeometry(2, 2, w - 4, 34);
    band->setIndent(12);
    QFont bandFont(QStringLiteral("Arial"));
    bandFont.setPointSize(14);
    bandFont.setBold(true);
    band->setFont(bandFont);
    band->setStyleSheet(QStringLiteral("background: #0000A0; color: white;"));

    auto *line = new QLabel(QStringLiteral("Please sign in to access the system"), this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(10, 44, w - 20, 20);

    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(14.25);
    txtAccessCode->setFont(boxFont);
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setAlignment(Qt::AlignCenter);
    txtAccessCode->setStyleSheet(QStringLiteral("QLineEdit { color: #0000FF; background: white; }"));
    txtAccessCode->setGeometry((w - 200) / 2, 76, 200, 34);

    ui::KeyRules::discardApostrophe(this);
    txtAccessCode->installEventFilter(this);
    setFixedSize(w, tw(kHeightTwips));
    m_border->setGeometry(0, 0, width(), height());
    m_border->lower();
}

void frmAccessCode::showEvent(QShowEvent *event)
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    txtAccessCode->setFocus();
}

bool frmAccessCode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAccessCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAccessCode::enter()
{
    // Compared through the stored hash only; a wrong code gives no message.
    if (!db::verifyRightsAccessCode(m_app.settings().rightsAccessCodeHash, txtAccessCode->text()))
        return;
    frmUserRights editor(m_app, this);
    m_app.ui().exec(editor);
    accept();
}

} // namespace shell
