#pragma once
// The supervisor sign-in dialog: the same sign-in check for a second person. It leaves
// SupervisorID (empty when refused or left) and ValidationRemarks "Allowed " after a sign-in.

#include "shell/SignInDialogBase.h"

class QPushButton;

namespace shell {

class AppState;

class frmSupervisorAccessCode : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmSupervisorAccessCode(AppState &app, QWidget *parent = nullptr);

    // Shows the dialog modally through the Ui service; true when a supervisor signed in.
    static bool Validate(AppState &app, QWidget *parent = nullptr);

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void submit() override;

private:
    QPushButton *cmdOption[2];
};

} // namespace shell
