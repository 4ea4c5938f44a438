#pragma once
// What the sign-in windows (and the rights editor behind the access-code gate) share: a
// frameless grey window inside a dark border, the blue heading band, centring on the screen
// whenever shown, the ID and password boxes in their large blue font, Enter in the password
// box submitting, and the guarded department sign-in check.

#include "shell/Approval.h"
#include "shell/SignInCheck.h"

#include <QDialog>

class QFrame;
class QLineEdit;

namespace shell {

class AppState;

// "Unauthorized User for this department(KV-CORVANE)".
QString UnauthorizedUserMessage(const AppState &app);

class SignInDialogBase : public QDialog {
    Q_OBJECT
protected:
    // The window named `name`, `widthTwips` wide, with the border and the band reading `heading`;
    // `extraStyle` is added to the window's style sheet.
    SignInDialogBase(AppState &app, const QString &name, const QString &heading, int widthTwips,
                     QWidget *parent, const QString &extraStyle = QString());

    // A box in the sign-in font and colours.
    QLineEdit *addBox(const QString &objectName);
    // The prompt line and the captioned txtUserID and txtAccessCode boxes, Enter moving on from
    // the ID and submitting from the password.
    void addSignInBoxes(const QString &prompt, const QString &userCaption);
    // Ends the construction: the apostrophe discarded in every box, Enter in the password box
    // submitting, the window fixed to `heightPx` with its border around it.
    void finish(int heightPx);
    // Fixes the window's height, the border following it.
    void setHeight(int heightPx);

    // Runs the check on the two boxes. A refusal or a failing check is told, clears
    // `signedInId` and closes the window as rejected; true when the user may sign in.
    bool checkSignIn(QString &signedInId);
    void clearBoxes();

    // What Enter in the password box does.
    virtual void submit() {}

    void showEvent(QShowEvent *event) override; // centres the window on its screen
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppState &m_app;
    const int m_width;
    QFrame *m_border;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtAccessCode = nullptr;
};

} // namespace shell
