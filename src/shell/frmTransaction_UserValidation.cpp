#include "shell/frmTransaction_UserValidation.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmCMRemarks.h"
#include "shell/modEncryption.h"
#include "ui/KeyRules.h"
#include "ui/Ui.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace shell {

namespace {

constexpr int tw(int twips) { return (twips + 7) / 15; }
constexpr int kWidthTwips = 5400;

QFont boxFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    return f;
}

} // namespace

bool CheckUserDepartmentAccess(AppState &app, const QString &userId, const QString &password)
{
    const QString scrambled = modEncryption::Scramble(app.settings(), password.trimmed());
    db::RowSet rs = app.db().call(QStringLiteral("Station..sp_Check_User_Department_Access"),
                                  {userId.trimmed(), scrambled, app.DepartmentCode.trimmed()});
    if (!rs.next()) {
        app.ValidatedUserName.clear();
        return false;
    }
    app.ValidatedUserName = rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
                            rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName"));
    return true;
}

QString UnauthorizedUserMessage(const AppState &app)
{
    return QStringLiteral("Unauthorized User for this department(") + app.DepartmentCode.trimmed() + QLatin1Char('-') +
           app.DepartmentName.trimmed() + QLatin1Char(')');
}

QString AppendRemark(const QString &reason, const QString &picked)
{
    const QString remark = picked.trimmed();
    if (remark.isEmpty() || reason.contains(remark))
        return reason;
    if (reason.trimmed().isEmpty())
        return remark;
    return reason + QStringLiteral(", ") + remark;
}

frmTransaction_UserValidation::frmTransaction_UserValidation(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#frmTransaction_UserValidation { background: #ECE9D8; }"));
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

    auto *line = new QLabel(QStringLiteral("Please sign in to validate user..."), this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setGeometry(14, 40, w - 28, 20);

    const QString boxStyle = QStringLiteral("QLineEdit { color: #0000FF; background: white; }");
    auto *lblUser = new QLabel(QStringLiteral("User Code / ID"), this);
    lblUser->setGeometry(14, 66, 112, 30);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setGeometry(128, 64, w - 142, 32);
    txtUserID->setFont(boxFont());
    txtUserID->setStyleSheet(boxStyle);
    txtUserID->setMaxLength(20);

    auto *lblPassword = new QLabel(QStringLiteral("User Password"), this);
    lblPassword->setGeometry(14, 104, 112, 30);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setGeometry(128, 102, w - 142, 32);
    txtAccessCode->setFont(boxFont());
    txtAccessCode->setStyleSheet(boxStyle);
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setMaxLength(30);

    auto *frame = new QGroupBox(QStringLiteral("Reason of Cancellation/Return"), this);
    frame->setObjectName(QStringLiteral("fraReason"));
    frame->setGeometry(8, tw(OrdinaryHeightTwips) - 24, w - 16, 96);
    frame->setStyleSheet(QStringLiteral("QGroupBox#fraReason { color: #C00000; font-weight: bold; }"));
    fraReason = frame;
    txtRemarks = new QPlainTextEdit(frame);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setGeometry(8, 22, w - 60, 66);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setStyleSheet(QStringLiteral("font-weight: normal; color: black; background: white;"));
    cmdSearchRemarks = new QPushButton(QStringLiteral("..."), frame);
    cmdSearchRemarks->setObjectName(QStringLiteral("cmdSearchRemarks"));
    cmdSearchRemarks->setToolTip(QStringLiteral("Search CM Remarks"));
    cmdSearchRemarks->setGeometry(w - 46, 22, 26, 26);
    cmdSearchRemarks->setAutoDefault(false);
    cmdSearchRemarks->hide(); // kept, as the department never shows it

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry((w - 90) / 2, tw(CancellationHeightTwips) - 36, 90, 28);
    cmdOK->setAutoDefault(false);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, txtRemarks);
    setTabOrder(txtRemarks, cmdOK);

    ui::KeyRules::discardApostrophe(this);
    ui::KeyRules::enterMovesOn(txtUserID);
    txtAccessCode->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::submit);
    connect(cmdSearchRemarks, &QPushButton::clicked, this, &frmTransaction_UserValidation::searchRemarks);
    setFixedSize(w, tw(OrdinaryHeightTwips));
}

bool frmTransaction_UserValidation::Validate(AppState &app, qint16 postOrCancel, QWidget *parent)
{
    frmTransaction_UserValidation dialog(app, parent);
    dialog.setPostOrCancel(postOrCancel);
    app.ui().exec(dialog);
    return !app.ValidatedUserID.isEmpty();
}

void frmTransaction_UserValidation::showEvent(QShowEvent *event)
{
    // Every showing starts afresh, in the size of its mode.
    txtUserID->clear();
    txtAccessCode->clear();
    txtRemarks->clear();
    m_app.ValidatedUserID.clear();
    m_app.ValidatedUserName.clear();
    m_app.ValidationRemarks.clear();
    const int h = tw(m_postOrCancel == 1 ? CancellationHeightTwips : OrdinaryHeightTwips);
    setFixedSize(tw(kWidthTwips), h);
    fraReason->setVisible(m_postOrCancel == 1); // below the ordinary height anyway
    m_border->setGeometry(0, 0, width(), height());
    m_border->lower();
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

bool frmTransaction_UserValidation::eventFilter(QObject *watched, QEvent *event)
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

bool frmTransaction_UserValidation::ValidateUser()
{
    return CheckUserDepartmentAccess(m_app, txtUserID->text(), txtAccessCode->text());
}

void frmTransaction_UserValidation::submit()
{
    bool accepted = false;
    try {
        accepted = ValidateUser();
    } catch (const db::DbError &e) {
        // A failing check refuses the sign-in, after telling why.
        m_app.ValidatedUserName.clear();
        m_app.ValidatedUserID.clear();
        m_app.ui().critical(ui::Ui::failureText(e.text()), QStringLiteral("Notification"));
        done(Rejected);
        return;
    }
    if (!accepted) {
        m_app.ui().info(UnauthorizedUserMessage(m_app), QStringLiteral("Message"));
        m_app.ValidatedUserID.clear();
        done(Rejected);
        return;
    }
    m_app.ValidatedUserID = txtUserID->text().trimmed();
    if (m_postOrCancel == 1 && m_app.IsAllowEntryOfReasonForCancellation) {
        m_app.ValidationRemarks.clear();
        QString reason = txtRemarks->toPlainText();
        QString bare = reason;
        bare.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (bare.trimmed().isEmpty()) {
            m_app.ui().critical(QStringLiteral("Please provide reason."), QStringLiteral("Notification"));
            txtRemarks->setFocus();
            return;
        }
        reason.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_app.ValidationRemarks = reason.trimmed();
    }
    done(Accepted);
}

void frmTransaction_UserValidation::searchRemarks()
{
    frmCMRemarks list(m_app, this);
    m_app.ui().exec(list);
    txtRemarks->setPlainText(AppendRemark(txtRemarks->toPlainText(), list.SelectedRemarks()));
}

void frmTransaction_UserValidation::reject()
{
    m_app.ValidatedUserID.clear();
    done(Rejected);
}

void frmTransaction_UserValidation::done(int result)
{
    m_postOrCancel = 0;
    txtUserID->clear();
    txtAccessCode->clear();
    txtRemarks->clear();
    QDialog::done(result);
}

} // namespace shell
