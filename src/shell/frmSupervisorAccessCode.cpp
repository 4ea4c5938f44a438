#include "shell/frmSupervisorAccessCode.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/KeyRules.h"
#include "ui/Ui.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace shell {

namespace {

constexpr int tw(int twips) { return (twips + 7) / 15; }
constexpr int kWidthTwips = 5400;
constexpr int kHeightTwips = 2985;

} // namespace

frmSupervisorAccessCode::frmSupervisorAccessCode(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(QStringLiteral("frmSupervisorAccessCode"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#frmSupervisorAccessCode { background: #ECE9D8; }"));
    const int w = tw(kWidthTwips);

    m_border = new QFrame(this);
    m_border->setFrameShape(QFrame::Box);
    m_border->setLineWidth(2);
    m_border->setStyleSheet(QStringLiteral("color: #404040;"));

    auto *band = new QLabel(QStringLiteral("Supervisor Access Code Entry"), this);
    band->setObjectName(QStringLiteral("lblHeading"));
    band->setGeometry(2, 2, w - 4, 34);
    band->setIndent(12);
    QFont bandFont(QStringLiteral("Arial"));
    bandFont.setPointSize(14);
    bandFont.setBold(true);
    band->setFont(bandFont);
    band->setStyleSheet(QStringLiteral("background: #0000A0; color: white;"));

    auto *line = new QLabel(QStringLiteral("Please sign in to validate user........"), this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setGeometry(14, 40, w - 28, 20);

    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(14.25);
    const QString boxStyle = QStringLiteral("QLineEdit { color: #0000FF; background: white; }");
    auto *lblUser = new QLabel(QStringLiteral("User ID/Code"), this);
    lblUser->setGeometry(14, 66, 112, 30);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setGeometry(128, 64, w - 142, 32);
    txtUserID->setFont(boxFont);
    txtUserID->setStyleSheet(boxStyle);
    txtUserID->setMaxLength(20);

    auto *lblPassword = new QLabel(QStringLiteral("User Password"), this);
    lblPassword->setGeometry(14, 104, 112, 30);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setGeometry(128, 102, w - 142, 32);
    txtAccessCode->setFont(boxFont);
    txtAccessCode->setStyleSheet(boxStyle);
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setMaxLength(30);

    const char *captions[2] = {"OK", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setGeometry(w - 200 + i * 94, tw(kHeightTwips) - 40, 86, 28);
    }
    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);

    ui::KeyRules::discardApostrophe(this);
    ui::KeyRules::enterMovesOn(txtUserID);
    txtAccessCode->installEventFilter(this);
    connect(cmdOption[0], &QPushButton::clicked, this, &frmSupervisorAccessCode::submit);
    connect(cmdOption[1], &QPushButton::clicked, this, &frmSupervisorAccessCode::reject);
    setFixedSize(w, tw(kHeightTwips));
    m_border->setGeometry(0, 0, width(), height());
    m_border->lower();
}

bool frmSupervisorAccessCode::Validate(AppState &app, QWidget *parent)
{
    frmSupervisorAccessCode dialog(app, parent);
    app.ui().exec(dialog);
    return !app.SupervisorID.isEmpty();
}

void frmSupervisorAccessCode::showEvent(QShowEvent *event)
{
    txtUserID->clear();
    txtAccessCode->clear();
    m_app.ValidationRemarks.clear();
    m_app.SupervisorID.clear();
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

bool frmSupervisorAccessCode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAccessCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            submit();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmSupervisorAccessCode::ValidateUser()
{
    return CheckUserDepartmentAccess(m_app, txtUserID->text(), txtAccessCode->text());
}

void frmSupervisorAccessCode::submit()
{
    bool accepted = false;
    try {
        accepted = ValidateUser();
    } catch (const db::DbError &e) {
        m_app.ValidatedUserName.clear();
        m_app.SupervisorID.clear();
        m_app.ui().critical(ui::Ui::failureText(e.text()), QStringLiteral("Notification"));
        done(Rejected);
        return;
    }
    if (accepted) {
        m_app.SupervisorID = txtUserID->text().trimmed();
        m_app.ValidationRemarks = QStringLiteral("Allowed ");
        done(Accepted);
        return;
    }
    m_app.ui().info(UnauthorizedUserMessage(m_app), QStringLiteral("Message"));
    m_app.SupervisorID.clear();
    done(Rejected);
}

void frmSupervisorAccessCode::reject()
{
    m_app.SupervisorID.clear();
    m_app.ValidationRemarks.clear();
    done(Rejected);
}

void frmSupervisorAccessCode::done(int result)
{
    txtUserID->clear();
    txtAccessCode->clear();
    QDialog::done(result);
}

} // namespace shell
