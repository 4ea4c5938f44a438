/*
 * A sign-in dialog with two modes chosen by m_postOrCancel before it is shown. Mode 0 shows the
 * sign-in boxes with OK and Cancel. Mode 1 also shows a reason box in a taller window. submit
 * checks the sign-in through the base class and stores the trimmed user ID. In mode 1, with
 * IsAllowEntryOfReasonForCancellation set, it also requires a non-blank reason, flattened to one
 * line, as ValidationRemarks. done resets the mode to 0, so each showing needs the mode set again,
 * as Validate does.
 */
#include "shell/frmTransaction_UserValidation.h"

#include "shell/AppState.h"
#include "shell/frmCMRemarks.h"
#include "ui/DialogKeys.h"
#include "ui/Twips.h"
#include "ui/Ui.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

namespace {
constexpr int kWidthTwips = 5400;
// The reason frame's top, under the sign-in boxes, and the row of OK and Cancel at the bottom.
constexpr int kReasonTop = 142;
constexpr int kButtonRow = 36;
} // namespace

// Merges a picked remark into the reason by substring test. "Damaged" with " Expired " gives
// "Damaged, Expired". "Damaged, Expired" with "Expired" is returned unchanged. A blank reason is
// replaced by "Expired", and a blank pick changes nothing.
QString AppendRemark(const QString &reason, const QString &picked)
{
    const QString remark = picked.trimmed();
    if (remark.isEmpty() || reason.contains(remark))
        return reason;
    if (reason.trimmed().isEmpty())
        return remark;
    return reason + QStringLiteral(", ") + remark;
}

frmTransaction_UserValidation::frmTransaction_UserValidation(AppState &app, QWidget *parent)
    : SignInDialogBase(app, QStringLiteral("frmTransaction_UserValidation"), QStringLiteral("Access Code Entry"),
                       kWidthTwips, parent)
{
    const int w = m_width;
    // A framed window: its title bar says what is asked, and its close box cancels as Esc does.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Access Code Entry"));
    addSignInBoxes(QStringLiteral("Please sign in to validate user..."), QStringLiteral("User Code / ID"));

    auto *frame = new QGroupBox(QStringLiteral("Reason of Cancellation/Return"), this);
    frame->setObjectName(QStringLiteral("fraReason"));
    frame->setGeometry(8, kReasonTop, w - 16, 96);
    frame->setStyleSheet(QStringLiteral("QGroupBox#fraReason { color: #C00000; font-weight: bold; }"));
    fraReason = frame;
    txtRemarks = new QPlainTextEdit(frame);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setGeometry(8, 22, w - 60, 66);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the reason box instead of typing a tab, so the tab order below holds.
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setStyleSheet(QStringLiteral("font-weight: normal; color: black; background: white;"));
    cmdSearchRemarks = new QPushButton(QStringLiteral("..."), frame);
    cmdSearchRemarks->setObjectName(QStringLiteral("cmdSearchRemarks"));
    cmdSearchRemarks->setToolTip(QStringLiteral("Search CM Remarks"));
    cmdSearchRemarks->setGeometry(w - 46, 22, 26, 26);
    cmdSearchRemarks->setAutoDefault(false);
    cmdSearchRemarks->hide(); // kept, as the department never shows it

    // OK and Cancel at the bottom in both modes (placed when shown).
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    setTabOrder(txtAccessCode, txtRemarks);
    setTabOrder(txtRemarks, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    ui::setDialogKeys(this, cmdOK, txtUserID);

    connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::submit);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTransaction_UserValidation::reject);
    connect(cmdSearchRemarks, &QPushButton::clicked, this, &frmTransaction_UserValidation::searchRemarks);
    // Built at the ordinary height; showEvent resizes to the mode's height each time.
    finish(ui::twips(OrdinaryHeightTwips));
}

std::optional<Approval> frmTransaction_UserValidation::Validate(AppState &app, qint16 postOrCancel, QWidget *parent)
{
    frmTransaction_UserValidation dialog(app, parent);
    // The mode must be set before exec, because showEvent reads it.
    dialog.setPostOrCancel(postOrCancel);
    app.ui().exec(dialog);
    return dialog.approval();
}

void frmTransaction_UserValidation::showEvent(QShowEvent *event)
{
    // Every showing starts afresh, in the size of its mode.
    clearBoxes();
    txtRemarks->clear();
    m_approval.reset();
    m_app.ValidatedUserID.clear();
    m_app.ValidatedUserName.clear();
    m_app.ValidationRemarks.clear();
    // The window is 2700 twips high in mode 0 and 4155 in mode 1. The reason frame starts at pixel
    // 142, below the ordinary height anyway.
    setHeight(ui::twips(m_postOrCancel == 1 ? CancellationHeightTwips : OrdinaryHeightTwips));
    fraReason->setVisible(m_postOrCancel == 1); // below the ordinary height anyway
    // Both buttons sit 36 pixels above the bottom, centred as a pair: OK ends 6 pixels left of
    // centre and Cancel starts 6 right of it. In a 360-pixel window, OK covers 84 to 174 and
    // Cancel 186 to 276.
    const int top = height() - kButtonRow;
    cmdOK->setGeometry(m_width / 2 - 96, top, 90, 28);
    cmdCancel->setGeometry(m_width / 2 + 6, top, 90, 28);
    SignInDialogBase::showEvent(event);
    txtUserID->setFocus();
}

void frmTransaction_UserValidation::submit()
{
    // When the check fails the dialog stays open with nothing stored.
    if (!checkSignIn(m_app.ValidatedUserID))
        return;
    m_app.ValidatedUserID = txtUserID->text().trimmed();
    // In any other case ValidationRemarks keeps the empty value showEvent gave it.
    if (m_postOrCancel == 1 && m_app.IsAllowEntryOfReasonForCancellation) {
        m_app.ValidationRemarks.clear();
        QString reason = txtRemarks->toPlainText();
        QString bare = reason;
        bare.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        // A reason made only of line breaks and spaces counts as blank. The user ID stored above
        // stays set while the dialog remains open for a reason.
        if (bare.trimmed().isEmpty()) {
            m_app.ui().critical(QStringLiteral("Please provide reason."), QStringLiteral("Notification"));
            txtRemarks->setFocus();
            return;
        }
        // Each line break becomes a space, so "A\r\nB" becomes "A  B" before the ends are trimmed.
        reason.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_app.ValidationRemarks = reason.trimmed();
    }
    m_approval = Approval{m_app.ValidatedUserID, m_app.ValidatedUserName, m_app.ValidationRemarks};
    done(Accepted);
}

void frmTransaction_UserValidation::searchRemarks()
{
    // Only a picked remark changes the text, merged through AppendRemark.
    if (const auto remark = frmCMRemarks::Pick(m_app, this))
        txtRemarks->setPlainText(AppendRemark(txtRemarks->toPlainText(), *remark));
}

void frmTransaction_UserValidation::reject()
{
    // Only the user ID and approval are cleared; the name and remarks remain until the next
    // showing.
    m_approval.reset();
    m_app.ValidatedUserID.clear();
    done(Rejected);
}

void frmTransaction_UserValidation::done(int result)
{
    // Every close returns to ordinary mode, whatever ended the dialog.
    m_postOrCancel = 0;
    clearBoxes();
    txtRemarks->clear();
    SignInDialogBase::done(result);
}

} // namespace shell
