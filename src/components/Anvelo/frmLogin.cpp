/*
 * Builds the modal sign-in dialog: an upper-cased employee ID box, a masked password box, a red
 * status line, and OK and Cancel buttons. Each press of OK, or Enter through the default button,
 * runs the supplied check once. A passing check accepts the dialog. After MaxAttempts failures the
 * dialog rejects itself, and the caller sees the same result as a Cancel.
 */
#include "components/Anvelo/frmLogin.h"

#include "ui/KeyRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Anvelo {

frmLogin::frmLogin(const QString &department, std::function<bool(const QString &, const QString &)> check,
                   QWidget *parent)
    : QDialog(parent), m_check(std::move(check))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Orvalis - Log In"));
    setModal(true);

    auto *heading = new QLabel(QStringLiteral("Sign in to department %1").arg(department), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    heading->setFont(f);
    heading->setStyleSheet(QStringLiteral("color: white; background: #1f3f8f; padding: 8px;"));

    m_id = new QLineEdit(this);
    m_id->setObjectName(QStringLiteral("txtEmployeeID"));
    // The lengths bound what can be typed; the check receives at most 20 and 30 characters.
    m_id->setMaxLength(20);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(30);
    ui::KeyRules::upperCase(m_id);
    ui::KeyRules::enterMovesOn(m_id);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Employee ID"), m_id);
    form->addRow(QStringLiteral("Password"), m_password);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    // Enter in the password box presses the default button: one try per Enter.
    connect(ok, &QPushButton::clicked, this, &frmLogin::tryLogin);
    // Cancel only rejects the dialog; it is not counted as an attempt.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::tryLogin()
{
    // Counted before the check, so the count also includes the try that succeeds.
    ++m_attempts;
    // The ID is trimmed here, while the password goes as typed and the check itself trims it.
    if (m_check(m_id->text().trimmed(), m_password->text())) {
        accept();
        return;
    }
    // Cleared after every failure so the next try starts empty; the ID is kept.
    m_password->clear();
    // With MaxAttempts 3, the third failure closes the dialog as rejected instead of showing a
    // message.
    if (m_attempts >= MaxAttempts) {
        reject();
        return;
    }
    // After the first failure this reads "2 attempt(s) left", after the second "1".
    m_status->setText(QStringLiteral("Invalid employee ID or password. %1 attempt(s) left.")
                          .arg(MaxAttempts - m_attempts));
    m_password->setFocus();
}

} // namespace Anvelo
