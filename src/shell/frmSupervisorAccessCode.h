#pragma once
// The supervisor sign-in dialog: the same sign-in check for a second person. It leaves
// SupervisorID (empty when refused or left) and ValidationRemarks "Allowed " after a sign-in.

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

namespace shell {

class AppState;

class frmSupervisorAccessCode : public QDialog {
    Q_OBJECT
public:
    explicit frmSupervisorAccessCode(AppState &app, QWidget *parent = nullptr);

    // Shows the dialog modally through the Ui service; true when a supervisor signed in.
    static bool Validate(AppState &app, QWidget *parent = nullptr);

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ValidateUser();
    void submit();

    AppState &m_app;
    QFrame *m_border;
    QLineEdit *txtUserID;
    QLineEdit *txtAccessCode;
    QPushButton *cmdOption[2];
};

} // namespace shell
