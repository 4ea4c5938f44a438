/*
 * Asks for a new access code twice in masked boxes and stores it through ChangeRightsAccessCode
 * when both agree. submit checks, in order, that the first box is not blank and that the two
 * match, and only then saves, reports success and accepts.
 */
#include "shell/frmNewAccessCode.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 2700;
} // namespace

frmNewAccessCode::frmNewAccessCode(AppState &app, QWidget *parent)
    : SignInDialogBase(app, QStringLiteral("frmNewAccessCode"), QStringLiteral("Change Access Code"), kWidthTwips,
                       parent)
{
    auto *line = new QLabel(QStringLiteral("Type the new access code twice"), this);
    line->setObjectName(QStringLiteral("lblPrompt"));
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(10, 44, m_width - 20, 20);

    txtNewCode = addBox(QStringLiteral("txtNewCode"));
    txtAccessCode = addBox(QStringLiteral("txtAccessCode"));
    int y = 76;
    for (QLineEdit *box : {txtNewCode, txtAccessCode}) {
        box->setEchoMode(QLineEdit::Password);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(30);
        // Each box is 200 pixels wide and centred, and the second sits 42 pixels below the first.
        box->setGeometry((m_width - 200) / 2, y, 200, 34);
        y += 42;
    }
    setTabOrder(txtNewCode, txtAccessCode);
    // Enter in the first box moves to the second instead of submitting.
    ui::KeyRules::enterMovesOn(txtNewCode);
    finish(ui::twips(kHeightTwips));
}

void frmNewAccessCode::showEvent(QShowEvent *event)
{
    SignInDialogBase::showEvent(event);
    txtNewCode->setFocus();
}

void frmNewAccessCode::submit()
{
    if (txtNewCode->text().trimmed().isEmpty()) {
        m_app.ui().info(QStringLiteral("Please enter the new access code."), QStringLiteral("Notification"));
        txtNewCode->setFocus();
        return;
    }
    // The match ignores case and surrounding spaces, so "abc " and "ABC" count as the same code.
    if (txtNewCode->text().trimmed().toUpper() != txtAccessCode->text().trimmed().toUpper()) {
        m_app.ui().info(QStringLiteral("The two access codes are not the same."), QStringLiteral("Notification"));
        txtAccessCode->clear();
        txtAccessCode->setFocus();
        return;
    }
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical},
                         [this] { ChangeRightsAccessCode(m_app, txtNewCode->text()); }))
        return;
    m_app.ui().info(QStringLiteral("Access code changed."), QStringLiteral("Message"));
    accept();
}

} // namespace shell
