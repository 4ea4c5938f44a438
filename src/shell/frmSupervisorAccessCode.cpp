/*
 * A supervisor sign-in dialog built on SignInDialogBase. The base supplies the user ID and access
 * code boxes and checkSignIn, and this class adds OK and Exit. A passed check records the
 * supervisor in AppState and in an Approval. showEvent clears the boxes, the approval and the
 * AppState fields before each showing, and done clears the boxes on every close.
 */
#include "shell/frmSupervisorAccessCode.h"

#include "shell/AppState.h"
#include "ui/DialogKeys.h"
#include "ui/Twips.h"
#include "ui/Ui.h"

#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace {
constexpr int kWidthTwips = 5400;
constexpr int kHeightTwips = 2985;
} // namespace

frmSupervisorAccessCode::frmSupervisorAccessCode(AppState &app, QWidget *parent)
    : SignInDialogBase(app, QStringLiteral("frmSupervisorAccessCode"), QStringLiteral("Supervisor Access Code Entry"),
                       kWidthTwips, parent)
{
    addSignInBoxes(QStringLiteral("Please sign in to validate user........"), QStringLiteral("User ID/Code"));
    const char *captions[2] = {"OK", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[i]->setAutoDefault(false);
        // The buttons are laid out right to left from 200 pixels in from the right edge, 94 pixels
        // apart and 40 pixels above the bottom; the index matches the Option enum.
        cmdOption[i]->setGeometry(m_width - 200 + i * 94, ui::twips(kHeightTwips) - 40, 86, 28);
    }
    ui::setDialogKeys(this, cmdOption[Ok], txtUserID);
    setTabOrder(txtAccessCode, cmdOption[Ok]);
    setTabOrder(cmdOption[Ok], cmdOption[Exit]);

    connect(cmdOption[Ok], &QPushButton::clicked, this, &frmSupervisorAccessCode::submit);
    connect(cmdOption[Exit], &QPushButton::clicked, this, &frmSupervisorAccessCode::reject);
    finish(ui::twips(kHeightTwips));
}

std::optional<Approval> frmSupervisorAccessCode::Validate(AppState &app, QWidget *parent)
{
    // Each call builds a fresh dialog, so the approval returned comes only from this showing.
    frmSupervisorAccessCode dialog(app, parent);
    app.ui().exec(dialog);
    return dialog.approval();
}

void frmSupervisorAccessCode::showEvent(QShowEvent *event)
{
    clearBoxes();
    m_approval.reset();
    m_app.ValidationRemarks.clear();
    m_app.SupervisorID.clear();
    SignInDialogBase::showEvent(event);
    txtUserID->setFocus();
}

void frmSupervisorAccessCode::submit()
{
    // When the check fails the dialog stays open and nothing is recorded.
    if (!checkSignIn(m_app.SupervisorID))
        return;
    m_app.SupervisorID = txtUserID->text().trimmed();
    m_app.ValidationRemarks = QStringLiteral("Allowed ");
    // The name is whatever ValidatedUserName holds after the check; the remarks are always
    // "Allowed ".
    m_approval = Approval{m_app.SupervisorID, m_app.ValidatedUserName, m_app.ValidationRemarks};
    done(Accepted);
}

void frmSupervisorAccessCode::reject()
{
    m_approval.reset();
    m_app.SupervisorID.clear();
    m_app.ValidationRemarks.clear();
    done(Rejected);
}

void frmSupervisorAccessCode::done(int result)
{
    // Clearing here covers OK, Exit and any other close, so typed codes never outlast a showing.
    clearBoxes();
    SignInDialogBase::done(result);
}

} // namespace shell
