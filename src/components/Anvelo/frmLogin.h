#pragma once
// The login dialog of the current-user component.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Anvelo {

class frmLogin : public QDialog {
    Q_OBJECT
public:
    // `check` answers whether the employee ID and password sign in.
    frmLogin(const QString &department, std::function<bool(const QString &, const QString &)> check,
             QWidget *parent = nullptr);

    int Attempts() const { return m_attempts; }
    static constexpr int MaxAttempts = 3;

private:
    void tryLogin();

    std::function<bool(const QString &, const QString &)> m_check;
    QLineEdit *m_id;
    QLineEdit *m_password;
    QLabel *m_status;
    int m_attempts = 0;
};

} // namespace Anvelo
