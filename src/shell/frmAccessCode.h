#pragma once
// The gate of the user-rights editor: the right access code, in any letter case and with blanks
// around it, opens the editor for a user who holds the settings right and closes the gate when
// the editor closes. Any other code does nothing. Esc closes the gate. The code is checked
// against the hash stored in the database.

#include "shell/SignInDialogBase.h"

namespace shell {

class AppState;

class frmAccessCode : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmAccessCode(AppState &app, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void submit() override;
};

} // namespace shell
