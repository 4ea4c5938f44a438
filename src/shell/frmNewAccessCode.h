#pragma once
// Changes the access code of the user-rights editor's gate, from the editor: the new code typed
// twice, Enter in the second box saving it (only its hash is stored, in the database).

#include "shell/SignInDialogBase.h"

namespace shell {

class AppState;

class frmNewAccessCode : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmNewAccessCode(AppState &app, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void submit() override;

private:
    QLineEdit *txtNewCode;
};

} // namespace shell
