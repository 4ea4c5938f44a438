/*
 * Builds the access-code gate on the shared sign-in frame, with one centred password box and no ID
 * box, and opens the rights editor from submit. Enter in the box reaches submit through the base's
 * filter, which finish installs.
 */
#include "shell/frmAccessCode.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"
#include "shell/frmUserRights.h"
#include "ui/ActionGuard.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 2040;
} // namespace

frmAccessCode::frmAccessCode(AppState &app, QWidget *parent)
    : SignInDialogBase(app, QStringLiteral("frmAccessCode"), QStringLiteral("Access Code Entry"), kWidthTwips, parent)
{
    auto *line = new QLabel(QStringLiteral("Please sign in to access the system"), this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(10, 44, m_width - 20, 20);

    txtAccessCode = addBox(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setAlignment(Qt::AlignCenter);
    // The box is 200 px wide and centred: x is (m_width - 200) / 2.
    txtAccessCode->setGeometry((m_width - 200) / 2, 76, 200, 34);
    finish(ui::twips(kHeightTwips));
}

void frmAccessCode::showEvent(QShowEvent *event)
{
    SignInDialogBase::showEvent(event);
    // Focus is set after the base has moved the window on show.
    txtAccessCode->setFocus();
}

void frmAccessCode::submit()
{
    bool allowed = false;
    // The result of guardAction is not used: on a failing check allowed stays false and the gate
    // stays open once the message is shown.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [this, &allowed] {
        // Compared through the stored hash only; a wrong code gives no message.
        if (!IsRightsAccessCode(m_app.db(), txtAccessCode->text()))
            return;
        if (!HasUserRight(m_app, settingsRight())) {
            m_app.ui().info(userSettingsRefusal(), QStringLiteral("Message"));
            // A user without the settings right gets the refusal and the gate closes; a wrong code
            // leaves the gate open.
            reject();
            return;
        }
        allowed = true;
    });
    if (!allowed)
        return;
    // The editor is a child of the gate on the stack; the gate accepts once the editor closes,
    // whatever the editor's result.
    frmUserRights editor(m_app, this);
    m_app.ui().exec(editor);
    accept();
}

} // namespace shell
