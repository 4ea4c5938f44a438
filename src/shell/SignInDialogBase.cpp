/*
 * Builds the shared frame of the sign-in windows and runs their department check. The constructor
 * lays out the border and the heading band; a subclass then adds its boxes, through addSignInBoxes
 * or addBox, and calls finish last, because finish installs the password-box filter and sizes the
 * window and its border. The event filter sends Enter in the password box to the subclass's
 * submit. A submit may call checkSignIn, which runs CheckUserDepartmentAccess through guardAction,
 * so that a failing call and a refusal both end in a rejected close with the sign-in values
 * cleared.
 */
#include "shell/SignInDialogBase.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace shell {

QString UnauthorizedUserMessage(const AppState &app)
{
    // The trimmed department code and name are joined by a hyphen inside the parentheses, with no
    // space before the opening one.
    return QStringLiteral("Unauthorized User for this department(") + app.DepartmentCode.trimmed() + QLatin1Char('-') +
           app.DepartmentName.trimmed() + QLatin1Char(')');
}

SignInDialogBase::SignInDialogBase(AppState &app, const QString &name, const QString &heading, int widthTwips,
                                   QWidget *parent, const QString &extraStyle)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app), m_width(ui::twips(widthTwips))
{
    setObjectName(name);
    setModal(true);
    // The selector is scoped to this window's object name, so the grey background does not reach
    // the child widgets; extraStyle is appended after it and so can add rules of its own.
    setStyleSheet(QStringLiteral("QDialog#%1 { background: #ECE9D8; }").arg(name) + extraStyle);

    // The border gets its geometry in setHeight, because the height is known only when finish
    // runs.
    m_border = new QFrame(this);
    m_border->setFrameShape(QFrame::Box);
    m_border->setLineWidth(2);
    m_border->setStyleSheet(QStringLiteral("color: #404040;"));

    auto *band = new QLabel(heading, this);
    band->setObjectName(QStringLiteral("lblHeading"));
    // The band is inset 2 px on each side so that it sits inside the 2 px border.
    band->setGeometry(2, 2, m_width - 4, 34);
    band->setIndent(12);
    band->setFont(ui::arial(14, true));
    band->setStyleSheet(QStringLiteral("background: #0000A0; color: white;"));
}

QLineEdit *SignInDialogBase::addBox(const QString &objectName)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setFont(ui::arial(14.25));
    box->setStyleSheet(QStringLiteral("QLineEdit { color: #0000FF; background: white; }"));
    return box;
}

void SignInDialogBase::addSignInBoxes(const QString &prompt, const QString &userCaption)
{
    auto *line = new QLabel(prompt, this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setGeometry(14, 40, m_width - 28, 20);

    auto *lblUser = new QLabel(userCaption, this);
    lblUser->setGeometry(14, 66, 112, 30);
    txtUserID = addBox(QStringLiteral("txtUserID"));
    txtUserID->setGeometry(128, 64, m_width - 142, 32);
    // The ID takes at most 20 characters and the password at most 30.
    txtUserID->setMaxLength(20);

    auto *lblPassword = new QLabel(QStringLiteral("User Password"), this);
    lblPassword->setGeometry(14, 104, 112, 30);
    txtAccessCode = addBox(QStringLiteral("txtAccessCode"));
    txtAccessCode->setGeometry(128, 102, m_width - 142, 32);
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setMaxLength(30);

    setTabOrder(txtUserID, txtAccessCode);
    // Only the ID box gets the move-on rule; Enter in the password box is caught by eventFilter,
    // which finish installs.
    ui::KeyRules::enterMovesOn(txtUserID);
}

void SignInDialogBase::finish(int heightPx)
{
    // Runs after the subclass has added its boxes.
    ui::KeyRules::discardApostrophe(this);
    // The subclass must have created txtAccessCode before calling finish, because it is
    // dereferenced here.
    txtAccessCode->installEventFilter(this);
    setHeight(heightPx);
}

void SignInDialogBase::setHeight(int heightPx)
{
    setFixedSize(m_width, heightPx);
    m_border->setGeometry(0, 0, width(), height());
    // Lowered so the border is drawn behind the band and the boxes rather than over them.
    m_border->lower();
}

bool SignInDialogBase::checkSignIn(QString &signedInId)
{
    // Stays false when the check raises, because the assignment inside the lambda is never
    // reached.
    bool accepted = false;
    // Passed as guardAction's cleanUp, so a failing check clears both the validated name and the
    // caller's ID.
    const auto refuse = [&] {
        m_app.ValidatedUserName.clear();
        signedInId.clear();
    };
    // A failing check refuses the sign-in, after telling why.
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .cleanUp = refuse}, [&] {
            accepted = CheckUserDepartmentAccess(m_app, txtUserID->text(), txtAccessCode->text());
        })) {
        done(Rejected);
        return false;
    }
    // On a refusal, CheckUserDepartmentAccess has already emptied ValidatedUserName, so only the
    // caller's ID is cleared here.
    if (!accepted) {
        m_app.ui().info(UnauthorizedUserMessage(m_app), QStringLiteral("Message"));
        signedInId.clear();
        done(Rejected);
        return false;
    }
    // On success signedInId is left as the caller passed it.
    return true;
}

void SignInDialogBase::clearBoxes()
{
    txtUserID->clear();
    txtAccessCode->clear();
}

void SignInDialogBase::showEvent(QShowEvent *event)
{
    // The window is centred on every show, not only the first; screen() can be null, and the
    // window then stays where it is.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool SignInDialogBase::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so Enter in the password box reaches neither the box nor
    // the dialog's own Enter handling.
    if (watched == txtAccessCode && txtAccessCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            submit();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
