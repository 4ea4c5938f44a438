#pragma once
// The supervisor sign-in dialog: the same sign-in check for a second person. Validate gives the
// supervisor's approval back to its caller; the dialog also leaves SupervisorID (empty when
// refused or left) and ValidationRemarks "Allowed " after a sign-in.

#include "shell/SignInDialogBase.h"

#include <optional>

class QPushButton;

namespace shell {

class AppState;

class frmSupervisorAccessCode : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmSupervisorAccessCode(AppState &app, QWidget *parent = nullptr);

    // Shows the dialog modally through the Ui service; the supervisor's approval (remarks
    // "Allowed "), or nothing when the sign-in was refused or left.
    static std::optional<Approval> Validate(AppState &app, QWidget *parent = nullptr);
    // The approval of the last showing; nothing until a supervisor signed in.
    const std::optional<Approval> &approval() const { return m_approval; }

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void submit() override;

private:
    enum Option { Ok = 0, Exit = 1 }; // the buttons of cmdOption
    std::optional<Approval> m_approval;
    QPushButton *cmdOption[2];
};

} // namespace shell
